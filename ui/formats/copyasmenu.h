#pragma once

#include "copyformats.h"

#include <QMenu>

#include <array>
#include <functional>

// The submenu "Copy As(&A)": one item for each of the user's copy formats,
// showing its name and the text it copies. The list is read from the
// settings file each time the submenu opens, so it shows what the dialog (in
// any window) saved last. Nothing of it is built at start-up.
class CopyAsMenu : public QMenu
{
    Q_OBJECT

public:
    using ColourSource = std::function<std::array<int, 3>()>;
    // The text the chosen format made for the colour the source gave.
    using Handler = std::function<void(const QString &text, const std::array<int, 3> &colour)>;

    // Adds the item "Copy As(&A)" at the end of parent and returns it. Its
    // submenu is called objectName, its items objectName followed by their
    // index from 0.
    static QAction *addTo(QMenu *parent, const QString &objectName, ColourSource colour,
                          Handler chosen);

    Q_DISABLE_COPY(CopyAsMenu)

signals:
    void textChosen(const QString &text, const std::array<int, 3> &colour);

private:
    CopyAsMenu(const QString &objectName, ColourSource colour, QWidget *parent);
    void refresh();

    ColourSource m_colour;
};
