#pragma once
// How many ticks a timer's timeout runs so that a run keeps its rate: as many as whole intervals
// have passed since the next tick was due, at least one, at most `mostTicks`. The system's timer
// fires late now and then (a 1 ms timer gives about 870 timeouts a second under X); catching up
// keeps a thousand ticks a second. A backlog beyond `mostTicks` is dropped, so a machine too slow
// for the interval runs as fast as it can and never spirals.

#include <cstdint>

namespace tessmoor {

struct TickCatchUp {
    std::int64_t ticks = 1;
    std::int64_t nextDue = 0;  // when the tick after these is due, on the caller's clock
};

// Times on one clock in any unit; `interval` and `mostTicks` at least 1. A timeout before its
// time still runs its tick and the next is due one interval after it; a late one keeps the part
// of an interval it is late by, so that lateness adds up to a whole tick.
TickCatchUp ticksDue(std::int64_t now, std::int64_t nextDue, std::int64_t interval, std::int64_t mostTicks);

}  // namespace tessmoor
