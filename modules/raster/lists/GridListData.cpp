/*
 * Lists the guide grids of one catalogue type and turns each grid record into cell text.
 * SetCatalogType loads the grid keys into m_keys and adds one row per key, with the key's index as
 * the row key. GetCellText goes from row key to grid key to record whenever a cell is asked for,
 * so no text is kept here, and SortRows orders the rows by those same texts. A reload carries the
 * selection over by grid key, since row keys and positions may change. The static helpers also
 * serve RfpListData, whose row keys are indexes of records too.
 */
#include "modules/raster/lists/GridListData.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "managers/objects/Grid.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/model/RasterUnits.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace grid_list {

constexpr int32_t kNoneText = 0x60006;

using Column = GridListData::Column;

// The order here is the order on screen, and the first entry is the sort column while none is
// chosen. SortRows tests for the range kColumns to kBleedGuide, so a new numeric column needs an
// id inside it.
constexpr Column kColumns[] = {
    {GridListData::kName, 0x60542, 100, 20708},         {GridListData::kColumns, 0x60543, 70, 20709},
    {GridListData::kColumnWidth, 0x60544, 70, 20710},   {GridListData::kColumnOffset, 0x60545, 70, 20711},
    {GridListData::kRows, 0x60546, 70, 20712},          {GridListData::kRowHeight, 0x60547, 70, 20713},
    {GridListData::kRowOffset, 0x60548, 70, 20714},     {GridListData::kBleedGuide, 0x60549, 70, 20715},
};

ZTWString Dash() { return ZTWString(u"-"); }

ZTWString Millimetres(int32_t fixed) {
    return RasterUnits::TwoDecimals(RasterUnits::PointsToMillimetres(RasterUnits::ToPoints(fixed)));
}

// Reads the leading whole number of a cell, which is what the numeric sort compares: 12 for a cell
// of 12.75, and 0 for a dash or an empty cell. A character outside ASCII becomes a question mark
// and so ends the number.
int32_t Atoi(const ZTWString &text) {
    std::string narrow;
    for (const char16_t *c = text.GetText(); c && *c; ++c)
        narrow.push_back(*c < 0x80 ? static_cast<char>(*c) : '?');
    return std::atoi(narrow.c_str());
}

} // namespace grid_list

GridListData::GridListData(DataModelFactory *factory) : MCData2(kListId), m_factory(factory) {}

GridListData::~GridListData() = default;

int32_t GridListData::CreateColumns() {
    const int32_t rc = AddColumns(*this, grid_list::kColumns);
    m_rowMoving = 0;
    return rc;
}

// The horizontal and vertical divisions each keep one value and a flag that tells what it means.
// With grdhfgs not 0, grdhori is a number of columns and the width cell shows a dash; with 0 it is
// a column width and the count cell shows the dash. grdvfgs and grdveri do the same for rows.
ZTWString GridListData::CellText(int32_t columnId, const grdData *grid) {
    using namespace grid_list;
    if (!grid)
        return columnId == kName ? GetTextById(kNoneText) : Dash();
    switch (columnId) {
    case kName:
        return grid->grdbezc;
    case kColumns:
        // The count is held in the same fixed form as a length, so ToPoints only turns it into a
        // plain number here; no unit is involved.
        return grid->grdhfgs != 0 ? RasterUnits::TwoDecimals(RasterUnits::ToPoints(grid->grdhori)) : Dash();
    case kColumnWidth:
        return grid->grdhfgs == 0 ? RasterUnits::FixedAsMillimetres(grid->grdhori) : Dash();
    case kColumnOffset:
        return Millimetres(grid->grdhgai);
    case kRows:
        return grid->grdvfgs != 0 ? RasterUnits::TwoDecimals(RasterUnits::ToPoints(grid->grdveri)) : Dash();
    case kRowHeight:
        return grid->grdvfgs == 0 ? RasterUnits::FixedAsMillimetres(grid->grdveri) : Dash();
    case kRowOffset:
        return Millimetres(grid->grdvgai);
    case kBleedGuide:
        return Millimetres(grid->grdpgli);
    default:
        return ZTWString();
    }
}

ZTWString GridListData::GetCellText(int32_t columnId, int32_t rowKey) {
    const grdKeyObj *key = GetGridKey(rowKey);
    if (!key)
        return ZTWString();
    // Grid key 0 is the no-grid row, which has no record to look up. A grid that cannot be found
    // gives empty cells instead, so the two cases stay distinct.
    if (key->grdkeyi == 0)
        return CellText(columnId, nullptr);
    const Grid *grid = m_factory ? ClientCatalogTypeMgr(m_factory).FindGrid(*key) : nullptr;
    return grid ? CellText(columnId, &grid->GetData()) : ZTWString();
}

int32_t GridListData::SetCatalogType(const ktyKeyObj &type, int32_t force) {
    if (type.ktykeyi == m_type.ktykeyi && !force)
        return 0;
    // The selection has to be taken before ClearRows and the reset of m_keys, because the selected
    // rows are resolved to grid keys through both.
    ZTObjArr selected;
    ZTDiscard(GetSelectedGrids(&selected), "without a selection nothing is selected again");
    m_type = type;
    ZTObjArr keys;
    int32_t rc = m_factory ? ClientCatalogTypeMgr(m_factory).GetGridKeys(type, keys) : 0;
    ClearRows();
    m_keys.Reset(0);
    if (rc == 0) {
        bool hasNone = false;
        for (int32_t i = 0; i < keys.GetCount() && !hasNone; ++i)
            if (const auto *key = dynamic_cast<const grdKeyObj *>(keys.GetAt(i)))
                hasNone = key->grdkeyi == 0;
        // The no-grid row is added only if the loaded keys do not bring a key 0 themselves. Type 7
        // with grids 3 and 5 gives the keys 0, 3, 5; type 0 gets no such row. Without a factory a
        // type other than 0 shows just this row.
        if (type.ktykeyi != 0 && !hasNone)
            rc = m_keys.Add(grdKeyObj(0));
        for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
            rc = m_keys.Add(*keys.GetAt(i));
        // The row key is the index in m_keys, which GetGridKey relies on. Rows are added only
        // after all keys are in, so a failure while collecting the keys leaves the list empty.
        for (int32_t i = 0; i < m_keys.GetCount() && rc == 0; ++i)
            rc = AddRow(i);
    }
    // Sorting comes before selecting because the control selects by position, and positions are
    // final only after the sort. Both steps also run after a failed load.
    Sort();
    SelectRowsByKey(selected);
    return rc;
}

void GridListData::SortRows(ZTKeyArr &rows) {
    const int32_t position = GetSortColumn();
    const int32_t column = GetColumnIdAt(position < 0 ? 0 : position);
    std::vector<int32_t> order = RowOrder(rows);
    if (column == kName)
        OrderByCells(*this, order, column, CellOrder::Text);
    else if (column >= kColumns && column <= kBleedGuide)
        OrderByCells(*this, order, column, CellOrder::Number);
    else if (m_sortDescending)
        std::reverse(order.begin(), order.end());
    // The no-grid row stays on top in either direction.
    auto none = std::find_if(order.begin(), order.end(), [&](int32_t key) {
        const grdKeyObj *grid = GetGridKey(key);
        return grid && grid->grdkeyi == 0;
    });
    // Moves the no-grid row to the front and shifts the rows before it down by one, their order
    // unchanged: row keys 4, 2, 0, 3 with 0 as the no-grid row become 0, 4, 2, 3.
    if (none != order.end())
        std::rotate(order.begin(), none, none + 1);
    PutRows(order, rows);
}

int32_t GridListData::AddColumns(MCData2 &list, std::span<const Column> columns) {
    for (const Column &column : columns)
        if (const int32_t rc = list.AddColumnWithTextId(column.id, 1, column.title, column.width, column.number, -1))
            return rc;
    return 0;
}

std::vector<int32_t> GridListData::RowOrder(const ZTKeyArr &rows) {
    std::vector<int32_t> order;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        order.push_back(rows.GetAt(i));
    return order;
}

// The cell texts are fetched once per row before sorting, since GetCellText may look up a record
// for each call and a comparison would repeat that many times.
void GridListData::OrderByCells(MCData2 &list, std::vector<int32_t> &order, int32_t column, CellOrder by) {
    if (by == CellOrder::Text) {
        std::vector<std::pair<ZTWString, int32_t>> texts;
        for (int32_t key : order)
            texts.emplace_back(list.GetCellText(column, key), key);
        std::stable_sort(texts.begin(), texts.end(),
                         [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
        for (size_t i = 0; i < texts.size(); ++i)
            order[i] = texts[i].second;
    } else {
        std::vector<std::pair<int32_t, int32_t>> values;
        for (int32_t key : order)
            values.emplace_back(grid_list::Atoi(list.GetCellText(column, key)), key);
        std::stable_sort(values.begin(), values.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (size_t i = 0; i < values.size(); ++i)
            order[i] = values[i].second;
    }
    // Reversing the finished order also turns round rows with equal cells: A and B with the same
    // value stand as A, B when sorting up and as B, A when sorting down.
    if (list.m_sortDescending)
        std::reverse(order.begin(), order.end());
}

// If an insertion fails, rows keeps just the keys put in so far.
void GridListData::PutRows(const std::vector<int32_t> &order, ZTKeyArr &rows) {
    rows.FreeBlock();
    for (int32_t key : order)
        if (rows.InsertAt(rows.GetCount(), key) != 0)
            return;
}

// With null for keys this only asks whether something is selected. The result follows the
// control's selection and not the number of keys copied, so it is true even when copying stopped
// early.
bool GridListData::SelectedRowKeys(MCData2 &list, const ZTObjArr &rowKeys, MCListBas2 *control, ZTObjArr *keys) {
    if (keys)
        keys->Reset(0);
    ZTKeyArr selection;
    if (!control || control->GetSelection(selection) != 0)
        return false;
    for (int32_t i = 0; keys && i < selection.GetCount(); ++i)
        if (const ZTObject *key = rowKeys.GetAt(list.GetRowKey(selection.GetAt(i))))
            if (keys->Add(*key) != 0)
                break;
    return selection.GetCount() > 0;
}

// The no-grid row counts as a grid here: the result is true with grdkeyi 0, which callers must
// tell apart from a real grid. On false, key is left as it was.
bool GridListData::GetCurrentGrid(grdKeyObj &key) {
    if (!m_listControl || m_listControl->GetSelectedCount() != 1)
        return false;
    const grdKeyObj *found = GetGridKey(GetRowKey(m_listControl->GetSingleSelection()));
    if (!found)
        return false;
    key = *found;
    return true;
}

bool GridListData::GetSelectedGrids(ZTObjArr *keys) {
    if (keys)
        keys->Reset(0);
    ZTKeyArr selection;
    if (!m_listControl || m_listControl->GetSelection(selection) != 0)
        return false;
    for (int32_t i = 0; keys && i < selection.GetCount(); ++i)
        if (const grdKeyObj *key = GetGridKey(GetRowKey(selection.GetAt(i))))
            if (keys->Add(*key) != 0)
                break;
    return selection.GetCount() > 0;
}

// Goes from key to row key to position. With row keys holding grids 0, 3, 5 and row 2 shown at
// position 1, the key 5 selects position 1. Keys no longer in the list are dropped, and a position
// is entered once even if its key is given twice.
void GridListData::SelectRowsByKey(MCData2 &list, const ZTObjArr &rowKeys, MCListBas2 *control,
                                   const ZTObjArr &keys) {
    if (!control)
        return;
    ZTKeyArr indexes;
    for (int32_t k = 0; k < keys.GetCount(); ++k)
        for (int32_t row = 0; row < rowKeys.GetCount(); ++row)
            if (keys.GetAt(k)->IsEqual(*rowKeys.GetAt(row))) {
                const int32_t index = list.GetRowIndex(row);
                if (index >= 0 && indexes.Find(index) < 0 && indexes.InsertAt(indexes.GetCount(), index) != 0)
                    return;
            }
    ZTDiscard(control->SetSelection(indexes), "the control keeps its selection when it cannot take this one");
}
