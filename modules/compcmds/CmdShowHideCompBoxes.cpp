#include "modules/compcmds/CmdShowHideCompBoxes.h"

#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"

namespace cmd_show_hide_comp_boxes {

constexpr int32_t kTextId = 1;
constexpr int32_t kNumber = 33;
// Groups opened into their members on every level.
constexpr int32_t kRecursive = 1;
// The page items of a spread as they stand, groups not opened.
constexpr int32_t kTopLevel = 0;

} // namespace cmd_show_hide_comp_boxes

CmdShowHideCompBoxes::CmdShowHideCompBoxes()
    : CompCommand(nullptr, cmd_show_hide_comp_boxes::kTextId, cmd_show_hide_comp_boxes::kNumber) {}

int32_t CmdShowHideCompBoxes::SetItems(const IxUIDRefList &items) {
    m_items.SetSize(0);
    return m_items.Append(items);
}

int32_t CmdShowHideCompBoxes::KindOf(const IxUIDRef &item) {
    KomSlug slug;
    if (IxSlugUtils::GetSlug(item, slug) != 1) {
        // A group's slug is not read as an item's: a grouped component is the group that
        // carries its slug, the item itself or the nearest group around it.
        IxUIDRef group = IxLayObjUtils::IsGroup(item) ? item : IxLayObjUtils::GetParentGroup(item);
        while (group.IsValid() && IxSlugUtils::GetSlugUnchecked(group, slug) != 1)
            group = IxLayObjUtils::GetParentGroup(group);
        if (group.IsNull())
            return kShowOthers;
    }
    return slug.kavkey != 0 ? kShowLocal : kShowGlobal;
}

int32_t CmdShowHideCompBoxes::Apply(const IxUIDRefList &items) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        const int32_t visible = IxLayObjUtils::HasNoItemData(item);
        const int32_t shown = m_flags == kShowAll || (m_flags & KindOf(item)) != 0 ? 1 : 0;
        // What is to be shown and is, or is not to be shown and is not, stays as it is.
        if (shown == visible)
            continue;
        const IxUIDRefList one(item);
        if (!shown && m_delete) {
            if (const int32_t rc = IxLayObjUtils::RemoveItems(one))
                return rc;
            continue;
        }
        if (const int32_t rc = IxLayObjUtils::GetItemsWithData(one, shown ? 0 : 1))
            return rc;
        if (const int32_t rc = m_items.Add(item))
            return rc;
    }
    return 0;
}

int32_t CmdShowHideCompBoxes::Do() {
    IxUIDRefList *out = m_touchedOut;
    m_touchedOut = nullptr;
    const int32_t rc = ShowOrHide();
    return rc == 0 && out ? out->Append(m_items) : rc;
}

int32_t CmdShowHideCompBoxes::ShowOrHide() {
    if (m_items.GetCount() > 0) {
        // A selected item that goes out of sight would stay selected.
        IxUIDRefList selected;
        if (IxLayoutUtils::GetSelection(&selected, 0) == 1) {
            for (int32_t i = 0; i < selected.GetCount(); ++i)
                if (m_items.Find(*selected.GetAt(i)) >= 0) {
                    const IxUIDRefList none;
                    if (const int32_t rc = IxLayoutUtils::SetSelection(none))
                        return rc;
                    break;
                }
        }
        // A group goes with its members: a hidden group stays hidden whatever its members show,
        // so that the second run with every kind shown must reach the group itself too.
        IxUIDRefList expanded;
        for (int32_t i = 0; i < m_items.GetCount(); ++i) {
            const IxUIDRef &item = *m_items.GetAt(i);
            if (const int32_t rc = expanded.Add(item))
                return rc;
            if (!IxLayObjUtils::IsGroup(item))
                continue;
            IxUIDRefList members;
            IxLayObjUtils::ExpandItem(item, members, cmd_show_hide_comp_boxes::kRecursive);
            if (const int32_t rc = expanded.Append(members))
                return rc;
        }
        m_items.SetSize(0);
        return Apply(expanded);
    }
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(GetTarget(), spreads))
        return rc;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        IxUIDRefList items;
        if (IxLayObjUtils::GetSpreadItems(*spreads.GetAt(s), items, cmd_show_hide_comp_boxes::kTopLevel) == 0)
            continue;
        if (const int32_t rc = Apply(items))
            return rc;
    }
    return 0;
}
