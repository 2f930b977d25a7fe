#include "host/document/storage/InPageItemList.h"

#include "host/core/IInMultyStorageItem.h"
#include "host/core/InLayObjUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_page_item_list {

// Puts the item's storage object into the item's UID list where it is missing, so that the host
// copies the records with the item.
void ListStorageOnItem(IDataBase *db, UID item) {
    InterfacePtr<IInMultyStorageItem> storageItem(
        static_cast<IInMultyStorageItem *>(db->Instantiate(item, IInMultyStorageItem::kDefaultIID)));
    if (!storageItem)
        return;
    const UID storage = storageItem->GetStorageUID();
    if (storage == kInvalidUID)
        return;
    InterfacePtr<IItemUIDRoster> uids(
        static_cast<IItemUIDRoster *>(db->Instantiate(item, IItemUIDRoster::kDefaultIID)));
    if (uids && !uids->Contains(storage))
        uids->Append(storage);
}

// The items on every page of every spread, spread by spread and page by page (the spread's
// items-on-page query with flags 0, 1, 1).
void CollectPageItems(IDataBase *db, UIDList &out) {
    InterfacePtr<IDocSpreadRoster> spreads(
        static_cast<IDocSpreadRoster *>(db->Instantiate(db->GetRootUID(), IDocSpreadRoster::kDefaultIID)));
    if (!spreads)
        return;
    for (int32_t s = 0; s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<ISpreadPageRoster> spread(static_cast<ISpreadPageRoster *>(
            db->Instantiate(spreads->GetNthSpreadUID(s), ISpreadPageRoster::kDefaultIID)));
        if (!spread)
            continue;
        for (int32_t p = 0; p < spread->GetNumPages(); ++p) {
            UIDList items(db);
            spread->GetItemsOnPage(p, &items, 0, 1, 1);
            for (int32_t i = 0; i < items.Length(); ++i)
                out.Append(items.At(i));
        }
    }
}

} // namespace in_page_item_list

void InPageItemList::Rebuild() {
    IDataBase *db = ::GetDataBase(GetBoss());
    m_items = UIDList(db);
    if (db) {
        UIDList collected(db);
        in_page_item_list::CollectPageItems(db, collected);
        for (int32_t i = 0; i < collected.Length(); ++i) {
            UIDList expanded;
            InLayObjUtils::ExpandGroups(collected.GetRef(i), expanded, true);
            for (int32_t j = 0; j < expanded.Length(); ++j) {
                m_items.Append(expanded.At(j));
                in_page_item_list::ListStorageOnItem(db, expanded.At(j));
            }
        }
    }
    m_built = 1;
}

bool InPageItemList::AddItems(const UIDList &items) {
    // Only the items not listed yet: an item listed twice would stay known after its removal.
    bool added = false;
    if (m_items.IsEmpty() && !m_items.GetDataBase())
        m_items = UIDList(items.GetDataBase());
    for (int32_t i = 0; i < items.Length(); ++i) {
        if (!m_items.Contains(items.At(i))) {
            m_items.Append(items.At(i));
            added = true;
        }
    }
    return added;
}

bool InPageItemList::RemoveItems(const UIDList &items) {
    UIDList kept(m_items.GetDataBase());
    bool removed = false;
    for (int32_t i = 0; i < m_items.Length(); ++i) {
        if (items.Contains(m_items.At(i)))
            removed = true;
        else
            kept.Append(m_items.At(i));
    }
    m_items = kept;
    return removed;
}

bool InPageItemList::Contains(const UIDRef &item) const {
    return m_items.Contains(item.GetUID());
}
