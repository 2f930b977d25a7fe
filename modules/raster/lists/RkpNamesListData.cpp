/*
 * Keeps copies of component rows and shows them in a list whose row keys are indexes into m_rows.
 * GetCurrentRow turns the selected position into such a key and hands out the row itself, so a
 * change made through it lands in m_rows and comes back through GetRows. The constructor also
 * notes the keys of the logo rows, which CheckLogoRows later finds again through FindRow.
 */
#include "modules/raster/lists/RkpNamesListData.h"

#include "base/core/list/MCListBas2.h"
#include "datamodel/kypData.h"
#include "datamodel/rakData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/RasterCategory.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/lists/RkpListData.h"

namespace rkp_names_list {

constexpr int32_t kFixed = 0x201;

struct Column {
    int32_t id;
    int32_t title;
    int16_t width;
};

constexpr Column kColumns[] = {{RkpNamesListData::kNumber, 0x60476, 60},
                               {RkpNamesListData::kCategory, 0x607CF, 200},
                               {RkpNamesListData::kTemplate, 0x607D0, 200}};

// Null without a factory, so callers must test the result.
const RasterCategory *CategoryOf(DataModelFactory *factory, const rkpData &row) {
    return factory ? RasterMgr(factory).GetRasterCategory(rakKeyObj(row.rkprakkeyi)) : nullptr;
}

} // namespace rkp_names_list

RkpNamesListData::RkpNamesListData(DataModelFactory *factory, const ZTObjArr &rows)
    : MCData2(-1), m_factory(factory) {
    m_name = ZTString("RkpNamesListData");
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const rkpData *>(rows.GetAt(i));
        // Objects that are not component rows are left out, so an index in m_rows can be lower
        // than the index in rows.
        if (!row)
            continue;
        rkpData copy = *row;
        // The complement of the source index gives the temporary key: 0 becomes -1, 1 becomes -2.
        // Counting by i keeps these keys distinct even after a skipped object.
        if (copy.rkpkeyi == 0)
            copy.rkpkeyi = ~i;
        // A failed add ends the copying; m_rows then holds only the rows before it.
        if (m_rows.Add(copy) != 0)
            break;
        const RasterCategory *category = rkp_names_list::CategoryOf(m_factory, copy);
        if (category && category->GetData().raktyps == kLogoCategory && m_logoKeys.Add(rkpKeyObj(copy.rkpkeyi)) != 0)
            break;
    }
}

RkpNamesListData::~RkpNamesListData() = default;

int32_t RkpNamesListData::CreateColumns() {
    for (const rkp_names_list::Column &column : rkp_names_list::kColumns)
        if (const int32_t rc =
                AddColumnWithTextId(column.id, rkp_names_list::kFixed, column.title, column.width, 0, -1))
            return rc;
    m_rowMoving = 0;
    return 0;
}

ZTWString RkpNamesListData::GetCellText(int32_t columnId, int32_t rowKey) {
    const rkpData *row = GetComponent(rowKey);
    const RasterCategory *category = row ? rkp_names_list::CategoryOf(m_factory, *row) : nullptr;
    // A row whose category is not found shows no text in any column, not even its number.
    if (!category)
        return ZTWString();
    switch (columnId) {
    case kNumber:
        return ZTWStringFromInt(row->rkpnums);
    case kCategory:
        return category->GetData().rakbezc;
    case kTemplate: {
        if (row->rkpkypkeyi == 0)
            return ZTWString();
        const CompTemplate *found = RkpListData::TemplateOf(m_factory, row->rkpkypkeyi, 1);
        return found ? found->GetData().kypbezc : ZTWString();
    }
    default:
        return ZTWString();
    }
}

int32_t RkpNamesListData::Fill() {
    ClearRows();
    // The index serves as the row key, which GetCellText and GetCurrentRow use to reach m_rows.
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (const int32_t rc = AddRow(i))
            return rc;
    if (m_rows.GetCount() > 0 && m_listControl)
        m_listControl->SelectRow(0);
    return 0;
}

rkpData *RkpNamesListData::GetCurrentRow() {
    if (!m_listControl || m_listControl->GetSelectedCount() != 1)
        return nullptr;
    const int32_t index = m_listControl->GetSingleSelection();
    // The selection is a position in the list, so GetRowKey must translate it before m_rows is
    // read.
    return index >= 0 && index < m_rows.GetCount() ? dynamic_cast<rkpData *>(m_rows.GetAt(GetRowKey(index))) : nullptr;
}

void RkpNamesListData::SelectRow(int32_t index) {
    if (m_listControl)
        m_listControl->SelectRow(index);
}

// Compares keys one by one, temporary ones included; the result is an index into m_rows, or -1
// when no row has the key.
int32_t RkpNamesListData::FindRow(const rkpKeyObj &key) const {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (GetComponent(i)->rkpkeyi == key.rkpkeyi)
            return i;
    return -1;
}

int32_t RkpNamesListData::TakeKeys(const ZTObjArr &rows) {
    if (rows.GetCount() != m_rows.GetCount())
        return -1;
    // Rows are paired by index, so they must come in the order of m_rows. Only the two keys are
    // taken over; the other values of the list's rows stay.
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *from = dynamic_cast<const rkpData *>(rows.GetAt(i));
        auto *to = dynamic_cast<rkpData *>(m_rows.GetAt(i));
        if (from && to) {
            to->rkpkeyi = from->rkpkeyi;
            to->rkprafkeyi = from->rkprafkeyi;
        }
    }
    return 0;
}

int32_t RkpNamesListData::GetRows(ZTObjArr &rows) const {
    rows.Reset(0);
    return rows.CopyFrom(m_rows);
}

bool RkpNamesListData::CheckLogoRows(int32_t includeCurrent) {
    const rkpData *current = GetCurrentRow();
    if (!current)
        return false;
    for (int32_t i = 0; i < m_logoKeys.GetCount(); ++i) {
        const auto *key = static_cast<const rkpKeyObj *>(m_logoKeys.GetAt(i));
        const int32_t index = FindRow(*key);
        if (index < 0)
            continue;
        const rkpData *row = GetComponent(index);
        if (!includeCurrent && row->rkpkeyi == current->rkpkeyi)
            continue;
        // A row fails only when both are missing: an empty rkpcidc with flags 0 gives false, the
        // same text with flags 1 passes.
        if (row->rkpcidc.IsEmpty() && (row->rkpflgi & kNoNewComponent) == 0)
            return false;
    }
    return true;
}
