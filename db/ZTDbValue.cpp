/*
 * Sends a typed value to a cursor through the one bind call that fits its type tag. Bind looks at
 * the tag, then the null flag, then the data pointer, so a typed null reaches the database as NULL
 * while a value without type or storage is refused with SQL_BNDNUL.
 */
#include "db/ZTDbValue.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLAccess.h"

ZTDbValue::~ZTDbValue() = default;

int32_t ZTDbValue::Bind(int16_t position, SQLAccess *cursor) const {
    if (m_type == 0)
        return ZTErr::SQL_BNDNUL;
    // Tested before the pointer, because a typed NULL needs no storage behind it.
    if (m_null)
        return cursor->BindNull(position);
    void *p = m_data;
    if (!p)
        return ZTErr::SQL_BNDNUL; // a value that points nowhere was never set
    switch (m_type) {
    case SQL_BIND_SHORT:
        return cursor->BindShort(position, *static_cast<int16_t *>(p));
    case SQL_BIND_INT:
        return cursor->BindInt(position, *static_cast<int32_t *>(p));
    // Both tags read a double, so the storage behind SQL_BIND_FLOAT must be a double as well.
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        return cursor->BindDouble(position, *static_cast<double *>(p));
    case SQL_BIND_STRING:
        return cursor->BindString(position, *static_cast<ZTString *>(p));
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME:
        return cursor->BindDatum(position, *static_cast<ZTDatum *>(p));
    case SQL_BIND_BLOB:
        return cursor->BindBlob(position, static_cast<ZTBlob *>(p));
    case SQL_BIND_MEMO:
        return cursor->BindMemo(position, static_cast<ZTMemo *>(p));
    case SQL_BIND_NUMBER:
        return cursor->BindNumber(position, *static_cast<ZTNumber *>(p));
    case SQL_BIND_WSTRING:
        return cursor->BindWString(position, *static_cast<ZTWString *>(p));
    default:
        return 0;
    }
}
