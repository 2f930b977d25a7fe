// Image assignments of articles (boz rows of type 2) in object store 4680, numbered per article.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ImageAssignSelector.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"

#include <memory>
#include <utility>
#include <vector>

namespace article_images {

constexpr int32_t kDeletedState = 4;
constexpr int32_t kUnchangedState = 1;

// Compares image, object and type one by one, so two keys match only if all three agree. Returns
// the position of the first match, or -1 when there is none; entries of another class are passed
// over.
int32_t IndexOf(const ZTObjArr &keys, const bozKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *held = dynamic_cast<const bozKeyObj *>(keys.GetAt(i));
        if (held && held->bozbldkeyi == key.bozbldkeyi && held->bozobjkeyi == key.bozobjkeyi &&
            held->boztyps == key.boztyps)
            return i;
    }
    return -1;
}

} // namespace article_images

using namespace article_images;

ImageAssignment *ArticleMgrImpl::GetArticleImageAssignment(const bozKeyObj &key) {
    // The store is not asked for keys of other object types, so a caller cannot reach an
    // assignment that belongs to something other than an article.
    if (key.boztyps != ImageAssignment::kArticleObject)
        return nullptr;
    ObjectMgr images(Registry(), ImageAssignment::kStore);
    return dynamic_cast<ImageAssignment *>(images.Find(key));
}

int32_t ArticleMgrImpl::GetArticleImageAssignments(const artKeyObj &article, ZTObjArr &keys, int32_t sort) {
    keys.Reset(0);
    ObjectMgr images(Registry(), ImageAssignment::kStore);
    const int32_t rc = images.Select(ImageAssignSelector(article), keys, sort);
    // After a failed selection the caller gets an empty list, not a partial one.
    if (rc)
        keys.Reset(0);
    return rc;
}

// Places the given images in front of the reference, or at the end if the reference is not found.
// With A=1, B=2, C=3, reference B and new image X, base is 2, so X gets 3, B gets 4 and C gets 5,
// while A keeps 1. The order becomes A, X, B, C.
int32_t ArticleMgrImpl::InsertArticleImageAssignments(const artKeyObj &article, const bozKeyObj &reference,
                                                      const ZTObjArr &given) {
    ZTObjArr current;
    if (const int32_t rc = GetArticleImageAssignments(article, current, 1))
        return rc;
    ObjectMgr images(Registry(), ImageAssignment::kStore);
    int16_t base = 0;
    // The base is the number of the reference, else that of the last current assignment, else 0.
    // Taking the last one relies on the list having been selected in number order (sort 1).
    if (const auto *held = dynamic_cast<const ImageAssignment *>(images.Find(reference)))
        base = held->GetRow().boznums;
    else if (current.GetCount() > 0)
        if (const auto *last = dynamic_cast<const ImageAssignment *>(images.Find(*current.GetAt(current.GetCount() - 1))))
            base = last->GetRow().boznums;

    // What the cache takes once the new rows are stored.
    int16_t counter = 0;
    std::vector<std::pair<ImageAssignment *, int16_t>> numbers;
    std::vector<ImageAssignment *> revived;
    std::vector<std::unique_ptr<ImageAssignment>> made;
    ZTObjArr keys; // the given images as assignments of this article
    for (int32_t i = 0; i < given.GetCount(); ++i) {
        const auto *image = dynamic_cast<const bozKeyObj *>(given.GetAt(i));
        if (!image)
            continue;
        // Just the image is taken from the given key; object and type are replaced by this
        // article's. Keys copied from another object therefore work, and the same image given
        // twice counts once.
        const bozKeyObj key(image->bozbldkeyi, article.artkeyi, ImageAssignment::kArticleObject);
        if (IndexOf(keys, key) >= 0)
            continue;
        if (const int32_t rc = keys.Add(key))
            return rc;
        auto *cached = dynamic_cast<ImageAssignment *>(images.Find(key));
        // An image the article already has is moved, not inserted again: it gets the next number
        // here, and the loop over the successors skips it because it is in keys.
        if (IndexOf(current, key) >= 0) {
            if (cached)
                numbers.emplace_back(cached, static_cast<int16_t>(base + ++counter));
            continue;
        }
        if (cached) {
            // A deletion not yet saved is undone below; the assignment keeps its number.
            if (cached->GetState().GetState() == kDeletedState)
                revived.push_back(cached);
            continue;
        }
        bozData row;
        row.bozbldkeyi = key.bozbldkeyi;
        row.bozobjkeyi = key.bozobjkeyi;
        row.boztyps = key.boztyps;
        row.boznums = static_cast<int16_t>(base + ++counter);
        made.emplace_back(new ImageAssignment(Registry(), row));
        if (!made.back())
            return ZTErr::ALLOCERR;
    }
    // The reference and its successors follow the inserted images.
    const int32_t from = IndexOf(current, reference);
    // If the reference is not among the current assignments, from is -1 and the loop does not run,
    // so no existing assignment is pushed back.
    for (int32_t i = from; from >= 0 && i < current.GetCount(); ++i) {
        const auto &key = static_cast<const bozKeyObj &>(*current.GetAt(i));
        if (IndexOf(keys, key) >= 0)
            continue;
        if (auto *cached = dynamic_cast<ImageAssignment *>(images.Find(key)))
            numbers.emplace_back(cached, static_cast<int16_t>(base + ++counter));
    }

    // The new rows stand or fall together: no image stays assigned in the database alone.
    ClientBozMgr rows(Registry());
    const int32_t written = InTransaction({"boz"}, [&]() -> int32_t {
        for (const auto &assignment : made)
            if (const int32_t rc = rows.Insert(assignment->GetRow()); rc != 0 && rc != ZTErr::SQL_NOUNIQ)
                return rc;
        return 0;
    });
    if (written)
        return written;
    for (auto &assignment : made) {
        // The row has just been written, so the assignment enters the cache as unchanged and not
        // as something still to be saved.
        assignment->GetState().SetState(kUnchangedState);
        const bozData &row = assignment->GetRow();
        if (const int32_t rc = images.Add(bozKeyObj(row.bozbldkeyi, row.bozobjkeyi, row.boztyps), assignment.get()))
            return rc;
        // The pointer is given up only after the store has accepted the object; until then the
        // unique_ptr would delete it on an early return.
        assignment.release();
    }
    // A revived assignment returns to its state before the deletion, so that one not saved yet
    // is still inserted by the next save.
    for (ImageAssignment *assignment : revived) {
        assignment->SetDeleted(0);
        if (assignment->GetState().GetState() == 0)
            assignment->GetState().SetState(kUnchangedState);
    }
    // These numbers are set on the cached objects alone; this method writes no row for them.
    for (const auto &[assignment, number] : numbers)
        assignment->SetNumber(number);
    return 0;
}

int32_t ArticleMgrImpl::AppendArticleImageAssignments(const artKeyObj &article, const ZTObjArr &images) {
    // An empty key serves as the reference that is not found, so numbering goes on after the last
    // assignment: two new images after 1, 2, 3 get 4 and 5.
    return InsertArticleImageAssignments(article, bozKeyObj(), images);
}

// Without clear, the numbers become 1 to n in the present order, which closes gaps: 1, 3, 4, 5
// turns into 1, 2, 3, 4. With clear each becomes 0, so no sorted selection is needed.
int32_t ArticleMgrImpl::RenumberArticleImageAssignments(const artKeyObj &article, int32_t clear) {
    ZTObjArr keys;
    if (const int32_t rc = GetArticleImageAssignments(article, keys, clear ? 0 : 1))
        return rc;
    ObjectMgr images(Registry(), ImageAssignment::kStore);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (auto *cached = dynamic_cast<ImageAssignment *>(images.Find(*keys.GetAt(i))))
            cached->SetNumber(clear ? int16_t{0} : static_cast<int16_t>(i + 1));
    return 0;
}

// Keys without a cached assignment are skipped, and their rows are not deleted either.
void ArticleMgrImpl::RemoveArticleImageAssignments(const ZTObjArr &keys) {
    ObjectMgr images(Registry(), ImageAssignment::kStore);
    ClientBozMgr rows(Registry());
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (!images.Find(*keys.GetAt(i)))
            continue;
        // Each row is deleted by a call of its own, so one failure does not hold up the rest. The
        // cached assignment goes only after its row, and stays if the delete fails.
        ZTObjArr one;
        if (one.Add(*keys.GetAt(i)) != 0 || rows.DeleteMany(one) != 0)
            continue;
        images.Remove(*keys.GetAt(i));
    }
}
