// varnok's printing: a run of the launch list printed on a 600 dpi PDF and read back (header,
// legend above the figure, the planet, axes, traces and osculating conics, caption and values
// line), the data file of the launches flown, Close while writing, the Print menu's work on the
// window, the printer missing; the legend, values line and data columns of a list.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "ballistics/model/launch_list.h"
#include "ballistics/model/theory_curves.h"
#include "ballistics/draw/tests/launch_builders.h"
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/varnok_examples.h"
#include "ballistics/ui/varnok_print.h"
#include "common/ui/example_manager.h"
#include "common/core/trajectory_data_file.h"
#include "common/testing/data_file_end_checks.h"
#include "common/testing/typed_size_checks.h"
#include "common/testing/data_file_start_checks.h"
#include "common/testing/failed_sheet_write_checks.h"
#include "common/testing/file_contents.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/testing/print_dialog_comma_checks.h"
#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/second_figure_checks.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include "common/testing/printer_choice_checks.h"
#include <QImage>
#include <QTest>

#include <cmath>

namespace ballistics {
namespace {

using tessmoor::testing::PdfWord;

using tessmoor::testing::PrintedPage;

// 10 mm is 10 / 25.4 inches, which at 72 points an inch is about 28.35 PDF points.
constexpr double kPdfMarginPoints = 10 / 25.4 * 72;  // the test printer's 10 mm page margins
// Maps a 600 dpi printer pixel to PDF points from the page edge. Each pixel is 72 / 600 points,
// plus the margin, so pixel 600 lands at about 28.35 + 72 = 100.35 points.
double PdfPointsOfPrinterPixel(double pixels) { return kPdfMarginPoints + pixels * 72.0 / 600; }

// Every test of this fixture starts with the print dialog already shown on a PDF printer, in a
// locale that writes a decimal point. The comma fixture further down overrides SetUp to change the
// locale.
class VarnokPrintTest : public VarnokWindowTest {
protected:
    // Decimal point here; VarnokPrintWithCommaTest passes true instead.
    void SetUp() override { startAndShowTheDialog(false); }
    // The program started where the locale writes a decimal comma or a point, and its print
    // dialog shown on a PDF printer.
    void startAndShowTheDialog(bool decimalComma) {
        // The program must be started before its print dialog can be shown on the PDF printer.
        start(decimalComma);
        // The PDF goes into the program folder, so tests can check whether it exists and read its
        // words and pixels back.
        pdfPath = ctx_.programFolder() + QStringLiteral("/varnok.pdf");
        dialog = tessmoor::testing::ShowPdfPrintDialog(ctx_, window().printing(), pdfPath);
        // A fatal failure here returns from this helper, and because SetUp called it, gtest skips
        // the test body. No test then reaches a null dialog.
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
    }
    template <class T>
    T* dialogChild(const char* name) {
        return &tessmoor::testing::requireChild<T>(*dialog, name);
    }
    // Data file names typed at the prompt are looked up in the program folder.
    QString dataPath(const char* name) { return ctx_.pathInProgramFolder(QString::fromUtf8(name)); }
    static QByteArray contents(const QString& path) { return tessmoor::testing::FileContents(path); }
    // The print host's state is read back for whether a figure is armed (PrintActive), the line
    // width, the write box and the figure's size in twips.
    const tessmoor::PrintHostState& printState() { return window().printing().printState(); }
    // The launches fly on for a few ticks, started when they stand still.
    void runAWhile() {
        // Go on a flying launch pauses it, as the dialog-in-front test shows, so Go is pressed
        // only when the run stands still.
        if (!window().running()) window().Go();
        for (int i = 0; i < 3; ++i) window().Tick();
    }
    // Начать, the launches a while, Закончить: one figure on the sheet.
    void printAFigure() {
        // Real mouse clicks, so the buttons get press and release events as they would from a
        // teacher.
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        runAWhile();
        QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    }

    tessmoor::PrintDialog* dialog = nullptr;
    QString pdfPath;
};

// Uses the plain window fixture rather than VarnokPrintTest, so no print dialog has been shown and
// no PDF printer chosen before the shared check runs.
TEST_F(VarnokWindowTest, WithoutAPrinterInstalledThePrinterIsChosenBeforeAnyFigure) {
    tessmoor::expectAPrinterIsChosenBeforeAnyFigure(ctx_, window(), ctx_.programFolder() + QStringLiteral("/varnok.pdf"));
}

// Close gives the figure up: leaving the program then sends nothing of it.
TEST_F(VarnokPrintTest, AFigureClosedInTheMiddleIsNotSentWhenTheProgramEnds) {
    // Начать arms a figure on the sheet.
    dialogChild<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(printState().PrintActive);
    // Mnu_Close is a menu item of the print dialog itself.
    dialogChild<QAction>("Mnu_Close")->trigger();
    EXPECT_FALSE(printState().PrintActive);
    window().kit().quitProgram();
    EXPECT_TRUE(ctx_.quitRequested());
    // The program is destroyed before the file check, so anything it writes while shutting down is
    // covered too.
    program_.reset();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST_F(VarnokPrintTest, TheDialogOpensWithTheProgramsDefaults) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Печать траекторий varnok "));
    EXPECT_EQ(dialogChild<QLabel>("Label_Thickness")->text(), QStringLiteral("2"));
    EXPECT_TRUE(dialogChild<QCheckBox>("Check_Header")->isChecked());
    // Of the five boxes, only Header starts ticked.
    for (const char* box : {"Check_Legend", "Check_Values", "Check_Frame", "Check_Write"})
        EXPECT_FALSE(dialogChild<QCheckBox>(box)->isChecked()) << box;
    // The line width goes up to 6.
    QAbstractButton* up = dialogChild<QWidget>("Spin_Thickness")->findChild<QAbstractButton*>("Up");
    ASSERT_NE(up, nullptr);
    // Eight clicks from the default 2 would reach 10, but the width stops at 6 and the label
    // follows the state.
    for (int i = 0; i < 8; ++i) up->click();
    EXPECT_EQ(printState().PrintLineWidth, 6);
    EXPECT_EQ(dialogChild<QLabel>("Label_Thickness")->text(), QStringLiteral("6"));
}

TEST_F(VarnokPrintTest, APrintedRunReadsBackWithLegendPlanetTracesConicsCaptionAndValues) {
    dialogChild<QCheckBox>("Check_Legend")->setChecked(true);
    dialogChild<QCheckBox>("Check_Values")->setChecked(true);
    dialogChild<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(printState().PrintActive);
    // Начать arms the figure but leaves the launch standing at launch 1.
    EXPECT_FALSE(window().running()) << "the user starts the printed run";
    EXPECT_EQ(shared().CurrentLaunch, 1);
    ASSERT_TRUE(window().pageFigure().armed());
    // The frame is copied while the figure is armed. Its box and page geometry, in printer pixels,
    // are used after the PDF has been read back.
    const PageFrame frame = window().pageFigure().frame();
    // 12 x 10 cm at 568 twips a centimetre and 2.4 twips a pixel.
    EXPECT_EQ(printState().PrintFigWidth, 2840);
    EXPECT_EQ(printState().PrintFigHeight, 2367);

    // The whole list, one launch after another; the trace of launch 3 sampled on its way.
    std::vector<tessmoor::CanvasPoint> trace;
    tessmoor::CanvasPoint landing;
    // The five launches of the default list, each flown to its end.
    for (int launch = 1; launch <= 5; ++launch) {
        window().Go();
        ASSERT_TRUE(window().running());
        int ticks = 0;
        while (window().running() && ticks < 200000) {
            window().Tick();
            // Every 20th tick of launch 3 records the page position, giving the samples checked
            // against the printed trace below.
            if (launch == 3 && ++ticks % 20 == 0) trace.push_back(window().pageFigure().pagePos());
        }
        // The position after launch 3 has stopped is where its end marker sits.
        if (launch == 3) landing = window().pageFigure().pagePos();
    }
    // After the fifth launch, the list has come round to launch 1 again.
    EXPECT_EQ(shared().CurrentLaunch, 1);
    // The Print menu item ends the armed figure, so PrintActive is false after it.
    find<QAction>("Mnu_Print")->trigger();
    EXPECT_FALSE(printState().PrintActive);
    // Eject sends the sheet, after which the PDF must exist.
    dialogChild<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    const std::vector<PdfWord> words = tessmoor::testing::PdfWordsOf(pdfPath);
    // Words are matched by their extracted text, so the values line's first word keeps its opening
    // parenthesis.
    for (const char* word : {"varnok", "Легенда:", "оскулирующие", "Рис.", "(начальная"})
        EXPECT_TRUE(tessmoor::testing::FindPdfWord(words, QString::fromUtf8(word))) << word;
    const std::optional<PdfWord> legend = tessmoor::testing::FindPdfWord(words, QStringLiteral("Легенда:"));
    const std::optional<PdfWord> caption = tessmoor::testing::FindPdfWord(words, QStringLiteral("Рис."));
    ASSERT_TRUE(legend && caption);
    // Word boxes and converted printer pixels both grow downward from the page top, so a smaller y
    // means higher on the page.
    EXPECT_LT(legend->yMax, PdfPointsOfPrinterPixel(frame.box.Top)) << "the legend stands above the figure";
    EXPECT_GT(caption->yMin, PdfPointsOfPrinterPixel(frame.box.Top + frame.box.Height)) << "the caption below it";
    const std::optional<PdfWord> values = tessmoor::testing::FindPdfWord(words, QStringLiteral("(начальная"));
    ASSERT_TRUE(values);
    // PdfLineAt gathers the words on the line at that height. Joined with single spaces, they give
    // the values of four launches, the most the line lists, although five were flown.
    EXPECT_EQ(tessmoor::testing::PdfLineAt(words, values->yMin).join(QLatin1Char(' ')),
              QStringLiteral("(начальная высота 0.0, 0.0, 0.0, 0.0, угол 45, 45, 45, 45, скорость 0.7, 0.85, "
                             "1.0, 1.15)"));

    // The page is rendered at 200 dpi and mapped back from 600 dpi printer pixels past the 10 mm
    // margin. darkNear therefore takes printer-pixel coordinates.
    const PrintedPage printed(tessmoor::testing::PdfPageImage(pdfPath, 200), 200, 600, kPdfMarginPoints);
    ASSERT_FALSE(printed.isNull());
    const auto darkNear = [&](tessmoor::CanvasPoint at) { return printed.darkNear(at.x, at.y); };
    // g holds the figure's origin, OrbitScale (page pixels per planet radius), MarkRadius,
    // ArrowScale and the box test inside().
    const PageGeometry& g = frame.geometry;
    // The planet's rim right of its centre and below it, and the vertical axis above it.
    EXPECT_TRUE(darkNear({g.OriginX + g.OrbitScale, g.OriginY}));
    EXPECT_TRUE(darkNear({g.OriginX, g.OriginY + g.OrbitScale}));
    // Five pixels below the figure's top edge, straight above the origin, on the vertical axis.
    EXPECT_TRUE(darkNear({g.OriginX, static_cast<double>(frame.box.Top) + 5}));
    // Launch 3's trace.
    ASSERT_GT(trace.size(), 5u);
    for (const tessmoor::CanvasPoint& p : trace) {
        // The end marker covers the trace's last stretch with white.
        const bool underLandingMark = std::hypot(p.x - landing.x, p.y - landing.y) < g.MarkRadius + 3;
        // Samples outside the figure's box are not on the page and are skipped.
        if (g.inside(p.x, p.y) && !underLandingMark) {
            EXPECT_TRUE(darkNear(p)) << p.x << " " << p.y;
        }
    }
    // The osculating conic of launch 3 where it passes under the surface, where no trace goes.
    const BodyState start = InitialBodyState(shared().Launch(3), tessmoor::IsSet(model().run.PortraitLayout));
    int inside = 0;
    // Conic points are in planet radii around the centre, so 0.6 < r < 0.9 lies under the surface
    // at r = 1. Every 50th such point inside the box is checked.
    for (const tessmoor::Vec2& v : ConicPoints(ConicElementsOf(start, 1), 1, 3000)) {
        const double r = std::hypot(v.x, v.y);
        const tessmoor::CanvasPoint p = window().pageFigure().toPage(v.x, v.y);
        if (r < 0.9 && r > 0.6 && g.inside(p.x, p.y) && ++inside % 50 == 0) {
            EXPECT_TRUE(darkNear(p)) << r;
        }
    }
    // More than 50 points in that band means at least one point was checked.
    EXPECT_GT(inside, 50);
    // The atmosphere's edge, dots at 1 + H planet radii: seen finely, in most places around the
    // planet within the figure.
    const PrintedPage fine(tessmoor::testing::PdfPageImage(pdfPath, 400), 400, 600, kPdfMarginPoints);
    ASSERT_FALSE(fine.isNull());
    // The atmosphere's edge in page pixels. For example, H = 0.1 at an OrbitScale of 100 gives 110
    // pixels.
    const double edge = (1 + shared().AtmosphereHeight) * g.OrbitScale;
    int around = 0, dotted = 0;
    // 72 directions, 5 degrees apart. Those outside the figure's box are skipped, so only the part
    // of the circle the figure shows is counted.
    for (int k = 0; k < 72; ++k) {
        const double phi = 2 * kPi * k / 72;
        const tessmoor::CanvasPoint p{g.OriginX + edge * std::cos(phi), g.OriginY + edge * std::sin(phi)};
        if (!g.inside(p.x, p.y)) continue;
        ++around;
        if (fine.darkNear(p.x, p.y, 3, 192))
            ++dotted;
    }
    EXPECT_GT(around, 10);
    // Integer division: with 40 directions around, 40 * 3 / 4 = 30, so at least 31 must be dark.
    EXPECT_GT(dotted, around * 3 / 4);
    // Empty sky beyond the conics: the figure's top left corner.
    EXPECT_FALSE(darkNear({frame.box.Left + 20.0, frame.box.Top + 20.0}));
}

TEST_F(VarnokPrintTest, ThePageListsTheValuesOfTheLaunchesFlownAndNoMore) {
    dialogChild<QCheckBox>("Check_Values")->setChecked(true);
    dialogChild<QPushButton>("Command_Print")->click();
    for (int launch = 1; launch <= 3; ++launch) {
        window().Go();
        // Each launch is started with Go and flown to its end.
        runToStop();
    }
    // Three flown, so the fourth is now current.
    ASSERT_EQ(shared().CurrentLaunch, 4) << "three of the five launches flown";
    // The values line checked below must list only the three launches flown, not all five of the
    // list.
    dialogChild<QPushButton>("Command_End")->click();
    dialogChild<QPushButton>("Command_Eject")->click();
    const std::vector<PdfWord> words = tessmoor::testing::PdfWordsOf(pdfPath);
    const std::optional<PdfWord> values = tessmoor::testing::FindPdfWord(words, QStringLiteral("(начальная"));
    ASSERT_TRUE(values);
    EXPECT_EQ(tessmoor::testing::PdfLineAt(words, values->yMin).join(QLatin1Char(' ')),
              QStringLiteral("(начальная высота 0.0, 0.0, 0.0, угол 45, 45, 45, скорость 0.7, 0.85, 1.0)"));
}

// Example 3, five launches at 15, 30, 45, 60 and 75 degrees, printed with legend, values and
// frame: each launch's initial-velocity arrow is on the page, the arrows whose tips pass the
// figure's box drawn up to its edge.
TEST_F(VarnokPrintTest, EveryLaunchsVelocityArrowIsPrintedUpToTheFiguresEdge) {
    // Both shipped .dat files are copied into the program folder before the example manager is
    // used. The assertion stops the test if the copy fails.
    ASSERT_TRUE(tessmoor::copyShippedFiles(ctx_, {QStringLiteral("varnok_r1.dat"), QStringLiteral("varnok_r2.dat")}));
    // The example first, as `varnok 3` starts, then Файл > Печать, which makes the launches sequential.
    dialogChild<QAction>("Mnu_Close")->trigger();
    find<QAction>("Mnu_Examples")->trigger();
    tessmoor::ExampleManager& manager = window().examples().manager();
    // Row 2 is the list's third entry, example 3.
    tessmoor::testing::requireChild<QListWidget>(manager, "List1").setCurrentRow(2);
    // OK applies the example, then Cancel closes the manager.
    tessmoor::testing::requireChild<QPushButton>(manager, "Command_OK").click();
    tessmoor::testing::requireChild<QPushButton>(manager, "Command_Cancel").click();
    ASSERT_EQ(shared().LaunchCount(), 5);
    find<QAction>("Mnu_Print")->trigger();
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_TRUE(tessmoor::IsSet(shared().SequentialFlag));
    for (const char* box : {"Check_Legend", "Check_Values", "Check_Frame"}) {
        // Each box starts unticked here, so one click ticks it; the assertion catches a box left
        // as it was.
        QTest::mouseClick(dialogChild<QCheckBox>(box), Qt::LeftButton);
        ASSERT_TRUE(dialogChild<QCheckBox>(box)->isChecked()) << box;
    }
    dialogChild<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(window().pageFigure().armed());
    const PageFrame frame = window().pageFigure().frame();
    const PageGeometry& g = frame.geometry;

    // Each arrow from its start along the launch's velocity, ArrowScale pixels a unit of speed.
    struct Arrow {
        tessmoor::CanvasPoint start;
        double dx, dy, length;
    };
    std::vector<Arrow> arrows;
    for (int launch = 1; launch <= 5; ++launch) {
        // The Go button starts the launch. The body is read before any tick, so it holds the
        // launch's starting state.
        QTest::mouseClick(find<QPushButton>("Command_Go"), Qt::LeftButton);
        ASSERT_TRUE(window().running());
        const BodyState& body = model().run.Body;
        const double speed = std::hypot(body.Vx, body.Vy);
        const tessmoor::CanvasPoint start = window().pageFigure().toPage(body.X, body.Y);
        // A point 0.001 units ahead along the velocity is mapped to the page too. Dividing the
        // page difference by its length gives the arrow's unit direction on the page, whatever the
        // scale or turn of the figure's axes.
        const tessmoor::CanvasPoint ahead = window().pageFigure().toPage(body.X + 1e-3 * body.Vx / speed,
                                                                        body.Y + 1e-3 * body.Vy / speed);
        const double step = std::hypot(ahead.x - start.x, ahead.y - start.y);
        // The arrow runs ArrowScale pixels per unit of speed; for example, a speed of 0.5 at an
        // ArrowScale of 400 gives 200 pixels.
        arrows.push_back({start, (ahead.x - start.x) / step, (ahead.y - start.y) / step, g.ArrowScale * speed});
        runToStop();
    }
    QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    QTest::mouseClick(dialogChild<QPushButton>("Command_Eject"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdfPath));

    const PrintedPage printed(tessmoor::testing::PdfPageImage(pdfPath, 200), 200, 600, kPdfMarginPoints);
    ASSERT_FALSE(printed.isNull());
    int passingTheBox = 0;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const Arrow& a = arrows[i];
        SCOPED_TRACE(QStringLiteral("launch %1").arg(i + 1).toStdString());
        const auto at = [&](double along) {
            return tessmoor::CanvasPoint{a.start.x + along * a.dx, a.start.y + along * a.dy};
        };
        // The shaft as far as it lies inside the figure, a few pixels short of the edge.
        double inside = a.length;
        while (inside > 0 && !g.inside(at(inside).x, at(inside).y)) inside -= 1;
        // Moving back more than a pixel means the tip lay outside, so this arrow passes the box.
        if (inside < a.length - 1) ++passingTheBox;
        // Eight more pixels are dropped to keep the samples off the box's edge.
        inside -= 8;
        // At least half the arrow must remain, which puts its start inside the figure.
        ASSERT_GT(inside, 0.5 * a.length) << "the arrow starts inside the figure";
        // Six samples along the shortened shaft, from 50% to 100%.
        for (int k = 5; k <= 10; ++k) {
            const tessmoor::CanvasPoint p = at(inside * k / 10);
            EXPECT_TRUE(printed.darkNear(p.x, p.y)) << "the shaft at " << k * 10 << " %";
        }
    }
    EXPECT_GE(passingTheBox, 2) << "the arrows of the flat launches pass the figure's box";
}

// An example applied while a figure is printed: the figure is finished first, with the scene it
// shows and the values of its own launches, and the example flies into a figure of its own.
TEST_F(VarnokPrintTest, AnExampleAppliedWhileAFigureIsArmedFinishesThatFigureFirst) {
    ASSERT_TRUE(tessmoor::copyShippedFiles(ctx_, {QStringLiteral("varnok_r1.dat"), QStringLiteral("varnok_r2.dat")}));
    dialogChild<QCheckBox>("Check_Values")->setChecked(true);
    dialogChild<QPushButton>("Command_Print")->click();
    window().Go();
    runToStop();
    find<QAction>("Mnu_Examples")->trigger();
    tessmoor::ExampleManager& manager = window().examples().manager();
    tessmoor::testing::requireChild<QListWidget>(manager, "List1").setCurrentRow(1);
    tessmoor::testing::requireChild<QPushButton>(manager, "Command_OK").click();
    // Applying the example ended the armed figure.
    EXPECT_FALSE(printState().PrintActive);
    EXPECT_FALSE(window().pageFigure().armed()) << "the example's scene stays off the finished figure";
    // Once the figure is finished, the dialog shows Готово.
    EXPECT_EQ(dialogChild<QLabel>("Label_Ready")->text(), QStringLiteral("Готово"));

    // Collects each line holding the word (начальная, one per values line in the PDF read.
    const auto valuesLines = [this] {
        const std::vector<PdfWord> words = tessmoor::testing::PdfWordsOf(pdfPath);
        QStringList lines;
        for (const PdfWord& w : words)
            if (w.text == QStringLiteral("(начальная"))
                lines << tessmoor::testing::PdfLineAt(words, w.yMin).join(QLatin1Char(' '));
        return lines;
    };
    dialogChild<QPushButton>("Command_Eject")->click();
    // Read after Eject, while the PDF holds the first figure.
    const QStringList first = valuesLines();
    EXPECT_EQ(first, QStringList{QStringLiteral("(начальная высота 0.0, угол 45, скорость 0.7)")})
        << "the finished figure names the launch it shows";

    // The example's flight, printed as a figure of its own.
    find<QAction>("Mnu_Print")->trigger();
    dialogChild<QPushButton>("Command_Print")->click();
    window().Go();
    runToStop();
    dialogChild<QPushButton>("Command_End")->click();
    dialogChild<QPushButton>("Command_Eject")->click();
    const QStringList second = valuesLines();
    // A single values line that differs from the first means this read finds the new figure alone.
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(second, first);
}

// Which of the windows watched was brought to the front last.
class RaiseOrder : public QObject {
public:
    // Installs itself as an event filter on each window given.
    explicit RaiseOrder(std::initializer_list<QWidget*> windows) {
        for (QWidget* w : windows) w->installEventFilter(this);
    }
    // Null until a watched window changes its stacking.
    QObject* last = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A ZOrderChange on a watched window records that window. Returning false lets every event
        // reach the window as usual.
        if (event->type() == QEvent::ZOrderChange) last = watched;
        return false;
    }
};

TEST_F(VarnokPrintTest, TheDialogStaysInFrontOfTheMagnifierThroughAPrintedRun) {
    find<QAction>("Mnu_Zoom")->trigger();
    ASSERT_TRUE(window().magnifier().isVisible());
    find<QAction>("Mnu_Print")->trigger();
    // Built after the Print menu has shown the dialog, so raises from opening it are not counted.
    RaiseOrder order{dialog, &window().magnifier()};
    dialogChild<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(printState().PrintActive);
    for (int launch = 1; launch <= 5; ++launch) {
        window().Go();
        ASSERT_TRUE(window().magnifier().isVisible());
        // order.last stays null or the dialog unless the magnifier was the last window raised.
        EXPECT_NE(order.last, static_cast<QObject*>(&window().magnifier())) << "launch " << launch << " brought the magnifier over the dialog";
        for (int i = 0; i < 30 && window().running(); ++i) window().Tick();
        window().Go();  // a pause, with the osculating conic drawn
        EXPECT_NE(order.last, static_cast<QObject*>(&window().magnifier())) << "launch " << launch;
        // Go again resumes the paused launch, which then flies to its end.
        window().Go();
        runToStop();
        EXPECT_NE(order.last, static_cast<QObject*>(&window().magnifier())) << "launch " << launch;
    }
    EXPECT_TRUE(dialog->isVisible());
    // Закончить stays enabled because the figure is still armed after all five launches.
    EXPECT_TRUE(dialogChild<QPushButton>("Command_End")->isEnabled());
}

TEST_F(VarnokPrintTest, TheDataFileHoldsABlockOfRowsForEachLaunchFlownWrittenUnderItsName) {
    // Ticking Write makes Начать prompt for a file name, and the scripted answer gives tors.dat.
    dialogChild<QCheckBox>("Check_Write")->click();
    ctx_.scripted().answerInput(QStringLiteral("tors.dat"));
    dialogChild<QPushButton>("Command_Print")->click();
    // With Write ticked, Начать opens the data file instead of arming a figure.
    EXPECT_FALSE(printState().PrintActive);
    EXPECT_TRUE(window().printing().dataFileOpen());
    window().Go();
    runToStop();
    // Launch 2 is started and flown one tick, so its block is still being written.
    window().Go();
    window().Tick();
    // The rows are in the file under its own name as the run goes.
    EXPECT_TRUE(contents(dataPath("tors.dat")).startsWith("X1            Y1 "));
    // The Print menu closes the data file.
    find<QAction>("Mnu_Print")->trigger();
    EXPECT_FALSE(window().printing().dataFileOpen());
    const QByteArray data = contents(dataPath("tors.dat"));
    // Lines end in \r\n, so after splitting on \n each keeps its \r, and the final \n leaves an
    // empty last element.
    const QList<QByteArray> lines = data.split('\n');
    // The header of five launches, each name in its print zone, and the blank item after them.
    ASSERT_GT(lines.size(), 3);
    // Twenty names, four per launch for all five launches of the list though only two were flown.
    // Each sits in a 14-character zone, followed by one more space for the blank item.
    EXPECT_EQ(lines[0], QByteArray("X1            Y1            Vx1           Vy1           X2            Y2            "
                                   "Vx2           Vy2           X3            Y3            Vx3           Vy3           "
                                   "X4            Y4            Vx4           Vy4           X5            Y5            "
                                   "Vx5           Vy5            \r"));
    // Launch 1 leaves the left of the planet (the turned frame) at 45 degrees with 0.7 of the
    // circular speed, the planet pulling it right and the air slowing it.
    EXPECT_EQ(lines[1], QByteArray("-1.001668      .001673748   -.4904703      .4938471 \r")) << lines[1].toStdString();
    // One empty line closes launch 1's block; launch 2 has flown one tick of three drawing steps.
    const int blank = static_cast<int>(lines.indexOf(QByteArray("\r")));
    ASSERT_GT(blank, 1);
    // Launch 2's rows run from blank + 1 to the line before the empty last element. For example,
    // with blank at 40 and 50 elements, 50 - 1 - 41 = 8 rows.
    const int rowsOfLaunch2 = static_cast<int>(lines.size()) - 1 - (blank + 1);
    EXPECT_EQ(rowsOfLaunch2, 3 * model().run.SubstepsPerDraw);
    EXPECT_TRUE(data.endsWith("\r\n"));
}

// Under a login's limit on file size the data file ends as on a full disk: told, whole rows
// kept, and varnok flies on; the limit's signal would have ended it with a torn row.
TEST_F(VarnokPrintTest, AFileSizeLimitIsToldAsAFullDiskAndTheProgramGoesOn) {
    // The limit in bytes on what the child process may write to a file.
    constexpr std::size_t kLimit = 2000;
    // The lambda runs in a child process under the limit. The checks below read exit status 0 as
    // the lambda having returned true.
    const tessmoor::testing::ChildEnd end = tessmoor::testing::RunAsAProgramUnderAFileSizeLimit(kLimit, [this] {
        QTest::mouseClick(dialogChild<QCheckBox>("Check_Write"), Qt::LeftButton);
        ctx_.scripted().answerInput(QStringLiteral("tors.dat"));
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        // If Начать did not open the file, the child reports failure at once.
        if (!window().printing().dataFileOpen()) return false;
        // Queues Ok for the disk-full message when it comes.
        ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
        // Ticks until the file closes, restarting launches as they end, with a cap of 200000
        // ticks.
        for (int tick = 0; tick < 200000 && window().printing().dataFileOpen(); ++tick) {
            if (!window().running()) window().Go();
            window().Tick();
        }
        const auto& calls = ctx_.scripted().calls();
        // Exactly two scripted dialogs are expected, the name prompt and the message, and the
        // second must begin with Disk full.
        const bool told = calls.size() == 2 && calls[1].text.startsWith(QStringLiteral("Disk full"));
        if (!window().running()) window().Go();
        // One more tick after the file has closed, so the run must go on without it.
        window().Tick();  // the run goes on
        return told && !window().printing().dataFileOpen();
    });
    // exited is false when the child was ended by a signal instead of returning.
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.status, 0) << "the full disk was not told";
    const QByteArray kept = contents(dataPath("tors.dat"));
    EXPECT_LE(kept.size(), static_cast<qsizetype>(kLimit));
    ASSERT_TRUE(kept.endsWith("\r\n"));
    QList<QByteArray> lines = kept.split('\n');
    // Drops the empty element after the final \n, leaving only the header, whole rows and blank
    // lines.
    lines.removeLast();
    ASSERT_GT(lines.size(), 2);
    // Index 0 is the header and is not checked.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray row = lines[i].trimmed();
        // simplified() collapses runs of spaces, so a whole row splits into exactly four values; a
        // torn row gives fewer.
        EXPECT_TRUE(row.isEmpty() || row.simplified().split(' ').size() == 4) << "line " << i << ": "
                                                                              << lines[i].toStdString();
    }
}

TEST_F(VarnokPrintTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
    tessmoor::expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx_, *dialog, ctx_.currentFolder());
}

TEST_F(VarnokPrintTest, ADataFileEndsWithItsFigureWhateverItsBoxShows) {
    // The shared check is given the folder the data file is written in and a step that flies the
    // launch for a while.
    tessmoor::expectADataFileEndsWithItsFigure(ctx_, *dialog, ctx_.currentFolder(), [this] { runAWhile(); });
}

TEST_F(VarnokPrintTest, ADataFileEndsWithTheDialogsCloseWhateverItsBoxShows) {
    tessmoor::expectADataFileEndsWithTheDialogsClose(ctx_, *dialog, ctx_.currentFolder(), [this] { runAWhile(); });
}

TEST_F(VarnokPrintTest, ADataFileEndsWithTheDialogsMinimiseWhateverTheMainWindowDoes) {
    tessmoor::expectADataFileEndsWithTheDialogsMinimise(ctx_, *dialog, window(), ctx_.currentFolder(),
                                                        [this] { runAWhile(); });
}

TEST_F(VarnokPrintTest, ADataFileEndedByAFullDiskFreesTheButtons) {
    tessmoor::expectADataFileEndedByAFullDiskFreesTheButtons(ctx_, *dialog, ctx_.currentFolder(),
                                                             [this] { runAWhile(); });
}

TEST_F(VarnokPrintTest, ASizeTypedWhileAFigureIsDrawnLaysOutTheNextFigure) {
    tessmoor::expectASizeTypedWhileAFigureIsDrawnLaysOutTheNextOne(*dialog, pdfPath, [this] { runAWhile(); });
}

// Начать, Старт, a while of the launch, Закончить: one figure; the Print menu brings the teacher
// back for the next.
TEST_F(VarnokPrintTest, AFigureWithNoRoomLeftBeginsTheNextPage) {
    tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(
        *dialog, ctx_.scripted(), pdfPath, [this] { printAFigure(); },
        [this] { window().printing().ShowPrintDialog(); });
}

TEST_F(VarnokPrintTest, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    tessmoor::expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        *dialog, ctx_.scripted(), pdfPath, [this] { printAFigure(); },
        [this] { window().printing().ShowPrintDialog(); });
}

TEST_F(VarnokPrintTest, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    tessmoor::expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(*dialog, ctx_.scripted(), pdfPath,
                                                               [this] { printAFigure(); });
}

TEST_F(VarnokPrintTest, NoKeyAfterStartActsUnasked) {
    // The step given flies the launch for three ticks and ends the figure with Закончить.
    tessmoor::expectNoKeyAfterStartActsUnasked(*dialog, pdfPath, [this] {
        runAWhile();
        QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    });
}

TEST_F(VarnokPrintTest, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
    tessmoor::expectTabWalksThePrintDialog(
        *dialog, pdfPath, [this] { printAFigure(); }, [this] { window().printing().ShowPrintDialog(); });
}

class VarnokPrintWithCommaTest : public VarnokPrintTest {
protected:
    // Same fixture, started in a locale that writes a decimal comma.
    void SetUp() override { startAndShowTheDialog(true); }
};

TEST_F(VarnokPrintWithCommaTest, ThePrintDialogWritesAndReadsTheDecimalComma) {
    tessmoor::expectThePrintDialogWritesTheDecimalComma(ctx_, *dialog);
}

// Начать, Старт, one launch flown, Закончить and Послать на принтер, under a limit on file size.
TEST_F(VarnokPrintTest, ASheetThatCannotBeWrittenWholeIsToldAndTheOlderPdfStays) {
    // The step flies one whole launch onto an armed figure and ends it.
    tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(ctx_, *dialog, [this] {
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        window().Go();
        runToStop();
        QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    });
}

TEST_F(VarnokPrintTest, ADataFileBeingWrittenWhenTheProgramEndsIsKeptWhole) {
    dialogChild<QCheckBox>("Check_Write")->click();
    ctx_.scripted().answerInput(QStringLiteral("last.dat"));
    dialogChild<QPushButton>("Command_Print")->click();
    window().Go();
    window().Tick();
    // One tick writes 3 * SubstepsPerDraw rows, as in the data-file test above.
    const int rows = 3 * model().run.SubstepsPerDraw;
    const QString path = dataPath("last.dat");
    // The program is destroyed while the file is still open.
    program_.reset();
    // Every line ends in \r\n: the header plus the rows of the one tick.
    EXPECT_EQ(contents(path).count("\r\n"), 1 + rows);
}

TEST_F(VarnokPrintTest, TheDataBoxTickedWhileAFigureIsPrintedWritesNothingUntilAFileIsOpen) {
    dialogChild<QPushButton>("Command_Print")->click();
    dialogChild<QCheckBox>("Check_Write")->click();
    // The dialog's state takes the box at once.
    ASSERT_TRUE(printState().PrintWriteData);
    window().Go();
    for (int i = 0; i < 5; ++i) window().Tick();
    // The shared flag the run reads stays unset, since no file is open.
    EXPECT_FALSE(tessmoor::IsSet(shared().PrintWriteData)) << "the run writes rows only into an open file";
    EXPECT_FALSE(window().printing().dataFileOpen());
    // The figure armed before the box was ticked stays armed.
    EXPECT_TRUE(printState().PrintActive);
}

TEST_F(VarnokPrintTest, ThePrintMenuMakesTheLaunchesSequentialAndClosesTheInputPanel) {
    // The dialog is closed first, so the Print menu has to show it again.
    dialogChild<QPushButton>("Command_Cancel")->click();
    find<QAction>("Mnu_Simultaneous")->trigger();
    // The input panel opens with simultaneous launches set.
    window().ShowInputPanel();
    ASSERT_FALSE(tessmoor::IsSet(shared().SequentialFlag));
    find<QAction>("Mnu_Print")->trigger();
    EXPECT_TRUE(tessmoor::IsSet(shared().SequentialFlag));
    // The menu item's check mark follows the flag.
    EXPECT_FALSE(find<QAction>("Mnu_Simultaneous")->isChecked());
    EXPECT_FALSE(window().panel().isVisible());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(VarnokPrintTest, AWindowActivatedWhileAFigureIsPrintedGoesBackToSequentialLaunches) {
    dialogChild<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(printState().PrintActive);
    find<QAction>("Mnu_Simultaneous")->trigger();
    ASSERT_FALSE(tessmoor::IsSet(shared().SequentialFlag));
    // A synthetic activation change is sent straight to the main window, without going through the
    // window system.
    QEvent activated(QEvent::ActivationChange);
    QApplication::sendEvent(&window(), &activated);
    EXPECT_TRUE(tessmoor::IsSet(shared().SequentialFlag));
    EXPECT_FALSE(find<QAction>("Mnu_Simultaneous")->isChecked());
}

TEST_F(VarnokPrintTest, RestartWithTheDialogHiddenFinishesTheFigure) {
    dialogChild<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(printState().PrintActive);
    // Hidden directly, not through its Close item.
    dialog->hide();
    // Restart finishes the armed figure and shows the dialog again with Начать enabled.
    window().Restart();
    EXPECT_FALSE(printState().PrintActive);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialogChild<QPushButton>("Command_Print")->isEnabled(), true);
}

TEST_F(VarnokPrintTest, WithoutAPrinterThePrintMenuSaysHowToInstallOne) {
    dialogChild<QPushButton>("Command_Cancel")->click();
    // The probe reports no printer, whatever is installed on the machine running the test.
    window().printing().setPrinterProbe([] { return false; });
    // Queues Ok for the message that follows.
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    find<QAction>("Mnu_Print")->trigger();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].title, QStringLiteral("Печать траекторий"));
    EXPECT_TRUE(ctx_.scripted().calls()[0].text.startsWith(
        QStringLiteral("Перед тем, как производить печать, требуется установить принтер. ")));
    // Without a printer, the dialog stays hidden.
    EXPECT_FALSE(dialog->isVisible());
}

// One legend row: launches and envelope choose the texts, width is the first sample's pen, and
// thin is the pen expected for the second.
struct LegendCase {
    int launches;
    bool envelope;
    int width;
    int thin;
    const char* real;
    const char* theory;
};

// In the table the second sample is two pixels thinner than the first but never below 1 (2 gives
// 1, 6 gives 4). With the envelope it is 1 whatever the width, and one launch takes the singular
// texts.
TEST(VarnokPrintTexts, TheLegendNamesTheTracesAndConicsWithAThinnerSecondSample) {
    for (const LegendCase& c :
         {LegendCase{3, false, 2, 1, "  - действительные траектории,   ", "  - оскулирующие эллипсы."},
          LegendCase{3, false, 3, 1, "  - действительные траектории,   ", "  - оскулирующие эллипсы."},
          LegendCase{3, false, 4, 2, "  - действительные траектории,   ", "  - оскулирующие эллипсы."},
          LegendCase{3, false, 6, 4, "  - действительные траектории,   ", "  - оскулирующие эллипсы."},
          LegendCase{1, false, 6, 4, "  - действительная траектория,   ", "  - оскулирующий эллипс."},
          LegendCase{1, true, 6, 1, "  - траектории,   ", "  - огибающая траекторий."}}) {
        const tessmoor::LegendText legend = VarnokLegend(c.launches, c.envelope, c.width);
        EXPECT_EQ(legend.lead, "Легенда:   ");
        ASSERT_EQ(legend.samples.size(), 2u);
        EXPECT_EQ(legend.samples[0].penWidth, c.width);
        EXPECT_EQ(legend.samples[0].text, c.real);
        EXPECT_EQ(legend.samples[1].penWidth, c.thin) << c.width;
        EXPECT_EQ(legend.samples[1].text, c.theory);
    }
}

TEST(VarnokPrintTexts, TheValuesLineListsTheLaunchesFlownUpToFour) {
    // Built without a window; the model alone feeds VarnokValuesLine.
    BallisticModel m;
    LoadDefaultLaunches(m);
    ReplaceLaunches(m, {launchOf(0, 0, 0.7, 45), launchOf(0, 0, 0.85, 45), launchOf(0, 0, 1, 45)});
    // Current launch 1 with no steps taken lists all three launches of the list.
    m.shared.CurrentLaunch = 1;
    EXPECT_EQ(VarnokValuesLine(m.shared),
              "(начальная высота  0.0,  0.0,  0.0,  угол  45,  45,  45,  скорость  0.7,  0.85,  1.0)");
    // After launch 1, then with launch 2 under way.
    m.shared.CurrentLaunch = 2;
    EXPECT_EQ(VarnokValuesLine(m.shared), "(начальная высота  0.0,  угол  45,  скорость  0.7)");
    // A step taken in launch 2 adds it to the line.
    m.shared.StepCount = 7;
    EXPECT_EQ(VarnokValuesLine(m.shared), "(начальная высота  0.0,  0.0,  угол  45,  45,  скорость  0.7,  0.85)");
    m.shared.StepCount = 0;
    // Six launches, but the line stops at four. launchOf's second argument shows up as the height
    // 0.1, its third as the speed and its fourth as the angle.
    std::vector<LaunchRecord> six(6, launchOf(0, 0.1, 0.5, -30));
    ReplaceLaunches(m, six);
    m.shared.CurrentLaunch = 1;
    // The comma flag writes each decimal point as a comma, so 0.1 becomes 0,1. The values are
    // separated by a comma and two spaces.
    m.shared.DecimalCommaFlag = tessmoor::kTrue;
    EXPECT_EQ(VarnokValuesLine(m.shared), "(начальная высота  0,1,  0,1,  0,1,  0,1,  угол  -30,  -30,  -30,  -30,  "
                                          "скорость  0,5,  0,5,  0,5,  0,5)");
}

TEST(VarnokPrintTexts, TheDataColumnsStandInPrintZonesWithABlankItemLast) {
    // Names for three launches: X, Y, Vx and Vy of each plus one blank item, 13 names in all.
    const std::vector<std::string> names = VarnokDataColumns(3);
    const std::vector<std::string_view> views(names.begin(), names.end());
    const std::string header = tessmoor::DataHeaderLine(views);
    EXPECT_EQ(header.find("X1"), 0u);
    // Each name starts at a multiple of 14: Y1 in the second zone, X2 in the fifth (4 * 14 = 56),
    // Vy3 in the twelfth (11 * 14 = 154).
    EXPECT_EQ(header.find("Y1"), 14u);
    EXPECT_EQ(header.find("Vx1"), 28u);
    EXPECT_EQ(header.find("X2"), 56u);
    EXPECT_EQ(header.find("Vy3"), 154u);
    // Twelve zones of 14 make 168 characters, and the blank item adds one space, making 169.
    EXPECT_EQ(header.size(), 169u);
    EXPECT_EQ(header.back(), ' ');
    // Four columns per launch plus the blank item: 4 * 20 + 1 = 81.
    EXPECT_EQ(VarnokDataColumns(20).size(), 81u);
}

}  // namespace
}  // namespace ballistics
