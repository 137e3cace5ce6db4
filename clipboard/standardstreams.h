#pragma once

// Descriptors 0, 1 and 2 left closed by whoever started this program would
// be taken by the first files and connections it opens: the display's
// connection on descriptor 1 would then get the "ok" line. Opens /dev/null on
// each one that is closed; called before anything else is opened.
namespace StandardStreams {

void openClosed();

} // namespace StandardStreams
