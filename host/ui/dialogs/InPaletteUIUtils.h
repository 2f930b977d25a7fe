// The members of InPaletteUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/core/InPaletteUtils.h"

class InPaletteUIUtils : public InPaletteUtils {
public:
    // Palette layout (body in host/ui/dialogs/InPaletteUIUtilsLayout.cpp): the listed controls the
    // configuration shows are enabled and placed in rows from (left, top), a new row starting
    // where the next control would pass the right limit less 5 while it still fits above the
    // bottom limit; the others are disabled. Out: left and top as given, the right and bottom
    // extents reached. 0.
    static int32_t ApplyPaletteConfig(IxWindow *palette, const ZTKeyArr &controlIds, const IxPaletteConfig &config,
                                      int32_t left, int32_t top, int32_t rightLimit, int32_t bottomLimit,
                                      int32_t &outLeft, int32_t &outTop, int32_t &outRight, int32_t &outBottom);
    // Applies the set to the open palettes (body in host/ui/dialogs/InPaletteUIUtilsSet.cpp): one
    // the set does not allow is moved into a floating palette of its own and hidden there; one
    // still shown gets its flyout menu built again and its current size reported. Nothing for a
    // fresh set. 0.
    static int32_t ApplyPaletteSet(const IxPaletteSetConfig &set);

    // Host panels of windows embedded in other windows (bodies in
    // host/ui/dialogs/InPaletteUIUtilsPanels.cpp). CreateChildPanels makes the panel of every
    // window that belongs to the given one. CreateWindowPanel makes the window's panel from its
    // view resource in the database of its owner's panel, keeps it among that panel's children,
    // binds it to the window's implementation and has its direct children build their widgets.
    // Both answer 0; what cannot be reached is skipped.
    static int32_t CreateChildPanels(int32_t windowId);
    static int32_t CreateWindowPanel(int32_t windowId);

    // Host palettes for the plug-in's palettes that have no panel yet (body in
    // host/ui/dialogs/InPaletteUIUtilsCreate.cpp): each one the set allows gets its panel from its
    // view resource, and the palettes of one group (the set's parent window id of the palette,
    // else the window's own) go into a new floating tab group, shown; each new palette then builds
    // its flyout menu and hears its size. A panel that cannot be made ends its group. 0.
    static int32_t CreatePalettes(const IxPaletteSetConfig &set);
};
