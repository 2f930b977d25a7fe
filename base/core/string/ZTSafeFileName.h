// Names turned into file names that every file system takes.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

// A portable file name from Western text: control characters dropped, characters that file
// systems reject replaced, accented letters spelt out in ASCII; at most 255 characters, a short
// extension kept intact.
ZTString ZTSafeFileName(const ZTString &name);
// The same for a wide name (through the merged code page and back as Western).
ZTWString ZTSafeFileNameW(const ZTWString &name);
// The file-name character table: what a Western byte becomes in a file name ("_" for the
// characters file systems reject, accented letters spelt out in ASCII), null when it is dropped.
const char *ZTFileNameCharEntry(uint8_t westernByte);
// The path in the form the platform's file functions take: here a plain copy. Returns 0.
int32_t ZTNativeFileName(const ZTString &path, ZTString &out);
