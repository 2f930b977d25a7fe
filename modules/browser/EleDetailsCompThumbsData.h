// The element details' thumbnails: one picture per component of the selected element with its
// name, the locked marker for an asset whose image is locked, and for an asset without a
// thumbnail of its own its image's.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>
#include <vector>

class IxImageListItem;
class IModuleApp;

class EleDetailsCompThumbsData : public ZTImageListData {
public:
    static constexpr int16_t kComponentThumbnail = 5;
    static constexpr int16_t kImageThumbnail = 6;
    static constexpr uint16_t kCellSize = 100;

    explicit EleDetailsCompThumbsData(IModuleApp &app);
    ~EleDetailsCompThumbsData() override;

    int32_t GetCount() override { return m_components.GetCount(); }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return kCellSize; }
    uint16_t GetCellHeight() override { return kCellSize; }

    // The rows (komData) and their pictures taken; with refill the view reloads and the keys
    // are selected. Always 0.
    [[nodiscard]] int32_t SetComponents(const ZTObjArr &components, const ZTKeyArr &selected, int32_t refill);
    // 1 when an item is selected: the component keys of the selected items.
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys);
    void SelectKeys(const ZTKeyArr &keys);

    const ZTBitMapRef &GetBitmap(int32_t index) const;
    int32_t IsLocked(int32_t index) const;

private:
    void Empty();

    IModuleApp &m_app;
    ZTObjArr m_components;
    std::vector<ZTBitMapRef> m_bitmaps;
    std::vector<int32_t> m_locked;
    IxImageListItem *m_item = nullptr;
};
