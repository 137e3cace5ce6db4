#pragma once

#include <QString>

// The text of the how-to-use window: 18 lines joined by CR LF, without a break
// after the last line. The blanks at either end of a line belong to it.
QString UsageText();
