#pragma once

#include "windowundertest.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QWidget;

// A text the user sees or hears, and where.
struct ShownText
{
    enum class Kind { Caption, Title, MenuItem, ToolTip, AccessibleName, AccessibleDescription };

    Kind kind;
    QString text;
    QPointer<QWidget> widget;  // the widget that shows it (for a menu item, its menu)
    QAction *action = nullptr;
    QString where;  // object names, outermost first
};

// Every window of the program open at once, in the current translation: the
// main window with every menu and submenu made and its Adjust panel open, the contrast check, the copy
// formats dialog and the two help windows.
class ShownWindows
{
public:
    ShownWindows();
    ~ShownWindows();
    Q_DISABLE_COPY(ShownWindows)

    // Shows them all and waits until they are exposed. False if one was not.
    [[nodiscard]] bool show();
    QList<QWidget *> windows() const;
    // Every text they show: captions, titles, menu items, tooltips and
    // accessible names and descriptions of the widgets that are shown.
    QList<ShownText> texts() const;

private:
    WindowUnderTest m_main;
    std::unique_ptr<QWidget> m_formats;
};
