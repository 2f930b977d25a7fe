/*
 * Wraps a copy of one menu-item row as a hashable object, so that a menu can keep it in its hash
 * table.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "datamodel/mniData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

// One entry of a popup menu; its hash is the entry number.
class MenuItemData : public ZTObject {
public:
    static constexpr int32_t kClassId = 4531;

    explicit MenuItemData(const mniData &row) { m_row = row; }
    MenuItemData(const MenuItemData &other) : ZTObject(other) { m_row = other.m_row; }
    MenuItemData &operator=(const MenuItemData &other) {
        if (&other != this)
            m_row = other.m_row;
        return *this;
    }

    // Both operators must stay a pair, as memory from psys::Alloc has to go back through
    // psys::Free.
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    // MenuInfo::GetItemContent finds entries by this value, so it has to remain the entry number.
    int32_t HashValue() const override { return m_row.mninums; }
    ZTObject *Clone() const override { return new MenuItemData(*this); }

    const mniData &GetRow() const { return m_row; }

private:
    mniData m_row;
};
