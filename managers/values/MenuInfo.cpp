/*
 * Reads a menu's entries from the menu-item table into a hash table and answers lookups and lists
 * from it. The two list calls load on first use through ListItems; the single lookups see only
 * what an earlier load left there.
 */
#include "managers/values/MenuInfo.h"
#include "managers/values/MenuItemData.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "managers/impl/IMniMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

int32_t MenuInfo::LoadItems() {
    m_items.Clear();
    MgrRef<IMniMgr> table{m_context};
    if (!table)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ZTObjArr rows;
    int32_t rc = table->LoadByMnu(mnuKeyObj(m_row.mnukeys), rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const mniData *>(rows.GetAt(i));
        if (!row || !PassesFilter(*row))
            continue;
        // The class's operator new is noexcept and may give null, so the result is tested rather
        // than an exception caught.
        auto *item = new MenuItemData(*row);
        if (!item)
            return ZTErr::ALLOCERR;
        // A successful Insert hands the item to the table; after a failure it is still owned here
        // and must be deleted. The nonzero rc then ends the loop.
        if ((rc = m_items.Insert(item)) != 0)
            delete item;
    }
    if (rc == 0)
        m_loaded = 1;
    return rc;
}

int32_t MenuInfo::GetItemNames(LBArray2 &out) {
    return ListItems(out, false);
}

int32_t MenuInfo::GetItemContents(LBArray2 &out) {
    return ListItems(out, true);
}

int32_t MenuInfo::ListItems(LBArray2 &out, bool contents) {
    out.Clear();
    int32_t rc = m_loaded ? 0 : LoadItems();
    for (ZTHashObj *o = rc == 0 ? m_items.First() : nullptr; rc == 0 && o; o = m_items.Next()) {
        const mniData &row = static_cast<const MenuItemData *>(o)->GetRow();
        // Filtered again because SetVariantTypeKey may have changed the filter since the entries
        // were loaded.
        if (PassesFilter(row))
            rc = out.Add(contents ? row.mniinhc : row.mnibezc, row.mninums);
    }
    if (rc == 0)
        rc = out.SortByKey(1);
    if (rc != 0)
        out.Clear();
    return rc;
}

// First and Next move a position kept in the table itself, so the test must not walk m_items.
template <class Test> const MenuItemData *MenuInfo::FirstItem(Test test) const {
    for (ZTHashObj *o = m_items.First(); o; o = m_items.Next()) {
        const auto *item = static_cast<const MenuItemData *>(o);
        if (test(item->GetRow()))
            return item;
    }
    return nullptr;
}

// An empty result can mean an unknown number or an entry whose content is empty.
ZTWString MenuInfo::GetItemContent(int32_t number) const {
    const auto *item = static_cast<const MenuItemData *>(m_items.Find(number));
    return item ? item->GetRow().mniinhc : ZTWString();
}

int32_t MenuInfo::FindItemByContent(const ZTWString &text) const {
    const MenuItemData *item = FirstItem([&](const mniData &row) { return row.mniinhc == text; });
    return item ? item->GetRow().mninums : -1;
}

// The outputs are reset before the search, so a false result leaves 0 and two empty strings.
bool MenuInfo::GetDefaultItem(int32_t &number, ZTWString &name, ZTWString &content) const {
    number = 0;
    name.Empty();
    content.Empty();
    const MenuItemData *item = FirstItem([](const mniData &row) { return row.mnidfgs != 0; });
    if (!item)
        return false;
    number = item->GetRow().mninums;
    name = item->GetRow().mnibezc;
    content = item->GetRow().mniinhc;
    return true;
}
