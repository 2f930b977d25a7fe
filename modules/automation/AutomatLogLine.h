// One line of the automation's log as it is written: the text of one call, whatever names,
// paths and error texts from outside it holds, stays one line of the file.
#pragma once

#include "base/core/string/ZTWString.h"

// The text with each control character (C0, DEL, C1) and each line or paragraph separator written
// as an escape: "\r", "\n" and "\t" for those three, "\xHH" or "\uHHHH" for the others. A
// backslash stays as it is (paths keep their form), so the escape is idempotent.
ZTWString AutomatLogLine(const ZTWString &text);
