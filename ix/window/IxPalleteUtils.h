// The palette set and the live windows: building the set's entries from the windows, reading and
// writing the user's palette-set file "Default_Palette_Set.xml" (in the folder "zentavia", then
// the plug-in's configuration name, below the roaming application-data folder), and applying a
// palette's configuration to its controls.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/core/IxPaletteSetFile.h"

#include <cstdint>

class IxPaletteConfig;
class IxPaletteSetConfig;
class IxWindow;
class ZTKeyArr;

class IxPalleteUtils {
public:
    // Appends an entry for every window of the window manager that has a configuration id and a
    // title, with its image buttons; the first error ends the walk.
    [[nodiscard]] static int32_t FillPaletteSetConfig(IxPaletteSetConfig &set);
    // Builds the set from the windows and applies the file: its features first (the modules'
    // stay when it lists none), then its visibility flags. A missing file gives the built set; a
    // file that cannot be parsed gives the built set too, with the parser's error.
    [[nodiscard]] static int32_t ReadPaletteSet(const ZTWString &configName, IxPaletteSetConfig &set);
    // Writes the set unless it is default and has no features; the folders are not created.
    [[nodiscard]] static int32_t WritePaletteSet(const ZTWString &configName, const IxPaletteSetConfig &set);
    // Enables each listed control of the window that the configuration shows (and whose features
    // are enabled), disables the others; a control without configuration id is enabled. 0.
    static int32_t ApplyConfigToControls(IxWindow *window, const IxPaletteConfig &config, const ZTKeyArr &widgetIds);
    // The file's path for the configuration name; empty when the folder is not known.
    static ZTWString GetPaletteSetPath(const ZTWString &configName);
    // 1 while a window other than a palette, not showing a layout view, is the host's current
    // context (a dialog in front); callers do not start their action then. 0 without host.
    static int32_t IsBlockingWindowInFront();
};

// What fills IxPaletteSetFileSlot.
IxPaletteSetFile IxPalleteUtilsFileRoutines();
