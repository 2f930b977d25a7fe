/*
 * Puts a bind position back to undefined, dropping value.p without freeing it.
 */
#include "db/SQLBindRec.h"

void SQLBindRec::Reset() {
    type = SQL_BIND_UNDEFINED;
    isNull = 0;
    text.Empty();
    wtext.Empty();
    value.d = 0.0;
}
