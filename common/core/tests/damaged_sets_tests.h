#pragma once
// The two tests every program's shipped sets go through damaged at random, declared at once:
//
//   TESSMOOR_DAMAGED_SETS_TESTS(DamagedProgramSets, BasicAndExtendedFiles(kSetFiles, ExampleFormat()), 20261215)
//
// `seed` damages the files for the save-and-read-back test, `seed + 1` for the test of what is
// left unread; each file is damaged 800 times.

#include <gtest/gtest.h>

#include <array>

#include "common/core/set_file_names.h"
#include "common/core/tests/damaged_sets_checks.h"

namespace tessmoor::testing {

// A program's basic and extended set, both read with its `format`.
inline std::array<DamagedSetFile, 2> BasicAndExtendedFiles(const SetFileNames& files, const ExampleSetFormat& format) {
    return {{{files.basic, format}, {files.extended, format}}};
}

}  // namespace tessmoor::testing

#define TESSMOOR_DAMAGED_SETS_TESTS(Suite, files, seed)                                    \
    TEST(Suite, WhateverTheReaderAcceptsIsSavedAndReadBackTheSame) {                       \
        ::tessmoor::testing::ExpectDamagedSetsSaveAndReadBack(files, seed, 800);           \
    }                                                                                      \
    TEST(Suite, NothingIsLeftUnreadWithoutAWord) {                                         \
        ::tessmoor::testing::ExpectDamagedSetsTellWhatIsLeftUnread(files, (seed) + 1, 800); \
    }
