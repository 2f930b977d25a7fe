#include "platform/sys/Text.h"

#include "platform/sys/Settings.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>

namespace psys {
namespace {

constexpr const char *kDefaultLocale = "de_DE";

// One collator, opened again when the locale setting changes.
class CollatorCache {
public:
    ~CollatorCache() {
        if (m_collator)
            ucol_close(m_collator);
    }
    // Asked at every comparison: the setting is looked at without copying it.
    UCollator *Get() {
        static const std::string kSetting = "USER_LOCALE";
        const char *set = PeekSetting(kSetting, "VESK_USER_LOCALE");
        const char *name = set ? set : kDefaultLocale;
        if (m_collator && m_name == name)
            return m_collator;
        if (m_collator)
            ucol_close(m_collator);
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open(name, &status);
        if (U_FAILURE(status)) {
            if (m_collator)
                ucol_close(m_collator);
            m_collator = nullptr;
        }
        m_name = name;
        return m_collator;
    }

private:
    UCollator *m_collator = nullptr;
    std::string m_name;
};

const char16_t kNoText[] = {0};

} // namespace

std::string UserLocaleName() {
    return GetSetting("USER_LOCALE", kDefaultLocale);
}

int32_t CompareUserLocale(const char16_t *a, int32_t lengthA, const char16_t *b, int32_t lengthB) {
    static CollatorCache cache;
    UCollator *collator = cache.Get();
    if (!collator)
        return kTextCompareFailed;
    if (!a) {
        a = kNoText;
        lengthA = 0;
    }
    if (!b) {
        b = kNoText;
        lengthB = 0;
    }
    switch (ucol_strcoll(collator, a, lengthA < 0 ? -1 : lengthA, b, lengthB < 0 ? -1 : lengthB)) {
    case UCOL_LESS:
        return kTextLess;
    case UCOL_EQUAL:
        return kTextEqual;
    case UCOL_GREATER:
        return kTextGreater;
    }
    return kTextCompareFailed;
}

char16_t UpperCaseUnit(char16_t unit) {
    UChar32 mapped = u_toupper(static_cast<UChar32>(unit));
    return mapped > 0xFFFF ? unit : static_cast<char16_t>(mapped);
}

char16_t LowerCaseUnit(char16_t unit) {
    UChar32 mapped = u_tolower(static_cast<UChar32>(unit));
    return mapped > 0xFFFF ? unit : static_cast<char16_t>(mapped);
}

void UpperCaseUnits(char16_t *units, int32_t count) {
    for (int32_t i = 0; units && i < count; ++i)
        units[i] = UpperCaseUnit(units[i]);
}

void LowerCaseUnits(char16_t *units, int32_t count) {
    for (int32_t i = 0; units && i < count; ++i)
        units[i] = LowerCaseUnit(units[i]);
}

bool IsSpaceOrControlUnit(char16_t unit) {
    const auto c = static_cast<UChar32>(unit);
    return u_isspace(c) || u_iscntrl(c);
}

} // namespace psys
