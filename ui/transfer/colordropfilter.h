#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

class QDropEvent;
class QWidget;
class QWindow;

// Lets widgets take a colour dropped on them (ColorDrag::droppedChannels) and
// refuse every other drop, so the pointer shows the refusal and nothing
// changes. Line edits accept text drops of their own accord and would insert
// the text; through the filter they take a colour as the other widgets do and
// nothing else. A drop is taken as a copy, never as a move, so the program it
// came from keeps its text.
//
// The dragged data is read once a drag: reading it from another program is a
// transfer that may take long, and the pointer moves many times over the
// window. The answer holds until the drag leaves the window or drops.
class ColorDropFilter : public QObject
{
    Q_OBJECT

public:
    explicit ColorDropFilter(QObject *parent = nullptr);
    Q_DISABLE_COPY(ColorDropFilter)

    // From now on the widget takes colours dropped on it and refuses all else.
    void watch(QWidget *widget);

signals:
    void colorDropped(int red, int green, int blue);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Channels = std::optional<std::array<int, 3>>;
    // Accepts the event as a copy when the drag carries a colour, and ignores
    // it otherwise.
    Channels takeAsCopy(QDropEvent *event);
    // Follows the drags over the window the widget is in.
    void watchWindowOf(const QWidget *widget);

    // What the drag under way carries, once read.
    std::optional<Channels> m_carried;
    QPointer<QWindow> m_window;
};
