// File type ids of media files: default extensions, display names, and detection of a file's
// type from its first bytes or, failing that, from its extension.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class ZTWPath;

constexpr int32_t FILETYPE_UNKNOWN = -1;
constexpr int32_t FILETYPE_BMP = 2;
constexpr int32_t FILETYPE_EPS = 10;
constexpr int32_t FILETYPE_GIF = 14;
constexpr int32_t FILETYPE_JPEG = 21;
constexpr int32_t FILETYPE_PNG = 33;
constexpr int32_t FILETYPE_PSD = 36;
constexpr int32_t FILETYPE_TIFF = 40;
constexpr int32_t FILETYPE_WMF = 44;
constexpr int32_t FILETYPE_PDF = 56;
constexpr int32_t FILETYPE_AI = 78;

// The id of the file; -1 when it cannot be opened or nothing matches.
int32_t FileTypeDetect(const ZTWPath &path);
// The default extension (lower case) of the id; empty for an id outside the table.
void FileTypeExtension(int32_t id, ZTWString &out);
// The display name (upper case) of the id; empty for an id outside the table.
ZTWString &FileTypeName(ZTWString &out, int32_t id);
// The id whose display name equals the text exactly (case-sensitive); -1 when none does.
int32_t FileTypeFromName(const ZTWString &name);
