/*
 * Gives a list its marks from one shared black dot, wrapped in one renderer that is handed out
 * again for each crop with a rectangle. The crop array is read through a reference at each call,
 * so a changed rectangle needs nothing but a redraw.
 */
#include "modules/components/dialogs/CropsListBoxData.h"

#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRender.h"
#include "modules/components/CropRectData.h"

#include <new>

namespace crops_list_box_data {

constexpr int32_t kMarkFlags = 27;
constexpr int16_t kMarkWidth = 14;
constexpr int32_t kNameFlags = 1;
constexpr int16_t kNameWidth = 80;
constexpr double kDotSize = 5.0;

} // namespace crops_list_box_data

CropsListBoxData::CropsListBoxData(CropRectDataArr &crops)
    : MCVarData2("CropsListBoxData", -1, nullptr), m_crops(crops) {
    auto *oval = new (std::nothrow) IxPrimitiveOval(crops_list_box_data::kDotSize, crops_list_box_data::kDotSize);
    if (oval) {
        const IxRgbColor black(0, 0, 0);
        oval->SetForeColor(black);
        oval->SetBackColor(black);
    }
    m_dot = oval;
    m_render = new (std::nothrow) IxPrimitiveRender(m_dot);
}

CropsListBoxData::~CropsListBoxData() {
    // The renderer was built on the dot, so it goes first.
    delete m_render;
    delete m_dot;
}

int32_t CropsListBoxData::InitColumns() {
    using namespace crops_list_box_data;
    if (const int32_t rc = AddColumnWithTextId(kMarkColumn, kMarkFlags, 0, kMarkWidth, 0, -1))
        return rc;
    return AddColumnWithTextId(kNameColumn, kNameFlags, kNameTitle, kNameWidth, 0, -1);
}

ZTCellRenderer2 *CropsListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    // Row keys are indexes into the crops, so a key beyond the array is refused. Without memory
    // for the renderer the column stays blank.
    if (columnId != kMarkColumn || !m_render || rowKey < 0 || rowKey >= m_crops.GetCount())
        return nullptr;
    const CropRectData *crop = m_crops.GetAt(rowKey);
    return crop && !crop->IsRectEmpty() ? m_render : nullptr;
}

void CropsListBoxData::SetCropRect(int32_t row, const ZTRealRect &rect) {
    if (row < 0 || row >= m_crops.GetCount())
        return;
    m_crops.GetAt(row)->rect = rect;
    RedrawView();
}
