#include "fieldedit.h"

#include "fieldstyle.h"

#include <QBackingStore>
#include <QFocusEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

FieldEdit::FieldEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setStyle(FieldStyle::instance());
}

void FieldEdit::writeText(const QString &text)
{
    if (text == QLineEdit::text() && cursorPosition() == text.size() && !hasSelectedText()
        && !isUndoAvailable() && !isRedoAvailable() && !isModified() && !hasFocus())
        return;
    setText(text);
}

void FieldEdit::setKeepsFace(bool keeps)
{
    m_keepsFace = keeps;
    forgetFace();
}

bool FieldEdit::event(QEvent *event)
{
    const bool handled = QLineEdit::event(event);
    switch (event->type()) {
    // The face may look different now: the field's own frame, or what lies
    // beneath it (the field's parent and the siblings below it get these
    // events as well).
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ReadOnlyChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
        forgetFace();
        break;
    case QEvent::ActivationChange:
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive))
            forgetFace();
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        // Only a style that shows hovering asks for these events.
        forgetFace();
        break;
    default:
        break;
    }
    return handled;
}

void FieldEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        m_focusedByPress = true;
    else
        emit gotFocus();
}

void FieldEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_focusedByPress) {
        m_focusedByPress = false;
        emit gotFocus();
    }
}

void FieldEdit::paintEvent(QPaintEvent *event)
{
    // Painted whole and not opaquely, the field finds the window's painting
    // beneath all of it.
    m_mayKeepFace = m_keepsFace && m_face.isNull() && !testAttribute(Qt::WA_OpaquePaintEvent)
                    && (QRegion(rect()) - event->region()).isEmpty();
    QLineEdit::paintEvent(event);
    m_mayKeepFace = false;
}

void FieldEdit::drawPanel(const QStyleOption &option, QPainter &painter, const QStyle &style)
{
    if (!m_face.isNull()) {
        if (faceKey(option, painter) == m_faceKey) {
            painter.drawImage(QPointF(option.rect.topLeft()), m_face);
            return;
        }
        // Something changed the face without an event saying so. This paint
        // draws the frame over the old face; the next one starts afresh.
        forgetFace();
    }
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    if (m_mayKeepFace && option.rect == rect()) {
        m_face = backingStorePixels(painter);
        m_faceKey = faceKey(option, painter);
        setAttribute(Qt::WA_OpaquePaintEvent, !m_face.isNull());
    }
}

FieldEdit::FaceKey FieldEdit::faceKey(const QStyleOption &option, const QPainter &painter) const
{
    // Keyboard navigation marks every widget of the window without repainting
    // it, and the pointer over a widget only shows where the style asked for
    // hover events.
    QStyle::State state = option.state & ~QStyle::State_KeyboardFocusChange;
    if (!testAttribute(Qt::WA_Hover))
        state &= ~QStyle::State_MouseOver;
    return FaceKey{int(state), option.palette.cacheKey(), option.rect,
                   painter.deviceTransform().mapRect(QRectF(option.rect)).toAlignedRect().size(),
                   option.direction};
}

QImage FieldEdit::backingStorePixels(const QPainter &painter) const
{
    // Only a paint into the window's own backing store shows the window's
    // painting beneath the field; rendering the field elsewhere does not.
    QBackingStore *store = window()->backingStore();
    const QPaintEngine *engine = painter.paintEngine();
    if (!store || !engine || engine->paintDevice() != store->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return {};
    const auto *image = static_cast<const QImage *>(engine->paintDevice());
    const QRect pixels = painter.deviceTransform().mapRect(QRectF(rect())).toAlignedRect();
    if (!image->rect().contains(pixels))
        return {};
    QImage copy = image->copy(pixels);
    copy.setDevicePixelRatio(image->devicePixelRatio());
    return copy;
}

void FieldEdit::forgetFace()
{
    if (!m_face.isNull()) {
        m_face = QImage();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // Repainted whole, the field keeps its face anew.
    update();
    // A field above that overlaps this one shows it through its corners, and
    // paints whole only while it does not paint opaquely either.
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        auto *field = qobject_cast<FieldEdit *>(siblings[i]);
        if (field && field->geometry().intersects(geometry()))
            field->forgetFace();
    }
}
