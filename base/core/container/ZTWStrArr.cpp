/*
 * Searches, sorts and fills an array of wide strings; sorting lends the base array a temporary
 * comparator.
 */
#include "base/core/container/ZTWStrArr.h"

#include "base/core/container/ZTWStringArrCompare.h"

int32_t ZTWStrArr::Find(const ZTWString &text) const {
    for (int32_t i = 0; i < m_count; ++i)
        if (GetAt(i) == text)
            return i;
    return -1;
}

int32_t ZTWStrArr::Sort() {
    ZTWStringArrCompare ascending(0);
    return ZTDynArr2::Sort(&ascending);
}

int32_t ZTWStrArr::Split(const ZTWString &text, char separator, int32_t trim, int32_t append) {
    if (!append)
        SetSize(0);
    // Bytes from 0x80 up are sign-extended: 0xA7 becomes the unit 0xFFA7, not 0x00A7.
    const auto sep = static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(separator)));
    const int32_t fields = text.GetFieldCount(sep);
    for (int32_t i = 0; i < fields; ++i) {
        ZTWString field = text.GetField(i, sep);
        if (trim) {
            field.TrimLeft(u' ');
            field.TrimRight(u' ');
        }
        // A failure ends the split; fields added before it stay in the array.
        int32_t rc = Add(field);
        if (rc != 0)
            return rc;
    }
    return 0;
}
