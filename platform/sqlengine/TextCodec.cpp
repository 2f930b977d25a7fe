/*
 * Maps the case of UTF-8 text by a round trip through UTF-16 and ICU, with a separate byte-wise
 * path for ASCII.
 */
#include "platform/sqlengine/TextCodec.h"

#include <unicode/ustring.h>

#include <cstdint>

namespace psql {

namespace {

template <class Fn> std::string MapCase(std::string_view utf8, Fn fn) {
    std::u16string src = Utf8ToUtf16(utf8);
    std::u16string dst(src.size() + 8, u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t n = fn(reinterpret_cast<UChar *>(dst.data()), static_cast<int32_t>(dst.size()),
                       reinterpret_cast<const UChar *>(src.data()), static_cast<int32_t>(src.size()), "", &status);
        // ICU reports the full length needed, so the second pass fits: ten ß get an 18-unit
        // buffer, but their upper case takes 20.
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            dst.assign(static_cast<size_t>(n), u'\0');
            continue;
        }
        // A buffer of exactly n units draws only a not-terminated warning, which does not count as
        // failure.
        if (U_FAILURE(status))
            return std::string(utf8);
        dst.resize(static_cast<size_t>(n));
        return Utf16ToUtf8(dst);
    }
    return std::string(utf8);
}

} // namespace

std::string UpperCase(std::string_view utf8) {
    return MapCase(utf8, u_strToUpper);
}

std::string LowerCase(std::string_view utf8) {
    return MapCase(utf8, u_strToLower);
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    // Bytes of multi-byte UTF-8 characters are outside a to z and stay unchanged.
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace psql
