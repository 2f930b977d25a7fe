#include "base/core/string/MakeFileName.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTSafeFileName.h"

#include <cstdint>

namespace make_file_name {

constexpr int32_t kMaxFileNameBytes = 255;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Bytes of one character in UTF-8 (a pair of surrogates counts as one character).
int32_t Utf8Bytes(char16_t unit, bool pair) {
    if (pair)
        return 4;
    if (unit < 0x80)
        return 1;
    return unit < 0x800 ? 2 : 3;
}

// C0 and C1 controls, and DEL.
bool IsControl(char16_t unit) {
    return unit < 32 || (unit >= 0x7F && unit <= 0x9F);
}

// The table's entry for a unit of the Western code page; null when the unit has no byte there or
// the table has no entry for it (a sign such as the euro): the file system takes it as it is.
const char *EntryOf(char16_t unit) {
    const uint8_t byte = ZTUnitToCodePage(unit, ZTCodePageWestern);
    return byte == 0 ? nullptr : ZTFileNameCharEntry(byte);
}

bool KeepsExtension(const ZTWString &text, int32_t dot) {
    const int32_t length = text.GetLength() - dot - 1;
    if (length < 1 || length > 3)
        return false;
    for (int32_t i = dot + 1; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        if (unit < 32 || unit > u'z')
            return false;
        const char *entry = EntryOf(unit);
        if (!entry || entry[0] != static_cast<char>(unit) || entry[1] != 0)
            return false;
    }
    return true;
}

} // namespace make_file_name

ZTWString MakeFileName(const ZTWString &text) {
    using namespace make_file_name;
    int32_t nameLength = text.GetLength();
    ZTWString extension;
    int32_t dot = -1;
    for (int32_t i = nameLength - 1; i >= 0; --i)
        if (text.GetAt(i) == u'.') {
            dot = i;
            break;
        }
    if (dot >= 0 && KeepsExtension(text, dot)) {
        extension = text.Mid(dot);
        nameLength = dot;
    }
    // The kept extension is plain ASCII: one byte a character.
    const int32_t budget = kMaxFileNameBytes - extension.GetLength();
    ZTWString result;
    int32_t bytes = 0;
    for (int32_t i = 0; i < nameLength; ++i) {
        const char16_t unit = text.GetAt(i);
        if (IsControl(unit))
            continue;
        if (IsHighSurrogate(unit) && i + 1 < nameLength && IsLowSurrogate(text.GetAt(i + 1))) {
            if (bytes + 4 > budget)
                break;
            result.AppendChar(unit);
            result.AppendChar(text.GetAt(++i));
            bytes += 4;
            continue;
        }
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
            continue; // half a character is no character
        const char *entry = EntryOf(unit);
        if (!entry) {
            const int32_t size = Utf8Bytes(unit, false);
            if (bytes + size > budget)
                break;
            result.AppendChar(unit);
            bytes += size;
            continue;
        }
        bool full = false;
        for (const char *c = entry; *c; ++c) {
            if (bytes + 1 > budget) {
                full = true;
                break;
            }
            result.AppendChar(static_cast<char16_t>(static_cast<uint8_t>(*c)));
            ++bytes;
        }
        if (full)
            break;
    }
    result.Append(extension);
    return result;
}

ZTWString DropFileNameControls(const ZTWString &text) {
    ZTWString result;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (!make_file_name::IsControl(text.GetAt(i)))
            result.AppendChar(text.GetAt(i));
    return result;
}
