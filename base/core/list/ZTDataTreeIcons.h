// The node icons of an object tree by the class id of the node keys: icons in use, and icon
// resources registered to be loaded on first use. The icons are counted bitmap references of
// the bitmap layer, which sits above this library: the table keeps pointers to them, and the
// controller that loads them keeps them alive while it lives.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"

class ZTBitMapRef;

class ZTDataTreeIcons {
public:
    ZTDataTreeIcons() = default;
    ZTDataTreeIcons(const ZTDataTreeIcons &) = delete;
    ZTDataTreeIcons &operator=(const ZTDataTreeIcons &) = delete;

    // Null when the class id has no icon in use.
    const ZTBitMapRef *Find(int32_t classId) const;
    // Keeps the icon for the class id unless one is kept (0 then too); 0x70019 without memory.
    int32_t Store(int32_t classId, const ZTBitMapRef *icon);
    // Registers the resource unless the class id has an icon or a registration. 0 or 0x70019.
    int32_t Register(int32_t classId, int32_t resourceNumber);
    // The registered resource of the class id, which loses its registration; -1 when none.
    int32_t TakeRegistration(int32_t classId);

private:
    ZTPtrArr m_icons;
    ZTKeyArr m_iconClasses;
    ZTKeyArr m_registeredClasses;
    ZTKeyArr m_registeredResources;
};
