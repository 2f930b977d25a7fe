/*
 * Reads the current spreads of the host document into page rows and passes them to the document
 * manager's page objects. Collect nests spreads, pages and variant keys, so a complete result
 * holds pages times variants rows, and SaveFromDocument relies on that product to get the page
 * count back. It first adjusts the page range, then updates or adds one page object per row.
 */
#include "modules/documents/DocPageRecords.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/kavData.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"

int32_t DocPageRecords::Collect(const IxUIDRef &document, const dokKeyObj &dok, const ZTObjArr &variants,
                                ZTObjArr &out) {
    IxUIDRefList spreads;
    int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads);
    // Counts on across all spreads from 0. It is both the host lookup index and the stored page
    // number, so it must advance once per page and not once per variant.
    int16_t pageIndex = 0;
    for (int32_t s = 0; rc == 0 && s < spreads.GetCount(); ++s) {
        // The spread's page count.
        const int32_t pages = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(s));
        for (int32_t inSpread = 0; rc == 0 && inSpread < pages; ++inSpread) {
            // The page's place in its spread as the open compares it: a spread that starts on
            // the right counts from 1.
            IxUIDRef page;
            IxLayObjInfo info;
            IxUIDRefUtils::GetRelatedOne(page, document, pageIndex);
            // If the page information cannot be read, the running position in the spread stands
            // in. The two differ for a lone right page: its place is 1 while inSpread is 0.
            const int32_t position =
                !page.IsNull() && IxLayObjUtils::GetPageInfo(page, info) == 0 ? info.GetPagePos() : inSpread;
            for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v) {
                dpgData row;
                row.Clear();
                row.dpgdokkeyi = dok.dokkeyi;
                row.dpgkavkeyi = static_cast<const kavKeyObj *>(variants.GetAt(v))->kavkeyi;
                row.dpgsnrs = pageIndex;
                row.dpgspns = static_cast<int16_t>(s);
                row.dpgspos = static_cast<int16_t>(position);
                rc = out.Add(row);
            }
            ++pageIndex;
        }
    }
    return rc;
}

int32_t DocPageRecords::SaveFromDocument(DataModelFactory *factory, Document &loaded, const IxUIDRef &document) {
    if (!factory || !loaded.IsVariantFileDocument() || !loaded.IsMainVariant() ||
        !(loaded.IsDefaultCatalogVariant() || loaded.IsMarked(1)))
        return 0;
    ZTObjArr variants;
    int32_t rc = loaded.GetKavKeys(variants);
    // Leaving on an empty variant list also protects the division by its count below.
    if (rc != 0 || variants.GetCount() == 0)
        return rc;
    const dokKeyObj dok = loaded.GetDokKey();
    ZTObjArr rows;
    rc = Collect(document, dok, variants, rows);
    if (rc != 0)
        return rc;
    // Twelve rows for three variants mean four pages.
    const int32_t pages = rows.GetCount() / variants.GetCount();
    int32_t first = 0, last = 0;
    loaded.GetPageRange(first, last);
    // The first page number is kept and the last one follows: range 5 to 8 with six pages becomes
    // 5 to 10. A document without pages keeps its range.
    if (pages != 0 && last - first + 1 != pages)
        loaded.SetPageRange(first, first + pages - 1);
    DocumentMgr documents(factory);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const dpgData *>(rows.GetAt(i));
        if (DocumentPage *page =
                documents.FindDocumentPage(dpgKeyObj(row->dpgdokkeyi, row->dpgkavkeyi, row->dpgsnrs))) {
            // An existing page object gets its own data back with just the spread and place
            // replaced, so its other fields survive. A page not found by document, variant and
            // page index takes the whole row.
            dpgData copy(page->GetData());
            copy.dpgspns = row->dpgspns;
            copy.dpgspos = row->dpgspos;
            page->SetData(copy);
        } else if (!documents.AddDocumentPage(*row)) {
            // Ends the loop; page objects changed before this point keep their new values.
            rc = ZTErr::ALLOCERR;
        }
    }
    return rc;
}
