// One entry of a window's context or flyout menu.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxContextMenuItem {
public:
    IxContextMenuItem(const ZTWString &caption, int32_t itemId, int32_t state);
    virtual ~IxContextMenuItem();

    // Copying is off, so an item is handed around by pointer and its feature ids exist once.
    IxContextMenuItem(const IxContextMenuItem &) = delete;
    IxContextMenuItem &operator=(const IxContextMenuItem &) = delete;

    const ZTWString &GetCaption() const { return m_caption; }
    // What IxWindow::OnContextMenuItem receives.
    int32_t GetItemId() const { return m_itemId; }
    // 1 enabled, 0 disabled.
    int32_t GetState() const { return m_state; }
    // Starts at 0 and changes only through SetSeparator, as the constructor takes no such
    // argument.
    int32_t GetSeparator() const { return m_separator; }
    void SetSeparator(int32_t separator) { m_separator = separator; }
    // Hands out the item's own array, so ids added through the reference stay with the item.
    ZTKeyArr &GetFeatureIds() { return m_featureIds; }
    const ZTKeyArr &GetFeatureIds() const { return m_featureIds; }

private:
    ZTWString m_caption;
    int32_t m_itemId;
    int32_t m_state;
    int32_t m_separator = 0;
    ZTKeyArr m_featureIds;
};
