// What a criteria row of the element browser holds for its kind: whether its value comes from a
// list or is typed, the lists its popups offer (from the catalogue context, the field descriptors
// and the languages), the operator list, and a chosen key that is no longer offered replaced by
// the first one. The palette shows the records these functions prepare.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>

struct ECriteriaData;
namespace element_criteria {
class ElementCriteria;
}
class PalElementBrowserCatalog;
class ElementFieldInfo;
class ArticleFieldInfo;
class PriceFieldInfo;

namespace element_criteria_rows {

struct CriteriaSources {
    PalElementBrowserCatalog *catalog = nullptr;
    ElementFieldInfo *elementFields = nullptr;
    ArticleFieldInfo *articleFields = nullptr;
    PriceFieldInfo *priceFields = nullptr;
    const LBArray2 *languages = nullptr;
};

// valueFromList and valueFromText by the kind.
void SetValueMode(ECriteriaData &row);

// The row set up for its kind; reset starts it anew (first value, the kind's operator list),
// otherwise the stored choices are kept where still offered. Row 0's project type becomes the
// catalogue context's current one and the descriptors load its types.
[[nodiscard]] int32_t SetCriterionKind(ECriteriaData &row, int32_t rowIndex, CriteriaSources &sources, int32_t reset);

// A field criterion's value: the chosen field's menu when it has one, else typed; the operator
// list by the field's type. reselect takes the menu's first entry.
[[nodiscard]] int32_t UpdateCriterionValueMode(ECriteriaData &row, CriteriaSources &sources, int32_t reselect);

// A field criterion after its type changed: the fields of the type, the chosen field kept when
// it is still listed.
[[nodiscard]] int32_t ReloadCriterionSubList(ECriteriaData &row, CriteriaSources &sources);
// A field picked in the row's second popup: the shared descriptor is loaded with the row's own type
// first, since another row may have left it holding the fields of a different type.
[[nodiscard]] int32_t SelectCriterionField(ECriteriaData &row, CriteriaSources &sources);

// The lists of a stored or changed row filled again and its operator and value kept where still
// offered, else the first entry's.
[[nodiscard]] int32_t RefreshCriterion(ECriteriaData &row, CriteriaSources &sources);

// Rows read back from a stored search or the history set up keeping their values: the stored
// project type made current (or, when it is no longer offered, one new project-type row), the
// campaign of the first campaign row chosen by name.
[[nodiscard]] int32_t SetUpLoadedRows(element_criteria::ElementCriteria &criteria, CriteriaSources &sources);

} // namespace element_criteria_rows
