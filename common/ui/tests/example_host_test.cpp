// The host of a program that keeps one record type: only an example holding that type reaches
// the program, with the trigger it came by, and the program's fault comes back as the text the
// manager shows after "This example data is corrupted!  ".

#include "common/ui/example_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessmoor {
namespace {

struct HostTestRecord {
    double speed = 0;
};

struct HostTestOtherRecord {
    int planets = 0;
};

class OneRecordHost final : public RecordExamplesHost<HostTestRecord> {
public:
    std::any createExample() override { return HostTestRecord{}; }
    void showParameterPanel() override {}
    int helpTopic() const override { return 1; }

    std::vector<std::pair<double, ApplyTrigger>> taken;
    std::optional<std::string> fault;

protected:
    std::optional<std::string> applyRecord(const HostTestRecord& record, ApplyTrigger trigger) override {
        if (fault) return fault;
        taken.emplace_back(record.speed, trigger);
        return std::nullopt;
    }
};

using ApplyBy = ExampleManagerHost::ApplyTrigger;

TEST(RecordExamplesHost, HandsItsOwnRecordOverWithTheTrigger) {
    OneRecordHost host;
    ExampleManagerHost& asManagerSeesIt = host;
    EXPECT_EQ(asManagerSeesIt.applyExample({" Пример", "", HostTestRecord{1.5}}, ApplyBy::doubleClick), std::nullopt);
    EXPECT_EQ(asManagerSeesIt.applyExample({" Пример", "", HostTestRecord{0.5}}, ApplyBy::okButton), std::nullopt);
    ASSERT_EQ(host.taken.size(), 2u);
    EXPECT_EQ(host.taken[0], std::make_pair(1.5, ApplyBy::doubleClick));
    EXPECT_EQ(host.taken[1], std::make_pair(0.5, ApplyBy::okButton));
}

TEST(RecordExamplesHost, RefusesAnotherRecordAndGivesBackTheProgramsFault) {
    OneRecordHost host;
    EXPECT_EQ(host.applyExample({" Чужой", "", HostTestOtherRecord{3}}, ApplyBy::commandLine),
              QStringLiteral("Type mismatch"));
    EXPECT_EQ(host.applyExample({" Пустой", "", std::any()}, ApplyBy::okButton), QStringLiteral("Type mismatch"));
    EXPECT_TRUE(host.taken.empty()) << "a record of another type never reaches the program";

    host.fault = "The speed cannot be negative.";
    EXPECT_EQ(host.applyExample({" Пример", "", HostTestRecord{-1}}, ApplyBy::okButton),
              QStringLiteral("The speed cannot be negative."));
    EXPECT_TRUE(host.taken.empty());
}

}  // namespace
}  // namespace tessmoor
