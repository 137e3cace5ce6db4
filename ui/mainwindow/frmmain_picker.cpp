// Picking a colour from anywhere on the screen. The item is in the Edit menu,
// so the preview's pop-up offers it too. A picked colour enters as a
// sample swatch's does: its three pairs written into the hexadecimal fields.

#include "frmmain.h"

#include "colorpick.h"

#include <QAction>
#include <QColor>
#include <QMenu>

void frmMain::createPickMenuItem()
{
    MenuEdit->addSeparator()->setObjectName(QStringLiteral("separatorPick"));
    MenuPickColor = MenuEdit->addAction(tr("Pick from Screen(&S)"));
    MenuPickColor->setObjectName(QStringLiteral("MenuPickColor"));
    MenuPickColor->setShortcut(Qt::CTRL | Qt::Key_E);
    connect(MenuPickColor, &QAction::triggered, this, &frmMain::MenuPickColor_Click);
}

void frmMain::MenuPickColor_Click()
{
    if (!m_colorPick) {
        m_colorPick = new ColorPick(this);
        connect(m_colorPick, &ColorPick::picked, this,
                [this](const QColor &color) {
                    enterColor(color.red(), color.green(), color.blue());
                    rememberColor({color.red(), color.green(), color.blue()});
                });
        connect(m_colorPick, &ColorPick::failed, this,
                [this](const QString &why) { showMessage(MessageKind::Error, why); });
    }
    m_colorPick->start();
}
