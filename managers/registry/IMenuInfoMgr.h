// The popup menus of table mnu, read once per session and then found by key or listed by type.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class LBArray2;
class MenuInfo;
class kvtKeyObj;
class mnuKeyObj;

class IMenuInfoMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4825;

    virtual int32_t LoadMenus(const kvtKeyObj &variantType) = 0;
    virtual int32_t GetAllMenuNames(LBArray2 &out) = 0;
    virtual int32_t GetMenuNames(LBArray2 &out, int16_t type) = 0;
    // The manager keeps the menu; no reference is added.
    virtual MenuInfo *GetMenuInfo(const mnuKeyObj &menu) = 0;
};
