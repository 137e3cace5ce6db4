#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QUrl;

// The version window: name and version, a copyright line, the contact mail
// address and the web address as links, and an "OK" button that is both default
// and cancel button. At most one exists; it has no owner and does not block
// the main window.
class frmVersion : public QDialog
{
    Q_OBJECT

public:
    static QString ContactMailAddress() { return QStringLiteral("tintbox@example.org"); }
    static QString WebAddress() { return QStringLiteral("https://www.example.org/tintbox/"); }

    // Loads the window if it is closed, then shows it and brings it to the front.
    static frmVersion *showInstance();
    // Discards the open window, if any.
    static void closeInstance();
    // The open window, or null.
    static frmVersion *instance();

    // How a link is handed to the desktop; the result is never looked at.
    // Tests put a recorder here; an empty function restores the desktop's own.
    using LinkOpener = std::function<void(const QUrl &url)>;
    static void setLinkOpener(LinkOpener opener);

    ~frmVersion() override;
    Q_DISABLE_COPY(frmVersion)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    frmVersion();
    QLabel *addLabel(const char *name, const QString &text, const QRect &twipsRect,
                     qreal gothicPoints = 0);
    void lblMail_Click();
    void lblURL_Click();
    void cmdOK_Click();

    QLabel *lblMail = nullptr;
    QLabel *lblURL = nullptr;
    QPushButton *cmdOK = nullptr;

    static QPointer<frmVersion> s_instance;
    static LinkOpener s_openLink;
};
