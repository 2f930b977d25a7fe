// Editing page layouts with their fields in the editing stores, and guide grids, which are
// written to the database at once. Page layouts and grids run inside a session transaction
// (joining the caller's): new keys and grid rows are committed or rolled back together.
#include "managers/domain/raster/RasterMgrImpl.h"

#include "datamodel/dpgData.h"
#include "datamodel/grdData.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/domain/raster/RasterStores.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientGrdMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/Grid.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/objects/LRasterPage.h"
#include "managers/sql/SimpleDpgMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/RasterPageFieldSelector.h"

#include <set>
#include <utility>

using namespace rasterstores;

namespace raster_pages {

constexpr int32_t kDocumentPageStore = 4637;

} // namespace raster_pages

using namespace raster_pages;

int32_t RasterMgrImpl::PutPageField(rfpData &row) {
    const rfpKeyObj key(row.rfpraskeyi, row.rfprfns);
    if (LRasterPageField *field = FindRasterPageField(key, 1, 1)) {
        if (field->GetState() == rasterstores::kDeleted)
            field->SetDeleted(0);
        field->SetData(row);
        return 0;
    }
    auto *field = new LRasterPageField(Registry(), row, 1);
    if (!field)
        return ZTErr::ALLOCERR;
    return AddNew(Registry(), LRasterPageField::kEditingStore, key, field, field->State());
}

int32_t RasterMgrImpl::CreateRasterPage(const hirKeyObj &hierarchy, const rasData &row, ZTObjArr &fields,
                                        rasKeyObj &key) {
    return RunInSessionTransaction(Registry(), {}, [&]() -> int32_t {
        rasData made;
        int32_t rc = (made = row);
        if (rc == 0)
            rc = ClientRasMgr(Registry()).NewKey(made);
        if (rc)
            return rc;
        auto *page = new LRasterPage(Registry(), made, 1);
        if (!page)
            return ZTErr::ALLOCERR;
        rc = AddNew(Registry(), LRasterPage::kEditingStore, rasKeyObj(made.raskeyi), page, page->State());
        for (int32_t i = 0; rc == 0 && i < fields.GetCount(); ++i) {
            auto *field = dynamic_cast<rfpData *>(fields.GetAt(i));
            if (!field)
                continue;
            field->rfpraskeyi = made.raskeyi;
            auto *made_field = new LRasterPageField(Registry(), *field, 1);
            if (!made_field)
                return ZTErr::ALLOCERR;
            rc = AddNew(Registry(), LRasterPageField::kEditingStore, rfpKeyObj(field->rfpraskeyi, field->rfprfns),
                        made_field, made_field->State());
        }
        if (rc == 0 && hierarchy.hirkeyi != 0)
            rc = HierarchyMgr(Registry()).CreateAssignmentOfType10(hierarchy, made.raskeyi);
        if (rc == 0)
            key = rasKeyObj(made.raskeyi);
        return rc;
    });
}

int32_t RasterMgrImpl::UpdateRasterPage(const rasKeyObj &key, const rasData &row, ZTObjArr &fields) {
    return RunInSessionTransaction(Registry(), {}, [&]() -> int32_t {
        LRasterPage *page = GetRasterPage(key, 1);
        if (!page)
            return VESKNGERR_RAS_NOTFOUND;
        ZTObjArr current;
        int32_t rc = SelectFieldsOfPage(key, current, 1, 1);
        std::set<int16_t> kept;
        for (int32_t i = 0; rc == 0 && i < fields.GetCount(); ++i) {
            auto *field = dynamic_cast<rfpData *>(fields.GetAt(i));
            if (!field)
                continue;
            field->rfpraskeyi = key.raskeyi;
            kept.insert(field->rfprfns);
            rc = PutPageField(*field);
        }
        if (rc)
            return rc;
        for (int32_t i = 0; i < current.GetCount(); ++i) {
            const auto *held = static_cast<const rfpKeyObj *>(current.GetAt(i));
            if (!kept.count(held->rfprfns))
                if (LRasterPageField *field = FindRasterPageField(*held, 1, 0))
                    field->SetDeleted(1);
        }
        page->SetData(row);
        return 0;
    });
}

int32_t RasterMgrImpl::DeleteRasterPage(const rasKeyObj &key) {
    LRasterPage *page = GetRasterPage(key, 1);
    if (!page)
        return VESKNGERR_RAS_NOTFOUND;
    HierarchyMgr hierarchies(Registry());
    ZTObjArr fields, filings;
    int32_t rc = SelectFieldsOfPage(key, fields, 1, 0);
    if (rc == 0)
        rc = hierarchies.SelectAssignments(HierarchyAssignSelector(key), 1, filings);
    if (rc)
        return rc;
    page->SetDeleted(1);
    for (int32_t i = 0; i < fields.GetCount(); ++i)
        if (LRasterPageField *field = FindRasterPageField(*static_cast<const rfpKeyObj *>(fields.GetAt(i)), 1, 0))
            field->SetDeleted(1);
    for (int32_t i = 0; i < filings.GetCount() && rc == 0; ++i)
        rc = hierarchies.DeleteAssignment(*static_cast<const ohzKeyObj *>(filings.GetAt(i)));
    return rc;
}

int32_t RasterMgrImpl::RestoreRasterPage(const rasKeyObj &key) {
    auto *page = rasterstores::Held<LRasterPage>(Registry(), LRasterPage::kEditingStore, key);
    if (!page || page->GetState() != rasterstores::kDeleted)
        return VESKNGERR_RAS_NOTFOUND;
    HierarchyAssignSelector filed(key);
    filed.SetIncludeDeleted(1);
    RasterPageFieldSelector parts(key);
    parts.includeDeleted = 1;
    HierarchyMgr hierarchies(Registry());
    ZTObjArr filings, fields;
    int32_t rc = hierarchies.SelectAssignments(filed, 1, filings);
    if (rc == 0)
        rc = SelectKeys(Registry(), LRasterPageField::kEditingStore, parts, fields, 0);
    if (rc)
        return rc;
    page->SetDeleted(0);
    for (int32_t i = 0; i < fields.GetCount(); ++i) {
        LRasterPageField *field = FindRasterPageField(*static_cast<const rfpKeyObj *>(fields.GetAt(i)), 1, 1);
        if (field && field->GetState() == rasterstores::kDeleted)
            field->SetDeleted(0);
    }
    const ohzKeyObj *last = LastFiling(filings);
    return last ? hierarchies.UndeleteAssignment(*last) : 0;
}

// --- guide grids

int32_t RasterMgrImpl::CreateGrid(grdKeyObj &key, const grdData &row) {
    int32_t made = 0;
    const int32_t rc = RunInSessionTransaction(Registry(), {"grd"}, [&]() -> int32_t {
        ZTObjArr keys;
        int32_t rc = ClientGrdMgr(Registry()).InsertAndKey(row, keys);
        if (rc)
            return rc;
        const auto *stored = keys.GetCount() > 0 ? dynamic_cast<const grdKeyObj *>(keys.GetAt(0)) : nullptr;
        if (!stored)
            return VESKNGERR_GRD_NOTFOUND;
        made = stored->grdkeyi;
        // The held grid carries the stored key, whatever key the caller's row had.
        grdData held;
        if ((rc = (held = row)) != 0)
            return rc;
        held.grdkeyi = made;
        return AddToStore(Registry(), Grid::kStore, grdKeyObj(made), new Grid(Registry(), held), 0);
    });
    // A key whose row was rolled back is never handed out.
    key = grdKeyObj(rc == 0 ? made : 0);
    return rc;
}

int32_t RasterMgrImpl::UpdateGrid(const grdKeyObj &key, const grdData &row) {
    return RunInSessionTransaction(Registry(), {"grd"}, [&]() -> int32_t {
        if (const int32_t rc = ClientGrdMgr(Registry()).Update(0, row))
            return rc;
        auto *grid = rasterstores::Held<Grid>(Registry(), Grid::kStore, key);
        if (!grid)
            return VESKNGERR_GRD_NOTFOUND;
        // The row is stored already: the held grid takes it unchanged.
        const int32_t tracking = grid->GetTracking();
        grid->SetTracking(0);
        grid->SetData(row);
        grid->SetTracking(tracking);
        return 0;
    });
}

int32_t RasterMgrImpl::GetPagesUsingGrid(const grdKeyObj &key, ZTObjArr &pages) {
    pages.Reset(0);
    SimpleDpgMgr sql(GetSessionSQLAccess(), nullptr);
    const int32_t rc = sql.LoadKeysOfGrid(key, pages);
    if (rc)
        pages.Reset(0);
    return rc;
}

int32_t RasterMgrImpl::DeleteGrid(const grdKeyObj &key) {
    return RunInSessionTransaction(Registry(), {"grd", "dpg"}, [&]() -> int32_t {
        int32_t rc = ClientGrdMgr(Registry()).DeleteByKey(key);
        if (rc == 0)
            rc = ClientDpgMgr(Registry()).ClearGrid(key);
        if (rc)
            return rc;
        ObjectMgr(Registry(), Grid::kStore).Remove(key);
        ZTObjArr pages;
        rc = DocumentMgr(Registry()).SelectPagesOfGrid(key.grdkeyi, pages);
        ObjectMgr held(Registry(), kDocumentPageStore);
        for (int32_t i = 0; rc == 0 && i < pages.GetCount(); ++i)
            if (auto *page = dynamic_cast<DocumentPage *>(held.Find(*pages.GetAt(i))))
                page->SetGridKey(0, 0);
        return rc;
    });
}
