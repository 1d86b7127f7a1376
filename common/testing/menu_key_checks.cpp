#include "common/testing/menu_key_checks.h"

#include "common/testing/test_app_context.h"
#include "common/testing/window_behaviour_checks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QImage>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessmoor {
namespace {

std::string named(const QObject& o) {
    const QString name = o.objectName().isEmpty() ? QString::fromLatin1(o.metaObject()->className()) : o.objectName();
    if (const auto* item = qobject_cast<const QAction*>(&o)) return (name + " \"" + item->text() + "\"").toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&o)) {
        return (name + " \"" + button->text() + "\"").toStdString();
    }
    return name.toStdString();
}

// The window's own buttons: not those inside a compound control (a spin box's arrows, a menu
// bar's extension, a tab bar's scrollers), which are reached through that control.
std::vector<QAbstractButton*> buttonsOf(QWidget& window) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (b->window() != &window || b->objectName().startsWith(QLatin1String("qt_"))) continue;
        bool inCompound = false;
        for (QWidget* p = b->parentWidget(); p && p != &window; p = p->parentWidget()) {
            if (qobject_cast<QMenuBar*>(p) || qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                qobject_cast<QComboBox*>(p)) {
                inCompound = true;
            }
        }
        if (!inCompound) buttons.push_back(b);
    }
    return buttons;
}

std::vector<QMenuBar*> barsOf(QWidget& window) {
    std::vector<QMenuBar*> bars;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->window() == &window && bar->isVisible()) bars.push_back(bar);
    }
    return bars;
}

// The items of the bar a key can light now.
QList<QAction*> itemsOf(const QMenuBar& bar) {
    QList<QAction*> items;
    for (QAction* item : bar.actions()) {
        if (!item->isSeparator() && item->isVisible() && item->isEnabled()) items << item;
    }
    return items;
}

void pressCombination(QWidget& window, const QKeySequence& keys) {
    pressKey(window, keys[0].key(), keys[0].keyboardModifiers());
}

// Escape while a menu is open or the bar is lit, until neither is; Escape on the window itself
// is a command of some windows, and is not pressed.
void closeMenus(QWidget& window, const std::vector<QMenuBar*>& bars) {
    for (int i = 0; i < 4; ++i) {
        bool open = QApplication::activePopupWidget() != nullptr;
        for (QMenuBar* bar : bars) open = open || bar->activeAction() != nullptr;
        if (!open) return;
        pressKey(window, Qt::Key_Escape);
    }
}

// Of an exclusive group of choices Qt gives Tab to the chosen one alone; the arrows reach the
// others from it.
bool reachedThroughItsGroup(const QAbstractButton& b) {
    if (!b.isCheckable()) return false;
    QList<QAbstractButton*> group;
    if (b.group()) {
        group = b.group()->buttons();
    } else if (b.autoExclusive() && b.parentWidget()) {
        group = b.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    }
    return std::any_of(group.begin(), group.end(), [&b](const QAbstractButton* other) {
        return other != &b && other->isCheckable() && (other->focusPolicy() & Qt::TabFocus);
    });
}

void everyButtonTakesTheFocusOrHasAMnemonic(QWidget& window) {
    for (QAbstractButton* b : buttonsOf(window)) {
        EXPECT_TRUE((b->focusPolicy() & Qt::TabFocus) || !b->shortcut().isEmpty() || reachedThroughItsGroup(*b))
            << named(*b) << " in " << named(window) << " is reached by no key: no Tab, no mnemonic";
    }
}

void pressAlt(QWidget& window) {
    QTest::keyPress(window.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
}

void altAndRightLightEveryItemOfTheBar(QWidget& window, const std::vector<QMenuBar*>& bars) {
    for (QMenuBar* bar : bars) {
        const QList<QAction*> items = itemsOf(*bar);
        if (items.isEmpty()) continue;
        pressAlt(window);
        QSet<QAction*> lit;
        for (int i = 0; i <= items.size(); ++i) {
            if (bar->activeAction()) lit.insert(bar->activeAction());
            pressKey(window, Qt::Key_Right);
        }
        closeMenus(window, bars);
        for (QAction* item : items) {
            EXPECT_TRUE(lit.contains(item)) << named(*item) << " of the menu bar of " << named(window)
                                            << " is not lit by Alt and Right";
        }
    }
}

void aSharedMnemonicRunsNoCommandOfTheBar(const KeyedWindow& w, const std::vector<QMenuBar*>& bars) {
    QWidget& window = *w.window;
    std::vector<QKeySequence> owners;
    for (QMenuBar* bar : bars) {
        for (QAction* item : itemsOf(*bar)) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (!key.isEmpty()) owners.push_back(key);
        }
    }
    for (QAbstractButton* b : buttonsOf(window)) {
        if (b->isVisible() && b->isEnabled() && !b->shortcut().isEmpty()) owners.push_back(b->shortcut());
    }
    int commandsRun = 0;
    std::vector<QMetaObject::Connection> watches;
    for (QMenuBar* bar : bars) {
        for (QAction* item : itemsOf(*bar)) {
            if (!item->menu()) watches.push_back(QObject::connect(item, &QAction::triggered, [&commandsRun] { ++commandsRun; }));
        }
    }
    const int quitsBefore = w.quits ? w.quits() : 0;
    QSet<QKeySequence> tried;
    for (QMenuBar* bar : bars) {
        for (QAction* item : itemsOf(*bar)) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (key.isEmpty() || tried.contains(key) || std::count(owners.begin(), owners.end(), key) < 2) continue;
            tried.insert(key);
            for (int turn = 0; turn < 3; ++turn) {
                pressCombination(window, key);
                closeMenus(window, bars);
                EXPECT_EQ(commandsRun, 0) << key.toString().toStdString() << ", pressed " << turn + 1 << " times in "
                                          << named(window) << ", which " << named(*item) << " shares, ran a command of the bar";
                if (w.quits) {
                    EXPECT_EQ(w.quits(), quitsBefore) << key.toString().toStdString() << " ended the program";
                } else if (w.ctx) {
                    EXPECT_FALSE(w.ctx->quitRequested()) << key.toString().toStdString() << " ended the program";
                }
                EXPECT_TRUE(window.isVisible()) << key.toString().toStdString() << " closed " << named(window);
                if (::testing::Test::HasFailure()) break;
            }
        }
    }
    for (const QMetaObject::Connection& c : watches) QObject::disconnect(c);
}

// Alt pressed and released alone puts the keyboard on an item of the bar: the bar draws that item
// otherwise than before, and Return then does what it shows: opens its menu on the screen, or
// runs its command (the last keys of the check: a command may close the window).
void altShowsWhatReturnDoes(QWidget& window, const std::vector<QMenuBar*>& bars) {
    for (QMenuBar* bar : bars) {
        if (itemsOf(*bar).isEmpty()) continue;
        const QImage before = bar->grab().toImage();
        pressAlt(window);
        QAction* item = bar->activeAction();
        if (!item) continue;  // Alt alone took the keyboard nowhere: Return goes where it was
        const QRect place = bar->actionGeometry(item);
        EXPECT_NE(bar->grab().toImage().copy(place), before.copy(place))
            << "Alt put the keyboard on " << named(*item) << " of the menu bar of " << named(window)
            << ", and the bar shows nothing of it";
        int runs = 0;
        const QMetaObject::Connection watch = QObject::connect(item, &QAction::triggered, [&runs] { ++runs; });
        pressKey(window, Qt::Key_Return);
        QObject::disconnect(watch);
        if (QMenu* menu = item->menu()) {
            EXPECT_TRUE(menu->isVisible()) << "Return after Alt did not open " << named(*item) << ", which was lit";
            closeMenus(window, bars);
            continue;
        }
        EXPECT_EQ(runs, 1) << "Return after Alt did not run " << named(*item) << ", which was lit";
        return;
    }
}

}  // namespace

// The keyboard in the window itself: a dialog that stands over another window reads as active
// while that window is. The offscreen window system may leave the application's word that a
// window shown again is in front unsaid, its own word being said already; it is then said here.
void showActiveForKeys(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << named(window) << " did not become the active window";
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); }))
        << named(window) << " did not take the keyboard";
    if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window) << named(window) << " did not take the keyboard";
}

// The text goes with the key, as the keyboard gives it: QTest knows no text of a Cyrillic key.
void pressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers) {
    const QString text = key < Qt::Key_Escape ? QString(QChar(key)).toLower() : QString();
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), static_cast<Qt::Key>(key), text, modifiers);
}

void expectKeysReachEveryCommand(const KeyedWindow& w) {
    ASSERT_TRUE(w.window);
    everyButtonTakesTheFocusOrHasAMnemonic(*w.window);
    showActiveForKeys(*w.window);
    if (::testing::Test::HasFatalFailure()) return;
    const std::vector<QMenuBar*> bars = barsOf(*w.window);
    altAndRightLightEveryItemOfTheBar(*w.window, bars);
    aSharedMnemonicRunsNoCommandOfTheBar(w, bars);
    altShowsWhatReturnDoes(*w.window, bars);
}

void keysReachEveryCommand(WindowUnderTest& w) { expectKeysReachEveryCommand({w.ctx, w.window, w.quits}); }

}  // namespace tessmoor
