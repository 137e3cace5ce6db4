#pragma once

class QString;

// Standard output of `tintbox --pick`, where the code goes. A failed write
// (a full disk, a closed output) is a failed pick, not a silent success.
namespace CodeOutput {

// Called before the toolkit opens anything: a closed standard output is put
// on /dev/null, so that no connection the toolkit opens later takes its
// number and gets the code written into it. Remembered as a failed write.
void guard();

// Writes the line; empty when it was written, else why not.
QString write(const QString &line);

} // namespace CodeOutput
