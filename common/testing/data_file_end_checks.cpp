#include "common/testing/data_file_end_checks.h"

#include "common/testing/file_contents.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/named_child.h"
#include "common/testing/patient_wait.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/testing/test_app_context.h"
#include "common/ui/print_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QApplication>

#include <gtest/gtest.h>

namespace tessmoor {

namespace {

qsizetype dataFileLines(const QString& path) { return testing::FileContents(path).count("\r\n"); }

// The controls of the dialog the checks press.
struct DataFileControls {
    explicit DataFileControls(PrintDialog& dialog)
        : box(testing::requireChild<QCheckBox>(dialog, "Check_Write")),
          start(testing::requireChild<QPushButton>(dialog, "Command_Print")),
          end(testing::requireChild<QPushButton>(dialog, "Command_End")) {}
    QCheckBox& box;
    QPushButton& start;
    QPushButton& end;
};

// The box ticked and Начать with `name` typed: the file is open and the run has written rows into
// it. Gives the lines written.
qsizetype startWritingAWhile(TestAppContext& ctx, PrintDialog& dialog, const DataFileControls& c, const QString& path,
                             const std::function<void()>& runAWhile) {
    if (!c.box.isChecked()) clickMouse(c.box, Qt::LeftButton);
    ctx.scripted().answerInput(QFileInfo(path).fileName());
    clickMouse(c.start, Qt::LeftButton);
    EXPECT_TRUE(dialog.writingDataFile()) << "Начать opened no file";
    runAWhile();
    const qsizetype written = dataFileLines(path);
    EXPECT_GT(written, 1) << "the run wrote no row into the open file";
    return written;
}

// The dialog as the next Начать finds it once the file has ended.
void expectReadyForTheNextStart(PrintDialog& dialog, const DataFileControls& c) {
    EXPECT_FALSE(dialog.writingDataFile());
    EXPECT_FALSE(dialog.hostState().PrintWriteData);
    EXPECT_TRUE(c.start.isEnabled()) << "Начать stayed grey after the file ended";
    EXPECT_FALSE(c.end.isEnabled()) << "Закончить stayed enabled for a file already ended";
    EXPECT_FALSE(c.box.isChecked());
}

struct CloseRoute {
    const char* name;
    bool untickFirst;
    void (*close)(PrintDialog&);
};

const CloseRoute kCloseRoutes[] = {
    {"Закрыть, the box unticked", true,
     [](PrintDialog& d) { clickMouse(testing::requireChild<QPushButton>(d, "Command_Cancel"), Qt::LeftButton); }},
    {"the close box, the box unticked", true, [](PrintDialog& d) { d.close(); }},
    {"Закрыть from the menu, the box unticked", true,
     [](PrintDialog& d) { testing::requireChild<QAction>(d, "Mnu_Close").trigger(); }},
    {"Закрыть, the box left ticked", false,
     [](PrintDialog& d) { clickMouse(testing::requireChild<QPushButton>(d, "Command_Cancel"), Qt::LeftButton); }},
};

struct MinimiseOrder {
    const char* name;
    bool mainWindowToo;
    bool mainWindowFirst;
};

const MinimiseOrder kMinimiseOrders[] = {
    {"the dialog minimised alone", false, false},
    {"the main window minimised, then the dialog", true, true},
    {"the dialog minimised, then the main window", true, false},
};

// The window system's word on the new state is taken in before the next step.
void minimise(QWidget& window) {
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
}

void restore(QWidget& window) {
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    QApplication::processEvents();
}

// The pointer on a window's title bar, where its minimise button is.
void pointAtTheTitleOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    ASSERT_GT(inside.top(), frame.top()) << "the window has no title bar to point at";
    QCursor::setPos(QPoint(inside.center().x(), (frame.top() + inside.top()) / 2));
}

// The pointer on neither window (a key, or the task bar, minimised it).
void pointAwayFrom(const QWidget& a, const QWidget& b) {
    QPoint away = a.frameGeometry().united(b.frameGeometry()).bottomRight() + QPoint(20, 20);
    QCursor::setPos(away);
}

// The window in front, as a click on it or its frame puts it (where the offscreen window system
// leaves a window shown again out of the front, the application is told directly).
void bringToFront(QWidget& window) {
    window.activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
}

}  // namespace

void expectADataFileEndsWithItsFigure(TestAppContext& ctx, PrintDialog& dialog, const QString& dataFolder,
                                      const std::function<void()>& runAWhile) {
    const DataFileControls c(dialog);
    auto& box = c.box;
    auto& start = c.start;
    auto& end = c.end;
    const QString rows = QDir(dataFolder).filePath(QStringLiteral("rows.dat"));

    const qsizetype written = startWritingAWhile(ctx, dialog, c, rows, runAWhile);
    ASSERT_GT(written, 1);

    clickMouse(box, Qt::LeftButton);
    ASSERT_FALSE(box.isChecked());
    ASSERT_TRUE(end.isEnabled());
    clickMouse(end, Qt::LeftButton);
    EXPECT_FALSE(dialog.writingDataFile()) << "Закончить left the file open because its box was unticked";
    EXPECT_TRUE(start.isEnabled());
    const qsizetype closedWith = dataFileLines(rows);
    EXPECT_GE(closedWith, written);

    {
        SCOPED_TRACE("a run on the screen after the file ended");
        runAWhile();
        EXPECT_EQ(dataFileLines(rows), closedWith);
    }
    {
        SCOPED_TRACE("a printed figure after the file ended, its box ticked during the figure");
        ASSERT_TRUE(start.isEnabled());
        clickMouse(start, Qt::LeftButton);
        ASSERT_TRUE(dialog.hostState().PrintActive);
        clickMouse(box, Qt::LeftButton);
        runAWhile();
        clickMouse(end, Qt::LeftButton);
        EXPECT_FALSE(dialog.hostState().PrintActive);
        EXPECT_EQ(dataFileLines(rows), closedWith);
        EXPECT_TRUE(box.isChecked()) << "the box ticked during the figure stays as the teacher left it";
    }
    {
        SCOPED_TRACE("the next Начать does what the box shows");
        ctx.scripted().clearCalls();
        ctx.scripted().answerInput(QStringLiteral("next.dat"));
        ASSERT_TRUE(start.isEnabled());
        clickMouse(start, Qt::LeftButton);
        EXPECT_EQ(ctx.scripted().calls().size(), 1u) << "Начать with the box ticked asks for a file's name";
        EXPECT_TRUE(dialog.writingDataFile());
        EXPECT_FALSE(dialog.hostState().PrintActive) << "Начать with the box ticked printed a figure";
        runAWhile();
        clickMouse(end, Qt::LeftButton);
        EXPECT_FALSE(dialog.writingDataFile());
        EXPECT_GT(dataFileLines(QDir(dataFolder).filePath(QStringLiteral("next.dat"))), 1);
        EXPECT_EQ(dataFileLines(rows), closedWith);
    }
}

void expectADataFileEndsWithTheDialogsClose(TestAppContext& ctx, PrintDialog& dialog, const QString& dataFolder,
                                            const std::function<void()>& runAWhile) {
    const DataFileControls c(dialog);
    int fileNumber = 0;
    for (const CloseRoute& route : kCloseRoutes) {
        SCOPED_TRACE(route.name);
        if (!dialog.isVisible()) {
            ASSERT_TRUE(dialog.showDialog());
        }
        ASSERT_TRUE(c.start.isEnabled());
        const QString path = QDir(dataFolder).filePath(QStringLiteral("closed%1.dat").arg(++fileNumber));
        const qsizetype written = startWritingAWhile(ctx, dialog, c, path, runAWhile);
        if (route.untickFirst) clickMouse(c.box, Qt::LeftButton);
        ASSERT_EQ(c.box.isChecked(), !route.untickFirst);

        route.close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.writingDataFile()) << "the file stayed open after the dialog closed";
        const QByteArray closedWith = testing::FileContents(path);
        EXPECT_GE(closedWith.count("\r\n"), written);
        EXPECT_TRUE(closedWith.endsWith("\r\n")) << "the file's last row is not whole";

        runAWhile();
        EXPECT_EQ(testing::FileContents(path).count("\r\n"), closedWith.count("\r\n"))
            << "a run after the dialog closed wrote into the file";
        ASSERT_TRUE(dialog.showDialog());
        expectReadyForTheNextStart(dialog, c);
    }
}

void expectADataFileEndsWithTheDialogsMinimise(TestAppContext& ctx, PrintDialog& dialog, QWidget& mainWindow,
                                               const QString& dataFolder, const std::function<void()>& runAWhile) {
    const DataFileControls c(dialog);
    int fileNumber = 0;
    for (const MinimiseOrder& order : kMinimiseOrders) {
        SCOPED_TRACE(order.name);
        restore(mainWindow);
        if (!dialog.isVisible()) {
            ASSERT_TRUE(dialog.showDialog());
        }
        restore(dialog);
        const QString path = QDir(dataFolder).filePath(QStringLiteral("minimised%1.dat").arg(++fileNumber));
        const qsizetype written = startWritingAWhile(ctx, dialog, c, path, runAWhile);
        // The press on its minimise button brings the dialog in front.
        ASSERT_NO_FATAL_FAILURE(bringToFront(dialog));
        ASSERT_NO_FATAL_FAILURE(pointAtTheTitleOf(dialog));

        if (order.mainWindowFirst) minimise(mainWindow);
        minimise(dialog);
        if (order.mainWindowToo && !order.mainWindowFirst) minimise(mainWindow);
        EXPECT_FALSE(dialog.writingDataFile()) << "the file stayed open after the dialog's minimise";
        const QByteArray closedWith = testing::FileContents(path);
        EXPECT_GE(closedWith.count("\r\n"), written);
        EXPECT_TRUE(closedWith.endsWith("\r\n")) << "the file's last row is not whole";

        restore(mainWindow);
        runAWhile();
        EXPECT_EQ(testing::FileContents(path).count("\r\n"), closedWith.count("\r\n"))
            << "a run after the dialog's minimise wrote into the file";
        ASSERT_TRUE(dialog.showDialog());
        expectReadyForTheNextStart(dialog, c);
    }
    const QWindow* over = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
    const bool takenAlong = over && over == mainWindow.windowHandle();
    // Both windows shown, the dialog writing `path` a while, the main window in front.
    const auto writeWithTheMainWindowInFront = [&](const QString& path) {
        restore(mainWindow);
        if (!dialog.isVisible()) {
            ASSERT_TRUE(dialog.showDialog());
        }
        restore(dialog);
        startWritingAWhile(ctx, dialog, c, path, runAWhile);
        ASSERT_NO_FATAL_FAILURE(bringToFront(mainWindow));
    };
    // The window managers take the dialog along in either order: openbox after the main window,
    // icewm, fluxbox and jwm before it; fluxbox hands the keyboard to the dialog as it begins to
    // minimise the main window, from its title bar or its task-bar entry. A teacher who clicked on
    // the dialog and then minimised the main window from outside it (a task bar, a pager) left the
    // dialog in front a good while before; "show the desktop" minimises every window, the dialog
    // too where it stands over no window, in either order.
    enum class InFront { MainWindow, DialogJustNow, DialogAWhile };
    struct MainWindowsMinimise {
        const char* name;
        bool fromItsTitleBar;
        bool dialogFirst;
        InFront inFront;
        bool everyWindow;
    };
    const MainWindowsMinimise kMainWindowsMinimises[] = {
        {"by its title bar, the keyboard handed to the dialog, the dialog taken along after it", true, false,
         InFront::DialogJustNow, false},
        {"by its title bar, the dialog taken along before it", true, true, InFront::MainWindow, false},
        {"from the task bar, the keyboard handed to the dialog, the dialog taken along before it", false, true,
         InFront::DialogJustNow, false},
        {"from the task bar, the keyboard handed to the dialog, the dialog taken along after it", false, false,
         InFront::DialogJustNow, false},
        {"from the task bar, the dialog taken along before it", false, true, InFront::MainWindow, false},
        {"from outside it or with every window (show the desktop), the dialog clicked a while before and minimised "
         "first",
         false, true, InFront::DialogAWhile, true},
        {"from outside it or with every window (show the desktop), the dialog clicked a while before and minimised "
         "after it",
         false, false, InFront::DialogAWhile, true},
    };
    int keptNumber = 0;
    for (const MainWindowsMinimise& route : kMainWindowsMinimises) {
        SCOPED_TRACE(std::string("the main window minimised ") + route.name);
        const QString path = QDir(dataFolder).filePath(QStringLiteral("kept%1.dat").arg(++keptNumber));
        ASSERT_NO_FATAL_FAILURE(writeWithTheMainWindowInFront(path));
        if (route.fromItsTitleBar) {
            ASSERT_NO_FATAL_FAILURE(pointAtTheTitleOf(mainWindow));
        } else {
            pointAwayFrom(dialog, mainWindow);
        }
        const bool dialogGoes = takenAlong || route.everyWindow;
        if (route.inFront == InFront::DialogAWhile || (takenAlong && route.inFront == InFront::DialogJustNow)) {
            ASSERT_NO_FATAL_FAILURE(bringToFront(dialog));
        }
        // The teacher's click on the dialog, then the way to the task bar, a pager or a key.
        if (route.inFront == InFront::DialogAWhile) QTest::qWait(700);
        const qsizetype atTheMinimise = dataFileLines(path);
        if (dialogGoes && route.dialogFirst) {
            minimise(dialog);
            // Rows the run makes before the main window's minimise follows are the file's too.
            runAWhile();
        }
        minimise(mainWindow);
        if (dialogGoes && !route.dialogFirst) minimise(dialog);
        if (dialogGoes && route.dialogFirst) {
            EXPECT_GT(dataFileLines(path), atTheMinimise) << "rows made as the two windows went were lost";
        }
        // Past the dialog's wait for the main window's minimise.
        QTest::qWait(1500);
        EXPECT_TRUE(dialog.writingDataFile()) << "the main window's minimise ended the file";
        restore(mainWindow);
        restore(dialog);
        {
            SCOPED_TRACE("Рестарт and Старт after the windows came back");
            const qsizetype beforeTheRun = dataFileLines(path);
            testing::requireChild<QAction>(mainWindow, "Menu_Restart").trigger();
            runAWhile();
            EXPECT_GT(dataFileLines(path), beforeTheRun) << "the run after the windows came back wrote no row";
        }
        // A file ended already leaves the next route to begin afresh.
        if (!dialog.writingDataFile()) continue;
        ASSERT_TRUE(c.end.isEnabled());
        clickMouse(c.end, Qt::LeftButton);
        EXPECT_FALSE(dialog.writingDataFile());
        const qsizetype closedWith = dataFileLines(path);
        runAWhile();
        EXPECT_EQ(dataFileLines(path), closedWith);
    }
    if (takenAlong) {
        SCOPED_TRACE("the dialog minimised by a key while the main window was in front, and brought back at once");
        const QString path = QDir(dataFolder).filePath(QStringLiteral("back.dat"));
        ASSERT_NO_FATAL_FAILURE(writeWithTheMainWindowInFront(path));
        pointAwayFrom(dialog, mainWindow);
        const qsizetype atTheMinimise = dataFileLines(path);
        minimise(dialog);
        runAWhile();
        restore(dialog);
        EXPECT_GT(dataFileLines(path), atTheMinimise) << "the rows made while the dialog was minimised were lost";
        // Past the dialog's wait for the main window's minimise.
        QTest::qWait(1500);
        EXPECT_TRUE(dialog.writingDataFile()) << "the dialog brought back ended its file";
        runAWhile();
        ASSERT_TRUE(c.end.isEnabled());
        clickMouse(c.end, Qt::LeftButton);
        EXPECT_TRUE(testing::FileContents(path).endsWith("\r\n")) << "the file's last row is not whole";
    }
    // A window manager that leaves the main window in front as the dialog's own minimise button is
    // pressed, and the dialog minimised by a key while the main window was in front (the dialog
    // ends once the moment for the main window's minimise has passed).
    for (const bool byTheButton : {true, false}) {
        if (!takenAlong) break;
        SCOPED_TRACE(byTheButton ? "the dialog's minimise button pressed, the main window in front"
                                 : "the dialog minimised by a key while the main window was in front");
        const QString path = QDir(dataFolder).filePath(QStringLiteral("alone%1.dat").arg(byTheButton ? 1 : 2));
        ASSERT_NO_FATAL_FAILURE(writeWithTheMainWindowInFront(path));
        if (byTheButton) {
            ASSERT_NO_FATAL_FAILURE(pointAtTheTitleOf(dialog));
        } else {
            pointAwayFrom(dialog, mainWindow);
        }
        const qsizetype atTheMinimise = dataFileLines(path);
        minimise(dialog);
        if (byTheButton) {
            EXPECT_FALSE(dialog.writingDataFile()) << "the dialog's minimise left the file open";
        } else {
            // The run goes on while the dialog waits to tell whose minimise it was.
            if (dialog.writingDataFile()) runAWhile();
            EXPECT_TRUE(testing::waitPatientlyFor([&] { return !dialog.writingDataFile(); }))
                << "the dialog's minimise left the file open";
        }
        const qsizetype closedWith = dataFileLines(path);
        EXPECT_EQ(closedWith, atTheMinimise) << "rows the run made after the dialog's minimise went into the file";
        EXPECT_TRUE(testing::FileContents(path).endsWith("\r\n")) << "the file's last row is not whole";
        restore(mainWindow);
        runAWhile();
        EXPECT_EQ(dataFileLines(path), closedWith) << "a run after the dialog's minimise wrote into the file";
        ASSERT_TRUE(dialog.showDialog());
        expectReadyForTheNextStart(dialog, c);
    }
}

void expectADataFileEndedByAFullDiskFreesTheButtons(TestAppContext& ctx, PrintDialog& dialog,
                                                    const QString& dataFolder, const std::function<void()>& runAWhile) {
    const DataFileControls c(dialog);
    const QString path = QDir(dataFolder).filePath(QStringLiteral("full.dat"));
    ASSERT_GT(startWritingAWhile(ctx, dialog, c, path, runAWhile), 1);
    const QByteArray beforeTheDiskFilled = testing::FileContents(path);

    ctx.scripted().clearCalls();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    {
        // Room for a few bytes more: the next row does not fit.
        const testing::FileSizeLimit diskFull(static_cast<std::size_t>(beforeTheDiskFilled.size()) + 10);
        runAWhile();
    }
    const auto& calls = ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 1u) << "the full disk was not told once";
    EXPECT_TRUE(calls[0].text.startsWith(QStringLiteral("Disk full"))) << calls[0].text.toStdString();
    EXPECT_TRUE(calls[0].text.contains(QStringLiteral("no further rows are written"))) << calls[0].text.toStdString();
    expectReadyForTheNextStart(dialog, c);
    const QByteArray kept = testing::FileContents(path);
    EXPECT_TRUE(kept.startsWith(beforeTheDiskFilled));
    EXPECT_TRUE(kept.endsWith("\r\n")) << "the file's last row is not whole";

    runAWhile();
    EXPECT_EQ(testing::FileContents(path), kept) << "a run after the full disk wrote into the file";
    {
        SCOPED_TRACE("Начать after the file ended by itself prints a figure");
        clickMouse(c.start, Qt::LeftButton);
        EXPECT_TRUE(dialog.hostState().PrintActive);
        runAWhile();
        clickMouse(c.end, Qt::LeftButton);
        EXPECT_FALSE(dialog.hostState().PrintActive);
        EXPECT_EQ(testing::FileContents(path), kept);
    }
}

}  // namespace tessmoor
