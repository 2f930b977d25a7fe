// The element browser's stored searches and its history: named sets of criteria rows in the
// palette's INI section (with the list of names and the last search run, "SearchCriteria"), and
// the searches of the session to walk back and forth through.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class ZTWConfig;

namespace element_criteria {
class ElementCriteria;
}

namespace element_queries {

// The name the last search run is kept under.
extern const char16_t *const kLastSearch;

// A name becomes part of INI keys and of the ";"-separated list of names: it must hold no ";",
// "=" or line break, must not be the last search's, and must not begin with the name under
// which a list of the palette keeps its layout in the same section (its keys would be
// overwritten). Compared ignoring case, as the INI file does.
bool IsValidQueryName(const ZTWString &name);
// The same, telling the user when the name is refused.
bool CheckQueryName(const ZTWString &name);

// The saved-search names of "QueryNames", keyed by their position from 1 (empty parts count).
[[nodiscard]] int32_t ReadQueryNames(ZTWConfig &settings, LBArray2 &names);
[[nodiscard]] int32_t WriteQueryNames(ZTWConfig &settings, const LBArray2 &names);
// The smallest key from 1 that no name uses.
[[nodiscard]] int32_t FreeQueryKey(const LBArray2 &names);

// The rows in use under the name, with the criteria-shown flag; rows beyond them stay stored.
[[nodiscard]] int32_t SaveQuery(ZTWConfig &settings, const ZTWString &name,
                                const element_criteria::ElementCriteria &criteria, int32_t criteriaShown);
// The stored rows into the criteria (each row as its text gives it; the caller sets the rows up
// for their kinds), the flag into criteriaShown. Missing keys read as one project-type row.
[[nodiscard]] int32_t LoadQuery(ZTWConfig &settings, const ZTWString &name, element_criteria::ElementCriteria &criteria,
                                int32_t &criteriaShown);
// The configuration offers no removal of keys: the name's keys are emptied.
[[nodiscard]] int32_t DeleteQuery(ZTWConfig &settings, const ZTWString &name);

// The searches of the session; never shortened.
class SearchHistory {
public:
    void Push(const element_criteria::ElementCriteria &criteria);
    // Each moves only inside the history; true when it moved.
    bool Back();
    bool Forward();
    int32_t GetPosition() const { return m_position; }
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    // The current entry into the criteria, from the first row on or, with an implicit project
    // type, from row 1 on (row 0 kept). False without an entry.
    bool Restore(element_criteria::ElementCriteria &criteria, bool implicitProjectType) const;

private:
    struct Entry {
        int32_t rows = 0;
        std::vector<ZTWString> texts;
    };
    std::vector<Entry> m_entries;
    int32_t m_position = -1;
};

} // namespace element_queries
