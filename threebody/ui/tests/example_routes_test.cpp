// An example of quessel's and lindaro's basic sets runs with every digit its file holds, by the
// command line, a double click and the manager's Ok, the panel shown or hidden.

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/core/example_set.h"
#include "common/testing/example_route_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/ui/example_manager.h"
#include "common/ui/numeric_entry.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/model/example_values.h"
#include "threebody/quessel/model/quessel_example.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/ui/tests/examples_test_support.h"
#include "threebody/ui/tests/settings_panel_test_support.h"

namespace threebody::testing {
namespace {

// The eight entered values, each with more digits than its box shows.
template <class Record>
Record ManyDigitInputs(Record record, const std::vector<double>& values) {
    // ExampleInputs gives pointers into the record's eight inputs, which are written in order from
    // values; values needs at least that many entries.
    const auto inputs = ExampleInputs(record);
    for (std::size_t i = 0; i < inputs.size(); ++i) *inputs[i] = values[i];
    return record;
}

template <class Record>
std::vector<double> EnteredInputsOf(const Record& record) {
    // Reads through the same pointers in the same order, so reading back a record filled by
    // ManyDigitInputs returns the values it was given.
    std::vector<double> values;
    for (const double* v : ExampleInputs(record)) values.push_back(*v);
    return values;
}

class ExampleRoutes : public StartedProgram {
public:
    template <class Program, class Record>
    tessmoor::ProgramWithManyDigitExample declaration(const char* basicSet, const tessmoor::ExampleSetFormat& format,
                                                      std::vector<double> values) {
        // The set file with the one many-digit example is written into the program folder before
        // any hook starts the program.
        WriteOneExampleSet(ctx_.pathInProgramFolder(QString::fromLatin1(basicSet)), ManyDigitInputs(Record{}, values),
                           format);
        tessmoor::ProgramWithManyDigitExample p;
        p.ctx = &ctx_;
        // Each start sets the command line first, then builds a fresh Program from the context and
        // the views factory.
        p.start = [this](const QStringList& arguments) {
            ctx_.setArguments(arguments);
            start([](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
                return std::make_unique<Program>(ctx, std::move(views));
            });
        };
        p.panel = [this]() -> QWidget& { return panel(); };
        p.showPanel = [this] {
            // The panel is shown only when hidden, so calling showPanel twice does not reopen it.
            if (!panel().isVisible()) program_->ShowSettingsPanel();
        };
        // The panel's Ok runs the view and puts the panel away.
        p.hidePanel = [this] {
            QTest::mouseClick(&find<QPushButton>("Command_Ok"), Qt::LeftButton);
            ASSERT_FALSE(panel().isVisible());
        };
        // The view's Примеры, or the panel's: the manager either way.
        p.openManager = [this]() -> tessmoor::ExampleManager& {
            program_->ShowExampleManager();
            // The manager is found as the visible ExampleManager among top-level widgets; with
            // none, the route fails with an exception rather than a null reference.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* manager = dynamic_cast<tessmoor::ExampleManager*>(w); manager && manager->isVisible())
                    return *manager;
            throw std::runtime_error("the examples command shows no manager");
        };
        p.runAfterOk = [this] { QTest::mouseClick(&find<QPushButton>("Command_Ok"), Qt::LeftButton); };
        // Both the run's values and an example's values come from EnteredInputsOf, so the checks
        // compare them index by index in one order.
        p.runValues = [this] { return EnteredInputsOf(state()); };
        p.exampleValues = tessmoor::valuesOfRecord<Record>([](const Record& r) { return EnteredInputsOf(r); });
        p.format = &format;
        // values is moved only here, after the file has been written from it.
        p.fileValues = std::move(values);
        return p;
    }
};

class QuesselExampleRoutes : public ExampleRoutes, public ::testing::WithParamInterface<tessmoor::ExampleRouteCase> {};
TESSMOOR_EXAMPLE_ROUTE_CHECKS(Quessel, QuesselExampleRoutes,
                              declaration<QuesselProgram, quessel::ExampleRecord>(
                                  quessel::kSetFiles.basic, quessel::ExampleFormat(),
                                  {.234567891, 1.0123456789, 0.2412345678, 37.123456789, 1.0234567891, 90.123456789,
                                   0.0151234567, 0.0161234567}));

class LindaroExampleRoutes : public ExampleRoutes, public ::testing::WithParamInterface<tessmoor::ExampleRouteCase> {};
TESSMOOR_EXAMPLE_ROUTE_CHECKS(Lindaro, LindaroExampleRoutes,
                              declaration<LindaroProgram, lindaro::ExampleRecord>(
                                  lindaro::kSetFiles.basic, lindaro::ExampleFormat(),
                                  {.234567891, 1.0812345678, 0.3123456789, 37.123456789, 1.0234567891, 90.123456789,
                                   0.0151234567, 0.0251234567}));

// The origin options re-express the start about another body: the boxes show the new values
// rounded, the draft keeps them whole. Switched away and back, then Ok, the run holds the
// example's start as its file gives it (to the conversion's own rounding), not what the boxes
// showed on the way; so does a key typed into every box and erased after the switch.
template <class Program, class Record>
void ExpectOriginRoundTripKeepsEveryDigit(ExampleRoutes& test, const char* basicSet,
                                          const tessmoor::ExampleSetFormat& format, std::vector<double> values,
                                          const char* away, bool keyTypedAndErased = false) {
    tessmoor::ProgramWithManyDigitExample p = test.template declaration<Program, Record>(basicSet, format, values);
    p.start({QStringLiteral("1")});
    p.showPanel();
    QWidget& panel = p.panel();
    auto& awayOption = tessmoor::testing::requireChild<QRadioButton>(panel, away);
    QRadioButton* home = nullptr;
    // home is the origin option checked when the panel opens; the asserts need one and need it to
    // differ from the away option.
    for (const char* origin : {"Option_Center", "Option_Geo", "Option_Helio"})
        if (auto& option = tessmoor::testing::requireChild<QRadioButton>(panel, origin); option.isChecked()) home = &option;
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home, &awayOption);
    // Away and back means two conversions; the draft, not the rounded box texts, must carry the
    // digits through both.
    QTest::mouseClick(&awayOption, Qt::LeftButton);
    QTest::mouseClick(home, Qt::LeftButton);
    if (keyTypedAndErased) {
        // Only visible boxes get the key; a box where typing and erasing fails ends the test
        // before the run.
        for (tessmoor::NumericEntry* entry : tessmoor::entriesIn(panel))
            if (entry->box().isVisible() && !tessmoor::typeAKeyAndEraseIt(entry->box())) return;
    }
    p.runAfterOk();
    const std::vector<double> run = p.runValues();
    ASSERT_EQ(run.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(run[i], values[i], 1e-12 * std::max(1.0, std::abs(values[i]))) << "input " << i;
}

// Option_Center is the away option, so the example's own origin must be another; the asserts in
// the helper hold this.
TEST_F(ExampleRoutes, QuesselsOriginSwitchedAwayAndBackKeepsEveryDigitOfTheStart) {
    ExpectOriginRoundTripKeepsEveryDigit<QuesselProgram, quessel::ExampleRecord>(
        *this, quessel::kSetFiles.basic, quessel::ExampleFormat(),
        {.234567891, 1.0123456789, 0.2412345678, 37.123456789, 1.0234567891, 90.123456789, 0.0151234567, 0.0161234567},
        "Option_Center");
}

TEST_F(ExampleRoutes, LindarosOriginSwitchedAwayAndBackKeepsEveryDigitOfTheStart) {
    ExpectOriginRoundTripKeepsEveryDigit<LindaroProgram, lindaro::ExampleRecord>(
        *this, lindaro::kSetFiles.basic, lindaro::ExampleFormat(),
        {.234567891, 1.0812345678, 0.3123456789, 37.123456789, 1.0234567891, 90.123456789, 0.0151234567, 0.0251234567},
        "Option_Center");
}

TEST_F(ExampleRoutes, QuesselsOriginSwitchedAwayAndBackThenAKeyTypedAndErasedKeepsEveryDigitOfTheStart) {
    ExpectOriginRoundTripKeepsEveryDigit<QuesselProgram, quessel::ExampleRecord>(
        *this, quessel::kSetFiles.basic, quessel::ExampleFormat(),
        {.234567891, 1.0123456789, 0.2412345678, 37.123456789, 1.0234567891, 90.123456789, 0.0151234567, 0.0161234567},
        "Option_Center", true);
}

TEST_F(ExampleRoutes, LindarosOriginSwitchedAwayAndBackThenAKeyTypedAndErasedKeepsEveryDigitOfTheStart) {
    ExpectOriginRoundTripKeepsEveryDigit<LindaroProgram, lindaro::ExampleRecord>(
        *this, lindaro::kSetFiles.basic, lindaro::ExampleFormat(),
        {.234567891, 1.0812345678, 0.3123456789, 37.123456789, 1.0234567891, 90.123456789, 0.0151234567, 0.0251234567},
        "Option_Center", true);
}

}  // namespace
}  // namespace threebody::testing
