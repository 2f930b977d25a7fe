// What the documents palette, the pages palette, the index palette and the document chooser
// give the documents module's interactive side, filled at start-up. A maker or routine left
// empty does nothing: its palette is not made and not reached.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ConfigW;
class DocParam;
class IxPallete;
class IModuleApp;

struct ModDokuUIPalettes {
    // A new palette with the application object, or null when memory is short.
    using Maker = IxPallete *(*)(IModuleApp &app);
    Maker makeDocumentPalette = nullptr;
    Maker makePagePalette = nullptr;
    Maker makeIndexPalette = nullptr;
    // The documents palette: the opened document shown (with the INI configuration), emptied
    // at logout, and given the login's edition switch, its restriction and the option bits.
    void (*showDocument)(IxPallete &palette, ConfigW *ini, const DocParam &param) = nullptr;
    void (*clearForLogout)(IxPallete &palette) = nullptr;
    // After a document closed: the listed documents' rows read again and the buttons set anew.
    void (*refreshDocumentStates)(IxPallete &palette) = nullptr;
    // The palette read again with force and the layout variant (dva key) selected in it.
    void (*showLayoutVariant)(IxPallete &palette, int32_t layoutVariant) = nullptr;
    void (*applyConfiguration)(IxPallete &palette, int32_t dunka, int32_t dunkaValue, int32_t options) = nullptr;
    // The content language (lankeyi) of the palette's lists and column titles.
    void (*setContentLanguage)(IxPallete &palette, int32_t languageKey) = nullptr;
    // The next document chooser opens at the document; 0 or the error the module shows.
    int32_t (*presetChooser)(ConfigW *ini, const DocParam &param) = nullptr;
};

extern ZTHookSlot<ModDokuUIPalettes> ModDokuUIPalettesSlot;
