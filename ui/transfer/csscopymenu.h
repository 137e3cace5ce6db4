#pragma once

#include "csscolor.h"

#include <QMenu>

#include <array>
#include <functional>

// The submenu "Copy as CSS(&C)": one item for each CSS form of a colour, each
// showing the text it copies; the name item is disabled for a colour that has
// no CSS name. Nothing of it is built at start-up: the submenu is made when its
// parent menu first opens, its items when it first opens itself, and their
// captions are written afresh each time it opens, from the colour the source
// gives at that moment.
class CssCopyMenu : public QMenu
{
    Q_OBJECT

public:
    // The red, green and blue channel values of the colour the items copy.
    using ColourSource = std::function<std::array<int, 3>()>;
    using Handler = std::function<void(CssColor::Form)>;

    // Adds the item "Copy as CSS(&C)" at the end of parent and returns it. Its
    // submenu is called objectName, its items objectName followed by Rgb, Hsl,
    // Oklch and Name; choosing one runs chosen with its form.
    static QAction *addTo(QMenu *parent, const QString &objectName, ColourSource colour,
                          Handler chosen);

    Q_DISABLE_COPY(CssCopyMenu)

signals:
    void formChosen(CssColor::Form form);

private:
    CssCopyMenu(const QString &objectName, ColourSource colour, QWidget *parent);
    void refresh();

    ColourSource m_colour;
    std::array<QAction *, 4> m_items{};
};
