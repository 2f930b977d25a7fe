// Small queries on the cached pages, catalogue documents and elements of loaded documents: the
// spread position of a page, the catalogue variants linked to a document, and the raster and
// raster-field position that govern an element on its page. Nothing here writes.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfaData.h"
#include "datamodel/rfpData.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/Element.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/RasterMgr.h"

#include <cstdint>

namespace element_pages {

// The page of a document key record and page index, when the index fits a page key.
dpgKeyObj PageKey(const dokKeyObj &document, int32_t index) {
    // The cast drops the upper bits, so callers pass an index that FitsPageKey has accepted; 65536
    // would otherwise come out as page 0.
    return dpgKeyObj(document.dokkeyi, document.dokkavkeyi, static_cast<int16_t>(index));
}

bool FitsPageKey(int32_t index) {
    return index >= 0 && index <= INT16_MAX;
}

} // namespace element_pages

using namespace element_pages;

// A page that is not found gives 0 here and in HasPageSpreadPosition, so the two are no opposites:
// 0 from one does not mean 1 from the other.
int32_t DocumentMgrImpl::IsPageWithoutSpreadPosition(const dpgKeyObj &key) {
    const DocumentPage *page = FindDocumentPage(key);
    return page && page->GetData().dpgspos == 0 ? 1 : 0;
}

int32_t DocumentMgrImpl::HasPageSpreadPosition(const dpgKeyObj &key) {
    const DocumentPage *page = FindDocumentPage(key);
    return page && page->GetData().dpgspos != 0 ? 1 : 0;
}

int32_t DocumentMgrImpl::GetLinkedVariantKeys(const dvfKeyObj &file, ZTObjArr &keys) {
    // Emptied before the lookups, so a file without a loaded document or catalogue document ends
    // with 0 and an empty list, the same answer as one without links.
    keys.Reset(0);
    const Document *document = FindDocument(file);
    const CatalogDocument *catalogDocument = document ? document->GetCatalogDocument() : nullptr;
    if (!catalogDocument)
        return 0;
    ZTKeyArr linked;
    int32_t rc = catalogDocument->GetEquivalentVariantKeys(linked);
    for (int32_t i = 0; rc == 0 && i < linked.GetCount(); ++i)
        rc = keys.Add(kavKeyObj(linked.GetAt(i)));
    // A failure halfway through the copy must not leave the caller with part of the links.
    if (rc)
        keys.Reset(0);
    return rc;
}

// Unites the links of all the document's variants, where GetLinkedVariantKeys takes those of one
// catalogue document, and adds the variants themselves. Variants 5 and 7, with 5 linked to 5 and
// 9, give 5, 9 and 7, each once.
int32_t DocumentMgrImpl::GetAllLinkedVariantKeys(const dvfKeyObj &file, ZTObjArr &keys) {
    ZTKeyArr result;
    if (const Document *document = FindDocument(file)) {
        ZTObjArr variants;
        ZTDiscard(document->GetKavKeys(variants), "a document without variant keys links none");
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            const int32_t variant = static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi;
            ZTKeyArr linked;
            if (const CatalogDocument *catalogDocument =
                    document->FindCatalogDocument(dokKeyObj(document->GetDokKeyValue(), variant)))
                ZTDiscard(catalogDocument->GetEquivalentVariantKeys(linked),
                          "a catalogue document without equivalents adds only its own variant");
            for (int32_t j = 0; j < linked.GetCount(); ++j)
                result.AddUnique(linked.GetAt(j));
            result.AddUnique(variant);
        }
    }
    keys.Reset(0);
    for (int32_t i = 0; i < result.GetCount(); ++i)
        keys.Add(kavKeyObj(result.GetAt(i)));
    return 0;
}

// Zero-based place of the element's page, forced into the document's range. With doksnei 10,
// doksnli 14, prosnei 12 and prosnrs 1 the index is 12 + 1 - 10 = 3; with prosnei 20 it would be
// 11 and is cut to 4. A range of one page, or a reversed one, gives 0.
int32_t DocumentMgrImpl::ElementPageIndex(const CatalogDocument &catalogDocument, const Element &element) {
    const dokData &row = catalogDocument.GetData();
    if (row.doksnei >= row.doksnli)
        return 0;
    // In 64 bits: page numbers are free 32-bit columns.
    const int64_t index = int64_t(element.GetData().prosnei) + element.GetData().prosnrs - row.doksnei;
    const int64_t last = int64_t(row.doksnli) - row.doksnei;
    return static_cast<int32_t>(index < 0 ? 0 : index > last ? last : index);
}

// The result is a raster key. 0 covers several cases alike: element or catalogue document not
// found, an index too large for a page key, and a page without a raster.
int32_t DocumentMgrImpl::GetElementPageRaster(const dokKeyObj &document, const proKeyObj &elementKey) {
    ZTUnknown *context = Registry();
    const Element *element = ClientElementMgr(context).FindElement(elementKey, 0);
    const CatalogDocument *catalogDocument = FindCatalogDocument(document);
    if (!element || !catalogDocument)
        return 0;
    const int32_t index = ElementPageIndex(*catalogDocument, *element);
    if (!FitsPageKey(index))
        return 0;
    int32_t raster = 0;
    // A spread raster on the page before covers this page too.
    if (index > 0) {
        if (const DocumentPage *previous = FindDocumentPage(PageKey(document, index - 1));
            previous && previous->GetData().dpgraskeyi != 0) {
            const LRasterPage *spread = RasterMgr(context).GetRasterPage(rasKeyObj(previous->GetData().dpgraskeyi), 0);
            if (spread && spread->IsSpreadType())
                raster = previous->GetData().dpgraskeyi;
        }
    }
    // Page 0 comes straight here, as does a page whose predecessor has no raster or one that is
    // not of spread type.
    if (raster == 0)
        if (const DocumentPage *page = FindDocumentPage(PageKey(document, index)))
            raster = page->GetData().dpgraskeyi;
    return raster;
}

// Each path returns 0, so what was found shows in row alone. It starts out blank, takes the
// raster's position record if there is one, and is then partly overwritten by the document's own
// texts, which also apply when the raster has no such record.
int32_t DocumentMgrImpl::GetElementRasterFieldPosition(const dokKeyObj &document, const proKeyObj &elementKey,
                                                       rfpData &row) {
    row = rfpData();
    const int32_t raster = GetElementPageRaster(document, elementKey);
    if (raster == 0)
        return 0;
    ZTUnknown *context = Registry();
    // Both are cached: the raster was found through them.
    const Element *element = ClientElementMgr(context).FindElement(elementKey, 0);
    CatalogDocument *catalogDocument = FindCatalogDocument(document);
    const int16_t field = element->GetData().prorfns;
    if (const LRasterPageField *position = RasterMgr(context).GetRasterPageField(rfpKeyObj(raster, field), 0))
        row = position->GetData();

    // Texts the document holds for the field on this page stand in for the raster's.
    const int64_t page = int64_t(catalogDocument->GetData().doksnei) + ElementPageIndex(*catalogDocument, *element);
    // The assignments are looked up by page number, not by index: doksnei 10 and index 3 ask for
    // page 13. A number outside 16 bits keeps the raster's row as it is.
    if (page < INT16_MIN || page > INT16_MAX)
        return 0;
    if (const rfaData *texts = catalogDocument->FindRasterFieldAssignment(static_cast<int16_t>(page), field)) {
        // With -1 the row no longer names the raster it may have been copied from. The field is
        // set as well because row is still blank when the raster had no position; columns not
        // assigned here keep their earlier values.
        row.rfpraskeyi = -1;
        row.rfprfns = field;
        row.rfpvf1c = texts->rfavf1c;
        row.rfpvf2c = texts->rfavf2c;
        row.rfpvf3c = texts->rfavf3c;
        row.rfpvf4c = texts->rfavf4c;
        row.rfpvf5c = texts->rfavf5c;
    }
    return 0;
}
