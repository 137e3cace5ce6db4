#pragma once

#include <QString>

#include <array>

class QFrame;
class QWidget;

// Sample text in the text colour on the background: ordinary text (16 px,
// regular) and the two sizes the guidelines count as large (24 px regular and
// 18.67 px bold), in CSS pixels of 1/96 inch: a frame filled with the
// background, holding a label for each.
namespace ContrastSample {

struct Line
{
    const char *objectName;
    const char *text;  // untranslated; QCoreApplication::translate("ContrastSample", text)
    double pixels;
    bool bold;
};
const std::array<Line, 3> &lines();

QFrame *create(QWidget *parent);
void setColors(QFrame *sample, const std::array<int, 3> &text, const std::array<int, 3> &background);

} // namespace ContrastSample
