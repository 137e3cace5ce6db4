#pragma once

// The toolkit's own messages during a pick from the command line. A pick
// that fails must say why in one line on standard error; the toolkit would
// add its warnings (about the session, or, when it cannot start at all, about
// the display in several lines before it aborts). While held, the messages
// are kept; a fatal one, or an exit the toolkit makes itself (when the
// display goes away), ends the program at once with exit status 2 and one
// line naming the cause.
namespace ToolkitMessages {

void hold();
// Writes the kept messages as the toolkit would have, and lets later ones
// through.
void release();
// Forgets the kept messages: the program has said what went wrong.
void drop();

} // namespace ToolkitMessages
