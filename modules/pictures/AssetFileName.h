// An asset's file name from the database as the name of a local file. The name is text other
// users enter: it becomes one path component of the folder it is joined to, never a way out of it.
#pragma once

#include "base/core/string/ZTWString.h"

class AssetFileName {
public:
    // The name without path separators, drive colons and "..", control characters replaced by
    // '_', surrounding blanks and dots trimmed. False, and local empty, when nothing usable is
    // left: the caller keeps its own name then.
    static bool ToLocalName(const ZTWString &assetName, ZTWString &localName);
};
