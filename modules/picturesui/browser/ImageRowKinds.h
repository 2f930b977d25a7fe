// What a criteria row needs for the property it tests: its value kind, whether the value is
// chosen from a list, the list itself, and its operators.
#pragma once

#include "base/core/container/LBArray2.h"
#include "modules/picturesui/browser/ImageSearchRow.h"

#include <cstdint>

namespace vesk::modPict {

struct RowKindInfo {
    int32_t valueKind = 0;
    bool hasValueList = false;
};

// The palette's lists a row takes its choices from (not owned; null: empty).
struct ImageRowLists {
    const LBArray2 *assetTypes = nullptr;
    const LBArray2 *clusters = nullptr;
    const LBArray2 *workingPlans = nullptr;
    // The keywords of the row's asset type, for keyword rows.
    const LBArray2 *keywords = nullptr;
    // "IgnoreCaseBySearch": 0 each row chooses, 1 never, 2 always.
    int32_t ignoreCaseBySearch = 0;
};

// Kind 13 takes the list its chosen user field has.
RowKindInfo RowKindOf(int32_t kind, bool userFieldHasList);

// The row's value kind, value list and chosen value after its kind or item changed.
[[nodiscard]] int32_t ApplyRowKind(ImageSearchRow &row, bool forgetValue, const ImageRowLists &lists);
// The row's operators for its value kind; an operator the list lacks becomes its first one.
[[nodiscard]] int32_t FillRowOperators(ImageSearchRow &row);

// Status rows by working plan, then by their signed 16-bit number.
[[nodiscard]] int32_t CompareStatusRows(int32_t planA, int16_t numberA, int32_t planB, int16_t numberB);

} // namespace vesk::modPict
