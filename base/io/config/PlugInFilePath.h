// The plug-in module's own file, from which the default settings paths are built. The host
// layer fills the slot that asks the host for it at start-up; until then the file of the loaded
// module that holds this library is used.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ZTWPath;
class ZTWString;

// Fills `file` with the module's file as Windows path text; 0 or an error code.
using ZTPlugInFileProvider = int32_t (*)(ZTWString &file);

// The host's provider; unfilled, the module's own file is used.
extern ZTHookSlot<ZTPlugInFileProvider> PlugInFileProviderSlot;

// Clears the path and sets it to the plug-in module's file (Windows path type); 0, the
// provider's error, the parse error, or 0x7000D when the file cannot be determined.
int32_t GetPlugInFilePath(ZTWPath &path);
