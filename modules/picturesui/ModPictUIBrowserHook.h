// The image browser as the pictures user-interface module reaches it: its maker and its
// interface, given to the module at start-up by the browser's library. A maker left empty makes
// no browser; a routine left empty does nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxPallete;
class IModuleApp;
class ZTKeyArr;

struct ModPictUIBrowser {
    // The window id the module finds the browser by.
    static constexpr int32_t kWindowId = inid::kWindowPalImageBrowser;

    // A new browser with the application object, or null when memory is short.
    IxPallete *(*makeImageBrowser)(IModuleApp &app) = nullptr;
    void (*onLogin)(IxPallete &browser) = nullptr;
    void (*onLogout)(IxPallete &browser) = nullptr;
    // replace 1 empties the lists first; progress 1 counts the loaded images; select 1 selects
    // the shown keys afterwards.
    int32_t (*showImages)(IxPallete &browser, const ZTKeyArr &keys, int32_t replace, int32_t progress,
                          int32_t select) = nullptr;
    int32_t (*getSelectedKeys)(IxPallete &browser, ZTKeyArr &keys) = nullptr;
    int32_t (*selectKeys)(IxPallete &browser, const ZTKeyArr &keys) = nullptr;
    // The thumbnail size and the detail list's row height.
    void (*setThumbnailSize)(IxPallete &browser, int32_t thumbnailSize, int32_t rowHeight) = nullptr;
    void (*setKeywordLanguage)(IxPallete &browser, int32_t language) = nullptr;
    // The language-dependent choice lists built again, the criteria rows refilled.
    void (*rebuildLanguageLists)(IxPallete &browser) = nullptr;
    // The buttons enabled again from the current selection, documents and rights.
    void (*refresh)(IxPallete &browser) = nullptr;
    // The usage list read again, after components or templates that use images changed.
    int32_t (*reloadList)(IxPallete &browser) = nullptr;
    // The usage and metadata lists of the current selection, after the current images changed.
    int32_t (*reloadImages)(IxPallete &browser) = nullptr;
    // The listed images drawn anew, after the thumbnail sizes changed.
    int32_t (*rebuild)(IxPallete &browser) = nullptr;
};

extern ZTHookSlot<ModPictUIBrowser> ModPictUIBrowserSlot;
