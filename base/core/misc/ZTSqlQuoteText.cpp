#include "base/core/misc/ZTSqlQuoteText.h"

#include "base/core/object/ZTErrors.h"

int32_t ZTSqlQuoteText(const ZTString &text, int32_t quote, ZTString &out) {
    const char *p = text.GetText();
    const uint32_t length = text.GetLength();
    uint32_t apostrophes = 0;
    for (uint32_t i = 0; i < length; ++i) {
        if (p[i] == '\0') {
            out.Empty();
            return ZTErr::STRINGRW_BADCHARACTER;
        }
        if (p[i] == '\'')
            ++apostrophes;
    }
    if (!quote || apostrophes == 0) {
        out = text;
        return 0;
    }
    // A literal cut between the two halves of a doubled apostrophe would end early.
    if (length + apostrophes > ZTStringMaxLength) {
        out.Empty();
        return ZTErr::ALLOCERR;
    }
    ZTString result;
    result.Reserve(static_cast<uint16_t>(length + apostrophes));
    for (uint32_t i = 0; i < length; ++i) {
        result.AppendChar(p[i]);
        if (p[i] == '\'')
            result.AppendChar('\'');
    }
    if (result.GetLength() != length + apostrophes) {
        out.Empty();
        return ZTErr::ALLOCERR;
    }
    out = result;
    return 0;
}
