/*
 * Clears a column's value and its output target but keeps its type, name and size; numeric types
 * restart as "0".
 */
#include "db/remote/RemoteColumn.h"

#include "db/SQLAccess.h"
#include "db/SQLOutParam.h"

void RemoteColumn::Reset() {
    isNull = 0;
    integer = 0;
    seconds = 0;
    truncated = 0;
    if (type == SQL_BIND_NUMBER || type == SQL_BIND_DOUBLE || type == SQL_BIND_FLOAT)
        text = "0";
    else
        text.Empty();
    memo.Clear();
    binary.Clear();
    if (target)
        target->Clear();
}
