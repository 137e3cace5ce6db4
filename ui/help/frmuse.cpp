#include "frmuse.h"

#include "fonts.h"
#include "singlewindow.h"
#include "twips.h"
#include "usagetext.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

QPointer<frmUse> frmUse::s_instance;

// A tool window: on X11 Qt marks it as a utility window, transient for the
// program's window group, which desktop panels list without a taskbar button
// of its own; it keeps its title bar and close box. Without minimise and
// maximise hints and with a fixed size it has a fixed dialog border.
frmUse::frmUse()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmUse"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("How to use"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tintbox-32.png")));
    // The size is that of the client area, so the button at the bottom stays
    // whole under any title bar.
    setFixedSize(Twips::rect(0, 0, 5100, 4290).size());

    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(120, 120, 4815, 3615));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setFont(Fonts::gothic(9));
    Label1->setAutoFillBackground(true);
    QPalette white = Label1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(white);

    // The window is no dialog and the button is neither its default nor its
    // cancel button: Escape leaves the window open, only "OK" or the close box
    // discard it.
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips::rect(1560, 3840, 1815, 375));
    cmdOK->setAutoDefault(false);
    cmdOK->setDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmUse::cmdOK_Click);

    Form_Load();
}

frmUse::~frmUse() = default;

void frmUse::Form_Load()
{
    Label1->setText(UsageText());
    // A translation longer than the English text takes more lines: the
    // window grows by them, and the button moves down, never over the text.
    const int missing = Label1->heightForWidth(Label1->width()) - Label1->height();
    if (missing > 0) {
        Label1->resize(Label1->width(), Label1->height() + missing);
        cmdOK->move(cmdOK->x(), cmdOK->y() + missing);
        setFixedSize(width(), height() + missing);
    }
}

void frmUse::cmdOK_Click()
{
    close();
}

frmUse *frmUse::showInstance()
{
    return SingleWindow::show(s_instance, [] { return new frmUse; });
}

void frmUse::closeInstance()
{
    SingleWindow::close(s_instance);
}

frmUse *frmUse::instance()
{
    return s_instance;
}
