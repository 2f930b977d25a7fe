/*
 * Keeps a page item as a tree: members make it a group, and nestedItems hold further items of the
 * same type. Copying, comparing, reading and writing recurse through both lists, while searching,
 * moving and measuring follow the members alone. The Collect methods empty their result lists and
 * leave the recursion to Append methods, which only add. Geometry is worked out from the leaves
 * upwards, each group applying its own transform to what its members report. Methods that return
 * int32_t give 0 for success and pass the first error up, except that ReadValues also hands on the
 * reading loop's end code.
 */
#include "host/values/layout/InPageItem.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/layout/InBoxNameInfoArr.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <new>

namespace in_page_item {

enum : int16_t {
    kUid = 2,
    kAttributes = 3,
    kTextFrame = 4,
    kImageItem = 5,
    kGeometry = 6,
    kMember = 7,
    kTextOnPath = 8,
    kPage = 9,
    kLayer = 10,
    kSlug = 12,
    kTransparency = 13,
    kStandOff = 14,
    kNestedItem = 16,
    kObjectStyleName = 17,
    kContentType = 18,
};

constexpr int32_t kBoxNameSlugType = 4;

// The target is emptied first, so it must not be the source list itself. After an error it keeps
// the copies made so far.
int32_t CopyItems(InPageItemArr &target, const InPageItemArr &source) {
    target.DeleteAll();
    for (int32_t i = 0; i < source.GetCount(); ++i)
        if (int32_t rc = target.AddCopy(*source.GetAt(i)))
            return rc;
    return 0;
}

// Compares by position and runs to the count of a, so the caller must have found both counts equal
// before.
bool SameItems(const InPageItemArr &a, const InPageItemArr &b) {
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (*a.GetAt(i) != *b.GetAt(i))
            return false;
    return true;
}

// The new item belongs to this function until Add succeeds and to the list from then on; on any
// error it is deleted here.
int32_t ReadItem(InPageItemArr &list, ZTTagReader &reader) {
    InPageItem *item = psys::New<InPageItem>();
    if (!item)
        return ZTErr::ALLOCERR;
    int32_t rc = reader.ReadStruct(*item);
    if (rc == 0)
        rc = list.Add(item);
    if (rc != 0)
        psys::Delete(item);
    return rc;
}

// Every item is written under the same tag, and ReadItem adds one item for each, so the order
// survives. An empty list writes nothing.
int32_t WriteItems(ZTTagWriter &writer, uint16_t id, const InPageItemArr &list) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (int32_t rc = writer.WriteStruct(id, *list.GetAt(i)))
            return rc;
    return 0;
}

// Needs a real rectangle to start from: 10 to 20 widened by 15 to 40 gives 10 to 40, but a zero
// rectangle would pull the origin in. Callers therefore take their first rectangle as it is.
void Widen(ZTRealRect &bounds, const ZTRealRect &more) {
    bounds.left = std::min(bounds.left, more.left);
    bounds.top = std::min(bounds.top, more.top);
    bounds.right = std::max(bounds.right, more.right);
    bounds.bottom = std::max(bounds.bottom, more.bottom);
}

// The four corners of a rectangle carried through the matrix: top left, top right, bottom
// right, bottom left.
void MapCorners(const ZTRealRect &r, const InMatrix &matrix, ZTRealPoint corners[4]) {
    corners[0] = ZTRealPoint(r.left, r.top);
    corners[1] = ZTRealPoint(r.right, r.top);
    corners[2] = ZTRealPoint(r.right, r.bottom);
    corners[3] = ZTRealPoint(r.left, r.bottom);
    // TransformPoint changes the coordinates in place.
    for (int32_t i = 0; i < 4; ++i)
        matrix.TransformPoint(corners[i].x, corners[i].y);
}

} // namespace in_page_item

// The list owns its items, so they are deleted with it.
InPageItemArr::~InPageItemArr() {
    DeleteAll();
}

InPageItem::InPageItem() = default;

// A constructor cannot return the error; a caller that has to know about it default-constructs the
// item and calls CopyFrom.
InPageItem::InPageItem(const InPageItem &other) : ZTStruct() {
    (void)CopyFrom(other);
}

InPageItem::~InPageItem() = default;

InPageItem &InPageItem::operator=(const InPageItem &other) {
    // The test is essential: CopyFrom empties the member list before it copies, so copying an item
    // onto itself would lose its members.
    if (this != &other)
        (void)CopyFrom(other);
    return *this;
}

// Stops at the first error and does not roll back. If the members fail, the values above them are
// already new while page, layer, slugs and nested items are still the old ones.
int32_t InPageItem::CopyFrom(const InPageItem &other) {
    ref = other.ref;
    placedRef = other.placedRef;
    attributes = other.attributes;
    transparencyAttributes = other.transparencyAttributes;
    textFrame = other.textFrame;
    imageItem = other.imageItem;
    geometry = other.geometry;
    textOnPath = other.textOnPath;
    standOff = other.standOff;
    objectStyleName = other.objectStyleName;
    contentType = other.contentType;
    if (int32_t rc = in_page_item::CopyItems(members, other.members))
        return rc;
    page = other.page;
    layer = other.layer;
    slugs.SetSize(0);
    for (int32_t i = 0; i < other.slugs.GetCount(); ++i) {
        // Each slug buffer is duplicated, so the two items share none. The list takes the buffer
        // over only when Add succeeds, hence the delete on failure.
        ZTBuffer *buffer = new (std::nothrow) ZTBuffer(*other.slugs.GetBuffer(i));
        if (!buffer)
            return ZTErr::ALLOCERR;
        if (int32_t rc = slugs.Add(buffer)) {
            delete buffer;
            return rc;
        }
    }
    return in_page_item::CopyItems(nestedItems, other.nestedItems);
}

int32_t InPageItem::Clear() {
    ref.Clear();
    placedRef.Clear();
    (void)attributes.Clear();
    (void)transparencyAttributes.Clear();
    (void)textFrame.Clear();
    (void)imageItem.Clear();
    (void)geometry.Clear();
    (void)textOnPath.Clear();
    (void)standOff.Clear();
    members.DeleteAll();
    page = 0;
    layer = ZTWString();
    slugs.SetSize(0);
    nestedItems.DeleteAll();
    objectStyleName = ZTWString();
    contentType = -1;
    return 0;
}

// The comparison leaves out ref and placedRef, so an item that holds nothing but its references is
// empty.
bool InPageItem::IsEmpty() const {
    return *this == InPageItem();
}

// The counts are compared together with the cheap members, before the loops, because the loops
// index both lists by the count of one.
bool InPageItem::operator==(const InPageItem &other) const {
    if (!(attributes == other.attributes) || !(transparencyAttributes == other.transparencyAttributes) ||
        textFrame != other.textFrame || !(imageItem == other.imageItem) || geometry != other.geometry ||
        members.GetCount() != other.members.GetCount() || textOnPath != other.textOnPath ||
        standOff != other.standOff || objectStyleName.Compare(other.objectStyleName) != 0 || page != other.page ||
        layer.Compare(other.layer) != 0 || slugs.GetCount() != other.slugs.GetCount() ||
        nestedItems.GetCount() != other.nestedItems.GetCount() || contentType != other.contentType)
        return false;
    if (!in_page_item::SameItems(members, other.members))
        return false;
    // Slugs are compared by position, so the same slugs in another order make the items differ.
    for (int32_t i = 0; i < slugs.GetCount(); ++i)
        if (*slugs.GetBuffer(i) != *other.slugs.GetBuffer(i))
            return false;
    return in_page_item::SameItems(nestedItems, other.nestedItems);
}

int32_t InPageItem::ReadValues(ZTTagReader &reader) {
    using namespace in_page_item;
    // The result is kept instead of returned at once, because the content type can be judged only
    // when all tags are in: text-frame data or the type itself may or may not have come.
    int32_t rc = InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kUid: {
            int32_t uid = 0;
            const int32_t got = reader.ReadLong(uid);
            // A stored 32-bit UID widens to the handle's id without its sign.
            if (got == 0)
                ref = IxUIDRef(0, static_cast<int64_t>(static_cast<uint32_t>(uid)));
            return got;
        }
        case kAttributes:
            return reader.ReadStruct(attributes);
        case kTextFrame:
            return reader.ReadStruct(textFrame);
        case kImageItem:
            return reader.ReadStruct(imageItem);
        case kGeometry:
            return reader.ReadStruct(geometry);
        // A member is a complete page item with members of its own, so reading recurses to the
        // depth of the stored tree.
        case kMember:
            return ReadItem(members, reader);
        case kTextOnPath:
            return reader.ReadStruct(textOnPath);
        case kPage:
            return reader.ReadLong(page);
        case kLayer:
            return reader.ReadWString(layer);
        case kSlug:
            return InValueReader::AddSlug(reader, slugs);
        case kTransparency:
            return reader.ReadStruct(transparencyAttributes);
        case kStandOff:
            return reader.ReadStruct(standOff);
        case kNestedItem:
            return ReadItem(nestedItems, reader);
        case kObjectStyleName:
            return reader.ReadWString(objectStyleName);
        case kContentType:
            return reader.ReadShort(contentType);
        default:
            return InValueReader::kUnknownMember;
        }
    });
    // Items stored before the content type was kept count as graphic frames unless they carry
    // text-frame data, when the administrator says so.
    // The member loop ends with 1 when the end marker was reached.
    if (rc == 1 && contentType == -1 && IxLayObj::GetUndefBoxIsImage() != 0 && textFrame.IsEmpty())
        contentType = 1;
    return rc;
}

int32_t InPageItem::WriteValues(ZTTagWriter &writer) {
    using namespace in_page_item;
    m_error = 0;
    {
        InValueWriter out(writer);
        // Only the low 32 bits are stored, matching the unsigned widening in ReadValues: id
        // 4294967295 is written as -1 and comes back as 4294967295. The checksum pass leaves it
        // out, so the same content under another UID gives the same checksum, just as operator==
        // ignores ref.
        const int64_t id = ref.GetId();
        out.Long(kUid, static_cast<int32_t>(static_cast<uint32_t>(id)), !out.IsChecksumPass());
        out.Struct(kAttributes, attributes);
        out.Struct(kTextFrame, textFrame);
        out.Struct(kImageItem, imageItem);
        out.Struct(kGeometry, geometry);
        if (int32_t rc = out.GetResult())
            return m_error = rc;
    }
    // The lists go straight to the writer and not through InValueWriter, so each batch before them
    // has its result checked first; after an error nothing more is written.
    if (int32_t rc = WriteItems(writer, kMember, members))
        return m_error = rc;
    {
        InValueWriter out(writer);
        out.Struct(kTextOnPath, textOnPath);
        out.Long(kPage, page, page != 0);
        out.WString(kLayer, layer);
        if (int32_t rc = out.GetResult())
            return m_error = rc;
    }
    {
        InValueWriter out(writer);
        if (int32_t rc = out.Slugs(kSlug, slugs))
            return m_error = rc;
    }
    {
        InValueWriter out(writer);
        out.Struct(kTransparency, transparencyAttributes);
        out.Struct(kStandOff, standOff);
        if (int32_t rc = out.GetResult())
            return m_error = rc;
    }
    if (int32_t rc = WriteItems(writer, kNestedItem, nestedItems))
        return m_error = rc;
    InValueWriter out(writer);
    out.WString(kObjectStyleName, objectStyleName);
    // Written at any value, so that 0 and -1 are both stored explicitly.
    out.Short(kContentType, contentType, true);
    return m_error = out.GetResult();
}

// Actual data outweighs the content type: type 2 counts only while the item holds no image. An
// item with both kinds of data answers true here and in IsGraphicFrame.
bool InPageItem::IsTextFrame() const {
    return !textFrame.IsEmpty() || (imageItem.IsEmpty() && contentType == 2);
}

bool InPageItem::IsGraphicFrame() const {
    return !imageItem.IsEmpty() || (textFrame.IsEmpty() && contentType == 1);
}

// The order of the tests decides: an image gives 2 even in a group, and a group gives 3 even with
// text-frame data. An item with neither data nor members gives 0, whatever its contentType says.
int32_t InPageItem::GetContentKind() const {
    if (!imageItem.IsEmpty())
        return 2;
    if (IsGroup())
        return 3;
    return textFrame.IsEmpty() ? 0 : 1;
}

// Takes over content but not identity or place: the references, geometry, members, page and layer
// of this item stay. The flags choose attributes, text and image; slugs and content type are taken
// regardless of them. The source must be another item, since the slugs here are emptied before
// they are copied.
int32_t InPageItem::CopyContent(const InPageItem &source, int32_t flags) {
    if (flags & kCopyAttributes) {
        attributes = source.attributes;
        transparencyAttributes = source.transparencyAttributes;
    }
    (void)textFrame.CopyValues(source.textFrame, flags);
    int32_t rc = 0;
    if ((flags & kCopyImage) && !source.imageItem.IsEmpty()) {
        // The image keeps its place relative to the frame's unscaled top-left corner.
        ZTRealRect from;
        ZTRealRect to;
        // Both bounds are fetched before the image is touched, so an error here leaves the present
        // image as it was.
        rc = source.geometry.GetBounds(from);
        if (rc == 0)
            rc = geometry.GetBounds(to);
        if (rc == 0) {
            const InMatrix &sm = source.geometry.GetTransform();
            const InMatrix &tm = geometry.GetTransform();
            const InMatrix &im = source.imageItem.GetImageMatrix();
            imageItem.CopyValues(source.imageItem, flags);
            // A zero scale has no unscaled corner; the copied image then stays where it was.
            if (sm.GetXScale() != 0.0 && sm.GetYScale() != 0.0 && tm.GetXScale() != 0.0 && tm.GetYScale() != 0.0) {
                // Takes the image's distance from the source corner and adds it to the target
                // corner. With a source left of 100, translation 20 and scale 2, the corner is 40;
                // an image at 50 gives dx 10. A target left of 300 with translation 0 and scale 1
                // puts the image at 310.
                const double dx = im.GetXTranslation() - (from.left - sm.GetXTranslation()) / sm.GetXScale();
                const double dy = im.GetYTranslation() - (from.top - sm.GetYTranslation()) / sm.GetYScale();
                const double left = (to.left - tm.GetXTranslation()) / tm.GetXScale();
                const double top = (to.top - tm.GetYTranslation()) / tm.GetYScale();
                imageItem.GetImageMatrix().SetXTranslation(left + dx);
                imageItem.GetImageMatrix().SetYTranslation(top + dy);
            }
        }
    }
    // The style name belongs to the attributes, so it comes only with them, and only if the image
    // part succeeded.
    if (rc == 0 && (flags & kCopyAttributes))
        objectStyleName = source.objectStyleName;
    slugs.SetSize(0);
    for (int32_t i = 0; rc == 0 && i < source.slugs.GetCount(); ++i) {
        ZTBuffer *buffer = new (std::nothrow) ZTBuffer(*source.slugs.GetBuffer(i));
        if (!buffer) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        rc = slugs.Add(buffer);
        if (rc != 0)
            delete buffer;
    }
    contentType = source.contentType;
    return rc;
}

// Depth first, and the first match wins. Neither this item nor any nestedItems are examined. The
// pointer returned still belongs to the tree and is lost when its list is emptied.
InPageItem *InPageItem::FindMember(const IxUIDRef &wanted) const {
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        InPageItem *member = members.GetAt(i);
        if (member->ref == wanted)
            return member;
        if (InPageItem *deeper = member->FindMember(wanted))
            return deeper;
    }
    return nullptr;
}

// Emptying happens here and not in AppendRefs, which calls itself for each member and would
// otherwise wipe what was found before.
int32_t InPageItem::CollectRefs(IxUIDRefList &list, int32_t kind) const {
    list.SetSize(0);
    return AppendRefs(list, kind);
}

int32_t InPageItem::AppendRefs(IxUIDRefList &list, int32_t kind) const {
    const bool leaf = !IsGroup();
    // For a group of one text frame and one picture, kTextLeaves gives the frame, kOtherLeaves the
    // picture, kGroups the group and kAllItems all three. A group that is not taken is still
    // searched.
    const bool take = kind == kAllItems || (kind == kTextLeaves && leaf && IsTextFrame()) ||
                      (kind == kOtherLeaves && leaf && !IsTextFrame()) || (kind == kGroups && !leaf);
    if (take)
        if (int32_t rc = list.Add(ref))
            return rc;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        if (int32_t rc = members.GetAt(i)->AppendRefs(list, kind))
            return rc;
    return 0;
}

int32_t InPageItem::CollectRefsOfStory(const IxUIDRefList &frames, IxUIDRefList &list) const {
    list.SetSize(0);
    return AppendRefsOfStory(frames, list);
}

// Lists the item's own ref, not the matching frame. The two tests are independent, so an item
// matching by both its text frame and its text on path is added twice. Unlike AppendRefs, this
// also enters the nested items.
int32_t InPageItem::AppendRefsOfStory(const IxUIDRefList &frames, IxUIDRefList &list) const {
    if (frames.Find(textFrame.GetFrameRef()) >= 0)
        if (int32_t rc = list.Add(ref))
            return rc;
    if (frames.Find(textOnPath.GetFrameRef()) >= 0)
        if (int32_t rc = list.Add(ref))
            return rc;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        if (int32_t rc = members.GetAt(i)->AppendRefsOfStory(frames, list))
            return rc;
    for (int32_t i = 0; i < nestedItems.GetCount(); ++i)
        if (int32_t rc = nestedItems.GetAt(i)->AppendRefsOfStory(frames, list))
            return rc;
    return 0;
}

int32_t InPageItem::CollectFrameRefs(IxUIDRefList &list) const {
    list.SetSize(0);
    return AppendFrameRefs(list);
}

// Both references are added for each item without asking whether it has text. A group of two
// members, with no nested items, makes six Add calls.
int32_t InPageItem::AppendFrameRefs(IxUIDRefList &list) const {
    if (int32_t rc = list.Add(textFrame.GetFrameRef()))
        return rc;
    if (int32_t rc = list.Add(textOnPath.GetFrameRef()))
        return rc;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        if (int32_t rc = members.GetAt(i)->AppendFrameRefs(list))
            return rc;
    for (int32_t i = 0; i < nestedItems.GetCount(); ++i)
        if (int32_t rc = nestedItems.GetAt(i)->AppendFrameRefs(list))
            return rc;
    return 0;
}

int32_t InPageItem::CollectFramePairs(const IxUIDRefList &frames, IxUIDRefList &frameList,
                                      IxUIDRefList &secondList) const {
    frameList.SetSize(0);
    secondList.SetSize(0);
    return AppendFramePairs(frames, frameList, secondList);
}

// Entries at the same index of the two lists belong together. If the second Add fails, frameList
// is one longer, so the lists are usable only when the result is 0.
int32_t InPageItem::AppendFramePairs(const IxUIDRefList &frames, IxUIDRefList &frameList,
                                     IxUIDRefList &secondList) const {
    int32_t rc = 0;
    // At most one pair per item: the text frame is tried first, and the text on path only when
    // that does not match.
    if (frames.Find(textFrame.GetFrameRef()) >= 0) {
        rc = frameList.Add(textFrame.GetFrameRef());
        if (rc == 0)
            rc = secondList.Add(textFrame.GetTextFrameRef());
    } else if (frames.Find(textOnPath.GetFrameRef()) >= 0) {
        rc = frameList.Add(textOnPath.GetFrameRef());
        if (rc == 0)
            rc = secondList.Add(textOnPath.GetSecondRef());
    }
    for (int32_t i = 0; rc == 0 && i < members.GetCount(); ++i)
        rc = members.GetAt(i)->AppendFramePairs(frames, frameList, secondList);
    for (int32_t i = 0; rc == 0 && i < nestedItems.GetCount(); ++i)
        rc = nestedItems.GetAt(i)->AppendFramePairs(frames, frameList, secondList);
    return rc;
}

int32_t InPageItem::GetBoxNames(InBoxNameInfoArr &entries, int32_t kind) const {
    return CollectBoxNames(*this, entries, kind);
}

// A leaf returns its paths with its own transform applied; each enclosing group then adds its own,
// innermost first. Paths are appended, so the caller passes an empty array, and after an error it
// may hold some of them.
int32_t InPageItem::GetPaths(InPathArr &paths) const {
    if (!IsGroup())
        return geometry.CopyTransformedPaths(paths);
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        InPathArr memberPaths;
        if (int32_t rc = members.GetAt(i)->GetPaths(memberPaths))
            return rc;
        // RemoveAt takes the path out of memberPaths without deleting it, so it belongs to this
        // loop until paths accepts it. Always taking the first one keeps the order.
        while (memberPaths.GetCount() > 0) {
            InPath *path = static_cast<InPath *>(memberPaths.RemoveAt(0));
            path->Transform(geometry.GetTransform());
            if (int32_t rc = paths.Add(path)) {
                psys::Delete(path);
                return rc;
            }
        }
    }
    return 0;
}

int32_t InPageItem::GetPathBounds(ZTRealRect &bounds) const {
    bounds.SetZero();
    InPathArr paths;
    if (int32_t rc = GetPaths(paths))
        return rc;
    // Without any path the bounds stay the zero rectangle set above.
    for (int32_t i = 0; i < paths.GetCount(); ++i) {
        ZTRealRect one;
        if (int32_t rc = paths.GetAt(i)->GetBounds(one))
            return rc;
        if (i == 0)
            bounds = one;
        else
            in_page_item::Widen(bounds, one);
    }
    return 0;
}

// The exact flag matters only for a group. Exact measures the transformed paths; otherwise the
// upright box round the members is transformed and boxed again, which can be larger. A line from
// (0,0) to (10,10) in a group turned by 45 degrees has an exact box with one side 0, but an
// inexact one of about 14.1 by 14.1.
int32_t InPageItem::GetBounds(ZTRealRect &bounds, bool exact) const {
    bounds.SetZero();
    if (!IsGroup())
        return geometry.GetBounds(bounds);
    if (exact)
        return GetPathBounds(bounds);
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        ZTRealRect one;
        if (int32_t rc = members.GetAt(i)->GetBounds(one, true))
            return rc;
        if (i == 0)
            bounds = one;
        else
            in_page_item::Widen(bounds, one);
    }
    if (!geometry.GetTransform().IsEmpty()) {
        ZTRealPoint corners[4];
        in_page_item::MapCorners(bounds, geometry.GetTransform(), corners);
        // Starts as a rectangle without size at the first corner, so that the origin does not get
        // into the result.
        bounds = ZTRealRect(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
        for (int32_t i = 1; i < 4; ++i)
            in_page_item::Widen(bounds, ZTRealRect(corners[i].x, corners[i].y, corners[i].x, corners[i].y));
    }
    return 0;
}

// For a group that is not exact, the corners turn with the group's transform and need not form an
// upright rectangle. In all other cases they are the corners of the upright bounds.
int32_t InPageItem::GetCorners(ZTRealPoint &topLeft, ZTRealPoint &topRight, ZTRealPoint &bottomRight,
                               ZTRealPoint &bottomLeft, bool exact) const {
    ZTRealRect bounds;
    ZTRealPoint corners[4];
    if (IsGroup() && !exact) {
        for (int32_t i = 0; i < members.GetCount(); ++i) {
            ZTRealRect one;
            if (int32_t rc = members.GetAt(i)->GetBounds(one, true))
                return rc;
            if (i == 0)
                bounds = one;
            else
                in_page_item::Widen(bounds, one);
        }
        in_page_item::MapCorners(bounds, geometry.GetTransform(), corners);
    } else {
        if (int32_t rc = GetBounds(bounds, exact))
            return rc;
        // A default matrix changes nothing; MapCorners only spreads the rectangle into its four
        // corners here.
        in_page_item::MapCorners(bounds, InMatrix(), corners);
    }
    topLeft = corners[0];
    topRight = corners[1];
    bottomRight = corners[2];
    bottomLeft = corners[3];
    return 0;
}

int32_t InPageItem::ResizeTo(double width, double height) {
    ZTRealRect b;
    if (int32_t rc = GetBounds(b, false))
        return rc;
    const double w = b.right - b.left;
    const double h = b.bottom - b.top;
    // No finite scale makes a line or a point a given size.
    if (w == 0.0 || h == 0.0)
        return 0;
    // Without paths there is nothing to scale, so the rectangle is set directly, keeping its
    // top-left corner.
    if (geometry.GetPathCount() == 0) {
        geometry.SetBoundsRect(ZTRealRect(b.left, b.top, b.left + width, b.top + height));
        return 0;
    }
    // The paths themselves are scaled and the item's transform stays as it is.
    InMatrix scale;
    scale.SetXScale(width / w);
    scale.SetYScale(height / h);
    for (int32_t i = 0; i < geometry.GetPathCount(); ++i)
        geometry.GetPath(i).Transform(scale);
    ZTRealRect b2;
    if (int32_t rc = GetBounds(b2, false))
        return rc;
    // Scaling works from the origin and so shifts the item as well; this moves it back. With no
    // transform, 10 to 30 resized to width 40 is scaled by 2 to 20 to 60, then moved by -10 to 10
    // to 50.
    InMatrix move;
    move.SetXTranslation(b.left - b2.left);
    move.SetYTranslation(b.top - b2.top);
    for (int32_t i = 0; i < geometry.GetPathCount(); ++i)
        geometry.GetPath(i).Transform(move);
    return 0;
}

void InPageItem::MoveBy(const ZTRealPoint &offset, int32_t pageOffset) {
    InMatrix transform = geometry.GetTransform();
    transform.SetXTranslation(transform.GetXTranslation() + offset.x);
    transform.SetYTranslation(transform.GetYTranslation() + offset.y);
    geometry.SetTransform(transform);
    // The page offset is added rather than set, so members on pages 2 and 3 stay one page apart.
    page += pageOffset;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        members.GetAt(i)->MoveBy(offset, pageOffset);
}

// A group's own page value is ignored: members on pages 4, 2 and 5 give 2. This relies on a group
// having at least one member.
int32_t InPageItem::GetPage() const {
    if (!IsGroup())
        return page;
    int32_t lowest = members.GetAt(0)->GetPage();
    for (int32_t i = 1; i < members.GetCount(); ++i)
        lowest = std::min(lowest, members.GetAt(i)->GetPage());
    return lowest;
}

// Puts the whole group on one page; unlike MoveBy, it does not keep the members' page distances.
void InPageItem::SetPage(int32_t newPage) {
    page = newPage;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        members.GetAt(i)->SetPage(newPage);
}

// The item's own layer comes first, then the first one found depth first among the members, so
// members on different layers yield only one name.
ZTWString InPageItem::GetLayerName() const {
    if (!layer.IsEmpty())
        return layer;
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        ZTWString name = members.GetAt(i)->GetLayerName();
        if (!name.IsEmpty())
            return name;
    }
    return ZTWString();
}

int32_t InPageItem::FindSlug(int32_t storageType) const {
    return IxStorageData::FindSlug(slugs, storageType);
}

bool InPageItem::GetSlug(IxStorageData &data) const {
    return data.ReadFromSlugs(slugs);
}

int32_t InPageItem::SetSlug(IxStorageData &data) {
    return data.WriteToSlugs(slugs);
}

// The buffer still belongs to the slug list and must not be deleted by the caller.
ZTBuffer *InPageItem::GetSlugAt(int32_t index) const {
    return index >= 0 && index < slugs.GetCount() ? slugs.GetBuffer(index) : nullptr;
}

// The list takes the buffer over only when the result is 0; after an error the caller still has to
// delete it.
int32_t InPageItem::AddSlugBuffer(ZTBuffer *buffer) {
    return slugs.Add(buffer);
}

// An item without the slug gives an empty name, which is how CollectBoxNames knows to leave it
// out.
ZTWString InPageItem::GetBoxName() const {
    IxBoxNameSlug slug;
    return GetSlug(slug) ? slug.GetName() : ZTWString();
}

int32_t InPageItem::SetBoxName(const ZTWString &name) {
    IxBoxNameSlug slug(name, 0);
    return SetSlug(slug);
}
