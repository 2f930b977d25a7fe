// The crop list of the image-crop dialog: a narrow mark column that shows a black dot on every
// crop that has a rectangle, and the crops' names. The rows are the dialog's crops, row key =
// index; the names are the model's own cells.
#pragma once

#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTRealRect.h"

#include <cstdint>

class CropRectDataArr;
class IxPrimitive;
class IxPrimitiveRender;

class CropsListBoxData : public MCVarData2 {
public:
    enum : int32_t { kMarkColumn = 1, kNameColumn = 2 };
    static constexpr int32_t kNameTitle = 0x60021;

    // The crops are not owned and outlive the model.
    explicit CropsListBoxData(CropRectDataArr &crops);
    ~CropsListBoxData() override;
    CropsListBoxData(const CropsListBoxData &) = delete;
    CropsListBoxData &operator=(const CropsListBoxData &) = delete;

    // The mark and the name column; the first error.
    [[nodiscard]] int32_t InitColumns();
    // The dot of the mark column on a crop whose rectangle is not empty; none otherwise.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    // The row's rectangle replaced, and the list drawn again for its mark.
    void SetCropRect(int32_t row, const ZTRealRect &rect);

private:
    CropRectDataArr &m_crops;
    IxPrimitive *m_dot = nullptr;
    IxPrimitiveRender *m_render = nullptr;
};
