#include "modules/automation/AutomatLogLine.h"

#include <cstdint>
#include <cstdio>

namespace automat_log_line {

bool NeedsEscape(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029;
}

void AppendAscii(ZTWString &out, const char *text) {
    for (const char *c = text; *c; ++c)
        out.AppendChar(static_cast<char16_t>(*c));
}

} // namespace automat_log_line

ZTWString AutomatLogLine(const ZTWString &text) {
    using namespace automat_log_line;
    bool plain = true;
    for (int32_t i = 0; i < text.GetLength() && plain; ++i)
        plain = !NeedsEscape(text.GetAt(i));
    if (plain)
        return text;
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        if (!NeedsEscape(unit)) {
            out.AppendChar(unit);
            continue;
        }
        char escape[8];
        switch (unit) {
        case u'\r':
            AppendAscii(out, "\\r");
            break;
        case u'\n':
            AppendAscii(out, "\\n");
            break;
        case u'\t':
            AppendAscii(out, "\\t");
            break;
        default:
            std::snprintf(escape, sizeof escape, unit <= 0xFF ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(unit));
            AppendAscii(out, escape);
            break;
        }
    }
    return out;
}
