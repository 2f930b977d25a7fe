// What the image browser keeps of its criteria: the rows in use, the named queries in the INI
// section "PalImageBrowser" (with the current rows as the query "SearchCriteria"), the list of
// query names, and the history of the session's searches.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "modules/picturesui/browser/ImageSearchRow.h"

#include <cstdint>
#include <vector>

class ZTWConfig;

namespace vesk::modPict {

extern const char16_t *const kImageBrowserSection;
extern const char16_t *const kCurrentQuery;

struct ImageCriteria {
    ImageSearchRow rows[kMaxRows];
    int32_t rowCount = 1;
    int32_t criteriaShown = 1;
    // The edition without a criteria area keeps no rows.
    bool dunkaEdition = false;

    // One row (none in that edition), every row the default one.
    void ResetRows();
};

// A name goes into key names and into the ";"-joined list of names: ";", "=", "[", "]" and line
// breaks would corrupt the list or the section.
bool IsValidQueryName(const ZTWString &name);

// The section is selected by each call. Names keyed by their position from 1 (empty parts count).
[[nodiscard]] int32_t LoadQueryNames(ZTWConfig &settings, LBArray2 &names);
[[nodiscard]] int32_t SaveQueryNames(ZTWConfig &settings, const LBArray2 &names);
// The lowest key from 1 that no name has.
[[nodiscard]] int32_t FreeQueryKey(const LBArray2 &names);

// A refused name (other than the current query's) gives PictErr::REFUSED_QUERY_NAME and writes
// nothing. Rows at or above the count from an earlier save stay in the file.
[[nodiscard]] int32_t SaveQuery(ZTWConfig &settings, const ZTWString &name, const ImageCriteria &criteria);
// Missing keys give one default row; the stored count is clamped to the eight rows.
[[nodiscard]] int32_t LoadQuery(ZTWConfig &settings, const ZTWString &name, ImageCriteria &criteria);
// The count and the eight row keys go; "SearchCriteriaOpen" stays.
[[nodiscard]] int32_t DeleteQuery(ZTWConfig &settings, const ZTWString &name);

// "Save": a name no saved query has takes the lowest free number and joins the names, which are
// written before the rows; a refused name changes nothing.
[[nodiscard]] int32_t SaveNamedQuery(ZTWConfig &settings, LBArray2 &names, const ZTWString &name,
                                     const ImageCriteria &criteria);
// "Delete": a saved query's name leaves the names, which are written, and its keys go; any
// other name changes nothing.
[[nodiscard]] int32_t DeleteNamedQuery(ZTWConfig &settings, LBArray2 &names, const ZTWString &name);

// "Add search criterion" in a row in use: the rows below move down and the next row is a copy of
// it. False with eight rows.
bool AddRowCopy(ImageCriteria &criteria, int32_t row);
// "Remove search criterion": the rows below move up. False with one row.
bool RemoveRow(ImageCriteria &criteria, int32_t row);

// The searches of the session; never shortened, a push after going back appends at the end.
class QueryHistory {
public:
    void Push(const ImageCriteria &criteria);
    // Each moves only inside the history and then loads its entry; false when it did not move.
    bool Back(ImageCriteria &criteria);
    bool Forward(ImageCriteria &criteria);
    int32_t GetPosition() const { return m_position; }
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }

private:
    struct Entry {
        int32_t rowCount = 0;
        std::vector<ZTWString> texts;
    };
    void Load(ImageCriteria &criteria) const;

    std::vector<Entry> m_entries;
    int32_t m_position = -1;
};

} // namespace vesk::modPict
