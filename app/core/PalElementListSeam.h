// The element list palette lives in the element lists' library, which fills the makers at
// start-up; the element and article data module makes the palette through them and every other
// caller reaches the made palette through its contract. Left empty, no palette is made.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

class IElementListModel;
class IPalElementList;
class IxPallete;
class VeskLayoutAppImpl;

struct PalElementListMakers {
    // A new palette with the application object as owner, or null when memory is short.
    IxPallete *(*makePalette)(VeskLayoutAppImpl &app) = nullptr;
    // The contract of a palette that the maker made, null for another.
    IPalElementList *(*contractOf)(IxPallete *palette) = nullptr;
    // A list model of given elements for a list box of another window; null without memory.
    IElementListModel *(*makeElementListModel)(VeskLayoutAppImpl &app) = nullptr;
    // The element and article information palettes beside it, each once; 0 or 0x70019.
    int32_t (*makeInfoPalettes)(VeskLayoutAppImpl &app) = nullptr;
};

extern ZTHookSlot<PalElementListMakers> PalElementListMakersSlot;

// The made palette of window 0xAD4C9 through its contract; null without one.
IPalElementList *FindPalElementList();
