// The abstract thumbnail list view that the host's UI layer implements and that an image
// list data source feeds. View and data source always point at each other.
#pragma once

#include <cstdint>

class ZTImageListData;
class ZTKeyArr;

class ZTImageList {
public:
    ZTImageList() = default;
    virtual ~ZTImageList();

    ZTImageList(const ZTImageList &) = delete;
    ZTImageList &operator=(const ZTImageList &) = delete;

    virtual int32_t IsSelected(int32_t index) = 0;
    // Fills the array with the keys of the selected thumbnails.
    virtual void GetSelection(ZTKeyArr &keys) = 0;
    // Selects exactly one thumbnail and brings it into view.
    virtual void SelectOnly(int32_t key) = 0;
    // Selects exactly these thumbnails and brings the first into view.
    virtual void SetSelection(const ZTKeyArr &keys) = 0;
    // Hooks for the host implementation; no behaviour of their own.
    virtual void Reserved1(int32_t arg) = 0;
    virtual void Reserved2(int32_t arg) = 0;
    virtual void Reserved3(int32_t arg) = 0;
    virtual void Reserved4(int32_t arg) = 0;
    // Resets the host list, and refreshes it when the flag is set.
    virtual void ClearSelection(int32_t refresh) = 0;
    virtual void Refresh() = 0;

    ZTImageListData *GetData() const { return m_data; }
    // Attaches the data source and tells it about this view (not owned).
    void SetData(ZTImageListData *data);

private:
    ZTImageListData *m_data = nullptr;
};
