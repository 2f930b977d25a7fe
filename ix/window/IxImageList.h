// A grid of thumbnails over an image list data source; items are numbered in the source's order.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class ZTImageListData;

class IxImageList : public IxControl {
public:
    IxImageList(IxWindow *window, int32_t widgetId);
    ~IxImageList() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxImageList; }

    void SetData(ZTImageListData *data);
    ZTImageListData *GetData() const;
    int32_t GetSelectedCount() const;
    int32_t GetSelectedItemAt(int32_t index) const;
    void SelectAll(int32_t select);
    int32_t GetItemAtPoint(double x, double y) const;
    int32_t GetDropItem() const;
    int16_t GetDropMark() const;
    void SetDropItem(int32_t item, int16_t on);

private:
    IxControlImpl *m_impl;
};
