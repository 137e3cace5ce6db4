#pragma once

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// The help windows exist at most once. Opening one that is open brings it to
// the front with its content as it is; a new one starts centred on the screen.
namespace SingleWindow {

template<typename Window, typename Create>
Window *show(QPointer<Window> &instance, Create create)
{
    if (!instance) {
        instance = create();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        instance->move(screen.center() - instance->rect().center());
    }
    // Window managers do not always give a new tool window the focus.
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

template<typename Window>
void close(QPointer<Window> &instance)
{
    delete instance.data();
}

} // namespace SingleWindow
