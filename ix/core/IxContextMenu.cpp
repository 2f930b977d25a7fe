#include "ix/core/IxContextMenu.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxContextMenuItem.h"
#include "ix/core/IxPaletteSetConfig.h"

#include <new>

IxContextMenu::IxContextMenu() = default;

IxContextMenu::~IxContextMenu() {
    for (int32_t i = m_items.GetCount() - 1; i >= 0; --i)
        delete static_cast<IxContextMenuItem *>(m_items.RemoveAt(i));
}

IxContextMenuItem *IxContextMenu::GetAt(int32_t i) const {
    return i >= 0 && i < m_items.GetCount() ? static_cast<IxContextMenuItem *>(m_items.GetAt(i)) : nullptr;
}

int32_t IxContextMenu::AddItem(const ZTWString &caption, int32_t itemId, int32_t state) {
    auto *item = new (std::nothrow) IxContextMenuItem(caption, itemId, state);
    if (!item)
        return ZTErr::ALLOCERR;
    const int32_t rc = m_items.Add(item);
    if (rc != 0)
        delete item;
    return rc;
}

int32_t IxContextMenu::AddItemWithFeature(const ZTWString &caption, int32_t itemId, int32_t state, int32_t featureId) {
    int32_t rc = AddItem(caption, itemId, state);
    if (rc == 0)
        rc = GetAt(m_items.GetCount() - 1)->GetFeatureIds().Add(featureId);
    return rc;
}

int32_t IxContextMenu::Build(const IxPaletteSetConfig &set, ZTKeyArr &ids, LBArray2 &entries) const {
    ids.FreeBlock();
    entries.Clear();
    for (int32_t i = 0; i < m_items.GetCount(); ++i) {
        const IxContextMenuItem *item = GetAt(i);
        if (item->GetFeatureIds().GetCount() > 0 && set.IsAnyFeatureEnabled(item->GetFeatureIds()) != 1)
            continue;
        const int32_t kind = item->GetSeparator() != 0 ? 2 : item->GetState() == 0 ? 1 : 0;
        int32_t rc = ids.Add(item->GetItemId());
        if (rc == 0)
            rc = entries.Add(item->GetCaption(), kind);
        if (rc != 0)
            return rc;
    }
    return 0;
}
