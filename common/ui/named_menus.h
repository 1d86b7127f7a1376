#pragma once
// Menus and menu items that carry their name as their objectName, which is how the programs'
// tests find them.

#include <QString>

#include <initializer_list>

class QAction;
class QCoreApplication;
class QMenu;
class QMenuBar;
class QWidget;

namespace tessmoor {

// An item named `name` at the end of `menu`.
QAction* addNamedItem(QMenu& menu, const char* name, const QString& text);
// An item named `name` standing on its own at the end of the menu bar `bar`.
QAction* addNamedItem(QMenuBar& bar, const char* name, const QString& text);

// A menu named `name` owned by `owner`, added at the end of `into` and of `bar` (either may be
// null); its item in the parent menu carries the same name.
QMenu* addNamedMenu(QWidget& owner, QMenu* into, QMenuBar* bar, const char* name, const QString& text);

// The check marks of the items of `owner` named `names` set or cleared, as a window's load shows
// its options; nothing is triggered.
void markNamedItems(QWidget& owner, std::initializer_list<const char*> names, bool checked);

// The keys of every menu bar of `app`'s windows. A mnemonic that several items share (two items
// of one bar, or an item of the bar and a button of its window) opens the bar's first menu of that
// letter, or nothing, and never runs a command of the bar: Qt would take turns among the owners
// of a shared key, so that the same key pressed again ends the program by the bar's "&Выход".
// And the bar's item that Alt alone puts the keyboard on is drawn lit, whatever the style, so
// that the screen shows what Return will open or run.
void giveMenuBarsTheirKeys(QCoreApplication& app);

}  // namespace tessmoor
