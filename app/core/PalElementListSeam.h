// The element list palette lives in the element lists' library, which fills the makers at
// start-up; the element and article data module makes the palette through them and every other
// caller reaches the made palette through its contract. Left empty, no palette is made.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

class IElementListModel;
class IPalElementList;
class IxPallete;
class LanguageContext;
class IModuleApp;

class ZTObjArr;

struct PalElementListMakers {
    // A new palette with the application object as owner, or null when memory is short.
    IxPallete *(*makePalette)(IModuleApp &app) = nullptr;
    // The contract of a palette that the maker made, null for another.
    IPalElementList *(*contractOf)(IxPallete *palette) = nullptr;
    // A list model of given elements for a list box of another window; null without memory.
    IElementListModel *(*makeElementListModel)(IModuleApp &app) = nullptr;
    // The element and article information palettes and the article list beside it, each once;
    // 0 or 0x70019.
    int32_t (*makeInfoPalettes)(IModuleApp &app) = nullptr;
    // The palettes beside it told of a module message: the current elements (1025) or articles
    // (1032) in keys, changed element (1026), article data (1033) or article order (1034) without.
    void (*tellInfoPalettes)(int32_t message, const ZTObjArr *keys) = nullptr;
    // The article, price and attribute lists beside it given the context's language (1109).
    void (*setInfoListsLanguage)(const LanguageContext &language) = nullptr;
    // At logout: the article list read again, the price and attribute lists' edit buttons set
    // for the user that is gone.
    void (*resetInfoPalettes)() = nullptr;
    // The article, price and attribute lists beside it given the switch that shows the script
    // calculation of their cells.
    void (*setInfoListsShowScripts)(int32_t show) = nullptr;
};

extern ZTHookSlot<PalElementListMakers> PalElementListMakersSlot;

// The made palette of window inid::kWindowPalElementList through its contract; null without one.
IPalElementList *FindPalElementList();
