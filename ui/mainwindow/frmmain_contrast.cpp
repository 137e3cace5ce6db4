// The contrast check: a window of its own that compares the current colour
// with another. It is made when first opened; until then the main window
// hands it nothing, and once it is closed it is gone with its connections.

#include "frmmain.h"

#include "frmcontrast.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>

void frmMain::createContrastMenuItem()
{
    MenuEdit->addSeparator()->setObjectName(QStringLiteral("separatorContrast"));
    MenuContrast = MenuEdit->addAction(tr("Contrast Check(&K)…"));
    MenuContrast->setObjectName(QStringLiteral("MenuContrast"));
    MenuContrast->setShortcut(Qt::CTRL | Qt::Key_K);
    connect(MenuContrast, &QAction::triggered, this, &frmMain::MenuContrast_Click);
}

void frmMain::MenuContrast_Click()
{
    const bool opened = frmContrast::instance();
    frmContrast *window = frmContrast::showInstance(sliderChannels());
    if (opened)
        return;
    // The sliders hold the current colour; the window shows their changes
    // once for each turn of the event loop.
    for (QScrollBar *slider : HScroll1) {
        connect(slider, &QScrollBar::valueChanged, window,
                [this, window] { window->followColor(sliderChannels()); });
    }
}
