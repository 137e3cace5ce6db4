// Drag and drop: a colour dragged out of a sample swatch, a library slot or the
// preview, and a colour dropped on the preview, the sample swatches or the
// colour editor.

#include "frmmain.h"

#include "colorbox.h"
#include "colorcodes.h"
#include "colordrag.h"
#include "colordropfilter.h"
#include "fieldedit.h"
#include "librarygrid.h"
#include "popupdragstart.h"
#include "samplegrid.h"

#include <QDrag>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>

void frmMain::createDragAndDrop()
{
    m_drag = [](QDrag &drag) {
        // Started after the pop-up over the preview closed, the button may
        // already be up; a drag then would follow the pointer until a click.
        // Once run, the drag belongs to Qt, which may still need it to hand
        // its data over after the drop.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            drag.exec(Qt::CopyAction);
        else
            drag.deleteLater();
    };

    connect(lblSColor, &SampleGrid::dragStarted, this,
            [this](int index) { startColorDrag(lblSColor, lblSColor->backColor(index)); });
    connect(lblLibrary, &LibraryGrid::dragStarted, this,
            [this](int slot) { startColorDrag(lblLibrary, lblLibrary->backColor(slot)); });
    // A press on the preview opens the Edit pop-up at once (connected before
    // this); a left press can still become a drag from there.
    m_previewDrag = new PopupDragStart(MenuEdit, this);
    connect(Label1, &ColorBox::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
                if (button == Qt::LeftButton)
                    m_previewDrag->arm(pos);
            });
    connect(m_previewDrag, &PopupDragStart::dragRequested, this,
            [this] { startColorDrag(Label1, Label1->backColor()); });

    // The library takes no drops. In the frame, the labels and buttons leave
    // a drop to the frame; the fields would take it themselves.
    m_dropFilter = new ColorDropFilter(this);
    m_dropFilter->watch(Label1);
    m_dropFilter->watch(lblSColor);
    m_dropFilter->watch(Frame1);
    for (int c = 0; c < 3; ++c) {
        m_dropFilter->watch(Text2[c]);
        m_dropFilter->watch(Text1[c]);
        m_dropFilter->watch(HScroll1[c]);
    }
    connect(m_dropFilter, &ColorDropFilter::colorDropped, this, &frmMain::enterColor);
}

void frmMain::startColorDrag(QWidget *source, quint32 colorValue)
{
    auto *drag = new QDrag(source);
    drag->setMimeData(ColorDrag::mimeData(colorValue));
    drag->setPixmap(ColorDrag::pixmap(colorValue, source->devicePixelRatioF()));
    m_drag(*drag);
}
