#pragma once
// Helpers of the example tests of the three-body programs.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

#include "common/core/example_set.h"

namespace threebody::testing {

// A user's set file at `path` holding one example, " Плохой", with `record`: for the manager
// to open and the program to refuse.
template <class Record>
void WriteOneExampleSet(const QString& path, const Record& record, const tessmoor::ExampleSetFormat& format) {
    tessmoor::ExampleSet set;
    set.SetName = "Испорченный";
    set.examples.push_back({" Плохой", "", record});
    ASSERT_EQ(tessmoor::saveExampleSet(QFile::encodeName(path).toStdString(), set, format), std::nullopt);
}

}  // namespace threebody::testing
