// Statements of the image managers that are written out in full (keys pasted in as decimal
// numbers) and read back one number column.
#pragma once

#include "managers/sql/SqlIdioms.h"

#include <cstdint>
#include <functional>

class SQLAccess;
class ZTWString;

namespace imageusagesql {

// The statement compiled as it stands, bound and executed; column 0 of each result row handed to
// each as an int32 until it gives non-zero. The select is ended; the end of data is success.
// SQL_DISCON without a cursor.
int32_t ForEachInt(SQLAccess *cursor, const ZTWString &sql, SqlBinds binds,
                   const std::function<int32_t(int32_t)> &each);

} // namespace imageusagesql
