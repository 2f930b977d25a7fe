/*
 * Lists the fields placed on one page layout and shows where each one lies, how large it is and
 * what it belongs to. SetPageLayout reads the configuration, then loads the field keys into m_keys
 * and adds a row per key, the index being the row key. Cells are looked up through RasterMgr on
 * demand with the m_edit of that load, and the page element's row gets a dot instead of text.
 * Ordering and selection go through the static helpers of GridListData.
 */
#include "modules/raster/lists/RfpListData.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/ktyData.h"
#include "datamodel/rafData.h"
#include "datamodel/rfpData.h"
#include "ix/objects/IxUnitUtils.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/model/RasterUnits.h"
#include "modules/raster/lists/GridListData.h"
#include "modules/raster/lists/RasterFieldConfig.h"
#include "modules/raster/lists/RfpNamesListData.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace rfp_list {

using Names = RfpNamesListData;

using Column = GridListData::Column;

// The department column is added with the others and taken out by SetPageLayout when the
// configuration does not use departments.
constexpr Column kColumns[] = {
    {Names::kNumber, 0x60476, 50, 20695},          {Names::kPageElement, 0x6047F, 80, 20696},
    {Names::kElementLayout, 0x60455, 100, 20697},  {Names::kPage, 0x60047, 40, 20698},
    {Names::kAdditionalName, 0x60479, 100, 20699}, {Names::kDepartment, 0x6070A, 100, 20700},
    {Names::kX, 0x60481, 60, 20701},               {Names::kY, 0x60482, 60, 20702},
    {Names::kWidth, 0x60477, 60, 20703},           {Names::kHeight, 0x60478, 60, 20704},
};

// Uses the ruler unit of the given direction, 0 for x and width and 1 for y and height, so the two
// can differ within a row. The abbreviation follows after a space and is left out when there is
// none; the numeric sort stops before it.
ZTWString Measure(int32_t fixed, int32_t direction) {
    const int32_t unit = IxUnitUtils::GetRulerUnit(direction);
    ZTWString text = RasterUnits::TwoDecimals(IxUnitUtils::PointsToUnits(RasterUnits::ToPoints(fixed), unit));
    ZTWString abbreviation;
    if (IxUnitUtils::GetUnitAbbreviation(unit, abbreviation) == 0 && !abbreviation.IsEmpty()) {
        text += u" ";
        text += abbreviation;
    }
    return text;
}

ZTWString PageText(int16_t pageType, int16_t side) {
    switch (pageType) {
    case 0:
        return GetTextById(0x6047B);
    case 1:
        return GetTextById(0x6047C);
    case 3:
        return GetTextById(0x6047E);
    // For other page types the field's own side decides: type 2 with side 0 reads like type 0,
    // with any other side like type 1.
    default:
        return GetTextById(side != 0 ? 0x6047C : 0x6047B);
    }
}

} // namespace rfp_list

RfpListData::RfpListData(DataModelFactory *factory) : MCData2(kListId), m_factory(factory) {}

RfpListData::~RfpListData() = default;

int32_t RfpListData::CreateColumns() {
    // The marker comes first, so if it cannot be made no column has been added yet.
    if (const int32_t rc = RasterFieldConfig::MakePageElementMarker(m_oval, m_marker))
        return rc;
    if (const int32_t rc = GridListData::AddColumns(*this, rfp_list::kColumns))
        return rc;
    m_rowMoving = 0;
    m_cellClickOption = 1;
    return 0;
}

void RfpListData::LoadDepartments() {
    ktyKeyObj type(0);
    // 1 when the front document names a catalogue type; the key stays 0 otherwise.
    ZTDiscard(GetFrontKtyKey(m_factory, type), "the key tells");
    // Names are loaded once per catalogue type. Without a type in front, the names loaded last
    // stay in use.
    if (type.ktykeyi == 0 || type.ktykeyi == m_departmentType)
        return;
    // The type is noted only after success, so a failed load is tried again next time.
    if (RasterFieldConfig::LoadDepartmentNames(m_factory, type, m_departments) == 0)
        m_departmentType = type.ktykeyi;
}

int32_t RfpListData::SetPageLayout(const rasKeyObj &key, int32_t edit, int32_t force) {
    // m_shown makes the first call load even if its key and edit equal the initial values.
    if (m_shown && key.raskeyi == m_layout.raskeyi && edit == m_edit && !force)
        return 0;
    int32_t useDepartments = 0;
    if (RasterFieldConfig::Read(m_factory, m_pageElement, useDepartments)) {
        if (useDepartments)
            LoadDepartments();
        else if (GetColumnPosition(RfpNamesListData::kDepartment) >= 0)
            ZTDiscard(RemoveColumn(RfpNamesListData::kDepartment, 1), "a column that stays shows empty cells");
    }
    // The layout and edit state must be set before rows are added and sorted, since GetCellText
    // looks up fields, element layouts and the page with them.
    m_layout = key;
    m_edit = edit;
    m_shown = true;
    ClearRows();
    m_keys.Reset(0);
    int32_t rc = m_factory ? RasterMgr(m_factory).SelectFieldsOfPage(key, m_keys, edit, 0) : 0;
    for (int32_t i = 0; i < m_keys.GetCount() && rc == 0; ++i)
        rc = AddRow(i);
    Sort();
    return rc;
}

ZTCellRenderer2 *RfpListData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    return columnId == RfpNamesListData::kPageElement && IsPageElementRow(rowKey) ? m_marker.get() : nullptr;
}

// Compares the field's number with the one configured: with 7 configured, each row whose rfprfns
// is 7 gets the dot.
bool RfpListData::IsPageElementRow(int32_t rowKey) {
    const auto *key = dynamic_cast<const rfpKeyObj *>(m_keys.GetAt(rowKey));
    if (!key || !m_factory)
        return false;
    const LRasterPageField *field = RasterMgr(m_factory).GetRasterPageField(*key, m_edit);
    return field && field->GetData().rfprfns == m_pageElement;
}

ZTWString RfpListData::GetCellText(int32_t columnId, int32_t rowKey) {
    using Names = RfpNamesListData;
    const auto *key = dynamic_cast<const rfpKeyObj *>(m_keys.GetAt(rowKey));
    if (!key || !m_factory)
        return ZTWString();
    RasterMgr layouts(m_factory);
    const LRasterPageField *field = layouts.GetRasterPageField(*key, m_edit);
    // The field holds the position and the element layout it points to holds the name and size, so
    // both are needed; if either is missing, the whole row reads as empty cells.
    const RasterElement *layout = field ? layouts.GetRasterElement(rafKeyObj(field->GetData().rfprafkeyi), m_edit)
                                        : nullptr;
    if (!field || !layout)
        return ZTWString();
    const rfpData &row = field->GetData();
    switch (columnId) {
    case Names::kNumber:
        return ZTWStringFromInt(row.rfprfns);
    case Names::kElementLayout:
        return layout->GetData().rafbezc;
    case Names::kPage: {
        const LRasterPage *page = layouts.GetRasterPage(m_layout, m_edit);
        return page ? rfp_list::PageText(page->GetData().rastyps, row.rfpsnrs) : ZTWString();
    }
    case Names::kAdditionalName:
        return row.rfppnac;
    case Names::kDepartment: {
        // The names are searched by department key. Key 0 finds the blank entry once names are
        // loaded; a key that is not among them gives an empty cell.
        const int32_t found = m_departments.FindKey(row.rfpdepkeyi);
        return found >= 0 ? *m_departments.GetTextAt(found) : ZTWString();
    }
    case Names::kX:
        return rfp_list::Measure(row.rfppoxi, 0);
    case Names::kY:
        return rfp_list::Measure(row.rfppoyi, 1);
    case Names::kWidth:
        return rfp_list::Measure(layout->GetData().rafbrei, 0);
    case Names::kHeight:
        return rfp_list::Measure(layout->GetData().rafhoei, 1);
    default:
        return ZTWString();
    }
}

// The page element column has only a dot and no text to compare, so sorting by it leaves the rows
// as they came. Measures go by whole number, which puts 9 before 12 where a text comparison would
// not.
void RfpListData::SortRows(ZTKeyArr &rows) {
    using Names = RfpNamesListData;
    const int32_t position = GetSortColumn();
    const int32_t column = GetColumnIdAt(position < 0 ? 0 : position);
    std::vector<int32_t> order = GridListData::RowOrder(rows);
    if (column == Names::kElementLayout || column == Names::kAdditionalName || column == Names::kDepartment)
        GridListData::OrderByCells(*this, order, column, GridListData::CellOrder::Text);
    else if (column != Names::kPageElement)
        GridListData::OrderByCells(*this, order, column, GridListData::CellOrder::Number);
    else
        return;
    GridListData::PutRows(order, rows);
}

// SetPageLayout does not restore the selection itself. A caller who wants it kept takes the keys
// here before the reload and hands them to SelectRowsByKey afterwards.
bool RfpListData::GetSelectedFields(ZTObjArr *keys) {
    return GridListData::SelectedRowKeys(*this, m_keys, m_listControl, keys);
}

void RfpListData::SelectRowsByKey(const ZTObjArr &keys) { GridListData::SelectRowsByKey(*this, m_keys, m_listControl, keys); }
