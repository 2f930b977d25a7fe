// The row-list layout shared by the row-list structures: a row entry (the row's class name)
// under the row member id, then for every non-empty column its name, type and value under
// three member ids of the structure.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTDataSet2;
class ZTDataSet2Factory;
class ZTObjArr;
class ZTTagReader;
class ZTTagWriter;

// Member ids of the three column entries.
struct _ZTDataSetColumnIds {
    uint16_t name;
    uint16_t type;
    uint16_t value;
};

// The row's class name as the language's type information gives it, without a leading
// "class " and leading digits, its first character upper-cased ("komData" gives "KomData").
ZTString _ZTDataSetClassName(const ZTDataSet2 &row);

// A new row of the class name a row entry holds, or null (also without a factory). The writer
// upper-cases the first letter, so a class registered with a lower-case one (kvtKeyObj) is
// asked for by that spelling when the name as written is unknown.
ZTDataSet2 *_ZTCreateDataSetRow(ZTDataSet2Factory *factory, const ZTString &name);

// Writes every row of the list (objects that are no rows are left out); stops at the first
// error, 0x70049 for a column type the stream cannot carry.
int32_t _ZTWriteDataSetRows(ZTTagWriter &writer, uint16_t rowId, const _ZTDataSetColumnIds &ids, const ZTObjArr &rows);

// Reads the pending column value into the row's column of that name when its type is the given
// one; skips it otherwise. 0x70049 for a type the stream cannot carry.
int32_t _ZTReadDataSetColumn(ZTTagReader &reader, ZTDataSet2 &row, const ZTString &name, int16_t type);

// Every row of `rows` has a row equal by key columns in `in`.
bool _ZTAllRowsFound(const ZTObjArr &rows, const ZTObjArr &in);
