// Sub-elements of elements: the assignments (ppz rows) in object store 4681 and each parent's
// kept list of sub-element keys in store 4744. Changes stay in the caches until a save, except
// StoreSubElements, which writes the rows at once.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/kavData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ElementAssignment.h"
#include "managers/values/ObjArrObject.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

#include <vector>

namespace element_sub_elements {

constexpr int32_t kSubElementStore = 4744;
constexpr int32_t kUnchanged = 1;
constexpr int32_t kNew = 3;
constexpr int32_t kDeleted = 4;

// An assignment that was never saved drops to 0 (nothing to delete); any other is deleted.
void DeleteAssignment(ElementAssignment &assignment) {
    if (assignment.GetState().GetState() == kNew)
        assignment.GetState().SetState(0);
    else
        assignment.SetDeleted(1);
}

// A deleted assignment comes back in its former state; one that was new and dropped is new
// again, so that the next save still inserts it.
void UndeleteAssignment(ElementAssignment &assignment) {
    const int32_t state = assignment.GetState().GetState();
    if (state == kDeleted)
        assignment.SetDeleted(0);
    else if (state == 0)
        assignment.GetState().SetState(kNew);
}

bool SameElement(const ZTObject *a, int32_t prokeyi) {
    const auto *key = dynamic_cast<const proKeyObj *>(a);
    return key && key->prokeyi == prokeyi;
}

int32_t IndexOfElement(const ZTObjArr &keys, int32_t prokeyi) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (SameElement(keys.GetAt(i), prokeyi))
            return i;
    return -1;
}

// The parent's kept list drops the sub-element (the list holds the parent's variant).
void DropFromList(ZTUnknown *context, const proKeyObj &parent, int32_t sub) {
    auto *list = dynamic_cast<ObjArrObject *>(ObjectMgr(context, kSubElementStore).Find(parent));
    if (!list)
        return;
    ZTObjArr *held = list->GetObjects();
    for (int32_t i = held->GetCount() - 1; i >= 0; --i)
        if (SameElement(held->GetAt(i), sub))
            held->DeleteAt(i);
}

ppzData SubElementRow(int32_t parent, int32_t sub, int32_t variant, int32_t position) {
    ppzData row;
    row.ppzprokeyi = parent;
    row.ppzsubkeyi = sub;
    row.ppzkavkeyi = variant;
    row.ppzeidi = position;
    return row;
}

} // namespace element_sub_elements

using namespace element_sub_elements;

int ElementMgrImpl::IndexOfSubElement(const proKeyObj &key, int32_t includeDeleted, const proKeyObj &sub) {
    ZTObjArr subs;
    if (GetSubElements(key, includeDeleted, subs))
        return -1;
    ZTDataSetKeyComparator byKey;
    return subs.FindWith(sub, &byKey);
}

int32_t ElementMgrImpl::CacheSubElementAssignment(const proKeyObj &parent, const ppzData &given, int32_t state) {
    // The key comes from the parent; the row is kept consistent with it.
    ppzData row;
    if (const int32_t rc = (row = given))
        return rc;
    row.ppzprokeyi = parent.prokeyi;
    row.ppzkavkeyi = parent.prokavkeyi;
    const ppzKeyObj key(parent.prokeyi, row.ppzsubkeyi, parent.prokavkeyi);

    ObjectMgr assignments(Registry(), ElementAssignment::kStore);
    if (auto *cached = dynamic_cast<ElementAssignment *>(assignments.Find(key))) {
        UndeleteAssignment(*cached);
        if (const int32_t rc = cached->SetRow(row))
            return rc;
    } else {
        auto *made = new ElementAssignment(Registry(), row);
        if (!made)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = assignments.Add(key, made)) {
            delete made;
            return rc;
        }
        made->GetState().SetState(state);
        made->AddRef();
    }

    const proKeyObj sub(row.ppzsubkeyi, row.ppzkavkeyi);
    ObjectMgr lists(Registry(), element_sub_elements::kSubElementStore);
    if (auto *list = dynamic_cast<ObjArrObject *>(lists.Find(parent))) {
        ZTDataSetKeyComparator byKey;
        return list->GetObjects()->AddIfMissing(sub, &byKey);
    }
    // Without a kept list the parent's list is made from all its assignments, this one among
    // them: a list of this key alone would hide the parent's other sub-elements.
    if (!FindElement(parent, 0))
        return VESKNGERR_PRO_NOTFOUND;
    ZTObjArr made;
    return CollectSubElements(parent, 0, made);
}

int32_t ElementMgrImpl::AddSubElementAssignment(const proKeyObj &parent, const ppzData &row) {
    return CacheSubElementAssignment(parent, row, element_sub_elements::kNew);
}

void ElementMgrImpl::RemoveSubElements(const proKeyObj &parent, const ZTObjArr &subElements) {
    ObjectMgr assignments(Registry(), ElementAssignment::kStore);
    for (int32_t i = 0; i < subElements.GetCount(); ++i) {
        const auto *sub = dynamic_cast<const proKeyObj *>(subElements.GetAt(i));
        if (!sub)
            continue;
        const ppzKeyObj key(parent.prokeyi, sub->prokeyi, parent.prokavkeyi);
        if (auto *cached = dynamic_cast<ElementAssignment *>(assignments.Find(key)))
            DeleteAssignment(*cached);
    }
    for (int32_t i = 0; i < subElements.GetCount(); ++i)
        if (const auto *sub = dynamic_cast<const proKeyObj *>(subElements.GetAt(i)))
            DropFromList(Registry(), parent, sub->prokeyi);
}

int32_t ElementMgrImpl::SetSubElements(const proKeyObj &parent, const ZTObjArr &subElements) {
    ZTObjArr variants;
    if (const int32_t rc = GetElementVariants(parent.prokeyi, variants))
        return rc;
    ZTObjArr current;
    if (const int32_t rc = GetSubElements(parent, 1, current))
        return rc;
    ObjectMgr assignments(Registry(), ElementAssignment::kStore);
    for (int32_t v = 0; v < variants.GetCount(); ++v) {
        const proKeyObj inVariant(parent.prokeyi, SqlFirstKey(variants.GetAt(v)));
        // The variant's kept list is made first, so that the appends below give the new order.
        ZTObjArr present;
        if (const int32_t rc = CollectSubElements(inVariant, 1, present))
            return rc;
        for (int32_t i = 0; i < current.GetCount(); ++i) {
            const int32_t sub = static_cast<const proKeyObj &>(*current.GetAt(i)).prokeyi;
            DropFromList(Registry(), inVariant, sub);
            if (IndexOfElement(subElements, sub) >= 0)
                continue;
            const ppzKeyObj key(parent.prokeyi, sub, inVariant.prokavkeyi);
            if (auto *cached = dynamic_cast<ElementAssignment *>(assignments.Find(key)))
                DeleteAssignment(*cached);
        }
        // A sub-element that only this variant held stays in its list otherwise, ahead of
        // the new order.
        for (int32_t j = 0; j < subElements.GetCount(); ++j)
            if (const auto *sub = dynamic_cast<const proKeyObj *>(subElements.GetAt(j)))
                DropFromList(Registry(), inVariant, sub->prokeyi);
        for (int32_t j = 0; j < subElements.GetCount(); ++j) {
            const auto *sub = dynamic_cast<const proKeyObj *>(subElements.GetAt(j));
            if (!sub)
                return VESKNGERR_PRO_NOTFOUND;
            const ppzData row = SubElementRow(parent.prokeyi, sub->prokeyi, inVariant.prokavkeyi, j);
            if (const int32_t rc = AddSubElementAssignment(inVariant, row))
                return rc;
        }
    }
    return 0;
}

int32_t ElementMgrImpl::StoreSubElements(const proKeyObj &parent, const ZTKeyArr &subElements) {
    ZTObjArr variants;
    if (const int32_t rc = GetElementVariants(parent.prokeyi, variants))
        return rc;
    // Rows written per variant, kept for the caches; they follow only a committed write, so
    // that a rolled-back row is never cached as stored.
    std::vector<ZTObjArr> written(static_cast<size_t>(variants.GetCount()));
    ClientPpzMgr table(Registry());
    const int32_t rc = RunInSessionTransaction(Registry(), {"ppz"}, [&]() -> int32_t {
        for (int32_t v = 0; v < variants.GetCount(); ++v) {
            const proKeyObj inVariant(parent.prokeyi, SqlFirstKey(variants.GetAt(v)));
            if (const int32_t rc = table.DeleteByPro(inVariant))
                return rc;
            for (int32_t j = 0; j < subElements.GetCount(); ++j) {
                const ppzData row = SubElementRow(parent.prokeyi, subElements.GetAt(j), inVariant.prokavkeyi, j + 1);
                if (const int32_t rc = table.InsertChecked(row))
                    return rc;
                if (const int32_t rc = written[size_t(v)].Add(row))
                    return rc;
            }
        }
        return 0;
    });
    if (rc)
        return rc;

    ObjectMgr assignments(Registry(), ElementAssignment::kStore);
    for (int32_t v = 0; v < variants.GetCount(); ++v) {
        const proKeyObj inVariant(parent.prokeyi, SqlFirstKey(variants.GetAt(v)));
        if (!FindElement(inVariant, 0))
            continue;
        ZTObjArr current;
        if (const int32_t rc = GetSubElements(inVariant, 1, current))
            return rc;
        RemoveSubElements(inVariant, current);
        for (int32_t i = 0; i < current.GetCount(); ++i)
            assignments.Remove(
                ppzKeyObj(parent.prokeyi, static_cast<const proKeyObj &>(*current.GetAt(i)).prokeyi,
                          inVariant.prokavkeyi));
        const ZTObjArr &rows = written[size_t(v)];
        for (int32_t j = 0; j < rows.GetCount(); ++j)
            if (const int32_t rc = CacheSubElementAssignment(inVariant, static_cast<const ppzData &>(*rows.GetAt(j)),
                                                             element_sub_elements::kUnchanged))
                return rc;
    }
    return 0;
}
