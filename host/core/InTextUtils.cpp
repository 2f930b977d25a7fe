#include "host/core/InTextUtils.h"

#include <string_view>

PMString InTextUtils::ToPMString(const ZTWString &text) {
    return PMString(std::u16string_view(text.GetText(), static_cast<size_t>(text.GetLength())));
}

ZTWString InTextUtils::ToWString(const PMString &text) {
    if (text.IsEmpty())
        return ZTWString();
    return ZTWString(text.GrabUTF16Buffer(), text.CharCount());
}

namespace in_text_utils {
constexpr char16_t kPathSeparator = 0xE00B;
}

ZTWString InTextUtils::EscapeText(const ZTWString &text) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c == u'\\') {
            out.AppendChar(u'\\');
            out.AppendChar(u'\\');
        } else {
            out.AppendChar(c == in_text_utils::kPathSeparator ? u'\\' : c);
        }
    }
    return out;
}

ZTWString InTextUtils::UnescapeText(const ZTWString &text) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c != u'\\') {
            out.AppendChar(c);
        } else if (i + 1 < text.GetLength() && text.GetAt(i + 1) == u'\\') {
            out.AppendChar(u'\\');
            ++i;
        } else {
            out.AppendChar(in_text_utils::kPathSeparator);
        }
    }
    return out;
}
