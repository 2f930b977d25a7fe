#include "base/core/misc/ZTSqlLikeText.h"

ZTWString ZTSqlEscapeLike(const ZTWString &text) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c == u'%' || c == u'_' || c == u'\\')
            out.AppendChar(u'\\');
        out.AppendChar(c);
    }
    return out;
}
