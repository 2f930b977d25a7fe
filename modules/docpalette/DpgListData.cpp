/*
 * Shows the pages of one document as list rows whose cells are worked out from the page store when
 * asked for. LoadPages fetches the page keys into m_rows and adds one row per index; ReadRow turns
 * a key into the DpgListRow that the functions in kColumns read. Because a row key is just an
 * index, sorting and reloading first copy the selected page keys and select them again afterwards.
 * DefineColumns must have run before Resort has anything to sort by.
 */
#include "modules/docpalette/DpgListData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/grdData.h"
#include "datamodel/rasData.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/Grid.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace dpg_list_data {

// The digits and the minus sign are ASCII, so widening char by char gives the right UTF-16 text.
ZTWString Decimal(int32_t value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// The leading decimal digits of the text, 0 without any.
int64_t LeadingNumber(const ZTWString &text) {
    int64_t value = 0;
    // The bound is tested before each digit, so "1234567890" stops at 123456789 and the value
    // cannot overflow; "12 (left)" gives 12.
    for (int32_t i = 0; i < text.GetLength() && text.GetAt(i) >= u'0' && text.GetAt(i) <= u'9' && value < 100000000;
         ++i)
        value = value * 10 + (text.GetAt(i) - u'0');
    return value;
}

const dpgData &Data(const DpgListRow &row) {
    return row.page->GetData();
}

// A page for which neither query answers yes shows its bare number.
ZTWString Offset(const DpgListRow &row, int32_t) {
    ZTWString text = Decimal(Data(row).dpgsnrs);
    DocumentMgr documents(row.factory);
    if (documents.IsPageWithoutSpreadPosition(*row.key))
        text += u"  (left)";
    else if (documents.HasPageSpreadPosition(*row.key))
        text += u"  (right)";
    return text;
}

ZTWString GridName(const DpgListRow &row, int32_t) {
    // Key 0 means the page has no grid, so the catalog is not asked and the cell stays empty.
    const int32_t key = Data(row).dpggrdkeyi;
    const Grid *grid = key != 0 ? ClientCatalogTypeMgr(row.factory).FindGrid(grdKeyObj(key)) : nullptr;
    return grid ? grid->GetData().grdbezc : ZTWString();
}

ZTWString RasterName(const DpgListRow &row, int32_t) {
    const LRasterPage *raster = RasterMgr(row.factory).GetRasterPage(rasKeyObj(Data(row).dpgraskeyi), 0);
    return raster ? raster->GetData().rasbezc : ZTWString();
}

// The field counts from 0 within the group of five; any other index gives an empty text instead of
// reading past the array.
ZTWString PageField(const DpgListRow &row, int32_t field) {
    const dpgData &data = Data(row);
    const ZTWString *fields[] = {&data.dpgvf1c, &data.dpgvf2c, &data.dpgvf3c, &data.dpgvf4c, &data.dpgvf5c};
    return field >= 0 && field < 5 ? *fields[field] : ZTWString();
}

using Column = DpgListData::Column;

// A title is a text id with the block in the upper 16 bits and the text in the lower ones. The
// last entry stands for five columns, which DefineColumns adds one by one.
constexpr Column kColumns[] = {
    {DpgListData::kOffset, (6 << 16) | 1175, 60, 20584, Offset},
    {DpgListData::kGrid, (6 << 16) | 1176, 100, 20585, GridName},
    {DpgListData::kRaster, (6 << 16) | 1177, 100, 20586, RasterName},
    {DpgListData::kSpread, (6 << 16) | 1178, 40, 20587,
     [](const DpgListRow &row, int32_t) { return Decimal(Data(row).dpgspns); }},
    {DpgListData::kPageField1, (307 << 16) | 1, 100, 20588, PageField, 5},
};

} // namespace dpg_list_data

DpgListData::DpgListData(IModuleApp *app) : KeyedListData(kListId, "", 1, dpg_list_data::kColumns), m_app(app) {
    m_keysOnly = true;
}

DpgListData::~DpgListData() = default;

DataModelFactory *DpgListData::Factory() const {
    return m_app ? m_app->GetDataModelFactory() : nullptr;
}

int32_t DpgListData::DefineColumns() {
    int32_t first = 0;
    for (const Column &c : Columns())
        for (int32_t i = 0; i < c.count; ++i) {
            // A failure does not stop the loop, so the remaining columns are still added and the
            // first error is the one returned.
            const int32_t rc = AddColumn(c, i);
            if (first == 0)
                first = rc;
        }
    return first;
}

const ZTDataSet2 *DpgListData::GetPageKey(int32_t index) const {
    return static_cast<const ZTDataSet2 *>(m_rows.GetAt(index));
}

int32_t DpgListData::LoadPages(const dokKeyObj &document, int32_t force) {
    // Both the document and its variant must match for the call to be skipped.
    if (!force && document.dokkeyi == m_document.dokkeyi && document.dokkavkeyi == m_document.dokkavkeyi)
        return 0;
    m_document = document;
    DataModelFactory *factory = Factory();
    int32_t rc = 0;
    if (document.dokkeyi != 0 && factory) {
        ZTObjArr selected;
        // Taken before m_rows is reset, because the old row indexes lead to page keys only while
        // those are there.
        ZTDiscard(GetSelectedRowKeys(&selected), "nothing selected");
        m_rows.Reset(0);
        rc = DocumentMgr(factory).GetDocumentPages(document, m_rows);
        ClearRows();
        for (int32_t i = 0; rc == 0 && i < m_rows.GetCount(); ++i)
            rc = AddRow(i);
        m_loaded = 1;
        Resort();
        // Needed besides the selection in Resort, which returns early with fewer than two pages.
        SelectKeys(selected);
    } else {
        ClearEntries();
    }
    if (m_listControl)
        m_listControl->Redraw();
    return rc;
}

bool DpgListData::ReadRow(const dpgKeyObj &key, DpgListRow &row) const {
    row.factory = Factory();
    if (!row.factory)
        return false;
    // The row only points to the caller's key, so it must not outlive that key.
    row.key = &key;
    row.page = DocumentMgr(row.factory).FindDocumentPage(key);
    return row.page != nullptr;
}

// Fills sorted with row indexes in their new order. Spreads are compared as numbers, since as text
// "10" would come before "9"; equal spreads keep their present order.
int32_t DpgListData::SelectSorted(int32_t column, ZTKeyArr &sorted) {
    if (column == kSpread) {
        std::vector<std::pair<int64_t, int32_t>> values;
        for (int32_t i = 0; i < m_rows.GetCount(); ++i)
            values.emplace_back(dpg_list_data::LeadingNumber(GetCellText(column, i)), i);
        std::stable_sort(values.begin(), values.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &v : values)
            if (const int32_t rc = sorted.Add(v.second))
                return rc;
        return 0;
    }
    LBArray2 texts;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (const int32_t rc = texts.Add(GetCellText(column, i), i))
            return rc;
    if (const int32_t rc = texts.SortByText(1))
        return rc;
    // Each text was added with its row index as key, so the sorted texts give back the indexes.
    for (int32_t i = 0; i < texts.GetCount(); ++i)
        if (const int32_t rc = sorted.Add(texts.GetKeyAt(i)))
            return rc;
    return 0;
}

void DpgListData::Resort() {
    if (GetColumnCount() == 0 || m_rows.GetCount() < 2)
        return;
    ZTObjArr selected;
    ZTDiscard(GetSelectedRowKeys(&selected), "nothing selected");
    // The sort column is a position, not a column id, so it is checked against the count and then
    // translated by GetColumnIdAt.
    const int32_t position = GetSortColumn() >= 0 && GetSortColumn() < GetColumnCount() ? GetSortColumn() : 0;
    SortByColumn(GetColumnIdAt(position));
    SelectKeys(selected);
    if (m_listControl)
        m_listControl->Redraw();
}
