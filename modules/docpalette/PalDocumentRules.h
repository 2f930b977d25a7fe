// Which buttons and fields of the documents palette may be used, from what the palette knows of
// its selection, and the job parameters an action hands to the documents module.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DocParam;
class dokKeyObj;

namespace paldocumentrules {

// Worked out by the palette before the rules are applied.
struct SelectionFacts {
    int32_t docs = 0;   // selected documents
    int32_t listed = 0; // documents in the list
    int32_t layoutVariantSelected = 0;
    int32_t mainVariant = 0;
    int32_t catalogueRight = 0;
    int32_t variantRight = 0;
    int32_t deleteRight = 0;
    int32_t fileOpen = 0;
    int32_t isMainLayout = 0;
    int32_t variantOpen = 0;
    int32_t singleVariantOpen = 0;
    int32_t recoverRight = 0;
    int32_t anyLoaded = 0;
    int32_t compressible = 0;
    int32_t loggedIn = 0;
    int32_t paginationEntries = 0;
    int32_t variantEntries = 0;
    // Worked out by SectionDocumentAllowed, only while its button is shown.
    int32_t sectionDocumentAllowed = 0;
};

struct ControlStates {
    int32_t newDocument = 0;
    int32_t openDocument = 0;
    int32_t deleteDocument = 0;
    int32_t newLayoutVariant = 0;
    int32_t deleteLayoutVariant = 0;
    int32_t recoverLayoutVariant = 0;
    int32_t statistics = 0;
    int32_t updateVariants = 0;
    int32_t sectionDocument = 0;
    int32_t outOfDate = 0;
    int32_t compress = 0;
    int32_t refresh = 0;
    int32_t paginationPopup = 0;
    int32_t variantPopup = 0;
    int32_t workingPage = 0;
    int32_t go = 0;
};

// `pageText` is the working-page field's text.
[[nodiscard]] ControlStates EnableControls(const SelectionFacts &facts, const ZTWString &pageText);

// A page number of digits only, not empty.
[[nodiscard]] int32_t IsPageText(const ZTWString &text);

// The selected documents' templates (`dokvgbkeyi`), in list order, allow one section document: each
// equals the one before it whenever that one has a template.
[[nodiscard]] int32_t SameTemplates(const ZTKeyArr &templates);

// What of the palette's selection goes into an action's job parameters.
struct PaletteKeys {
    int32_t ktyKey = 0;
    int32_t katKey = 0;
    int32_t saiKey = 0;
    int32_t selectedKavKey = 0;
    int32_t selectedPavKey = 0;
    int32_t dvaKey = 0;
    int32_t dvfKey = 0;
};

// Resets the parameters and fills them for `action` on `document` (empty for a new one). A catalogue
// reached without a catalogue-type entry is remembered in `cataloguesWithoutEntry`, once; with an
// entry it is forgotten there.
[[nodiscard]] int32_t FillDocParam(DocParam &param, const PaletteKeys &keys, const dokKeyObj &document, int32_t action,
                                   ZTKeyArr &cataloguesWithoutEntry);

} // namespace paldocumentrules
