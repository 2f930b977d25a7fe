/*
 * Makes pictures of page items by a common route: bring the text in the graphics up to date, let a
 * SnapshotUtils draw, then Encode turns the drawing into JPEG and loads that into the caller's
 * bitmap. SnapshotItem, SnapshotItems and SnapshotItemScaled differ in what they draw and at which
 * scale. SnapshotTextRange has no item to draw, so it places a temporary text frame, passes it to
 * SnapshotItems and removes it again. A return of 0 means no error, not that a picture was made.
 */
#include "host/ui/snapshots/InSnapShotUtils.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/core/InBufferRW.h"
#include "ix/objects/InErrors.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InStoryReaderSlot.h"
#include "host/values/AsInImpl.h"
#include "host/values/text/InStory.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathPoint.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/SnapshotUtils.h"
#include "platform/hostsim/sdk/StreamUtil.h"

namespace in_snapshot_utils {

constexpr double kTiny = 1e-8;

template <class T> InterfacePtr<T> At(const UIDRef &ref) {
    IDataBase *db = ref.GetDataBase();
    // A reference without a database, or whose UID the database no longer knows, gives an empty
    // pointer instead of an attempt to instantiate it.
    if (!db || !db->IsValidUID(ref.GetUID()))
        return InterfacePtr<T>();
    return InterfacePtr<T>(static_cast<T *>(db->Instantiate(ref.GetUID(), T::kDefaultIID)));
}

// Collects the item and its descendants that carry 0xCA13.
void CollectGraphics(IPageItemTree *node, std::vector<InterfacePtr<IFrameContentLink>> &out) {
    if (!node)
        return;
    // The node itself is tested before its children, so the list runs from the outside in and a
    // nested graphic comes after the one holding it.
    if (InterfacePtr<IFrameContentLink> graphic{node, IFrameContentLink::kDefaultIID})
        out.push_back(std::move(graphic));
    // The recursion accepts a null child, since the check at the top returns at once for it.
    for (int32_t i = 0; i < node->GetChildCount(); ++i) {
        InterfacePtr<IPageItemTree> child(node->QueryChild(i));
        CollectGraphics(child.get(), out);
    }
}

// Brings the graphics inside the item up to date: each story shown in them recomposed once.
void UpdateGraphics(const UIDRef &item, std::set<const IPMUnknown *> &done) {
    InterfacePtr<IPageItemTree> hierarchy = At<IPageItemTree>(item);
    std::vector<InterfacePtr<IFrameContentLink>> graphics;
    CollectGraphics(hierarchy.get(), graphics);
    for (const InterfacePtr<IFrameContentLink> &graphic : graphics) {
        InterfacePtr<IStoryTextStore> shown(graphic->QueryStory());
        // The insertion tells whether the story is new to this snapshot: with two linked frames
        // showing one story, the first recomposes it and the second is skipped. SnapshotItems
        // passes one set for its whole list, so this also holds across items.
        if (!shown || !done.insert(shown.get()).second)
            continue;
        if (InterfacePtr<IStoryRecomposer> composer{shown.get(), IStoryRecomposer::kDefaultIID})
            composer->Recompose();
    }
}

// The snapshot as JPEG into memory, then into the bitmap.
int32_t Encode(SnapshotUtils &snapshot, ZTBitMapRef &bitmap) {
    ZTBuffer buffer;
    InBufferRW bytes(buffer);
    InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryStreamWrite(&bytes));
    if (!stream)
        return ZTErr::ALLOCERR;
    const ErrorCode exported = snapshot.ExportImageToJPEG(stream.get(), 0, 3);
    stream.reset(); // closed in both cases
    // An export that reports success but wrote no bytes is treated as a failure too, so the loader
    // never gets an empty buffer.
    if (exported != kSuccess || buffer.GetFill() <= 0)
        return InErr::SNAPSHOT_FAILED;
    // Read into a bitmap of its own first: a picture that cannot be read leaves the caller's alone.
    ZTBitMapRef loaded;
    loaded.Attach(new ZTBitMap);
    if (!loaded.GetBitMap())
        return ZTErr::ALLOCERR;
    const int32_t result = BitmapLoadMemory(buffer.GetData(), buffer.GetFill(), &loaded);
    if (result != 0) {
        loaded.Release();
        return result;
    }
    // A bitmap the caller already has receives a copy of the image and stays the same object, so
    // others holding that object see the new picture as well. An empty reference takes over the
    // loaded bitmap instead.
    if (ZTBitMap *target = bitmap.GetBitMap()) {
        const int32_t copied = target->CopyImage(loaded.GetImage());
        loaded.Release();
        return copied;
    }
    // Handed over before loaded lets go of it; after the release, loaded would have nothing left
    // to attach.
    bitmap.Attach(loaded.GetBitMap());
    loaded.Release();
    return 0;
}

// The temporary frame of a text-range snapshot: a rectangle from (0, 0) to (side, side).
int32_t SquareTextFrame(double side, InPageItem &item) {
    InPath path;
    const ZTRealPoint corners[4] = {ZTRealPoint(0, 0), ZTRealPoint(side, 0), ZTRealPoint(side, side),
                                    ZTRealPoint(0, side)};
    // Both direction points lie on the anchor, which makes the four sides straight lines. With a
    // side of 100 the corners are (0, 0), (100, 0), (100, 100) and (0, 100).
    for (const ZTRealPoint &corner : corners) {
        InPathPoint point;
        point.SetAnchor(corner);
        point.SetLeftDirection(corner);
        point.SetRightDirection(corner);
        if (const int32_t rc = path.AddPoint(point))
            return rc;
    }
    item.contentType = 2;
    return item.geometry.AddPath(path);
}

} // namespace in_snapshot_utils

int32_t InSnapShotUtils::SnapshotItem(const IxUIDRef &item, ZTBitMapRef &bitmap, int32_t high) {
    using namespace in_snapshot_utils;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    std::set<const IPMUnknown *> done;
    UpdateGraphics(ref, done);
    // Only the resolution depends on high; the picture is drawn at scale 1 either way.
    SnapshotUtils snapshot(ref, 1, 1, high ? 200 : 72, 72, 1, 2048, 0, 0, 0, 2, 7, 0, 0);
    const int32_t result = Encode(snapshot, bitmap);
    if (result == 0 && bitmap.GetBitMap())
        ZTDiscard(bitmap.GetBitMap()->SetImageFormat(5),
                  "the image is made; a format not set leaves the one it was encoded in");
    return result;
}

int32_t InSnapShotUtils::SnapshotItems(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high) {
    using namespace in_snapshot_utils;
    if (items.GetCount() == 0)
        return 0;
    // The first item decides the spread. With items on spreads 2, 2 and 3 the first two are drawn
    // and the third is left out; if the first item has no spread (-1), nothing is used and the
    // result is 0.
    const int32_t spread = InSpreadUtils::GetSpreadIndexOfItem(*items.GetAt(0));
    std::vector<IxUIDRef> used;
    std::set<const IPMUnknown *> done;
    ZTRealRect clip;
    bool clipped = false;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef item = *items.GetAt(i);
        if (spread == -1 || InSpreadUtils::GetSpreadIndexOfItem(item) != spread)
            continue;
        const UIDRef ref = IxUIDRefToUIDRef(item);
        if (used.empty()) {
            // The first item's parent bounds the picture, where the parent has bounds; on the
            // pasteboard, as K is measured, wherever the parent lies.
            InterfacePtr<IPageItemTree> hierarchy = At<IPageItemTree>(ref);
            const UIDRef parent(ref.GetDataBase(), hierarchy ? hierarchy->GetParentUID() : kInvalidUID);
            // Stays false without a parent or when its bounds cannot be read; the picture is then
            // as large as the items themselves.
            clipped =
                parent.GetUID() != kInvalidUID && InLayoutUtils::GetItemBounds(UIDRefToIxUIDRef(parent), clip) == 0;
        }
        UpdateGraphics(ref, done);
        used.push_back(item);
    }
    if (used.empty())
        return 0;

    // K: the bounds of every used item.
    ZTRealRect k;
    bool first = true;
    for (const IxUIDRef &item : used) {
        ZTRealRect b;
        // An item without readable bounds does not widen K, but it remains in the used list and is
        // still drawn.
        if (InLayoutUtils::GetItemBounds(item, b) != 0)
            continue;
        if (first)
            k = b;
        else {
            k.left = std::min(k.left, b.left);
            k.top = std::min(k.top, b.top);
            k.right = std::max(k.right, b.right);
            k.bottom = std::max(k.bottom, b.bottom);
        }
        first = false;
    }
    // A line has no width (or height): its stroke gives the picture one.
    const double weight = used.size() == 1 ? InLayObjUtils::GetStrokeWeight(used.front()) : 0.0;
    // The stroke weight is known only for a single item, so several items that together have no
    // width give no picture. For one vertical line at x = 50 with a weight of 4, K runs from 50 -
    // 3 = 47 to 50 + 3 = 53.
    if (std::abs(k.right - k.left) < kTiny) {
        if (weight <= 0)
            return 0;
        k.left -= weight / 2 + 1;
        k.right += weight / 2 + 1;
    }
    if (std::abs(k.bottom - k.top) < kTiny) {
        if (weight <= 0)
            return 0;
        k.top -= weight / 2 + 1;
        k.bottom += weight + 1;
    }
    // Clipping comes after the widening, so the strip added for a line is held inside the parent
    // too. An item from 0 to 120 in a parent from 0 to 100 gives a right edge of 100; differences
    // below kTiny are ignored.
    if (clipped) {
        if (k.left < clip.left - kTiny)
            k.left = clip.left;
        if (k.top < clip.top - kTiny)
            k.top = clip.top;
        if (k.right > clip.right + kTiny)
            k.right = clip.right;
        if (k.bottom > clip.bottom + kTiny)
            k.bottom = clip.bottom;
    }

    // The snapshot is made for an area of the database and names no item, which is why the items
    // are drawn one by one below.
    const UIDRef firstRef = IxUIDRefToUIDRef(used.front());
    const PMRect area(k.left, k.top, k.right, k.bottom);
    SnapshotUtils snapshot(area, PMMatrix(), UIDRef(firstRef.GetDataBase(), kInvalidUID), 1, 1, high ? 200 : 72, 72, 1,
                           2048, 0, 0, high ? 1 : 0, high ? 3 : 2, 7, high ? 1 : 0, 0);
    // The background has to be filled before the items are drawn, or it would cover them. The
    // saved graphics state keeps its colour away from what follows.
    if (IGraphicsPort *port = snapshot.GetGraphicsPort()) {
        port->gsave();
        port->setcmykcolor(0, 0, 0, high ? 0.0 : 0.3);
        port->rectfill(area);
        port->grestore();
    }
    // Backmost first; among equal positions the earlier in the list.
    std::vector<std::pair<int32_t, size_t>> order;
    // The index makes pairs with equal positions sort by their place in the list: positions 5, 2,
    // 5 are drawn as items 1, 0, 2.
    for (size_t i = 0; i < used.size(); ++i)
        order.emplace_back(InLayObjUtils::GetStackPosition(used[i]), i);
    std::stable_sort(order.begin(), order.end());
    // One item that cannot be drawn does not cost the others their picture, so the result is
    // dropped.
    for (const auto &[position, index] : order)
        (void)snapshot.Draw(IxUIDRefToUIDRef(used[index]));
    return Encode(snapshot, bitmap);
}

// Works from the item's bounds, which set the scale. Unlike SnapshotItem it recomposes no stories
// first, so text appears as last composed.
int32_t InSnapShotUtils::SnapshotItemScaled(const IxUIDRef &item, int32_t longSide, int32_t extendRange,
                                            ZTBitMapRef &bitmap, uint32_t resolution) {
    using namespace in_snapshot_utils;
    ZTRealRect bounds;
    const int32_t result = InLayoutUtils::GetItemBounds(item, bounds);
    if (result != 0)
        return result;
    // The extra unit gives a line without width or height an area to draw. An item of 199 by 99
    // becomes 200 by 100, and with longSide 100 the scale is 100 / 200 = 0.5.
    bounds.bottom += 1;
    bounds.right += 1;
    const double longer = std::max(bounds.right - bounds.left, bounds.bottom - bounds.top);
    const double scale = longer > 0 ? longSide / longer : 1.0;
    const double r = resolution != 0 ? resolution : 72;
    SnapshotUtils snapshot(PMRect(bounds.left, bounds.top, bounds.right, bounds.bottom), PMMatrix(),
                           IxUIDRefToUIDRef(item), scale, scale, r, r, extendRange, 4608, 0, 0, 0, 3, 5, 1, 0);
    return Encode(snapshot, bitmap);
}

int32_t InSnapShotUtils::SnapshotTextRange(const IxUIDRef &story, int32_t position, int32_t length,
                                           ZTBitMapRef &bitmap) {
    using namespace in_snapshot_utils;
    IxUIDRef frame;
    InTextUtils::GetFirstStoryFrame(story, frame);
    // The first frame supplies the width of the temporary one, so a story that is shown nowhere
    // has no size to draw at.
    if (frame.IsNull() || !IxUIDRefToUIDRef(story).GetDataBase())
        return 0;
    IxStory range(IxHostKind::Host);
    IxStoryInImpl *rangeImpl = AsInImpl<IxStoryInImpl>(range.GetImpl());
    if (!rangeImpl)
        return ZTErr::ALLOCERR;
    // The reader sits above this library; without it the range draws empty.
    int32_t rc = 0;
    // A negative position is read as the start of the story, and any negative length reaches the
    // reader as -1.
    if (const InStoryReader read = InStoryReaderSlot.Get())
        rc = read(IxUIDRefToUIDRef(story), rangeImpl->GetStory(), position < 0 ? 0 : position, length < 0 ? -1 : length,
                  0, nullptr);
    ZTRealRect bounds(0, 0, 100, 100);
    if (rc == 0)
        rc = InLayoutUtils::GetItemBounds(frame, bounds);
    if (rc != 0)
        return rc;

    // The host model has no box of its own kind yet: the frame's page item goes into the layout
    // object directly, with the story it shows.
    IxLayObj layObj(IxHostKind::Host);
    IxLayObjInImpl *impl = AsInImpl<IxLayObjInImpl>(layObj.GetImpl());
    IxStoryInImpl *storyImpl = AsInImpl<IxStoryInImpl>(range.GetImpl());
    if (!impl || !storyImpl)
        return ZTErr::ALLOCERR;
    InPageItem box;
    // The width of the first frame becomes both sides of the square, so lines break at that width
    // while the height does not follow the original frame.
    rc = SquareTextFrame(bounds.right - bounds.left, box);
    if (rc == 0)
        rc = impl->AddItemWithStory(box, storyImpl->GetStory());
    if (rc != 0)
        return rc;

    IDataBase *db = IxUIDRefToUIDRef(story).GetDataBase();
    const IxUIDRef document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    IxUIDRefList created;
    rc = IxLayObjUtils::PutLayObj(document, layObj, 0, 0, ZTRealPoint(0, 0), nullptr, created);
    // The temporary frame goes through the list version, the only item in the list, and is
    // therefore drawn at 72 dpi on grey.
    if (rc == 0)
        rc = SnapshotItems(created, bitmap, 0);
    // Runs whether or not the snapshot succeeded, so that no temporary frame stays in the
    // document, even after a placing that failed halfway. The earlier error wins over one from the
    // removal.
    const int32_t removed = created.GetCount() > 0 ? InLayObjUtils::RemoveItems(created) : 0;
    return rc != 0 ? rc : removed;
}
