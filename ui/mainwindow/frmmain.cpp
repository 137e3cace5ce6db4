#include "frmmain.h"

#include "channelscrollbar.h"
#include "colorbox.h"
#include "colorcodes.h"
#include "fieldedit.h"
#include "fonts.h"
#include "frmcontrast.h"
#include "frmuse.h"
#include "frmversion.h"
#include "librarygrid.h"
#include "samplegrid.h"
#include "twips.h"
#include "windowshortcuts.h"
#include "wrapbutton.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int ClientWidth = 10965;
constexpr int ClientHeight = 4935;
constexpr int OuterWidthShown = 11085;
// The outer width counts a border of 60 twips on either side of the client area.
constexpr int BorderWidths = OuterWidthShown - ClientWidth;

// A sentence apiece rather than a channel's name put into one: the
// channel's word can take another form, or place, in another language.
//: A channel's slider, as a screen reader names it.
const char *const ChannelNames[3] = {QT_TRANSLATE_NOOP("frmMain", "Red"),
                                     QT_TRANSLATE_NOOP("frmMain", "Green"),
                                     QT_TRANSLATE_NOOP("frmMain", "Blue")};
const char *const ReadoutNames[3] = {QT_TRANSLATE_NOOP("frmMain", "Red readout"),
                                     QT_TRANSLATE_NOOP("frmMain", "Green readout"),
                                     QT_TRANSLATE_NOOP("frmMain", "Blue readout")};
const char *const HexadecimalNames[3] = {QT_TRANSLATE_NOOP("frmMain", "Red hexadecimal"),
                                         QT_TRANSLATE_NOOP("frmMain", "Green hexadecimal"),
                                         QT_TRANSLATE_NOOP("frmMain", "Blue hexadecimal")};
const char *const DecimalNames[3] = {QT_TRANSLATE_NOOP("frmMain", "Red decimal"),
                                     QT_TRANSLATE_NOOP("frmMain", "Green decimal"),
                                     QT_TRANSLATE_NOOP("frmMain", "Blue decimal")};
const char *const HexadecimalTips[3] = {
    QT_TRANSLATE_NOOP("frmMain", "Input \"red\" value between 0~9 and A~F"),
    QT_TRANSLATE_NOOP("frmMain", "Input \"green\" value between 0~9 and A~F"),
    QT_TRANSLATE_NOOP("frmMain", "Input \"blue\" value between 0~9 and A~F")};
const char *const DecimalTips[3] = {QT_TRANSLATE_NOOP("frmMain", "Input \"red\" value between 0 and 255"),
                                    QT_TRANSLATE_NOOP("frmMain", "Input \"green\" value between 0 and 255"),
                                    QT_TRANSLATE_NOOP("frmMain", "Input \"blue\" value between 0 and 255")};

// The frame's copy buttons, of fixed size.
const char *const CopyCaptions[3] = {
    //: A button of fixed size with little room beside the English text: keep it as short.
    QT_TRANSLATE_NOOP("frmMain", "CopyHTML(&H)"),
    //: A button of fixed size with little room beside the English text: keep it as short.
    QT_TRANSLATE_NOOP("frmMain", "Copy#HTML(&T)"),
    //: A button of fixed size with little room beside the English text: keep it as short.
    QT_TRANSLATE_NOOP("frmMain", "CopyRGB(&R)")};

// Widens a button evenly on both sides, by at most `most` pixels each, until
// its caption fits the room its style leaves; a caption that fits changes
// nothing.
void widenToCaption(QPushButton *button, int most)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int missing = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() - room.width();
    if (missing <= 0)
        return;
    const int each = std::min((missing + 1) / 2, most);
    button->setGeometry(button->geometry().adjusted(-each, 0, each, 0));
}

template<typename W>
W *place(W *widget, const char *name, const QRect &twipsRect)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsRect);
    return widget;
}

} // namespace

frmMain::frmMain(const QString &libraryFile, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_library(libraryFile)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tintbox"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tintbox-32.png")));
    // The window's own font, used by the buttons and by the labels that have
    // none of their own.
    setFont(Fonts::windowFont());

    m_showMessage = [this](MessageKind kind, const QString &text) {
        QMessageBox box(kind == MessageKind::Error ? QMessageBox::Warning : QMessageBox::NoIcon,
                        QStringLiteral("Tintbox"), text, QMessageBox::Ok, this);
        box.exec();
    };
    m_end = [](int exitCode) { QCoreApplication::exit(exitCode); };

    createControls();
    createMenus();
    createPickMenuItem();
    createPaletteMenuItems();
    createContrastMenuItem();
    createFormatsMenuItems();
    createAdjustMenuItem();
    connectHandlers();
    createDragAndDrop();
    setFocusOrder();
    // A fixed single border: the window takes the size of its client area and
    // the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    using Twips::rect;
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    setCentralWidget(m_client);

    createSamplePalette(m_client);

    Label1 = place(new ColorBox(m_client), "Label1", rect(2640, 0, 2715, 1635));
    Label1->setAccessibleName(tr("Colour preview"));

    const int sliderTop[3] = {1680, 2160, 2640};
    const int sliderWidth[3] = {2760, 2760, 2745};
    for (int c = 0; c < 3; ++c) {
        auto *bar = new ChannelScrollBar(m_client);
        bar->setObjectName(QStringLiteral("HScroll1_%1").arg(c));
        bar->setGeometry(rect(2640, sliderTop[c], sliderWidth[c], 495));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setAccessibleName(tr(ChannelNames[c]));
        HScroll1[c] = bar;
    }

    // The channel readouts are never shown; an add to the library once took its
    // decimal code from them.
    const char *const readoutNames[3] = {"lblR", "lblG", "lblB"};
    const Qt::GlobalColor readoutColors[3] = {Qt::red, Qt::green, Qt::blue};
    const QFont gothic12 = Fonts::gothic(12);
    for (int c = 0; c < 3; ++c) {
        auto *readout = place(new QLabel(QStringLiteral("0"), m_client), readoutNames[c],
                              rect(2760, 120 + 360 * c, 495, 255));
        readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        readout->setFont(gothic12);
        // Plain text and a name of its own keep every rewrite cheap: without a
        // name a label looks one up from its text for the accessibility event.
        readout->setTextFormat(Qt::PlainText);
        readout->setAccessibleName(tr(ReadoutNames[c]));
        QPalette palette = readout->palette();
        palette.setColor(QPalette::Window, readoutColors[c]);
        readout->setPalette(palette);
        readout->setAutoFillBackground(true);
        readout->setVisible(false);
        ChannelReadouts[c] = readout;
    }

    //: A button of fixed size; the text wraps onto three short lines at most.
    cmdAddLibrary = place(new WrapButton(tr("Add to Library(&A)"), m_client), "cmdAddLibrary",
                          rect(4800, 3360, 975, 735));
    cmdAddLibrary->setToolTip(tr("Save your favourite color"));
    //: A button of fixed size with little room beside the English text: keep it as short.
    cmdExit = place(new QPushButton(tr("End(&X)"), m_client), "cmdExit", rect(4800, 4200, 975, 495));
    cmdLookLibrary = place(new QPushButton(QStringLiteral("<<"), m_client), "cmdLookLibrary",
                           rect(5520, 960, 375, 2295));
    cmdLookLibrary->setToolTip(tr("Close Library"));
    cmdLookLibrary->setAccessibleName(tr("Close Library"));

    createFrame(m_client);
    createLibraryPanel(m_client);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
}

void frmMain::createFrame(QWidget *client)
{
    using Twips::rect;
    const QFont gothic12 = Fonts::gothic(12);
    //: The title of a frame of fixed size: keep it short.
    Frame1 = place(new QGroupBox(tr("Direct Input"), client), "Frame1", rect(120, 3240, 4455, 1455));
    Frame1->setFont(gothic12);

    auto *label13 = place(new QLabel(QStringLiteral("HTML＃"), Frame1), "Label13",
                          rect(120, 435, 855, 255));
    label13->setFont(gothic12);
    auto *label12 = place(new QLabel(QStringLiteral("RGB"), Frame1), "Label12_0",
                          rect(360, 900, 540, 255));
    label12->setFont(gothic12);

    const QFont fieldFont = Fonts::fieldFont();
    const int hexLeft[3] = {960, 1560, 2160};
    const int decimalLeft[3] = {960, 1545, 2160};
    for (int c = 0; c < 3; ++c) {

        auto *hex = new FieldEdit(Frame1);
        hex->setObjectName(QStringLiteral("Text2_%1").arg(c));
        hex->setGeometry(rect(hexLeft[c], 360, 615, 450));
        hex->setAlignment(Qt::AlignCenter);
        hex->setMaxLength(2);
        hex->setFont(fieldFont);
        hex->setToolTip(tr(HexadecimalTips[c]));
        hex->setAccessibleName(tr(HexadecimalNames[c]));
        Text2[c] = hex;

        auto *decimal = new FieldEdit(Frame1);
        decimal->setObjectName(QStringLiteral("Text1_%1").arg(c));
        decimal->setGeometry(rect(decimalLeft[c], 840, 615, 450));
        decimal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        decimal->setMaxLength(3);
        decimal->setFont(fieldFont);
        decimal->setToolTip(tr(DecimalTips[c]));
        decimal->setAccessibleName(tr(DecimalNames[c]));
        Text1[c] = decimal;
    }
    label13->setBuddy(Text2[0]);
    label12->setBuddy(Text1[0]);

    cmdCopyHexadecimalNotSharp = place(new QPushButton(tr(CopyCaptions[0]), Frame1),
                                       "cmdCopyHexadecimalNotSharp", rect(2880, 360, 1455, 255));
    cmdCopyHexadecimalNotSharp->setToolTip(tr("Copy with Hexadecimal format(no #)"));
    // Alt+H belongs to the Help menu; two equal shortcuts would cancel each other.
    // The copy stays on Ctrl+H.
    cmdCopyHexadecimalNotSharp->setShortcut(QKeySequence());
    cmdCopyHexadecimal =
        place(new QPushButton(tr(CopyCaptions[1]), Frame1), "cmdCopyHexadecimal", rect(2880, 600, 1455, 255));
    cmdCopyHexadecimal->setToolTip(tr("Copy with Hexadecimal format(with #)"));
    cmdCopyDecimal =
        place(new QPushButton(tr(CopyCaptions[2]), Frame1), "cmdCopyDecimal", rect(2880, 960, 1455, 255));
    cmdCopyDecimal->setToolTip(tr("Copy with Decimal(RGB) format"));
    // The frame's font is for its caption; the buttons keep the window's.
    // A translated caption longer than the button's room widens it evenly
    // into the frame's free margins, as far as they go: 105 twips either side.
    // The English captions fit, and are not measured.
    QPushButton *const copyButtons[3] = {cmdCopyHexadecimalNotSharp, cmdCopyHexadecimal, cmdCopyDecimal};
    for (int i = 0; i < 3; ++i) {
        copyButtons[i]->setFont(font());
        if (copyButtons[i]->text() != QLatin1String(CopyCaptions[i]))
            widenToCaption(copyButtons[i], Twips::toPixels(105));
    }
}

void frmMain::createLibraryPanel(QWidget *client)
{
    using Twips::rect;
    lblLibrary = new LibraryGrid(client);
    lblLibrary->setObjectName(QStringLiteral("lblLibrary"));
    //: The name a screen reader gives the grid of saved colours.
    lblLibrary->setAccessibleName(tr("Library"));
    for (int i = 0; i < Library::SlotCount; ++i)
        showSlot(i);
    //: A button of fixed size with little room beside the English text: keep it as short.
    cmdInitialize = place(new QPushButton(tr("Initialize Library(&I)"), client), "cmdInitialize",
                          rect(8280, 4440, 2295, 375));
    cmdInitialize->setToolTip(tr("Library will be formatted"));
}

void frmMain::createSamplePalette(QWidget *client)
{
    lblSColor = new SampleGrid(client);
    lblSColor->setObjectName(QStringLiteral("lblSColor"));
    lblSColor->setAccessibleName(tr("Sample colours"));
}

void frmMain::createMenus()
{
    auto action = [this](QMenu *menu, const char *name, const QString &caption,
                         QKeyCombination shortcut = QKeyCombination()) {
        auto *item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        if (shortcut != QKeyCombination())
            item->setShortcut(shortcut);
        return item;
    };
    auto menu = [this](const char *name, const QString &caption) {
        auto *m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("_title"));
        return m;
    };

    MenuFile = menu("MenuFile", tr("File(&F)"));
    MenuExit = action(MenuFile, "MenuExit", tr("Exit(&X)"), Qt::CTRL | Qt::Key_X);

    MenuEdit = menu("MenuEdit", tr("Edit(&E)"));
    MenuCopyHexadecimalNotSharp =
        action(MenuEdit, "MenuCopyHexadecimalNotSharp", tr("Copy(FFFFFF)(&H)"), Qt::CTRL | Qt::Key_H);
    MenuCopyHexadecimal =
        action(MenuEdit, "MenuCopyHexadecimal", tr("Copy(#FFFFFF)(&T)"), Qt::CTRL | Qt::Key_T);
    MenuCopyDecimal = action(MenuEdit, "MenuCopyDecimal", tr("Copy(255,255,255)(&R)"), Qt::CTRL | Qt::Key_R);

    // The slot pop-up sits in the menu bar's order but is never shown there.
    //: The title of a library slot's pop-up menu; the menu bar never shows it.
    LMenuCopy = menu("LMenuCopy", tr("LCopy(&C)"));
    LMenuCopy->menuAction()->setVisible(false);
    LMenuCopyHexadecimalNotSharp = action(LMenuCopy, "LMenuCopyHexadecimalNotSharp", tr("Copy(FFFFFF)"));
    LMenuCopyHexadecimal = action(LMenuCopy, "LMenuCopyHexadecimal", tr("Copy(#FFFFFF)"));
    LMenuCopyDecimal = action(LMenuCopy, "LMenuCopyDecimal", tr("Copy(255,255,255)"));
    LMenuCopy->addSeparator()->setObjectName(QStringLiteral("separator0"));
    LMenuDelete = action(LMenuCopy, "LMenuDelete", tr("Delete(&D)"));

    MenuLibrary = menu("MenuLibrary", tr("Library(&L)"));
    MenuAddLibrary = action(MenuLibrary, "MenuAddLibrary", tr("AddLibrary(&A)"), Qt::CTRL | Qt::Key_A);
    MenuLookLibrary = action(MenuLibrary, "MenuLookLibrary", tr("LookLibrary(&O)"), Qt::CTRL | Qt::Key_O);
    MenuLookLibrary->setEnabled(false);
    MenuCloseLibrary = action(MenuLibrary, "MenuCloseLibrary", tr("CloseLibrary(&Q)"), Qt::CTRL | Qt::Key_Q);
    MenuLibrary->addSeparator()->setObjectName(QStringLiteral("separator1"));
    MenuInitialize = action(MenuLibrary, "MenuInitialize", tr("InitializeLibrary(&I)"), Qt::CTRL | Qt::Key_P);

    MenuHelp = menu("MenuHelp", tr("Help(&H)"));
    MenuUse = action(MenuHelp, "MenuUse", tr("How to Use(&U)"), Qt::CTRL | Qt::Key_U);
    MenuHelp->addSeparator()->setObjectName(QStringLiteral("separator2"));
    MenuInfo = action(MenuHelp, "MenuInfo", tr("Version(&V)"), Qt::CTRL | Qt::Key_V);

    createCssMenus();
}

void frmMain::connectHandlers()
{
    for (int c = 0; c < 3; ++c) {
        // valueChanged comes only when the value differs, synchronously inside
        // setValue; while the thumb is dragged the value follows it.
        connect(HScroll1[c], &QScrollBar::valueChanged, this, [this, c] {
            if (HScroll1[c]->isSliderDown())
                HScroll1_Scroll(c);
            else
                HScroll1_Change(c);
        });
        // textChanged likewise comes only for a different text, typed or set.
        connect(Text1[c], &QLineEdit::textChanged, this, [this, c] { Text1_Change(c); });
        connect(Text1[c], &FieldEdit::gotFocus, this, [this, c] { Text1_GotFocus(c); });
        connect(Text2[c], &QLineEdit::textChanged, this, [this, c] { Text2_Change(c); });
        connect(Text2[c], &FieldEdit::gotFocus, this, [this, c] { Text2_GotFocus(c); });
    }
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);

    connect(lblSColor, &SampleGrid::mouseDown, this,
            [this](int index) { lblSColor_MouseDown(index); });
    // From the keyboard a swatch picks as a press does.
    connect(lblSColor, &SampleGrid::activated, this, &frmMain::lblSColor_MouseDown);
    connect(lblLibrary, &LibraryGrid::mouseDown, this,
            [this](int index, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
                ShowSlotMenu(index, button, pos);
            });
    connect(lblLibrary, &LibraryGrid::clicked, this, &frmMain::lblColor_Click);
    // From the keyboard Enter is the click, and the Menu key the right press.
    connect(lblLibrary, &LibraryGrid::activated, this, &frmMain::lblColor_Click);
    connect(lblLibrary, &LibraryGrid::menuRequested, this,
            [this](int index, QPoint pos) { ShowSlotMenu(index, Qt::RightButton, pos); });
    connect(Label1, &ColorBox::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { Label1_MouseDown(pos); });

    // Buttons only forward to the menu items that do the same.
    connect(cmdAddLibrary, &QPushButton::clicked, this, &frmMain::MenuAddLibrary_Click);
    connect(cmdCopyHexadecimalNotSharp, &QPushButton::clicked, this,
            &frmMain::MenuCopyHexadecimalNotSharp_Click);
    connect(cmdCopyHexadecimal, &QPushButton::clicked, this, &frmMain::MenuCopyHexadecimal_Click);
    connect(cmdCopyDecimal, &QPushButton::clicked, this, &frmMain::MenuCopyDecimal_Click);
    connect(cmdInitialize, &QPushButton::clicked, this, &frmMain::MenuInitialize_Click);
    connect(cmdLookLibrary, &QPushButton::clicked, this, &frmMain::MenuLookLibrary_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);

    connect(MenuExit, &QAction::triggered, this, &frmMain::MenuExit_Click);
    connect(MenuCopyHexadecimalNotSharp, &QAction::triggered, this,
            &frmMain::MenuCopyHexadecimalNotSharp_Click);
    connect(MenuCopyHexadecimal, &QAction::triggered, this, &frmMain::MenuCopyHexadecimal_Click);
    connect(MenuCopyDecimal, &QAction::triggered, this, &frmMain::MenuCopyDecimal_Click);
    connect(LMenuCopyHexadecimalNotSharp, &QAction::triggered, this,
            &frmMain::LMenuCopyHexadecimalNotSharp_Click);
    connect(LMenuCopyHexadecimal, &QAction::triggered, this, &frmMain::LMenuCopyHexadecimal_Click);
    connect(LMenuCopyDecimal, &QAction::triggered, this, &frmMain::LMenuCopyDecimal_Click);
    connect(LMenuDelete, &QAction::triggered, this, &frmMain::LMenuDelete_Click);
    connect(MenuAddLibrary, &QAction::triggered, this, &frmMain::MenuAddLibrary_Click);
    connect(MenuLookLibrary, &QAction::triggered, this, &frmMain::MenuLookLibrary_Click);
    connect(MenuCloseLibrary, &QAction::triggered, this, &frmMain::MenuLookLibrary_Click);
    connect(MenuInitialize, &QAction::triggered, this, &frmMain::MenuInitialize_Click);
    connect(MenuUse, &QAction::triggered, this, &frmMain::MenuUse_Click);
    connect(MenuInfo, &QAction::triggered, this, &frmMain::MenuInfo_Click);

    auto *shortcuts = new WindowShortcuts(this);
    for (int c = 0; c < 3; ++c) {
        shortcuts->watch(Text1[c]);
        shortcuts->watch(Text2[c]);
    }
}

void frmMain::setFocusOrder()
{
    const QWidget *const order[] = {
        Text2[0], Text2[1], Text2[2], cmdCopyHexadecimal, cmdCopyHexadecimalNotSharp,
        cmdAddLibrary, cmdLookLibrary, Text1[0], Text1[1], cmdCopyDecimal,
        HScroll1[0], HScroll1[1], HScroll1[2], cmdExit, cmdInitialize, Text1[2],
    };
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
    // The two grids come after the last control, each one stop.
    setTabOrder(Text1[2], lblSColor);
    setTabOrder(lblSColor, lblLibrary);
}

bool frmMain::StartUp()
{
    const QString tip = tr("Right-click, and Copy or Delete");
    for (int i = 0; i < Library::SlotCount; ++i) {
        lblLibrary->setLabelToolTip(i, LibraryGrid::Label::Swatch, tip);
        lblLibrary->setLabelToolTip(i, LibraryGrid::Label::Hexadecimal, tip);
        lblLibrary->setLabelToolTip(i, LibraryGrid::Label::Decimal, tip);
    }
    Label1->setBackColor(ColorCodes::ColorValue(0, 0, 0));
    Text2[0]->setText(QStringLiteral("00"));
    for (int c = 0; c < 3; ++c)
        Text1[c]->setText(QStringLiteral("0"));
    m_libraryState = 0;

    if (const auto error = m_library.LoadLibrary()) {
        const QString file = QFileInfo(m_library.fileName()).absoluteFilePath();
        const QString where = error->line > 0 ? tr("\"%1\", line %2").arg(file).arg(error->line)
                                              : QStringLiteral("\"%1\"").arg(file);
        showMessage(MessageKind::Error, tr("Cannot read the library file %1: %2.").arg(where, error->what));
        return false;
    }
    showLibrary();
    FillSamplePalette();
    restoreAdjustPanel();

    Text2[0]->setFocus(Qt::OtherFocusReason);
    Timer1->start();
    // Following the file waits for the first paint (showEvent).
    return true;
}

void frmMain::setOuterWidth(int outerTwips)
{
    m_outerWidthTwips = outerTwips;
    m_client->setFixedWidth(Twips::toPixels(outerTwips - BorderWidths));
}

void frmMain::showMessage(MessageKind kind, const QString &text)
{
    m_showMessage(kind, text);
}

void frmMain::endProgram()
{
    frmUse::closeInstance();
    frmVersion::closeInstance();
    frmContrast::closeInstance();
    m_end(0);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_libraryWatcher && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Following the library file is no part of what the user waits for at
    // start, and its first read of the file would stand between the map and
    // the paint. Queued from the first expose, it runs once the window's
    // first paint has gone to the screen.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, [this] { watchLibraryFile(); }, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::Form_Unload()
{
    // No command of its own: the file's slots are written again, taken from
    // the file itself if another window changed it, so the close can rewrite
    // the library but never erase what another window saved.
    reportSave(m_library.saveRewrite());
    endProgram();
}

void frmMain::cmdExit_Click()
{
    endProgram();
}

void frmMain::MenuExit_Click()
{
    endProgram();
}

void frmMain::MenuUse_Click()
{
    frmUse::showInstance();
}

void frmMain::MenuInfo_Click()
{
    frmVersion::showInstance();
}
