#include "common/testing/print_dialog_tab_checks.h"

#include "common/testing/menu_key_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/patient_wait.h"
#include "common/testing/pdf_words.h"
#include "common/ui/print_dialog.h"
#include "common/ui/print_dialog_sheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace tessmoor {

namespace {

// More presses than the dialog has controls: a round that does not come back by then never will.
constexpr int kMostPresses = 80;

QString nameOf(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

std::string names(const QStringList& list) { return list.join(QStringLiteral(", ")).toStdString(); }

// A key pressed and released where the keyboard's focus is, as the keyboard sends it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control holds the focus";
    QTest::keyClick(focus, key, modifiers);
}

void pressTab() { press(Qt::Key_Tab); }
void pressShiftTab() { press(Qt::Key_Backtab, Qt::ShiftModifier); }

// The controls the focus reaches from `from`, one press after another, until it is back.
QStringList round(QWidget& from, void (*step)()) {
    QStringList visited;
    for (int i = 0; i < kMostPresses; ++i) {
        step();
        QWidget* focus = QApplication::focusWidget();
        if (focus == &from) return visited;
        visited << nameOf(focus);
    }
    ADD_FAILURE() << "the focus did not come back to " << nameOf(&from).toStdString() << " after " << kMostPresses
                  << " presses: " << names(visited);
    return visited;
}

// Presses Tab until `target` holds the focus.
void tabTo(QWidget& target) {
    for (int i = 0; i < kMostPresses && QApplication::focusWidget() != &target; ++i) pressTab();
    ASSERT_EQ(QApplication::focusWidget(), &target) << "Tab never reached " << nameOf(&target).toStdString();
}

// From inside `box`, `leave` must take the focus to `next` (any other control when null), with
// the box's text as it was.
void expectToLeave(QTextEdit& box, QWidget* next, Qt::KeyboardModifiers modifiers, const char* keys) {
    ASSERT_EQ(QApplication::focusWidget(), &box);
    const QString before = box.toPlainText();
    press(Qt::Key_Tab, modifiers);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(box.toPlainText(), before) << keys << " in " << nameOf(&box).toStdString() << " typed into it";
    if (next) {
        EXPECT_EQ(focus, next) << keys << " in " << nameOf(&box).toStdString() << " went to "
                               << nameOf(focus).toStdString();
    } else {
        EXPECT_NE(focus, &box) << keys << " did not leave " << nameOf(&box).toStdString();
    }
}

// The teacher clicks into the caption box, closes the dialog with Закрыть and opens it again: the
// keyboard starts on Начать, not where it was left.
void expectEveryOpeningStartsOnStart(PrintDialog& dialog, const std::function<void()>& openAgain) {
    auto& start = testing::requireChild<QPushButton>(dialog, "Command_Print");
    auto& caption = testing::requireChild<QTextEdit>(dialog, "Text_Caption");
    QTest::mouseClick(caption.viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), &caption) << "the click did not put the focus in the caption box";
    QTest::mouseClick(&testing::requireChild<QPushButton>(dialog, "Command_Cancel"), Qt::LeftButton);
    ASSERT_FALSE(dialog.isVisible()) << "Закрыть left the dialog open";
    openAgain();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(dialog.isVisible()) << "the dialog did not open again";
    dialog.activateWindow();
    ASSERT_TRUE(testing::waitPatientlyForActive(&dialog));
    // The control that has the keyboard while the dialog is in front (the offscreen window system
    // may leave the application's word that it is in front unsaid for a window shown again).
    ASSERT_TRUE(testing::waitPatientlyFor([&dialog] { return dialog.focusWidget() != nullptr; }))
        << "no control of the dialog opened again holds the focus";
    EXPECT_EQ(dialog.focusWidget(), &start)
        << "the dialog opened again with the focus on " << nameOf(dialog.focusWidget()).toStdString();
}

// A key pressed and released where the keyboard is: on the control that holds it, or on the window
// in front when no control does.
void pressWhereTheKeyboardIs(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "no window is in front to take the key";
    QTest::keyClick(target, key);
}

// After Начать, the window that takes the keyboard is the dialog, or one the dialog stands over, so
// that the window manager keeps the dialog's buttons in front of it (the offscreen window system
// has no manager: what the program asks of one is seen). A figure the program's run draws puts the
// keyboard on the program's start control, its Пуск.
void expectInFrontWithTheKeysOnGo(PrintDialog& dialog, bool drawnByTheRun, const char* how) {
    EXPECT_TRUE(dialog.isVisible()) << how << " hid the dialog";
    QWindow* keys = QGuiApplication::focusWindow();
    ASSERT_NE(keys, nullptr) << how << ": no window holds the keyboard";
    const QWindow* over = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
    if (keys != dialog.windowHandle()) {
        EXPECT_EQ(over, keys) << how << ": the keyboard went to \"" << keys->title().toStdString()
                              << "\", which the dialog does not stand over, so that window covers it";
    }
    if (!drawnByTheRun) return;
    // The program's Пуск, wherever its windows hold one that can take the keyboard now.
    QList<QWidget*> goes;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &dialog || !top->isVisible()) continue;
        for (QAbstractButton* go : top->findChildren<QAbstractButton*>(QStringLiteral("Command_Go"))) {
            if (go->isVisible() && go->isEnabled()) goes << go;
        }
    }
    if (goes.isEmpty()) return;
    QWidget* go = QApplication::focusWidget();
    ASSERT_TRUE(goes.contains(go)) << how << ": the keyboard is on " << nameOf(go).toStdString() << " of \""
                                   << keys->title().toStdString() << "\", not on Пуск";
    // And Пуск shows it: drawn otherwise than without the keyboard.
    const QImage holding = go->grab().toImage();
    go->clearFocus();
    const QImage without = go->grab().toImage();
    go->setFocus(Qt::OtherFocusReason);
    EXPECT_NE(holding, without) << how << ": Пуск holds the keyboard and shows nothing of it";
}

// Послать на принтер clicked: the PDF read back holds the first word of each of `texts`.
void expectTheSheetSentHolds(QPushButton& eject, const QString& pdf, const QStringList& texts) {
    ASSERT_TRUE(eject.isEnabled()) << "no finished figure waits on the sheet";
    QTest::mouseClick(&eject, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << "Послать на принтер wrote no PDF";
    const std::vector<testing::PdfWord> words = testing::PdfWordsOf(pdf);
    for (const QString& text : texts) {
        const QString word = text.simplified().split(QLatin1Char(' ')).front();
        EXPECT_TRUE(testing::FindPdfWord(words, word).has_value())
            << "the sheet sent lacks \"" << text.toStdString() << "\"";
    }
}

}  // namespace

void expectTabWalksThePrintDialog(PrintDialog& dialog, const QString& pdf, const std::function<void()>& printAFigure,
                                  const std::function<void()>& openAgain) {
    auto& start = testing::requireChild<QPushButton>(dialog, "Command_Print");
    auto& header = testing::requireChild<QTextEdit>(dialog, "Text_Header");
    auto& caption = testing::requireChild<QTextEdit>(dialog, "Text_Caption");
    auto& captionTick = testing::requireChild<QWidget>(dialog, "Check_Caption");
    dialog.activateWindow();
    ASSERT_TRUE(testing::waitPatientlyForActive(&dialog));
    ASSERT_EQ(QApplication::focusWidget(), &start)
        << "the dialog opened with the focus on " << nameOf(QApplication::focusWidget()).toStdString();

    // The order the dialog states, each control where it can take the focus now.
    QStringList stated;
    for (const char* name : {"Command_End", "Command_Eject", "Command_Cancel", "Check_Header", "Text_Header",
                             "Check_Caption", "Text_Caption"}) {
        const auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        if (w && w->isEnabled()) stated << QString::fromLatin1(name);
    }
    const QStringList forward = round(start, pressTab);
    if (::testing::Test::HasFailure()) return;
    EXPECT_EQ(forward.mid(0, stated.size()), stated) << "Tab from Начать went " << names(forward);
    for (const QString& name : forward)
        EXPECT_EQ(forward.count(name), 1) << name.toStdString() << " came more than once: " << names(forward);
    for (const char* box : {"Text_Width", "Text_Height", "Text_MarginB"})
        EXPECT_TRUE(forward.contains(QString::fromLatin1(box))) << box << " is not in the round " << names(forward);
    QStringList backward = round(start, pressShiftTab);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward) << "Shift+Tab walks another round";

    const QString headerText = header.toPlainText();
    ASSERT_FALSE(headerText.trimmed().isEmpty());
    ASSERT_NO_FATAL_FAILURE(tabTo(header));
    expectToLeave(header, &captionTick, Qt::NoModifier, "Tab");
    pressShiftTab();
    expectToLeave(header, &captionTick, Qt::ControlModifier, "Ctrl+Tab");
    ASSERT_NO_FATAL_FAILURE(tabTo(caption));
    expectToLeave(caption, nullptr, Qt::NoModifier, "Tab");
    pressShiftTab();
    expectToLeave(caption, nullptr, Qt::ControlModifier, "Ctrl+Tab");

    // The teacher at the end of the header: a Tab, then a letter.
    pressShiftTab();
    pressShiftTab();
    pressShiftTab();
    ASSERT_EQ(QApplication::focusWidget(), &header);
    press(Qt::Key_End, Qt::ControlModifier);
    pressTab();
    press(Qt::Key_Z);
    EXPECT_EQ(header.toPlainText(), headerText);

    ASSERT_NO_FATAL_FAILURE(expectEveryOpeningStartsOnStart(dialog, openAgain));

    // The dialog's menu bar and buttons are keyed as every window's: Alt shows where Return goes,
    // and Return runs it (Закрыть: the dialog is opened again).
    ASSERT_NO_FATAL_FAILURE(expectKeysReachEveryCommand({.window = &dialog}));
    if (dialog.isHidden()) openAgain();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(dialog.isVisible()) << "the dialog did not open again";

    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    auto& eject = testing::requireChild<QPushButton>(dialog, "Command_Eject");
    ASSERT_TRUE(eject.isEnabled()) << "no finished figure waits on the sheet";
    QTest::mouseClick(&eject, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const std::vector<testing::PdfWord> words = testing::PdfWordsOf(pdf);
    const QStringList headerWords = headerText.simplified().split(QLatin1Char(' '));
    const std::optional<testing::PdfWord> first = testing::FindPdfWord(words, headerWords.front());
    ASSERT_TRUE(first.has_value()) << "no header \"" << headerText.toStdString() << "\" on the sheet";
    EXPECT_EQ(testing::PdfLineAt(words, first->yMin), headerWords) << "the header printed is not the one typed";
}

void expectNoKeyAfterStartActsUnasked(PrintDialog& dialog, const QString& pdf,
                                      const std::function<void()>& finishTheFigure) {
    auto& start = testing::requireChild<QPushButton>(dialog, "Command_Print");
    auto& eject = testing::requireChild<QPushButton>(dialog, "Command_Eject");
    const QString headerText = testing::requireChild<QTextEdit>(dialog, "Text_Header").toPlainText();
    const QString captionText = testing::requireChild<QTextEdit>(dialog, "Text_Caption").toPlainText();
    ASSERT_TRUE(testing::requireChild<QAbstractButton>(dialog, "Check_Caption").isChecked());
    ASSERT_FALSE(headerText.trimmed().isEmpty());
    ASSERT_FALSE(captionText.trimmed().isEmpty());
    ASSERT_FALSE(QFileInfo::exists(pdf));
    dialog.activateWindow();
    ASSERT_TRUE(testing::waitPatientlyForActive(&dialog));
    ASSERT_NO_FATAL_FAILURE(tabTo(start));

    ASSERT_NO_FATAL_FAILURE(pressWhereTheKeyboardIs(Qt::Key_Space));
    QApplication::processEvents();
    ASSERT_FALSE(dialog.sheet()->empty()) << "Space on Начать put nothing on the sheet";
    // A figure under way keeps Начать grey until it is finished or given up.
    const bool underWay = !start.isEnabled();
    // A live figure is drawn by the program's run, which Пуск works; a replay is drawn already.
    const bool drawnByTheRun = dialog.hostState().PrintActive;
    ASSERT_NO_FATAL_FAILURE(expectInFrontWithTheKeysOnGo(dialog, drawnByTheRun, "Space on Начать"));
    const std::string keys = nameOf(QApplication::focusWidget()).toStdString();
    const auto* go = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
    const QString goCaption = go ? go->text() : QString();
    ASSERT_NO_FATAL_FAILURE(pressWhereTheKeyboardIs(Qt::Key_Space));
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible()) << "the Space after Начать, on " << keys << ", closed the dialog";
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "the Space after Начать, on " << keys << ", sent the sheet";
    EXPECT_FALSE(dialog.sheet()->empty()) << "the Space after Начать, on " << keys << ", took the figure off";
    if (underWay) {
        EXPECT_FALSE(start.isEnabled()) << "the Space after Начать, on " << keys << ", ended the figure";
    }
    // Пуск toggles the run: a run going pauses, a run waiting starts, and its caption says which.
    if (drawnByTheRun && go) {
        EXPECT_NE(go->text(), goCaption) << "the Space after Начать, on " << keys << " \"" << goCaption.toStdString()
                                         << "\", neither paused nor started the run";
    }
    if (::testing::Test::HasFailure()) return;

    finishTheFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(expectTheSheetSentHolds(eject, pdf, {headerText, captionText}));
    if (!drawnByTheRun) return;

    // The mouse's way: Начать clicked, then Закончить and Послать на принтер clicked where the
    // dialog shows them, in front of the window that took the keyboard.
    ASSERT_TRUE(QFile::remove(pdf));
    // The teacher turns to the dialog: the keyboard comes to it (a dialog standing over a window
    // reads as active while that window is).
    dialog.activateWindow();
    ASSERT_TRUE(testing::waitPatientlyFor([&dialog] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }))
        << "the keyboard did not come to the dialog";
    ASSERT_TRUE(start.isEnabled()) << "Начать is grey after the figure was sent";
    QTest::mouseClick(&start, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(expectInFrontWithTheKeysOnGo(dialog, dialog.hostState().PrintActive, "Начать clicked"));
    finishTheFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(expectTheSheetSentHolds(eject, pdf, {captionText}));
}

}  // namespace tessmoor
