#include "frmversion.h"

#include "fonts.h"
#include "singlewindow.h"
#include "twips.h"

#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace {

void openWithDesktop(const QUrl &url)
{
    // No mail program or browser is no error of ours: nothing is reported.
    QDesktopServices::openUrl(url);
}

// The etched rule under the copyright line: grey above white, one pixel apart.
constexpr int RuleLeft = 563;
constexpr int RuleRight = 5483;
constexpr int RuleGreyTop = 930;
constexpr int RuleWhiteTop = 945;

} // namespace

QPointer<frmVersion> frmVersion::s_instance;
frmVersion::LinkOpener frmVersion::s_openLink = openWithDesktop;

// A tool window, as the how-to-use window: a close box, a fixed dialog border
// and no taskbar button of its own.
frmVersion::frmVersion()
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmVersion"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tr("Version"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tintbox-32.png")));
    // The size is that of the client area, as for the how-to-use window.
    setFixedSize(Twips::rect(0, 0, 6060, 2910).size());
    setFont(Fonts::gothic(9));

    addLabel("Label1", QStringLiteral("Tintbox3.5"), Twips::rect(2356, 120, 1455, 255), 11.25);
    // Short enough for the label at 12 points.
    //: A label of fixed size with little room beside the English text: keep it as short.
    addLabel("Label2", tr("© 2026 Tintbox team"), Twips::rect(1696, 480, 2775, 255), 12);
    //: A label of fixed size with little room beside the English text: keep it as short.
    addLabel("Label6", tr(" E-Mail :"), Twips::rect(600, 1080, 735, 255));
    lblMail = addLabel("lblMail", ContactMailAddress(), Twips::rect(1440, 1080, 1935, 255));
    //: A label of fixed size with little room beside the English text: keep it as short.
    addLabel("Label7", tr("Website :"), Twips::rect(480, 1440, 735, 255));
    lblURL = addLabel("lblURL", WebAddress(), Twips::rect(1440, 1440, 4455, 255));
    //: A label of fixed size with little room beside the English text: keep it as short.
    addLabel("Label3", tr("Enjoy Tintbox !!"), Twips::rect(2063, 1920, 1935, 255), 12);

    for (QLabel *link : {lblMail, lblURL}) {
        QPalette blue = link->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(blue);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    lblMail->setAccessibleName(tr("Contact mail address"));
    lblMail->setAccessibleDescription(tr("Writes a mail to %1").arg(ContactMailAddress()));
    lblURL->setAccessibleName(tr("Website"));
    lblURL->setAccessibleDescription(tr("Opens %1").arg(WebAddress()));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips::rect(2243, 2400, 1380, 345));
    cmdOK->setDefault(true);
    cmdOK->setFocus(Qt::OtherFocusReason);
    connect(cmdOK, &QPushButton::clicked, this, &frmVersion::cmdOK_Click);
    // Enter clicks the default button. Escape rejects the dialog, which closes
    // it and so discards it as "OK" does.
}

frmVersion::~frmVersion() = default;

QLabel *frmVersion::addLabel(const char *name, const QString &text, const QRect &twipsRect,
                             qreal gothicPoints)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (gothicPoints > 0)
        label->setFont(Fonts::gothic(gothicPoints));
    label->setGeometry(twipsRect);
    // The stand-in faces run a little wider than the faces the places were laid
    // out for; a label grows to the right rather than cut off its text.
    const int textWidth = label->fontMetrics().horizontalAdvance(text);
    if (textWidth > label->width())
        label->resize(textWidth, label->height());
    return label;
}

void frmVersion::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const int left = Twips::toPixels(RuleLeft);
    const int right = Twips::toPixels(RuleRight);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(left, Twips::toPixels(RuleGreyTop), right, Twips::toPixels(RuleGreyTop));
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(left, Twips::toPixels(RuleWhiteTop), right, Twips::toPixels(RuleWhiteTop));
}

// A label is clicked when the left button goes up over the label it went down on.
bool frmVersion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *label = static_cast<QLabel *>(watched);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (label == lblMail)
                lblMail_Click();
            else if (label == lblURL)
                lblURL_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmVersion::lblMail_Click()
{
    s_openLink(QUrl(QStringLiteral("mailto:") + lblMail->text()));
}

void frmVersion::lblURL_Click()
{
    s_openLink(QUrl(lblURL->text()));
}

void frmVersion::cmdOK_Click()
{
    close();
}

frmVersion *frmVersion::showInstance()
{
    return SingleWindow::show(s_instance, [] { return new frmVersion; });
}

void frmVersion::closeInstance()
{
    SingleWindow::close(s_instance);
}

frmVersion *frmVersion::instance()
{
    return s_instance;
}

void frmVersion::setLinkOpener(LinkOpener opener)
{
    s_openLink = opener ? std::move(opener) : LinkOpener(openWithDesktop);
}
