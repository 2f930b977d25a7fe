// The media type of a file, for the file tree and the shell's "open": the type detection lives
// with the bitmaps one library up, which fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ZTWPath;

// The type id of the file from its first bytes or its extension; -1 when nothing matches.
using ZTMediaFileTypeDetector = int32_t (*)(const ZTWPath &path);

extern ZTHookSlot<ZTMediaFileTypeDetector> MediaFileTypeSlot;

// The detected ids from this one up are office documents, plain text and archives, not media.
constexpr int32_t ZTFirstDocumentFileType = 220;

// The detector's media type of the file: -1 for no match, for a document, text or archive type,
// and while the slot is unfilled.
int32_t ZTMediaFileType(const ZTWPath &path);
