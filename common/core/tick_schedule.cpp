/*
 * Works out how many ticks one timeout runs and when the next is due, after raising a zero or
 * negative interval or bound to 1.
 */
#include "common/core/tick_schedule.h"

#include <algorithm>

namespace tessmoor {

TickCatchUp ticksDue(std::int64_t now, std::int64_t nextDue, std::int64_t interval, std::int64_t mostTicks) {
    interval = std::max<std::int64_t>(interval, 1);
    mostTicks = std::max<std::int64_t>(mostTicks, 1);
    if (now < nextDue) return {1, now + interval};
    // Whole intervals late plus the tick that was due: with now 8500, due 5000 and interval 1000
    // this gives 4 ticks, and the next is due at 9000.
    const std::int64_t due = (now - nextDue) / interval + 1;
    if (due > mostTicks) return {mostTicks, now + interval};
    return {due, nextDue + due * interval};
}

}  // namespace tessmoor
