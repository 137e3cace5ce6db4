#pragma once

#include <QImage>
#include <QLineEdit>

class QStyle;
class QStyleOption;

// A line edit that reports when it got the keyboard focus once the event that
// gave it is handled, so that a selection made then survives a focusing press.
//
// It repaints its text without the window repainting around it: it keeps the
// frame and background of its first whole paint (its face) and then paints
// opaquely, the face and the text over it. Whatever could change the face
// makes it paint the ordinary way once more and keep the face anew.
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

    // Whether the field keeps its face when it can (the default). Without,
    // it paints like any line edit, the window repainting what lies beneath.
    bool keepsFace() const { return m_keepsFace; }
    void setKeepsFace(bool keeps);
    // Whether the field paints opaquely from its kept face just now.
    bool paintsKeptFace() const { return !m_face.isNull(); }

    // Paints the frame and background for the style: the kept face when it
    // suits the option, otherwise what the given style paints, kept when this
    // paint shows the window beneath the whole field.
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
        QSize pixels;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const FaceKey &) const = default;
    };
    FaceKey faceKey(const QStyleOption &option, const QPainter &painter) const;
    QImage backingStorePixels(const QPainter &painter) const;
    void forgetFace();

    bool m_focusedByPress = false;
    bool m_keepsFace = true;
    // Set while a paint may keep the face: the window has just painted all
    // that lies beneath the field.
    bool m_mayKeepFace = false;
    QImage m_face;
    FaceKey m_faceKey;
};
