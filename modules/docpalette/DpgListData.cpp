#include "modules/docpalette/DpgListData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/dpgData.h"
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

struct Column {
    int32_t id, title;
    int16_t width;
    int32_t palette;
};
constexpr Column kColumns[] = {
    {DpgListData::kOffset, (6 << 16) | 1175, 60, 20584},
    {DpgListData::kGrid, (6 << 16) | 1176, 100, 20585},
    {DpgListData::kRaster, (6 << 16) | 1177, 100, 20586},
    {DpgListData::kSpread, (6 << 16) | 1178, 40, 20587},
    {DpgListData::kPageField1, (307 << 16) | 1, 100, 20588},
    {DpgListData::kPageField1 + 1, (307 << 16) | 2, 100, 20589},
    {DpgListData::kPageField1 + 2, (307 << 16) | 3, 100, 20590},
    {DpgListData::kPageField1 + 3, (307 << 16) | 4, 100, 20591},
    {DpgListData::kPageField1 + 4, (307 << 16) | 5, 100, 20592},
};

ZTWString Decimal(int32_t value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// The leading decimal digits of the text, 0 without any.
int64_t LeadingNumber(const ZTWString &text) {
    int64_t value = 0;
    for (int32_t i = 0; i < text.GetLength() && text.GetAt(i) >= u'0' && text.GetAt(i) <= u'9' && value < 100000000;
         ++i)
        value = value * 10 + (text.GetAt(i) - u'0');
    return value;
}

} // namespace dpg_list_data

DpgListData::DpgListData(IModuleApp *app) : MCData2(kListId), m_app(app) {}

DpgListData::~DpgListData() = default;

int32_t DpgListData::DefineColumns() {
    int32_t first = 0;
    for (const auto &c : dpg_list_data::kColumns) {
        const int32_t rc = AddColumnWithTextId(c.id, 1, c.title, c.width, c.palette, -1);
        if (first == 0)
            first = rc;
    }
    return first;
}

const ZTDataSet2 *DpgListData::GetPageKey(int32_t index) const {
    return static_cast<const ZTDataSet2 *>(m_pages.GetAt(index));
}

int32_t DpgListData::GetSelectedPages(ZTObjArr *pageKeys) {
    if (pageKeys)
        pageKeys->Reset(0);
    if (!m_listControl)
        return 0;
    ZTKeyArr selected;
    ZTDiscard(m_listControl->GetSelection(selected), "no selection");
    int32_t any = 0;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const int32_t index = GetRowKey(selected.GetAt(i));
        if (index < 0 || index >= m_pages.GetCount())
            continue;
        any = 1;
        if (pageKeys)
            ZTDiscard(pageKeys->Add(*m_pages.GetAt(index)), "a page not kept is not selected again");
    }
    return any;
}

void DpgListData::SelectPages(const ZTObjArr &pages) {
    if (!m_listControl)
        return;
    ZTDataSetKeyComparator byKey;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < pages.GetCount(); ++i) {
        const int32_t at = m_pages.FindWith(*pages.GetAt(i), &byKey);
        if (at >= 0)
            ZTDiscard(indexes.Add(GetRowIndex(at)), "a page not kept is not selected");
    }
    ZTDiscard(m_listControl->SetSelection(indexes), "a selection the control refuses is lost");
}

int32_t DpgListData::LoadPages(const dokKeyObj &document, int32_t force) {
    if (!force && document.dokkeyi == m_document.dokkeyi && document.dokkavkeyi == m_document.dokkavkeyi)
        return 0;
    m_document = document;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    int32_t rc = 0;
    if (document.dokkeyi != 0 && factory) {
        ZTObjArr selected;
        ZTDiscard(GetSelectedPages(&selected), "nothing selected");
        m_pages.Reset(0);
        rc = DocumentMgr(factory).GetDocumentPages(document, m_pages);
        ClearRows();
        for (int32_t i = 0; rc == 0 && i < m_pages.GetCount(); ++i)
            rc = AddRow(i);
        Resort();
        SelectPages(selected);
    } else {
        m_pages.Reset(0);
        ClearRows();
    }
    if (m_listControl)
        m_listControl->Redraw();
    return rc;
}

ZTWString DpgListData::GetCellText(int32_t columnId, int32_t rowIndex) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const auto *key = rowIndex >= 0 && rowIndex < m_pages.GetCount()
                          ? dynamic_cast<const dpgKeyObj *>(m_pages.GetAt(rowIndex))
                          : nullptr;
    if (!factory || !key)
        return ZTWString();
    DocumentMgr documents(factory);
    const DocumentPage *page = documents.FindDocumentPage(*key);
    if (!page)
        return ZTWString();
    const dpgData &row = page->GetData();
    switch (columnId) {
    case kOffset: {
        ZTWString text = dpg_list_data::Decimal(row.dpgsnrs);
        if (documents.IsPageWithoutSpreadPosition(*key))
            text += u"  (left)";
        else if (documents.HasPageSpreadPosition(*key))
            text += u"  (right)";
        return text;
    }
    case kGrid: {
        const Grid *grid =
            row.dpggrdkeyi != 0 ? ClientCatalogTypeMgr(factory).FindGrid(grdKeyObj(row.dpggrdkeyi)) : nullptr;
        return grid ? grid->GetData().grdbezc : ZTWString();
    }
    case kRaster: {
        const LRasterPage *raster = RasterMgr(factory).GetRasterPage(rasKeyObj(row.dpgraskeyi), 0);
        return raster ? raster->GetData().rasbezc : ZTWString();
    }
    case kSpread:
        return dpg_list_data::Decimal(row.dpgspns);
    default:
        break;
    }
    const ZTWString *fields[] = {&row.dpgvf1c, &row.dpgvf2c, &row.dpgvf3c, &row.dpgvf4c, &row.dpgvf5c};
    return columnId >= kPageField1 && columnId < kPageField1 + 5 ? *fields[columnId - kPageField1] : ZTWString();
}

void DpgListData::Resort() {
    if (GetColumnCount() == 0 || m_pages.GetCount() < 2)
        return;
    ZTObjArr selected;
    ZTDiscard(GetSelectedPages(&selected), "nothing selected");
    const int32_t position = GetSortColumn() >= 0 && GetSortColumn() < GetColumnCount() ? GetSortColumn() : 0;
    const int32_t column = GetColumnIdAt(position);
    std::vector<int32_t> order;
    if (column == kSpread) {
        std::vector<std::pair<int64_t, int32_t>> values;
        for (int32_t i = 0; i < m_pages.GetCount(); ++i)
            values.emplace_back(dpg_list_data::LeadingNumber(GetCellText(column, i)), i);
        std::stable_sort(values.begin(), values.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &v : values)
            order.push_back(v.second);
    } else {
        LBArray2 texts;
        for (int32_t i = 0; i < m_pages.GetCount(); ++i)
            if (texts.Add(GetCellText(column, i), i) != 0)
                return;
        if (texts.SortByText(1) != 0)
            return;
        for (int32_t i = 0; i < texts.GetCount(); ++i)
            order.push_back(texts.GetKeyAt(i));
    }
    ZTObjArr sorted;
    for (int32_t index : order)
        if ((m_sortDescending ? sorted.InsertAt(0, *m_pages.GetAt(index)) : sorted.Add(*m_pages.GetAt(index))) != 0)
            return;
    m_pages.Reset(0);
    ZTDiscard(m_pages.AddCopies(sorted), "the pages are read again on the next load");
    SelectPages(selected);
    if (m_listControl)
        m_listControl->Redraw();
}
