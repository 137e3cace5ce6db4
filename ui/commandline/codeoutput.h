#pragma once

class QString;

// Standard output of `tintbox --pick`, where the code goes. A failed write
// (a full disk, a closed output) is a failed pick, not a silent success.
namespace CodeOutput {

// Called first in main, before the toolkit opens anything: each of standard
// input, output and error that is closed is put on /dev/null, so that no
// file or connection opened later takes its number (an X connection on
// descriptor 2 would get the error line written into it). A closed standard
// output is remembered as a failed write.
void guard();

// Writes the line; empty when it was written, else why not.
QString write(const QString &line);

} // namespace CodeOutput
