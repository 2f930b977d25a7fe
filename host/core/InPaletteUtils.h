// Tests of the host's current context that the text-limit action component and the idle delivery
// of posted messages consult.
#pragma once

#include <cstdint>

class IxPaletteConfig;
class IxPaletteSetConfig;
class IxWindow;
class ZTWString;
class ZTKeyArr;

class InPaletteUtils {
public:
    // 1 when the application's current context is a window of a type other than 2 whose view is
    // not a layout view (0x13D); 0 otherwise, also when any step is missing.
    static int32_t TestActiveContext();
    // 1 when the application has a current object carrying interface 0x638, else 0.
    static int32_t TestFrontObject();
    // Palette layout (body in host/ui/dialogs/InPaletteUtilsLayout.cpp): the listed controls the
    // configuration shows are enabled and placed in rows from (left, top), a new row starting
    // where the next control would pass the right limit less 5 while it still fits above the
    // bottom limit; the others are disabled. Out: left and top as given, the right and bottom
    // extents reached. 0.
    static int32_t ApplyPaletteConfig(IxWindow *palette, const ZTKeyArr &controlIds, const IxPaletteConfig &config,
                                      int32_t left, int32_t top, int32_t rightLimit, int32_t bottomLimit,
                                      int32_t &outLeft, int32_t &outTop, int32_t &outRight, int32_t &outBottom);
    // Copies the file of that name beside the plug-in's module file into the host's workspace
    // folder ("Presets", then "InDesign Workspaces", below its installation folder). 0 when there
    // is no such file; 0x70015 when either folder is not known; else the copy's result (body in
    // host/core/InPaletteUtilsWorkspace.cpp).
    [[nodiscard]] static int32_t InstallWorkspace(const ZTWString &name);
    // Applies the set to the open palettes (body in host/ui/dialogs/InPaletteUtilsSet.cpp): one
    // the set does not allow is moved into a floating palette of its own and hidden there; one
    // still shown gets its flyout menu built again and its current size reported. Nothing for a
    // fresh set. 0.
    static int32_t ApplyPaletteSet(const IxPaletteSetConfig &set);

    // Host panels of windows embedded in other windows (bodies in
    // host/ui/dialogs/InPaletteUtilsPanels.cpp). CreateChildPanels makes the panel of every
    // window that belongs to the given one. CreateWindowPanel makes the window's panel from its
    // view resource in the database of its owner's panel, keeps it among that panel's children,
    // binds it to the window's implementation and has its direct children build their widgets.
    // Both answer 0; what cannot be reached is skipped.
    static int32_t CreateChildPanels(int32_t windowId);
    static int32_t CreateWindowPanel(int32_t windowId);

    // Host palettes for the plug-in's palettes that have no panel yet (body in
    // host/ui/dialogs/InPaletteUtilsCreate.cpp): each one the set allows gets its panel from its
    // view resource, and the palettes of one group (the set's parent window id of the palette,
    // else the window's own) go into a new floating tab group, shown; each new palette then builds
    // its flyout menu and hears its size. A panel that cannot be made ends its group. 0.
    static int32_t CreatePalettes(const IxPaletteSetConfig &set);
};
