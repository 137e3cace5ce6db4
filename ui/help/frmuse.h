#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

// The how-to-use window: the usage text and an "OK" button that discards the
// window. At most one exists; it has no owner and does not block the main window.
class frmUse : public QWidget
{
    Q_OBJECT

public:
    // Loads the window if it is closed, then shows it and brings it to the front.
    static frmUse *showInstance();
    // Discards the open window, if any.
    static void closeInstance();
    // The open window, or null.
    static frmUse *instance();

    ~frmUse() override;
    Q_DISABLE_COPY(frmUse)

private:
    frmUse();
    void Form_Load();
    void cmdOK_Click();

    QLabel *Label1 = nullptr;
    QPushButton *cmdOK = nullptr;

    static QPointer<frmUse> s_instance;
};
