// Reading and writing the user's palette-set file "Default_Palette_Set.xml", in the folder
// "zentavia", then the plug-in's configuration name, below the roaming application-data folder.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxPaletteSetConfig;

class IxPalleteUtils {
public:
    // Adjusts the set from the file and fills its feature list; a missing file leaves the set.
    static int32_t ReadPaletteSet(const ZTWString &configName, IxPaletteSetConfig &set);
    // Writes the set; the folders are not created here.
    static int32_t WritePaletteSet(const ZTWString &configName, const IxPaletteSetConfig &set);
    // The file's path for the configuration name.
    static ZTWString GetPaletteSetPath(const ZTWString &configName);
};
