/*
 * Turns facts the palette has already gathered into control states and job parameters, without
 * reading the database or a control itself. EnableControls uses IsPageText for the Go button;
 * SameTemplates and FillDocParam are independent of it and of each other.
 */
#include "modules/docpalette/PalDocumentRules.h"

#include "app/contracts/DocParam.h"
#include "datamodel/dokData.h"

namespace paldocumentrules {

ControlStates EnableControls(const SelectionFacts &f, const ZTWString &pageText) {
    ControlStates c;
    const bool one = f.docs == 1;
    const bool variant = f.layoutVariantSelected != 0;
    c.newDocument = f.variantRight && f.catalogueRight;
    // An open variant blocks this only while singleVariantOpen is set as well. A layout other than
    // the main one can be opened only from the main variant.
    c.openDocument = one && variant && !f.fileOpen && !(f.variantOpen && f.singleVariantOpen) &&
                     (f.isMainLayout || f.mainVariant);
    // A document loaded in this host is never offered for deletion.
    c.deleteDocument = f.deleteRight && f.docs >= 1 && !f.anyLoaded && f.catalogueRight;
    c.newLayoutVariant = f.variantRight && one && f.catalogueRight && f.mainVariant;
    c.deleteLayoutVariant =
        f.variantRight && variant && !f.fileOpen && f.catalogueRight && f.mainVariant && !f.isMainLayout;
    c.recoverLayoutVariant = f.variantRight && variant && !f.fileOpen && f.isMainLayout && f.recoverRight;
    c.statistics = f.docs > 0;
    c.updateVariants = f.docs > 0;
    c.sectionDocument = f.docs > 0 && f.sectionDocumentAllowed;
    c.outOfDate = f.listed > 0;
    c.compress = f.docs >= 1 && f.compressible;
    c.refresh = f.loggedIn != 0;
    c.paginationPopup = f.paginationEntries > 0;
    c.variantPopup = f.variantEntries > 0;
    c.workingPage = f.listed > 0;
    c.go = IsPageText(pageText);
    return c;
}

int32_t IsPageText(const ZTWString &text) {
    const int32_t n = text.GetLength();
    if (n == 0)
        return 0;
    const char16_t *units = text.GetText();
    for (int32_t i = 0; i < n; ++i) {
        if (units[i] < u'0' || units[i] > u'9')
            return 0;
    }
    return 1;
}

// Comparing neighbours is enough: after a non-zero template each later one must equal it, so zeros
// pass only at the front. {0, 5, 5} gives 1, {5, 0} gives 0, and an empty or single-entry list
// gives 1.
int32_t SameTemplates(const ZTKeyArr &templates) {
    for (int32_t i = 1; i < templates.GetCount(); ++i) {
        const int32_t before = templates.GetAt(i - 1);
        if (before != 0 && templates.GetAt(i) != before)
            return 0;
    }
    return 1;
}

// The document's own variant goes into _nKavKey, while the variant selected in the palette fills
// both the content and the Aqu key. The parameters are complete before the catalogue list is
// touched, so an error returned here comes from that list alone.
int32_t FillDocParam(DocParam &param, const PaletteKeys &keys, const dokKeyObj &document, int32_t action,
                     ZTKeyArr &cataloguesWithoutEntry) {
    param.Reset();
    param._nAction = action;
    param._nKtyKey = keys.ktyKey;
    param._nKatKey = keys.katKey;
    param._nKavKey = document.dokkavkeyi;
    param._nContentKavKey = keys.selectedKavKey;
    param._nAquKavKey = keys.selectedKavKey;
    param._nPavKey = keys.selectedPavKey;
    param._nDokKey = document.dokkeyi;
    param._nDvaKey = keys.dvaKey;
    param._nDvfKey = keys.dvfKey;
    param._nSaiKey = keys.saiKey;
    if (keys.saiKey != 0) {
        cataloguesWithoutEntry.RemoveKey(keys.katKey);
        return 0;
    }
    return keys.katKey != 0 ? cataloguesWithoutEntry.AddUnique(keys.katKey) : 0;
}

} // namespace paldocumentrules
