/*
 * Builds the "Recent Colours" submenu only when it is first needed. addTo hands LazySubmenu a
 * factory that makes the menu and connects its colourChosen signal to the caller's handler. The
 * menu then rebuilds its items from RecentColors::load each time it is about to show, so it always
 * lists the stored colours as they are when it opens.
 */
#include "recentcolorsmenu.h"

#include "colorcodes.h"
#include "csscolor.h"
#include "lazysubmenu.h"
#include "swatchicon.h"

#include <QAction>

QAction *RecentColorsMenu::addTo(QMenu *parent, const QString &objectName, Handler chosen)
{
    return LazySubmenu::add(parent, tr("Recent Colours(&N)"), objectName,
                            [objectName, chosen = std::move(chosen)](QMenu *parent) {
                                auto *menu = new RecentColorsMenu(objectName, parent);
                                // The parent menu is the connection's context, so the handler is
                                // no longer called once that menu is destroyed.
                                connect(menu, &RecentColorsMenu::colourChosen, parent, chosen);
                                return menu;
                            });
}

RecentColorsMenu::RecentColorsMenu(const QString &objectName, QWidget *parent)
    : QMenu(parent)
{
    setObjectName(objectName);
    connect(this, &QMenu::aboutToShow, this, &RecentColorsMenu::refresh);
}

void RecentColorsMenu::refresh()
{
    // Every opening starts from an empty menu, so the items from the last opening are not listed
    // twice.
    clear();
    const QList<RecentColors::Color> colours = RecentColors::load();
    for (qsizetype i = 0; i < colours.size(); ++i) {
        const auto [r, g, b] = colours[i];
        const QString name = CssColor::Name(r, g, b);
        QString caption = ColorCodes::HexadecimalCode(r, g, b);
        // A colour with no CSS name shows only its code; the tab puts the name in the menu's
        // second column.
        if (!name.isEmpty())
            caption += u'\t' + name;
        QAction *item = addAction(SwatchIcon::of(colours[i]), caption);
        item->setObjectName(objectName() + QString::number(i));
        // The colour is captured by value, so a later change to the stored list does not change
        // what this item emits.
        connect(item, &QAction::triggered, this,
                [this, colour = colours[i]] { emit colourChosen(colour); });
    }
    if (colours.isEmpty())
        addAction(tr("(none yet)"))->setEnabled(false);
    addSeparator();
    QAction *clearItem = addAction(tr("Clear Recent Colours(&C)"));
    clearItem->setObjectName(objectName() + QStringLiteral("Clear"));
    // A cleared list shows up on the next opening, because refresh runs on aboutToShow.
    clearItem->setEnabled(!colours.isEmpty());
    connect(clearItem, &QAction::triggered, this, [] { RecentColors::clear(); });
}
