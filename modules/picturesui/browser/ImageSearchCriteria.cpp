/*
 * Translates criteria rows into the field numbers, operators and texts that the asset and metadata
 * searches take, and trims the keys that come back. SearchImages counts the usable rows first,
 * then uses the metadata functions for metadata rows and MakeAssetCriterionValues for the others,
 * with IsDateRow deciding beforehand whether the text is read as a date. After the searches
 * KeepKeysIn intersects key lists and CutToLightTable limits the result. The functions share
 * nothing but constant tables.
 */
#include "modules/picturesui/browser/ImageSearchCriteria.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "modules/pictures/PictErrors.h"

namespace vesk::modPict {

namespace {

// byKey means that the row's valueKey is searched for, written as a decimal number, instead of its
// valueText.
struct KindField {
    int32_t kind;
    int32_t fieldId;
    bool byKey;
};

// Kinds may share a field, as 5 and 6 share 133, so a field id does not lead back to one kind.
constexpr KindField kKindFields[] = {
    {0, 166, false}, {1, 130, false},  {2, 139, false},  {3, 131, false}, {4, 132, false},  {5, 133, false},
    {6, 133, false}, {7, 134, false},  {8, 135, false},  {9, 135, false}, {10, 136, false}, {11, 137, false},
    {12, 129, true}, {14, 163, true},  {15, 150, true},  {17, 145, true}, {18, 146, true},  {19, 147, true},
    {20, 148, true}, {21, 149, true},  {22, 151, true},  {23, 88, true},  {24, 76, true},   {25, 77, true},
    {26, 79, true},  {27, 168, false}, {28, 167, false}, {31, 165, false}};
// User fields 0 to 9 take the ids 153 to 162, directly below 163 in the table above; user field 3
// becomes 156.
constexpr int32_t kUserFieldBase = 153;
constexpr int32_t kOtherField = 169;

// Detail-list column id to the connector's sort number, from column 2 on.
constexpr int32_t kSortFields[] = {4,  6,  5,  10, 9,  12, 11, 51, 43, 44, 7,  67, 8,  35, 36, 48, 23, 37, 14, 49,
                                   19, 66, 22, 21, 3,  2,  1,  13, 15, 16, 17, 18, 34, 38, 39, 40, 47, 50, 52, 53,
                                   54, 55, 56, 57, 59, 68, 69, 70, 71, 72, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
constexpr int32_t kFirstSortColumn = 2;

const KindField *FindKind(int32_t kind) {
    for (const KindField &entry : kKindFields)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

ZTWString KeyText(int32_t key) {
    ZTWString text;
    text.Format(u"%ld", key);
    return text;
}

} // namespace

bool OperatorTakesNoValue(int32_t op) {
    return op == 6 || op == 7 || op == 8 || op == 16;
}

// A key of 0 alone does not rule a row out: a list entry with key 0 still counts through its text.
bool IsUsableRow(const ImageSearchRow &row) {
    return !row.valueText.IsEmpty() || row.valueKey != 0 || OperatorTakesNoValue(row.operatorCode);
}

int32_t CountUsableRows(const ImageCriteria &criteria) {
    int32_t usable = 0;
    for (int32_t n = 0; n < ClampRowCount(criteria.rowCount); ++n)
        if (IsUsableRow(criteria.rows[n]))
            ++usable;
    return usable;
}

int32_t AssetFieldId(int32_t kind, int32_t userField) {
    if (kind == kKindUserField)
        return kUserFieldBase + userField;
    const KindField *entry = FindKind(kind);
    return entry ? entry->fieldId : kOtherField;
}

bool SearchesByKey(int32_t kind) {
    const KindField *entry = FindKind(kind);
    return entry && entry->byKey;
}

bool IsDateRow(const ImageSearchRow &row, int32_t userFieldType) {
    if (row.valueKind == 3)
        return true;
    return row.fieldKey == kKindUserField && (userFieldType == 4 || userFieldType == 5);
}

// The first matching case decides the value: visibility, then key, then date, then plain text. The
// row itself is not changed; the keyword operators 0 and 1 become 6 and 16 only in the output.
int32_t MakeAssetCriterionValues(const ImageSearchRow &row, bool dateRow, bool maySeeAllImages,
                                 AssetCriterionValues &out) {
    out.op = row.operatorCode;
    if (row.fieldKey == kKindKeywords) {
        if (out.op == 0)
            out.op = 6;
        else if (out.op == 1)
            out.op = 16;
    }
    out.flag = row.ignoreCase;
    out.fieldId = AssetFieldId(row.fieldKey, row.subItemKey);
    // With the right to see hidden images, key 1 gives 0, key 0 gives 1, and other keys give 2.
    if (row.fieldKey == kKindVisibleForAll) {
        // Without the right to see hidden images only the visible ones may be asked for.
        const int32_t value = !maySeeAllImages ? 0 : row.valueKey == 1 ? 0 : row.valueKey == 0 ? 1 : 2;
        out.value = KeyText(value);
    } else if (SearchesByKey(row.fieldKey)) {
        out.value = KeyText(row.valueKey);
    } else if (dateRow) {
        ZTDatum date;
        // A text that cannot be read as a date fails here, and SearchImages then stops with that
        // code before any search runs.
        if (const int32_t rc = date.SetText(ZTWideToString(row.valueText, kRowCodePage).GetText()))
            return rc;
        out.value = ZTStringToWide(date.FormatDate(), kRowCodePage);
    } else {
        out.value = row.valueText;
    }
    return 0;
}

int32_t MetadataOperatorCode(int32_t op) {
    switch (op) {
    case 0:
        return 1;
    case 2:
        return 6;
    case 4:
        return 5;
    case 10:
        return 2;
    case 12:
        return 3;
    case 14:
        return 4;
    default:
        return 0;
    }
}

// The list text may carry an addition in brackets, which is cut off: "Title (text)" gives "Title".
// An item key missing from the list gives an empty name.
ZTWString MetadataFieldName(const ImageSearchRow &row) {
    const int32_t at = row.items.FindKey(row.itemKey);
    if (at < 0)
        return ZTWString();
    const ZTWString &text = *row.items.GetTextAt(at);
    const int32_t cut = text.Find(u" (");
    return cut < 0 ? text : text.Mid(0, cut);
}

// Column 2 gives 4 and column 61, the last in the table, gives 33; columns outside that range give
// 0.
int32_t SortFieldOfColumn(int32_t columnId) {
    const int32_t at = columnId - kFirstSortColumn;
    if (at < 0 || at >= static_cast<int32_t>(sizeof kSortFields / sizeof kSortFields[0]))
        return 0;
    return kSortFields[at];
}

int32_t ColumnOfSortField(int32_t sortField) {
    constexpr int32_t kOrderColumn = 1, kNameColumn = 2, kSecondColumnSortField = 20, kSecondColumn = 22;
    if (sortField == 0)
        return kOrderColumn;
    // Sort number 20 is not in the table and shares column 22 with 19, so converting it to a
    // column and back gives 19.
    if (sortField == kSecondColumnSortField)
        return kSecondColumn;
    for (int32_t at = 0; at < static_cast<int32_t>(sizeof kSortFields / sizeof kSortFields[0]); ++at)
        if (kSortFields[at] == sortField)
            return at + kFirstSortColumn;
    return kNameColumn;
}

int32_t KeepKeysIn(ZTKeyArr &keys, const ZTKeyArr &allowed) {
    ZTKeyArr lookup;
    if (const int32_t rc = lookup.CopyFrom(allowed))
        return rc;
    // Sorting is set on a copy, which leaves the caller's list as it was.
    lookup.SetSorted(1);
    // Runs from the end because RemoveAt shifts later entries. The remaining keys keep their
    // order: 5, 3, 9 with 9 and 5 allowed leaves 5, 9.
    for (int32_t i = keys.GetCount() - 1; i >= 0; --i)
        if (lookup.Find(keys.GetAt(i)) < 0)
            keys.RemoveAt(i);
    return 0;
}

// A negative max means no limit, and 0 empties the list. The error code is returned although the
// shortened list is usable; SearchImages reports it and goes on.
int32_t CutToLightTable(ZTKeyArr &keys, int32_t max) {
    if (max < 0 || keys.GetCount() <= max)
        return 0;
    while (keys.GetCount() > max)
        keys.RemoveAt(keys.GetCount() - 1);
    return PictErr::TOO_MANY_ASSETS;
}

} // namespace vesk::modPict
