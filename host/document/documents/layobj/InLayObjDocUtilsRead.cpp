// Page items read back into the values the placement writes, and items moved on the pasteboard.
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include <new>

#include "base/core/object/ZTErrors.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InTransformArg.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/layout/InPageItem.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjInfo.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"

namespace in_lay_obj_utils_read {

// Reads a page item with all it holds into an InPageItem, and moves items to a given position.
// ReadPageItem drives the reading and calls itself through ReadChild for group members and nested
// items, with nested set to 1 so that their matrices stay relative to their holder. GetLayObjInfo
// supplies the spread and page on which the page numbers and the geometry rest. Errors pass
// upwards as codes, and each level clears its value on the way, so that a failed read leaves no
// half-filled result. MoveItemTo stands apart and changes the document.
constexpr ClassID kTextWrapCategory = 0x37C8;

template <class I> I *Query(const UIDRef &ref) {
    return static_cast<I *>(InstantiateInterface(ref, I::kDefaultIID));
}

template <class I> I *Utility() {
    return static_cast<I *>(UtilsBoss::QueryUtils(I::kDefaultIID));
}

ZTRealPoint ToReal(const PMPoint &p) {
    return ZTRealPoint(p.X(), p.Y());
}

// Children of these classes are kept out of nestedItems by ReadPageItem.
bool IsGraphicContentClass(ClassID cls) {
    return cls == 0x1702 || cls == 0x660F || cls == 0x6603 || cls == 0x6601 || cls == 0x6602 || cls == 0x2501;
}

// Plain values, so that an item's wrap and its style's wrap can be compared field by field before
// anything is written to the result.
struct Wrap {
    int16_t mode = 0, form = 0, third = 0, fourth = 0;
    ZTRealRect offsets;
};

// The wrap of an item or a style the way the reader compares them.
Wrap ReadWrap(IItemTextWrap *wrap, const InStandOff &cleared) {
    Wrap w;
    // Without a wrap, form and third take the values of a cleared stand-off. An item and a style
    // that both have none therefore compare as equal, and the item counts as following its style.
    w.form = cleared.form;
    w.third = cleared.wrapOption1;
    if (!wrap || wrap->HasWrap() == 0)
        return w;
    w.mode = wrap->GetWrapMode();
    w.form = wrap->GetWrapForm();
    w.third = wrap->GetWrapSide();
    w.fourth = wrap->GetWrapInverted();
    double left = 0, top = 0, right = 0, bottom = 0;
    // The host numbers the sides left, top, right, bottom (as the object styles read them).
    wrap->GetWrapMargin(left, 0, 1);
    wrap->GetWrapMargin(top, 1, 1);
    wrap->GetWrapMargin(right, 2, 1);
    wrap->GetWrapMargin(bottom, 3, 1);
    // Form 1 turns the offsets round: a margin of 12 is kept as -12. Item and style both pass
    // through here, so the sign cannot make them differ.
    const double sign = w.form == 1 ? -1.0 : 1.0;
    w.offsets = ZTRealRect(sign * left, sign * top, sign * right, sign * bottom);
    return w;
}

bool SameWrap(const Wrap &a, const Wrap &b) {
    const ZTRealRect &x = a.offsets, &y = b.offsets;
    // The offsets are compared exactly, so even the smallest difference counts as a wrap of the
    // item's own.
    return a.mode == b.mode && a.form == b.form && a.third == b.third && a.fourth == b.fourth && x.top == y.top &&
           x.left == y.left && x.bottom == y.bottom && x.right == y.right;
}

// Reads a child into a new value appended to the list; the list owns it from then on.
int32_t ReadChild(const UIDRef &child, InPageItemArr &list, int32_t pageBase, int32_t flags, IxUIDRefList *styles,
                  IxLayObjReplaceHandler *translator) {
    InPageItem *value = psys::New<InPageItem>();
    if (!value)
        return ZTErr::ALLOCERR;
    // Added before it is read: if adding fails the value is still ours and is deleted here, while
    // after a failed read it stays in the list, cleared, and must not be deleted.
    if (list.Add(value) != 0) {
        psys::Delete(value);
        return ZTErr::ALLOCERR;
    }
    return InLayObjDocUtils::ReadPageItem(UIDRefToIxUIDRef(child), *value, pageBase, 1, flags, styles, translator);
}

int32_t ReadPage(const IxUIDRef &item, InPageItem &value, int32_t pageBase) {
    IxLayObjInfo info;
    info.SetPageNum(1);
    const int32_t rc = InLayObjDocUtils::GetLayObjInfo(item, nullptr, info, 1);
    // Turns the page number, which counts from 1, into an index counted from pageBase: page 5 with
    // a base of 2 gives 2.
    if (rc == 0)
        value.SetPage(info.GetPageNum() - pageBase - 1);
    return rc;
}

} // namespace in_lay_obj_utils_read

// Only a missing spread is an error. When search is 0, or the page cannot be found, the answer is
// still 0 and the info holds the spread with page number 1. The second parameter is not used.
int32_t InLayObjDocUtils::GetLayObjInfo(const IxUIDRef &item, const IxUIDRef *, IxLayObjInfo &info, int32_t search) {
    IxUIDRef spread;
    InSpreadUtils::GetSpreadOfItem(spread, item);
    // An item anchored in text lies where the first frame of its story lies.
    IxUIDRef placed = item;
    // For an anchored item, placed becomes the frame, so the bounds below, and with them the page,
    // are those of the frame and not of the item.
    if (IxUIDRefToUIDRef(spread).GetUID() == kInvalidUID) {
        int32_t position = -1;
        GetAnchorFrame(placed, item, position);
        if (!placed.IsNull())
            InSpreadUtils::GetSpreadOfItem(spread, placed);
    }
    if (IxUIDRefToUIDRef(spread).GetUID() == kInvalidUID)
        return InErr::UNKNOWN_ERROR;
    info.SetSpread(spread);
    info.SetPageNum(1);
    ZTRealRect bounds;
    if (search == 0 || InLayoutUtils::GetItemBounds(placed, bounds) != 0)
        return 0;
    const ZTRealPoint centre((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    IxUIDRef meeting;
    for (int32_t i = 0; i < InSpreadUtils::GetSpreadPageCount(spread); ++i) {
        IxUIDRef page;
        InSpreadUtils::GetSpreadPage(page, spread, i);
        ZTRealRect p;
        if (InLayoutUtils::GetItemBounds(page, p) != 0)
            continue;
        // The page under the item's centre wins over one that the item merely touches. An item
        // from 80 to 140 across pages 0 to 100 and 100 to 200 has its centre at 110: the first
        // page is noted as touched, then the second replaces it and ends the search.
        if (IsPointInRect(centre, p)) {
            meeting = page;
            break;
        }
        const bool meets =
            bounds.left <= p.right && bounds.right >= p.left && bounds.top <= p.bottom && bounds.bottom >= p.top;
        // Only the first touched page is kept, as a fallback for an item whose centre lies on no
        // page. Shared edges count as touching.
        if (meets && IxUIDRefToUIDRef(meeting).GetUID() == kInvalidUID)
            meeting = page;
    }
    if (IxUIDRefToUIDRef(meeting).GetUID() == kInvalidUID)
        return 0;
    // Filled as a copy, so that a failed lookup leaves the caller's spread and page number 1
    // untouched.
    IxLayObjInfo found = info;
    if (InPageUtils::GetPagePosition(meeting, found) != 0)
        return 0;
    info = found;
    return 0;
}

// The item's own angle against its parent: turns of the groups or frames around it are not added.
// An item without a matrix counts as not turned.
double InLayObjDocUtils::GetRotationAngle(const IxUIDRef &item) {
    HostInterfacePtr<IItemToParentMapping> transform(
        in_lay_obj_utils_read::Query<IItemToParentMapping>(IxUIDRefToUIDRef(item)));
    return transform ? transform->GetInnerToParentMatrix().GetRotationAngle(0) : 0.0;
}

// With inner 0 the matrix is carried up through the item's parents, otherwise it stays relative to
// the direct parent. A pageRelative other than 0 makes the carried-up matrix count from the page's
// corner and leaves the path points in the item's own coordinates. The geometry is empty after any
// error.
int32_t InLayObjDocUtils::ReadGraphicItem(const IxUIDRef &item, InPathGeometry &geometry, int32_t inner,
                                          int32_t pageRelative) {
    using namespace in_lay_obj_utils_read;
    geometry.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IxLayObjInfo info;
    int32_t rc = GetLayObjInfo(item, nullptr, info, 1);
    ZTRealPoint origin;
    if (rc == 0)
        rc = InLayoutUtils::GetPageOrigin(info.GetPage(), origin);
    // The page's corner is converted in place to the spread's coordinates, so that it can be set
    // against the matrix and the points below.
    if (rc == 0)
        rc = InLayoutUtils::PasteboardPointToInner(origin, info.GetSpread());
    if (rc != 0)
        return rc;

    if (HostInterfacePtr<IItemToParentMapping> transform{Query<IItemToParentMapping>(ref)}) {
        PMMatrix m = transform->GetInnerToParentMatrix();
        if (inner == 0) {
            HostInterfacePtr<IPageItemTree> current(Query<IPageItemTree>(ref));
            while (current) {
                HostInterfacePtr<IPageItemTree> parent(current->QueryParent());
                UID end = kInvalidUID;
                current->GetClimbEndUID(end);
                if (!parent)
                    break;
                const UIDRef parentRef = ::GetUIDRef(parent.Get());
                if (parentRef.GetUID() == end)
                    break;
                HostInterfacePtr<IItemToParentMapping> up(Query<IItemToParentMapping>(parentRef));
                // The item's matrix applies first and the parent's after it; the other order would
                // give a different result as soon as one of them turns or scales.
                if (up)
                    m = m.Then(up->GetInnerToParentMatrix());
                current = std::move(parent);
            }
            // Done once, after the climb, since the page's corner is known in the spread's
            // coordinates and not in those of a parent on the way. With inner set, the translation
            // is left as it is.
            if (pageRelative != 0)
                m = m.Then(PMMatrix(1, 0, 0, 1, -origin.x, -origin.y));
        }
        InMatrix values;
        values.SetRotationAngle(m.GetRotationAngle(0));
        values.SetSkewAngle(m.GetXSkewAngle());
        values.SetXScale(m.GetXScale());
        values.SetYScale(m.GetYScale());
        values.SetXTranslation(m.GetXTranslation());
        values.SetYTranslation(m.GetYTranslation());
        geometry.SetTransform(values);
    }

    // With pageRelative 0, the corner is added to the anchor and both direction points alike,
    // which keeps the curve's shape: with a corner at (100, 50), a point at (10, 20) is stored as
    // (110, 70).
    const ZTRealPoint offset = pageRelative != 0 ? ZTRealPoint(0, 0) : origin;
    const auto shifted = [&](const PMPoint &p) { return ZTRealPoint(p.X() + offset.x, p.Y() + offset.y); };
    HostInterfacePtr<IItemPathPoints> paths(Query<IItemPathPoints>(ref));
    for (int32_t i = 0; rc == 0 && paths && i < paths->GetPathCount(); ++i) {
        InPath path;
        path.SetOpen(paths->IsPathOpen(i) != 0);
        for (int32_t j = 0; rc == 0 && j < paths->GetPointCount(i); ++j) {
            const PMPathPoint from = paths->GetPathPoint(i, j);
            InPathPoint point;
            point.SetAnchorType(static_cast<int16_t>(from.GetAnchorType()));
            point.SetLeftDirection(shifted(from.GetLeftDirPoint()));
            point.SetAnchor(shifted(from.GetAnchorPoint()));
            point.SetRightDirection(shifted(from.GetRightDirPoint()));
            rc = path.AddPoint(point);
        }
        if (rc == 0)
            rc = geometry.AddPath(path);
    }
    if (rc != 0)
        geometry.Clear();
    return rc;
}

// An item whose wrap equals that of its style leaves the result cleared, which stands for
// following the style. Otherwise the item's wrap is written, with the path of its contour item
// where there is one.
int32_t InLayObjDocUtils::ReadStandOff(const IxUIDRef &item, InStandOff &wrap, int32_t inner, int32_t pageRelative,
                                       int32_t flags) {
    using namespace in_lay_obj_utils_read;
    wrap.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IItemTextWrap> own(Query<IItemTextWrap>(ref));
    HostInterfacePtr<IAppliedObjectStyle> styleRef(Query<IAppliedObjectStyle>(ref));
    if (!own || !styleRef)
        return 0;
    UID contour = kInvalidUID;
    own->GetContourItemUID(contour);
    // The result is still in its cleared state here and serves as the default for both readings,
    // so nothing may be written to it before the comparison below is done.
    const Wrap mine = ReadWrap(own.Get(), wrap);

    const UIDRef style(ref.GetDataBase(), styleRef->GetAppliedStyle());
    HostInterfacePtr<IStyleCategorySet> categories(style.GetUID() != kInvalidUID ? Query<IStyleCategorySet>(style)
                                                                                 : nullptr);
    // A style whose text wrap category is switched off has no say, so the item's wrap is then kept
    // even if the values agree. Flag 2 likewise skips the comparison when the style has a category
    // set, and forces the item's wrap into the result.
    const bool compare = !categories || ((flags & 2) == 0 && categories->IsCategoryEnabled(kTextWrapCategory) != 0);
    if (compare && style.GetUID() != kInvalidUID) {
        HostInterfacePtr<IItemTextWrap> styleWrap(Query<IItemTextWrap>(style));
        if (styleWrap && SameWrap(mine, ReadWrap(styleWrap.Get(), wrap)))
            return 0;
    }
    wrap.mode = mine.mode;
    wrap.form = mine.form;
    wrap.wrapOption1 = mine.third;
    wrap.wrapOption2 = mine.fourth;
    wrap.offsets = mine.offsets;

    HostInterfacePtr<IContourTestRoutines> contours(Utility<IContourTestRoutines>());
    if (!contours || contours->IsContourWrap(ref) == 0)
        return 0;
    wrap.wrapFlag = 1;
    // A wrap that follows the item's own path has no contour item to read.
    if (contour == kInvalidUID)
        return 0;
    // The contour is a page item of its own in the same database, so its path is read in the same
    // way as any item's.
    return ReadGraphicItem(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), contour)), wrap.contour, inner, pageRelative);
}

int32_t InLayObjDocUtils::ReadPageItem(const IxUIDRef &item, InPageItem &value, int32_t pageBase, int32_t nested,
                                       int32_t flags, IxUIDRefList *styles, IxLayObjReplaceHandler *translator) {
    using namespace in_lay_obj_utils_read;
    value.ref = item;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IPageItemTree> tree(Query<IPageItemTree>(ref));
    // Something that is no page item is not an error: the value then holds the reference and
    // nothing else read here.
    if (!tree)
        return 0;
    const bool textFrame = InLayoutUtils::IsTextFrame(ref) != 0;
    // A graphic frame gives 1, a text frame 2 and the rest 0; the graphic test comes first and
    // decides if both hold.
    value.contentType = InLayoutUtils::IsGraphicFrame(ref) != 0 ? 1 : textFrame ? 2 : 0;
    IDataBase *db = ref.GetDataBase();
    const ClassID cls = db->GetClass(ref.GetUID());
    int32_t rc = 0;
    // The group branch reads neither layer, object style name nor slugs for the group itself; its
    // members go through the other branch and bring their own.
    if (IsGroup(item) != 0) {
        rc = ReadPage(item, value, pageBase);
        for (int32_t i = 0; rc == 0 && i < tree->GetChildCount(); ++i) {
            UID child = kInvalidUID;
            tree->GetChildUID(child, i);
            rc = ReadChild(UIDRef(db, child), value.members, pageBase, flags, styles, translator);
        }
        // A group keeps only its style attributes of the graphic ones.
        if (rc == 0)
            rc = ReadAttributeList(item, value.transparencyAttributes, flags, translator);
        if (rc == 0)
            rc = ReadGraphicItem(item, value.geometry, nested, 1);
        // Passes pageRelative 0 where the other branch passes 1, so the contour points of a
        // group's wrap have the page's corner added and those of a single item do not.
        if (rc == 0)
            rc = ReadStandOff(item, value.standOff, nested, 0, flags);
    } else {
        // Children of a text frame are never read as nested items. For the others it takes either
        // this class or being nested already, so a plain top-level item of another class does not
        // list its children.
        if (!textFrame && (cls == 0x6201 || nested != 0)) {
            for (int32_t i = 0; rc == 0 && i < tree->GetChildCount(); ++i) {
                UID child = kInvalidUID;
                tree->GetChildUID(child, i);
                if (!IsGraphicContentClass(db->GetClass(child)))
                    rc = ReadChild(UIDRef(db, child), value.nestedItems, pageBase, flags, styles, translator);
            }
        }
        if (rc == 0)
            rc = ReadGraphicAttributes(item, value.attributes, flags, translator);
        if (rc == 0)
            rc = ReadAttributeList(item, value.transparencyAttributes, flags, translator);
        if (rc == 0)
            rc = ReadTextFrame(item, value.textFrame, flags);
        if (rc == 0)
            rc = ReadImageItem(item, value.imageItem, flags, styles);
        if (rc == 0)
            rc = ReadGraphicItem(item, value.geometry, nested, 1);
        if (rc == 0)
            rc = ReadStandOff(item, value.standOff, nested, 1, flags);
        if (rc == 0)
            rc = ReadTextOnPath(item, value.textOnPath);
        if (rc == 0)
            rc = ReadPage(item, value, pageBase);
        if (rc == 0) {
            IxUIDRef layer;
            ZTWString name;
            GetItemLayer(item, layer, name);
            value.layer = name;
        }
        HostInterfacePtr<IAppliedObjectStyle> applied(rc == 0 ? Query<IAppliedObjectStyle>(ref) : nullptr);
        const UID style = applied ? applied->GetAppliedStyle() : kInvalidUID;
        if (style != kInvalidUID) {
            ZTWString name;
            InStyleUtils::GetObjectStyleName(name, UIDRef(db, style));
            value.objectStyleName = InTextUtils::EscapeText(name);
            const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(db, style));
            // Each style is listed once, however many items use it: three items with the same
            // style add one entry. The list is shared by the whole recursion.
            if (styles && styles->Find(handle) < 0)
                rc = styles->Add(handle);
        }
        HostInterfacePtr<IInMultyStorageItem> storage(rc == 0 ? Query<IInMultyStorageItem>(ref) : nullptr);
        HostInterfacePtr<IInMultyStorageData> buffers(storage ? storage->QueryStorageData() : nullptr);
        for (int32_t i = 0; rc == 0 && buffers && i < buffers->GetCount(); ++i) {
            const ZTBuffer *from = buffers->GetAt(i);
            if (!from)
                continue;
            // The value deletes its slugs with delete.
            ZTBuffer *copy = new (std::nothrow) ZTBuffer(*from);
            // A refused copy still belongs to this method and is deleted below; once added, it
            // belongs to the value. When the allocation failed, the delete meets a null pointer
            // and does nothing.
            rc = copy ? value.AddSlugBuffer(copy) : ZTErr::ALLOCERR;
            if (rc != 0)
                delete copy;
        }
    }
    // Clears the members and nested items read so far too, so the caller need not tidy up after an
    // error.
    if (rc != 0)
        value.Clear();
    return rc;
}

// The target is the new top-left corner of the item's bounds. An unturned item is given a new
// rectangle, a turned one is shifted.
int32_t InLayObjDocUtils::MoveItemTo(const IxUIDRef &item, double x, double y) {
    using namespace in_lay_obj_utils_read;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    const double angle = GetRotationAngle(item);
    HostInterfacePtr<IItemBoundsRoutines> geometry(Utility<IItemBoundsRoutines>());
    if (!geometry)
        return InErr::UNKNOWN_ERROR;
    PMRect bounds;
    geometry->GetItemBounds(bounds, ref, 1, PMMatrix());
    UIDList items(ref.GetDataBase());
    items.Append(ref.GetUID());
    // Width and height are taken over unchanged, so the resize only moves the item: bounds of 40
    // by 20 moved to (100, 50) become the rectangle from (100, 50) to (140, 70).
    if (angle == 0)
        return geometry->ResizeItems(items, PMRect(x, y, x + bounds.Width(), y + bounds.Height()), 1, PMMatrix());
    HostInterfacePtr<ITransformRoutines> transforms(Utility<ITransformRoutines>());
    HostInterfacePtr<IReferencePointRoutines> points(Utility<IReferencePointRoutines>());
    if (!transforms || !points)
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<IPMUnknown> context(geometry->QueryReferencePointContext());
    const PMPoint at = points->GetReferencePoint(context.Get());
    // A turned item is moved by the difference to its present corner, which leaves its angle
    // alone: with bounds starting at 30 and x at 100, it shifts by 70.
    return transforms->TransformItems(items, InTransformArg::Translation(x - bounds.Left(), y - bounds.Top()),
                                      InTransformArg::ReferencePoint(at));
}
