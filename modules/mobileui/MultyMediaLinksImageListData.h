// The thumbnails of one element's multimedia links of one media type in the mobile palette:
// each item shows its image with the image's name and, except for the main asset, its number.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "datamodel/proData.h"

#include <cstdint>
#include <memory>
#include <vector>

class DataModelFactory;
class IxImageListItem;
class ZTBitMapRef;
class ZTWString;

class MultyMediaLinksImageListData : public ZTImageListData {
public:
    MultyMediaLinksImageListData();
    ~MultyMediaLinksImageListData() override;

    void SetFactory(DataModelFactory *factory) { m_factory = factory; }
    // Another element, media type or force loads the items again; a failed load leaves the list
    // empty. Type -1 loads nothing and is kept with the element.
    [[nodiscard]] int32_t Load(const proKeyObj &element, int16_t mediaType, int32_t force);
    void Clear();
    // The items of the link keys (mlkKeyObj) selected in the view.
    void SelectKeys(const ZTObjArr &keys);
    // The keys of the items selected in the view; 1 when any.
    [[nodiscard]] int32_t GetSelectedKeys(ZTObjArr &out);
    const proKeyObj &GetElementKey() const { return m_element; }
    int16_t GetMediaType() const { return m_mediaType; }
    void SetThumbnailSize(uint16_t size) { m_width = m_height = size; }
    const ZTWString &GetText(int32_t index) const;

    int32_t GetCount() override { return m_keys.GetCount(); }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return m_width; }
    uint16_t GetCellHeight() override { return m_height; }

private:
    DataModelFactory *m_factory = nullptr;
    proKeyObj m_element;
    int16_t m_mediaType = -1;
    ZTObjArr m_keys;
    std::vector<ZTWString> m_texts;
    std::vector<std::shared_ptr<ZTBitMapRef>> m_bitmaps;
    std::unique_ptr<IxImageListItem> m_item;
    uint16_t m_width = 100, m_height = 100;
};
