#include "common/ui/named_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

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

}  // namespace tessmoor
