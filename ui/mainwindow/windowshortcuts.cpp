/*
 * Stops a watched editor from taking keys that a shortcut of the window uses: when the pressed
 * keys equal the shortcut of any action under the window, at any depth, the editor's claim is
 * refused and the action fires.
 */
#include "windowshortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

WindowShortcuts::WindowShortcuts(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

void WindowShortcuts::watch(QWidget *editor)
{
    editor->installEventFilter(this);
}

bool WindowShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);

    const auto *key = static_cast<QKeyEvent *>(event);
    // Built from one key combination, so it never equals a shortcut of several keys in a row.
    const QKeySequence pressed(key->keyCombination());
    const auto actions = m_window->findChildren<QAction *>();
    for (const QAction *action : actions) {
        if (action->shortcut() == pressed) {
            // Leaving the override unaccepted hands the key to the shortcut.
            event->ignore();
            return true;
        }
    }
    return false;
}
