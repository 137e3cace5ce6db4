#pragma once

#include <QImage>
#include <QLineEdit>

class QStyle;
class QStyleOption;

// A line edit that reports when it got the keyboard focus once the event that
// gave it is handled, so that a selection made then survives a focusing press.
//
// It repaints a new text without the window repainting around it. A field
// paints its text inside its text area only, so a text written by writeText()
// repaints that area alone. After each whole paint the ordinary way it keeps
// the pixels its paint left beneath the text (its face) and paints opaquely:
// a paint of the text area alone draws the face and the text over it. Any
// other paint means that something else changed, seen by an event or not (a
// style's animation, the window beneath): it shows the face once more and
// the field is repainted the ordinary way at once, keeping the face anew.
class FieldEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit FieldEdit(QWidget *parent = nullptr);
    Q_DISABLE_COPY(FieldEdit)

    // Writes the text as setText() does, but returns at once where setText()
    // would leave everything as it is: the same text, the cursor at its end,
    // nothing selected, no undo history, not modified and no keyboard focus.
    // Every move of a dragged thumb rewrites all six fields, and most of them
    // already hold their text.
    void writeText(const QString &text);

    // The rectangle the text is drawn in; QLineEdit clips its text to it.
    QRect textArea() const;

    // Whether the field keeps its face when it can (the default). Without,
    // it paints like any line edit, the window repainting what lies beneath.
    bool keepsFace() const { return m_keepsFace; }
    void setKeepsFace(bool keeps);
    // Whether the field paints opaquely from its kept face just now.
    bool paintsKeptFace() const { return !m_face.isNull(); }

    // Paints the frame and background for the style: the kept face where the
    // paint is of the text alone, otherwise what the given style paints, kept
    // when this paint shows the window beneath the whole field. Rendering the
    // field elsewhere than into its window always paints the ordinary way.
    void drawPanel(const QStyleOption &option, QPainter &painter, const QStyle &style);

signals:
    void gotFocus();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct FaceKey
    {
        int state = 0;
        qint64 palette = 0;
        QRect rect;
        QRect pixels;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const FaceKey &) const = default;
    };
    FaceKey faceKey(const QStyleOption &option, const QPainter &painter) const;
    const QImage *windowPixels(const QPainter &painter) const;
    bool paintsTextAlone(const QRegion &region) const;
    void drawFace(QPainter &painter) const;
    void forgetFace();
    void followApplicationStyle();

    bool m_focusedByPress = false;
    bool m_keepsFace = true;
    // The region of the paint under way.
    QRegion m_paintRegion;
    // The face in device pixels, and where the window's pixels it copies lie.
    QImage m_face;
    FaceKey m_faceKey;
    // Set while a paint that showed the face waits for the ordinary repaint.
    bool m_repaintQueued = false;
};
