// The transient entry list that a window fills when its context or flyout menu is asked for;
// the palette and list implementations turn it into host menus. It owns its items.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/core/IxContextMenuItemArr.h"

#include <cstdint>

class IxContextMenuItem;
class IxPaletteSetConfig;
class LBArray2;
class ZTKeyArr;

class IxContextMenu {
public:
    IxContextMenu();
    virtual ~IxContextMenu();

    IxContextMenu(const IxContextMenu &) = delete;
    IxContextMenu &operator=(const IxContextMenu &) = delete;

    // State 1 enabled, 0 disabled. 0x70019 when the item cannot be made; an item the list
    // refuses is deleted and the list's error returned.
    [[nodiscard]] int32_t AddItem(const ZTWString &caption, int32_t itemId, int32_t state);
    [[nodiscard]] int32_t AddItemWithFeature(const ZTWString &caption, int32_t itemId, int32_t state,
                                             int32_t featureId);
    // The item ids and entries (caption, kind 0 enabled, 1 disabled, 2 separator) of the items the
    // palette set offers, aligned; the first failed append stops and is returned.
    [[nodiscard]] int32_t Build(const IxPaletteSetConfig &set, ZTKeyArr &ids, LBArray2 &entries) const;

    int32_t GetCount() const { return m_items.GetCount(); }
    IxContextMenuItem *GetAt(int32_t i) const;

private:
    IxContextMenuItemArr m_items;
};
