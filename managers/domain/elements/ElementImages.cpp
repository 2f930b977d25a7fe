// Image assignments of elements (boz rows of object type 1, keyed without variant) in object
// store 4680, numbered per element. Only the cache changes; a save writes the rows.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/bozData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/values/ImageAssignSelector.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"

namespace element_images {

constexpr int32_t kNew = 3;

// A missing assignment counts as number 0, so numbering that builds on it starts at 1.
int16_t NumberOf(const ImageAssignment *assignment) {
    return assignment ? assignment->GetRow().boznums : int16_t{0};
}

} // namespace element_images

using namespace element_images;

// The store is shared with assignments of other object types, so a hit counts only when its row
// has the element type.
ImageAssignment *ElementMgrImpl::GetImageAssignment(const bozKeyObj &key) {
    auto *found = dynamic_cast<ImageAssignment *>(ObjectMgr(Registry(), ImageAssignment::kStore).Find(key));
    return found && found->GetRow().boztyps == ImageAssignment::kElementObject ? found : nullptr;
}

int32_t ElementMgrImpl::GetImageAssignments(const proKeyObj &element, ZTObjArr &keys, int32_t ordered) {
    keys.Reset(0);
    const int32_t rc = ObjectMgr(Registry(), ImageAssignment::kStore).Select(ImageAssignSelector(element), keys, ordered);
    if (rc)
        keys.Reset(0);
    return rc;
}

// Numbers run on from the anchor's number, or from the last existing one when there is no anchor.
// With assignments numbered 1, 2, 3 and two new images before the second, the new ones get 3 and
// 4, the old second 5 and the old third 6. The gap at 2 does no harm to the order;
// RenumberImageAssignments closes such gaps.
int32_t ElementMgrImpl::InsertImageAssignments(const proKeyObj &key, const bozKeyObj &before, const ZTObjArr &images) {
    ZTObjArr existing;
    // The order matters: the last entry supplies the base number, and the entries from the anchor
    // onwards are the ones that move.
    if (const int32_t rc = GetImageAssignments(key, existing, 1))
        return rc;
    ObjectMgr store(Registry(), ImageAssignment::kStore);
    const auto *anchor = dynamic_cast<const ImageAssignment *>(store.Find(before));
    int32_t base = 0;
    if (anchor)
        base = NumberOf(anchor);
    else if (existing.GetCount() > 0)
        base = NumberOf(dynamic_cast<const ImageAssignment *>(store.Find(*existing.GetAt(existing.GetCount() - 1))));
    int32_t counter = 0;
    const auto next = [&] { return static_cast<int16_t>(base + ++counter); };

    ZTDataSetKeyComparator byKey;
    ZTObjArr listed; // the given images as assignments of this element
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        const bozKeyObj assignmentKey(SqlFirstKey(images.GetAt(i)), key.prokeyi, ImageAssignment::kElementObject);
        if (const int32_t rc = listed.Add(assignmentKey))
            return rc;
        auto *cached = dynamic_cast<ImageAssignment *>(store.Find(assignmentKey));
        if (existing.FindWith(assignmentKey, &byKey) >= 0) {
            // An image the element already has is moved only when a position was given; an append
            // leaves its number alone.
            if (anchor && cached)
                cached->SetNumber(next());
            continue;
        }
        if (cached) {
            // A deletion not saved yet is undone; the assignment keeps its number.
            cached->SetDeleted(0);
            continue;
        }
        bozData row;
        row.bozbldkeyi = assignmentKey.bozbldkeyi;
        row.bozobjkeyi = assignmentKey.bozobjkeyi;
        row.boztyps = assignmentKey.boztyps;
        row.boznums = next();
        auto *made = new ImageAssignment(Registry(), row);
        if (!made)
            return ZTErr::ALLOCERR;
        // The store owns the new assignment once Add succeeds; on failure it is still ours to
        // delete.
        if (const int32_t rc = store.Add(assignmentKey, made)) {
            delete made;
            return rc;
        }
        made->GetState().SetState(element_images::kNew);
    }

    // The anchor and the assignments after it move behind the inserted images.
    const int32_t from = existing.FindWith(before, &byKey);
    for (int32_t i = from; from >= 0 && i < existing.GetCount(); ++i) {
        // Images from the given list were placed by the first loop; a second number would put them
        // behind the anchor.
        if (listed.FindWith(*existing.GetAt(i), &byKey) >= 0)
            continue;
        if (auto *cached = dynamic_cast<ImageAssignment *>(store.Find(*existing.GetAt(i))))
            cached->SetNumber(next());
    }
    return 0;
}

// Relies on the default key matching no cached assignment, so that the numbers follow the last
// existing one.
int32_t ElementMgrImpl::AppendImageAssignments(const proKeyObj &key, const ZTObjArr &images) {
    return InsertImageAssignments(key, bozKeyObj(), images);
}

// Numbers the assignments from 1 in their present order, so 3, 5, 6 become 1, 2, 3. With clear set
// they all get 0, and the selection needs no order.
int32_t ElementMgrImpl::RenumberImageAssignments(const proKeyObj &key, int32_t clear) {
    ZTObjArr keys;
    if (const int32_t rc = GetImageAssignments(key, keys, clear ? 0 : 1))
        return rc;
    ObjectMgr store(Registry(), ImageAssignment::kStore);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (auto *cached = dynamic_cast<ImageAssignment *>(store.Find(*keys.GetAt(i))))
            cached->SetNumber(clear ? int16_t{0} : static_cast<int16_t>(i + 1));
    return 0;
}

// With drop the assignments leave the store at once and no later save sees them. Otherwise they
// stay cached with a deletion mark, which InsertImageAssignments can take back.
void ElementMgrImpl::RemoveImageAssignments(const ZTObjArr &keys, int32_t drop) {
    ObjectMgr store(Registry(), ImageAssignment::kStore);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (drop) {
            store.Remove(*keys.GetAt(i));
            continue;
        }
        if (auto *cached = dynamic_cast<ImageAssignment *>(store.Find(*keys.GetAt(i))))
            cached->SetDeleted(1);
    }
}
