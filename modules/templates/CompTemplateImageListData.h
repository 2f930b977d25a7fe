// The thumbnail strip beside the component-template tree: one picture and name per template of
// the current group, in display order; the selection follows the templates' keys.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>
#include <vector>

class IxImageListItem;

class CompTemplateImageListData : public ZTImageListData {
public:
    CompTemplateImageListData();
    ~CompTemplateImageListData() override;

    int32_t GetCount() override { return static_cast<int32_t>(m_names.size()); }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return m_width; }
    uint16_t GetCellHeight() override { return m_height; }
    void SetThumbnailSize(int16_t size) { m_width = m_height = static_cast<uint16_t>(size); }

    // The names with their template keys (kypKeyObj) and a picture each (the bitmaps are taken
    // over); the templates selected before stay selected. Unequal counts, or no memory, leave
    // the strip empty.
    [[nodiscard]] int32_t SetEntries(const std::vector<ZTWString> &names, const ZTObjArr &keys,
                                     std::vector<ZTBitMapRef> &bitmaps);
    void Empty();
    // The keys (kypKeyObj) of the selected thumbnails; emptied first.
    void GetSelectedKeys(ZTObjArr &keys);
    // Selects the thumbnails of the keys when the selection differs.
    void SelectKeys(const ZTObjArr &keys);

    const ZTWString &GetName(int32_t index) const;
    const ZTObjArr &GetKeys() const { return m_keys; }
    const ZTBitMapRef &GetBitmap(int32_t index) const;

private:
    std::vector<ZTWString> m_names;
    ZTObjArr m_keys;
    std::vector<ZTBitMapRef> m_bitmaps;
    IxImageListItem *m_item = nullptr;
    uint16_t m_width = 100;
    uint16_t m_height = 100;
};
