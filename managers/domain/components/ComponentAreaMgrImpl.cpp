/*
 * Serves component areas and their shares from two object caches and keeps those in step with the
 * database. LoadComponentAreas fills the caches from the rows, and the lookups and selections then
 * find only what is cached. Changes go to the database first and reach the cache after that
 * succeeded, so a failed write leaves the cached objects as they were. The proxies are created on
 * the manager's context for each call, so nothing is carried from one call to the next.
 */
#include "managers/domain/components/ComponentAreaMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/domain/components/ComponentArea.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientSpzMgr.h"
#include "managers/proxies/ClientSrfMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ComponentAreaSelector.h"
#include "managers/values/ComponentAreaShareSelector.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "services/soap/UpdateRatingsProcedure.h"
#include "managers/domain/components/ComponentAreaShare.h"

namespace component_area_mgr {

// Element states that UpdateElementRatings treats like an inactive element.
constexpr int32_t kDeletedUnchanged = 4;
constexpr int32_t kDeletedModified = 5;

// Copies of the objects of a store that the selector picks, in the selector's order.
int32_t CopySelected(ZTUnknown *context, int32_t storeId, const ZTSelector2 &selector, ZTObjArr &out) {
    // Emptied first, because RecalculateElementAreas passes the same array for one area after
    // another.
    out.Reset(0);
    ObjectMgr store(context, storeId);
    ZTObjArr keys;
    int32_t rc = store.Select(selector, keys, 1);
    // A key whose object is not found is passed over, so out can be shorter than keys.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const ZTObject *found = store.Find(*keys.GetAt(i)))
            rc = out.Add(*found);
    // A partial list is dropped, so that a caller cannot take it for the full selection.
    if (rc)
        out.Reset(0);
    return rc;
}

// Puts a new object into a store; the store owns it on success, otherwise it is gone.
template <class Object> int32_t AddToStore(ZTUnknown *context, Object *object) {
    if (!object)
        return ZTErr::ALLOCERR;
    const int32_t rc = ObjectMgr(context, Object::kStoreId).Add(object->GetKey(), object);
    // The caller's pointer is dead after an error, which is why LoadComponentAreas reads the key
    // of an area only when rc is 0.
    if (rc)
        delete object;
    return rc;
}

} // namespace component_area_mgr

using namespace component_area_mgr;

// The object stays owned by the store, so the caller must not delete it. An object of another type
// gives null, like a missing one.
ComponentArea *ComponentAreaMgrImpl::FindComponentArea(const srfKeyObj &key) {
    return dynamic_cast<ComponentArea *>(ObjectMgr(Registry(), ComponentArea::kStoreId).Find(key));
}

int32_t ComponentAreaMgrImpl::FindComponentAreas(const ZTObjArr &keys, ZTObjArr &areas) {
    areas.Reset(0);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const srfKeyObj *>(keys.GetAt(i));
        // Keys of another type and areas that are not cached are passed over without an error, so
        // positions in areas need not match those in keys.
        if (const ComponentArea *area = key ? FindComponentArea(*key) : nullptr)
            rc = areas.Add(*area);
    }
    if (rc)
        areas.Reset(0);
    return rc;
}

ComponentAreaShare *ComponentAreaMgrImpl::FindComponentAreaShare(const spzKeyObj &key) {
    return dynamic_cast<ComponentAreaShare *>(ObjectMgr(Registry(), ComponentAreaShare::kStoreId).Find(key));
}

int32_t ComponentAreaMgrImpl::SelectComponentShares(const kavKeyObj &variant, int32_t komkeyi, ZTObjArr &shares) {
    return CopySelected(Registry(), ComponentAreaShare::kStoreId,
                        ComponentAreaShareSelector(0, variant.kavkeyi, komkeyi, 0), shares);
}

int32_t ComponentAreaMgrImpl::SelectAreaShares(const srfKeyObj &area, ZTObjArr &shares) {
    return CopySelected(Registry(), ComponentAreaShare::kStoreId, ComponentAreaShareSelector(area.srfkeyi, 0, 0, 0),
                        shares);
}

// Caches the areas first and then their shares. The rows of shares and components belong together
// by index: component i is the one of share i, and the share object needs it because its own row
// names only the area.
int32_t ComponentAreaMgrImpl::LoadComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage,
                                                 ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr rows, elements;
    int32_t rc = ClientSrfMgr(Registry()).LoadByKavPages(variant, firstPage, lastPage, rows, elements);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        auto *area = new ComponentArea(Registry(), *static_cast<const srfData *>(rows.GetAt(i)));
        rc = AddToStore(Registry(), area);
        if (rc == 0)
            rc = keys.Add(area->GetKey());
    }
    ZTObjArr shares;
    ZTKeyArr components;
    if (rc == 0)
        rc = ClientSpzMgr(Registry()).LoadByKavPages(variant, firstPage, lastPage, shares, components);
    // Without a component for every share the shares cannot be selected by component.
    if (rc == 0 && components.GetCount() == shares.GetCount())
        for (int32_t i = 0; rc == 0 && i < shares.GetCount(); ++i)
            rc = AddToStore(Registry(),
                            new ComponentAreaShare(Registry(), *static_cast<const spzData *>(shares.GetAt(i)),
                                                   components.GetAt(i)));
    // Only the key list is emptied; objects added before the error stay in the caches.
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t ComponentAreaMgrImpl::UnloadComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage) {
    ObjectMgr areas(Registry(), ComponentArea::kStoreId);
    ObjectMgr shares(Registry(), ComponentAreaShare::kStoreId);
    ZTObjArr keys;
    int32_t rc = areas.Select(ComponentAreaSelector(variant.kavkeyi, 0, firstPage, lastPage), keys, 0);
    // Cached shares are found through the key of their area, so the area keys have to be selected
    // before the areas are removed.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        ZTObjArr shareKeys;
        rc = shares.Select(ComponentAreaShareSelector(static_cast<const srfKeyObj *>(keys.GetAt(i))->srfkeyi, 0, 0, 0),
                           shareKeys, 0);
        shares.RemoveMany(shareKeys);
    }
    areas.RemoveMany(keys);
    return rc;
}

// Changes, removes or creates the share, depending on whether it is cached and whether the weight
// is 0. An element or area key of 0 is ignored with result 0.
int32_t ComponentAreaMgrImpl::SetAreaShareWeight(const srfKeyObj &area, const proKeyObj &element, double weight) {
    if (element.prokeyi == 0 || area.srfkeyi == 0)
        return 0;
    const spzKeyObj key(element.prokeyi, element.prokavkeyi, area.srfkeyi);
    ClientSpzMgr table(Registry());
    if (ComponentAreaShare *share = FindComponentAreaShare(key)) {
        // An unchanged weight writes nothing and does not set the explicit flag either.
        if (share->GetWeight() == weight)
            return 0;
        if (weight == 0) {
            // The row goes first: if that fails, the share stays cached.
            if (int32_t rc = table.DeleteQuiet(key))
                return rc;
            ObjectMgr(Registry(), ComponentAreaShare::kStoreId).Remove(key);
            return 0;
        }
        // Works on a copy, so the cached share keeps its old weight and flags if the update fails.
        // The flag is added with OR to keep the other bits.
        spzData row(share->GetRow());
        row.spzwgtf = weight;
        row.spzflgi |= ComponentAreaShare::kExplicitWeight;
        if (int32_t rc = table.Update(0, row))
            return rc;
        share->SetWeight(weight);
        share->SetShareFlags(row.spzflgi);
        return 0;
    }
    if (weight == 0)
        return 0;
    srfData areaRow;
    // The area row also supplies the component key that the new cached share needs to be found by
    // SelectComponentShares.
    int32_t rc = ClientSrfMgr(Registry()).LoadByKey(area, areaRow);
    if (rc)
        return rc;
    // A share needs a stored area: a cleared row means there is none.
    if (areaRow.srfkeyi != area.srfkeyi)
        return VESKNGERR_PRO_NOT_IN_DB;
    spzData row;
    row.spzprokeyi = element.prokeyi;
    row.spzkavkeyi = element.prokavkeyi;
    row.spzsrfkeyi = area.srfkeyi;
    row.spzflgi = ComponentAreaShare::kExplicitWeight;
    row.spzwgtf = weight;
    rc = table.InsertChecked(row);
    if (rc)
        return rc;
    rc = AddToStore(Registry(), new ComponentAreaShare(Registry(), row, areaRow.srfkomkeyi));
    // The cache refused the share: the row goes again, so that cache and database agree.
    if (rc)
        table.DeleteQuiet(key);
    return rc;
}

int32_t ComponentAreaMgrImpl::DeleteComponentAreas(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage) {
    const int32_t rc = RunInSessionTransaction(Registry(), {"spz", "srf", "pro"}, [&]() -> int32_t {
        // The shares go before the areas they refer to by key.
        int32_t step = ClientSpzMgr(Registry()).DeleteByKavPages(variant, firstPage, lastPage);
        if (step == 0)
            step = ClientSrfMgr(Registry()).DeleteByKavPages(variant, firstPage, lastPage);
        kavData variantRow;
        // The variant's row is read for its catalogue key, which the element query below needs.
        if (step == 0)
            step = ClientKavMgr(Registry()).LoadByKey(variant, variantRow);
        ZTObjArr variants, elements;
        if (step == 0)
            step = variants.Add(variant);
        // Every element of the catalogue on the range loses its areas, whether it had any or not.
        ClientProMgr table(Registry());
        if (step == 0)
            step = table.LoadKeysByKatPages(katKeyObj(variantRow.kavkatkeyi), variants, firstPage, lastPage, elements);
        for (int32_t i = 0; step == 0 && i < elements.GetCount(); ++i)
            step = table.UpdateAreas(*static_cast<const proKeyObj *>(elements.GetAt(i)), 0.0, 0.0);
        return step;
    });
    if (rc)
        return rc;
    // Reached only after the transaction succeeded; after an error the caches keep their objects.
    return UnloadComponentAreas(variant, firstPage, lastPage);
}

// Works in three steps whose order matters: clear the old ratings in rows and cached elements, let
// the service rate the document, then read the rows again and pass the new ratings to the cache.
int32_t ComponentAreaMgrImpl::UpdateElementRatings(const dokKeyObj &document) {
    if (document.dokkeyi == 0)
        return 0;
    dokData documentRow;
    int32_t rc = ClientDokMgr(Registry()).LoadByKey(document, documentRow, 0);
    if (rc)
        return rc;
    const int32_t variant = document.dokkavkeyi;
    ElementSelector selector(documentRow.dokkatkeyi, documentRow.doksnei, documentRow.doksnli, variant, variant);
    // Deleted elements are included so that their old ratings are cleared too.
    selector.SetIncludeDeleted(1);
    ClientElementMgr elements(Registry());
    ClientProMgr table(Registry());
    ZTObjArr keys, rows;
    rc = elements.SelectElements(selector, keys, 1);
    // With no keys nothing is loaded, rows stays empty and both loops do nothing, but the
    // procedure still runs.
    if (rc == 0 && keys.GetCount() > 0)
        rc = table.LoadByKeyList(keys, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        proData row(*static_cast<const proData *>(rows.GetAt(i)));
        row.proraaf = 0.0;
        row.prorarf = 0.0;
        // A row marked deleted also loses its proapns value; the cached element follows below by
        // its own state.
        if (row.prodels != 0)
            row.proapns = 0;
        rc = table.Update(row);
        // The cached element is touched only after its row was written. After a failed update
        // cached is null, and the loop ends on rc.
        Element *cached = rc == 0 ? elements.FindElement(proKeyObj(row.prokeyi, row.prokavkeyi), 1) : nullptr;
        if (!cached)
            continue;
        cached->SetRaa(0.0, 0.0);
        const int32_t state = cached->GetState();
        if (!cached->IsActive() || state == kDeletedUnchanged || state == kDeletedModified)
            cached->SetApn(0);
    }
    if (rc)
        return rc;
    UpdateRatingsProcedure procedure(Registry(), document);
    rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    // The new ratings are taken from the rows, so these must be loaded again after the procedure;
    // the ones in memory are from before it.
    if (rc == 0 && keys.GetCount() > 0)
        rc = table.LoadByKeyList(keys, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(rows.GetAt(i));
        if (Element *cached = elements.FindElement(proKeyObj(row->prokeyi, row->prokavkeyi), 1))
            cached->SetRaa(row->proraaf, row->prorarf);
    }
    return rc;
}
