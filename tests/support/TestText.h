// What tests compare the system's strings as: standard strings of the same bytes or UTF-16 units.
#pragma once

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// An empty string may have no buffer at all.
inline std::string S(const ZTString &text) {
    return text.GetText() ? std::string(text.GetText(), static_cast<size_t>(text.GetLength())) : std::string();
}

// A wide text as 8-bit text of a code page, by default the system's.
inline std::string Narrow(const ZTWString &text, int32_t codePage = 0) {
    return S(ZTWideToString(text, codePage));
}

inline std::u16string U(const ZTWString &text) {
    return text.GetText() ? std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())) : std::u16string();
}

inline ZTWString W(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}

// A text as the source file spells it (UTF-8).
inline ZTWString W(const char *utf8) {
    return ZTWStringFromUTF8(ZTString(utf8));
}

inline ZTWString W(const std::string &utf8) {
    return W(utf8.c_str());
}

// 8-bit text of a code page, by default the system's, as wide text.
inline ZTWString Widen(const char *text, int32_t codePage = 0) {
    return ZTStringToWide(ZTString(text), codePage);
}

} // namespace testsupport
