/*
 * Filters a UTF-16 text down to its ASCII digits, in order, so narrowing to char loses nothing.
 */
#include "base/core/object/ZTSelector2.h"

#include "base/core/string/ZTWString.h"

ZTString ZTSelector2::KeepDigits(const ZTWString& text) {
    ZTString digits;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) >= u'0' && text.GetAt(i) <= u'9')
            digits.AppendChar(static_cast<char>(text.GetAt(i)));
    return digits;
}
