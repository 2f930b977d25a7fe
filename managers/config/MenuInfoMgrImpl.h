// The popup menus of table mnu, kept in memory from LoadMenus to the next one.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/impl/IMenuInfoMgr.h"

#include <cstdint>

class MenuInfoMgrImpl : public MgrImplBase<IMenuInfoMgr> {
public:
    explicit MenuInfoMgrImpl(ZTUnknown *registry) : MgrImplBase(registry) {}

    // A new, empty manager over the same registry.
    ZTObject *Clone() const override { return new MenuInfoMgrImpl(Registry()); }

    // Replaces the menus by those of every mnu row; the menus read before a failure stay.
    int32_t LoadMenus(const kvtKeyObj &variantType) override;
    int32_t GetAllMenuNames(LBArray2 &out) override { return GetMenuNames(out, -1); }
    // Name and key of each menu of the type (every menu for a negative type), by name
    // without regard to case.
    int32_t GetMenuNames(LBArray2 &out, int16_t type) override;
    MenuInfo *GetMenuInfo(const mnuKeyObj &menu) override;

private:
    ZTHashTable m_menus; // owns the MenuInfo objects, keyed by menu key
};
