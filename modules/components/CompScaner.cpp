/*
 * Collects placed page items into one entry per key read from their slugs. Start empties the
 * table, Visit handles one item at a time and adds to what earlier visits left there, and Finish
 * passes the scan's error on after dropping partial results. Items without a slug or outside the
 * filters are skipped with 0, so they do not count as errors.
 */
#include "modules/components/CompScaner.h"

#include "app/contracts/DocComponent.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"

#include <memory>
#include <new>

bool CompScaner::Passes(int32_t component, int32_t variant, int32_t componentFilter, int32_t variantFilter) {
    // Filter 3 passes variants 3 and 0 but not 5.
    if (variantFilter != 0 && variant != 0 && variant != variantFilter)
        return false;
    return componentFilter == 0 || component == componentFilter;
}

int32_t CompScaner::Start() {
    m_table.Clear(0);
    return 0;
}

int32_t CompScaner::Finish(int32_t error) {
    if (error != 0)
        m_table.Clear(0);
    return error;
}

int32_t CompScaner::Visit(const IxUIDRef &item) {
    KomSlug slug;
    if (!IxSlugUtils::GetSlug(item, slug))
        return 0;
    if (!m_withOverflowFrames) {
        IxOverflowSlug overflow;
        if (IxSlugUtils::GetSlug(item, overflow))
            return 0;
    }
    if (!Passes(slug.komkey, slug.kavkey, m_componentFilter, m_variantFilter))
        return 0;
    const komKeyObj key(slug.komkey, slug.kavkey);
    IxUIDRef parent;
    IxUIDRefUtils::GetParent(parent, item);
    auto *entry = dynamic_cast<DocComponent *>(m_table.Find(key));
    if (!entry) {
        std::unique_ptr<DocComponent> made(new (std::nothrow)
                                               DocComponent(parent, key, static_cast<uint16_t>(slug.version)));
        if (!made)
            return ZTErr::ALLOCERR;
        // The entry is released to the table only once Add succeeds; until then the smart pointer
        // frees it on the error return.
        if (const int32_t rc = m_table.Add(key, made.get()))
            return rc;
        entry = made.release();
    }
    // A member of a group stands for every member of the group that holds it.
    IxUIDRefList record;
    const IxUIDRef group = IxLayObjUtils::GetParentGroup(item);
    if (!group.IsNull())
        IxLayObjUtils::ExpandItem(group, record, 1);
    else if (const int32_t rc = record.Add(item))
        return rc;
    // Only items whose parent equals the entry's HostItem compete for the topmost name; the others
    // still join PageItems.
    const bool ownParent = entry->HostItem == parent;
    for (int32_t i = 0; i < record.GetCount(); ++i) {
        const IxUIDRef &member = *record.GetAt(i);
        // Each slugged member of a group expands the whole group again, so members already
        // recorded are skipped.
        if (entry->PageItems.Find(member) >= 0)
            continue;
        if (const int32_t rc = entry->PageItems.Add(member))
            return rc;
        if (!ownParent)
            continue;
        const int32_t position = IxLayObjUtils::GetStackPosition(member);
        // Strictly higher: on a tie the item recorded earlier keeps the name.
        if (position > entry->TopPosition) {
            entry->TopPosition = position;
            ZTWString name;
            ZTDiscard(IxLayObjUtils::GetBoxName(member, nullptr, name), "an item without a name has an empty one");
            entry->TopItemName = name;
        }
    }
    return 0;
}
