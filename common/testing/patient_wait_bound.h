#pragma once
// How long a test waits for what a loaded machine may be slow to do (a started process, a
// child's word, a drawing presented) before it fails with its reason: far beyond a busy
// machine's slowness, since every such wait ends as soon as what it waits for has happened.

namespace tessmoor::testing {

inline constexpr int kPatientWaitMs = 60'000;

}  // namespace tessmoor::testing
