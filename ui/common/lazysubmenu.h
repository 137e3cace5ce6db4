#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

// A submenu is a widget of its own, so it is made only when needed: its item
// is added at once, the submenu when the parent menu first opens (the parent's
// aboutToShow comes before it lays out its items).
namespace LazySubmenu {

// Adds the item caption at the end of parent, called objectName + "_title",
// and returns it; make(parent) returns the submenu on the parent's first
// opening.
template<typename MakeMenu>
QAction *add(QMenu *parent, const QString &caption, const QString &objectName, MakeMenu make)
{
    QAction *title = parent->addAction(caption);
    title->setObjectName(objectName + QStringLiteral("_title"));
    QObject::connect(parent, &QMenu::aboutToShow, title, [parent, title, caption, make = std::move(make)] {
        if (title->menu())
            return;
        QMenu *menu = make(parent);
        menu->setTitle(caption);
        title->setMenu(menu);
    });
    return title;
}

} // namespace LazySubmenu
