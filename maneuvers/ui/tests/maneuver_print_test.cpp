// Printing a stretch of a flight, offscreen, read back from a 600 dpi PDF.

#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QScreen>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "common/testing/failed_sheet_write_checks.h"
#include "common/testing/figure_box_checks.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/testing/print_dialog_comma_checks.h"
#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/printer_choice_checks.h"
#include "common/testing/second_figure_checks.h"
#include "common/ui/example_manager.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "maneuvers/model/maneuver_example.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::IsSet;

class ManeuverPrintTest : public ManeuverWindowTest {
protected:
    void SetUp() override {
        start();
        program_->setPrinterProbe([] { return true; });
        pdfPath = ctx_.programFolder() + QStringLiteral("/pellizo.pdf");
        tessmoor::testing::setUpPdfPrinter(program_->printDialog().printer(), pdfPath);
        find<QAction>("Mnu_Print")->trigger();
    }
    template <class T>
    T& dialogChild(const char* name) {
        return tessmoor::testing::requireChild<T>(program_->printDialog(), name);
    }
    QString status() { return dialogChild<QLabel>("Label_Ready").text(); }
    QStringList pdfWords() {
        QStringList out;
        for (const auto& w : tessmoor::testing::PdfWordsOf(pdfPath)) out << w.text;
        return out;
    }
    void runTicks(int ticks) {
        if (!window().running()) window().Go();
        for (int i = 0; i < ticks; ++i) window().timer().tick();
    }

    // Начать, a while of the flight, the stretch marked from its beginning to its end: one figure.
    void printAStretch() {
        QTest::mouseClick(&dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        runTicks(30);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        runTicks(100);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
    }

    QString pdfPath;
};

TEST_F(ManeuverPrintTest, AMarkedStretchIsReplayedOntoTheSheetAndEjectSendsIt) {
    ASSERT_TRUE(program_->printDialog().isVisible());
    dialogChild<QPushButton>("Command_Print").click();
    EXPECT_TRUE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_FALSE(IsSet(s().PrintActive));
    runTicks(30);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_TRUE(IsSet(s().PrintActive));
    EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("Закончить"));
    EXPECT_EQ(window().printStartStep(), 120);
    runTicks(100);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_FALSE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_EQ(status(), utf8("Готово"));
    // The replay brings the flight to where the stretch ended.
    EXPECT_EQ(s().StepCount, 520);
    ASSERT_TRUE(dialogChild<QPushButton>("Command_Eject").isEnabled());
    dialogChild<QPushButton>("Command_Eject").click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    const QStringList words = pdfWords();
    EXPECT_TRUE(words.contains(utf8("pellizo")));
    EXPECT_TRUE(words.contains(utf8("Траектория")));
}

// The inertial picture of a marked stretch, framed: nothing of it, its frame and axes included,
// reaches past the figure's box.
TEST_F(ManeuverPrintTest, AMarkedStretchKeepsToTheFigureBox) {
    tessmoor::expectThePrintedFigureKeepsToItsBox(program_->printDialog(), pdfPath, [this] {
        QTest::mouseClick(&dialogChild<QCheckBox>("Check_Frame"), Qt::LeftButton);
        EXPECT_TRUE(dialogChild<QCheckBox>("Check_Frame").isChecked());
        QTest::mouseClick(&dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        const tessmoor::PrintFigureBox drawnIn = program_->printDialog().hostFigure();
        runTicks(30);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        runTicks(100);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        return drawnIn;
    });
}

// A stretch as tall as a page holds fills the sheet and the layout says so; the Print menu, and the
// next stretch begins the second page, whole.
TEST_F(ManeuverPrintTest, AFigureWithNoRoomLeftBeginsTheNextPage) {
    tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(
        program_->printDialog(), ctx_.scripted(), pdfPath, [this] { printAStretch(); },
        [this] { find<QAction>("Mnu_Print")->trigger(); });
}

TEST_F(ManeuverPrintTest, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    tessmoor::expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        program_->printDialog(), ctx_.scripted(), pdfPath, [this] { printAStretch(); },
        [this] { find<QAction>("Mnu_Print")->trigger(); });
}

TEST_F(ManeuverPrintTest, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    tessmoor::expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(program_->printDialog(), ctx_.scripted(), pdfPath,
                                                               [this] { printAStretch(); });
}

// The stretch marked from its beginning to its end finishes the figure.
TEST_F(ManeuverPrintTest, NoKeyAfterStartActsUnasked) {
    tessmoor::expectNoKeyAfterStartActsUnasked(program_->printDialog(), pdfPath, [this] {
        runTicks(30);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        runTicks(100);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
    });
}

// The dialog stands over the main window once Начать рисунок is pressed: wherever it stood, where
// it opened (placed by its own size, not the size Qt gives a window never shown) or dragged over
// the main window, it leaves Старт and the recording frame's buttons in sight.
TEST_F(ManeuverPrintTest, TheDialogLeavesStartAndTheRecordingFrameInSight) {
    tessmoor::PrintDialog& dialog = program_->printDialog();
    const QRect screen = dialog.screen()->availableGeometry();
    struct Case {
        const char* where;
        std::function<void()> place;
    };
    const Case cases[] = {{"where it opened", [] {}},
                          {"dragged over the main window", [&] { dialog.move(window().frameGeometry().topLeft()); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.place();
        QTest::mouseClick(&dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
        for (QWidget* control : {static_cast<QWidget*>(&window().kit().goButton()),
                                 static_cast<QWidget*>(find<QPushButton>("Command_Begin")),
                                 static_cast<QWidget*>(find<QPushButton>("Command_Cancel"))}) {
            ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString();
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_FALSE(dialog.frameGeometry().intersects(onScreen))
                << control->objectName().toStdString() << " at " << onScreen.x() << "," << onScreen.y()
                << " lies under the dialog at " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
        }
        QTest::mouseClick(find<QPushButton>("Command_Cancel"), Qt::LeftButton);
    }
}

TEST_F(ManeuverPrintTest, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
    tessmoor::expectTabWalksThePrintDialog(
        program_->printDialog(), pdfPath, [this] { printAStretch(); },
        [this] { find<QAction>("Mnu_Print")->trigger(); });
}

// The locale writes a decimal comma from the program's start.
class ManeuverPrintWithCommaTest : public ManeuverPrintTest {
protected:
    void SetUp() override {
        ctx_.setDecimalComma(true);
        ManeuverPrintTest::SetUp();
    }
};

TEST_F(ManeuverPrintWithCommaTest, ThePrintDialogWritesAndReadsTheDecimalComma) {
    tessmoor::expectThePrintDialogWritesTheDecimalComma(ctx_, program_->printDialog());
}

// A printed picture's frame read back from the page: the outermost long lines of ink in the
// picture's room, in image pixels.
struct FrameOnPage {
    int left = -1, top = -1, right = -1, bottom = -1;
};

class PrintedFrames {
public:
    PrintedFrames(QImage page, QRect figure) : page_(std::move(page)), figure_(figure) {}

    bool ink(int x, int y) const { return page_.valid(x, y) && qGray(page_.pixel(x, y)) < 200; }
    bool inkNear(int x, int y, int reach) const {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (ink(x + dx, y + dy)) return true;
        return false;
    }

    // The topmost and bottommost rows with a run of ink a fifth of the room wide, and the
    // leftmost and rightmost columns with one a fifth of the room high.
    FrameOnPage find(QRect room) const {
        FrameOnPage f;
        const auto longestRun = [&](int from, int to, auto inkAt) {
            int run = 0, longest = 0;
            for (int i = from; i <= to; ++i) {
                run = inkAt(i) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            return longest;
        };
        for (int y = room.top(); y <= room.bottom(); ++y) {
            if (longestRun(room.left(), room.right(), [&](int x) { return ink(x, y); }) < room.width() / 5) continue;
            if (f.top < 0) f.top = y;
            f.bottom = y;
        }
        for (int x = room.left(); x <= room.right(); ++x) {
            if (longestRun(room.top(), room.bottom(), [&](int y) { return ink(x, y); }) < room.height() / 5) continue;
            if (f.left < 0) f.left = x;
            f.right = x;
        }
        return f;
    }

    // The frame's four sides are whole, they end at its corners, and the frame stands inside the
    // figure's box, clear of its edges where the sheet cuts what reaches past them.
    void expectWhole(const FrameOnPage& f, const char* picture) const {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(f.top >= 0 && f.left >= 0 && f.bottom > f.top + 20 && f.right > f.left + 20)
            << "no frame: " << f.left << ", " << f.top << " - " << f.right << ", " << f.bottom;
        constexpr int kClear = 3;
        EXPECT_GT(f.left, figure_.left() + kClear) << "the left side at the figure's edge";
        EXPECT_GT(f.top, figure_.top() + kClear) << "the top side at the figure's edge";
        EXPECT_LT(f.right, figure_.right() - kClear) << "the right side at the figure's edge";
        EXPECT_LT(f.bottom, figure_.bottom() - kClear) << "the bottom side at the figure's edge";
        int gapsAcross = 0, gapsDown = 0;
        for (int x = f.left; x <= f.right; ++x) gapsAcross += (inkNear(x, f.top, 1) ? 0 : 1) + (inkNear(x, f.bottom, 1) ? 0 : 1);
        for (int y = f.top; y <= f.bottom; ++y) gapsDown += (inkNear(f.left, y, 1) ? 0 : 1) + (inkNear(f.right, y, 1) ? 0 : 1);
        EXPECT_EQ(gapsAcross, 0) << "the top or bottom side is broken";
        EXPECT_EQ(gapsDown, 0) << "the left or right side is broken";
        // Past each corner the sides go no further.
        const int beyond = 4;
        EXPECT_FALSE(ink(f.left, f.top - beyond) || ink(f.right, f.top - beyond)) << "a side runs on above the top";
        EXPECT_FALSE(ink(f.left, f.bottom + beyond) || ink(f.right, f.bottom + beyond)) << "a side runs on below the bottom";
        EXPECT_FALSE(ink(f.left - beyond, f.top) || ink(f.left - beyond, f.bottom)) << "a side runs on left of the left";
        EXPECT_FALSE(ink(f.right + beyond, f.top) || ink(f.right + beyond, f.bottom)) << "a side runs on right of the right";
    }

private:
    QImage page_;
    QRect figure_;
};

// Рамка ticked, a stretch begun with the flight and marked 4 s later, the inertial picture alone
// and then beside the relative picture, each on a sheet of its own: every printed picture keeps
// its whole frame inside the figure's box, the osculating orbit and the Earth within it.
TEST_F(ManeuverPrintTest, EachPrintedPictureKeepsItsWholeFrameInsideTheFigureBox) {
    QTest::mouseClick(&dialogChild<QCheckBox>("Check_Frame"), Qt::LeftButton);
    for (const bool withRelative : {false, true}) {
        SCOPED_TRACE(withRelative ? "beside the relative picture" : "the inertial picture alone");
        if (withRelative) QTest::mouseClick(&dialogChild<QCheckBox>("Check_Relative"), Qt::LeftButton);
        ASSERT_EQ(dialogChild<QCheckBox>("Check_Relative").isChecked(), withRelative);
        QTest::mouseClick(&dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        const tessmoor::PrintFigureBox box = program_->printDialog().hostFigure();
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        runTicks(200);  // 4 s at the speed bar's 20 ms
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        ASSERT_EQ(status(), utf8("Готово"));
        QTest::mouseClick(&dialogChild<QPushButton>("Command_Eject"), Qt::LeftButton);
        ASSERT_TRUE(QFile::exists(pdfPath));

        constexpr int kDpi = 300;
        const QRectF printable = program_->printDialog().printer().pageLayout().paintRect(QPageLayout::Point);
        const auto image = [&](double edgePoints, double printerPixels) {
            return static_cast<int>(std::lround((edgePoints + printerPixels * 72.0 / 600) * kDpi / 72.0));
        };
        const QRect figure(QPoint(image(printable.left(), box.PrintFigLeft), image(printable.top(), box.PrintFigTop)),
                           QPoint(image(printable.left(), box.PrintFigLeft + box.PrintFigWidth),
                                  image(printable.top(), box.PrintFigTop + box.PrintFigHeight)));
        const PrintedFrames page(tessmoor::testing::PdfPageImage(pdfPath, kDpi), figure);
        if (!withRelative) {
            page.expectWhole(page.find(figure.adjusted(-8, -8, 8, 8)), "inertial");
        } else {
            const int middle = figure.center().x();
            page.expectWhole(page.find(QRect(QPoint(figure.left() - 8, figure.top() - 8),
                                             QPoint(middle, figure.bottom() + 8))),
                             "inertial");
            page.expectWhole(page.find(QRect(QPoint(middle, figure.top() - 8),
                                             QPoint(figure.right() + 8, figure.bottom() + 8))),
                             "relative");
        }
        QFile::remove(pdfPath);
    }
}

// Начать рисунок, a stretch marked with Начать and Закончить in the flight, and Послать на принтер,
// under a limit on file size.
TEST_F(ManeuverPrintTest, ASheetThatCannotBeWrittenWholeIsToldAndTheOlderPdfStays) {
    tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(ctx_, program_->printDialog(), [this] {
        QTest::mouseClick(&dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        runTicks(30);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        runTicks(100);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
    });
}

TEST_F(ManeuverPrintTest, TheSecondPressPrintsTheStretchAndTheFlightGoesOnFromWhereItStood) {
    dialogChild<QPushButton>("Command_Print").click();
    runTicks(30);
    find<QPushButton>("Command_Begin")->click();
    runTicks(100);
    ASSERT_TRUE(window().running());
    const ManeuverShared before = s();
    find<QPushButton>("Command_Begin")->click();
    EXPECT_EQ(status(), utf8("Готово"));
    EXPECT_TRUE(window().running());
    EXPECT_EQ(goCaption(), utf8("&Пауза"));
    EXPECT_EQ(s().StepCount, before.StepCount);
    EXPECT_EQ(s().ShipX, before.ShipX);
    EXPECT_EQ(s().ShipVY, before.ShipVY);
    EXPECT_EQ(s().CurrentManeuver.Index, before.CurrentManeuver.Index);
    EXPECT_EQ(s().ManeuverList, before.ManeuverList);
    window().timer().tick();
    EXPECT_EQ(s().StepCount, before.StepCount + s().SubstepsPerTick);
}

TEST_F(ManeuverPrintTest, ASecondPressWithinTheFirstHundredStepsIsIgnored) {
    dialogChild<QPushButton>("Command_Print").click();
    find<QPushButton>("Command_Begin")->click();
    runTicks(25);  // 100 steps
    find<QPushButton>("Command_Begin")->click();
    EXPECT_TRUE(IsSet(s().PrintActive));
    runTicks(1);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_EQ(status(), utf8("Готово"));
}

TEST_F(ManeuverPrintTest, AStretchBrokenOffByRestartIsStillSentWithItsHeaderAndCaption) {
    // With the relative picture wanted the dialog stands aside while the stretch is recorded.
    dialogChild<QCheckBox>("Check_Relative").click();
    dialogChild<QPushButton>("Command_Print").click();
    EXPECT_FALSE(program_->printDialog().isVisible());
    runTicks(10);
    find<QPushButton>("Command_Begin")->click();
    window().Go();
    find<QPushButton>("Command_Restart")->click();
    EXPECT_TRUE(program_->printDialog().isVisible());
    EXPECT_EQ(status(), utf8("Готово"));
    EXPECT_FALSE(find<QGroupBox>("Frame_Printing")->isVisible());
    ASSERT_TRUE(dialogChild<QPushButton>("Command_Eject").isEnabled());
    dialogChild<QPushButton>("Command_Eject").click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    EXPECT_TRUE(pdfWords().contains(utf8("pellizo")));
}

// Every way a recorded stretch ends: Рестарт and leaving the program, a landing, and every other
// restart of the flight (Go after an escape, the panel's Ok and "Предуст.", an option that
// restarts, an example) and the Print menu print it as the second "Начать" prints it: the page
// holds the flight inside the figure's box, not the header and caption alone. Where nothing has
// flown since "Начать", the restart arms the frame afresh for the new flight.
enum class StretchEnd {
    Restart, Exit, Landing, EscapeThenGo, PanelOk, PanelDefaults, TheoryOption, BrightPoint, ReproduceOption,
    Example, PrintMenu
};

struct StretchCase {
    const char* name;
    StretchEnd end;
    bool flown;  // the flight has flown since "Начать"
};
void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

class ARecordedStretchEnded : public ManeuverPrintTest, public ::testing::WithParamInterface<StretchCase> {
protected:
    // Dark pixels of the PDF's page inside `box` (printer pixels at 600 dpi, 10 mm margins).
    int darkPixelsIn(const tessmoor::PrintFigureBox& box) {
        const QImage page = tessmoor::testing::PdfPageImage(pdfPath, 72);
        if (page.isNull()) return -1;
        const double margin = 10 / 25.4 * 72;
        const auto points = [margin](double pixels) { return static_cast<int>(margin + pixels * 72.0 / 600); };
        int dark = 0;
        for (int y = points(box.PrintFigTop); y < points(box.PrintFigTop + box.PrintFigHeight); ++y)
            for (int x = points(box.PrintFigLeft); x < points(box.PrintFigLeft + box.PrintFigWidth); ++x)
                if (page.valid(x, y) && qGray(page.pixel(x, y)) < 128) ++dark;
        return dark;
    }
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
    // Ends the stretch the case's way; false when the program has ended.
    bool endStretch(StretchEnd end) {
        switch (end) {
        case StretchEnd::Restart: click(*find<QPushButton>("Command_Restart")); break;
        case StretchEnd::Exit:
            find<QAction>("Mnu_Close")->trigger();
            EXPECT_TRUE(ctx_.quitRequested());
            program_.reset();  // the program ends and sends its sheet
            return false;
        case StretchEnd::Landing:
        case StretchEnd::EscapeThenGo:
            run(5000);
            EXPECT_TRUE(IsSet(s().RunEnded));
            if (end == StretchEnd::EscapeThenGo) {
                EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("Закончить")) << "an escape ends no stretch";
                click(*find<QPushButton>("Command_Go"));
                EXPECT_TRUE(window().running()) << "the flight flies again";
            }
            break;
        case StretchEnd::PanelOk:
            openPanel();
            type("Text_Height", utf8("0.5"));
            click(*find<QPushButton>("Command_OK"));
            EXPECT_FALSE(window().panel().isVisible());
            break;
        case StretchEnd::PanelDefaults:
            openPanel();
            click(*find<QPushButton>("Command_Default"));
            break;
        case StretchEnd::TheoryOption: find<QAction>("Mnu_Theory")->trigger(); break;
        case StretchEnd::BrightPoint: find<QAction>("Mnu_Bright")->trigger(); break;
        case StretchEnd::ReproduceOption:
            // A push records a manual entry: "Выполнить" then flies the list from its start.
            if (window().running()) window().Go();
            click(*find<QPushButton>("Command_Push2"));
            click(*find<QRadioButton>("Option_Reproduce"));
            EXPECT_TRUE(find<QRadioButton>("Option_Reproduce")->isChecked());
            break;
        case StretchEnd::Example:
            find<QAction>("Mnu_Examples")->trigger();
            click(tessmoor::testing::requireChild<QPushButton>(program_->examples(), "Command_OK"));
            break;
        case StretchEnd::PrintMenu: find<QAction>("Mnu_Print")->trigger(); break;
        }
        return true;
    }
};

TEST_P(ARecordedStretchEnded, PrintsTheFlightInTheFigureOrArmsTheFrameAfresh) {
    const StretchCase& c = GetParam();
    if (c.end == StretchEnd::Example) {
        ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic)}));
    }
    // A strong push back at 0.1 P brings the ship down; a strong push forward sends it away.
    if (c.end == StretchEnd::Landing) s().ManeuverList[0] = {180, kBack, kOrientVertical, 0.5};
    if (c.end == StretchEnd::EscapeThenGo) s().ManeuverList[0] = {180, kForward, kOrientVertical, 0.8};
    dialogChild<QCheckBox>("Check_Relative").click();
    dialogChild<QPushButton>("Command_Print").click();
    const tessmoor::PrintFigureBox figure = program_->printDialog().hostFigure();
    click(*find<QPushButton>("Command_Begin"));
    ASSERT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("Закончить"));
    if (c.flown) {
        click(*find<QPushButton>("Command_Go"));
        runTicks(60);  // 240 steps: the first impulse, at step 180, is behind
        ASSERT_EQ(s().CurrentManeuver.Index, 1);
    }
    if (!endStretch(c.end)) {
        ASSERT_TRUE(QFile::exists(pdfPath));
        EXPECT_GT(darkPixelsIn(figure), 100) << "the figure's box holds the flight";
        return;
    }
    EXPECT_FALSE(IsSet(s().PrintActive));
    if (!c.flown) {
        EXPECT_TRUE(find<QGroupBox>("Frame_Printing")->isVisible());
        EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("Начать")) << "armed for the new flight";
        EXPECT_FALSE(dialogChild<QPushButton>("Command_Eject").isEnabled()) << "nothing finished";
        return;
    }
    // The Print menu then brings the dialog back to its start, the finished figure on the sheet.
    if (c.end != StretchEnd::PrintMenu) {
        EXPECT_EQ(status(), utf8("Готово"));
    }
    EXPECT_FALSE(find<QGroupBox>("Frame_Printing")->isVisible());
    ASSERT_TRUE(dialogChild<QPushButton>("Command_Eject").isEnabled());
    dialogChild<QPushButton>("Command_Eject").click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    const QStringList words = pdfWords();
    EXPECT_TRUE(words.contains(utf8("pellizo")));
    EXPECT_TRUE(words.contains(utf8("Траектория")));
    EXPECT_GT(darkPixelsIn(figure), 100) << "the figure's box holds the flight";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ARecordedStretchEnded,
    ::testing::Values(StretchCase{"Restart", StretchEnd::Restart, true}, StretchCase{"Exit", StretchEnd::Exit, true},
                      StretchCase{"Landing", StretchEnd::Landing, true},
                      StretchCase{"EscapeThenGo", StretchEnd::EscapeThenGo, true},
                      StretchCase{"PanelOk", StretchEnd::PanelOk, true},
                      StretchCase{"PanelDefaults", StretchEnd::PanelDefaults, true},
                      StretchCase{"TheoryOption", StretchEnd::TheoryOption, true},
                      StretchCase{"BrightPoint", StretchEnd::BrightPoint, true},
                      StretchCase{"ReproduceOption", StretchEnd::ReproduceOption, true},
                      StretchCase{"Example", StretchEnd::Example, true},
                      StretchCase{"PrintMenu", StretchEnd::PrintMenu, true},
                      StretchCase{"PanelOkNothingFlown", StretchEnd::PanelOk, false},
                      StretchCase{"BrightPointNothingFlown", StretchEnd::BrightPoint, false},
                      StretchCase{"TheoryOptionNothingFlown", StretchEnd::TheoryOption, false},
                      StretchCase{"ExampleNothingFlown", StretchEnd::Example, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way the teacher gives up a stretch being recorded: the dialog's Закрыть, its close box,
// minimising it, and the frame's Отмена; and the Print menu while the frame still waits for its
// first press. The recording ends there: the frame goes, nothing of the figure is drawn or sent
// later (leaving the program sends no sheet), and the next "Начать рисунок" starts a figure on a
// clean sheet, its header at the top again.
enum class GiveUp { CloseItem, CloseBox, Minimise, FrameCancel, PrintMenuBeforeTheFirstPress };
enum class Afterwards { Quit, NextFigure };

std::string giveUpName(const ::testing::TestParamInfo<std::tuple<GiveUp, Afterwards>>& info) {
    static const char* const routes[] = {"CloseItem", "CloseBox", "Minimise", "FrameCancel",
                                         "PrintMenuBeforeTheFirstPress"};
    return std::string(routes[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) == Afterwards::Quit ? "ThenQuit" : "ThenNextFigure");
}

class AStretchGivenUp : public ManeuverPrintTest,
                        public ::testing::WithParamInterface<std::tuple<GiveUp, Afterwards>> {};

TEST_P(AStretchGivenUp, EndsTheRecordingAndNothingOfItIsSentLater) {
    const auto [giveUp, afterwards] = GetParam();
    QWidget& dialog = program_->printDialog();
    const int firstFigureTop = program_->printDialog().hostFigure().PrintFigTop;
    dialogChild<QPushButton>("Command_Print").click();
    const int recordedFigureTop = program_->printDialog().hostFigure().PrintFigTop;
    if (giveUp != GiveUp::PrintMenuBeforeTheFirstPress) {
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>("Command_Go"), Qt::LeftButton);
        runTicks(120);
        ASSERT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("Закончить"));
    }
    switch (giveUp) {
    case GiveUp::CloseItem: dialogChild<QAction>("Mnu_Close").trigger(); break;
    case GiveUp::CloseBox: dialog.close(); break;
    case GiveUp::Minimise:
        // The dialog's own minimise button, on its title bar: the dialog stands over the main
        // window, whose minimise would take the dialog along and keep the figure.
        QCursor::setPos(QPoint(dialog.geometry().center().x(),
                               (dialog.frameGeometry().top() + dialog.geometry().top()) / 2));
        dialog.setWindowState(Qt::WindowMinimized);
        break;
    case GiveUp::FrameCancel: QTest::mouseClick(find<QPushButton>("Command_Cancel"), Qt::LeftButton); break;
    case GiveUp::PrintMenuBeforeTheFirstPress: find<QAction>("Mnu_Print")->trigger(); break;
    }
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_FALSE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("&Начать"));
    runTicks(60);
    if (afterwards == Afterwards::Quit) {
        find<QAction>("Mnu_Close")->trigger();
        ASSERT_TRUE(ctx_.quitRequested());
        program_.reset();
        EXPECT_FALSE(QFile::exists(pdfPath)) << "no sheet is sent";
        return;
    }
    find<QAction>("Mnu_Print")->trigger();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(program_->printDialog().hostFigure().PrintFigTop, firstFigureTop) << "the sheet is as before";
    dialogChild<QPushButton>("Command_Print").click();
    EXPECT_EQ(program_->printDialog().hostFigure().PrintFigTop, recordedFigureTop) << "below the header again";
    find<QPushButton>("Command_Begin")->click();
    runTicks(40);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_EQ(status(), utf8("Готово"));
    dialogChild<QPushButton>("Command_Eject").click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    const QStringList words = pdfWords();
    EXPECT_EQ(words.count(utf8("pellizo")), 1) << "one header";
    EXPECT_EQ(words.count(utf8("Траектория")), 1) << "one captioned figure";
}

INSTANTIATE_TEST_SUITE_P(Routes, AStretchGivenUp,
                         ::testing::Combine(::testing::Values(GiveUp::CloseItem, GiveUp::CloseBox, GiveUp::Minimise,
                                                              GiveUp::FrameCancel, GiveUp::PrintMenuBeforeTheFirstPress),
                                            ::testing::Values(Afterwards::Quit, Afterwards::NextFigure)),
                         giveUpName);

// The frame waiting for its first press holds no flight: leaving the program sends no sheet of a
// header and legend alone.
TEST_F(ManeuverPrintTest, LeavingWithTheFrameWaitingForItsFirstPressSendsNoSheet) {
    dialogChild<QPushButton>("Command_Print").click();
    ASSERT_TRUE(find<QGroupBox>("Frame_Printing")->isVisible());
    find<QAction>("Mnu_Close")->trigger();
    ASSERT_TRUE(ctx_.quitRequested());
    program_.reset();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

// An example applied before anything flew since "Начать": the frame waits for the first press of
// the new flight, whose stretch is marked and printed as any other.
TEST_F(ManeuverPrintTest, AnExampleAppliedBeforeTheStretchFlewArmsTheFrameAfresh) {
    ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic)}));
    dialogChild<QPushButton>("Command_Print").click();
    find<QPushButton>("Command_Begin")->click();
    ASSERT_TRUE(IsSet(s().PrintActive));
    find<QAction>("Mnu_Examples")->trigger();
    tessmoor::testing::requireChild<QPushButton>(program_->examples(), "Command_OK").click();
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("Начать"));
    EXPECT_TRUE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_EQ(window().printStartStep(), 0);
    find<QPushButton>("Command_Begin")->click();
    runTicks(30);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_EQ(status(), utf8("Готово"));
}

// A sent sheet is fresh: the next figure, started from the dialog at once, hangs from its top
// margin again, not from where the last figure on the old sheet ended.
TEST_F(ManeuverPrintTest, TheFigureAfterASentSheetStandsAtTheTopOfTheNewSheet) {
    dialogChild<QPushButton>("Command_Print").click();
    // Below the header, which the first figure of the program prints.
    EXPECT_EQ(program_->printDialog().hostFigure().PrintFigTop, 891);
    find<QPushButton>("Command_Begin")->click();
    runTicks(40);
    find<QPushButton>("Command_Begin")->click();
    dialogChild<QPushButton>("Command_Eject").click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    dialogChild<QPushButton>("Command_Print").click();
    // The top margin of 2.5 cm less 280 twips, at 2.4 twips a printer pixel.
    EXPECT_EQ(program_->printDialog().hostFigure().PrintFigTop, 475);
}

TEST_F(ManeuverPrintTest, AnOrbitDrawnWhileRecordingWidensThePrintedPicture) {
    dialogChild<QPushButton>("Command_Print").click();
    runTicks(2);
    find<QPushButton>("Command_Begin")->click();
    ASSERT_TRUE(IsSet(s().TheoryCurveFlag));
    // Forward by 0.1121 from the station: an ellipse out to 1.62 on the far side of the Earth.
    find<QPushButton>("Command_Push2")->click();
    const PlaneExtents& e = s().PrintInertialExtents;
    EXPECT_LT(e.ymin, -1.5f);
    EXPECT_GT(e.xmax, 1.2f);
    EXPECT_LT(e.xmin, -1.2f);
}

TEST_F(ManeuverPrintTest, ThePrintMenuWhileRecordingFinishesTheFigureAndPutsTheFrameAway) {
    dialogChild<QPushButton>("Command_Print").click();
    runTicks(2);
    find<QPushButton>("Command_Begin")->click();
    runTicks(40);
    find<QAction>("Mnu_Print")->trigger();
    EXPECT_FALSE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("&Начать"));
    // The next figure starts from the dialog's Start again.
    dialogChild<QPushButton>("Command_Print").click();
    EXPECT_TRUE(find<QGroupBox>("Frame_Printing")->isVisible());
}

// With no printer installed, the stretch is recorded only for the printer the teacher chose.
TEST_F(ManeuverWindowTest, WithoutAPrinterInstalledThePrinterIsChosenBeforeAnyFigure) {
    tessmoor::expectAPrinterIsChosenBeforeAnyFigure(ctx_, window(), ctx_.programFolder() + QStringLiteral("/pellizo.pdf"));
}

TEST_F(ManeuverWindowTest, ThePrintDialogStandsAtTheRelativeWindowsLeftEdgeAndTheMainWindowsTop) {
    program_->setPrinterProbe([] { return true; });
    tessmoor::testing::setUpPdfPrinter(program_->printDialog().printer(), ctx_.programFolder() + "/pellizo.pdf");
    window().move(10, 60);
    relative().move(150, 90);
    find<QAction>("Mnu_Print")->trigger();
    const QWidget& dialog = program_->printDialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.pos(), QPoint(150, 60));
}

TEST_F(ManeuverWindowTest, EveryWindowKeepsItsTitleBarOnTheScreen) {
    // A desktop puts a window not yet shown by its own corner and sets the title bar above it.
    const QRect area = window().screen()->availableGeometry();
    const int title = tessmoor::kWindowFrame.height() - tessmoor::kWindowFrame.width() / 2;
    EXPECT_GE(window().geometry().top(), area.top() + title) << "the main window";
    program_->setPrinterProbe([] { return true; });
    tessmoor::testing::setUpPdfPrinter(program_->printDialog().printer(), ctx_.programFolder() + "/pellizo.pdf");
    window().move(10, area.top());
    relative().move(area.right() - 200, area.bottom() - 100);
    find<QAction>("Mnu_Print")->trigger();
    EXPECT_GE(program_->printDialog().geometry().top(), area.top() + title) << "the print dialog";
    ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic)}));
    find<QAction>("Mnu_Examples")->trigger();
    const QWidget& manager = program_->examples();
    // Shown, the manager has its frame: all of it stands on the screen.
    EXPECT_GE(manager.frameGeometry().top(), area.top()) << "the example manager";
    EXPECT_LE(manager.frameGeometry().bottom(), area.bottom()) << "the example manager's bottom";
}

TEST_F(ManeuverPrintTest, TheHelpTellsHowAStretchIsMarkedDuringTheFlight) {
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    dialogChild<QAction>("Mnu_Help").trigger();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    const tessmoor::DialogCall& help = ctx_.scripted().calls()[0];
    EXPECT_EQ(help.title, utf8("Печать траекторий"));
    EXPECT_EQ(help.text,
              utf8("Чтобы вывести на печать траектории станции и зонда, "
                "введите ширину и высоту рисунка и поля (выбрав "
                "привычные вам единицы длины).  Выберите также "
                "толщину линий (в пикселах).  При желании Вы можете "
                "добавить заголовок ко всему листу и/или подпись к рисунку. "
                "Для этого впечатайте нужный текст в соответствующие поля. "
                "Можно добавить также легенду и значения параметров "
                "моделируемой системы.  Затем нажмите кнопку 'Начать рисунок' и начните моделирование. "
                "В желаемый момент моделирования нажмите кнопку 'Закончить', "
                "чтобы сохранить рисунок в памяти компьютера. \n\n"
                "Вы можете поместить несколько рисунков на один лист. "
                "Когда все рисунки будут сохранены в памяти компьютера, "
                "можно послать весь лист на принтер, нажав кнопку 'Послать на принтер'. "));
}

TEST_F(ManeuverPrintTest, BothPictureBoxesStandWholeInsideTheirFrame) {
    for (const char* name : {"Check_Inertial", "Check_Relative"}) {
        const QCheckBox& box = dialogChild<QCheckBox>(name);
        EXPECT_TRUE(box.parentWidget()->rect().contains(box.geometry())) << name;
    }
}

}  // namespace
}  // namespace maneuvers
