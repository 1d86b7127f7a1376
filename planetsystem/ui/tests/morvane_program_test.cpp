// morvane as a whole, with its panel, its example manager and printing: its start from the
// command line and its end.

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <tuple>
#include <variant>
#include <vector>

#include "common/core/example_set.h"
#include "common/core/model_basics.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/example_route_checks.h"
#include "common/testing/figure_box_checks.h"
#include "common/testing/least_size_checks.h"
#include "common/testing/print_dialog_comma_checks.h"
#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/second_figure_checks.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "common/testing/patient_wait.h"
#include "common/testing/printer_choice_checks.h"
#include "common/testing/test_app_context.h"
#include "common/testing/unsaved_set_quit_checks.h"
#include "common/ui/picture_box.h"
#include "planetsystem/model/morvane_example.h"
#include "planetsystem/ui/morvane_panels.h"
#include "planetsystem/ui/program.h"
#include "planetsystem/ui/tests/panel_test_support.h"
#include "planetsystem/ui/tests/print_test_support.h"
#include "planetsystem/ui/view_window.h"

namespace planetsystem {
namespace {

using tessmoor::Dialogs;
using testing::Child;

class MorvaneProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tessmoor::copyShippedFiles(ctx, {"morvane1.dat", "morvane2.dat"})); }

    void Start(const QStringList& arguments) {
        ctx.setArguments(arguments);
        program = std::make_unique<MorvaneProgram>(ctx, [this](MorvaneHost& host) {
            auto made = std::make_unique<MorvanePanels>(host);
            panels = made.get();
            return made;
        });
        program->StartProgram();
    }

    // Пуск, 200 ticks, Пауза in `view`.
    void RunAWhile(PlanetViewWindow& view) {
        QPushButton& go = Child<QPushButton>(view, "Command_Go");
        QTest::mouseClick(&go, Qt::LeftButton);
        for (int tick = 0; tick < 200; ++tick) view.SimulationTick();
        QTest::mouseClick(&go, Qt::LeftButton);
    }

    // The program started, its first view (`printedView`) run a while and its Файл > Печать
    // chosen, printing to `pdfName` in the program's folder (`printedPdf`): the dialog, or null.
    tessmoor::PrintDialog* StartRunAndPrint(const char* pdfName) {
        Start({});
        printedView = program->shownWindow();
        if (!printedView) return nullptr;
        RunAWhile(*printedView);
        printedPdf = ctx.programFolder() + QLatin1Char('/') + QLatin1String(pdfName);
        return OpenPrintDialog(*printedView, printedPdf);
    }

    // A new run, and Файл > Печать again with its interval accepted: the dialog comes in front.
    void RunAWhileAndPrintAgain(PlanetViewWindow& view) {
        RunAWhile(view);
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        Child<QAction>(view, "Mnu_Print").trigger();
        QApplication::processEvents();
    }

    // Файл > Печать of `view` with the interval run so far accepted and a 600 dpi PDF printer
    // writing `pdf` chosen: the dialog shown, or null.
    tessmoor::PrintDialog* OpenPrintDialog(PlanetViewWindow& view, const QString& pdf) {
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        ctx.scripted().answerPrinter(true, [pdf](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdf); });
        Child<QAction>(view, "Mnu_Print").trigger();
        tessmoor::PrintDialog* dialog = panels->printing().dialog();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    // The manager's new example of the run's values, named `name` in the custom set, which is saved
    // into its own file and read back from the disk: the last example's name and values.
    std::optional<std::pair<std::string, ExampleRecord>> SaveNewCustomExample(const QString& name) {
        tessmoor::ExampleManager& manager = panels->examples();
        Child<QRadioButton>(manager, "Option_Custom").click();
        ctx.scripted().clearCalls();
        ctx.scripted().answerInput(name);
        Child<QAction>(manager, "Mnu_Create").trigger();
        Child<QPushButton>(manager, "Command_OK").click();
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);  // into the custom set's own file
        ctx.scripted().answerInput(QStringLiteral("Мои примеры"));
        Child<QAction>(manager, "Mnu_Save").trigger();
        const tessmoor::ExampleSetLoad saved =
            tessmoor::loadExampleSet(ctx.pathInProgramFolder(kSetFiles.custom).toStdString(), ExampleFormat());
        const auto* set = std::get_if<tessmoor::ExampleSet>(&saved);
        if (!set || set->examples.empty()) return std::nullopt;
        const auto* record = tessmoor::exampleValues<ExampleRecord>(set->examples.back());
        if (!record) return std::nullopt;
        return std::pair(set->examples.back().name, *record);
    }

    tessmoor::TestAppContext ctx;
    MorvanePanels* panels = nullptr;
    std::unique_ptr<MorvaneProgram> program;
    PlanetViewWindow* printedView = nullptr;
    QString printedPdf;
};

class MorvaneLeavingWithAnUnsavedSet : public MorvaneProgramTest,
                                       public ::testing::WithParamInterface<tessmoor::UnsavedSetQuitCase> {
protected:
    tessmoor::ProgramWithExampleSets declaration() {
        Start({});
        tessmoor::ProgramWithExampleSets p;
        p.ctx = &ctx;
        QWidget* view = program->shownWindow();
        p.openManager = [this, view]() -> tessmoor::ExampleManager& {
            Child<QAction>(*view, "Mnu_Examples").trigger();
            return panels->examples();
        };
        p.quit = [view] { Child<QAction>(*view, "Mnu_Exit").trigger(); };
        p.closeBoxWindow = &panels->panel();
        return p;
    }
};
TESSMOOR_UNSAVED_SET_QUIT_CHECKS(Morvane, MorvaneLeavingWithAnUnsavedSet, declaration());

// The star's radius, then each planet's six values, in the order of a file.
std::vector<double> MorvaneExampleDigits(const ExampleRecord& record) {
    std::vector<double> values{record.StarRadius};
    for (const ExamplePlanet& p : record.Planets)
        values.insert(values.end(), {p.Mass, p.Distance, p.Position, p.Speed, p.Direction, p.Radius});
    return values;
}

class MorvaneExampleRoutes : public MorvaneProgramTest,
                             public ::testing::WithParamInterface<tessmoor::ExampleRouteCase> {
protected:
    tessmoor::ProgramWithManyDigitExample declaration() {
        // Two planets: the panel's rows show the last one, whose values a box would round.
        ExampleRecord record;
        record.StarRadius = 0.0312345678;
        record.Planets = {{0.000234567891, 1.23456789, 37.123456789, 1.0234567891, 90.123456789, 0.00312345678},
                          {0.00123456789, 2.3456789123, 123.456789123, 0.987654321, 87.654321987, 0.00412345678}};
        tessmoor::ExampleSet set;
        set.SetName = "Базовый";
        set.examples.push_back({" Цифры", "", record});
        EXPECT_EQ(tessmoor::saveExampleSet(ctx.pathInProgramFolder(kSetFiles.basic).toStdString(), set, ExampleFormat()),
                  std::nullopt);
        tessmoor::ProgramWithManyDigitExample p;
        p.ctx = &ctx;
        p.start = [this](const QStringList& arguments) { Start(arguments); };
        p.panel = [this]() -> QWidget& { return panels->panel(); };
        p.showPanel = [this] {
            if (!panels->panel().isVisible()) Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
        };
        p.hidePanel = [this] {
            if (panels->panel().isVisible()) QTest::mouseClick(&Child<QPushButton>(panels->panel(), "Command_Ok"), Qt::LeftButton);
            ASSERT_FALSE(panels->panel().isVisible());
        };
        p.openManager = [this]() -> tessmoor::ExampleManager& {
            panels->ShowExampleManager();
            return panels->examples();
        };
        // The manager's Ok takes the example to the panel, whose OK runs it.
        p.runAfterOk = [this] { QTest::mouseClick(&Child<QPushButton>(panels->panel(), "Command_Ok"), Qt::LeftButton); };
        p.runValues = [this] { return MorvaneExampleDigits(CreateExampleRecord(program->sim())); };
        p.exampleValues = tessmoor::valuesOfRecord<ExampleRecord>(&MorvaneExampleDigits);
        p.format = &ExampleFormat();
        p.fileValues = MorvaneExampleDigits(record);
        return p;
    }
};
TESSMOOR_EXAMPLE_ROUTE_CHECKS(Morvane, MorvaneExampleRoutes, declaration());

// The rows show the planet about to be added, each rounded: clicked into one after another with
// nothing typed, then OK, they leave every digit of the entered planet as it was.
TEST_F(MorvaneProgramTest, RowsPassedWithoutTypingKeepTheEnteredPlanet) {
    Start({});
    PlanetEntry& entered = program->sim().PlanetInputs;
    entered = {0.000234567891, entered.StarRadius, 0.123456789, 1.23456789, 37.123456789, 1.0234567891, 90.123456789};
    const PlanetEntry before = entered;
    Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
    InputPanel& panel = panels->panel();
    panel.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel));
    for (const char* name : {"Text_Mass", "Text_Distance", "Text_Position", "Text_Velocity", "Text_Angle",
                             "Text_Radius", "Text_Mass"})
        QTest::mouseClick(&Child<QLineEdit>(panel, name), Qt::LeftButton);
    QTest::mouseClick(&Child<QPushButton>(panel, "Command_Ok"), Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(program->sim().PlanetInputs, before);
}

TEST_F(MorvaneProgramTest, QuittingWithAModifiedCustomSetAsksToSaveItAndKeepsItOnYes) {
    Start({});
    tessmoor::ExampleManager& manager = panels->examples();
    panels->ShowExampleManager();
    Child<QRadioButton>(manager, "Option_Custom").click();
    ctx.scripted().answerInput(QStringLiteral("Новый пример"));
    Child<QAction>(manager, "Mnu_Create").trigger();
    Child<QPlainTextEdit>(manager, "Text_Comment").setPlainText(QStringLiteral("Три планеты по умолчанию"));
    Child<QPushButton>(manager, "Command_OK").click();
    ASSERT_TRUE(manager.exampleSet().SetModified);
    ctx.scripted().clearCalls();

    ctx.scripted().answerMessage(Dialogs::Answer::Yes);  // save the modified set
    ctx.scripted().answerMessage(Dialogs::Answer::No);   // in the same file
    ctx.scripted().answerInput(QString());               // under the name it has
    Child<QAction>(*program->shownWindow(), "Mnu_Exit").trigger();

    EXPECT_TRUE(ctx.quitRequested());
    ASSERT_GE(ctx.scripted().calls().size(), 1u);
    EXPECT_TRUE(ctx.scripted().calls()[0].text.startsWith(QStringLiteral("You have changed the custom set")));
    const tessmoor::ExampleSetLoad saved =
        tessmoor::loadExampleSet(ctx.pathInProgramFolder(kSetFiles.custom).toStdString(), ExampleFormat());
    const auto* set = std::get_if<tessmoor::ExampleSet>(&saved);
    ASSERT_NE(set, nullptr) << "the custom set is written to its file";
    ASSERT_FALSE(set->examples.empty());
    EXPECT_EQ(set->examples.back().name, " Новый пример");
    EXPECT_EQ(set->examples.back().comment, "Три планеты по умолчанию");
}

TEST_F(MorvaneProgramTest, CommandLineTenMaximisesTheHeliocentricWindowAlsoWhenTheSetHasNoExampleTen) {
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Start({QStringLiteral("10")});
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].icon, Dialogs::Icon::Warning) << "the basic set has no example 10";
    PlanetViewWindow* helio = program->window(frame::Helio);
    EXPECT_EQ(program->shownWindow(), helio);
    EXPECT_TRUE(helio->windowState() & Qt::WindowMaximized);
}

TEST_F(MorvaneProgramTest, OtherCommandLinesLeaveTheWindowUnmaximised) {
    Start({QStringLiteral("2")});
    EXPECT_TRUE(ctx.scripted().calls().empty());
    EXPECT_FALSE(program->window(frame::Helio)->windowState() & Qt::WindowMaximized);
}

// Файл > Печать of the view window shown at the start: where no printer is installed, the printer
// is chosen before the print dialog shows and anything is drawn.
TEST_F(MorvaneProgramTest, WithoutAPrinterInstalledThePrinterIsChosenBeforeAnyFigure) {
    Start({});
    tessmoor::expectAPrinterIsChosenBeforeAnyFigure(ctx, *program->shownWindow(),
                                                    ctx.programFolder() + QStringLiteral("/morvane.pdf"),
                                                    // The interval run so far is the one to print.
                                                    [this] { ctx.scripted().answerMessage(Dialogs::Answer::Yes); });
}

// A star radius of 0.9 typed in the panel (its range 0.01 to 0.05) and not left: the panel's
// Примеры stops at the box's warning, and the example made next of the panel's values holds the
// bound, so the custom set written reads back whole with it.
TEST_F(MorvaneProgramTest, TheExamplesItemOfThePanelSavesNoStarRadiusThePanelRefuses) {
    Start({});
    Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
    InputPanel& panel = panels->panel();
    ASSERT_TRUE(panel.isVisible());
    panel.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel));
    QLineEdit& radius = Child<QLineEdit>(panel, "Text_SunRadius");
    radius.setFocus(Qt::MouseFocusReason);
    radius.selectAll();
    QTest::keyClicks(&radius, QStringLiteral("0.9"));
    ctx.scripted().clearCalls();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Child<QAction>(panel, "Mnu_Examples").trigger();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].text,
              QString::fromUtf8("Допустимые значения радиуса звезды лежат в интервале от 0.01 до 0.05 астрономических единиц."));
    tessmoor::ExampleManager& manager = panels->examples();
    EXPECT_FALSE(manager.isVisible()) << "the manager opened after the box's warning";

    Child<QAction>(panel, "Mnu_Examples").trigger();
    ASSERT_TRUE(manager.isVisible());
    const auto saved = SaveNewCustomExample(QStringLiteral("Большая звезда"));
    ASSERT_TRUE(saved.has_value()) << "the custom set does not read back with the example";
    EXPECT_EQ(saved->first, " Большая звезда");
    EXPECT_DOUBLE_EQ(saved->second.StarRadius, 0.05);
}

// Types `text` into the box `name` of `panel` in place of its content, and leaves the focus there.
void TypeWithoutLeaving(QWidget& panel, const char* name, const QString& text) {
    QLineEdit& box = Child<QLineEdit>(panel, name);
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

// An example double-clicked in the manager runs in its view window while the panel stays open
// beside it. Whatever is typed into the panel and not taken, the running view's ticks and
// redraws read the record it had: the star's radius that sizes the discs, the entered planet.
TEST_F(MorvaneProgramTest, TypedValuesBesideARunningExampleReachNeitherTheRunNorItsPictures) {
    Start({});
    Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
    InputPanel& panel = panels->panel();
    Child<QAction>(panel, "Mnu_Examples").trigger();
    tessmoor::ExampleManager& manager = panels->examples();
    ASSERT_TRUE(manager.isVisible());
    QListWidget& examples = Child<QListWidget>(manager, "List1");
    examples.setCurrentRow(0);
    emit examples.itemDoubleClicked(examples.item(0));
    PlanetViewWindow* view = program->shownWindow();
    ASSERT_NE(view, nullptr) << "the example runs in no view window";
    ASSERT_TRUE(panel.isVisible());
    panel.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel));
    ctx.scripted().clearCalls();

    struct Typed {
        const char* box;
        const char* text;
    };
    // Refused values, and angles beyond half a turn that leaving the box would fold.
    const Typed typed[] = {{"Text_Mass", "1.5"},     {"Text_Distance", "45"}, {"Text_Position", "540"},
                           {"Text_Velocity", "4"},   {"Text_Angle", "-400"},  {"Text_Radius", "2"},
                           {"Text_SunRadius", "0.9"}};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.box);
        QLineEdit& box = Child<QLineEdit>(panel, t.box);
        const QString shown = box.text();
        const QString record = testing::RecordOfTheRun(program->sim());
        TypeWithoutLeaving(panel, t.box, QString::fromLatin1(t.text));
        for (int tick = 0; tick < 3; ++tick) view->SimulationTick();
        view->RedrawWindow();
        panel.RedrawPreview();
        EXPECT_EQ(testing::RecordOfTheRun(program->sim()).toStdString(), record.toStdString());
        EXPECT_EQ(box.text(), QString::fromLatin1(t.text));
        // What the box showed, typed back before the next box is entered: leaving it warns of nothing.
        TypeWithoutLeaving(panel, t.box, shown);
    }
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

// Examples double-clicked one after another run beside the open panel, which shows each one's
// planets: a row the teacher removes there is one of the planets that fly.
TEST_F(MorvaneProgramTest, ThePanelBesideARunningExampleShowsItsPlanets) {
    Start({});
    Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
    InputPanel& panel = panels->panel();
    Child<QAction>(panel, "Mnu_Examples").trigger();
    QListWidget& examples = Child<QListWidget>(panels->examples(), "List1");
    ASSERT_GE(examples.count(), 2);
    QListWidget& planets = Child<QListWidget>(panel, "List1");
    for (int row = 0; row < examples.count(); ++row) {
        examples.setCurrentRow(row);
        emit examples.itemDoubleClicked(examples.item(row));
        ASSERT_TRUE(panel.isVisible());
        SCOPED_TRACE(row);
        EXPECT_EQ(planets.count(), program->sim().PlanetCount) << "the panel lists other planets than fly";
    }
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

// The star's radius changed (0.03 to 0.05) and the list cleared: a planet typed with a radius of
// 0.1 star radii is entered against the new star, so Ok does not scale it again. It flies, shows
// when loaded back into the rows and is saved with 0.1 x 0.05 AU.
TEST_F(MorvaneProgramTest, APlanetTypedAfterTheStarRadiusChangedKeepsTheRadiusTyped) {
    Start({});
    Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
    InputPanel& panel = panels->panel();
    panel.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel));
    ASSERT_EQ(program->sim().PlanetInputs.StarRadius, 0.03);
    TypeWithoutLeaving(panel, "Text_SunRadius", QStringLiteral("0.05"));
    QTest::keyClick(&Child<QLineEdit>(panel, "Text_SunRadius"), Qt::Key_Tab);
    Child<QPushButton>(panel, "Command_Clear").click();
    TypeWithoutLeaving(panel, "Text_Radius", QStringLiteral("0.1"));
    ctx.scripted().clearCalls();
    QTest::mouseClick(&Child<QPushButton>(panel, "Command_Add"), Qt::LeftButton);
    QTest::mouseClick(&Child<QPushButton>(panel, "Command_Ok"), Qt::LeftButton);
    ASSERT_TRUE(ctx.scripted().calls().empty());
    ASSERT_FALSE(panel.isVisible());
    const PlanetarySim& s = program->sim();
    ASSERT_EQ(s.PlanetCount, 1);
    EXPECT_DOUBLE_EQ(s.BodyRadius[0], 0.05);
    EXPECT_DOUBLE_EQ(s.BodyRadius[1], 0.1 * 0.05);

    Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
    QListWidget& list = Child<QListWidget>(panel, "List1");
    list.setCurrentRow(0);
    emit list.itemDoubleClicked(list.item(0));
    EXPECT_EQ(Child<QLineEdit>(panel, "Text_Radius").text(), "0.1");

    Child<QAction>(panel, "Mnu_Examples").trigger();
    tessmoor::ExampleManager& manager = panels->examples();
    ASSERT_TRUE(manager.isVisible());
    const auto saved = SaveNewCustomExample(QStringLiteral("Новая звезда"));
    ASSERT_TRUE(saved.has_value()) << "the custom set does not read back with the example";
    EXPECT_DOUBLE_EQ(saved->second.StarRadius, 0.05);
    ASSERT_EQ(saved->second.Planets.size(), 1u);
    EXPECT_DOUBLE_EQ(saved->second.Planets[0].Radius, 0.1 * 0.05);
}

// The row and the column of the page that hold the longest dark runs within `area`: the
// figure's axes, which cross at the frame's origin.
QPoint AxesCrossing(const QImage& page, const QRect& area) {
    int bestRow = -1, bestColumn = -1, rowDark = 0, columnDark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int dark = 0;
        for (int x = area.left(); x <= area.right(); ++x) dark += qGray(page.pixel(x, y)) < 128;
        if (dark > rowDark) std::tie(rowDark, bestRow) = std::pair(dark, y);
    }
    for (int x = area.left(); x <= area.right(); ++x) {
        const int dark = testing::DarkInColumn(page, x, area.top(), area.bottom());
        if (dark > columnDark) std::tie(columnDark, bestColumn) = std::pair(dark, x);
    }
    return {bestColumn, bestRow};
}

// How many of 16 points on the circle of `radius` about `centre` lie within a pixel of a dark one.
int DarkOnCircle(const QImage& page, QPointF centre, double radius) {
    int dark = 0;
    for (int k = 0; k < 16; ++k) {
        const double a = k * 2 * tessmoor::kPi / 16;
        const int cx = static_cast<int>(std::lround(centre.x() + radius * std::cos(a)));
        const int cy = static_cast<int>(std::lround(centre.y() + radius * std::sin(a)));
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found = page.valid(cx + dx, cy + dy) && qGray(page.pixel(cx + dx, cy + dy)) < 128;
        dark += found;
    }
    return dark;
}

// The teacher's way to a planet falling into the star in the geocentric window: the panel
// cleared, planet 1 slow at 1 AU, planet 2 on a circle at 2 AU, Гео alone, Ok and Пуск until the
// fall ends the run. The printed final scene is the one the screen shows: planet 2's ring where
// its marker stands on the screen, and nothing where the star would stand were planet 2 the
// origin.
TEST_F(MorvaneProgramTest, ThePrintedGeocentricSceneAfterPlanetOneFallsIsTheScreens) {
    Start({});
    Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
    InputPanel& panel = panels->panel();
    panel.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel));
    const auto enter = [&panel](const char* name, const char* text) {
        TypeWithoutLeaving(panel, name, QString::fromLatin1(text));
        QTest::keyClick(&Child<QLineEdit>(panel, name), Qt::Key_Return);
    };
    ctx.scripted().clearCalls();
    Child<QPushButton>(panel, "Command_Clear").click();
    enter("Text_Mass", "0.001");
    enter("Text_Distance", "1");
    enter("Text_Position", "0");
    enter("Text_Velocity", "0.05");
    enter("Text_Angle", "-90");
    QTest::mouseClick(&Child<QPushButton>(panel, "Command_Add"), Qt::LeftButton);
    enter("Text_Distance", "2");
    enter("Text_Velocity", "1");
    QTest::mouseClick(&Child<QPushButton>(panel, "Command_Add"), Qt::LeftButton);
    Child<QCheckBox>(panel, "Check_Helio").click();
    Child<QCheckBox>(panel, "Check_Geo").click();
    QTest::mouseClick(&Child<QPushButton>(panel, "Command_Ok"), Qt::LeftButton);
    ASSERT_TRUE(ctx.scripted().calls().empty());
    PlanetViewWindow* view = program->shownWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->traits().frameMode, frame::Geo);
    const PlanetarySim& s = program->sim();
    ASSERT_EQ(s.PlanetCount, 2);

    Child<QPushButton>(*view, "Command_Go").click();
    for (int tick = 0; tick < 200000 && view->running(); ++tick) view->SimulationTick();
    ASSERT_FALSE(view->running());
    ASSERT_EQ(s.PlanetCount, 1) << "planet 1 did not fall";
    EXPECT_NE(view->messageLine().find("звездой"), std::string::npos) << view->messageLine();
    // What the screen draws last: the star and planet 2 about planet 1 as it touched the star.
    const FramePoint starOnScreen = s.GeoPosition[0];
    const FramePoint planetOnScreen = s.GeoPosition[1];
    ASSERT_GT(std::hypot(planetOnScreen.x, planetOnScreen.y), 1.0);

    const QString pdf = ctx.programFolder() + QStringLiteral("/geo.pdf");
    tessmoor::PrintDialog* dialog = OpenPrintDialog(*view, pdf);
    ASSERT_NE(dialog, nullptr);
    Child<QPushButton>(*dialog, "Command_Print").click();
    Child<QPushButton>(*dialog, "Command_Eject").click();
    ASSERT_TRUE(QFileInfo::exists(pdf));

    constexpr int kDpi = 300;
    const QImage page = tessmoor::testing::PdfPageImage(pdf, kDpi);
    ASSERT_FALSE(page.isNull());
    const ReplayGeometry& g = panels->printing().figure().Geometry();
    const double pagePixels = kDpi / 600.0;  // page pixels a printer pixel
    const double scale = g.ReplayScale * pagePixels;
    const QRect figure((g.Box.Left + 1) * pagePixels, 0, (g.Box.Width - 3) * pagePixels, page.height());
    const QPoint origin = AxesCrossing(page, figure.intersected(page.rect()));
    const auto onPage = [&](FramePoint p) { return QPointF(origin.x() + p.x * scale, origin.y() - p.y * scale); };

    ASSERT_GE(g.ReplayMarkerRadius.size(), 2u);
    const double ring = g.ReplayMarkerRadius[1] * pagePixels;
    EXPECT_GE(DarkOnCircle(page, onPage(planetOnScreen), ring), 12) << "planet 2's ring is not where the screen ends it";
    // The star's ring stands where the screen leaves the star (about planet 1 as it touched it),
    // not where it would stand about planet 2, where it never was.
    const double starRing = g.ReplayMarkerRadius[0] * pagePixels;
    EXPECT_GE(DarkOnCircle(page, onPage(starOnScreen), starRing), 12) << "the star is not where the screen ends it";
    EXPECT_LE(DarkOnCircle(page, onPage({-planetOnScreen.x, -planetOnScreen.y}), starRing), 4)
        << "a star is printed at minus planet 2's offset";
}

// The teacher's zoom before printing: Пуск, a while, Пауза; a rectangle dragged above the star
// and double-clicked, so that the star and the horizontal axis leave the view; Файл > Печать,
// Начать. The printed figure frames what the view shows: the star symbol and the axis beyond the
// figure box print nothing outside it.
TEST_F(MorvaneProgramTest, AFigurePrintedAfterARectangleZoomAboveTheStarKeepsToItsBox) {
    Start({});
    PlanetViewWindow* view = program->shownWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->traits().frameMode, frame::Helio);
    QPushButton& go = Child<QPushButton>(*view, "Command_Go");
    QTest::mouseClick(&go, Qt::LeftButton);
    for (int tick = 0; tick < 200; ++tick) view->SimulationTick();
    QTest::mouseClick(&go, Qt::LeftButton);
    ASSERT_FALSE(view->running());

    tessmoor::PictureBox& picture = view->picture(0);
    const QPoint star(view->pane(0).OriginX, view->pane(0).OriginY);
    const QPoint from = star + QPoint(-80, -170), to = star + QPoint(80, -60);
    QTest::mousePress(&picture, Qt::LeftButton, {}, from);
    QTest::mouseMove(&picture, (from + to) / 2);
    QTest::mouseMove(&picture, to);
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, to);
    ASSERT_TRUE(view->selection(0).shown());
    QTest::mouseMove(&picture, (from + to) / 2);
    QTest::mouseDClick(&picture, Qt::LeftButton, {}, (from + to) / 2);
    ASSERT_FALSE(view->selection(0).shown());
    ASSERT_GT(view->pane(0).OriginY, picture.height()) << "the star is still in the view";

    const QString pdf = ctx.programFolder() + QStringLiteral("/zoomed.pdf");
    tessmoor::PrintDialog* dialog = OpenPrintDialog(*view, pdf);
    ASSERT_NE(dialog, nullptr);
    tessmoor::expectThePrintedFigureKeepsToItsBox(*dialog, pdf, [&] {
        QTest::mouseClick(&Child<QPushButton>(*dialog, "Command_Print"), Qt::LeftButton);
        const FigureBox& box = panels->printing().figure().Geometry().Box;
        tessmoor::PrintFigureBox drawnIn;
        drawnIn.PrintFigLeft = box.Left;
        drawnIn.PrintFigTop = box.Top;
        drawnIn.PrintFigWidth = box.Width;
        drawnIn.PrintFigHeight = box.Height;
        return drawnIn;
    });
}

// Пуск, a while, Пауза, Файл > Печать, Начать; then a new run and Файл > Печать again: the dialog,
// activated as it comes in front, is ready for the next figure on the same sheet.
TEST_F(MorvaneProgramTest, ASecondFigureFollowsTheFirstOnTheSameSheet) {
    tessmoor::PrintDialog* dialog = StartRunAndPrint("two.pdf");
    ASSERT_NE(dialog, nullptr);
    QPushButton& start = Child<QPushButton>(*dialog, "Command_Print");
    tessmoor::expectASecondFigureFollowsOnTheSameSheet(
        *dialog, printedPdf, [&] { QTest::mouseClick(&start, Qt::LeftButton); },
        [&] {
            RunAWhileAndPrintAgain(*printedView);
            EXPECT_TRUE(start.isEnabled()) << "the dialog shown again keeps Начать grey";
        });
}

// A figure as tall as a page holds fills the sheet and the layout says so; a new run and Файл >
// Печать again: the next figure begins the second page, whole.
TEST_F(MorvaneProgramTest, AFigureWithNoRoomLeftBeginsTheNextPage) {
    tessmoor::PrintDialog* dialog = StartRunAndPrint("three.pdf");
    ASSERT_NE(dialog, nullptr);
    tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(
        *dialog, ctx.scripted(), printedPdf,
        [&] { QTest::mouseClick(&Child<QPushButton>(*dialog, "Command_Print"), Qt::LeftButton); },
        [&] { RunAWhileAndPrintAgain(*printedView); });
}

// A second figure as tall as the room left, its caption below it, begins the second page.
TEST_F(MorvaneProgramTest, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    tessmoor::PrintDialog* dialog = StartRunAndPrint("three.pdf");
    ASSERT_NE(dialog, nullptr);
    tessmoor::expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        *dialog, ctx.scripted(), printedPdf,
        [&] { QTest::mouseClick(&Child<QPushButton>(*dialog, "Command_Print"), Qt::LeftButton); },
        [&] { RunAWhileAndPrintAgain(*printedView); });
}

TEST_F(MorvaneProgramTest, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    tessmoor::PrintDialog* dialog = StartRunAndPrint("largest.pdf");
    ASSERT_NE(dialog, nullptr);
    tessmoor::expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(
        *dialog, ctx.scripted(), printedPdf,
        [&] { QTest::mouseClick(&Child<QPushButton>(*dialog, "Command_Print"), Qt::LeftButton); });
}

// Файл > Печать opens the dialog on Начать, again after Закрыть; Tab walks it and leaves its text
// boxes.
TEST_F(MorvaneProgramTest, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
    tessmoor::PrintDialog* dialog = StartRunAndPrint("header.pdf");
    ASSERT_NE(dialog, nullptr);
    tessmoor::expectTabWalksThePrintDialog(
        *dialog, printedPdf,
        [&] { QTest::mouseClick(&Child<QPushButton>(*dialog, "Command_Print"), Qt::LeftButton); },
        [&] { RunAWhileAndPrintAgain(*printedView); });
}

// Начать replays the figure to its end.
TEST_F(MorvaneProgramTest, NoKeyAfterStartActsUnasked) {
    tessmoor::PrintDialog* dialog = StartRunAndPrint("keys.pdf");
    ASSERT_NE(dialog, nullptr);
    tessmoor::expectNoKeyAfterStartActsUnasked(*dialog, printedPdf, [] {});
}

// Where the locale writes a decimal comma: a run, Файл > Печать.
TEST_F(MorvaneProgramTest, ThePrintDialogWritesAndReadsTheDecimalComma) {
    ctx.setDecimalComma(true);
    tessmoor::PrintDialog* dialog = StartRunAndPrint("comma.pdf");
    ASSERT_NE(dialog, nullptr);
    tessmoor::expectThePrintDialogWritesTheDecimalComma(ctx, *dialog);
}

// The panel's boxes typed in and not left under the example manager's new example, which is
// made of the panel's values (a view window is hidden while the panel is open): it stops at the
// box's warning, and makes the example of the bound when given again.
class MorvaneManagerCommands : public MorvaneProgramTest,
                               public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        Start({});
        Child<QAction>(*program->shownWindow(), "Mnu_Input").trigger();
        InputPanel& panel = panels->panel();
        tessmoor::ExampleManager& manager = panels->examples();
        PlanetEntry& in = program->sim().PlanetInputs;
        tessmoor::EntryCommandWindow u{.ctx = &ctx, .window = &panel, .boxes = {}, .commands = {}, .prepare = {}};
        u.boxes = {
            tessmoor::rangeBox(QStringLiteral("Text_SunRadius"), 0.01, 0.05,
                               QString::fromUtf8("Допустимые значения радиуса звезды лежат в интервале от 0.01 до 0.05 "
                                                 "астрономических единиц."),
                               [&in] { return in.StarRadius; }, 0.02, 0.04),
            tessmoor::rangeBox(QStringLiteral("Text_Distance"), 0.2, 40,
                               QString::fromUtf8("Допустимые значения лежат в интервале от  0.2 до 40 астрономических единиц."),
                               [&in] { return in.Distance; }, 2.5, 3.5),
        };
        u.commands = {{.name = QStringLiteral("Mnu_Examples")}};
        u.noBars = "the input panel's bars write its draft, which the record takes only through its commands; "
                   "the boxes' commands hold that, and the shared check of bars holds the bars";
        u.prepare = [this, &panel] {
            if (!panel.isVisible()) panels->ShowInputPanel();
        };
        u.commandsElsewhere = {
            {.window = [&manager]() -> QWidget* { return &manager; },
             .command = {.name = QStringLiteral("Mnu_Create"),
                         .answerDialogs = [this] { ctx.scripted().answerInput(QStringLiteral("Пример")); }},
             .show = [&manager] {
                 if (manager.isVisible()) return;
                 manager.showManager();
                 Child<QRadioButton>(manager, "Option_Custom").click();
             }}};
        u.runState = [this, &manager] {
            return QStringLiteral("planets %1 examples %2 manager %3")
                .arg(program->sim().PlanetCount)
                .arg(manager.exampleSet().examples.size())
                .arg(manager.isVisible());
        };
        u.noRefusedTogether = "the panel's Ok checks its planet list, not the boxes' values together";
        // The panel is a window of its own: its preview is its own picture, whose star field is
        // drawn anew at every redraw.
        u.draftPictures = {QStringLiteral("Picture_Helio")};
        u.noHidePanel = "the panel hides only by Ok and Выход, which check and take its boxes first; its "
                        "close box ends the program, and the example manager opens over it";
        u.noCancelPanel = "the panel has no cancel: Ok and Выход take its boxes, and its close box ends the program";
        u.noWrittenRefusals = "a listed planet double-clicked, the program's route into the rows, is declared with "
                              "the panel's own commands (MorvaneEntryCommands), whose commit the manager's new "
                              "example makes alike";
        u.record = [this] { return testing::RecordOfTheRun(program->sim()); };
        // The view window of the frames chosen is hidden while the panel is open; it ticks and
        // draws from the record as its timer and a restored window would.
        u.tick = [this] {
            PlanetViewWindow* view = program->window(program->sim().FrameMode);
            for (int tick = 0; tick < 3; ++tick) view->SimulationTick();
        };
        u.redraw = [this, &panel] {
            program->window(program->sim().FrameMode)->RedrawWindow();
            panel.RedrawPreview();
        };
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Morvane, MorvaneManagerCommands, entryCommandWindow());

// The view maximised by the window manager, then Ввод, which hides it, and the panel's Ok with
// nothing changed, which shows it again.
TEST_F(MorvaneProgramTest, AMaximisedViewComesBackMaximisedThroughInputAndOk) {
    Start({});
    QWidget& view = *program->shownWindow();
    tessmoor::expectMaximisedStateKeptThroughTheProgramsHideAndShow(
        view, [&view] { Child<QAction>(view, "Mnu_Input").trigger(); },
        [this] { QTest::mouseClick(&Child<QPushButton>(panels->panel(), "Command_Ok"), Qt::LeftButton); });
}

}  // namespace
}  // namespace planetsystem
