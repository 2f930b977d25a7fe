/*
 * Keeps one MenuInfo per database row in a hash table and answers name lists and key lookups from
 * that table alone, so both find nothing until LoadMenus has run. GetMenuInfo lends out an object
 * that the table owns: a caller must not delete it or hold it past the next LoadMenus.
 */
#include "managers/config/MenuInfoMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"
#include "datamodel/mnuData.h"
#include "managers/impl/IMnuMgr.h"
#include "managers/values/MenuInfo.h"
#include "managers/values/ValueObject.h"

int32_t MenuInfoMgrImpl::LoadMenus(const kvtKeyObj &variantType) {
    m_menus.Clear();
    ZTObjArr rows;
    int32_t rc = 0;
    if (MgrRef<IMnuMgr> table{Registry()})
        rc = table->LoadAll(rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const mnuData *>(rows.GetAt(i));
        if (!row)
            continue;
        auto *menu = new MenuInfo(Registry(), *row);
        if (!menu)
            return ZTErr::ALLOCERR;
        menu->SetVariantTypeKey(variantType.kvtkeyi);
        rc = m_menus.Insert(menu);
        // The table owns only what it accepted, so a refused menu is freed here; the error then
        // ends the loop.
        if (rc != 0)
            delete menu;
    }
    return rc;
}

int32_t MenuInfoMgrImpl::GetMenuNames(LBArray2 &out, int16_t type) {
    out.Clear();
    int32_t rc = 0;
    // First and Next share the table's own cursor, so the loop body must not start another walk.
    for (ZTHashObj *o = m_menus.First(); rc == 0 && o; o = m_menus.Next()) {
        const auto *menu = static_cast<const MenuInfo *>(o);
        if (type >= 0 && menu->GetType() != type)
            continue;
        ZTWString name;
        menu->GetName(name);
        rc = out.Add(name, menu->GetKey());
    }
    if (rc == 0)
        rc = out.SortByText(1);
    // A caller gets the whole list or an empty one, not a partial one.
    if (rc != 0)
        out.Clear();
    return rc;
}

MenuInfo *MenuInfoMgrImpl::GetMenuInfo(const mnuKeyObj &menu) {
    return static_cast<MenuInfo *>(m_menus.Find(menu.mnukeys));
}
