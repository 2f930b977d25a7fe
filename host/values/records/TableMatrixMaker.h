// The table matrix that table slugs and table marks embed (TableMatrix3) belongs to the table
// generator, a layer above the records. The generator fills this slot with the maker of its
// class; until then a record carries the matrix as the base library's generic structure, which
// keeps every member it reads and writes them back unchanged.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ZTStruct;

// A new, empty matrix; null without memory.
using TableMatrixMaker = ZTStruct *(*)();

extern ZTHookSlot<TableMatrixMaker> TableMatrixMakerSlot;

// A new, empty matrix of the registered class, else a generic structure; null without memory.
ZTStruct *NewTableMatrix();
// Replaces the members of `to` by those of `from`, through their stream: 0, or the error of
// the write or the read (`to` is left cleared then).
[[nodiscard]] int32_t CopyTableMatrix(ZTStruct &to, ZTStruct &from);
// Both matrices write the same stream.
bool TableMatricesEqual(ZTStruct &a, ZTStruct &b);
