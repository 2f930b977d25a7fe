/*
 * Builds typed and 8-bit access to a section/key store on top of the wide read and write that
 * derived classes implement. The 8-bit reads decode key and default, run the wide read and encode
 * the result back. The number, enum and switch getters start from such a text read, put the
 * fallback into the out value first and replace it only when the text converts. Setters turn their
 * value into text and hand it to the wide write. The section is remembered state, so it has to be
 * chosen before the reads and writes meant for it.
 */
#include "base/io/config/ZTWConfig.h"

#include "base/core/container/LBArray.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTCodePage.h"

#include <cctype>
#include <cstdlib>

namespace {

// A decimal number as a 32-bit long reads it: leading blanks, a sign, digits up to the first
// other character; values beyond the range are clamped.
int32_t LongOf(const ZTString &text) {
    // A text without digits gives 0, not a failure. Reading 64 bits leaves room to notice the
    // overflow: "3000000000" is read whole and then becomes 2147483647.
    const long long value = std::strtoll(text.GetText(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The 32-bit number cut to its low 16 bits.
int16_t ShortOf(const ZTString &text) {
    // The clamp comes first, then the cut: "70000" gives 4464 (70000 - 65536), while "3000000000"
    // is clamped to 0x7FFFFFFF, whose low half is -1.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(LongOf(text))));
}

// The number under the key in the Western code page; the fallback stays when the key is missing.
// The key keeps its own type so each overload reads through its own string slot.
template <typename Key, typename Number>
int32_t ReadNumber(ZTWConfig &config, const Key &key, Number &out, Number fallback,
                   Number (*convert)(const ZTString &)) {
    out = fallback;
    ZTString value;
    const int32_t found = config.GetStringA(key, value, ZTCodePageWestern, nullptr);
    // The found flag alone decides, so a key whose text holds no number stores the converted 0
    // instead of the fallback.
    if (found)
        out = convert(value);
    return found;
}

// 1 or 0 for a recognised switch text, -1 otherwise.
int32_t SwitchOf(int32_t first) {
    // The mask brings a negative char into the range 0 to 255 that toupper requires.
    switch (std::toupper(first & 0xFF)) {
    case '1':
    case 'J':
    case 'Y':
        return 1;
    case '0':
    case 'N':
        return 0;
    default:
        return -1;
    }
}

} // namespace

ZTWConfig::~ZTWConfig() = default;

int32_t ZTWConfig::GetString(const char *key, ZTWString &out, const char16_t *fallback) {
    return GetString(ZTStringToWide(key ? key : "", ZTCodePageWestern), out, fallback);
}

// A null fallback is passed on as null, so the wide read can tell it from an empty default. The
// out value is overwritten in either case, also when the key is missing.
int32_t ZTWConfig::GetStringA(const char *key, ZTString &out, int32_t codePage, const char *fallback) {
    ZTWString wideDefault;
    if (fallback)
        wideDefault = ZTStringToWide(fallback, codePage);
    ZTWString value;
    const int32_t found =
        GetString(ZTStringToWide(key ? key : "", codePage), value, fallback ? wideDefault.GetText() : nullptr);
    out = ZTWideToString(value, codePage);
    return found;
}

int32_t ZTWConfig::GetStringA(const ZTWString &key, ZTString &out, int32_t codePage, const char *fallback) {
    ZTWString wideDefault;
    if (fallback)
        wideDefault = ZTStringToWide(fallback, codePage);
    ZTWString value;
    const int32_t found = GetString(key, value, fallback ? wideDefault.GetText() : nullptr);
    out = ZTWideToString(value, codePage);
    return found;
}

int32_t ZTWConfig::SetStringA(const ZTWString &key, const ZTString &value, int32_t codePage) {
    return SetString(key, ZTStringToWide(value, codePage));
}

// Stores the name without checking that such a section exists, so the result is 0 for any name.
int32_t ZTWConfig::SetSection(const ZTWString &section) {
    m_section = section;
    return 0;
}

ZTWString ZTWConfig::GetSection() const {
    return m_section;
}

int32_t ZTWConfig::GetShort(const char *key, int16_t &out, int16_t fallback) {
    return ReadNumber(*this, key, out, fallback, ShortOf);
}

int32_t ZTWConfig::GetShort(const ZTWString &key, int16_t &out, int16_t fallback) {
    return ReadNumber(*this, key, out, fallback, ShortOf);
}

int32_t ZTWConfig::GetLong(const char *key, int32_t &out, int32_t fallback) {
    return ReadNumber(*this, key, out, fallback, LongOf);
}

int32_t ZTWConfig::GetLong(const ZTWString &key, int32_t &out, int32_t fallback) {
    return ReadNumber(*this, key, out, fallback, LongOf);
}

int32_t ZTWConfig::GetEnum(const char *key, int32_t &out, const LBArray &table, int32_t fallback) {
    out = fallback;
    ZTString value;
    const int32_t found = GetStringA(key, value, ZTCodePageWestern, nullptr);
    if (!found)
        return found;
    // The first matching entry wins and entries without text are passed over. Without a match out
    // stays at the fallback, although the result still says found.
    for (int32_t i = 0; i < table.GetCount(); ++i) {
        const ZTString *text = table.GetTextAt(i);
        if (text && text->CompareNoCase(value) == 0) {
            out = table.GetKeyAt(i);
            break;
        }
    }
    return found;
}

// Compares the value as UTF-16, without the detour through the Western code page that the 8-bit
// overload takes.
int32_t ZTWConfig::GetEnum(const ZTWString &key, int32_t &out, const LBArray2 &table, int32_t fallback) {
    out = fallback;
    ZTWString value;
    const int32_t found = GetString(key, value, nullptr);
    if (!found)
        return found;
    for (int32_t i = 0; i < table.GetCount(); ++i) {
        if (value.CompareNoCase(*table.GetTextAt(i)) == 0) {
            out = table.GetKeyAt(i);
            break;
        }
    }
    return found;
}

int32_t ZTWConfig::GetBool(const char *key, int32_t &out, int32_t fallback) {
    out = fallback;
    ZTString value;
    const int32_t found = GetStringA(key, value, ZTCodePageWestern, nullptr);
    if (found && SwitchOf(value.GetAt(0)) >= 0)
        out = SwitchOf(value.GetAt(0));
    return found;
}

int32_t ZTWConfig::GetBool(const ZTWString &key, int32_t &out, int32_t fallback) {
    out = fallback;
    ZTString value;
    const int32_t found = GetStringA(key, value, ZTCodePageWestern, nullptr);
    if (found) {
        // "true" starts with T and gives -1, so the fallback survives.
        const int32_t flag = SwitchOf(value.GetAt(0));
        if (flag >= 0)
            out = flag;
    }
    return found;
}

int32_t ZTWConfig::SetShort(const ZTWString &key, int16_t value) {
    return SetString(key, ZTWStringFromShort(value));
}

int32_t ZTWConfig::SetLong(const ZTWString &key, int32_t value) {
    return SetString(key, ZTWStringFromLong(value));
}

// Any non-zero flag is written as "y", which GetBool reads back as 1.
int32_t ZTWConfig::SetBool(const ZTWString &key, int32_t flag) {
    return SetStringA(key, ZTString(flag ? "y" : "n"), ZTCodePageWestern);
}

int32_t ZTWConfig::SetSectionA(const char *name, int32_t codePage) {
    return SetSection(ZTStringToWide(name ? name : "", codePage));
}
