// The job list's model: the result of one server-side job search, fetched page by page. Rows not
// fetched yet are still rows of the list; their page comes when a cell of one is first asked
// for. The row keys of the list are indices into the rows in the server's order. The client
// sorts only a complete list; an incomplete one keeps the server's order.
#pragma once

#include "app/ui/CorrectionSymbols.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class IxPrimitive;
class JobListRowData;
class JobUserCriteriumData;
class IModuleApp;

// The open correction marks of one job, per kind 0 to 8.
class JobListCorrCounter {
public:
    static constexpr int32_t kKinds = 9;
    explicit JobListCorrCounter(int32_t job = 0) : jobKey(job) {}
    int32_t jobKey;
    std::array<int32_t, kKinds> counts{};
};

class JobListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 20018;
    static constexpr int32_t kCorrectionFirst = 300;
    static constexpr int32_t kKindDocument = 150, kKindElement = 170, kKindAsset = 140, kKindOther = -1;
    static constexpr int32_t kPagesAtOnce = 3;
    // "No more jobs found."
    static constexpr int32_t kNoMoreJobs = 0x100019;
    static constexpr int32_t kMarkTextPicture = CorrectionSymbols::kMarkTextPicture,
                             kStrikePicture = CorrectionSymbols::kStrikePicture,
                             kArrowPicture = CorrectionSymbols::kArrowPicture;

    explicit JobListBoxData(IModuleApp *app);
    ~JobListBoxData() override;

    void InitColumns();
    void SetShowCorrectionCounts(int32_t flag);
    int32_t GetShowCorrectionCounts() const { return m_corrections; }
    static int16_t GetDefaultColumnWidth(int32_t columnId);
    static int32_t GetDefaultColumnFlags(int32_t columnId);
    void ResetColumnTitles();

    // Object keys: dokKeyObj, proKeyObj, bldKeyObj or aufKeyObj, as the filter needs.
    [[nodiscard]] int32_t LoadByFilter(int32_t filter, const ZTObjArr &keys, int32_t completedToo, int32_t allPages);
    [[nodiscard]] int32_t LoadByCriteria(const JobUserCriteriumData &criteria, int32_t completedToo,
                                         int32_t allPages);
    [[nodiscard]] int32_t LoadNextPage();
    void Clear();
    int32_t IsComplete() const { return GetLoadedCount() == m_found ? 1 : 0; }

    int32_t FindRow(int32_t jobKey, int32_t loadMore);
    JobListRowData *GetRowOfJob(int32_t jobKey) const;
    JobListRowData *GetRowAt(int32_t row) const;
    int32_t GetVisibleRowOfJob(int32_t jobKey, int32_t loadMore);
    int32_t GetJobKeyOfVisibleRow(int32_t visibleRow) const;
    [[nodiscard]] int32_t GetLoadedJobKeys(ZTKeyArr &keys) const;
    [[nodiscard]] int32_t SetVisibleRows(const ZTKeyArr &rows);
    [[nodiscard]] int32_t ShowJobs(const ZTKeyArr &jobKeys, int32_t loadMore);
    // Kinds: 150, 170, 140 and -1 for the other kinds.
    void ApplyKindFilter(int32_t languageKey, const ZTKeyArr &kinds);
    void UpdateRows(const ZTObjArr &rows);
    // The document-field and page-field columns titled as the catalogue type of the first of the
    // jobs that has one names its fields; titles that cannot be read keep their text.
    [[nodiscard]] int32_t UpdateFieldTitles(int32_t languageKey, const ZTKeyArr &jobKeys);
    // The titles of a catalogue type (0: the numbered defaults), kept for the next call.
    [[nodiscard]] int32_t BuildFieldTitles(int32_t languageKey, int32_t catalogType);
    const std::vector<ZTWString> &GetDocFieldTitles() const { return m_docFieldTitles; }
    const std::vector<ZTWString> &GetPageFieldTitles() const { return m_pageFieldTitles; }
    [[nodiscard]] int32_t RemoveJobs(const ZTKeyArr &jobKeys);
    int32_t GetSortColumnId();
    int32_t GetSortFieldId();
    // The sort field the server understands for a column; 0 without one.
    [[nodiscard]] static int32_t SortFieldOf(int32_t columnId);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    // The visible rows in the current order; keeps them when no order can be made.
    void SortRows(ZTKeyArr &rows) override;
    [[nodiscard]] int32_t BuildOrder(ZTKeyArr &rows);
    void LoadCorrectionBitmaps();

    int32_t GetFound() const { return m_found; }
    int32_t GetPageSize() const { return m_pageSize; }
    int32_t GetLoadedCount() const { return m_rowData.GetCount(); }
    int32_t GetServerSortColumn() const { return m_serverSortColumn; }
    const JobListCorrCounter *GetCounter(int32_t jobKey) const;
    // The primitive the renderer got last (tests look at the marker drawn).
    const IxPrimitive *GetLastMarker() const { return m_symbols.GetLastSymbol(); }
    int32_t GetLastPicture() const { return m_symbols.GetLastPicture(); }
    // The sort key of a row for a sort column.
    ZTWString SortKey(int32_t columnId, int32_t row);

private:
    [[nodiscard]] int32_t Search(const JobUserCriteriumData *criteria, int32_t filter, const ZTObjArr &keys,
                                 int32_t completedToo, int32_t allPages);
    [[nodiscard]] int32_t LoadCorrectionCounts(const ZTKeyArr &jobKeys, int32_t clear);
    ZTWString RowText(int32_t columnId, const JobListRowData &row) const;
    void ResetSortCache();

    IModuleApp *m_app;
    ZTObjArr m_rowData;
    std::unordered_map<int32_t, JobListCorrCounter> m_counters;
    int32_t m_filter = -1;
    std::unique_ptr<JobUserCriteriumData> m_criteria;
    int32_t m_found = 0;
    int32_t m_pageSize = 0;
    int32_t m_requestId = 0;
    int32_t m_serverSortColumn = -1;
    int32_t m_serverDescending = 0;
    int32_t m_cachedSortColumn = -1;
    int32_t m_cachedDescending = 0;
    std::vector<int32_t> m_cachedOrder;
    int32_t m_corrections = 1;
    int32_t m_pageErrorShown = 0;
    CorrectionSymbols m_symbols;
    int32_t m_titleType = 0;
    int32_t m_builtTitleType = -1;
    // The content language the field titles were made in.
    int32_t m_titleLanguage = 0;
    int32_t m_builtTitleLanguage = 0;
    std::vector<ZTWString> m_docFieldTitles, m_pageFieldTitles;
};
