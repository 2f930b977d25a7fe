/*
 * Feeds the queue list box with nine text columns whose cells are worked out on demand from the
 * model's own copies of the queue rows. SetJobs replaces the content: it adds each key to the list
 * and its aquData to rows, then sorts, restores the selection and redraws. RowOf ties the two
 * together by aqukeyi, and GetCellText goes through it for each cell. AddColumns has to come
 * first, since SortRows does nothing without columns.
 */
#include "modules/automationui/SelectJobListData.h"

#include "app/core/ListBoxSorter.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aquData.h"
#include "managers/objects/AutomatJobTexts.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>
#include <unordered_map>

namespace select_job_list_data {

struct ColumnSpec {
    int32_t id;
    int32_t title;
    int32_t number;
};

constexpr int32_t Label(int32_t id) {
    return (6 << 16) | id;
}

// A column added here also needs a case in GetCellText, or its cells stay empty.
constexpr ColumnSpec kColumns[] = {
    {SelectJobListData::kType, Label(541), 20716},   {SelectJobListData::kObject, Label(540), 20717},
    {SelectJobListData::kError, Label(538), 20718},  {SelectJobListData::kInWork, Label(539), 20719},
    {SelectJobListData::kDate, Label(536), 20720},   {SelectJobListData::kUser, Label(537), 20721},
    {SelectJobListData::kLocked, Label(542), 20722}, {SelectJobListData::kRemovePrices, Label(543), 20723},
    {SelectJobListData::kId, Label(544), 20724},
};
constexpr int16_t kJobColumnWidth = 30;
constexpr int32_t kTextColumn = 1;
constexpr int32_t kTextYes = Label(2);
constexpr int32_t kTextNo = Label(3);

} // namespace select_job_list_data

using namespace select_job_list_data;

SelectJobListData::SelectJobListData(ZTUnknown *factory) : MCData2(kListId), m_factory(factory) {
    // The column layout is stored under this name, so a new name would no longer find layouts
    // already saved.
    m_name = ZTString("AutomatJobList");
}

SelectJobListData::~SelectJobListData() = default;

int32_t SelectJobListData::AddColumns() {
    for (const ColumnSpec &column : kColumns)
        if (const int32_t rc = AddColumnWithTextId(column.id, kTextColumn, column.title, kJobColumnWidth, column.number, -1);
            rc != 0)
            return rc;
    // Positions are looked up by id, which works only after the columns have been added. Rows are
    // sorted by type, and rows of the same type by ascending id.
    SetSortColumn(GetColumnPosition(kType));
    m_sortDescending = 0;
    SetSecondarySortColumn(GetColumnPosition(kId));
    m_secondarySortDescending = 0;
    return 0;
}

// Searches linearly and returns null for an unknown key. The row still belongs to rows, so the
// pointer must not be kept beyond the next SetJobs.
const aquData *SelectJobListData::RowOf(int32_t key) const {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const aquData *>(rows.GetAt(i));
        if (row->aqukeyi == key)
            return row;
    }
    return nullptr;
}

int32_t SelectJobListData::GetAllKeys(ZTKeyArr &keys) const {
    return GetAllRowKeys(keys);
}

// The output is emptied first, so without a list control the result is an empty selection and
// success. Positions are turned into keys because a position changes with sorting and a key does
// not.
int32_t SelectJobListData::GetSelectedKeys(ZTKeyArr &keys) {
    keys.FreeBlock();
    if (!m_listControl)
        return 0;
    ZTKeyArr indexes;
    if (const int32_t rc = m_listControl->GetSelection(indexes); rc != 0)
        return rc;
    return IndexesToKeys(indexes, keys);
}

// The selection has to be read before the other overload empties the list.
int32_t SelectJobListData::SetJobs(const ZTKeyArr &keys) {
    ZTKeyArr selected;
    if (const int32_t rc = GetSelectedKeys(selected); rc != 0)
        return rc;
    return SetJobs(keys, selected);
}

int32_t SelectJobListData::SetJobs(const ZTKeyArr &keys, const ZTKeyArr &selected, const ZTObjArr *justRead) {
    ClearRows();
    rows.Reset(0);
    int32_t rc = 0;
    // A null factory gives null here, so the loop below does not run and the list stays empty with
    // a return code of 0.
    DataModelFactory *factory = dynamic_cast<DataModelFactory *>(m_factory);
    // The map only borrows rows from justRead, and of two with the same key the first one counts.
    std::unordered_map<int32_t, const aquData *> read;
    for (int32_t i = 0; justRead && i < justRead->GetCount(); ++i)
        if (const auto *row = static_cast<const aquData *>(justRead->GetAt(i)))
            read.emplace(row->aqukeyi, row);
    // Without a session no row can be read, and a key is not listed without its row.
    for (int32_t i = 0; factory && rc == 0 && i < keys.GetCount(); ++i) {
        if (rc = AddRow(keys.GetAt(i)); rc != 0)
            break;
        auto *row = new aquData;
        if (!row) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        const auto known = read.find(keys.GetAt(i));
        // With keys 7 and 9 and only 7 in justRead, 7 is copied and 9 is loaded on its own.
        // Copying lets the caller discard justRead afterwards.
        rc = known != read.end() ? (*row = *known->second) : ClientAquMgr(factory).LoadByKey(aquKeyObj(keys.GetAt(i)), *row);
        if (rc != 0) {
            delete row;
            break;
        }
        if (const int32_t added = rows.AddOwned(row); added != 0)
            rc = added;
    }
    // Runs after a failure too, so the rows listed so far are sorted and drawn before the error is
    // returned.
    if (m_listControl) {
        ZTKeyArr still;
        // If 7 and 9 were selected and only 7 has a row now, only 7 is selected again.
        for (int32_t i = 0; i < selected.GetCount(); ++i)
            if (RowOf(selected.GetAt(i)))
                ZTDiscard(still.Add(selected.GetAt(i)), "a selection that cannot be kept is dropped");
        // Sorting comes before the keys are turned into positions, or the selection would land on
        // other rows.
        Resort();
        ZTKeyArr indexes;
        if (KeysToIndexes(still, indexes) == 0)
            ZTDiscard(m_listControl->SetSelection(indexes), "the rows are there without their selection");
        RedrawView();
    }
    return rc;
}

ZTWString SelectJobListData::GetCellText(int32_t columnId, int32_t rowKey) {
    // A listed key without a row shows a dash in every column.
    const aquData *row = RowOf(rowKey);
    if (!row)
        return ZTWString(u"-");
    ZTWString text;
    switch (columnId) {
    case kType:
        GetAutomatJobTypeText(text, m_factory, *row);
        return text;
    case kObject:
        GetAutomatJobObjectText(text, m_factory, *row);
        return text;
    case kError:
        return GetAutomatJobError(*row);
    case kInWork:
        return GetAutomatJobWorker(*row);
    case kDate:
        return GetAutomatJobNextRunText(*row);
    case kUser:
        return GetAutomatJobText1(*row);
    case kLocked:
        return GetTextById(IsAutomatJobSpesSet(*row) ? kTextYes : kTextNo);
    case kRemovePrices:
        return GetTextById(IsAutomatJobRemovePrices(*row) ? kTextYes : kTextNo);
    case kId:
        text.Format(u"%ld", static_cast<long>(row->aqukeyi));
        return text;
    default:
        return text;
    }
}

void SelectJobListData::SortRows(ZTKeyArr &keys) {
    if (GetColumnCount() == 0)
        return;
    // The id column is compared as numbers, so 9 comes before 10, and the date column as dates. If
    // either array cannot be filled, the keys keep their order.
    ZTKeyArr numeric, dates;
    if (numeric.Add(kId) != 0 || dates.Add(kDate) != 0)
        return;
    ListBoxSorter sorter(this, numeric, dates);
    ZTDiscard(sorter.Sort(keys), "out of memory the rows keep their order");
}
