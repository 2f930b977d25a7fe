/*
 * Stores named searches in an INI section and reads them back, and keeps the session's searches in
 * memory. A stored search is spread over several keys built from its name, a row count and one
 * text per criteria row, while the list of names has a key of its own that the caller updates
 * separately. Check names before they become keys. The history uses the same row texts but no
 * settings: Push adds a search, Back and Forward move a position, and Restore fills the criteria
 * from it.
 */
#include "modules/browser/ElementQueries.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "modules/browser/ElementCriteria.h"

#include <utility>

namespace element_queries {

const char16_t *const kLastSearch = u"SearchCriteria";

namespace {

constexpr int32_t kCodePage = 1000;
constexpr int32_t kRefusedNameText = (121 << 16) | 74;
const char16_t *const kNamesKey = u"QueryNames";
// Carries no search name, so one flag serves all stored searches and the latest save sets it.
const char16_t *const kOpenKey = u"SearchCriteriaOpen";
// The lists whose layouts share the section.
const char16_t *const kListPrefixes[] = {u"EleListBoxData", u"EleDetailsCompListBoxData"};

ZTWString Key(const ZTWString &name, const char16_t *suffix) {
    ZTWString key = name;
    key += suffix;
    return key;
}

// Row 2 of a search named Foo is kept under Foo2, beside FooNumber for the count.
ZTWString RowKey(const ZTWString &name, int32_t row) {
    ZTWString number;
    number.Format(u"%d", static_cast<int>(row));
    return Key(name, number.GetText());
}

bool StartsWithNoCase(const ZTWString &text, const char16_t *prefix) {
    const ZTWString head(prefix);
    // The length test comes first, so the head is never cut from a shorter text; EleList is
    // therefore no match for EleListBoxData.
    return text.GetLength() >= head.GetLength() &&
           ZTWString(text.GetText(), head.GetLength()).CompareNoCase(prefix) == 0;
}

} // namespace

bool IsValidQueryName(const ZTWString &name) {
    if (name.IsEmpty())
        return false;
    for (int32_t i = 0; i < name.GetLength(); ++i) {
        const char16_t c = name.GetAt(i);
        if (c == u';' || c == u'=' || c == u'\n' || c == u'\r')
            return false;
    }
    if (name.CompareNoCase(kLastSearch) == 0)
        return false;
    for (const char16_t *prefix : kListPrefixes)
        if (StartsWithNoCase(name, prefix))
            return false;
    return true;
}

bool CheckQueryName(const ZTWString &name) {
    if (IsValidQueryName(name))
        return true;
    ZTDiscard(IxModalAlert(GetTextById(kRefusedNameText), IxAlertOk, 0, 1), "OK is the only answer");
    return false;
}

// Positions are counted before empty parts are skipped: A;;B; gives A key 1 and B key 3, and
// FreeQueryKey then returns 2.
int32_t ReadQueryNames(ZTWConfig &settings, LBArray2 &names) {
    names.Clear();
    ZTWString stored;
    ZTDiscard(settings.GetString(ZTWString(kNamesKey), stored, u""), "no names read as none");
    const int32_t parts = stored.GetFieldCount(u';');
    for (int32_t i = 0; i < parts; ++i) {
        const ZTWString part = stored.GetField(i, u';');
        if (part.IsEmpty())
            continue;
        if (const int32_t rc = names.Add(part, i + 1))
            return rc;
    }
    return 0;
}

// Keys are not stored: A under 1 and B under 3 are written as A;B; and read back under 1 and 2.
int32_t WriteQueryNames(ZTWConfig &settings, const LBArray2 &names) {
    ZTWString joined;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        const ZTWString &name = *names.GetTextAt(i);
        if (name.IsEmpty())
            continue;
        joined += name;
        joined += u";";
    }
    return settings.SetStringA(ZTWString(kNamesKey), ZTWideToString(joined, kCodePage), kCodePage);
}

int32_t FreeQueryKey(const LBArray2 &names) {
    int32_t key = 1;
    while (names.FindKey(key) >= 0)
        ++key;
    return key;
}

int32_t SaveQuery(ZTWConfig &settings, const ZTWString &name, const element_criteria::ElementCriteria &criteria,
                  int32_t criteriaShown) {
    int32_t rc = settings.SetString(ZTWString(kOpenKey), ZTWString(criteriaShown ? u"y" : u"n"));
    if (rc == 0)
        rc = settings.SetLong(Key(name, u"Number"), criteria.GetRowsInUse());
    for (int32_t i = 0; rc == 0 && i < criteria.GetRowsInUse(); ++i)
        rc = settings.SetStringA(RowKey(name, i), ZTWideToString(criteria.Row(i).ToText(), kCodePage), kCodePage);
    return rc;
}

int32_t LoadQuery(ZTWConfig &settings, const ZTWString &name, element_criteria::ElementCriteria &criteria,
                  int32_t &criteriaShown) {
    criteria.ResetCriterionRow(0);
    // Missing keys give their defaults.
    int32_t shown = 1;
    ZTDiscard(settings.GetBool(ZTWString(kOpenKey), shown, 1), "a missing flag shows the criteria");
    criteriaShown = shown;
    int32_t rows = 1;
    ZTDiscard(settings.GetLong(Key(name, u"Number"), rows, 1), "a missing count is one row");
    criteria.SetRowsInUse(rows);
    // Goes past the row count too, so that no row keeps what the criteria held before the load.
    for (int32_t i = 0; i < element_criteria::kMaxRows; ++i) {
        ZTString line;
        ZTDiscard(settings.GetStringA(RowKey(name, i), line, kCodePage, i == 0 ? "0;0;0;0;0;0;;0" : "1;0;0;0;0;0;;0"),
                  "a missing row is the default one");
        criteria.Row(i).FromText(ZTStringToWide(line, kCodePage));
    }
    return 0;
}

// Empties the keys of all kMaxRows rows, not just the stored count, because a search once saved
// with more rows still has keys beyond it.
int32_t DeleteQuery(ZTWConfig &settings, const ZTWString &name) {
    int32_t rc = settings.SetString(Key(name, u"Number"), ZTWString());
    for (int32_t i = 0; rc == 0 && i < element_criteria::kMaxRows; ++i)
        rc = settings.SetString(RowKey(name, i), ZTWString());
    return rc;
}

// Texts are kept rather than the criteria, so later edits do not change the entry. After Back a
// new search still goes to the end: with three entries and position 0 it becomes entry 3, and the
// position jumps there.
void SearchHistory::Push(const element_criteria::ElementCriteria &criteria) {
    Entry entry;
    entry.rows = criteria.GetRowsInUse();
    for (int32_t i = 0; i < entry.rows; ++i)
        entry.texts.push_back(criteria.Row(i).ToText());
    m_entries.push_back(std::move(entry));
    m_position = GetCount() - 1;
}

bool SearchHistory::Back() {
    if (m_position <= 0)
        return false;
    --m_position;
    return true;
}

bool SearchHistory::Forward() {
    if (m_position < 0 || m_position >= GetCount() - 1)
        return false;
    ++m_position;
    return true;
}

bool SearchHistory::Restore(element_criteria::ElementCriteria &criteria, bool implicitProjectType) const {
    if (m_position < 0 || m_position >= GetCount())
        return false;
    const Entry &entry = m_entries[static_cast<size_t>(m_position)];
    criteria.SetRowsInUse(entry.rows);
    // Rows past the entry's count are reset as well, so a two-row search restored over a five-row
    // one leaves no old text in rows 2 to 4.
    for (int32_t i = implicitProjectType ? 1 : 0; i < element_criteria::kMaxRows; ++i) {
        criteria.ResetCriterionRow(i);
        if (i < entry.rows)
            criteria.Row(i).FromText(entry.texts[static_cast<size_t>(i)]);
    }
    return true;
}

} // namespace element_queries
