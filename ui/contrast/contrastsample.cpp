/*
 * Builds the contrast sample. lines() holds three lines, each with an object name, an untranslated
 * caption, a size in CSS pixels and a weight. create makes a frame that fills its own background
 * and adds one label per line, with the size turned into points. setColors sets the frame's
 * palette, which its labels inherit.
 */
#include "contrastsample.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace ContrastSample {

const std::array<Line, 3> &lines()
{
    // 56/3 is 18.67 px, the same as 14 pt, which is the bold size the guidelines count as large.
    static const std::array<Line, 3> sample = {{
        {"SampleNormal", QT_TRANSLATE_NOOP("ContrastSample", "Ordinary text, 16 px"), 16.0, false},
        {"SampleLarge", QT_TRANSLATE_NOOP("ContrastSample", "Large text, 24 px"), 24.0, false},
        {"SampleLargeBold", QT_TRANSLATE_NOOP("ContrastSample", "Large bold text, 18.67 px"), 56.0 / 3.0,
         true},
    }};
    return sample;
}

QFrame *create(QWidget *parent)
{
    auto *sample = new QFrame(parent);
    sample->setAutoFillBackground(true);
    sample->setAccessibleName(QCoreApplication::translate("ContrastSample", "Sample text"));
    auto *layout = new QVBoxLayout(sample);
    for (const Line &line : lines()) {
        auto *label = new QLabel(QCoreApplication::translate("ContrastSample", line.text), sample);
        label->setObjectName(QString::fromLatin1(line.objectName));
        label->setTextFormat(Qt::PlainText);
        // A point size, since pixel sizes are whole: a CSS pixel is 1/96 inch
        // and a point 1/72, on the screen's logical resolution.
        QFont font = label->font();
        // Uses the frame's logical resolution at creation. For 16 px at 96 dpi this gives 16 × 72
        // / 96 = 12 pt; at 120 dpi it gives 9.6 pt.
        font.setPointSizeF(line.pixels * 72.0 / sample->logicalDpiY());
        font.setBold(line.bold);
        label->setFont(font);
        layout->addWidget(label);
    }
    return sample;
}

void setColors(QFrame *sample, const std::array<int, 3> &text, const std::array<int, 3> &background)
{
    const QColor textColor(text[0], text[1], text[2]);
    const QColor backgroundColor(background[0], background[1], background[2]);
    QPalette palette = sample->palette();
    // If both colours are already in place the palette is left alone, so a refresh with unchanged
    // colours makes no palette change.
    if (palette.color(QPalette::WindowText) == textColor
        && palette.color(QPalette::Window) == backgroundColor)
        return;
    // The labels take both from the frame.
    palette.setColor(QPalette::WindowText, textColor);
    palette.setColor(QPalette::Window, backgroundColor);
    sample->setPalette(palette);
}

} // namespace ContrastSample
