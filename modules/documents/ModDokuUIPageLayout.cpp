// A page layout assigned to a page of the open database document, in its project variant or in
// all of them, with the pages of a two-page spread kept consistent.
#include "modules/documents/ModDokuUI.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/rasData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/docpalette/PalDocPageList.h"

namespace mod_doku_ui_page_layout {

// Whether the document's page at the index lies on a host spread of more than one page.
bool OnMultiPageSpread(const IxUIDRef &document, int32_t pageIndex) {
    // Callers pass a page record's dpgsnrs as the index, so it must be range-checked against the
    // open layout: with 8 pages, 0 to 7 pass. A record with no page there counts as lying on a
    // single page.
    if (pageIndex < 0 || pageIndex >= IxPageUtils::GetPageCount(document))
        return false;
    IxUIDRef page;
    IxUIDRefUtils::GetRelatedOne(page, document, pageIndex);
    IxLayObjInfo info;
    // A failed lookup also answers false, so the caller then takes the single-page path.
    return !page.IsNull() && IxLayObjUtils::GetPageInfo(page, info) == 0 && !info.GetSpread().IsNull() &&
           IxUIDRefUtils::GetGeometryValue(info.GetSpread()) > 1;
}

} // namespace mod_doku_ui_page_layout

using namespace mod_doku_ui_page_layout;

// The stored pointer is handed out only while the window list still holds the palette, so ask
// again before each use instead of keeping the result.
IxPallete *ModDokuUI::GetPagePalette() const {
    if (!m_pagePalette)
        return nullptr;
    return IxWindowManager::Lists(m_pagePalette) ? m_pagePalette : nullptr;
}

void ModDokuUI::RefreshPagePalette() {
    // The cast of a null palette gives null, so without a listed palette nothing is refreshed.
    if (auto *pages = dynamic_cast<PalDocPageList *>(GetPagePalette()))
        ZTDiscard(pages->Refresh(1), "the list shows what it could read");
}

// Sets the layout key on each page record the key selects, and on spread partners where needed. A
// null kind is handled like a single-page layout. The first error ends the loop, and keys set
// before it are not taken back here.
int32_t ModDokuUI::AssignPageLayoutToPages(const IxUIDRef &document, const rasKeyObj &layout,
                                           const LRasterPage *kind, int32_t variant, const dpgKeyObj &page) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    DocumentMgr documents(factory);
    ZTObjArr keys;
    if (const int32_t rc =
            documents.SelectPagesByPageKey(dpgKeyObj(page.dpgdokkeyi, variant, page.dpgsnrs), keys))
        return rc;
    const bool spreadLayout = kind && kind->IsSpreadType();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        DocumentPage *target = documents.FindDocumentPage(*static_cast<const dpgKeyObj *>(keys.GetAt(i)));
        if (!target)
            return VESKNGERR_DPG_NOTFOUND;
        const dpgData &row = target->GetData();
        // The spread is judged in the open document, even for a record of another variant.
        if (!OnMultiPageSpread(document, row.dpgsnrs)) {
            // A spread layout does not go on a single page.
            if (!spreadLayout)
                target->SetRasterKey(layout.raskeyi);
            continue;
        }
        // Partners are looked up with the record's own document and variant, so each variant's
        // spread is adjusted within itself.
        ZTObjArr spreadKeys;
        if (const int32_t rc =
                documents.GetSpreadPages(dokKeyObj(row.dpgdokkeyi, row.dpgkavkeyi), row.dpgspns, spreadKeys))
            return rc;
        for (int32_t s = 0; s < spreadKeys.GetCount(); ++s) {
            DocumentPage *member =
                documents.FindDocumentPage(*static_cast<const dpgKeyObj *>(spreadKeys.GetAt(s)));
            if (!member)
                return VESKNGERR_DPG_NOTFOUND;
            // For pages 4 and 5 on one spread with page 4 chosen, a spread layout goes on both. A
            // single-page layout goes on 4 only, and 5 is cleared only if it held a spread layout.
            if (spreadLayout || member->GetData().dpgsnrs == row.dpgsnrs) {
                member->SetRasterKey(layout.raskeyi);
                continue;
            }
            // The other page of the spread loses a spread layout it shared with this one.
            const int32_t held = member->GetData().dpgraskeyi;
            // A partner without a layout, or whose layout is not found, keeps its key.
            const LRasterPage *heldKind = held ? RasterMgr(factory).GetRasterPage(rasKeyObj(held), 0) : nullptr;
            if (heldKind && heldKind->IsSpreadType())
                member->SetRasterKey(0);
        }
    }
    return 0;
}

int32_t ModDokuUI::ApplyPageLayout(const IxUIDRef &document, const rasKeyObj &layout, const dpgKeyObj &page) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    const Document *context = factory && !document.IsNull() ? GetDocDbContext(factory, document) : nullptr;
    if (!context)
        return 0;
    int32_t rc = 0;
    const LRasterPage *kind = nullptr;
    // Key 0 takes the layout off the page: kind stays null and no lookup is made. Any other key
    // must be found, or the question is skipped and the error returned.
    if (layout.raskeyi != 0) {
        kind = RasterMgr(factory).GetRasterPage(layout, 0);
        if (!kind)
            rc = VESKNGERR_RAS_NOTFOUND;
    }
    if (rc == 0) {
        const int32_t answer = IxModalAlert(GetTextById(kTextLayoutAllVariants), IxAlertYes | IxAlertNo | IxAlertCancel,
                                            1, IxAlertYes);
        if (answer == IxAlertCancel)
            return 0;
        // Variant 0 stands for all project variants; No limits the change to the open document's
        // own.
        const int32_t variant = answer == IxAlertYes ? 0 : context->GetVariantKavKeyValue();
        rc = AssignPageLayoutToPages(document, layout, kind, variant, page);
    }
    // Reached after an error too, since some pages may already have changed by then; only the
    // early returns skip it.
    RefreshPagePalette();
    return rc;
}
