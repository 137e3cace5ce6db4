#pragma once

#include <QObject>

#include <array>
#include <optional>

class QDropEvent;
class QWidget;

// Lets widgets take a colour dropped on them (ColorDrag::droppedChannels) and
// refuse every other drop, so the pointer shows the refusal and nothing
// changes. Line edits accept text drops of their own accord and would insert
// the text; through the filter they take a colour as the other widgets do and
// nothing else. A drop is taken as a copy, never as a move, so the program it
// came from keeps its text.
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
    // Accepts the event as a copy when it carries a colour, and ignores it
    // otherwise.
    static std::optional<std::array<int, 3>> takeAsCopy(QDropEvent *event);
};
