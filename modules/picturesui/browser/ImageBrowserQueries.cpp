/*
 * Keeps the browser's search criteria in the settings, under names the user chose, and a history
 * of them in memory. A stored query consists of a row count and one text per row, under keys that
 * start with the query's name; a separate entry lists the names. The functions on named queries
 * keep that list and the stored rows in step. The history uses the same row texts, so stepping
 * through it parses rows just as loading a query does.
 */
#include "modules/picturesui/browser/ImageBrowserQueries.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "modules/pictures/PictErrors.h"

#include <utility>

namespace vesk::modPict {

const char16_t *const kImageBrowserSection = u"PalImageBrowser";
const char16_t *const kCurrentQuery = u"SearchCriteria";

namespace {

// Goes through the same Parse as a stored row, so it must keep that row format.
const char *const kDefaultRowText = "1;10;0;0;1;0;0;0;";

// The name is the prefix of the setting: query "Abc" has its count under "AbcNumber" and its first
// row under "Abc0".
ZTWString QueryKey(const ZTWString &name, const char16_t *suffix) {
    ZTWString key = name;
    key += suffix;
    return key;
}

ZTWString QueryRowKey(const ZTWString &name, int32_t row) {
    ZTWString number;
    number.Format(u"%ld", row);
    return QueryKey(name, number.GetText());
}

// Reads and writes go to the section selected last, so the functions that touch the settings call
// this first.
int32_t SelectSection(ZTWConfig &settings) {
    return settings.SetSection(ZTWString(kImageBrowserSection));
}

} // namespace

// Resets the rows beyond the count too, so a row added later does not start with old values.
void ImageCriteria::ResetRows() {
    rowCount = dunkaEdition ? 0 : 1;
    for (ImageSearchRow &row : rows)
        row.Reset();
}

// A semicolon would split the name in the joined list of names. The name also becomes part of
// setting keys, which is where the other characters would do harm.
bool IsValidQueryName(const ZTWString &name) {
    if (name.IsEmpty())
        return false;
    for (int32_t i = 0; i < name.GetLength(); ++i) {
        const char16_t c = name.GetAt(i);
        if (c == u';' || c == u'=' || c == u'[' || c == u']' || c == u'\n' || c == u'\r')
            return false;
    }
    return true;
}

int32_t LoadQueryNames(ZTWConfig &settings, LBArray2 &names) {
    names.Clear();
    if (const int32_t rc = SelectSection(settings))
        return rc;
    ZTWString stored;
    ZTDiscard(settings.GetString(ZTWString(u"QueryNames"), stored, u""), "no names read as none");
    const int32_t parts = stored.GetFieldCount(u';');
    for (int32_t i = 0; i < parts; ++i) {
        const ZTWString part = stored.GetField(i, u';');
        if (part.IsEmpty())
            continue;
        // The key comes from the position, and skipped empty parts use one up: "A;;B;" gives A key
        // 1 and B key 3.
        if (const int32_t rc = names.Add(part, i + 1))
            return rc;
    }
    return 0;
}

// Nothing is written until all names have passed, so one refused name leaves the stored list as it
// was. Keys are not stored: names with keys 1 and 3 come back with 1 and 2.
int32_t SaveQueryNames(ZTWConfig &settings, const LBArray2 &names) {
    if (const int32_t rc = SelectSection(settings))
        return rc;
    ZTWString joined;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        const ZTWString &name = *names.GetTextAt(i);
        if (name.IsEmpty())
            continue;
        if (!IsValidQueryName(name))
            return PictErr::REFUSED_QUERY_NAME;
        joined += name;
        joined += u";";
    }
    return settings.SetString(ZTWString(u"QueryNames"), joined);
}

// Returns the lowest free key from 1 up: with 1 and 3 taken, it is 2.
int32_t FreeQueryKey(const LBArray2 &names) {
    int32_t key = 1;
    while (names.FindKey(key) >= 0)
        ++key;
    return key;
}

int32_t SaveQuery(ZTWConfig &settings, const ZTWString &name, const ImageCriteria &criteria) {
    if (name.Compare(kCurrentQuery) != 0 && !IsValidQueryName(name))
        return PictErr::REFUSED_QUERY_NAME;
    int32_t rc = SelectSection(settings);
    // This flag is shared by all queries, so saving any of them replaces it.
    if (rc == 0)
        rc = settings.SetBool(ZTWString(u"SearchCriteriaOpen"), criteria.criteriaShown);
    const int32_t count = ClampRowCount(criteria.rowCount);
    if (rc == 0)
        rc = settings.SetLong(QueryKey(name, u"Number"), count);
    // Rows past the count are not written or cleared. Saving two rows over a query of four leaves
    // the texts of rows 2 and 3 in the settings, but loading stops at the new count.
    for (int32_t n = 0; rc == 0 && n < count; ++n)
        rc = settings.SetStringA(QueryRowKey(name, n), ImageSearchRow::Format(criteria.rows[n]), kRowCodePage);
    return rc;
}

// Only a section that cannot be selected is an error. A name that was never saved loads as a
// single default row, or as no row in the edition without criteria.
int32_t LoadQuery(ZTWConfig &settings, const ZTWString &name, ImageCriteria &criteria) {
    if (const int32_t rc = SelectSection(settings))
        return rc;
    int32_t shown = 1;
    ZTDiscard(settings.GetBool(ZTWString(u"SearchCriteriaOpen"), shown, 1), "a missing flag shows the criteria");
    criteria.criteriaShown = shown;
    int32_t count = 1;
    ZTDiscard(settings.GetLong(QueryKey(name, u"Number"), count, 1), "a missing count is one row");
    criteria.rowCount = criteria.dunkaEdition ? 0 : ClampRowCount(count);
    for (int32_t n = 0; n < kMaxRows; ++n) {
        ImageSearchRow &row = criteria.rows[n];
        row.Reset();
        if (n >= criteria.rowCount)
            continue;
        ZTString text;
        ZTDiscard(settings.GetStringA(QueryRowKey(name, n), text, kRowCodePage, kDefaultRowText),
                  "a missing row is the default one");
        ImageSearchRow::Parse(text, row);
    }
    return 0;
}

int32_t DeleteQuery(ZTWConfig &settings, const ZTWString &name) {
    int32_t rc = SelectSection(settings);
    if (rc == 0)
        rc = settings.SetString(QueryKey(name, u"Number"), ZTWString());
    // Covers all possible rows, not just the counted ones, because an earlier and longer save may
    // have left texts behind.
    for (int32_t n = 0; rc == 0 && n < kMaxRows; ++n)
        rc = settings.SetString(QueryRowKey(name, n), ZTWString());
    return rc;
}

int32_t SaveNamedQuery(ZTWConfig &settings, LBArray2 &names, const ZTWString &name, const ImageCriteria &criteria) {
    // Checked before the name enters the list, since one bad name there would make SaveQueryNames
    // refuse the whole list.
    if (!IsValidQueryName(name))
        return PictErr::REFUSED_QUERY_NAME;
    // A name already listed keeps its key, and its stored criteria are overwritten.
    if (names.FindText(name) < 0) {
        if (const int32_t rc = names.Add(name, FreeQueryKey(names)))
            return rc;
        if (const int32_t rc = SaveQueryNames(settings, names))
            return rc;
    }
    return SaveQuery(settings, name, criteria);
}

int32_t DeleteNamedQuery(ZTWConfig &settings, LBArray2 &names, const ZTWString &name) {
    const int32_t at = names.FindText(name);
    // Deleting an unknown name succeeds and changes nothing.
    if (at < 0)
        return 0;
    if (const int32_t rc = LBArrayRemoveAt(names, at))
        return rc;
    // The name goes first: if clearing the rows then fails, unlisted texts remain rather than a
    // listed query without its rows.
    if (const int32_t rc = SaveQueryNames(settings, names))
        return rc;
    return DeleteQuery(settings, name);
}

namespace {

// The row's choices and text; its lists follow its kind when it is laid out.
void CopyRow(const ImageSearchRow &from, ImageSearchRow &to) {
    // A field added to ImageSearchRow that should move along with its row has to be copied here as
    // well.
    to.fieldKey = from.fieldKey;
    to.operatorCode = from.operatorCode;
    to.valueKind = from.valueKind;
    to.hasValueList = from.hasValueList;
    to.ignoreCase = from.ignoreCase;
    to.itemKey = from.itemKey;
    to.subItemKey = from.subItemKey;
    to.valueKey = from.valueKey;
    to.valueText = from.valueText;
}

} // namespace

// Inserts a copy of the row right below it. With rows A, B, C and row 0, C and B move down and the
// result is A, A, B, C. Returns false and changes nothing if the rows are full or the index is out
// of range.
bool AddRowCopy(ImageCriteria &criteria, int32_t row) {
    const int32_t count = ClampRowCount(criteria.rowCount);
    if (count >= kMaxRows || row < 0 || row >= count)
        return false;
    // Runs from the end so that no row is overwritten before it has been moved.
    for (int32_t n = count - 1; n > row; --n)
        CopyRow(criteria.rows[n], criteria.rows[n + 1]);
    CopyRow(criteria.rows[row], criteria.rows[row + 1]);
    criteria.rowCount = count + 1;
    return true;
}

bool RemoveRow(ImageCriteria &criteria, int32_t row) {
    const int32_t count = ClampRowCount(criteria.rowCount);
    // The last remaining row cannot be removed.
    if (count < 2 || row < 0 || row >= count)
        return false;
    for (int32_t n = row; n + 1 < count; ++n)
        CopyRow(criteria.rows[n + 1], criteria.rows[n]);
    // After the shift this slot still holds a copy of the last row.
    criteria.rows[count - 1].Reset();
    criteria.rowCount = count - 1;
    return true;
}

// Appends at the end even after stepping back, and keeps the later entries. With three entries and
// position 0, a push makes the position 3, and Back then leads to the former third entry.
void QueryHistory::Push(const ImageCriteria &criteria) {
    Entry entry;
    entry.rowCount = ClampRowCount(criteria.rowCount);
    for (int32_t n = 0; n < entry.rowCount; ++n)
        entry.texts.push_back(ImageSearchRow::FormatWide(criteria.rows[n]));
    m_entries.push_back(std::move(entry));
    m_position = GetCount() - 1;
}

bool QueryHistory::Back(ImageCriteria &criteria) {
    if (m_position <= 0)
        return false;
    --m_position;
    Load(criteria);
    return true;
}

bool QueryHistory::Forward(ImageCriteria &criteria) {
    if (m_position < 0 || m_position >= GetCount() - 1)
        return false;
    ++m_position;
    Load(criteria);
    return true;
}

// The position must be valid, which Back and Forward check before moving it. Only the rows and
// their count are replaced; whether the criteria are shown stays as it is.
void QueryHistory::Load(ImageCriteria &criteria) const {
    const Entry &entry = m_entries[static_cast<size_t>(m_position)];
    criteria.rowCount = entry.rowCount;
    for (int32_t n = 0; n < kMaxRows; ++n) {
        criteria.rows[n].Reset();
        if (n < entry.rowCount)
            ImageSearchRow::Parse(ZTWideToString(entry.texts[static_cast<size_t>(n)], kRowCodePage), criteria.rows[n]);
    }
}

} // namespace vesk::modPict
