// The palette set and the live windows: building the set's entries from the windows, reading and
// writing the user's palette-set file "Default_Palette_Set.xml" (in the folder "zentavia", then
// the plug-in's configuration name, below the roaming application-data folder), and applying a
// palette's configuration to its controls.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxPaletteSetFile.h"
#include "ix/window/IxPalleteUtilsHost.h"

#include <cstdint>

class IxControl;
class IxPaletteConfig;
class IxPaletteSetConfig;
class IxWindow;
class ZTKeyArr;

// The name of the palette-set file: "Default_Palette_Set.xml".
extern const ZTWString kPaletteSetFileName;

class IxPalleteUtils {
public:
    // Appends an entry for every window of the window manager that has a configuration id and a
    // title, with its image buttons and its list boxes' views with their columns; the first error
    // ends the walk.
    [[nodiscard]] static int32_t FillPaletteSetConfig(IxPaletteSetConfig &set);
    // Builds the set from the windows and applies the file: its features first (the modules'
    // stay when it lists none), then its visibility flags. A missing file gives the built set; a
    // file that cannot be parsed gives the built set too, with the parser's error.
    [[nodiscard]] static int32_t ReadPaletteSet(const ZTWString &configName, IxPaletteSetConfig &set);
    // Writes the set unless it is default and has no features; the folders are not created.
    [[nodiscard]] static int32_t WritePaletteSet(const ZTWString &configName, const IxPaletteSetConfig &set);
    // Enables each listed control of the window that the configuration shows (and whose features
    // are enabled), disables the others; a control without configuration id is enabled. 0.
    [[nodiscard]] static int32_t ApplyConfigToControls(IxWindow *window, const IxPaletteConfig &config,
                                                       const ZTKeyArr &widgetIds);
    // Shows each listed control of the window that the configuration allows by its action id and
    // whose required features the set enables, hides the others; enabling is left as it is. 0.
    [[nodiscard]] static int32_t ApplyVisibility(IxWindow *window, const ZTKeyArr &widgetIds,
                                                 const IxPaletteConfig &config);
    // Whether the configuration grants the control: its action id (-1 for none) shown and, when it
    // needs features, one of them enabled in the set.
    static bool IsGranted(const IxControl &control, const IxPaletteConfig &config);
    // The control's visibility as the palette set decides it: hidden (and marked) when it is not
    // allowed, shown again when allowed and the set had hidden it.
    static void ShowAsAllowed(IxControl &control, bool allowed);
    // The file's path for the configuration name; empty when the folder is not known.
    static ZTWString GetPaletteSetPath(const ZTWString &configName);
    // 1 while a window other than a palette, not showing a layout view, is the host's current
    // context (a dialog in front); callers do not start their action then. 0 without host.
    static int32_t IsBlockingWindowInFront();

    // The host's palette routines (bodies in IxPalleteUtilsHostCalls.cpp), through
    // IxPalleteUtilsHostSlot. Without the host: nothing is changed, the out values are left and
    // top as given, and InstallWorkspace answers 0x70015.
    [[nodiscard]] static int32_t ApplyPaletteSet(const IxPaletteSetConfig &set);
    [[nodiscard]] static int32_t ApplyPaletteConfig(IxWindow *palette, const ZTKeyArr &controlIds,
                                                    const IxPaletteConfig &config, int32_t left, int32_t top,
                                                    int32_t rightLimit, int32_t bottomLimit, int32_t &outLeft,
                                                    int32_t &outTop, int32_t &outRight, int32_t &outBottom);
    [[nodiscard]] static int32_t InstallWorkspace(const ZTWString &name);
    // A palette's button row laid out from its palette entry, from the palette's top left corner
    // within the width (rows broken there); where the controls below the row start goes to
    // controlsTop (0 when no button shows). Without the host nothing moves and it is 0.
    [[nodiscard]] static int32_t CreatePaletteMenu(IxWindow *palette, const ZTKeyArr &buttonIds,
                                                   const IxPaletteConfig &config, int32_t width, int32_t &controlsTop);
    // The same, with where the button row ends on the right (its last button's spacing included)
    // to rowRight; 0 when no button shows or without the host.
    [[nodiscard]] static int32_t CreatePaletteMenu(IxWindow *palette, const ZTKeyArr &buttonIds,
                                                   const IxPaletteConfig &config, int32_t width, int32_t &rowRight,
                                                   int32_t &controlsTop);
    // The button row as CreatePaletteMenu lays it out, and the one control below it filling the
    // rest of the palette.
    static void LayoutMenuAboveControl(IxWindow *palette, const ZTKeyArr &buttonIds, const IxPaletteConfig &config,
                                       int32_t width, int32_t height, IxControl &fill);
    // Host palettes and tab groups for the palettes that have none yet, as the set allows; 0, also
    // without the host.
    [[nodiscard]] static int32_t CreatePalettes(const IxPaletteSetConfig &set);
};

extern ZTHookSlot<IxPalleteUtilsHost> IxPalleteUtilsHostSlot;

// What fills IxPaletteSetFileSlot.
IxPaletteSetFile IxPalleteUtilsFileRoutines();
