// Abstract data source of a thumbnail list view: the view asks it for the number of items,
// the item to draw and the cell size. View and data source always point at each other.
#pragma once

#include <cstdint>

class ZTDrawPrimitive;
class ZTImageList;

class ZTImageListData {
public:
    ZTImageListData() = default;
    virtual ~ZTImageListData();

    ZTImageListData(const ZTImageListData &) = delete;
    ZTImageListData &operator=(const ZTImageListData &) = delete;

    virtual int32_t GetCount() = 0;
    // Lists without keys map index and key onto themselves.
    virtual int32_t GetKeyAt(int32_t index) = 0;
    // -1 when no item has the key.
    virtual int32_t GetIndexOf(int32_t key) = 0;
    // The item at an index, filled by the derived class; valid until the next call.
    virtual ZTDrawPrimitive *GetItem(int32_t index) = 0;
    virtual uint16_t GetCellWidth() = 0;
    virtual uint16_t GetCellHeight() = 0;

    ZTImageList *GetView() const { return m_view; }
    // Attaches the view (not owned) and tells it about this data source.
    void SetView(ZTImageList *view);

private:
    ZTImageList *m_view = nullptr;
};
