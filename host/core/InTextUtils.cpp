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
