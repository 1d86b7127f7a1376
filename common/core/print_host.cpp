/*
 * Works out when a replay moves its progress bar: every tenth of the target ticks, never when that
 * tenth rounds to zero.
 */
#include "common/core/print_host.h"

#include "common/core/numbers.h"

namespace tessmoor {

std::int64_t progressInterval(std::int64_t targetTicks) {
    return nearestInteger(0.1 * static_cast<double>(targetTicks));
}

bool isProgressTick(std::int64_t tickCount, std::int64_t targetTicks) {
    const std::int64_t interval = progressInterval(targetTicks);
    return interval > 0 && tickCount % interval == 0;
}

}  // namespace tessmoor
