/*
 * Carries one typed value from a manager's method to a numbered marker of a statement. The
 * factories store the value, or a pointer to the caller's text or date, together with its kind,
 * and BindTo later picks the matching bind call of the cursor by that kind. Nothing is copied for
 * texts and dates, so the argument must still exist when BindTo runs.
 */
#include "managers/sql/SqlBind.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "db/SQLAccess.h"

SqlBind SqlBind::Int(int16_t marker, int32_t value) {
    SqlBind b(Kind::Int, marker);
    b.m_int = value;
    return b;
}

SqlBind SqlBind::Short(int16_t marker, int16_t value) {
    SqlBind b(Kind::Short, marker);
    b.m_int = value;
    return b;
}

SqlBind SqlBind::Double(int16_t marker, double value) {
    SqlBind b(Kind::Double, marker);
    b.m_double = value;
    return b;
}

SqlBind SqlBind::WText(int16_t marker, const ZTWString &value) {
    SqlBind b(Kind::WText, marker);
    b.m_ref = &value;
    return b;
}

SqlBind SqlBind::Text(int16_t marker, const ZTString &value) {
    SqlBind b(Kind::Text, marker);
    b.m_ref = &value;
    return b;
}

SqlBind SqlBind::Date(int16_t marker, const ZTDatum &value) {
    SqlBind b(Kind::Date, marker);
    b.m_ref = &value;
    return b;
}

int32_t SqlBind::BindTo(SQLAccess *cursor) const {
    // Markers count from 1 and cursor positions from 0, so :3 is bound at position 2.
    const int16_t position = static_cast<int16_t>(m_marker - 1);
    switch (m_kind) {
    case Kind::Int:
        return cursor->BindInt(position, m_int, 0);
    case Kind::Short:
        // The narrowing loses nothing, since Short took an int16_t.
        return cursor->BindShort(position, static_cast<int16_t>(m_int), 0);
    case Kind::Double:
        return cursor->BindDouble(position, m_double, 0);
    case Kind::WText:
        return cursor->BindWString(position, *static_cast<const ZTWString *>(m_ref), 0);
    case Kind::Text:
        return cursor->BindString(position, *static_cast<const ZTString *>(m_ref), 0);
    case Kind::Date:
        return cursor->BindDatum(position, *static_cast<const ZTDatum *>(m_ref), 0);
    }
    return 0;
}
