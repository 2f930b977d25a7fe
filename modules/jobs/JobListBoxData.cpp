/*
 * Feeds the job list from a paged server search and keeps its sorting, filtering and column
 * titles. A search yields the number of hits, a page size and a request id; LoadNextPage needs all
 * three and appends the rows page by page to m_rowData. A row is known by its index there, and
 * m_rows lists the indices now visible, in display order. Searches, filters and removals all go
 * through SetVisibleRows, which sorts before it shows.
 */
#include "modules/jobs/JobListBoxData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/JobListRowData.h"
#include "datamodel/JobUserCriteriumData.h"
#include "datamodel/aufData.h"
#include "ix/core/IxAlert.h"
#include "base/core/list/MCListBas2.h"
#include "datamodel/fdfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientJobSearchMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/JobDocCorrCounterArr.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string_view>
#include <string>

namespace job_list_box_data {

// The block goes into the high 16 bits, the id into the low ones: Text(6, 0x4B5) is 0x604B5. The
// id has to stay below 0x10000, or it would run into the block.
constexpr int32_t Text(int32_t block, int32_t id) {
    return (block << 16) | id;
}

// A data column: its title text, palette-set id and the server's sort field.
struct Column {
    int32_t id;
    int32_t title;
    int32_t paletteId;
    // Read only through SortFieldOf. The entries that InitColumns builds for the numbered fields
    // carry 0 here, since theirs is computed from the id.
    int32_t sortField;
};
// The order here is the order in which the columns are added, not that of the ids: 13 comes before
// 12, and 15 stands between 7 and 8.
const Column kColumns[] = {
    {1, Text(6, 0x4B5), 20868, 0},    {2, Text(6, 0x4B6), 20869, 1},    {3, Text(6, 0x4B7), 20870, 3},
    {4, Text(6, 0x4BB), 20871, 7},    {5, Text(6, 0x4BC), 20872, 8},    {6, Text(6, 0x4BD), 20873, 9},
    {13, Text(6, 0x4CA), 20874, 10},  {12, Text(6, 0x4C7), 20875, 11},  {7, Text(6, 0x4BE), 20876, 12},
    {15, Text(6, 0x4BF), 20877, 18},  {8, Text(6, 0x4C0), 20878, 14},   {9, Text(6, 0x4C1), 20879, 15},
    {10, Text(6, 0x4C3), 20880, 16},  {11, Text(6, 0x4C4), 20881, 17},  {102, Text(6, 0x4C8), 20882, 25},
    {103, Text(6, 0x4C9), 20883, 27}, {104, Text(6, 0x4CB), 20884, 23},
};
// After the ten document fields.
const Column kColumnsAfterFields[] = {
    {115, Text(6, 0x4D8), 20985, 22}, {116, Text(6, 0x4D9), 20986, 28}, {14, Text(6, 0x4DA), 20987, 13},
    {150, Text(6, 0x43), 21188, 26},  {151, Text(6, 0x70B), 21189, 49},
};
// Ids 105 to 114 and 117 to 121. Titles, palette ids, sort fields and the members of the row are
// all found by the offset from the first id, so both runs must stay unbroken and apart from the
// ids in the tables.
constexpr int32_t kDocFieldFirst = 105, kDocFields = 10, kPageFieldFirst = 117, kPageFields = 5;
constexpr int32_t kDocFieldTitle = 0x1310001, kPageFieldTitle = 0x1330001;
// "Document field" and "Page field " before the number of a field without a name.
constexpr int32_t kDocumentFieldText = (6 << 16) | 0x4CC, kPageFieldText = (4 << 16) | 0x2E;
constexpr int32_t kCorrectionTitle = Text(6, 0x65E), kCorrectionPalette = 21088;
constexpr int32_t kStateNew = Text(6, 0x4C6), kStateInWork = Text(6, 0x4B9), kStateDone = Text(6, 0x4BA);
// Compared by value in BuildOrder when both keys are digits; as text, 10 would come before 9.
const int32_t kNumericColumns[] = {1, 14, 103, 116};

std::string Ascii(const ZTWString &text) {
    std::string out;
    for (const char16_t *p = text.GetText(); *p; ++p)
        out += *p < 0x80 ? static_cast<char>(*p) : '?';
    return out;
}

// An empty text passes too. That ends the loop in LeadingNumber and lets an empty cell take part
// in the numeric comparison.
bool DigitsOnly(const ZTWString &text) {
    for (const char16_t *p = text.GetText(); *p; ++p)
        if (*p < u'0' || *p > u'9')
            return false;
    return true;
}

// Two texts of digits by their value, however long: leading zeros dropped, the longer is greater.
int32_t CompareDigits(const ZTWString &a, const ZTWString &b) {
    // Both texts must hold digits only; nothing is converted, so nothing can overflow. For 007 and
    // 10 the zeros go, 7 is shorter than 10 and the answer is -1. For 12 and 13 the lengths match
    // and the first differing digit decides. An empty text equals 0, as both end up empty.
    const char16_t *x = a.GetText(), *y = b.GetText();
    while (*x == u'0')
        ++x;
    while (*y == u'0')
        ++y;
    const std::u16string_view left(x), right(y);
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    const int order = left.compare(right);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Trailing characters go until only digits are left ("4-5" gives "4").
ZTWString LeadingNumber(const ZTWString &text) {
    ZTWString out = text;
    // Stops at the latest at the empty text, which passes DigitsOnly: 12a-7 gives 12, a5 gives an
    // empty text.
    while (!DigitsOnly(out))
        out = out.Mid(0, out.GetLength() - 1);
    return out;
}

ZTWString UpToCr(const ZTWString &text) {
    const int32_t cr = text.Find(u"\r");
    return cr < 0 ? text : text.Mid(0, cr);
}

bool IsNumeric(int32_t columnId) {
    return std::find(std::begin(kNumericColumns), std::end(kNumericColumns), columnId) != std::end(kNumericColumns);
}

// kKindOther in the set stands for every type except document, element and asset; those three
// match by their own number only.
bool InKinds(const ZTKeyArr &kinds, int32_t objectType) {
    if (kinds.Find(objectType) >= 0)
        return true;
    const bool other = objectType != JobListBoxData::kKindDocument && objectType != JobListBoxData::kKindElement &&
                       objectType != JobListBoxData::kKindAsset;
    return other && kinds.Find(JobListBoxData::kKindOther) >= 0;
}

} // namespace job_list_box_data

using namespace job_list_box_data;

JobListBoxData::JobListBoxData(IModuleApp *app) : MCData2(kListId), m_app(app) {
    m_name = ZTString("JobListBoxData");
    // The palette acts on several selected jobs at once.
    m_cellClickOption = 1;
}

JobListBoxData::~JobListBoxData() = default;

int16_t JobListBoxData::GetDefaultColumnWidth(int32_t columnId) {
    switch (columnId) {
    case 1:
        return 35;
    case 2:
        return 130;
    case 3:
        return 80;
    case 5:
        return 90;
    case 6:
    case 7:
    case 12:
    case 13:
        return 110;
    case 10:
        return 100;
    case 11:
        return 160;
    case 102:
    case 103:
        return 70;
    default:
        return 50;
    }
}

int32_t JobListBoxData::GetDefaultColumnFlags(int32_t columnId) {
    return columnId >= kPageFieldFirst && columnId < kPageFieldFirst + kPageFields ? 513 : 1;
}

// Document fields 105 to 114 map to 29 to 38 and page fields 117 to 121 to 39 to 43, so column 107
// gives 31. An unknown id gives 0, which is also the field of column 1; a caller cannot tell a
// miss by it.
int32_t JobListBoxData::SortFieldOf(int32_t columnId) {
    for (const Column &c : kColumns)
        if (c.id == columnId)
            return c.sortField;
    for (const Column &c : kColumnsAfterFields)
        if (c.id == columnId)
            return c.sortField;
    if (columnId >= kDocFieldFirst && columnId < kDocFieldFirst + kDocFields)
        return 29 + columnId - kDocFieldFirst;
    if (columnId >= kPageFieldFirst && columnId < kPageFieldFirst + kPageFields)
        return 39 + columnId - kPageFieldFirst;
    return 0;
}

// A repeated call only clears the rows: the columns are added once, so titles and flags set since
// then survive.
void JobListBoxData::InitColumns() {
    ClearRows();
    if (GetColumnCount() > 0)
        return;
    auto add = [this](const Column &c) {
        ZTDiscard(AddColumnWithTitle(c.id, GetDefaultColumnFlags(c.id), GetTextById(c.title),
                                     GetDefaultColumnWidth(c.id), c.paletteId, -1),
                  "the ids are distinct; a column lost to memory is only not shown");
    };
    for (const Column &c : kColumns)
        add(c);
    for (int32_t n = 0; n < kDocFields; ++n)
        add({kDocFieldFirst + n, kDocFieldTitle + n, 20886 + n, 0});
    for (const Column &c : kColumnsAfterFields)
        add(c);
    for (int32_t n = 0; n < kPageFields; ++n)
        add({kPageFieldFirst + n, kPageFieldTitle + n, 20989 + n, 0});
    for (int32_t kind = 0; kind < JobListCorrCounter::kKinds; ++kind)
        ZTDiscard(
            AddColumnWithTextId(kCorrectionFirst + kind, 3, kCorrectionTitle + kind, 20, kCorrectionPalette + kind, -1),
            "the ids are distinct; a column lost to memory is only not shown");
    // The flag may have been set before the columns existed, when there was nothing to hide; this
    // applies it to the new columns.
    SetShowCorrectionCounts(m_corrections);
}

// Changes only the hidden bit and keeps the other flags of the column. LoadNextPage reads the same
// flag to decide whether the counts of a page are fetched with it; nothing is fetched here.
void JobListBoxData::SetShowCorrectionCounts(int32_t flag) {
    m_corrections = flag;
    for (int32_t kind = 0; kind < JobListCorrCounter::kKinds; ++kind) {
        const int32_t id = kCorrectionFirst + kind;
        if (GetColumnPosition(id) < 0)
            continue;
        const int32_t flags = GetColumnFlags(id);
        SetColumnFlags(id, flag ? (flags & ~kColumnHidden) : (flags | kColumnHidden));
    }
}

// Fetches the texts again by their ids. The document and page field titles are left alone, because
// they depend on the catalogue type and are set by UpdateFieldTitles.
void JobListBoxData::ResetColumnTitles() {
    for (const Column &c : kColumns)
        if (c.id <= 15 || c.id == 102 || c.id == 103 || c.id == 104)
            SetColumnTitle(c.id, GetTextById(c.title), -1);
    for (const Column &c : kColumnsAfterFields)
        if (c.id == 115 || c.id == 116)
            SetColumnTitle(c.id, GetTextById(c.title), -1);
}

// -1 matches no column id, so the next BuildOrder has to work out the order afresh.
void JobListBoxData::ResetSortCache() {
    m_cachedSortColumn = -1;
    m_cachedDescending = 0;
    m_cachedOrder.clear();
}

// With the server's sort column at -1 and the sort cache reset, BuildOrder cannot reuse an order
// of the earlier result. The field titles and the type and language they belong to stay, so a next
// result of the same type need not read them again.
void JobListBoxData::Clear() {
    ClearRows();
    m_rowData.Reset(0);
    m_counters.clear();
    m_filter = -1;
    m_criteria.reset();
    m_found = m_pageSize = m_requestId = 0;
    m_serverSortColumn = -1;
    m_serverDescending = 0;
    m_pageErrorShown = 0;
    ResetSortCache();
}

// m_sortColumn is a position among the columns, not an id. A position out of range falls back to
// the first column; 0 is returned while there are no columns.
int32_t JobListBoxData::GetSortColumnId() {
    const int32_t count = GetColumnCount();
    if (count == 0)
        return 0;
    return GetColumnIdAt(m_sortColumn < 0 || m_sortColumn >= count ? 0 : m_sortColumn);
}

int32_t JobListBoxData::GetSortFieldId() {
    return SortFieldOf(GetSortColumnId());
}

int32_t JobListBoxData::LoadByFilter(int32_t filter, const ZTObjArr &keys, int32_t completedToo, int32_t allPages) {
    return Search(nullptr, filter, keys, completedToo, allPages);
}

int32_t JobListBoxData::LoadByCriteria(const JobUserCriteriumData &criteria, int32_t completedToo, int32_t allPages) {
    return Search(&criteria, -1, ZTObjArr(), completedToo, allPages);
}

// The server sorts by the current sort column, then the first pages are loaded, at most
// kPagesAtOnce unless allPages is set. An error in the search or in one of these pages clears the
// list, so no half-loaded result stays on view.
int32_t JobListBoxData::Search(const JobUserCriteriumData *criteria, int32_t filter, const ZTObjArr &keys,
                               int32_t completedToo, int32_t allPages) {
    Clear();
    m_filter = filter;
    if (criteria) {
        m_criteria.reset(new JobUserCriteriumData(*criteria));
        if (!m_criteria)
            return ZTErr::ALLOCERR;
    }
    const int32_t sortColumn = GetSortColumnId();
    const int32_t descending = m_sortDescending ? 1 : 0;
    ClientJobSearchMgr search(m_app ? m_app->GetDataModelFactory() : nullptr);
    int32_t rc = criteria ? search.SearchJobsByUserCriterium(*criteria, SortFieldOf(sortColumn), completedToo,
                                                             descending, m_found, m_pageSize, m_requestId)
                          : search.SearchJobsByFilter(filter, keys, SortFieldOf(sortColumn), completedToo, descending,
                                                      m_found, m_pageSize, m_requestId);
    if (rc == 0) {
        // Tells BuildOrder that for this column the plain row order is already the sorted one, and
        // its reverse the other direction.
        m_serverSortColumn = sortColumn;
        m_serverDescending = descending;
        if (m_found > 0 && m_pageSize > 0) {
            // Rounds up: 41 hits at 20 to the page give 40 / 20 + 1 = 3 pages, 40 hits give 39 /
            // 20 + 1 = 2.
            int32_t pages = (m_found - 1) / m_pageSize + 1;
            if (!allPages)
                pages = std::min(pages, kPagesAtOnce);
            for (int32_t i = 0; i < pages && rc == 0; ++i)
                rc = LoadNextPage();
        }
    }
    if (rc != 0) {
        Clear();
        return rc;
    }
    // Every hit becomes visible, also those whose rows are not loaded. The list has its full
    // length at once, and GetCellText loads the missing page when a cell asks for it.
    ZTKeyArr all;
    for (int32_t row = 0; row < m_found && rc == 0; ++row)
        rc = all.Add(row);
    return rc != 0 ? rc : SetVisibleRows(all);
}

// Appends the page that follows the loaded rows. Pages count from 0: with 40 rows loaded at 20 to
// the page, 40 / 20 = 2 asks for the third. Without a result it returns 0 and adds nothing, so a
// loop around it needs its own end.
int32_t JobListBoxData::LoadNextPage() {
    if (m_found == 0 || m_pageSize == 0)
        return 0;
    const int32_t loaded = GetLoadedCount();
    if (loaded >= m_found)
        return kNoMoreJobs;
    ZTObjArr page;
    const int32_t rc = ClientJobSearchMgr(m_app ? m_app->GetDataModelFactory() : nullptr)
                           .GetFoundJobs(m_requestId, loaded / m_pageSize, page);
    if (rc != 0)
        return rc;
    ZTKeyArr jobs;
    // A page with more rows than the hits still expected is cut off at m_found, since valid row
    // indices end there.
    for (int32_t i = 0; i < page.GetCount() && GetLoadedCount() < m_found; ++i) {
        const auto *row = static_cast<const JobListRowData *>(page.GetAt(i));
        if (const int32_t added = m_rowData.Add(*row))
            return added;
        if (jobs.Add(row->jobKey) != 0)
            return ZTErr::ALLOCERR;
    }
    // A page without rows would ask for the same page for ever.
    if (page.GetCount() == 0)
        return kNoMoreJobs;
    // The first page of a result replaces the counts, later pages add theirs.
    return m_corrections ? LoadCorrectionCounts(jobs, loaded == 0 ? 1 : 0) : 0;
}

// Each requested job gets a counter, also one for which no entry comes back. emplace keeps a
// counter that is already there, and the entries then overwrite single counts in it.
int32_t JobListBoxData::LoadCorrectionCounts(const ZTKeyArr &jobKeys, int32_t clear) {
    if (clear)
        m_counters.clear();
    ZTObjArr request;
    for (int32_t i = 0; i < jobKeys.GetCount(); ++i) {
        const int32_t job = jobKeys.GetAt(i);
        if (const int32_t rc = request.Add(aufKeyObj(job)))
            return rc;
        m_counters.emplace(job, JobListCorrCounter(job));
    }
    JobDocCorrCounterArr entries;
    if (const int32_t rc =
            ClientKorMgr(m_app ? m_app->GetDataModelFactory() : nullptr).LoadJobMarkSymbols(request, entries))
        return rc;
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const JobDocCorrCounter &entry = entries.GetAt(i);
        auto found = m_counters.find(entry.job);
        // symbol is used as an index into counts, so a value outside 0 to kKinds - 1 is dropped,
        // as is an entry for a job without a counter.
        if (found != m_counters.end() && entry.symbol >= 0 && entry.symbol < JobListCorrCounter::kKinds)
            found->second.counts[entry.symbol] = entry.count;
    }
    return 0;
}

// Null when no counts were loaded for the job. The pointer leads into m_counters and is valid only
// until that is cleared.
const JobListCorrCounter *JobListBoxData::GetCounter(int32_t jobKey) const {
    auto found = m_counters.find(jobKey);
    return found == m_counters.end() ? nullptr : &found->second;
}

// Null for an index out of range and also for a hit whose page is not loaded yet, so loops that
// run up to m_found must test the result.
JobListRowData *JobListBoxData::GetRowAt(int32_t row) const {
    return row >= 0 && row < m_rowData.GetCount() ? static_cast<JobListRowData *>(m_rowData.GetAt(row)) : nullptr;
}

// Returns the index in m_rowData, not the display position. With loadMore set, pages are loaded
// until the job turns up, so a key that is not in the result can fetch all the remaining pages.
int32_t JobListBoxData::FindRow(int32_t jobKey, int32_t loadMore) {
    int32_t from = 0;
    for (;;) {
        for (int32_t row = from; row < GetLoadedCount(); ++row)
            if (GetRowAt(row)->jobKey == jobKey)
                return row;
        // The next round looks only at the new rows. A load that succeeds without adding a row, as
        // with a page size of 0, ends the search too; otherwise the loop would never finish.
        from = GetLoadedCount();
        if (!loadMore || from >= m_found || LoadNextPage() != 0 || GetLoadedCount() == from)
            return -1;
    }
}

JobListRowData *JobListBoxData::GetRowOfJob(int32_t jobKey) const {
    for (int32_t row = 0; row < GetLoadedCount(); ++row)
        if (GetRowAt(row)->jobKey == jobKey)
            return GetRowAt(row);
    return nullptr;
}

// Negative both for a job that was not found and for one that is loaded but filtered out of
// m_rows.
int32_t JobListBoxData::GetVisibleRowOfJob(int32_t jobKey, int32_t loadMore) {
    const int32_t row = FindRow(jobKey, loadMore);
    return row < 0 ? -1 : m_rows.Find(row);
}

// 0 stands for no job: the position is out of range or the page of that row is not loaded yet.
int32_t JobListBoxData::GetJobKeyOfVisibleRow(int32_t visibleRow) const {
    const JobListRowData *row =
        visibleRow >= 0 && visibleRow < m_rows.GetCount() ? GetRowAt(m_rows.GetAt(visibleRow)) : nullptr;
    return row ? row->jobKey : 0;
}

int32_t JobListBoxData::GetLoadedJobKeys(ZTKeyArr &keys) const {
    keys.FreeBlock();
    for (int32_t row = 0; row < GetLoadedCount(); ++row)
        if (const int32_t rc = keys.Add(GetRowAt(row)->jobKey))
            return rc;
    return 0;
}

// Takes indices into m_rowData in any order. Sorting works on a copy, so the caller's array is
// untouched and m_rows changes only when the new list is ready.
int32_t JobListBoxData::SetVisibleRows(const ZTKeyArr &rows) {
    ZTKeyArr ordered;
    if (const int32_t rc = ordered.CopyFrom(rows))
        return rc;
    SortRows(ordered);
    if (const int32_t rc = m_rows.CopyFrom(ordered))
        return rc;
    if (m_listControl)
        ResetContent();
    return 0;
}

// Keys that lead to no row are passed over. Their order has no effect because SetVisibleRows
// sorts, and once there are columns BuildOrder lists a row a single time even if its key was given
// twice.
int32_t JobListBoxData::ShowJobs(const ZTKeyArr &jobKeys, int32_t loadMore) {
    ZTKeyArr rows;
    for (int32_t i = 0; i < jobKeys.GetCount(); ++i)
        if (const int32_t row = FindRow(jobKeys.GetAt(i), loadMore); row >= 0)
            if (const int32_t rc = rows.Add(row))
                return rc;
    const int32_t rc = SetVisibleRows(rows);
    LoadCorrectionBitmaps();
    return rc;
}

void JobListBoxData::ApplyKindFilter(int32_t languageKey, const ZTKeyArr &kinds) {
    ZTKeyArr kept, keptJobs;
    // Runs to m_found, not to the loaded count. The kind of a row that is not loaded is unknown,
    // so it is kept; its job key is unknown as well and does not reach the title update.
    for (int32_t row = 0; row < m_found; ++row) {
        const JobListRowData *data = GetRowAt(row);
        if (!data || InKinds(kinds, data->objectType))
            if (kept.Add(row) != 0 || (data && keptJobs.Add(data->jobKey) != 0))
                return IxErrorAlert(ZTErr::ALLOCERR);
    }
    ResetSortCache();
    if (const int32_t rc = SetVisibleRows(kept))
        IxErrorAlert(rc);
    ZTDiscard(UpdateFieldTitles(languageKey, keptJobs), "titles that cannot be read keep their text");
    LoadCorrectionBitmaps();
}

// Leads from a job's variant key to its kav row, from there to the kat row and so to the catalogue
// type. A failed read on this way returns before any title is changed.
int32_t JobListBoxData::UpdateFieldTitles(int32_t languageKey, const ZTKeyArr &jobKeys) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    // The catalogue type of the first job whose document or element gives one.
    int32_t type = 0;
    for (int32_t i = 0; type == 0 && i < jobKeys.GetCount(); ++i) {
        const JobListRowData *row = GetRowOfJob(jobKeys.GetAt(i));
        if (!row)
            continue;
        const int32_t variant =
            row->objectType == kKindDocument || row->objectType == kKindElement ? row->objectVariantKey : 0;
        // A job on no document or element names no catalogue type.
        if (variant == 0)
            continue;
        kavData kav;
        if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(variant), kav))
            return rc;
        katData kat;
        if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(kav.kavkatkeyi), kat, 0))
            return rc;
        type = kat.katktykeyi;
    }
    // Without one from the jobs, the database's only catalogue type.
    if (type == 0) {
        // With several types in the database the type stays 0, and the fields get numbered titles.
        ZTObjArr types;
        if (ClientKtyMgr(factory).LoadAllKeys(types) == 0 && types.GetCount() == 1)
            if (const auto *only = dynamic_cast<const ktyKeyObj *>(types.GetAt(0)))
                type = only->ktykeyi;
    }
    // The names are the language's: a new language names the fields anew, also of the same type.
    if (type == m_titleType && languageKey == m_titleLanguage && !m_docFieldTitles.empty())
        return 0;
    // After a failure both title lists are empty, so the loops below change no column. The empty
    // list also keeps the early return above from applying, and the next call tries again.
    const int32_t rc = BuildFieldTitles(languageKey, type);
    for (size_t n = 0; n < m_docFieldTitles.size() && n < size_t(kDocFields); ++n)
        SetColumnTitle(kDocFieldFirst + int32_t(n), m_docFieldTitles[n], -1);
    for (size_t n = 0; n < m_pageFieldTitles.size() && n < size_t(kPageFields); ++n)
        SetColumnTitle(kPageFieldFirst + int32_t(n), m_pageFieldTitles[n], -1);
    m_titleType = type;
    m_titleLanguage = languageKey;
    if (m_listControl)
        m_listControl->Redraw();
    return rc;
}

// Fills the two title lists but not the columns. A title comes from the first source that has one:
// the translation, then the name in the catalogue type or, without such an object, in the stored
// definitions, and last a numbered text such as Document field 3.
int32_t JobListBoxData::BuildFieldTitles(int32_t languageKey, int32_t type) {
    // The built pair describes the contents of the lists, while m_titleType and m_titleLanguage
    // describe what UpdateFieldTitles last applied to the columns.
    if (type == m_builtTitleType && languageKey == m_builtTitleLanguage && !m_docFieldTitles.empty())
        return 0;
    m_docFieldTitles.clear();
    m_pageFieldTitles.clear();
    m_builtTitleType = type;
    m_builtTitleLanguage = languageKey;
    const ZTWString documentField = GetTextById(kDocumentFieldText) + ZTWString(u" ");
    const ZTWString pageField = GetTextById(kPageFieldText) + ZTWString(u" ");
    const auto numbered = [](const ZTWString &prefix, int32_t n) {
        ZTWString number;
        number.Format(u"%ld", static_cast<long>(n));
        return prefix + number;
    };
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const CatalogType *catalogType = nullptr;
    ZTObjArr definitions;
    if (type != 0 && factory) {
        catalogType = ClientCatalogTypeMgr(factory).FindCatalogType(ktyKeyObj(type));
        if (!catalogType)
            if (const int32_t rc = ClientFdfMgr(factory).LoadByObject(type, 0, definitions)) {
                m_builtTitleType = -1;
                return rc;
            }
    }
    // The stored definition's name of a free-field column ("dokvf3c"), else empty.
    const auto definedName = [&definitions](const char16_t *format, int32_t n) {
        ZTWString column;
        column.Format(format, static_cast<int>(n));
        for (int32_t r = 0; r < definitions.GetCount(); ++r)
            if (const auto *row = static_cast<const fdfData *>(definitions.GetAt(r));
                row->fdffldc.CompareNoCase(column) == 0)
                return row->fdfbezc;
        return ZTWString();
    };
    const ktyKeyObj key(type);
    const lanKeyObj language(languageKey);
    for (int32_t n = 1; n <= kDocFields; ++n) {
        // Translations are asked for by the field number plus 13, so the ten fields use 14 to 23.
        // The catalogue type counts its fields from 0, hence n - 1 below.
        ZTWString title = type != 0 && factory ? LanguageMgr(factory).GetDocumentFieldTranslation(key, 13 + n, language)
                                               : ZTWString();
        if (title.IsEmpty() && catalogType) {
            if (const FieldDef *def = catalogType->GetDocumentField(n - 1))
                title = def->GetName();
        } else if (title.IsEmpty() && type != 0) {
            title = definedName(u"dokvf%dc", n);
        }
        m_docFieldTitles.push_back(title.IsEmpty() ? numbered(documentField, n) : title);
    }
    for (int32_t n = 1; n <= kPageFields; ++n) {
        // Page fields use 21 to 25 for the translation and dpgvf1c to dpgvf5c for the stored
        // names.
        ZTWString title =
            type != 0 && factory ? LanguageMgr(factory).GetPageFieldTranslation(key, 20 + n, language) : ZTWString();
        if (title.IsEmpty() && catalogType) {
            if (const FieldDef *def = catalogType->GetPageField(n - 1))
                title = def->GetName();
        } else if (title.IsEmpty() && type != 0) {
            title = definedName(u"dpgvf%dc", n);
        }
        m_pageFieldTitles.push_back(title.IsEmpty() ? numbered(pageField, n) : title);
    }
    return 0;
}

// The values are overwritten in place, so the indices in m_rows and m_cachedOrder still lead to
// the same jobs. An update for a job that is not loaded has no effect.
void JobListBoxData::UpdateRows(const ZTObjArr &rows) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *update = static_cast<const JobListRowData *>(rows.GetAt(i));
        if (JobListRowData *row = GetRowOfJob(update->jobKey))
            ZTDiscard(row->operator=(*update), "a row of the same class takes every value");
    }
    LoadCorrectionBitmaps();
}

// Removes loaded jobs only; FindRow is told not to fetch pages. Each deletion moves the later rows
// down by one, so the visible list, the cached order and m_found have to follow in step.
int32_t JobListBoxData::RemoveJobs(const ZTKeyArr &jobKeys) {
    ZTKeyArr visible;
    if (const int32_t rc = visible.CopyFrom(m_rows))
        return rc;
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < jobKeys.GetCount(); ++i)
        if (const int32_t row = FindRow(jobKeys.GetAt(i), 0); row >= 0)
            rows.push_back(row);
    // Without duplicates, since a row deleted twice would take its neighbour with it.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Drops the removed index and lowers the greater ones: taking 2 out of 0, 2, 5 leaves 0, 4.
    // Running from the end keeps an erase from skipping an entry.
    auto shift = [](auto &indices, int32_t removed) {
        for (int32_t i = static_cast<int32_t>(indices.size()) - 1; i >= 0; --i) {
            if (indices[i] == removed)
                indices.erase(indices.begin() + i);
            else if (indices[i] > removed)
                --indices[i];
        }
    };
    // From the highest index down, so the smaller ones still to come stay right. With rows 1 and
    // 4, deleting 1 first would have turned 4 into 3.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int32_t row = *it;
        m_rowData.DeleteAt(row);
        std::vector<int32_t> copy;
        for (int32_t i = 0; i < visible.GetCount(); ++i)
            copy.push_back(visible.GetAt(i));
        shift(copy, row);
        visible.FreeBlock();
        for (const int32_t index : copy)
            if (const int32_t rc = visible.Add(index))
                return rc;
        shift(m_cachedOrder, row);
        --m_found;
    }
    return SetVisibleRows(visible);
}

// Serves both the display and SortKey. The correction columns are answered in GetCellText; here
// they come out empty like any unknown id, so sorting by one leaves the rows in their loaded
// order.
ZTWString JobListBoxData::RowText(int32_t columnId, const JobListRowData &row) const {
    if (columnId >= kDocFieldFirst && columnId < kDocFieldFirst + kDocFields) {
        // The order of the entries has to follow the column ids: 105 reads entry 0, 114 entry 9.
        const ZTWString *fields[] = {&row.objField1, &row.objField2, &row.objField3, &row.objField4, &row.objField5,
                                     &row.objField6, &row.objField7, &row.objField8, &row.objField9, &row.objField10};
        return *fields[columnId - kDocFieldFirst];
    }
    if (columnId >= kPageFieldFirst && columnId < kPageFieldFirst + kPageFields) {
        const ZTWString *fields[] = {&row.pageField1, &row.pageField2, &row.pageField3, &row.pageField4,
                                     &row.pageField5};
        return *fields[columnId - kPageFieldFirst];
    }
    switch (columnId) {
    case 1:
        return ZTWStringFromInt(row.jobKey);
    case 2:
        return row.jobTitle;
    case 3:
        return row.jobState == 1   ? GetTextById(kStateNew)
               : row.jobState == 2 ? GetTextById(kStateInWork)
               : row.jobState == 3 ? GetTextById(kStateDone)
                                   : ZTWString(u"???");
    case 4:
        return row.submitter;
    case 5:
        return row.finisher;
    case 6:
        return row.creationDate;
    case 13:
        return row.startDate;
    case 12:
        return row.dueDate;
    case 7:
        return row.finishedDate;
    case 15:
        return row.objectName;
    case 8:
        return UpToCr(row.info);
    case 9:
        return UpToCr(row.comment);
    case 10:
        return row.recipients;
    case 11:
        return row.attachments;
    case 102:
        return row.catalogName;
    case 103:
        return row.workingPages;
    case 104:
        return row.objectStatus;
    case 115:
        return row.workingPlan;
    case 116:
        return row.folios;
    case 14:
        return ZTWStringFromInt(row.duration);
    case 150:
        return row.variantName;
    case 151:
        return row.advertisingCircleInfo;
    default:
        return ZTWString();
    }
}

// rowKey is an index into m_rowData, not a display position. Asking for a cell can start server
// requests, as pages are loaded until the row is there.
ZTWString JobListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    // The page size is tested because LoadNextPage returns 0 without loading when it is 0, and the
    // loop below would not end.
    if (rowKey < 0 || rowKey >= m_found || m_pageSize == 0)
        return ZTWString();
    while (rowKey >= GetLoadedCount()) {
        if (const int32_t rc = LoadNextPage()) {
            // Once per search: every cell of the missing rows would show it again.
            if (!m_pageErrorShown)
                IxErrorAlert(rc);
            m_pageErrorShown = 1;
            return ZTWString();
        }
    }
    const JobListRowData &row = *GetRowAt(rowKey);
    if (columnId >= kCorrectionFirst && columnId < kCorrectionFirst + JobListCorrCounter::kKinds) {
        const JobListCorrCounter *counter = GetCounter(row.jobKey);
        // The sign stands under the same condition under which GetCellGraphic supplies the symbol,
        // so the two tests belong together.
        return counter && counter->counts[columnId - kCorrectionFirst] > 0 ? ZTWString(u"#") : ZTWString();
    }
    return RowText(columnId, row);
}

// Unlike GetCellText this loads no page: a row that is not there yet simply has no symbol.
ZTCellRenderer2 *JobListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    if (columnId < kCorrectionFirst || columnId >= kCorrectionFirst + JobListCorrCounter::kKinds ||
        !m_symbols.HasRender())
        return nullptr;
    const JobListRowData *row = GetRowAt(rowKey);
    const JobListCorrCounter *counter = row ? GetCounter(row->jobKey) : nullptr;
    const int32_t kind = columnId - kCorrectionFirst;
    if (!counter || counter->counts[kind] <= 0)
        return nullptr;
    return m_symbols.Render(kind);
}

// Gives the text by which BuildOrder compares a row, which for dates, objects and page numbers
// differs from the text shown.
ZTWString JobListBoxData::SortKey(int32_t columnId, int32_t row) {
    const JobListRowData *data = GetRowAt(row);
    if (!data)
        return ZTWString();
    const ZTWString text = RowText(columnId, *data);
    switch (columnId) {
    case 6:
    case 7:
    case 12:
    case 13: {
        ZTDatum date;
        // Year, month and day in this order make the text comparison chronological: 5 March 2024
        // becomes 20240305. An empty or unreadable date gives an empty key, which sorts before the
        // others.
        if (text.IsEmpty() || date.SetText(Ascii(text).c_str()) != 0 || date.IsNull())
            return ZTWString();
        ZTString formatted;
        ZTDiscard(date.Format(formatted, "%Y%m%d"), "always 0");
        ZTWString out;
        out.AssignFromString(formatted, 0);
        return out;
    }
    case 11:
    case 15:
        if (data->objectType == kKindDocument) {
            // Padding to six digits lets the text comparison order the pages by number: 000009
            // comes before 000012, while 9 would come after 12. Pages 4-5 count as 000004.
            ZTWString pages = LeadingNumber(data->workingPages);
            while (pages.GetLength() < 6)
                pages = ZTWString(u"0") + pages;
            return data->catalogName + ZTWString(u" [") + data->variantName + ZTWString(u"] ") + pages;
        }
        return text;
    case 103:
    case 116:
        return LeadingNumber(text);
    default:
        return text;
    }
}

void JobListBoxData::SortRows(ZTKeyArr &rows) {
    // An error is shown here and not returned, so SetVisibleRows carries on with whatever rows
    // then holds.
    if (const int32_t rc = BuildOrder(rows))
        IxErrorAlert(rc);
}

// Works out an order for the whole result and then reduces it to the given rows. The order comes
// from the cache, from the server's sorting or from a sort over the keys here; this last way needs
// all rows loaded.
int32_t JobListBoxData::BuildOrder(ZTKeyArr &rows) {
    if (GetColumnCount() == 0)
        return 0;
    const int32_t column = GetSortColumnId();
    const int32_t descending = m_sortDescending ? 1 : 0;
    std::vector<int32_t> order;
    if (column == m_cachedSortColumn) {
        // A change of direction on the same column only reverses the cached order and needs
        // neither the server nor the keys.
        order = m_cachedOrder;
        if (descending != m_cachedDescending)
            std::reverse(order.begin(), order.end());
    } else if (column == m_serverSortColumn) {
        for (int32_t row = 0; row < m_found; ++row)
            order.push_back(row);
        if (descending != m_serverDescending)
            std::reverse(order.begin(), order.end());
    } else if (m_found > 0 && IsComplete()) {
        std::vector<std::pair<int32_t, ZTWString>> keys;
        for (int32_t row = 0; row < m_found; ++row)
            keys.emplace_back(row, SortKey(column, row));
        const bool numeric = IsNumeric(column);
        std::sort(keys.begin(), keys.end(), [numeric](const auto &a, const auto &b) {
            int32_t cmp = 0;
            if (numeric && DigitsOnly(a.second) && DigitsOnly(b.second))
                cmp = CompareDigits(a.second, b.second);
            else
                cmp = a.second.CompareNoCase(b.second);
            // Equal keys go by row index, which makes the result definite; a descending sort
            // reverses these ties as well.
            return cmp != 0 ? cmp < 0 : a.first < b.first;
        });
        for (const auto &entry : keys)
            order.push_back(entry.first);
        if (descending)
            std::reverse(order.begin(), order.end());
    }
    // Walking the full order and keeping what is in rows gives the visible part in sorted
    // sequence.
    ZTKeyArr visible;
    for (const int32_t row : order)
        if (rows.Find(row) >= 0)
            if (const int32_t rc = visible.Add(row))
                return rc;
    if (const int32_t rc = rows.CopyFrom(visible))
        return rc;
    // An incomplete list sorted by another column has no order until the server sorts it; that
    // empty order is not kept, or the list would stay empty once every row is there.
    if (order.empty() && m_found > 0)
        return 0;
    // The full order is cached, not the visible part, so another filter on the same column can use
    // it again.
    m_cachedSortColumn = column;
    m_cachedDescending = descending;
    m_cachedOrder = std::move(order);
    return 0;
}

// Registers the symbol pictures and redraws even if that failed. ShowJobs, ApplyKindFilter and
// UpdateRows end with this call, so it also brings their changes to the screen.
void JobListBoxData::LoadCorrectionBitmaps() {
    if (const int32_t rc = m_symbols.RegisterPictures())
        IxErrorAlert(rc);
    RedrawView();
}
