#pragma once

#include <QObject>

class QWidget;

// Lets a window's own shortcuts win over a focused line edit. A line edit claims
// keys such as Ctrl+A, Ctrl+X, Ctrl+V and Ctrl+U for editing, which would keep
// the window's menu shortcuts from firing while a field has the focus.
class WindowShortcuts : public QObject
{
    Q_OBJECT

public:
    // Watches the given editors on behalf of the actions of window.
    explicit WindowShortcuts(QWidget *window);
    Q_DISABLE_COPY(WindowShortcuts)

    void watch(QWidget *editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
