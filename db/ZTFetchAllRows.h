// Reads every remaining row of a cursor into an owning object array.
#pragma once

#include <cstdint>

class SQLAccess;
class ZTDataSet2;
class ZTObjArr;

// Each row becomes a new object of the prototype's class, read in column order and handed to
// the array. 0 at the end of the rows; on any other result the cursor's select is ended and
// the result returned (0x70019 when a row object cannot be made). Rows read before an error
// stay in the array.
int32_t ZTFetchAllRows(SQLAccess *cursor, const ZTDataSet2 &prototype, ZTObjArr &target);
