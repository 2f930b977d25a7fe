// The table generator's texts of block 3; its result codes are in ix/objects/TableErrors.h.
#pragma once

#include "ix/objects/TableErrors.h"

#include <cstdint>

// Texts of block 3 that the builder and the matrix editor take through the data source.
namespace TableText {
constexpr int32_t None = 0x30002;       // "<none>"
constexpr int32_t TableBody = 0x30003;  // "table body"
constexpr int32_t EmptyField = 0x30004; // "empty field"
constexpr int32_t List = 0x30005;       // "%s list"
constexpr int32_t Ascending = 0x30008;  // " ascending"
constexpr int32_t Descending = 0x30009; // " descending"

// The labels of the matrix tree.
constexpr int32_t CriterionLabel = 0x30006; // "Criterion %d"
constexpr int32_t BodyLabel = 0x30007;      // "dependent fields"
} // namespace TableText
