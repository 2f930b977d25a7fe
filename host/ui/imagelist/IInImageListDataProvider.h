// The image list's provider interface (0xAD005): the custom control grid of every custom control
// and the image list's own operations in their fixed order. Items are the model's indices.
#pragma once

#include <cstdint>

#include "host/ui/custom/IInCustomCtrlDataProvider.h"

class ZTImageListData;

class IInImageListDataProvider : public IInCustomCtrlDataProvider {
public:
    enum : PMIID { kDefaultIID = 0xAD005 };

    // Change ids sent on the provider's subject under the protocol 0xAD005.
    enum : ClassID {
        kSelectionChanged = 0xAD00C,
        kActivated = 0xAD00E,
    };

    virtual int32_t IsItemSelected(int32_t index) = 0;
    virtual int32_t GetSelectedItemCount() = 0;
    // -1 when i is out of range.
    virtual int32_t GetSelectedItem(int32_t i) = 0;
    virtual void ClearItemSelection(int32_t notify) = 0;
    virtual void SetItemSelected(int32_t index, int32_t select, int32_t notify) = 0;
    virtual void SetItemRangeSelected(int32_t first, int32_t last, int32_t select, int32_t notify) = 0;
    virtual void ScrollToItem(int32_t index) = 0;
    virtual ZTImageListData *GetImageListData() = 0;
    virtual void SetImageListData(ZTImageListData *model) = 0;
    virtual void SetListSelectable(int32_t flag) = 0;
    virtual int32_t IsListSelectable() = 0;
    virtual int16_t GetHighlightFlag() = 0;
    virtual int32_t GetHighlightItem() = 0;
    virtual void SetHighlightItem(int32_t index, int16_t flag) = 0;
    // -1 outside the grid or past the last item.
    virtual int32_t GetItemIndex(int32_t row, int32_t column) = 0;
    virtual void GetItemCell(int32_t index, int32_t &row, int32_t &column) = 0;
};
