#pragma once
// A program's three example set files, named without a folder: they live beside the program.
// The basic and extended sets are shipped with it and never written over; the custom set is the
// one the user changes.

namespace tessmoor {

struct SetFileNames {
    const char* basic;
    const char* extended;
    const char* custom;
};

}  // namespace tessmoor
