#include "common/ui/named_menus.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcutEvent>
#include <QStyleOptionMenuItem>

namespace tessmoor {

QAction* addNamedItem(QMenu& menu, const char* name, const QString& text) {
    auto* item = new QAction(text, &menu);
    item->setObjectName(QString::fromLatin1(name));
    menu.addAction(item);
    return item;
}

QAction* addNamedItem(QMenuBar& bar, const char* name, const QString& text) {
    auto* item = new QAction(text, &bar);
    item->setObjectName(QString::fromLatin1(name));
    bar.addAction(item);
    return item;
}

QMenu* addNamedMenu(QWidget& owner, QMenu* into, QMenuBar* bar, const char* name, const QString& text) {
    auto* menu = new QMenu(text, &owner);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    if (into) into->addMenu(menu);
    if (bar) bar->addMenu(menu);
    return menu;
}

void markNamedItems(QWidget& owner, std::initializer_list<const char*> names, bool checked) {
    for (const char* name : names) {
        if (auto* item = owner.findChild<QAction*>(QString::fromLatin1(name))) item->setChecked(checked);
    }
}

namespace {

// Qt hands a key that several owners grabbed to each owner in turn, flagged ambiguous. A button
// takes such a key as a focus change only; a menu bar runs its item, whatever the item does. This
// filter takes the bar's turn when a command of the bar shares the key: the key opens the bar's
// first menu of that letter, or does nothing, and the command stays reached by the arrows of the
// open bar, and by Alt and the arrows.
class SharedMnemonicGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (!bar) return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous()) return false;
        QAction* firstMenu = nullptr;
        bool command = false;
        for (QAction* item : bar->actions()) {
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
            if (QKeySequence::mnemonic(item->text()) != shortcut->key()) continue;
            if (!item->menu()) {
                command = true;
            } else if (!firstMenu) {
                firstMenu = item;
            }
        }
        // Menus alone may take their turns: opening one runs nothing.
        if (!command) return false;
        if (firstMenu) {
            bar->setActiveAction(firstMenu);
            QMenu* menu = firstMenu->menu();
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
                    menu->setActiveAction(item);
                    break;
                }
            }
        }
        return true;
    }
};

// Alt alone puts the keyboard on a bar's first item, where Return then opens its menu or runs
// its command, but a style may draw that item as it draws it under the pointer, not at all
// (Fusion lights an item only while its menu is open). The item the keyboard is on is drawn lit,
// as an open menu's is, so that what Return will do shows.
class KeyboardItemShownStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && qobject_cast<const QMenuBar*>(widget) &&
            widget->hasFocus()) {
            QStyleOptionMenuItem lit = *item;
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void giveMenuBarsTheirKeys(QCoreApplication& app) {
    app.installEventFilter(new SharedMnemonicGuard(&app));
    // Over the style the platform or the teacher chose, which stays the base of every other look.
    if (qobject_cast<QApplication*>(&app)) QApplication::setStyle(new KeyboardItemShownStyle);
}

}  // namespace tessmoor
