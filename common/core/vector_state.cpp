/*
 * Issues vzeroupper only on x86 processors that report AVX; on other builds clearUpperVectorState
 * does nothing.
 */
#include "common/core/vector_state.h"

namespace tessmoor {

namespace {

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void zeroUpperHalves() { __builtin_ia32_vzeroupper(); }

bool hasAvx() {
    // Asked once; the static keeps the answer for every later call.
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}
#endif

}  // namespace

void clearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    if (hasAvx()) zeroUpperHalves();
#endif
}

}  // namespace tessmoor
