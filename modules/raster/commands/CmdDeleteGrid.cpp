/*
 * Do() switches the spreads' guide flag off, empties the spreads themselves if asked, lists the
 * pages of the range, and then handles them one by one: page guides, the grid in the page's row,
 * bleed guides. The flag goes on again at the end. Everything about page rows depends on a
 * database document, looked up through a routine in FrontDocumentRoutinesSlot; without a factory,
 * routine or document those steps change nothing. The static helpers get all they need as
 * arguments and work without a command object, as CmdDeleteAllGridsFromDoc uses them.
 */
#include "modules/raster/commands/CmdDeleteGrid.h"

#include "base/core/misc/ZTTextHandler.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "app/core/FrontDocumentSeam.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "ix/utils/IxUIDRefUtils.h"

#include <cstdint>

namespace delete_grid {

constexpr int32_t kVertical = 0, kHorizontal = 1;
// Guides a pass could not take away are tried again, but not for ever.
constexpr int32_t kPasses = 5;

} // namespace delete_grid

CmdDeleteGrid::CmdDeleteGrid() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdDeleteGrid::TakePages(const IxUIDRef &document, int32_t range, const IxUIDRef &page, IxUIDRefList &pages) {
    pages.SetSize(0);
    // An invalid page gives an empty list and 0, not an error, so Do() then has no page to work
    // on.
    if (range == kCurrentPage)
        return page.IsValid() ? pages.Add(page) : 0;
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        const int32_t count = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(s));
        for (int32_t p = 0; p < count; ++p) {
            IxUIDRef each;
            IxUIDRefUtils::GetGeometryChild(each, *spreads.GetAt(s), p);
            // The side is asked only where the range depends on it.
            if (range != kAllPages) {
                IxLayObjInfo info;
                if (const int32_t rc = IxLayObjUtils::GetPageInfo(each, info))
                    return rc;
                // Position 0 counts as left and any other value as right. A range outside the four
                // constants takes no page.
                const bool left = info.GetPagePos() == 0;
                if (!((range == kLeftPages && left) || (range == kRightPages && !left)))
                    continue;
            }
            if (const int32_t rc = pages.Add(each))
                return rc;
        }
    }
    return 0;
}

int32_t CmdDeleteGrid::DeletePageGuides(const IxUIDRef &page, int32_t ownOnly) {
    // Each pass counts afresh and the passes end once nothing is left. A failing deletion returns
    // at once, while guides still counted after the fifth pass do not change the result 0.
    for (int32_t orientation : {delete_grid::kHorizontal, delete_grid::kVertical})
        for (int32_t pass = 0; pass < delete_grid::kPasses; ++pass) {
            const int32_t count = IxLayObjUtils::CountPageGuides(page, orientation, ownOnly);
            if (count < 1)
                break;
            // Backwards, so that a deletion does not shift the indexes still to come: three guides
            // go as 2, 1, 0.
            for (int32_t i = count - 1; i >= 0; --i)
                if (const int32_t rc = IxLayObjUtils::DeletePageGuide(page, orientation, ownOnly, i))
                    return rc;
        }
    return 0;
}

int32_t CmdDeleteGrid::DeleteSpreadGuides(const IxUIDRef &spread) {
    for (int32_t orientation : {delete_grid::kVertical, delete_grid::kHorizontal}) {
        // The 0 asks for all guides, not just the plug-in's; unlike page guides they get a single
        // pass.
        const int32_t count = IxLayObjUtils::CountSpreadGuides(spread, orientation, 0);
        for (int32_t i = count - 1; i >= 0; --i)
            if (const int32_t rc = IxLayObjUtils::DeleteSpreadGuide(spread, orientation, 0, i))
                return rc;
    }
    return 0;
}

int32_t CmdDeleteGrid::SetGuideState(const IxUIDRef &document, int32_t flag) {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    for (int32_t s = 0; s < spreads.GetCount(); ++s)
        if (const int32_t rc = IxLayObjUtils::SetGuidesFlag(*spreads.GetAt(s), flag))
            return rc;
    return 0;
}

void CmdDeleteGrid::RecordGrid(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &page,
                               int32_t grid) {
    // The slot's routine may be unset, so it is tested before the call.
    const auto find = FrontDocumentRoutinesSlot.Get().getDocDbContextByDokSlug;
    Document *database = factory && find ? find(factory, document) : nullptr;
    if (!database)
        return;
    const int32_t index = IxPageUtils::GetPageIndex(page, document);
    // A page that is not found in the document has no row to write to.
    if (index < 0)
        return;
    if (DocumentPage *row = database->GetDocumentPage(database->GetDokKey(), static_cast<int16_t>(index)))
        row->SetGridKey(grid, 1);
}

int32_t CmdDeleteGrid::RecordedGrid(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &page) {
    const auto find = FrontDocumentRoutinesSlot.Get().getDocDbContextByDokSlug;
    Document *database = factory && find ? find(factory, document) : nullptr;
    // A missing database also gives -1 here, so one test covers both cases. Callers can tell 0, a
    // row without a grid, from -1, no row at all.
    const int32_t index = database ? IxPageUtils::GetPageIndex(page, document) : -1;
    if (index < 0)
        return -1;
    const DocumentPage *row = database->GetDocumentPage(database->GetDokKey(), static_cast<int16_t>(index));
    return row ? row->GetData().dpggrdkeyi : -1;
}

bool CmdDeleteGrid::IsDatabaseDocument(DataModelFactory *factory, const IxUIDRef &document) {
    const auto find = FrontDocumentRoutinesSlot.Get().getDocDbContextByDokSlug;
    return factory && find && find(factory, document);
}

void CmdDeleteGrid::KeepPagesWithRows(DataModelFactory *factory, const IxUIDRef &document, IxUIDRefList &pages) {
    const auto find = FrontDocumentRoutinesSlot.Get().getDocDbContextByDokSlug;
    Document *database = factory && find ? find(factory, document) : nullptr;
    if (!database)
        return;
    int32_t rows = 0;
    // The limit keeps the index within int16_t, the type the row lookup takes. The count stops at
    // the first gap: with rows 0 to 3 and 5, it is 4, and pages from index 4 on are dropped, page
    // 5 included.
    while (rows < INT16_MAX && database->GetDocumentPage(database->GetDokKey(), static_cast<int16_t>(rows)))
        ++rows;
    // Backwards, because RemoveAt() moves up the entries behind the removed one.
    for (int32_t i = pages.GetCount() - 1; i >= 0; --i) {
        const int32_t index = IxPageUtils::GetPageIndex(*pages.GetAt(i), document);
        if (index < 0 || index >= rows)
            pages.RemoveAt(i);
    }
}

int32_t CmdDeleteGrid::Do() {
    const IxUIDRef &document = GetTarget();
    if (const int32_t rc = SetGuideState(document, 0))
        return rc;
    if (m_spreadGuides) {
        IxUIDRefList spreads;
        if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
            return rc;
        for (int32_t s = 0; s < spreads.GetCount(); ++s)
            if (const int32_t rc = DeleteSpreadGuides(*spreads.GetAt(s)))
                return rc;
    }
    IxUIDRefList pages;
    if (const int32_t rc = TakePages(document, m_range, m_page, pages))
        return rc;
    // Must come before the loop, so that pages without a row keep their guides in a database
    // document.
    KeepPagesWithRows(m_factory, document, pages);
    for (int32_t i = 0; i < pages.GetCount(); ++i) {
        // The page's row forgets its grid even when some of its guides stay: the grid was taken
        // off, and the next opening puts none back.
        const int32_t rc = DeletePageGuides(*pages.GetAt(i), m_ownOnly);
        if (m_clear)
            RecordGrid(m_factory, document, *pages.GetAt(i), 0);
        // Held back until the row is written. It ends the run here, so later pages keep both their
        // guides and their recorded grid.
        if (rc)
            return rc;
        if (const int32_t bleed = IxLayObjUtils::DeletePageGuides(*pages.GetAt(i)))
            return bleed;
    }
    return SetGuideState(document, 1);
}
