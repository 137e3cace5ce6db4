#include "fieldedit.h"

#include "fieldstyle.h"

#include <QApplication>
#include <QBackingStore>
#include <QFocusEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

FieldEdit::FieldEdit(QWidget *parent)
    : QLineEdit(parent)
{
    followApplicationStyle();
}

void FieldEdit::followApplicationStyle()
{
    // The field's style is its own, so the application's setStyle() passes it
    // by; the application's old style is deleted once the new one is in use.
    setStyle(FieldStyle::forApplicationStyle());
    connect(QApplication::style(), &QObject::destroyed, this, &FieldEdit::followApplicationStyle,
            Qt::UniqueConnection);
}

void FieldEdit::writeText(const QString &text)
{
    if (text == QLineEdit::text() && cursorPosition() == text.size() && !hasSelectedText()
        && !isUndoAvailable() && !isRedoAvailable() && !isModified() && !hasFocus())
        return;
    // A new text repaints only where the text is drawn. QLineEdit would
    // repaint the whole field: its own repaints are held back while the text
    // changes, which also holds back those of the handlers of textChanged that
    // change this field's text again.
    const bool held = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, held);
    update(textArea());
}

QRect FieldEdit::textArea() const
{
    // As QLineEdit::paintEvent() clips its text.
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins());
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
    // events as well). Repainted the ordinary way at once, rather than once
    // its face was shown again.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ReadOnlyChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        forgetFace();
        break;
    case QEvent::ActivationChange:
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive))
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
    m_paintRegion = event->region();
    QLineEdit::paintEvent(event);
    m_paintRegion = QRegion();
}

bool FieldEdit::paintsTextAlone(const QRegion &region) const
{
    // Where a field above this one overlaps it, a paint here comes of that
    // field's paint: what this one shows there has not changed.
    QRegion rest = region - textArea();
    const QWidget *parent = parentWidget();
    if (rest.isEmpty() || !parent)
        return rest.isEmpty();
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto *field = qobject_cast<const FieldEdit *>(siblings[i]);
        if (field && field->isVisible())
            rest -= field->geometry().translated(-pos());
    }
    return rest.isEmpty();
}

void FieldEdit::drawPanel(const QStyleOption &option, QPainter &painter, const QStyle &style)
{
    const QImage *pixels = windowPixels(painter);
    if (!pixels) {
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        return;
    }
    if (!m_face.isNull()) {
        // Painting opaquely, nothing lies beneath to paint the frame over:
        // the face it is, the last look the field had.
        drawFace(painter);
        if ((!paintsTextAlone(m_paintRegion) || faceKey(option, painter) != m_faceKey)
            && !m_repaintQueued) {
            m_repaintQueued = true;
            QMetaObject::invokeMethod(this, &FieldEdit::forgetFace, Qt::QueuedConnection);
        }
        return;
    }
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    // Painted whole and not opaquely, the field found the window's painting
    // beneath all of it.
    if (!m_keepsFace || testAttribute(Qt::WA_OpaquePaintEvent) || option.rect != rect()
        || !(QRegion(rect()) - m_paintRegion).isEmpty())
        return;
    const FaceKey key = faceKey(option, painter);
    if (!pixels->rect().contains(key.pixels))
        return;
    m_face = pixels->copy(key.pixels);
    m_face.setDevicePixelRatio(1);
    m_faceKey = key;
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void FieldEdit::drawFace(QPainter &painter) const
{
    // Pixel for pixel where it was taken, even where the field begins on a
    // fraction of a device pixel.
    painter.save();
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    painter.drawImage(m_faceKey.pixels.topLeft(), m_face);
    painter.restore();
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
                   painter.deviceTransform().mapRect(QRectF(rect())).toAlignedRect(),
                   option.direction};
}

const QImage *FieldEdit::windowPixels(const QPainter &painter) const
{
    // Only a paint into the window's own backing store shows the window's
    // painting beneath the field; rendering the field elsewhere does not.
    QBackingStore *store = window()->backingStore();
    const QPaintEngine *engine = painter.paintEngine();
    if (!store || !engine || engine->paintDevice() != store->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage *>(engine->paintDevice());
}

void FieldEdit::forgetFace()
{
    m_repaintQueued = false;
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
