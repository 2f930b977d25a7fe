// The columns of a table object described one by one, and the column groups made of them: from
// a logical row before a table is laid out, from a created table when a format is learned.
#pragma once

#include "tables/creator/TabObjCGrpInfoArr.h"
#include "tables/creator/TabObjCInfoArr.h"

#include <cstdint>

class TMRow3;
class TableObjCreator;
class ZTKeyArr;

// Fills an empty array with one info per cell of the row; with more than one block the infos
// are repeated per block and the last column of every block but the last ends a block.
[[nodiscard]] int32_t BuildColumnInfosFromRow(const TMRow3 &row, int32_t blockCount, TabObjCInfoArr &infos);
// The same from a row of the created table; the map, when given, places creator columns on
// info positions.
[[nodiscard]] int32_t BuildColumnInfosFromTable(const TableObjCreator &creator, int32_t row, TabObjCInfoArr &infos,
                                                const ZTKeyArr *columnMap = nullptr);
// Consecutive infos of one grouping key, split at block ends; the map, when given, gives the
// table column of every boundary.
[[nodiscard]] int32_t BuildColumnGroups(const TabObjCInfoArr &infos, TabObjCGrpInfoArr &groups,
                                        const ZTKeyArr *columnMap = nullptr);
