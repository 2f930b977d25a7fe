// How the plug-in object reads and writes its palette set and has the host palettes built from
// it: the file's builder walks the live windows, which sit above this library, so the window
// library fills the slot at start-up. An unfilled slot leaves the set as the modules made it,
// writes nothing and builds no palette.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxPaletteSetConfig;

struct IxPaletteSetFile {
    int32_t (*read)(const ZTWString &configName, IxPaletteSetConfig &set) = nullptr;
    int32_t (*write)(const ZTWString &configName, const IxPaletteSetConfig &set) = nullptr;
    int32_t (*createPalettes)(const IxPaletteSetConfig &set) = nullptr;
};

extern ZTHookSlot<IxPaletteSetFile> IxPaletteSetFileSlot;
