#pragma once
// The hourglass while a long computation runs: shown for the lifetime of the object. Nested
// busy cursors stack, and the last one gone restores the pointer.

namespace tessmoor {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace tessmoor
