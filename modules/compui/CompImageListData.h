// The thumbnails of an element's components beside the component list: one picture per listed
// component with its name, state 1 for a component placed in the front document's variant and 2
// for any other. An asset component without a thumbnail of its own shows its image's, which is
// then stored as the component's preview. An asset whose image the picture connector marks
// carries the marked flag.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/proData.h"

#include <cstdint>
#include <vector>

class IxImageListItem;
class ModCompUI;
class komKeyObj;

class CompImageListData : public ZTImageListData {
public:
    static constexpr int16_t kImageThumbnailType = 6;
    enum : int32_t { kPlacedHere = 1, kNotPlacedHere = 2 };

    // The owner gives the session and the sticker categories.
    explicit CompImageListData(ModCompUI &owner);
    ~CompImageListData() override;

    int32_t GetCount() override { return static_cast<int32_t>(m_names.size()); }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return m_width; }
    uint16_t GetCellHeight() override { return m_height; }
    void SetCellWidth(uint16_t width) { m_width = width; }
    void SetCellHeight(uint16_t height) { m_height = height; }

    // Fills from the element's components when the key differs or force is set. The first error.
    [[nodiscard]] int32_t SetElement(const proKeyObj &element, int32_t force);
    // The listed components among the keys (komKeyObj), hidden ones left out; the selected
    // components stay selected. On an error the list is empty. 0 or the first error.
    [[nodiscard]] int32_t Fill(const proKeyObj &element, const ZTObjArr &components);
    // The keys of the selected items into the array (emptied first) when given; whether items
    // are selected. False without a view.
    bool GetSelectedComponents(ZTObjArr *keys);
    void SelectComponents(const ZTObjArr &keys);

    // What GetItem gives the item at the index.
    int32_t GetState(int32_t index) const;
    bool IsMarked(int32_t index) const;
    const ZTWString &GetName(int32_t index) const;
    const ZTBitMapRef &GetBitmap(int32_t index) const;
    const komKeyObj *GetComponentKey(int32_t index) const;
    const proKeyObj &GetElement() const { return m_element; }

private:
    void Empty();

    ModCompUI &m_owner;
    proKeyObj m_element;
    std::vector<ZTWString> m_names;
    ZTObjArr m_keys;
    std::vector<ZTBitMapRef> m_bitmaps;
    ZTKeyArr m_placed;
    ZTKeyArr m_marked;
    uint16_t m_width = 100;
    uint16_t m_height = 100;
    IxImageListItem *m_item = nullptr;
};
