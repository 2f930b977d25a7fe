/*
 * Holds top-level page items, stories, anchored data and object styles, and lets callers find,
 * add, measure, name, slug and copy them by ref, index or box name. Items and stories are joined
 * through frame refs: an item carries one in textFrame or textOnPath, and the story lists the same
 * ref in frames. Lookups go through FindItem, which also reaches members inside the top-level
 * items. Copying content pairs two objects by their counts and box names, with a pass that checks
 * before the pass that copies. The routines at the end let factories create, copy and compare
 * these objects through their base types.
 */
#include "host/values/layout/IxLayObjInImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/AsInImpl.h"
#include "host/values/layout/InBoxNameInfoArr.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <new>

namespace IxLayObjInImplParts {

// Empties the target before reading the source, so the two must be different arrays. If AddCopy
// fails, the target keeps the elements added so far and the error is passed on.
template <class Arr> int32_t CopyAll(Arr &target, const Arr &source) {
    target.DeleteAll();
    for (int32_t i = 0; i < source.GetCount(); ++i)
        if (int32_t rc = target.AddCopy(*source.GetAt(i)))
            return rc;
    return 0;
}

// Compares by value and by position: the same elements in another order count as different.
template <class Arr> bool SameAll(const Arr &a, const Arr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (*a.GetAt(i) != *b.GetAt(i))
            return false;
    return true;
}

// The story value behind a handle of the host kind; null for another kind or none.
InStory *StoryOf(const IxStory &story) {
    IxStoryInImpl *impl = AsInImpl<IxStoryInImpl>(story.GetImpl());
    return impl ? &impl->GetStory() : nullptr;
}

// The page item behind a box handle of the host kind; null for another kind, none, or a box
// whose value is not a page item.
InPageItem *ItemOf(const IxBox &box) {
    if (box.GetLibType() != IxHostKind::Host)
        return nullptr;
    if (IxBoxInImpl *impl = IxBoxInImpl::Of(box))
        return &impl->GetPageItem();
    // A host box without an IxBoxInImpl may still carry a page item as its data; the cast gives
    // null for data of another type.
    return dynamic_cast<InPageItem *>(box.GetData());
}

const IxLayObjInImpl *LayObjOf(const IxLayObj &other) {
    return AsInImpl<const IxLayObjInImpl>(other.GetImpl());
}

bool Contains(const InBoxNameInfoArr &names, const ZTWString &name) {
    return names.FindByName(name) != nullptr;
}

} // namespace IxLayObjInImplParts

// value is built around this object, so each instance binds its own.
IxLayObjInImpl::IxLayObjInImpl() : value(*this) {}

// Binds value to the new object instead of taking over the other's, then copies the contents.
IxLayObjInImpl::IxLayObjInImpl(const IxLayObjInImpl &other) : IIxLayObj(), value(*this) {
    (void)CopyFrom(other);
}

IxLayObjInImpl::~IxLayObjInImpl() = default;

IxLayObjInImpl &IxLayObjInImpl::operator=(const IxLayObjInImpl &other) {
    // CopyFrom empties each array before it reads the source, so assigning an object to itself
    // would lose its contents without this test.
    if (this != &other)
        (void)CopyFrom(other);
    return *this;
}

// Copies the four content members one after another and leaves value alone, which stays bound to
// this object. The first failure ends the copy, and the members after it keep their old contents.
int32_t IxLayObjInImpl::CopyFrom(const IxLayObjInImpl &other) {
    using namespace IxLayObjInImplParts;
    if (int32_t rc = CopyAll(pageItems, other.pageItems))
        return rc;
    if (int32_t rc = CopyAll(stories, other.stories))
        return rc;
    anchoredData = other.anchoredData;
    return CopyAll(objectStyles, other.objectStyles);
}

bool IxLayObjInImpl::operator==(const IxLayObjInImpl &other) const {
    using namespace IxLayObjInImplParts;
    // Counts and anchored data are compared first, so that objects which differ there skip the
    // walk through all elements.
    if (pageItems.GetCount() != other.pageItems.GetCount() || stories.GetCount() != other.stories.GetCount() ||
        objectStyles.GetCount() != other.objectStyles.GetCount() || anchoredData != other.anchoredData)
        return false;
    return SameAll(pageItems, other.pageItems) && SameAll(stories, other.stories) &&
           SameAll(objectStyles, other.objectStyles);
}

IxLayObjInImpl *IxLayObjInImpl::New() {
    return new (std::nothrow) IxLayObjInImpl();
}

int32_t IxLayObjInImpl::Clear() {
    pageItems.DeleteAll();
    stories.DeleteAll();
    (void)anchoredData.Clear();
    objectStyles.DeleteAll();
    return 0;
}

bool IxLayObjInImpl::IsEmpty() const {
    // Anchored data must both call itself empty and equal a freshly built value; a setting that
    // differs from the defaults keeps the object from counting as empty.
    return pageItems.GetCount() == 0 && stories.GetCount() == 0 && objectStyles.GetCount() == 0 &&
           anchoredData.IsEmpty() && anchoredData == InAnchoredObjectData();
}

// Items.

InPageItem *IxLayObjInImpl::FindItem(const IxUIDRef &ref) const {
    // Tests a top-level item itself before its members, because FindMember looks below the item it
    // is called on. The first match in array order wins. The pointer leads into this object's own
    // items: changes through it take effect here, and it must not be kept after the item is
    // removed.
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        InPageItem *item = pageItems.GetAt(i);
        if (item->ref == ref)
            return item;
        if (InPageItem *member = item->FindMember(ref))
            return member;
    }
    return nullptr;
}

// Builds one list over the top-level items, in array order, with kind choosing what each item
// contributes. The old content of refs is dropped first; after a failure refs may hold part of the
// answer, so callers must test the result before using it.
int32_t IxLayObjInImpl::GetItemRefs(IxUIDRefList &refs, int32_t kind) const {
    refs.SetSize(0);
    IxUIDRefList one;
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        if (int32_t rc = pageItems.GetAt(i)->CollectRefs(one, kind))
            return rc;
        if (int32_t rc = refs.Append(one))
            return rc;
    }
    return 0;
}

int32_t IxLayObjInImpl::GetFrameRefs(IxUIDRefList &refs) const {
    refs.SetSize(0);
    IxUIDRefList one;
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        if (int32_t rc = pageItems.GetAt(i)->CollectFrameRefs(one))
            return rc;
        if (int32_t rc = refs.Append(one))
            return rc;
    }
    return 0;
}

// Finds the lowest free id from 1 upwards, with 0 as the first part of the ref. With ids 1, 2 and
// 4 taken, the candidates 1 and 2 are found in the list and 3 is returned; an empty list gives 1.
IxUIDRef IxLayObjInImpl::NewRefAvoiding(const IxUIDRefList &taken) const {
    IxUIDRef candidate(0, 1);
    while (taken.Find(candidate) >= 0)
        candidate = IxUIDRef(0, candidate.GetId() + 1);
    return candidate;
}

IxUIDRef IxLayObjInImpl::NewItemRef() const {
    IxUIDRefList taken;
    ZTDiscard(GetItemRefs(taken, InPageItem::kAllItems), "a list not built (no memory) leaves fewer refs to avoid");
    return NewRefAvoiding(taken);
}

// Frame refs are numbered apart from item refs, so an item and a frame may both have id 1 without
// meaning the same thing.
IxUIDRef IxLayObjInImpl::NewFrameRef() const {
    IxUIDRefList taken;
    ZTDiscard(GetFrameRefs(taken), "a list not built (no memory) leaves fewer refs to avoid");
    return NewRefAvoiding(taken);
}

int32_t IxLayObjInImpl::AddItem(const InPageItem &item) {
    InPageItem *copy = psys::New<InPageItem>(item);
    if (!copy)
        return ZTErr::ALLOCERR;
    // The ref the item brought along is replaced, since it could already be in use here. It is
    // chosen before the copy joins pageItems, so the copy does not count as taken.
    copy->ref = NewItemRef();
    // A successful Add hands the copy over to pageItems; after a failed one it still belongs to
    // this method and must be deleted here.
    int32_t rc = pageItems.Add(copy);
    if (rc != 0)
        psys::Delete(copy);
    return rc;
}

// Adds copies of an item and a story and links them with a new frame ref, set in the item's
// textFrame and appended to the story's frames. FindStoryOfItem and GetStoryFrames depend on this
// ref being the same on both sides.
int32_t IxLayObjInImpl::AddItemWithStory(const InPageItem &item, const InStory &story) {
    // Both refs are picked before anything is added, so they depend on the existing items alone.
    const IxUIDRef itemRef = NewItemRef();
    const IxUIDRef frameRef = NewFrameRef();
    InPageItem *copy = psys::New<InPageItem>(item);
    if (!copy)
        return ZTErr::ALLOCERR;
    copy->textFrame.SetFrameRef(frameRef);
    copy->ref = itemRef;
    InStory *storyCopy = psys::New<InStory>(story);
    int32_t rc = storyCopy ? stories.Add(storyCopy) : ZTErr::ALLOCERR;
    if (rc != 0) {
        // Neither copy has been taken over by an array at this point, so both are freed here.
        psys::Delete(storyCopy);
        psys::Delete(copy);
        return rc;
    }
    // stories now holds the story copy, so from here on a failure must not delete it; the item
    // copy is still owned here until pageItems takes it.
    rc = storyCopy->frames.Add(frameRef);
    if (rc == 0)
        rc = pageItems.Add(copy);
    if (rc != 0)
        psys::Delete(copy);
    return rc;
}

// Translates frame refs into the refs paired with them, in the order of frames. Frames without a
// pair are left out, so paired can be shorter and its positions need not match those of frames.
// With frames 5, 9, 7 and the pairs 7-70 and 5-50, the answer is 50, 70.
int32_t IxLayObjInImpl::MapFrameRefs(const IxUIDRefList &frames, IxUIDRefList &paired) const {
    paired.SetSize(0);
    IxUIDRefList allFrames;
    IxUIDRefList allSeconds;
    IxUIDRefList oneFrames;
    IxUIDRefList oneSeconds;
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        if (int32_t rc = pageItems.GetAt(i)->CollectFramePairs(frames, oneFrames, oneSeconds))
            return rc;
        // allFrames and allSeconds are parallel lists: entry j of one belongs to entry j of the
        // other, so both must grow together.
        if (int32_t rc = allFrames.Append(oneFrames))
            return rc;
        if (int32_t rc = allSeconds.Append(oneSeconds))
            return rc;
    }
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        for (int32_t j = 0; j < allFrames.GetCount(); ++j) {
            if (*allFrames.GetAt(j) == *frames.GetAt(i)) {
                if (int32_t rc = paired.Add(*allSeconds.GetAt(j)))
                    return rc;
                // The first pair found for a frame counts; without the break a frame collected
                // twice would give two entries.
                break;
            }
        }
    }
    return 0;
}

// Goes from the item to its story by frame ref, since an item holds no story index. The answer is
// a position in stories, or -1 when the item is unknown or no story lists its frame.
int32_t IxLayObjInImpl::FindStoryOfItem(const IxUIDRef &ref) const {
    const InPageItem *item = FindItem(ref);
    if (!item)
        return -1;
    for (int32_t i = 0; i < stories.GetCount(); ++i) {
        const IxUIDRefList &frames = stories.GetAt(i)->frames;
        // Text can sit in the frame itself or run along its path, and each has its own frame ref;
        // either one leads to the story.
        if (frames.Find(item->textFrame.GetFrameRef()) >= 0 || frames.Find(item->textOnPath.GetFrameRef()) >= 0)
            return i;
    }
    return -1;
}

// Geometry.

void IxLayObjInImpl::GetBounds(ZTRealRect &bounds, int32_t *pageIndex) {
    // The rectangle covers the items on the lowest page alone, as coordinates of different pages
    // are not merged. Without items, the bounds stay zero and the page is 0.
    bounds.SetZero();
    int32_t lowest = 0;
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        const InPageItem &item = *pageItems.GetAt(i);
        ZTRealRect one;
        (void)item.GetBounds(one, false);
        const int32_t itemPage = item.GetPage();
        // An item on a lower page discards what was gathered so far. With items on pages 2, 1 and
        // 1, the first sets the bounds, the second replaces them and the third widens them.
        if (i == 0 || itemPage < lowest) {
            bounds = one;
            lowest = itemPage;
        } else if (itemPage == lowest) {
            bounds.left = std::min(bounds.left, one.left);
            bounds.top = std::min(bounds.top, one.top);
            bounds.right = std::max(bounds.right, one.right);
            bounds.bottom = std::max(bounds.bottom, one.bottom);
        }
    }
    if (pageIndex)
        *pageIndex = lowest;
}

// Fills the caller's point with the top left corner of GetBounds and returns that same reference,
// so the result lives as long as the argument.
ZTRealPoint &IxLayObjInImpl::GetOrigin(ZTRealPoint &origin, int32_t *pageIndex) {
    ZTRealRect bounds;
    GetBounds(bounds, pageIndex);
    origin = ZTRealPoint(bounds.left, bounds.top);
    return origin;
}

void IxLayObjInImpl::SetSize(double width, double height) {
    // A size for the whole object can be applied directly when there is just one item; with none
    // or several nothing changes.
    if (pageItems.GetCount() != 1)
        return;
    InPageItem &item = *pageItems.GetAt(0);
    const InMatrix &m = item.geometry.GetTransform();
    // Groups and items that are rotated, skewed or scaled are left as they are. The comparisons
    // are exact, so even a tiny rotation or a scale of 1.0001 rules out resizing.
    if (item.IsGroup() || m.GetRotationAngle() != 0.0 || m.GetSkewAngle() != 0.0 || m.GetXScale() != 1.0 ||
        m.GetYScale() != 1.0)
        return;
    ZTDiscard(item.ResizeTo(width, height), "the handle's setter reports nothing; a size not set stays the old one");
}

// Image slugs.

int32_t IxLayObjInImpl::CountSluggedItems() {
    IxUIDRefList refs;
    // A list that could not be built counts as no slugged items, since this method has no way to
    // report an error.
    if (GetItemRefs(refs, InPageItem::kOtherLeaves) != 0)
        return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < refs.GetCount(); ++i) {
        // A new slug for each item keeps data read from one item out of the next; here it serves
        // just to learn whether a slug is present.
        IxBldSlug slug;
        if (GetSlug(*refs.GetAt(i), slug))
            ++count;
    }
    return count;
}

int32_t IxLayObjInImpl::CollectSlugIds(ZTKeyArr &ids) {
    ids.FreeBlock();
    IxUIDRefList refs;
    if (int32_t rc = GetItemRefs(refs, InPageItem::kOtherLeaves))
        return rc;
    for (int32_t i = 0; i < refs.GetCount(); ++i) {
        IxBldSlug slug;
        // AddUnique keeps one entry per image key, so the number of ids can be smaller than
        // CountSluggedItems: three items with the keys 8, 8 and 9 give two ids.
        if (GetSlug(*refs.GetAt(i), slug))
            if (int32_t rc = ids.AddUnique(slug.GetImageKey()))
                return rc;
    }
    return 0;
}

// Stories.

int32_t IxLayObjInImpl::GetStory(int32_t storyIndex, IxStory &story) {
    InStory *target = IxLayObjInImplParts::StoryOf(story);
    // A handle of another kind or an index out of range leaves the caller's story unchanged, and
    // the result is still 0.
    if (target && storyIndex >= 0 && storyIndex < stories.GetCount())
        *target = *stories.GetAt(storyIndex);
    return 0;
}

int32_t IxLayObjInImpl::SetStory(int32_t storyIndex, const IxStory &story) {
    const InStory *source = IxLayObjInImplParts::StoryOf(story);
    // Takes over the thread but not the frames: the stored frame refs tie this story to the items
    // here, and those of the source belong to another setting.
    if (source && storyIndex >= 0 && storyIndex < stories.GetCount())
        stories.GetAt(storyIndex)->GetThread() = source->GetThread();
    return 0;
}

// Answers the refs of the items that show the story, not the frame refs the story lists, so the
// result can be passed to SetSlug or FindItem. An index out of range gives an empty list and 0.
int32_t IxLayObjInImpl::GetStoryFrames(int32_t storyIndex, IxUIDRefList &frames) {
    frames.SetSize(0);
    if (storyIndex < 0 || storyIndex >= stories.GetCount())
        return 0;
    const IxUIDRefList &shown = stories.GetAt(storyIndex)->frames;
    IxUIDRefList one;
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        if (int32_t rc = pageItems.GetAt(i)->CollectRefsOfStory(shown, one))
            return rc;
        if (int32_t rc = frames.Append(one))
            return rc;
    }
    return 0;
}

int32_t IxLayObjInImpl::SetSlugOnStoryFrames(int32_t storyIndex, IxStorageData &data) {
    IxUIDRefList refs;
    if (int32_t rc = GetStoryFrames(storyIndex, refs))
        return rc;
    // Stops at the first slug that cannot be set; items handled before it keep the new one.
    for (int32_t i = 0; i < refs.GetCount(); ++i)
        if (int32_t rc = SetSlug(*refs.GetAt(i), data))
            return rc;
    return 0;
}

// Boxes.

int32_t IxLayObjInImpl::AddFrame(const IxBox &box, const IxStory &story) {
    const InPageItem *item = IxLayObjInImplParts::ItemOf(box);
    const InStory *value = IxLayObjInImplParts::StoryOf(story);
    // Both handles must lead to host values, otherwise nothing is added and the result is 0. A
    // caller that needs to know must compare the item count.
    return item && value ? AddItemWithStory(*item, *value) : 0;
}

int32_t IxLayObjInImpl::AddBox(const IxBox &box) {
    const InPageItem *item = IxLayObjInImplParts::ItemOf(box);
    return item ? AddItem(*item) : 0;
}

int32_t IxLayObjInImpl::GetPageItem(const IxUIDRef &item, IxBox &box) {
    const InPageItem *found = FindItem(item);
    InPageItem *target = IxLayObjInImplParts::ItemOf(box);
    // An unknown ref or a box without a page item leaves the box as it was, with result 0.
    if (found && target)
        *target = *found;
    return 0;
}

// The index counts through the refs collected from all items, which is not the same as a position
// in pageItems. SetPageItemAt builds its list the same way, so an index means the same item in
// both as long as nothing is added or removed in between.
int32_t IxLayObjInImpl::GetPageItemAt(int32_t index, IxBox &box) {
    IxUIDRefList refs;
    if (int32_t rc = GetItemRefs(refs, InPageItem::kAllItems))
        return rc;
    return index >= 0 && index < refs.GetCount() ? GetPageItem(*refs.GetAt(index), box) : 0;
}

int32_t IxLayObjInImpl::SetPageItem(const IxUIDRef &item, const IxBox &box) {
    InPageItem *found = FindItem(item);
    const InPageItem *source = IxLayObjInImplParts::ItemOf(box);
    // The pointer test skips the assignment when the box hands out the very item that is to be
    // changed.
    if (found && source && found != source)
        *found = *source;
    return 0;
}

int32_t IxLayObjInImpl::SetPageItemAt(int32_t index, const IxBox &box) {
    IxUIDRefList refs;
    if (int32_t rc = GetItemRefs(refs, InPageItem::kAllItems))
        return rc;
    return index >= 0 && index < refs.GetCount() ? SetPageItem(*refs.GetAt(index), box) : 0;
}

// Builds a text frame as large as the table, puts the table into a new story and adds the two as a
// linked pair. Nothing is added here until both are complete, so an earlier failure leaves the
// object unchanged.
int32_t IxLayObjInImpl::AddTableFrame(const IxTabObj &table) {
    int32_t lowest = 0;
    ZTRealRect bounds;
    // Taken before the frame is added, so the corner is that of the existing items. An object
    // without items gives the corner 0, 0 on page 0.
    GetBounds(bounds, &lowest);
    const double width = table.GetWidth();
    const double height = table.GetHeight();
    // A rectangular text frame at the origin, then moved to the bounds' corner and page.
    InPageItem frame;
    frame.contentType = 2;
    InPath outline;
    // This path starts at its top left corner instead of being centred, so moving it by the
    // bounds' corner puts that corner in place. With bounds at 36, 72 and a table of 200 by 100,
    // the frame runs from 36, 72 to 236, 172.
    const ZTRealPoint corners[4] = {ZTRealPoint(0.0, 0.0), ZTRealPoint(width, 0.0), ZTRealPoint(width, height),
                                    ZTRealPoint(0.0, height)};
    for (const ZTRealPoint &corner : corners) {
        InPathPoint point;
        point.SetAnchor(corner);
        // Direction points that coincide with their anchor make the sides straight.
        point.SetLeftDirection(corner);
        point.SetRightDirection(corner);
        if (int32_t rc = outline.AddPoint(point))
            return rc;
    }
    if (int32_t rc = frame.geometry.AddPath(outline))
        return rc;
    frame.MoveBy(ZTRealPoint(bounds.left, bounds.top), lowest);
    IxStory story(IxHostKind::Host);
    if (int32_t rc = story.AppendTable(table))
        return rc;
    const InStory *value = IxLayObjInImplParts::StoryOf(story);
    // The handle was created with the host kind, so a null value means that it got no
    // implementation.
    if (!value)
        return ZTErr::ALLOCERR;
    return AddItemWithStory(frame, *value);
}

int32_t IxLayObjInImpl::CountPageItems(int32_t itemKind) {
    IxUIDRefList refs;
    // An error and an empty list both give 0.
    return GetItemRefs(refs, itemKind) == 0 ? refs.GetCount() : 0;
}

int32_t IxLayObjInImpl::GetPageItemRefs(IxUIDRefList &items, int32_t itemKind) {
    return GetItemRefs(items, itemKind);
}

// Slugs and names.

int32_t IxLayObjInImpl::GetSlug(const IxUIDRef &item, IxStorageData &data) {
    const InPageItem *found = FindItem(item);
    // Turns the item's answer into 1 or 0; an unknown item counts as one without a slug.
    return found && found->GetSlug(data) ? 1 : 0;
}

int32_t IxLayObjInImpl::SetSlugOnAll(IxStorageData &data) {
    IxUIDRefList refs;
    if (int32_t rc = GetItemRefs(refs, InPageItem::kAllItems))
        return rc;
    for (int32_t i = 0; i < refs.GetCount(); ++i)
        if (int32_t rc = SetSlug(*refs.GetAt(i), data))
            return rc;
    return 0;
}

// An unknown ref is not an error: nothing is set and the result is 0.
int32_t IxLayObjInImpl::SetSlug(const IxUIDRef &item, IxStorageData &data) {
    InPageItem *found = FindItem(item);
    return found ? found->SetSlug(data) : 0;
}

ZTWString IxLayObjInImpl::GetName(const IxUIDRef &item) {
    const InPageItem *found = FindItem(item);
    return found ? found->GetBoxName() : ZTWString();
}

// Names the item and, for a text frame, also the other items that show its story. MatchStories
// pairs stories by the names of their frames, so different names within one thread would make the
// pairing depend on which is read last.
int32_t IxLayObjInImpl::SetName(const IxUIDRef &item, const ZTWString &name) {
    InPageItem *found = FindItem(item);
    // Groups get no name here, and the call still answers 0.
    if (!found || found->IsGroup())
        return 0;
    if (int32_t rc = found->SetBoxName(name))
        return rc;
    if (!found->IsTextFrame())
        return 0;
    // Every threaded frame of one story carries the same name.
    const int32_t storyIndex = FindStoryOfItem(item);
    if (storyIndex < 0)
        return 0;
    const IxUIDRefList &frames = stories.GetAt(storyIndex)->frames;
    IxUIDRefList refs;
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        InPageItem *top = pageItems.GetAt(i);
        if (int32_t rc = top->CollectRefsOfStory(frames, refs))
            return rc;
        for (int32_t j = 0; j < refs.GetCount(); ++j) {
            // FindMember looks among the members of top, so top itself has to be tested first.
            InPageItem *shown = top->ref == *refs.GetAt(j) ? top : top->FindMember(*refs.GetAt(j));
            if (shown)
                if (int32_t rc = shown->SetBoxName(name))
                    return rc;
        }
    }
    return 0;
}

// Content copy.

int32_t IxLayObjInImpl::GetBoxNames(InBoxNameInfoArr &names, int32_t kind) const {
    names.SetSize(0);
    InBoxNameInfoArr one;
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        int32_t rc = pageItems.GetAt(i)->GetBoxNames(one, kind);
        for (int32_t j = 0; rc == 0 && j < one.GetCount(); ++j)
            if (!IxLayObjInImplParts::Contains(names, one.GetAt(j).name))
                rc = names.Add(one.GetAt(j));
        if (rc != 0) {
            names.SetSize(0);
            return rc;
        }
    }
    return 0;
}

int32_t IxLayObjInImpl::FindByBoxName(const ZTWString &name, IxUIDRef &ref, int32_t &storyIndex, int32_t kind) const {
    // Both answers are reset first: a name that is not found returns 0 with a cleared ref and -1,
    // so callers must test the ref and not just the result.
    storyIndex = -1;
    ref.Clear();
    InBoxNameInfoArr entries;
    for (int32_t i = 0; i < pageItems.GetCount(); ++i) {
        if (int32_t rc = pageItems.GetAt(i)->GetBoxNames(entries, kind))
            return rc;
        // The first top-level item whose entries hold the name decides, even if later ones use it
        // too.
        if (const InBoxNameInfo *hit = entries.FindByName(name)) {
            ref = hit->ref;
            break;
        }
    }
    if (ref.IsValid()) {
        const InPageItem *item = FindItem(ref);
        // A story is looked up for text frames alone; for other items storyIndex stays -1.
        if (item && item->IsTextFrame())
            storyIndex = FindStoryOfItem(ref);
    }
    return 0;
}

// Pairs the stories of two objects and copies their text when copy is set. match is never set to 1
// here, so the caller must do that first; a mismatch sets it to 0 and returns 0, while a non-zero
// result means a failure.
int32_t IxLayObjInImpl::MatchStories(const IxLayObjInImpl &source, int32_t flags, bool copy, int32_t &match) {
    const int32_t n = stories.GetCount();
    if (source.stories.GetCount() != n) {
        match = 0;
        return 0;
    }
    // With one story on each side the pair is clear, so names are not needed.
    if (n == 1) {
        if (copy)
            return stories.GetAt(0)->CopyText(*source.stories.GetAt(0), flags);
        return 0;
    }
    if (n == 0)
        return 0;
    InBoxNameInfoArr sourceNames;
    InBoxNameInfoArr targetNames;
    if (int32_t rc = source.GetBoxNames(sourceNames, InPageItem::kTextLeaves))
        return rc;
    if (int32_t rc = GetBoxNames(targetNames, InPageItem::kTextLeaves))
        return rc;
    if (sourceNames.GetCount() == 0) {
        match = 0;
        return 0;
    }
    // Target story per source story; a later name for the same source story replaces it.
    ZTKeyArr targetOf;
    // -1 marks a source story that no name has led to; such a story is skipped when copying.
    for (int32_t i = 0; i < n; ++i)
        if (int32_t rc = targetOf.Add(-1))
            return rc;
    for (int32_t i = 0; i < sourceNames.GetCount(); ++i) {
        const ZTWString &name = sourceNames.GetAt(i).name;
        // Each source name must exist in the target, while extra names in the target do no harm.
        if (!IxLayObjInImplParts::Contains(targetNames, name)) {
            match = 0;
            return 0;
        }
        IxUIDRef ref;
        int32_t from = -1;
        int32_t to = -1;
        if (int32_t rc = source.FindByBoxName(name, ref, from, InPageItem::kTextLeaves))
            return rc;
        if (int32_t rc = FindByBoxName(name, ref, to, InPageItem::kTextLeaves))
            return rc;
        if (from < 0 || to < 0) {
            match = 0;
            return 0;
        }
        // If name A leads from story 0 to 1 and name B from 1 to 0, targetOf becomes 1, 0, and the
        // text of source story 0 goes to target story 1.
        targetOf.SetAt(from, to);
    }
    // Copying waits until all names are paired, so a mismatch among them is found before any text
    // changes.
    for (int32_t from = 0; copy && from < n; ++from) {
        const int32_t to = targetOf.GetAt(from);
        if (to >= 0)
            if (int32_t rc = stories.GetAt(to)->CopyText(*source.stories.GetAt(from), flags))
                return rc;
    }
    return 0;
}

// Does for items of one kind what MatchStories does for stories: equal counts are required, a
// single item needs no name, and several are paired by box name. match follows the same rule and
// must be 1 on entry.
int32_t IxLayObjInImpl::MatchItems(const IxLayObjInImpl &source, int32_t flags, int32_t kind, bool copy,
                                   int32_t &match) {
    IxUIDRefList sourceRefs;
    IxUIDRefList targetRefs;
    if (int32_t rc = source.GetItemRefs(sourceRefs, kind))
        return rc;
    if (int32_t rc = GetItemRefs(targetRefs, kind))
        return rc;
    if (sourceRefs.GetCount() != targetRefs.GetCount()) {
        match = 0;
        return 0;
    }
    if (targetRefs.GetCount() == 1) {
        InPageItem *target = FindItem(*targetRefs.GetAt(0));
        const InPageItem *from = source.FindItem(*sourceRefs.GetAt(0));
        if (copy && target && from)
            return target->CopyContent(*from, flags);
        return 0;
    }
    if (targetRefs.GetCount() == 0)
        return 0;
    InBoxNameInfoArr sourceNames;
    InBoxNameInfoArr targetNames;
    if (int32_t rc = source.GetBoxNames(sourceNames, kind))
        return rc;
    if (int32_t rc = GetBoxNames(targetNames, kind))
        return rc;
    if (sourceNames.GetCount() == 0) {
        match = 0;
        return 0;
    }
    // All names are checked before the loop that copies, so a missing name ends the call with no
    // item touched.
    for (int32_t i = 0; i < sourceNames.GetCount(); ++i)
        if (!IxLayObjInImplParts::Contains(targetNames, sourceNames.GetAt(i).name)) {
            match = 0;
            return 0;
        }
    for (int32_t i = 0; i < sourceNames.GetCount(); ++i) {
        const ZTWString &name = sourceNames.GetAt(i).name;
        IxUIDRef fromRef;
        IxUIDRef toRef;
        // FindByBoxName requires this argument, but the story found is not used here.
        int32_t storyIndex = -1;
        if (int32_t rc = source.FindByBoxName(name, fromRef, storyIndex, kind))
            return rc;
        if (int32_t rc = FindByBoxName(name, toRef, storyIndex, kind))
            return rc;
        const InPageItem *from = fromRef.IsValid() ? source.FindItem(fromRef) : nullptr;
        InPageItem *target = toRef.IsValid() ? FindItem(toRef) : nullptr;
        if (!from || !target) {
            match = 0;
            return 0;
        }
        if (copy)
            if (int32_t rc = target->CopyContent(*from, flags))
                return rc;
    }
    return 0;
}

// Runs stories, text items and other items in turn and ends at the first failure or mismatch. Both
// passes of CopyContent come through here, so checking and copying follow the same pairing rules.
int32_t IxLayObjInImpl::MatchContent(const IxLayObjInImpl &source, int32_t flags, bool copy, int32_t &match) {
    match = 1;
    if (int32_t rc = MatchStories(source, flags, copy, match); rc != 0 || match == 0)
        return rc;
    if (int32_t rc = MatchItems(source, flags, InPageItem::kTextLeaves, copy, match); rc != 0 || match == 0)
        return rc;
    return MatchItems(source, flags, InPageItem::kOtherLeaves, copy, match);
}

int32_t IxLayObjInImpl::CanCopyContent(const IxLayObjInImpl &source, int32_t flags, int32_t &match) const {
    // Without copying nothing changes here.
    return const_cast<IxLayObjInImpl *>(this)->MatchContent(source, flags, false, match);
}

int32_t IxLayObjInImpl::CopyContent(const IxLayObjInImpl &source, int32_t flags) {
    // All checks first: a mismatch found half-way would leave half the content copied.
    int32_t match = 1;
    if (int32_t rc = CanCopyContent(source, flags, match))
        return rc;
    // A mismatch arrives as match 0 with result 0 and is turned into an error code here, before
    // the copying pass starts.
    if (match == 0)
        return IxErr::LAYDONTMATCH;
    return MatchContent(source, flags, true, match);
}

int32_t IxLayObjInImpl::CopyStoriesFrom(const IxLayObj &other, int32_t flags) {
    const IxLayObjInImpl *source = IxLayObjInImplParts::LayObjOf(other);
    // A source of another kind is passed over with result 0, and nothing is copied.
    return source ? CopyContent(*source, flags) : 0;
}

int32_t IxLayObjInImpl::TakeContentFrom(const IxLayObj &other, int32_t flags, int32_t) {
    const IxLayObjInImpl *source = IxLayObjInImplParts::LayObjOf(other);
    if (!source)
        return 0;
    int32_t match = 1;
    if (int32_t rc = CanCopyContent(*source, flags, match))
        return rc;
    // Reports whether the content would fit; no content is changed by this call.
    return match ? 0 : IxErr::LAYDONTMATCH;
}

// Start-up.

IxInlineObjFactory::Routines IxLayObjInImplInlineRoutines() {
    IxInlineObjFactory::Routines routines;
    // New uses the nothrow form, so the factory may receive null when memory runs out.
    routines.create = []() -> IIxInlineObj * { return IxLayObjInImpl::New(); };
    routines.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
        // The casts in these routines are unchecked, so they must be given objects of type
        // IxLayObjInImpl, such as those made by create or copy.
        return new (std::nothrow) IxLayObjInImpl(static_cast<const IxLayObjInImpl &>(source));
    };
    routines.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
        return static_cast<const IxLayObjInImpl &>(a) == static_cast<const IxLayObjInImpl &>(b);
    };
    return routines;
}

namespace IxLayObjInImplFamilyRoutines {
IIxLayObj *Create() {
    return IxLayObjInImpl::New();
}

int32_t Assign(IIxLayObj &target, const IIxLayObj &source) {
    static_cast<IxLayObjInImpl &>(target) = static_cast<const IxLayObjInImpl &>(source);
    return 0;
}

// Answers 1 for different and 0 for equal, the reverse of the equals routine above.
int32_t Differ(const IIxLayObj &a, const IIxLayObj &b) {
    return static_cast<const IxLayObjInImpl &>(a) != static_cast<const IxLayObjInImpl &>(b) ? 1 : 0;
}
} // namespace IxLayObjInImplFamilyRoutines

// Bundles the routines that let a handle create, assign and compare host layout objects through
// IIxLayObj without knowing their type.
IxImplFamily<IIxLayObj> IxLayObjInImplFamily() {
    IxImplFamily<IIxLayObj> family;
    family.create = IxLayObjInImplFamilyRoutines::Create;
    family.assign = IxLayObjInImplFamilyRoutines::Assign;
    family.differ = IxLayObjInImplFamilyRoutines::Differ;
    return family;
}
