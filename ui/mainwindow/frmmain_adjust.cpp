// The Adjust Colour panel: hue, saturation and lightness in HSL or OKLCH,
// below the window's own controls. It is made when first opened; until then
// the window is as it always was and pays nothing for it.
//
// One colour: the panel's colour is made current as a swatch press makes one,
// through the three hexadecimal fields, and every other change of the sliders
// moves the panel. While the panel's own colour goes in, the window does not
// hand it back, so that the panel keeps its unrounded coordinates.

#include "frmmain.h"

#include "adjustpanel.h"
#include "adjustsettings.h"
#include "clipboardtext.h"
#include "librarygrid.h"
#include "windowshortcuts.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

void frmMain::createAdjustMenuItem()
{
    MenuEdit->addSeparator()->setObjectName(QStringLiteral("separatorAdjust"));
    MenuAdjust = MenuEdit->addAction(tr("Ad&just Colour"));
    MenuAdjust->setObjectName(QStringLiteral("MenuAdjust"));
    MenuAdjust->setCheckable(true);
    MenuAdjust->setShortcut(Qt::CTRL | Qt::Key_J);
    // Triggered by the user only: the restore at start sets the check itself
    // and has nothing to save.
    connect(MenuAdjust, &QAction::triggered, this, &frmMain::MenuAdjust_Click);
}

void frmMain::restoreAdjustPanel()
{
    const AdjustSettings::State state = AdjustSettings::load();
    if (!state.open)
        return;
    createAdjustPanel();
    MenuAdjust->setChecked(true);
    showAdjustPanel(true);
}

void frmMain::createAdjustPanel()
{
    if (m_adjustPanel)
        return;
    m_adjustDock = new QDockWidget(this);
    m_adjustDock->setObjectName(QStringLiteral("AdjustDock"));
    m_adjustDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // No title bar: the panel is part of the window, not a tool to undock.
    m_adjustDock->setTitleBarWidget(new QWidget(m_adjustDock));
    m_adjustPanel = new AdjustPanel(m_adjustDock);
    // The model last shown, also when the panel was closed at start.
    m_adjustPanel->setModel(AdjustSettings::load().model);
    m_adjustDock->setWidget(m_adjustPanel);
    m_adjustDock->hide();
    addDockWidget(Qt::BottomDockWidgetArea, m_adjustDock);

    connect(m_adjustPanel, &AdjustPanel::colorChosen, this, &frmMain::AdjustPanel_ColorChosen);
    connect(m_adjustPanel, &AdjustPanel::modelChanged, this, [this] { saveAdjustState(); });
    connect(m_adjustPanel, &AdjustPanel::stepsCopied, this,
            [](const QString &css) { ClipboardText::put(css); });
    // A colour from outside is shown once the turn of the event loop that
    // made it is over: a swatch or a typed code passes through colours of
    // one or two new channels, which would hand a grey a hue of their own.
    for (QScrollBar *slider : HScroll1) {
        connect(slider, &QScrollBar::valueChanged, this, [this] {
            if (m_adjustApplying || m_adjustDock->isHidden() || m_adjustFollowPending)
                return;
            m_adjustFollowPending = true;
            QMetaObject::invokeMethod(this, &frmMain::AdjustPanel_Follow, Qt::QueuedConnection);
        });
    }

    // After the window's own chain and the grids.
    QWidget *previous = lblLibrary;
    for (QWidget *next : m_adjustPanel->focusChain()) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The fields keep Ctrl+A and the like for editing unless told.
    auto *shortcuts = new WindowShortcuts(this);
    for (QLineEdit *field : m_adjustPanel->fields())
        shortcuts->watch(field);
}

void frmMain::MenuAdjust_Click(bool open)
{
    showAdjustPanel(open);
    saveAdjustState();
}

void frmMain::showAdjustPanel(bool open)
{
    if (open) {
        createAdjustPanel();
        m_adjustPanel->showColor(sliderChannels());
        m_adjustDock->show();
    } else if (m_adjustDock) {
        m_adjustDock->hide();
    }
}

void frmMain::saveAdjustState()
{
    AdjustSettings::State state;
    state.open = MenuAdjust->isChecked();
    if (m_adjustPanel)
        state.model = m_adjustPanel->model();
    AdjustSettings::save(state);
}

void frmMain::AdjustPanel_Follow()
{
    m_adjustFollowPending = false;
    if (!m_adjustDock->isHidden() && m_adjustPanel->color() != sliderChannels())
        m_adjustPanel->showColor(sliderChannels());
}

void frmMain::AdjustPanel_ColorChosen(const std::array<int, 3> &color)
{
    m_adjustApplying = true;
    enterColor(color[0], color[1], color[2]);
    m_adjustApplying = false;
}
