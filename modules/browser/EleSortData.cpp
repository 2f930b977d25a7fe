/*
 * Keeps the rows of one page range as a key list that can be reordered, and computes position
 * numbers from that order. Load first builds one record per element, then sorts the element keys
 * into groups, one per page range. ShowGroup makes a group current, and MoveRow edits its keys in
 * place, so the groups themselves carry the new order. Both end in Renumber, which hands the
 * classes of the whole current group to AssignPositionNumbers. Cells are looked up by element key:
 * the group's key list gives the position, the shared record table the texts. The columns need
 * DefineColumns, which also creates the marks.
 */
#include "modules/browser/EleSortData.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/PositionNumbers.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>
#include <new>
#include <set>
#include <string>

namespace ele_sort_data {

// The block goes into the upper 16 bits and the number into the lower ones: Text(6, 2391) is 6 *
// 65536 + 2391 = 395607. A number above 65535 would spill into the block.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

struct ColumnDef {
    int32_t id;
    int32_t flags;
    int32_t title;
    int16_t width;
};

// Columns are added in the order of this table, which differs from the order of their ids.
// GetCellText and GetCellGraphic go by id, so entries can change places without touching them.
constexpr ColumnDef kColumns[] = {
    {EleSortData::kPosition, 0x20B, Text(6, 2391), 55}, {EleSortData::kId, 0x201, Text(6, 2343), 40},
    {EleSortData::kName, 0x201, Text(6, 1498), 100},    {EleSortData::kGlobal, 0x203, Text(6, 2392), 14},
    {EleSortData::kOldNumber, 0x203, Text(6, 2393), 50}, {EleSortData::kNewNumber, 0x203, Text(6, 2394), 50},
    {EleSortData::kPage, 0x201, Text(6, 2395), 50},
};
constexpr int32_t kFieldTitle = Text(6, 2396);

// Digits and the minus sign are plain ASCII, so widening char by char to UTF-16 gives the right
// text.
ZTWString Decimal(int64_t value) {
    const std::string digits = std::to_string(value);
    return ZTWString(std::u16string(digits.begin(), digits.end()).c_str());
}

// Compares by kavkeyi alone; entries of another type are passed over.
bool HasVariant(const ZTObjArr &variants, int32_t key) {
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (const auto *variant = dynamic_cast<const kavKeyObj *>(variants.GetAt(i)); variant && variant->kavkeyi == key)
            return true;
    return false;
}

} // namespace ele_sort_data

namespace esd = ele_sort_data;

EleSortInfo::EleSortInfo(Element &element) : m_element(element) {}

// This is the key FindInfo searches by, and the same number serves as row key in the list and in
// the groups.
int32_t EleSortInfo::Hash() const {
    return m_element.GetData().prokeyi;
}

// LoadRecords leaves out elements with protyps 2, so for its records the proptys branch applies.
int32_t EleSortInfo::GetNumberingClass() const {
    return m_element.GetData().protyps == 2 ? 2 : m_element.GetData().proptys;
}

ZTWString EleSortInfo::GetName() const {
    return m_element.GetData().probezc;
}

ZTWString EleSortInfo::GetFieldText(int32_t index) const {
    return m_element.GetFreeFieldText(index, 0);
}

ZTWString EleSortInfo::GetPageText() const {
    const proData &row = m_element.GetData();
    ZTWString text = esd::Decimal(row.prosnei);
    // First page 4 and last page 4 give "4"; 4 and 7 give "4 - 7".
    if (row.prosnli != row.prosnei) {
        text += ZTWString(u" - ");
        text += esd::Decimal(row.prosnli);
    }
    return text;
}

// The count check is a shortcut: fewer element variants than document variants cannot cover them.
// It relies on documentVariants holding no key twice, which LoadRecords ensures. A sufficient
// count is not enough: document {3, 5} against element {5, 7} passes the check, then fails on 3.
void EleSortInfo::SetVariantCoverage(const ZTObjArr &documentVariants, const ZTObjArr &elementVariants) {
    m_inAllVariants = elementVariants.GetCount() >= documentVariants.GetCount() ? 1 : 0;
    for (int32_t i = 0; m_inAllVariants && i < documentVariants.GetCount(); ++i) {
        const auto *variant = dynamic_cast<const kavKeyObj *>(documentVariants.GetAt(i));
        if (!variant || !esd::HasVariant(elementVariants, variant->kavkeyi))
            m_inAllVariants = 0;
    }
}

// Once the base destructor runs, virtual calls no longer reach the overrides of this class, so the
// items are dropped here while DeleteItems still applies.
EleSortArr::~EleSortArr() {
    SetSize(0);
}

// The block comes from array new, so DeleteItems must use delete[] on the same type. A failed
// allocation gives null instead of an exception.
void *EleSortArr::NewItems(int32_t n) {
    return n > 0 ? new (std::nothrow) ZTKeyArr[static_cast<size_t>(n)] : nullptr;
}

void EleSortArr::DeleteItems(void *block) {
    delete[] static_cast<ZTKeyArr *>(block);
}

// The cast comes before the addition so that i counts items, not bytes. There is no range check;
// GetAt does that for callers outside the container.
void *EleSortArr::ItemAt(int32_t i) const {
    return static_cast<ZTKeyArr *>(m_block) + i;
}

void EleSortArr::AssignItem(void *dst, const void *src) {
    if (dst == src)
        return;
    ZTDiscard(static_cast<ZTKeyArr *>(dst)->AssignKeys(*static_cast<const ZTKeyArr *>(src)),
              "a copy out of memory leaves the item empty");
}

// Goes item by item through AssignItem because the items own key lists; copying the raw bytes
// would leave two items sharing one.
void EleSortArr::CopyItems(void *dst, const void *src, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        AssignItem(static_cast<ZTKeyArr *>(dst) + i, static_cast<const ZTKeyArr *>(src) + i);
}

ZTKeyArr *EleSortArr::GetAt(int32_t i) const {
    return i >= 0 && i < GetCount() ? static_cast<ZTKeyArr *>(ItemAt(i)) : nullptr;
}

EleSortData::EleSortData(ZTUnknown *owner, int16_t letterMode) : MCData2(-1), m_owner(owner), m_letterMode(letterMode) {
    m_name = ZTString("EleSortData");
    m_records.SetUnique(1);
}

// The renderer may still point at a mark from GetCellGraphic, so it goes first. After a partly
// failed DefineColumns some pointers are null, which delete accepts.
EleSortData::~EleSortData() {
    delete m_render;
    delete m_dot;
    delete m_dash;
}

const IxPrimitive *EleSortData::Dot() const {
    return m_dot;
}

const IxPrimitive *EleSortData::Dash() const {
    return m_dash;
}

// The drawing objects are created only where missing, so a repeated call reuses them. If one
// allocation fails, the others stay in their members for the destructor and no column is added.
int32_t EleSortData::DefineColumns() {
    if (!m_render)
        m_render = new (std::nothrow) IxPrimitiveRender(nullptr);
    if (!m_dot)
        m_dot = new (std::nothrow) IxPrimitiveOval(5, 5);
    if (!m_dash)
        m_dash = new (std::nothrow) IxPrimitiveRect(5, 0);
    if (!m_render || !m_dot || !m_dash)
        return ZTErr::ALLOCERR;
    const IxRgbColor black(0, 0, 0);
    m_dot->SetForeColor(black);
    m_dot->SetBackColor(black);
    m_dash->SetForeColor(black);
    m_dash->SetBackColor(black);
    for (const esd::ColumnDef &c : esd::kColumns)
        if (const int32_t rc = AddColumnWithTextId(c.id, c.flags | 0x200, c.title, c.width, -1, -1))
            return rc;
    const ZTWString field = GetTextById(esd::kFieldTitle);
    // The header number counts from 1 while the field index counts from 0: column id 8 is field 0
    // with title number 1, column id 17 is field 9 with number 10.
    for (int32_t i = 0; i < kFieldColumns; ++i) {
        ZTWString title = field;
        title += esd::Decimal(i + 1);
        if (const int32_t rc = AddColumnWithTitle(kFirstField + i, 0x201, title, 50, -1, -1))
            return rc;
    }
    m_cellClickOption = 0;
    return 0;
}

// Null when m_currentGroup is -1, because GetAt checks the range. The result points into m_groups,
// so changes made through it are changes to the stored order.
ZTKeyArr *EleSortData::CurrentKeys() const {
    return m_groups.GetAt(m_currentGroup);
}

// The cast holds because LoadRecords inserts nothing but EleSortInfo into m_records.
EleSortInfo *EleSortData::FindInfo(int32_t key) const {
    return static_cast<EleSortInfo *>(m_records.Find(key));
}

EleSortInfo *EleSortData::GetSortInfo(int32_t position) const {
    const ZTKeyArr *keys = CurrentKeys();
    if (!keys || position < 0 || position >= keys->GetCount())
        return nullptr;
    return FindInfo(keys->GetAt(position));
}

void EleSortData::Reset() {
    m_currentGroup = -1;
    m_changed = 0;
    m_records.Clear();
    m_groups.SetSize(0);
    ClearRows();
}

// Collects the variants to be covered, then creates a record per element with its coverage flag. A
// page element gets no record; its key goes out through pageElement, which keeps the caller's
// value if there is none. An error can leave the table half filled, and Load then resets it.
int32_t EleSortData::LoadRecords(Document &document, int32_t &pageElement) {
    ZTObjArr documentVariants;
    if (const int32_t rc = documentVariants.Add(document.GetKavKey()))
        return rc;
    ZTObjArr fileVariants;
    if (const int32_t rc = document.GetKavKeys(fileVariants))
        return rc;
    // The document's own variant is already in the list, so repeats are filtered: own 12 and file
    // variants 12 and 15 give {12, 15}. A repeat would spoil the count check in
    // SetVariantCoverage.
    for (int32_t i = 0; i < fileVariants.GetCount(); ++i) {
        const auto *variant = dynamic_cast<const kavKeyObj *>(fileVariants.GetAt(i));
        if (variant && !esd::HasVariant(documentVariants, variant->kavkeyi))
            if (const int32_t rc = documentVariants.Add(*variant))
                return rc;
    }
    ClientElementMgr elements(m_owner);
    ZTObjArr keys;
    if (const int32_t rc = elements.SelectDocumentElements(document.GetDvfKey(), keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
        Element *element = key ? elements.FindElement(*key, 0) : nullptr;
        if (!element)
            return VESKNGERR_PRO_NOTFOUND;
        if (element->GetData().protyps == 2) {
            pageElement = key->prokeyi;
            continue;
        }
        if (FindInfo(key->prokeyi))
            continue;
        auto *info = new (std::nothrow) EleSortInfo(*element);
        if (!info)
            return ZTErr::ALLOCERR;
        ZTObjArr variants;
        if (const int32_t rc = elements.GetElementVariants(key->prokeyi, variants)) {
            delete info;
            return rc;
        }
        info->SetVariantCoverage(documentVariants, variants);
        // Until Insert succeeds the record belongs to this loop, hence the delete on both error
        // paths.
        if (const int32_t rc = m_records.Insert(info)) {
            delete info;
            return rc;
        }
    }
    return 0;
}

// Adds one group per range, in range order and even when empty, so that a group can be found by
// the place of its range. The keys keep the order in which the selection delivers them.
int32_t EleSortData::LoadGroups(Document &document, const ZTDynArr &pageRanges, int32_t pageElement) {
    ClientElementMgr elements(m_owner);
    std::set<int32_t> placed;
    for (int32_t r = 0; r < pageRanges.GetCount(); ++r) {
        const auto *range = static_cast<const EleSortPageRange *>(pageRanges.GetAt(r));
        ZTObjArr keys;
        if (const int32_t rc = elements.SelectVariantElements(document.GetKavKey(), range->first, range->last, keys))
            return rc;
        ZTKeyArr group;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
            // The set spans the ranges, so an element goes into the first group that finds it.
            // With ranges 1 to 2 and 3 to 4, an element returned for both lands in the first group
            // alone. The page element is left out because it has no record and Renumber would fail
            // on it.
            if (!key || key->prokeyi == pageElement || !placed.insert(key->prokeyi).second)
                continue;
            if (const int32_t rc = group.Add(key->prokeyi))
                return rc;
        }
        if (const int32_t rc = m_groups.Add(group))
            return rc;
    }
    return 0;
}

// The records come first because they yield the page element that LoadGroups must leave out.
int32_t EleSortData::Load(Document &document, const ZTDynArr &pageRanges) {
    m_records.Clear();
    m_changed = 0;
    int32_t pageElement = 0;
    int32_t rc = LoadRecords(document, pageElement);
    if (rc == 0)
        rc = LoadGroups(document, pageRanges, pageElement);
    if (rc)
        Reset();
    return rc;
}

// An index without a group empties the list and sets the current group to -1. Showing the current
// group again just redraws, which keeps its old numbers; a switch to another group sets old and
// new numbers alike from its present order, and later moves make them differ.
int32_t EleSortData::ShowGroup(int32_t index) {
    if (index != m_currentGroup) {
        ZTKeyArr *keys = m_groups.GetAt(index);
        m_currentGroup = keys ? index : -1;
        ClearRows();
        int32_t rc = 0;
        if (keys) {
            rc = m_rows.CopyFrom(*keys);
            // An empty group is skipped: its last position would be -1, which Renumber reads as
            // the end of the list.
            if (rc == 0 && keys->GetCount() > 0)
                rc = Renumber(0, keys->GetCount() - 1, 1);
        }
        if (rc) {
            Reset();
            return rc;
        }
    }
    RedrawView();
    return 0;
}

int32_t EleSortData::Renumber(int32_t first, int32_t last, int32_t alsoOld) {
    ZTKeyArr *keys = CurrentKeys();
    if (!keys)
        return 0;
    if (last < 0)
        last = keys->GetCount() - 1;
    // The classes of the whole group are collected even for a partial range, so that index i means
    // the same row in keys, classes and numbers. A missing record ends the call here, before a
    // number has been written, and lets the loop below use FindInfo without a test.
    ZTKeyArr classes;
    for (int32_t i = 0; i < keys->GetCount(); ++i) {
        const EleSortInfo *info = FindInfo(keys->GetAt(i));
        if (!info)
            return VESKNGERR_PRO_NOTFOUND;
        if (const int32_t rc = classes.Add(info->GetNumberingClass()))
            return rc;
    }
    ZTKeyArr numbers;
    if (const int32_t rc = AssignPositionNumbers(m_owner, classes, numbers, m_letterMode))
        return rc;
    // Writes only the requested rows, cut to the list: in a group of five, first 2 and last -1
    // write rows 2 to 4.
    for (int32_t i = std::max(first, 0); i <= last && i < keys->GetCount(); ++i) {
        EleSortInfo *info = FindInfo(keys->GetAt(i));
        info->m_newNumber = FormatPositionNumber(numbers.GetAt(i), classes.GetAt(i), 1, m_letterMode);
        if (alsoOld)
            info->m_oldNumber = info->m_newNumber;
    }
    return 0;
}

int32_t EleSortData::MoveRow(int32_t from, int32_t to) {
    ZTKeyArr *keys = CurrentKeys();
    if (!keys || from == to || from < 0 || from >= keys->GetCount() || to < 0 || to >= keys->GetCount())
        return 0;
    const int32_t key = keys->GetAt(from);
    // The target counts in the list after the removal, so the row ends exactly at it: moving 0 to
    // 2 in A B C D gives B C D, then B C A D. Positions 0 to 2 have changed, and just these are
    // renumbered, with the old numbers kept for comparison.
    keys->RemoveAt(from);
    if (const int32_t rc = keys->InsertAt(to, key))
        return rc;
    m_changed = 1;
    ClearRows();
    if (const int32_t rc = m_rows.CopyFrom(*keys))
        return rc;
    return Renumber(std::min(from, to), std::max(from, to), 0);
}

// The row key is an element key. One that belongs to another group has a record but no position
// here, and gives empty text.
ZTWString EleSortData::GetCellText(int32_t columnId, int32_t rowKey) {
    const ZTKeyArr *keys = CurrentKeys();
    const int32_t position = keys ? keys->Find(rowKey) : -1;
    const EleSortInfo *info = position >= 0 ? FindInfo(rowKey) : nullptr;
    if (!info)
        return ZTWString();
    switch (columnId) {
    case kPosition:
        return esd::Decimal(position + 1);
    case kId:
        return esd::Decimal(rowKey);
    case kName:
        return info->GetName();
    case kOldNumber:
        return info->m_oldNumber;
    case kNewNumber:
        return info->m_newNumber;
    case kPage:
        return info->GetPageText();
    default:
        break;
    }
    if (columnId >= kFirstField && columnId < kFirstField + kFieldColumns)
        return info->GetFieldText(columnId - kFirstField);
    return ZTWString();
}

// Both marks share one renderer, so the returned pointer draws whatever mark was set last and must
// be used before the next call. The last mark is cleared first, so that a cell without a mark does
// not report the one before it.
ZTCellRenderer2 *EleSortData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    m_lastMark = nullptr;
    const ZTKeyArr *keys = CurrentKeys();
    const EleSortInfo *info = keys && keys->Find(rowKey) >= 0 ? FindInfo(rowKey) : nullptr;
    if (columnId != kGlobal || !info || !m_render)
        return nullptr;
    IxPrimitive *mark = info->m_inAllVariants ? static_cast<IxPrimitive *>(m_dot) : static_cast<IxPrimitive *>(m_dash);
    if (!mark)
        return nullptr;
    m_lastMark = mark;
    m_render->SetPrimitive(mark);
    return m_render;
}
