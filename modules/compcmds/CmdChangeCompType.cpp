/*
 * ChangeType finds the component's single top-level page item, writes the held type into its slug,
 * then lays the held values over the row and keeps the replaced ones. SetComponent and SetFromRow
 * have to supply the key and the new values before the first run.
 */
#include "modules/compcmds/CmdChangeCompType.h"

#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"

#include <cstdio>

namespace cmd_change_comp_type {

constexpr int32_t kTextId = 109;
constexpr int32_t kNumber = 45;

} // namespace cmd_change_comp_type

CmdChangeCompType::CmdChangeCompType(IModuleApp *app)
    : CompCommand(app, cmd_change_comp_type::kTextId, cmd_change_comp_type::kNumber) {}

void CmdChangeCompType::SetFromRow(const komData &row) {
    m_name = row.kombezc;
    m_type = row.komtyps;
    m_raster = row.komrakkeyi;
    m_template = row.komkypkeyi;
    m_links[0] = row.komlf1i;
    m_links[1] = row.komlf2i;
    m_links[2] = row.komlf3i;
    m_links[3] = row.komlf4i;
}

// Covers the same eight columns as SetFromRow; a column added to one must be added to the other,
// or the swap would lose its old value.
komData CmdChangeCompType::ApplyTo(const komData &row) const {
    komData out(row);
    out.kombezc = m_name;
    out.komtyps = m_type;
    out.komrakkeyi = m_raster;
    out.komkypkeyi = m_template;
    out.komlf1i = m_links[0];
    out.komlf2i = m_links[1];
    out.komlf3i = m_links[2];
    out.komlf4i = m_links[3];
    return out;
}

ZTString CmdChangeCompType::GetLogDetails() {
    return ComponentLogDetails(m_key);
}

int32_t CmdChangeCompType::ChangeType() {
    LComponent *component = GetFactory() ? ClientComponentMgr(GetFactory()).FindComponent(m_key, 0) : nullptr;
    ModCompPtr components;
    DocComponent placed;
    IxUIDRefList top;
    if (component && components && components->FindDocComponent(GetTarget(), m_key, placed, 1) == 1) {
        for (int32_t i = 0; i < placed.PageItems.GetCount(); ++i) {
            const IxUIDRef &item = *placed.PageItems.GetAt(i);
            // Items inside a group are passed over, and an item listed twice counts once.
            if (IxLayObjUtils::GetParentGroup(item).IsNull() && top.Find(item) < 0) {
                if (const int32_t rc = top.Add(item))
                    return rc;
            }
        }
    }
    KomSlug slug;
    if (top.GetCount() != 1 || IxSlugUtils::GetSlug(*top.GetAt(0), slug) != 1) {
        m_key = komKeyObj(0, 0);
        return 0;
    }
    // The slug was read from the item first, so its other fields go back as they were.
    slug.komtype = m_type;
    const int32_t rc = IxSlugUtils::SetSlugOnItems(*top.GetAt(0), slug);
    if (rc == 0) {
        // component cannot be null here, since top gets entries only in the block that tests it.
        const komData old = component->GetData();
        if (const int32_t set = component->SetData(ApplyTo(old), 0))
            return set;
        // With type 3 held and type 1 in the row, the row now has 3 and the command holds 1, which
        // the next run writes back.
        SetFromRow(old);
    }
    // Posted after a failed slug write too, whose error then goes before the message's.
    const int32_t posted = PostComponentsChanged();
    return rc ? rc : posted;
}
