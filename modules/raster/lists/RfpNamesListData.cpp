/*
 * Keeps working copies of a page layout's raster fields and lets the user edit, renumber, drag and
 * sort them in a list. Load fills m_fields and gives each row a list key and a loaded number that
 * stay with it while its current number changes. Number edits from SetCellText, SetCellChoice and
 * MoveRows end in SetFieldNumber. List indexes are used directly as indexes into m_fields, so both
 * orders must stay equal, which ResetRowKeys and SortRows see to. CreateColumns belongs before
 * Load, because it reads the page element's number that Load needs for numbering.
 */
#include "modules/raster/lists/RfpNamesListData.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/ktyData.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "ix/objects/IxUnitUtils.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/model/RasterUnits.h"
#include "modules/raster/lists/RasterFieldConfig.h"

#include <algorithm>
#include <cstdlib>

namespace rfp_names_list {

constexpr int32_t kNoText = 0x60003;
constexpr int32_t kYesText = 0x60002;
constexpr int32_t kLeftPageText = 0x6047B;
constexpr int32_t kRightPageText = 0x6047C;
constexpr int32_t kAnyPageText = 0x6047E;
// The columns with this flag are the ones SortRows can order. A further one needs its own branch
// there, or sorting by it leaves the rows as they are.
constexpr int32_t kSortable = 1;
constexpr int32_t kFixed = 0x201;

struct Column {
    int32_t id;
    int32_t title;
    int16_t width;
    int32_t flags;
};

// The number column stays first: SortColumnId falls back to position 0 when no sort column is set.
// CreateColumns can leave out the page-element column, which shifts the positions behind it, so go
// by id and not by place in this table.
constexpr Column kColumns[] = {
    {RfpNamesListData::kNumber, 0x60476, 50, kSortable},
    {RfpNamesListData::kPageElement, 0x6047F, 80, kFixed},
    {RfpNamesListData::kElementLayout, 0x60455, 100, kFixed},
    {RfpNamesListData::kPage, 0x60047, 40, kFixed},
    {RfpNamesListData::kAdditionalName, 0x60479, 100, kSortable},
    {RfpNamesListData::kDepartment, 0x6070A, 100, kSortable},
    {RfpNamesListData::kX, 0x60481, 60, kFixed},
    {RfpNamesListData::kY, 0x60482, 60, kFixed},
    {RfpNamesListData::kWidth, 0x60477, 60, kFixed},
    {RfpNamesListData::kHeight, 0x60478, 60, kFixed},
};

// C atoi over the 8-bit form of the text.
int32_t Atoi(const ZTWString &text) {
    std::string narrow;
    for (const char16_t *c = text.GetText(); c && *c; ++c)
        narrow.push_back(*c < 0x80 ? static_cast<char>(*c) : '?');
    return std::atoi(narrow.c_str());
}

// A measure in the ruler unit of the direction with two decimals, a blank and the unit.
ZTWString Measure(int32_t fixed, int32_t direction) {
    const int32_t unit = IxUnitUtils::GetRulerUnit(direction);
    // The stored value goes to points first and then to the ruler unit. Direction 0 is used for x
    // and width, 1 for y and height.
    ZTWString text = RasterUnits::TwoDecimals(IxUnitUtils::PointsToUnits(RasterUnits::ToPoints(fixed), unit));
    ZTWString abbreviation;
    if (IxUnitUtils::GetUnitAbbreviation(unit, abbreviation) == 0 && !abbreviation.IsEmpty()) {
        text += u" ";
        text += abbreviation;
    }
    return text;
}

} // namespace rfp_names_list

RfpNamesListData::RfpNamesListData(DataModelFactory *factory) : MCInplData2(-1), m_factory(factory) {}

RfpNamesListData::~RfpNamesListData() = default;

void RfpNamesListData::LoadDepartments() {
    ktyKeyObj type(0);
    // 1 when the front document names a catalogue type; the key stays 0 otherwise.
    ZTDiscard(GetFrontKtyKey(m_factory, type), "the key tells");
    if (type.ktykeyi == 0 || type.ktykeyi == m_departmentType)
        return;
    // The type is noted only after a successful read; after a failure the next call tries again.
    if (RasterFieldConfig::LoadDepartmentNames(m_factory, type, m_departments) == 0)
        m_departmentType = type.ktykeyi;
}

int32_t RfpNamesListData::CreateColumns() {
    using namespace rfp_names_list;
    int32_t useDepartments = 0;
    // Read before the columns are made, because the number decides whether the page-element column
    // exists and which key its "Yes" choice gets.
    ZTDiscard(RasterFieldConfig::Read(m_factory, m_pageElement, useDepartments),
              "without the section the page element keeps its number");
    LoadDepartments();
    if (const int32_t made = RasterFieldConfig::MakePageElementMarker(m_oval, m_marker))
        return made;
    int32_t rc = 0;
    for (const Column &column : kColumns) {
        if (column.id == kPageElement && m_pageElement < 0)
            continue;
        if ((rc = AddColumnWithTextId(column.id, column.flags, column.title, column.width, 0, -1)) != 0)
            return rc;
    }
    if ((rc = SetColumnEditor(kNumber, kTextField, 1, 5, nullptr, nullptr, nullptr, nullptr)) != 0 ||
        (rc = SetColumnEditor(kAdditionalName, kTextField, 1, kNameLimit, nullptr, nullptr, nullptr, nullptr)) != 0)
        return rc;
    if (m_departments.GetCount() == 0 && (rc = m_departments.Add(ZTWString(u" "), 0)) != 0)
        return rc;
    if ((rc = SetColumnEditor(kDepartment, kChoiceList, 1, -1, nullptr, &m_departments, nullptr, nullptr)) != 0)
        return rc;
    // "No" is entry 0 and "Yes" entry 1. SetCellChoice and GetCellChoices depend on these
    // positions, since with page element 0 both entries carry the key 0.
    m_pageElementChoices.Reset(0);
    if ((rc = m_pageElementChoices.Add(GetTextById(kNoText), 0)) != 0 ||
        (rc = m_pageElementChoices.Add(GetTextById(kYesText), m_pageElement)) != 0)
        return rc;
    if (m_pageElement >= 0)
        rc = SetColumnEditor(kPageElement, kChoiceList, 1, -1, nullptr, &m_pageElementChoices, nullptr, nullptr);
    m_sortable = 1;
    m_rowMoving = 1;
    m_cellClickOption = 0;
    return rc;
}

int32_t RfpNamesListData::SetDepartments(const LBArray2 &names) {
    // The blank entry has key 0, so choosing it takes the department off the field. The first
    // failing Add ends the loop and its code is returned.
    m_departments.Reset(0);
    int32_t rc = m_departments.Add(ZTWString(u" "), 0);
    for (int32_t i = 0; i < names.GetCount() && rc == 0; ++i)
        rc = m_departments.Add(*names.GetTextAt(i), names.GetKeyAt(i));
    return rc;
}

int32_t RfpNamesListData::Load(const rasData &layout, const ZTObjArr &fields) {
    ClearAllRows();
    LoadDepartments();
    m_layout = layout;
    m_fields.clear();
    m_loadedNumbers.clear();
    m_hasRemembered = false;
    for (int32_t i = 0; i < fields.GetCount(); ++i)
        if (const auto *field = dynamic_cast<const rfpData *>(fields.GetAt(i))) {
            Row row;
            row.data = *field;
            row.key = static_cast<int32_t>(m_fields.size());
            m_fields.push_back(row);
        }
    // Fields 1, 2 and 99 with page element 99 give 2 as the highest, so two fields stored as -1
    // become 3 and 4. Counting the 99 would put them at 100 and 101.
    int32_t highest = 0;
    for (const Row &row : m_fields)
        if (row.data.rfprfns != m_pageElement && row.data.rfprfns > highest)
            highest = row.data.rfprfns;
    for (Row &row : m_fields)
        if (row.data.rfprfns == -1)
            row.data.rfprfns = static_cast<int16_t>(++highest);
    // Taken after the numbering, so a field that came in with -1 is remembered by the number it
    // was given here. m_loadedNumbers keeps the load order when m_fields is sorted later.
    for (Row &row : m_fields) {
        row.loaded = row.data.rfprfns;
        m_loadedNumbers.push_back(row.loaded);
    }
    if (const int32_t rc = ResetRowKeys())
        return rc;
    Sort();
    return 0;
}

// Rebuilds the list's rows from m_fields in its present order. The keys aren't renewed, so a row
// keeps its key when its place changes.
int32_t RfpNamesListData::ResetRowKeys() {
    ClearAllRows();
    for (const Row &row : m_fields)
        if (const int32_t rc = AddRow(row.key))
            return rc;
    return 0;
}

// The first row loaded with the number wins. A row loaded as 3 and since renumbered to 1 gives 1
// for 3.
int32_t RfpNamesListData::MapLoaded(int32_t loaded) const {
    for (const Row &row : m_fields)
        if (row.loaded == loaded)
            return row.data.rfprfns;
    return -1;
}

int32_t RfpNamesListData::GetRows(ZTObjArr &rows, ZTKeyArr &positions) const {
    rows.Reset(0);
    positions.FreeBlock();
    for (const Row &row : m_fields)
        if (const int32_t rc = rows.Add(row.data))
            return rc;
    for (const Row &row : m_fields) {
        // The first loaded number that maps to the row's current number.
        int32_t position = -1;
        // Loaded as 1, 2, 3 with the last field renumbered to 1, the rows now stand as loaded 3,
        // 1, 2 with the numbers 1, 2, 3. Loaded 1 maps to 2, loaded 2 to 3 and loaded 3 to 1, so
        // the positions come out as 2, 0, 1.
        for (size_t i = 0; i < m_loadedNumbers.size() && position < 0; ++i)
            if (MapLoaded(m_loadedNumbers[i]) == row.data.rfprfns)
                position = static_cast<int32_t>(i);
        // When two rows share a number, both find the same position and it is stored once, so
        // positions can be shorter than rows. A caller that pairs them by index needs unique
        // numbers.
        if (position >= 0 && positions.Find(position) < 0)
            if (const int32_t rc = positions.InsertAt(positions.GetCount(), position))
                return rc;
    }
    return 0;
}

bool RfpNamesListData::GetSelectedFields(ZTObjArr &keys) {
    keys.Reset(0);
    ZTKeyArr selection;
    if (!m_listControl || m_listControl->GetSelection(selection) != 0)
        return false;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (ValidRow(selection.GetAt(i))) {
            const rfpData &row = GetField(selection.GetAt(i));
            if (keys.Add(rfpKeyObj(row.rfpraskeyi, row.rfprfns)) != 0)
                break;
        }
    return keys.GetCount() > 0;
}

bool RfpNamesListData::GetSelectedLoadedFields(ZTObjArr &keys) {
    keys.Reset(0);
    ZTKeyArr selection;
    if (!m_listControl || m_listControl->GetSelection(selection) != 0)
        return false;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        if (!ValidRow(selection.GetAt(i)))
            continue;
        const rfpData &row = GetField(selection.GetAt(i));
        int32_t found = 0;
        int16_t loaded = 0;
        // Counts the rows that hold this number now. With two holders the selection can't be tied
        // to one stored field and the call fails, perhaps with some keys already in the array, so
        // keys mustn't be used after false.
        for (const Row &other : m_fields)
            if (other.data.rfprfns == row.rfprfns) {
                ++found;
                loaded = other.loaded;
            }
        if (found != 1)
            return false;
        if (keys.Add(rfpKeyObj(row.rfpraskeyi, loaded)) != 0)
            return false;
    }
    return keys.GetCount() > 0;
}

void RfpNamesListData::SelectRowsByKey(const ZTObjArr &keys) {
    if (!m_listControl)
        return;
    ZTKeyArr indexes;
    for (int32_t k = 0; k < keys.GetCount(); ++k) {
        const auto *key = dynamic_cast<const rfpKeyObj *>(keys.GetAt(k));
        for (int32_t i = 0; key && i < GetFieldCount(); ++i)
            if (GetField(i).rfpraskeyi == key->rfpraskeyi && GetField(i).rfprfns == key->rfprfns &&
                indexes.Find(i) < 0 && indexes.InsertAt(indexes.GetCount(), i) != 0)
                return;
    }
    ZTDiscard(m_listControl->SetSelection(indexes), "the control keeps its selection when it cannot take this one");
}

int32_t RfpNamesListData::SelectedRow() {
    ZTKeyArr selection;
    if (!m_listControl || m_listControl->GetSelection(selection) != 0 || selection.GetCount() == 0)
        return -1;
    return selection.GetAt(0);
}

void RfpNamesListData::RememberCurrent() {
    const int32_t row = SelectedRow();
    // The loaded number serves as the mark, since index and current number may both change before
    // ReselectCurrent looks for the row.
    m_hasRemembered = ValidRow(row);
    if (m_hasRemembered)
        m_remembered = m_fields[static_cast<size_t>(row)].loaded;
}

void RfpNamesListData::ReselectCurrent() {
    if (!m_hasRemembered || !m_listControl)
        return;
    for (int32_t i = 0; i < GetFieldCount(); ++i)
        if (m_fields[static_cast<size_t>(i)].loaded == m_remembered) {
            m_listControl->SelectRow(i);
            return;
        }
}

int32_t RfpNamesListData::NumberAfterSecondLast(const std::vector<Row> &rows) const {
    // In ascending rows with the page element at the end, this is the next free regular number: 1,
    // 2, 99 gives 3.
    return rows.size() < 2 ? 1 : rows[rows.size() - 2].data.rfprfns + 1;
}

void RfpNamesListData::SetFieldNumber(int32_t rowIndex, int32_t value) {
    const auto number = static_cast<int16_t>(value);
    if (!ValidRow(rowIndex) || !(number > 0 || (number == m_pageElement && m_pageElement == 0)))
        return;
    // Has to come before m_fields changes, while the selected index still names the same row.
    RememberCurrent();
    std::vector<Row> rows = m_fields;
    Row changed = rows[static_cast<size_t>(rowIndex)];
    rows.erase(rows.begin() + rowIndex);
    // With page element 99, setting the 2 of 1, 2, 3, 99 to 99 turns the old holder into 3 + 1 =
    // 4, and the rows end as 1, 3, 4, 99. With page element 0 the old holder stands first in
    // ascending rows and ends up as 1.
    changed.data.rfprfns = number;
    // The field that was the page element gives the number up.
    if (number == m_pageElement && !rows.empty() && rows.back().data.rfprfns == m_pageElement)
        rows.back().data.rfprfns = static_cast<int16_t>(rows.size() <= 2 ? 1 : NumberAfterSecondLast(rows));
    // Numbers 1, 2, 3, 4 with the last set to 2: the row goes in before the old 2, giving 1, 2, 2,
    // 3, and the pass below turns this into 1, 2, 3, 4. A gap stops the shift: 1, 2, 5, 7 with the
    // last set to 2 becomes 1, 2, 3, 5. Both steps count on ascending rows.
    auto at = std::find_if(rows.begin(), rows.end(), [&](const Row &r) { return r.data.rfprfns >= number; });
    rows.insert(at, changed);
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].data.rfprfns == rows[i - 1].data.rfprfns)
            rows[i].data.rfprfns = static_cast<int16_t>(rows[i].data.rfprfns + 1);
    m_fields = rows;
    if (ResetRowKeys() == 0)
        ReselectCurrent();
}

// Compares every pair, because equal numbers needn't stand side by side while the list is sorted
// by text.
bool RfpNamesListData::HasRepeatedNumbers() const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        for (size_t j = i + 1; j < m_fields.size(); ++j)
            if (m_fields[i].data.rfprfns == m_fields[j].data.rfprfns)
                return true;
    return false;
}

ZTCellRenderer2 *RfpNamesListData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    const int32_t index = GetRowIndex(rowKey);
    if (columnId != kPageElement || !ValidRow(index))
        return MCInplData2::GetCellGraphic(columnId, rowKey);
    return GetField(index).rfprfns == m_pageElement ? m_marker.get() : nullptr;
}

ZTWString RfpNamesListData::GetCellText(int32_t columnId, int32_t rowKey) {
    using namespace rfp_names_list;
    const int32_t index = GetRowIndex(rowKey);
    if (!ValidRow(index))
        return ZTWString();
    const rfpData &row = GetField(index);
    switch (columnId) {
    case kNumber:
        return ZTWStringFromInt(row.rfprfns);
    case kPage:
        // Layout types 0, 1 and 3 settle the page for all fields; with the others the field's own
        // rfpsnrs decides, 0 for left and anything else for right.
        switch (m_layout.rastyps) {
        case 0:
            return GetTextById(kLeftPageText);
        case 1:
            return GetTextById(kRightPageText);
        case 3:
            return GetTextById(kAnyPageText);
        default:
            return GetTextById(row.rfpsnrs != 0 ? kRightPageText : kLeftPageText);
        }
    case kAdditionalName:
        return row.rfppnac;
    case kDepartment: {
        const int32_t found = m_departments.FindKey(row.rfpdepkeyi);
        return found >= 0 ? *m_departments.GetTextAt(found) : ZTWString();
    }
    case kX:
        return Measure(row.rfppoxi, 0);
    case kY:
        return Measure(row.rfppoyi, 1);
    case kElementLayout:
    case kWidth:
    case kHeight: {
        const RasterElement *layout =
            m_factory ? RasterMgr(m_factory).GetRasterElement(rafKeyObj(row.rfprafkeyi), 1) : nullptr;
        if (!layout)
            return ZTWString();
        if (columnId == kElementLayout)
            return layout->GetData().rafbezc;
        return columnId == kWidth ? Measure(layout->GetData().rafbrei, 0) : Measure(layout->GetData().rafhoei, 1);
    }
    default:
        return ZTWString();
    }
}

int32_t RfpNamesListData::GetCellChoices(int32_t columnId, int32_t rowKey, LBArray2 &choices, int32_t &current) {
    choices.Reset(0);
    current = -1;
    const int32_t index = GetRowIndex(rowKey);
    if (!ValidRow(index))
        return 0;
    const rfpData &row = GetField(index);
    const LBArray2 *from = columnId == kPageElement ? &m_pageElementChoices
                           : columnId == kDepartment ? &m_departments
                                                     : nullptr;
    if (!from)
        return 0;
    for (int32_t i = 0; i < from->GetCount(); ++i)
        if (choices.Add(*from->GetTextAt(i), from->GetKeyAt(i)) != 0)
            return 0;
    const int32_t key = columnId == kPageElement ? row.rfprfns : row.rfpdepkeyi;
    int32_t found = -1;
    // At page element 0 "No" has its key too: the field that is the page element shows "Yes".
    for (int32_t i = 0; i < from->GetCount() && found < 0; ++i)
        if (from->GetKeyAt(i) == key && (columnId == kDepartment || i > 0))
            found = i;
    current = found < 0 ? 0 : found;
    return 0;
}

int32_t RfpNamesListData::SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    const int32_t index = GetRowIndex(rowKey);
    if (!ValidRow(index))
        return 0;
    // The reference points into m_fields, which SetFieldNumber assigns anew, so it mustn't be used
    // after that call.
    rfpData &row = m_fields[static_cast<size_t>(index)].data;
    switch (columnId) {
    case kNumber:
        SetFieldNumber(index, static_cast<int16_t>(rfp_names_list::Atoi(text)));
        break;
    case kAdditionalName:
        row.rfppnac = text.GetLength() > kNameLimit ? text.Mid(0, kNameLimit) : text;
        break;
    case kDepartment:
        for (int32_t i = 0; i < m_departments.GetCount(); ++i)
            if (*m_departments.GetTextAt(i) == text) {
                row.rfpdepkeyi = m_departments.GetKeyAt(i);
                break;
            }
        break;
    default:
        break;
    }
    return 0;
}

int32_t RfpNamesListData::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    const int32_t rowIndex = GetRowIndex(rowKey);
    if (!ValidRow(rowIndex) || index < 0)
        return 0;
    if (columnId == kPageElement && index < m_pageElementChoices.GetCount()) {
        // "Yes" gives the row the page element's number. "No" gives the number after the
        // second-to-last row: with 1, 2, 99 the 99 becomes 3. Going through SetCellText puts
        // choices under the same rules as typed numbers.
        const int32_t number = index != 0 ? m_pageElement : NumberAfterSecondLast(m_fields);
        return SetCellText(kNumber, rowKey, ZTWStringFromInt(number));
    }
    if (columnId == kDepartment && index < m_departments.GetCount())
        return SetCellText(kDepartment, rowKey, *m_departments.GetTextAt(index));
    return 0;
}

int32_t RfpNamesListData::SortColumnId() {
    const int32_t position = GetSortColumn();
    return GetColumnIdAt(position < 0 ? 0 : position);
}

bool RfpNamesListData::IsSortedByNumber() {
    // The test for a set sort column comes first, because SortColumnId names the first column when
    // none is set.
    return GetSortColumn() >= 0 && !m_sortDescending && SortColumnId() == kNumber;
}

int32_t RfpNamesListData::CanMoveRows() {
    if (!IsSortedByNumber() || !m_listControl)
        return 0;
    return m_listControl->GetSelectedCount() == 1;
}

int32_t RfpNamesListData::MoveRows(int32_t target, const ZTKeyArr &indexes) {
    if (indexes.GetCount() != 1 || !m_listControl || m_listControl->GetSelectedCount() != 1)
        return 0;
    const int32_t dragged = indexes.GetAt(0);
    if (!ValidRow(dragged) || target == dragged || target >= GetFieldCount() || target < 0)
        return 0;
    // The dropped row takes the number after the row above the target: in 1, 2, 3, 4, dropping the
    // last at index 1 gives it 1 + 1 = 2, and the old 2 and 3 become 3 and 4.
    const int32_t number = target == 0 ? 1 : GetField(target - 1).rfprfns + 1;
    SetFieldNumber(dragged, number);
    ReselectCurrent();
    Sort();
    return 0;
}

void RfpNamesListData::SortRows(ZTKeyArr &keys) {
    // m_fields itself is put in order and the keys are written from it at the end, so a list index
    // and an m_fields index keep naming the same row.
    const int32_t column = SortColumnId();
    auto byNumber = [](const Row &a, const Row &b) { return a.data.rfprfns < b.data.rfprfns; };
    if (column == kNumber) {
        // Layout type 2 is ordered by number alone; the others are grouped by rfpsnrs first and by
        // number within it.
        if (m_layout.rastyps == 2)
            std::stable_sort(m_fields.begin(), m_fields.end(), byNumber);
        else
            std::stable_sort(m_fields.begin(), m_fields.end(), [&](const Row &a, const Row &b) {
                if (a.data.rfpsnrs != b.data.rfpsnrs)
                    return a.data.rfpsnrs < b.data.rfpsnrs;
                return byNumber(a, b);
            });
    } else if (column == kAdditionalName || column == kDepartment) {
        // The texts are gathered before m_fields is touched, because GetCellText finds the row
        // through the list's index, which matches m_fields only until the reordering begins.
        std::vector<std::pair<ZTWString, Row>> texts;
        for (const Row &row : m_fields)
            texts.emplace_back(GetCellText(column, row.key), row);
        std::stable_sort(texts.begin(), texts.end(),
                         [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
        for (size_t i = 0; i < texts.size(); ++i)
            m_fields[i] = texts[i].second;
    } else {
        return;
    }
    if (m_sortDescending)
        std::reverse(m_fields.begin(), m_fields.end());
    keys.FreeBlock();
    for (const Row &row : m_fields)
        if (keys.InsertAt(keys.GetCount(), row.key) != 0)
            return;
}

void RfpNamesListData::Sort() { Resort(); }
