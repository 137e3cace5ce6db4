#pragma once

#include "recentcolors.h"

#include <QMenu>

#include <functional>

// The submenu "Recent Colours(&N)": the colours picked or copied last, newest
// first, each with a swatch, its #RRGGBB and its CSS name where it has one,
// then "Clear Recent Colours". Read from the settings file each time it
// opens; nothing of it is built at start-up.
class RecentColorsMenu : public QMenu
{
    Q_OBJECT

public:
    using Handler = std::function<void(const RecentColors::Color &colour)>;

    // Adds the item "Recent Colours(&N)" at the end of parent and returns it.
    // Its submenu is called objectName, its colour items objectName followed
    // by their index from 0, the clear item objectName followed by "Clear".
    static QAction *addTo(QMenu *parent, const QString &objectName, Handler chosen);

    Q_DISABLE_COPY(RecentColorsMenu)

signals:
    void colourChosen(const RecentColors::Color &colour);

private:
    RecentColorsMenu(const QString &objectName, QWidget *parent);
    void refresh();
};
