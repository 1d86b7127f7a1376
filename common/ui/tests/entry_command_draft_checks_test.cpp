// The box-and-command checks of the panel's draft over a toy program: built as the draft rule
// asks, it passes the whole table; each way of letting a typed value through, or of bringing an
// older value back, fails its case.

#include "common/testing/entry_command_checks.h"

#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/panel_draft.h"
#include "common/ui/picture_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace tessmoor {
namespace {

const QString kRadiusMessage = QStringLiteral("Радиус звезды лежит в интервале от 0.01 до 0.1");
const QString kRadiusFormat = QStringLiteral("0.0##");

// How a toy lets a typed value through, or none.
enum class Leak {
    None,
    HookWritesTheRecord,  // the box's change hook writes the run's record
    PictureDrawsTheDraft, // the main picture draws the panel's draft
    TickTakesTheDraft,    // the run's tick reads the panel's draft
    CloseRestoresACopy,   // Close puts back the radius kept when the panel was shown
    HookLatchesAFlag,     // a radius typed on the way below 0.01 marks the star a point for good
    DoubledUnchecked      // the radius the panel doubles is shown unchecked
};

// A star's radius typed in an input panel of the main window; a picture of the star drawn from
// the run's record and a planet the run's tick moves; the panel's Ok and Close, and a Restart
// outside the panel.
class ToyProgram {
public:
    ToyProgram(TestAppContext& ctx, Leak leak) : ctx_(ctx), leak_(leak) {
        window_.setObjectName(QStringLiteral("Form_Toy"));
        window_.resize(400, 260);
        picture_ = new PictureBox(&window_);
        picture_->setObjectName(QStringLiteral("Picture_Orbit"));
        picture_->setGeometry(0, 0, 200, 200);
        restart_ = new QPushButton(QStringLiteral("Рестарт"), &window_);
        restart_->setObjectName(QStringLiteral("Command_Restart"));
        restart_->setGeometry(0, 220, 90, 25);
        panel_ = new QWidget(&window_);
        panel_->setObjectName(QStringLiteral("Frame_Input"));
        panel_->setGeometry(210, 0, 180, 120);
        box_ = new QLineEdit(panel_);
        box_->setObjectName(QStringLiteral("Text_Radius"));
        box_->setGeometry(0, 0, 80, 22);
        auto* ok = new QPushButton(QStringLiteral("Ok"), panel_);
        ok->setObjectName(QStringLiteral("Command_Ok"));
        ok->setGeometry(0, 40, 70, 25);
        auto* close = new QPushButton(QStringLiteral("Закрыть"), panel_);
        close->setObjectName(QStringLiteral("Command_Close"));
        close->setGeometry(80, 40, 90, 25);
        double_ = new QPushButton(QStringLiteral("x2"), panel_);
        double_->setObjectName(QStringLiteral("Command_Double"));
        double_->setGeometry(0, 80, 70, 25);

        NumericEntryConfig config;
        config.minimum = 0.01;
        config.maximum = 0.1;
        config.belowMessage = config.aboveMessage = EntryMessage{kRadiusMessage, QStringLiteral("Ошибка")};
        config.acceptedFormat = kRadiusFormat;
        NumericEntryHooks hooks;
        hooks.changed = [this](NumericEntry& e, const QString&) {
            const std::optional<double> v = e.value();
            if (!v || !std::isfinite(*v)) return;
            (leak_ == Leak::HookWritesTheRecord ? radius_ : draft_) = *v;
            if (leak_ == Leak::HookLatchesAFlag && *v < 0.01) draftPoint_ = true;
        };
        hooks.storedValue = [this] { return leak_ == Leak::HookWritesTheRecord ? radius_ : draft_; };
        entry_ = new NumericEntry(ctx_, *box_, nullptr, config, hooks, panel_);
        if (leak_ != Leak::HookWritesTheRecord) {
            declarePanelDraft(
                *panel_,
                [this] {
                    radius_ = draft_;
                    point_ = draftPoint_;
                },
                [this] {
                    draftPoint_ = point_;
                    entry_->writeValue(radius_, kRadiusFormat);
                });
        }
        commitEditedEntriesOnPress(*restart_, [this] {
            ++restarts_;
            time_ = 0;
            redraw();
        });
        commitEditedEntriesOnPress(*ok, [this] {
            takePanelDraft(*panel_);
            panel_->hide();
            redraw();
        });
        // The panel's own conversion of the radius it enters, as an origin or units change writes
        // a box: the program's value, checked as a typed one.
        QObject::connect(double_, &QPushButton::clicked, panel_, [this] {
            draft_ *= 2;
            entry_->showStoredValue(draft_, kRadiusFormat);
            if (leak_ != Leak::DoubledUnchecked) entry_->checkAsTyped();
        });
        QObject::connect(close, &QPushButton::clicked, panel_, [this] {
            if (leak_ == Leak::CloseRestoresACopy) radius_ = shownRadius_;
            panel_->hide();
        });
    }

    EntryCommandWindow declaration() {
        return {.ctx = &ctx_,
                .window = &window_,
                .boxes = {rangeBox(QStringLiteral("Text_Radius"), 0.01, 0.1, kRadiusMessage, [this] { return radius_; },
                                   0.03, 0.07)},
                .commands = {{.name = QStringLiteral("Command_Restart")}, {.name = QStringLiteral("Command_Ok")}},
                .prepare = [this] { prepare(); },
                .runState = [this] { return QStringLiteral("restarts %1").arg(restarts_); },
                .noBars = "the radius has no bar",
                .noCommandsElsewhere = "the toy has one window",
                .noRefusedTogether = "the panel has one box",
                .record = [this] { return QStringLiteral("radius %1 point %2").arg(radius_, 0, 'g', 17).arg(point_); },
                .tick = [this] { tick(); },
                .redraw = [this] { redraw(); },
                .hidePanel = [this] { panel_->findChild<QPushButton*>(QStringLiteral("Command_Close"))->click(); },
                .cancelPanel = [this] { panel_->findChild<QPushButton*>(QStringLiteral("Command_Close"))->click(); },
                .writtenRefusals = {{.name = "0.07 typed and doubled",
                                     .box = QStringLiteral("Text_Radius"),
                                     .enter =
                                         [this] {
                                             box_->selectAll();
                                             QTest::keyClicks(box_, QStringLiteral("0.07"));
                                             QTest::keyClick(box_, Qt::Key_Return);
                                             clickAsTeacher(ctx_.scripted(), *double_);
                                         },
                                     .message = kRadiusMessage,
                                     .bound = 0.1}}};
    }

private:
    // The main window with its panel open showing the record's radius, as the teacher's Ввод
    // leaves it.
    void prepare() {
        window_.show();
        panel_->show();
        shownRadius_ = radius_;
        entry_->writeValue(radius_, kRadiusFormat);
        redraw();
    }

    // The star, 1000 pixels to the unit of radius, and the planet where the run's time puts it.
    void redraw() {
        picture_->clear();
        const double radius = leak_ == Leak::PictureDrawsTheDraft ? draft_ : radius_;
        picture_->circle(100, 100, radius * 1000);
        picture_->point(100 + 80 * std::cos(time_ * 0.1), 100 + 80 * std::sin(time_ * 0.1));
    }

    void tick() {
        for (int i = 0; i < 3; ++i) {
            ++time_;
            if (leak_ == Leak::TickTakesTheDraft) radius_ = draft_;
            redraw();
        }
    }

    TestAppContext& ctx_;
    Leak leak_;
    QWidget window_;
    PictureBox* picture_ = nullptr;
    QPushButton* restart_ = nullptr;
    QPushButton* double_ = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* box_ = nullptr;
    NumericEntry* entry_ = nullptr;
    double radius_ = 0.05;  // the run's record
    double draft_ = 0.05;   // the panel's
    double shownRadius_ = 0.05;
    bool point_ = false;  // the run's record
    bool draftPoint_ = false;
    int time_ = 0;
    int restarts_ = 0;
};

class DraftToyChecks : public ::testing::TestWithParam<EntryCommandCheck> {
protected:
    TestAppContext ctx_;
    ToyProgram toy_{ctx_, Leak::None};
};

TESSMOOR_ENTRY_COMMAND_CHECKS(DraftToy, DraftToyChecks, toy_.declaration());

// The failures `check` reports over `w`, caught.
std::vector<std::string> failuresOf(const std::string& check, EntryCommandWindow w) {
    const auto& checks = entryCommandChecks();
    const auto found = std::find_if(checks.begin(), checks.end(), [&](const EntryCommandCheck& c) { return c.name == check; });
    EXPECT_NE(found, checks.end()) << "no check " << check;
    if (found == checks.end()) return {};
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        found->check(w);
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i)
        if (results.GetTestPartResult(i).failed()) failures.emplace_back(results.GetTestPartResult(i).message());
    return failures;
}

bool anyNames(const std::vector<std::string>& failures, const std::string& what) {
    return std::any_of(failures.begin(), failures.end(),
                       [&](const std::string& f) { return f.find(what) != std::string::npos; });
}

struct LeakCase {
    const char* name;
    Leak leak;
    const char* check;
    const char* failure;  // a part of the failure it must report
};

class LeakingToy : public ::testing::TestWithParam<LeakCase> {};

TEST_P(LeakingToy, FailsTheDraftCase) {
    const LeakCase& c = GetParam();
    TestAppContext ctx;
    ToyProgram toy(ctx, c.leak);
    const std::vector<std::string> failures = failuresOf(c.check, toy.declaration());
    EXPECT_TRUE(anyNames(failures, c.failure)) << "no failure naming \"" << c.failure << "\" among "
                                               << failures.size() << " failures";
}

INSTANTIATE_TEST_SUITE_P(
    EntryCommandChecks, LeakingToy,
    ::testing::Values(
        LeakCase{"HookWritesTheRecord", Leak::HookWritesTheRecord, "ATypedValueIsThePanelsDraftThatNoTickOrRedrawReads",
                 "the typing reached the run's record"},
        LeakCase{"PictureDrawsTheDraft", Leak::PictureDrawsTheDraft,
                 "ATypedValueIsThePanelsDraftThatNoTickOrRedrawReads", "drew the typed value"},
        LeakCase{"TickTakesTheDraft", Leak::TickTakesTheDraft, "ATypedValueIsThePanelsDraftThatNoTickOrRedrawReads",
                 "a running tick took the typed value"},
        LeakCase{"HiddenPanelKeepsTheRecordsTypedValue", Leak::HookWritesTheRecord,
                 "APanelHiddenWithATypedValueDropsIt", "not the accepted"},
        LeakCase{"CloseRestoresACopy", Leak::CloseRestoresACopy,
                 "ACancelAfterACommitFromOutsideThePanelKeepsWhatRuns", "the cancel brought back"},
        LeakCase{"HookLatchesAFlag", Leak::HookLatchesAFlag, "AKeystrokeInPassingChangesNoState",
                 "reached the record"},
        LeakCase{"DoubledUnchecked", Leak::DoubledUnchecked, "AValueRefusedTypedIsRefusedWhenTheProgramWritesIt",
                 "message was not shown"}),
    [](const ::testing::TestParamInfo<LeakCase>& info) { return std::string(info.param.name); });

// A window that leaves out the record, the route that hides its panel, its cancel or the routes
// by which the program writes its boxes says why.
TEST(EntryCommandChecks, AWindowThatLeavesOutARecordARouteOrACancelMustSayWhy) {
    TestAppContext ctx;
    ToyProgram toy(ctx, Leak::None);
    EntryCommandWindow w = toy.declaration();
    w.record = {};
    w.hidePanel = {};
    w.cancelPanel = {};
    w.writtenRefusals = {};
    EXPECT_TRUE(anyNames(failuresOf("ATypedValueIsThePanelsDraftThatNoTickOrRedrawReads", w), "declares no record"));
    EXPECT_TRUE(anyNames(failuresOf("AKeystrokeInPassingChangesNoState", w), "declares no record"));
    EXPECT_TRUE(anyNames(failuresOf("APanelHiddenWithATypedValueDropsIt", w), "declares no route"));
    EXPECT_TRUE(anyNames(failuresOf("ACancelAfterACommitFromOutsideThePanelKeepsWhatRuns", w), "declares no cancel"));
    EXPECT_TRUE(anyNames(failuresOf("AValueRefusedTypedIsRefusedWhenTheProgramWritesIt", w), "writes a box"));
    w.noRecord = "no run";
    w.noHidePanel = "the boxes lie in the window itself";
    w.noCancelPanel = "the panel has no cancel";
    w.noWrittenRefusals = "the program writes the box only with the record's value";
    EXPECT_TRUE(failuresOf("ATypedValueIsThePanelsDraftThatNoTickOrRedrawReads", w).empty());
    EXPECT_TRUE(failuresOf("AKeystrokeInPassingChangesNoState", w).empty());
    EXPECT_TRUE(failuresOf("APanelHiddenWithATypedValueDropsIt", w).empty());
    EXPECT_TRUE(failuresOf("ACancelAfterACommitFromOutsideThePanelKeepsWhatRuns", w).empty());
    EXPECT_TRUE(failuresOf("AValueRefusedTypedIsRefusedWhenTheProgramWritesIt", w).empty());
}

}  // namespace
}  // namespace tessmoor
