// A wide text made into one file name.
#pragma once

#include "base/core/string/ZTWString.h"

// Control characters are dropped; every character of the Western code page goes through the
// file-name character table (so "/", "\", ":", "*", "?", "|", the double quote and "$" become
// "_" and accented letters are spelt out); characters outside it, and the signs the table has no
// entry for (the euro, the copyright sign), stay as they are: the file system takes them. An extension
// of 1 to 3 characters after the last point stays when the table leaves each of them alone. The
// name is cut (never inside a character) so that name and extension fit in 255 bytes of UTF-8,
// which is 255 characters for the plain letters the table gives. "." and ".." stay what they are:
// whoever appends the result to a folder refuses them.
ZTWString MakeFileName(const ZTWString &text);
// The text without its C0 and C1 controls and DEL, which MakeFileName drops as well.
ZTWString DropFileNameControls(const ZTWString &text);
