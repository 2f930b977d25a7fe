// How the image browser's criteria rows become a search: which rows count, the asset search
// field and value of each row, the metadata operator and tag name, the connector's sort field of
// a detail-list column, and the light table's limit on the result.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "modules/picturesui/browser/ImageBrowserQueries.h"
#include "modules/picturesui/browser/ImageSearchRow.h"

#include <cstdint>

namespace vesk::modPict {

enum : int32_t { kSearchFind = 0, kSearchAdditional = 1, kSearchInResults = 2 };
// The row kinds the search treats apart.
enum : int32_t { kKindUserField = 13, kKindKeywords = 14, kKindVisibleForAll = 22 };

// 6, 7, 8 and 16 compare nothing.
bool OperatorTakesNoValue(int32_t op);
// A value, a chosen value key or an operator without a value.
bool IsUsableRow(const ImageSearchRow &row);
int32_t CountUsableRows(const ImageCriteria &criteria);

// The search field of a row kind; userField (0 to 9) only for user-field rows.
[[nodiscard]] int32_t AssetFieldId(int32_t kind, int32_t userField);
// The kinds whose value is the chosen key rather than the text.
bool SearchesByKey(int32_t kind);
// Value kind 3, or a user-field row whose field has the connector's date type 4 or 5.
bool IsDateRow(const ImageSearchRow &row, int32_t userFieldType);

struct AssetCriterionValues {
    int32_t fieldId = 0;
    ZTWString value;
    int32_t op = 0;
    int32_t flag = 0;
};
// A date row's text that is no date gives the date parser's code.
[[nodiscard]] int32_t MakeAssetCriterionValues(const ImageSearchRow &row, bool dateRow, bool maySeeAllImages,
                                               AssetCriterionValues &out);

[[nodiscard]] int32_t MetadataOperatorCode(int32_t op);
// The chosen item's text, cut before its first " (".
ZTWString MetadataFieldName(const ImageSearchRow &row);

// The connector's sort number of a detail-list column id; 0 for a column it cannot sort by.
[[nodiscard]] int32_t SortFieldOfColumn(int32_t columnId);
// The detail-list column a sort number comes from: the name column for a number no column gives.
[[nodiscard]] int32_t ColumnOfSortField(int32_t sortField);

// Keys not in allowed go; the order of keys stays.
[[nodiscard]] int32_t KeepKeysIn(ZTKeyArr &keys, const ZTKeyArr &allowed);
// Keys beyond the first max go: PictErr::TOO_MANY_ASSETS then, else 0.
[[nodiscard]] int32_t CutToLightTable(ZTKeyArr &keys, int32_t max);

} // namespace vesk::modPict
