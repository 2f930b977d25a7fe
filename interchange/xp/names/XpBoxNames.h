// Filling box-name lists: the names of boxes and table cells come from their box-name slugs,
// or, for cells, are generated from the cell's kind, place and spans ("Text 0 2 1 1"). Kinds:
// -1 every kind, 1 text, 2 picture; boxes also know 3 and 4. Empty names are never entered.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class XpBox;
class XpTable;
class _XpBoxNameInfoArr;

// Empties the list, then enters the names of the box and its member boxes (at any depth) of the
// kind, in the order of XpBox::CollectBoxRefs. On an error the list is left empty.
[[nodiscard]] int32_t CollectBoxNames(XpBox &box, _XpBoxNameInfoArr &list, int32_t kind);

// As CollectBoxNames, with the cells of the box's table first: their generated names when
// generated is set, else their slug names.
[[nodiscard]] int32_t CollectBoxAndCellNames(XpBox &box, _XpBoxNameInfoArr &list, bool generated, int32_t kind);
// Appends the slug names of the table's cells of the kind. 0 or the first error.
[[nodiscard]] int32_t CollectCellNames(const XpTable &table, _XpBoxNameInfoArr &list, int32_t kind);
// Appends one generated name per grid position whose cell is of the kind, column by column:
// a spanning cell is entered under every position it covers. 0x70035 when a grid position has
// no cell; 0 or the array's error.
[[nodiscard]] int32_t CollectGeneratedCellNames(const XpTable &table, _XpBoxNameInfoArr &list, int32_t kind);
// "Text", "Image", "Group", "Table" for the kinds 1 to 4, "Box" for any other, then the column,
// row, width and height in decimal.
ZTWString FormatGeneratedName(int32_t kind, int32_t column, int32_t row, int32_t width, int32_t height);
