/*
 * One table describes the columns of the selected-documents list, and both setup and sorting read
 * it. DefineColumns creates a column per entry, and SortRows hands the entries flagged as numbers
 * to a ListBoxSorter. IsNumberColumn names its ids itself, so a changed number flag has to be
 * changed there as well.
 */
#include "app/modules/SelectDocListData.h"

#include "app/core/ListBoxSorter.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxAlert.h"

#include <cstdint>

namespace select_doc_list_data {

struct Column {
    int32_t id;
    int32_t titleTextId;
    int16_t width;
    bool number;
};

// Id, title, width, kind: the order is the order of definition.
constexpr Column kColumns[] = {
    {SelectDocListData::kWpFrom, 0x6004A, 30, true},       {SelectDocListData::kWpTo, 0x6004B, 30, true},
    {SelectDocListData::kFolioFirst, 0x6005E, 30, true},   {SelectDocListData::kFolioLast, 0x6005F, 30, true},
    {SelectDocListData::kProjectType, 0x6003D, 50, false}, {SelectDocListData::kSection, 0x60061, 50, false},
    {SelectDocListData::kProject, 0x6003F, 50, false},     {SelectDocListData::kProjectVariant, 0x60041, 50, false},
    {SelectDocListData::kCampaign, 0x6003E, 50, false},    {SelectDocListData::kLayoutVariant, 0x60046, 50, false},
    {SelectDocListData::kWorkingPlan, 0x60060, 50, false},
};
// Each column's description carries this value.
constexpr int32_t kColumnValue = 100;

} // namespace select_doc_list_data

using namespace select_doc_list_data;

SelectDocListData::SelectDocListData() {
    m_sortable = 1;
    m_name = ZTString(GetListName());
}

bool SelectDocListData::IsNumberColumn(int32_t columnId) {
    return columnId == kWpFrom || columnId == kWpTo || columnId == kFolioFirst || columnId == kFolioLast;
}

int32_t SelectDocListData::DefineColumns() {
    for (const Column &c : kColumns) {
        // The editor call finds its column by id, so the column is added first. An error returns
        // at once and leaves the columns added before it in place.
        if (const int32_t rc = AddColumnWithTextId(c.id, 0, c.titleTextId, c.width, -1, kColumnValue); rc != 0)
            return rc;
        if (const int32_t rc = SetColumnEditor(c.id, c.number ? kNumberShowOnly : kShowOnly, 0, -1, nullptr, nullptr,
                                               nullptr, nullptr);
            rc != 0)
            return rc;
    }
    return 0;
}

void SelectDocListData::SortRows(ZTKeyArr &rows) {
    // Without columns there is nothing to sort by, and the rows stay as they came.
    if (GetColumnCount() == 0)
        return;
    // A failed sort leaves the rows in their order; the user is told why the click did nothing.
    ZTKeyArr numeric;
    // Collects ids 1, 2, 4 and 5 from the table, so a new number column needs only its flag to
    // sort as one. If adding an id fails, the sort is given up before the rows are touched.
    for (const Column &c : kColumns)
        if (c.number)
            if (const int32_t rc = numeric.Add(c.id); rc != 0) {
                IxErrorAlert(rc);
                return;
            }
    ListBoxSorter sorter(this, numeric, ZTKeyArr());
    if (const int32_t rc = sorter.Sort(rows); rc != 0)
        IxErrorAlert(rc);
}
