// Reading and writing the user's palette-set file "Default_Palette_Set.xml", in the folder
// "zentavia", then the plug-in's configuration name, below the roaming application-data folder.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxPaletteSetConfig;

class IxPalleteUtils {
public:
    // Takes the set's id and name from the file and its features when the file lists any; a
    // missing file leaves the set, a file that cannot be parsed too (its error is answered).
    static int32_t ReadPaletteSet(const ZTWString &configName, IxPaletteSetConfig &set);
    // Writes the set unless it is fresh (no id, no name, no features); the folders are not
    // created here.
    static int32_t WritePaletteSet(const ZTWString &configName, const IxPaletteSetConfig &set);
    // The file's path for the configuration name.
    static ZTWString GetPaletteSetPath(const ZTWString &configName);
};
