// The first pass of placing a stored layout object: its page items made empty on the right page,
// layer and stacking position, groups and inner items with them.
#include "host/core/InLayObjUtils.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InPageItem.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjInfo.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_place {

constexpr ClassID kItemClass = hostid::kClass_6201;
constexpr ClassID kGroupClass = hostid::kClass_401;
constexpr int16_t kGroupKind = 5;

// The frame tests come first, so contentType only decides for items that are neither graphic nor
// text frames: 0 gives kind 0, any other value gives kind 1.
int16_t CreationKind(const InPageItem &value) {
    if (value.IsGraphicFrame())
        return 2;
    if (value.IsTextFrame())
        return 3;
    return value.contentType == 0 ? 0 : 1;
}

// The position record of the document's page at the index (from 0).
int32_t PageInfoAt(const IxUIDRef &document, int32_t index, IxLayObjInfo &info) {
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IDocPageRoster> pages(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocPageRoster::kDefaultIID)
                                              : nullptr);
    // Valid indexes run from 0 to the page count less one; others fail here, before GetPageUID is
    // asked for them.
    if (!pages || index < 0 || index >= pages->GetPageCount())
        return InErr::UNKNOWN_ERROR;
    UID page = kInvalidUID;
    pages->GetPageUID(page, index);
    return InPageUtils::GetPagePosition(UIDRefToIxUIDRef(UIDRef(db, page)), info);
}

// The creation rectangle: the geometry's size at the origin.
PMRect CreationRect(const InPageItem &value) {
    // Only width and height are kept, since ApplyGeometry sets the place later: bounds from (10,
    // 20) to (110, 70) give a rectangle from (0, 0) to (100, 50). When the bounds cannot be had
    // the rectangle is empty, and the callers still go on to make the item.
    ZTRealRect bounds;
    if (value.geometry.GetBounds(bounds) != 0)
        return PMRect();
    return PMRect(0, 0, bounds.Width(), bounds.Height());
}

// A layer is a target for new items when it is shown and not locked.
bool IsUsable(IPMUnknown *layer) {
    HostInterfacePtr<IDocLayerState> face(layer ? QueryHostInterface(layer, IDocLayerState::kDefaultIID) : nullptr);
    return face && face->IsVisible() && face->IsEditable();
}

ZTWString ActiveLayerName(IDataBase *db) {
    HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
    InterfacePtr<ILayerRoutines> layers(
        static_cast<ILayerRoutines *>(UtilsBoss::QueryUtils(ILayerRoutines::kDefaultIID)));
    HostInterfacePtr<IDocLayerState> active(document && layers ? layers->QueryActiveLayer(document.Get()) : nullptr);
    return active ? InTextUtils::ToWString(active->GetName()) : ZTWString();
}

// Walks down from the highest index, the top of the stack: with three layers and the highest one
// locked, the layer at index 1 is next to be tried. An empty name can mean two things, and hasList
// tells them apart: false for a document without a layer roster, which the caller treats as an
// error, true when no layer is both shown and unlocked.
ZTWString TopmostUsableLayerName(IDataBase *db, bool &hasList) {
    HostInterfacePtr<IDocLayerRoster> layers(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocLayerRoster::kDefaultIID));
    hasList = static_cast<bool>(layers);
    for (int32_t i = layers ? layers->GetLayerCount() - 1 : -1; i >= 0; --i) {
        HostInterfacePtr<IPMUnknown> layer(layers->QueryLayer(i));
        if (!IsUsable(layer.Get()))
            continue;
        HostInterfacePtr<IDocLayerState> named(QueryHostInterface(layer.Get(), IDocLayerState::kDefaultIID));
        return InTextUtils::ToWString(named->GetName());
    }
    return ZTWString();
}

// This only reports: the results of the layer lookups are dropped, and nothing here changes the
// return code of the placing. No line is written when the two names agree.
void LogLayerMismatch(const ZTWString &designated, const IxUIDRef &created, const IxUIDRef *behind) {
    IxUIDRef layer;
    ZTWString actual;
    (void)InLayObjUtils::GetItemLayer(created, layer, actual);
    SubErrHand *errors = SubErrHand::GetInstance();
    if (!errors || designated == actual)
        return;
    ZTString line("InLayObjUtils::PutPageItemIntoDoc(): LAYER MISMATCH: designated layer = ");
    line += ZTWideToString(designated, ZTCodePageMerged);
    line += ", actual layer = ";
    line += ZTWideToString(actual, ZTCodePageMerged);
    if (behind) {
        ZTWString behindName;
        (void)InLayObjUtils::GetItemLayer(*behind, layer, behindName);
        line += ", layer of behind object = ";
        line += ZTWideToString(behindName, ZTCodePageMerged);
    }
    ZTDiscard(errors->WriteLogA(line), "a log line that cannot be written changes no layout");
}

// Made in the parent and, unless inline, put in front of its children; the geometry applied at
// the position when one is given.
int32_t CreateIn(InPageItem &value, const IxUIDRef &parent, bool insert, const ZTRealPoint *position,
                 IxUIDRef &created) {
    // The output is cleared before parent is read, so created and parent must be different
    // objects; the calls below hand in a fresh local each time.
    created.Clear();
    const UIDRef parentRef = IxUIDRefToUIDRef(parent);
    int32_t rc = 0;
    if (value.IsGroup()) {
        const UIDRef group = InLayObjUtils::CreatePageItem(parentRef, CreationRect(value), kGroupClass, kGroupKind);
        if (group.GetUID() == kInvalidUID)
            return InErr::UNKNOWN_ERROR;
        if (insert)
            (void)InLayObjUtils::InsertIntoParent(parentRef, group, -1);
        // Set before the members are made, because each of them takes the new group as its parent.
        created = UIDRefToIxUIDRef(group);
        for (int32_t i = 0; rc == 0 && i < value.members.GetCount(); ++i) {
            IxUIDRef member;
            rc = InLayObjUtils::PutNestedItemIntoDoc(*value.members.GetAt(i), created, member);
        }
        if (rc == 0 && !value.geometry.IsEmpty())
            rc = InLayObjUtils::ApplyGeometry(nullptr, created, value.geometry);
    } else {
        const UIDRef item =
            InLayObjUtils::CreatePageItem(parentRef, CreationRect(value), kItemClass, CreationKind(value));
        if (item.GetUID() == kInvalidUID)
            return InErr::UNKNOWN_ERROR;
        if (insert)
            (void)InLayObjUtils::InsertIntoParent(parentRef, item, -1);
        if (!value.geometry.IsEmpty())
            rc = InLayObjUtils::ApplyGeometry(position, UIDRefToIxUIDRef(item), value.geometry);
        if (rc == 0)
            created = UIDRefToIxUIDRef(item);
    }
    if (rc != 0)
        return rc;
    value.placedRef = created;
    for (int32_t i = 0; rc == 0 && i < value.nestedItems.GetCount(); ++i) {
        IxUIDRef inner;
        rc = InLayObjUtils::PutNestedItemIntoDoc(*value.nestedItems.GetAt(i), created, inner);
    }
    return rc;
}

} // namespace in_lay_obj_utils_place

// Settles the page and spread first, then a layer name, then the parent and index, and only then
// makes the item and its nested items. Modes 2 and 3 pass over the value's own layer name and the
// layer of the behind item; modes 1 and 3 try the active layer before the topmost usable one. A
// group is built from the inside out: each member goes through this method again, and the items
// made are grouped afterwards.
int32_t InLayObjUtils::PutPageItemIntoDoc(const IxUIDRef &document, InPageItem &value, int32_t page,
                                          const ZTRealPoint &position, const IxUIDRef *behind, int32_t mode,
                                          IxUIDRef &created) {
    using namespace in_lay_obj_utils_place;
    created.Clear();
    if (behind && behind->IsNull())
        behind = nullptr;
    IxLayObjInfo info;
    int32_t rc = PageInfoAt(document, page, info);
    if (rc != 0)
        return rc;
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    const IxUIDRef pageHandle = info.GetPage(), spread = info.GetSpread();
    IxUIDRef layer;
    int32_t index = -1;
    ZTWString name;
    const ZTWString designated = value.GetLayerName();

    if (mode != 2 && mode != 3) {
        name = designated;
        // A layer name that the target spread does not have is dropped, which lets the behind
        // item's layer or the fallbacks below decide.
        if (FindSpreadLayer(spread, name, &layer) == 0)
            name = ZTWString();
        // The name found here is not looked up on the spread; the parent comes from
        // FindInsertPositionBehind further down.
        if (name.GetLength() == 0 && behind) {
            IxUIDRef documentLayer;
            (void)GetItemLayer(*behind, documentLayer, name);
        }
    }
    if (name.GetLength() == 0) {
        if (mode == 1 || mode == 3)
            name = ActiveLayerName(db);
        if (name.GetLength() == 0) {
            bool hasList = false;
            name = TopmostUsableLayerName(db, hasList);
            if (!hasList)
                return InErr::UNKNOWN_ERROR;
        }
        // There is no fallback after this: when the active layer's name was taken and the spread
        // has no layer of that name, the call fails without trying the topmost usable one.
        if (FindSpreadLayer(spread, name, &layer) == 0)
            return InErr::UNKNOWN_ERROR;
    }
    // The parent found here replaces the layer looked up by name, and the index replaces -1, the
    // value that puts an item in front.
    if (behind) {
        UIDRef parent(nullptr, kInvalidUID);
        rc = FindInsertPositionBehind(IxUIDRefToUIDRef(*behind), name, &parent, index);
        if (rc != 0)
            return rc;
        layer = UIDRefToIxUIDRef(parent);
    }
    const UIDRef parent = IxUIDRefToUIDRef(layer);

    // Members keep their distance to the group's top left corner and are placed one by one. The
    // parent and index worked out above do not matter in this branch, as each member settles its
    // own in the recursive call.
    if (value.IsGroup()) {
        ZTRealRect groupBounds;
        rc = value.GetBounds(groupBounds, false);
        const int32_t groupPage = value.GetPage();
        IxUIDRefList members;
        ZTRealPoint baseOrigin;
        if (rc == 0)
            rc = InLayoutUtils::GetPageOrigin(pageHandle, baseOrigin);
        IxUIDRef firstSpread;
        for (int32_t i = 0; rc == 0 && i < value.members.GetCount(); ++i) {
            InPageItem &member = *value.members.GetAt(i);
            ZTRealPoint topLeft, topRight, bottomRight, bottomLeft;
            rc = member.GetCorners(topLeft, topRight, bottomRight, bottomLeft, false);
            if (rc == 0 && member.GetPage() != groupPage) {
                // A member beyond the spread's last page keeps its distance to that page.
                const int32_t target = member.GetPage() + page - groupPage;
                IxUIDRef lastPage;
                InSpreadUtils::GetSpreadPage(lastPage, spread, InSpreadUtils::GetSpreadPageCount(spread) - 1);
                IxLayObjInfo last;
                // Take a group stored on page 2 and placed on page 4: a member stored on page 3
                // has target 5. If the spread's last page has number 5, its index is 4, and 5 is
                // greater, so the member is shifted sideways by the distance between the origins
                // of that last page and the page the group goes to.
                if (InPageUtils::GetPagePosition(lastPage, last) == 0 && target > last.GetPageNum() - 1) {
                    ZTRealPoint lastOrigin;
                    rc = InLayoutUtils::GetPageOrigin(lastPage, lastOrigin);
                    topLeft.x += lastOrigin.x - baseOrigin.x;
                }
            }
            if (rc != 0)
                break;
            // With position.x at 50, the member's corner at 130 and the group's left edge at 100,
            // the member goes to x 80.
            const ZTRealPoint at(position.x + topLeft.x - groupBounds.left, position.y + topLeft.y - groupBounds.top);
            IxUIDRef made;
            rc = PutPageItemIntoDoc(document, member, page, at, behind, mode, made);
            if (rc != 0 || made.IsNull())
                break;
            // Only members that ended on the first member's spread are grouped.
            IxUIDRef madeSpread;
            InSpreadUtils::GetSpreadOfItem(madeSpread, made);
            // The first member sets the spread and so passes the test below; a later one that
            // ended on another spread stays in the document ungrouped.
            if (i == 0)
                firstSpread = madeSpread;
            if (madeSpread == firstSpread)
                rc = members.Add(made);
        }
        if (rc == 0 && members.GetCount() > 0) {
            IxUIDRef group;
            rc = GroupItems(members, &group);
            if (rc == 0 && !value.geometry.IsEmpty())
                rc = ApplyGeometry(&position, group, value.geometry);
            if (rc == 0)
                created = group;
        }
        // A group of which no member was made, as with an empty member list, counts as a failure,
        // so a result of 0 means that created is set.
        if (rc == 0 && created.IsNull())
            rc = InErr::UNKNOWN_ERROR;
    } else {
        const UIDRef item = CreatePageItem(parent, CreationRect(value), kItemClass, CreationKind(value));
        if (item.GetUID() == kInvalidUID) {
            rc = InErr::UNKNOWN_ERROR;
        } else {
            (void)InsertIntoParent(parent, item, index);
            if (!value.geometry.IsEmpty())
                rc = ApplyGeometry(&position, UIDRefToIxUIDRef(item), value.geometry);
            if (rc == 0)
                created = UIDRefToIxUIDRef(item);
        }
    }
    if (rc == 0)
        value.placedRef = created;
    LogLayerMismatch(designated, created, behind);
    // Nested items take the finished item or group as their parent, so they come last and only
    // after success.
    for (int32_t i = 0; rc == 0 && i < value.nestedItems.GetCount(); ++i) {
        IxUIDRef inner;
        rc = PutNestedItemIntoDoc(*value.nestedItems.GetAt(i), created, inner);
    }
    return rc;
}

int32_t InLayObjUtils::PutNestedItemIntoDoc(InPageItem &value, const IxUIDRef &parent, IxUIDRef &created) {
    return in_lay_obj_utils_place::CreateIn(value, parent, true, nullptr, created);
}

int32_t InLayObjUtils::PutInlineItemIntoDoc(InPageItem &value, const IxUIDRef &parent, int32_t,
                                            const ZTRealPoint &position, IxUIDRef &created) {
    // With insert false the item is made for parent but not put among its children here; unlike
    // for nested items, a position is passed on.
    return in_lay_obj_utils_place::CreateIn(value, parent, false, &position, created);
}
