// What the teacher types in the parameter panel is the panel's own until a command takes it:
// a running view goes on with the values it started with, in quessel and lindaro alike.

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "threebody/lindaro/ui/lindaro_panel_profile.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/lindaro/ui/tests/lindaro_test_support.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"
#include "threebody/quessel/ui/quessel_panel_profile.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/tests/run_record_fields.h"
#include "threebody/ui/tests/settings_panel_test_support.h"
#include "threebody/ui/views/magnified_window.h"

namespace threebody::testing {
namespace {

enum class Program { Quessel, Lindaro };

// A value a box takes and one it refuses, with the refusal's message: none for the angles, which
// fold every value into their range.
struct RowValues {
    QString accepted;
    QString refused;  // empty for none
    tessmoor::EntryMessage refusal;
};

class TypedPanelValues : public StartedProgram, public ::testing::WithParamInterface<Program> {
protected:
    void SetUp() override {
        if (GetParam() == Program::Quessel) {
            startWithViews(
                [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
                    return std::make_unique<QuesselProgram>(ctx, std::move(views));
                },
                [](ViewsHost& host) { return std::make_unique<ThreeBodyViews>(host, QuesselViewsProfile()); });
        } else {
            startWithViews(
                [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
                    return std::make_unique<LindaroProgram>(ctx, std::move(views));
                },
                [](ViewsHost& host) {
                    return std::make_unique<LindaroViews>(host, static_cast<LindaroSim&>(host.sim()));
                });
        }
    }

    const SettingsPanelProfile& profile() const {
        return GetParam() == Program::Quessel ? QuesselPanelProfile() : LindaroPanelProfile();
    }

    QString record() {
        QString r = RunRecordFields(state());
        if (GetParam() == Program::Lindaro)
            r += QLatin1Char('\n') + LindaroRecordFields(static_cast<LindaroSim&>(program_->sim()).lindaro());
        return r;
    }

    RowValues valuesOf(PanelField field) const {
        const SettingsEntryRow& row = profile().rows[static_cast<int>(field)];
        if (field == PanelField::Distance)
            return {QStringLiteral("0.5"), QString::number(profile().maxDistance + 1), profile().distanceTooFar};
        if (row.entry.allowMinus) return {QStringLiteral("45"), {}, {}};
        // A box that takes no minus may have no lower bound of its own.
        const double low = row.entry.minimum.value_or(0), high = row.entry.maximum.value();
        return {QString::number(low + 0.37 * (high - low), 'g', 4), QString::number(high + 1),
                *row.entry.aboveMessage};
    }

    // The heavy star's view going, with the panel shown over it.
    ViewWindow& runningView() {
        ViewWindow& view = heavyStarViewWithThePanel();
        view.ToggleRun();
        return view;
    }

    static void ticks(ViewWindow& view, int n) {
        for (int i = 0; i < n; ++i) view.SimulationTick();
    }

    // A press and a release of the real mouse button on `button`.
    static void press(QAbstractButton& button) {
        QTest::mousePress(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton);
    }
};

// Each box in turn: a refused value typed, not left, and the view ticking on with the values it
// started with; Ok then warns and takes nothing. A value in range typed likewise waits for Ok.
TEST_P(TypedPanelValues, RunningTicksReadOnlyWhatACommitTook) {
    ViewWindow& view = runningView();
    ticks(view, 5);
    const QString before = record();
    auto& ok = tessmoor::testing::requireChild<QPushButton>(panel(), "Command_Ok");
    for (int i = 0; i < kPanelFieldCount; ++i) {
        const auto field = static_cast<PanelField>(i);
        const QByteArray boxName = profile().rows[i].boxName.toLatin1();
        const char* name = boxName.constData();
        SCOPED_TRACE(name);
        const RowValues values = valuesOf(field);
        for (const QString& typed : {values.refused, values.accepted}) {
            if (typed.isEmpty()) continue;
            SCOPED_TRACE(typed.toStdString());
            ctx_.scripted().clearCalls();
            typeInThePanel(name, typed);
            ticks(view, 30);
            EXPECT_EQ(ChangedRecordLines(before, record()), "") << "the run read the typed value";
            EXPECT_TRUE(ctx_.scripted().calls().empty()) << "a message while typing";
            EXPECT_TRUE(view.running()) << "the run ended";
            EXPECT_EQ(box(name).text(), typed);
            if (typed != values.refused) continue;
            answerOk();
            press(ok);
            expectMessage(values.refusal.text, values.refusal.title, tessmoor::Dialogs::Icon::Warning);
            EXPECT_EQ(ChangedRecordLines(before, record()), "") << "Ok took a refused value";
            EXPECT_TRUE(panel().isVisible());
        }
    }
    // Ok takes every value the boxes hold.
    press(ok);
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    for (int i = 0; i < kPanelFieldCount; ++i) {
        const auto field = static_cast<PanelField>(i);
        SCOPED_TRACE(profile().rows[i].boxName.toStdString());
        EXPECT_DOUBLE_EQ(PanelFieldValue(state(), field), valuesOf(field).accepted.toDouble());
    }
}

// The panel minimised with a refused speed typed: the view's Restart warns about the box, brings
// the panel back to the screen and restarts nothing.
TEST_P(TypedPanelValues, AWarningForAMinimisedPanelsBoxBringsThePanelBack) {
    ViewWindow& view = runningView();
    ticks(view, 5);
    typeInThePanel("Text_Velpl", QStringLiteral("9"));
    panel().setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(panel().isMinimized());
    const QString before = record();
    const std::int64_t tick = state().TickCount;
    ctx_.scripted().clearCalls();
    answerOk();
    press(tessmoor::testing::requireChild<QPushButton>(view, "Command_Restart"));
    const tessmoor::EntryMessage& refusal = *profile().rows[static_cast<int>(PanelField::StarSpeed)].entry.aboveMessage;
    expectMessage(refusal.text, refusal.title, tessmoor::Dialogs::Icon::Warning);
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_FALSE(panel().isMinimized()) << "the box warned about is not on the screen";
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(state().TickCount, tick) << "the run restarted";
    EXPECT_EQ(ChangedRecordLines(before, record()), "");
}

// The teacher types 0.5 into the distance, then the nearest distance the box takes about the light
// body (lindaro: 0.02 from the planet, nearer than the preview follows as it is typed), and the
// view's Restart takes it: the run starts that far from the light body, not where a text on the
// way put it.
TEST_P(TypedPanelValues, ARestartStartsFromTheDistanceItTook) {
    ViewWindow& view = heavyStarViewWithThePanel();
    const double nearest = GetParam() == Program::Lindaro ? 0.02 : profile().minStarDistance;
    typeInThePanel("Text_Distance", QStringLiteral("0.5"));
    typeInThePanel("Text_Distance", QString::number(nearest));
    ctx_.scripted().clearCalls();
    view.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&view));
    press(tessmoor::testing::requireChild<QPushButton>(view, "Command_Restart"));
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    const ThreeBodyState& s = state();
    ASSERT_EQ(s.InputDistance, nearest);
    EXPECT_NEAR(std::hypot(s.TestBodyStart.x, s.TestBodyStart.y - s.HeavyShare), nearest, 1e-12);
    EXPECT_NEAR(std::hypot(s.TestBodyState.x, s.TestBodyState.y - s.HeavyShare), nearest, 1e-12);
}

// The teacher types 0.5 into the distance and, without leaving the box, rescales the view and
// restarts it, which takes the distance; back on the panel, Закрыть. The run goes on with the 0.5
// the view took, and the light body's window draws the planet 0.5 from it (lindaro: the satellite
// from the planet). In lindaro the speed's units chosen before the commit stay too.
TEST_P(TypedPanelValues, ClosingThePanelAfterAViewsCommitKeepsWhatRuns) {
    ViewWindow& view = heavyStarViewWithThePanel();
    const bool lindaro = GetParam() == Program::Lindaro;
    if (lindaro) {
        typeInThePanel("Text_Velsat", box("Text_Velsat").text());
        tessmoor::testing::requireChild<QRadioButton>(panel(), "Option_Velhelio").click();
    }
    typeInThePanel("Text_Distance", QStringLiteral("0.5"));
    const auto satelliteUnits = [this] {
        return static_cast<LindaroSim&>(program_->sim()).lindaro().SatelliteUnitsFlag;
    };
    ctx_.scripted().clearCalls();
    view.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&view));
    tessmoor::testing::requireChild<QAction>(view, "Mnu_Rescale").trigger();
    press(tessmoor::testing::requireChild<QPushButton>(view, "Command_Restart"));
    ASSERT_DOUBLE_EQ(state().InputDistance, 0.5) << "the view's commit did not take the distance";
    if (lindaro) {
        ASSERT_EQ(satelliteUnits(), kFalse) << "the view's commit did not take the units";
    }

    panel().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel()));
    press(tessmoor::testing::requireChild<QPushButton>(panel(), "Command_Cancel"));
    EXPECT_TRUE(ctx_.scripted().calls().empty()) << "a message at Закрыть";
    EXPECT_FALSE(panel().isVisible());
    EXPECT_DOUBLE_EQ(state().InputDistance, 0.5) << "Закрыть brought back an older distance";
    EXPECT_NEAR(std::hypot(state().PlanetFromLight.x, state().PlanetFromLight.y), 0.5, 1e-9) << "what flies";
    if (lindaro) {
        EXPECT_EQ(satelliteUnits(), kFalse) << "Закрыть brought back older units";
    }

    const MagnifiedWindow& lightWindow = realViews_->magnifiedWindow(AuxStar::Light);
    ASSERT_TRUE(lightWindow.isVisible());
    const FigurePixels& px = realViews_->magnifiedFigures().Pixels();
    ASSERT_GT(px.LightWinZoom, 0);
    const double drawn =
        std::hypot(px.LightWinPlanet.X - px.LightWinCentre.X, px.LightWinPlanet.Y - px.LightWinCentre.Y);
    EXPECT_NEAR(drawn / px.LightWinZoom, 0.5, 1 / px.LightWinZoom) << "what the light body's window draws";

    // Shown again, the panel shows what runs.
    panel().ShowPanel();
    EXPECT_DOUBLE_EQ(box("Text_Distance").text().toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(entered().InputDistance, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Programs, TypedPanelValues, ::testing::Values(Program::Quessel, Program::Lindaro),
                         [](const ::testing::TestParamInfo<Program>& info) {
                             return info.param == Program::Quessel ? "quessel" : "lindaro";
                         });

}  // namespace
}  // namespace threebody::testing
