// Which boxes a command acts on: selections reduced to whole groups, boxes taken out of groups,
// the bounds and the colour use of a set of boxes.
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace ix_lay_obj_utils_lists {

bool Contains(const IxUIDRefList &list, const IxUIDRef &item) {
    return list.Find(item) >= 0;
}

// Every direct member of the group is in the set.
bool Complete(const IxUIDRef &group, const IxUIDRefList &set) {
    IxUIDRefList members;
    IxLayObjUtils::ExpandItem(group, members, 0);
    if (members.GetCount() == 0)
        return false;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        if (!Contains(set, *members.GetAt(i)))
            return false;
    return true;
}

} // namespace ix_lay_obj_utils_lists

void IxLayObjUtils::CollapseToGroups(const IxUIDRefList &items, IxUIDRefList &out) {
    using ix_lay_obj_utils_lists::Contains;
    out.SetSize(0);
    IxUIDRefList groups, members;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        int32_t rc = 0;
        if (IsGroup(item))
            rc = groups.Add(item);
        else if (GetParentGroup(item).IsNull())
            rc = out.Add(item);
        else
            rc = members.Add(item);
        if (rc != 0)
            return;
    }
    IxUIDRefList expanded;
    ExpandItems(groups, expanded, 1);
    IxUIDRefList set;
    if (members.Append(expanded) != 0 || set.SetSorted(1) != 0 || set.Append(members) != 0)
        return;
    // The groups found complete go to the front; each pass looks at the ones the last one added.
    for (int32_t n = members.GetCount(); n > 0;) {
        const int32_t before = members.GetCount();
        for (int32_t i = 0; i < n; ++i) {
            const int32_t inserted = members.GetCount() - before;
            const IxUIDRef group = GetParentGroup(*members.GetAt(i + inserted));
            if (group.IsNull() || Contains(set, group) || !ix_lay_obj_utils_lists::Complete(group, set))
                continue;
            if (members.InsertAt(0, group) != 0 || set.Add(group) != 0)
                return;
        }
        n = members.GetCount() - before;
    }
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        const IxUIDRef &item = *members.GetAt(i);
        const IxUIDRef group = GetParentGroup(item);
        if ((group.IsNull() || !Contains(set, group)) && out.Add(item) != 0)
            return;
    }
}

int32_t IxLayObjUtils::RemoveFromGroups(const IxUIDRefList &items, const IxUIDRefList &removed, IxUIDRefList *out) {
    if (out)
        out->SetSize(0);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        int32_t rc = 0;
        if (!IsGroup(item)) {
            rc = out ? out->Add(item) : 0;
            if (rc != 0)
                return rc;
            continue;
        }
        IxUIDRefList members;
        ExpandItem(item, members, 1);
        int32_t found = 0;
        for (int32_t r = 0; r < removed.GetCount(); ++r)
            if (ix_lay_obj_utils_lists::Contains(members, *removed.GetAt(r)))
                ++found;
        if (found == 0) {
            rc = out ? out->Add(item) : 0;
        } else if (found != members.GetCount()) {
            IxUIDRefList former;
            rc = UngroupItem(item, &former);
            if (rc != 0)
                return rc;
            ZTDiscard(former.RemoveList(removed), "items not in the list are left as they are");
            IxUIDRefList rest;
            rc = RemoveFromGroups(former, removed, &rest);
            if (rc != 0)
                return rc;
            if (rest.GetCount() > 1) {
                IxUIDRef group;
                rc = GroupItems(rest, &group);
                if (rc == 0 && out)
                    rc = out->Add(group);
            } else if (out) {
                rc = out->Append(rest);
            }
        }
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t IxLayObjUtils::GetItemsBounds(const IxUIDRefList &items, ZTRealRect &bounds, int32_t *pageNumber) {
    bounds = ZTRealRect();
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    int32_t rc = 0;
    int32_t page = 0;
    bool first = true;
    IxUIDRef spread;
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (IsInline(item))
            continue;
        ZTRealRect own;
        IxLayObjInfo info;
        rc = GetGeometryBounds(item, own);
        if (rc == 0)
            rc = host.getItemPageInfo ? host.getItemPageInfo(item, 0, info, 1) : ZTErr::ALLOCERR;
        if (rc == 0 && host.rectToSpreadInner)
            rc = host.rectToSpreadInner(own, info.GetSpread());
        if (rc != 0)
            break;
        if (first) {
            first = false;
            bounds = own;
            spread = info.GetSpread();
            page = info.GetPageNum();
        } else if (info.GetSpread() == spread) {
            bounds.top = own.top < bounds.top ? own.top : bounds.top;
            bounds.left = own.left < bounds.left ? own.left : bounds.left;
            bounds.bottom = own.bottom > bounds.bottom ? own.bottom : bounds.bottom;
            bounds.right = own.right > bounds.right ? own.right : bounds.right;
            page = info.GetPageNum() < page ? info.GetPageNum() : page;
        }
    }
    if (pageNumber)
        *pageNumber = page;
    return rc;
}

int32_t IxLayObjUtils::GetItemsGraphicAttributeListState(const IxUIDRefList &items, const LBArray2 &names,
                                                         int32_t &state) {
    state = 0;
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.getGraphicAttributeListState)
        return items.GetCount() > 0 ? ZTErr::ALLOCERR : 0;
    for (int32_t i = 0; i < items.GetCount() && state < 2; ++i) {
        int32_t own = 0;
        const int32_t rc = host.getGraphicAttributeListState(*items.GetAt(i), names, own);
        if (rc != 0)
            return rc;
        state = own > state ? own : state;
    }
    return 0;
}

int32_t IxLayObjUtils::ApplyGraphicAttributeListToItems(const IxUIDRefList &items, const LBArray2 &names, int32_t state,
                                                        int32_t flag) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.applyGraphicAttributeList)
        return items.GetCount() > 0 ? ZTErr::ALLOCERR : 0;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const int32_t rc = host.applyGraphicAttributeList(*items.GetAt(i), names, state, flag))
            return rc;
    return 0;
}
