#include "modules/fields/PlaceholderSubstitute.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextCodes.h"

#include <algorithm>
#include <cstdio>

namespace placeholder_substitute {

ZTWString Ascii(const char *text) {
    ZTWString out;
    for (; *text; ++text)
        out.AppendChar(char16_t(*text));
    return out;
}

ZTWString Padded(int32_t number, int32_t width) {
    ZTWString digits = ZTWStringFromLong(number);
    ZTWString out;
    for (int32_t i = digits.GetLength(); i < width; ++i)
        out.AppendChar(u'0');
    out.Append(digits);
    return out;
}

int32_t HashRun(const ZTWString &text, int32_t start) {
    int32_t n = 0;
    while (start + n < text.GetLength() && text.GetAt(start + n) == u'#')
        ++n;
    return n;
}

bool IsPageToken(int32_t token) {
    return token >= PlaceholderSubstitute::kWPFrom && token <= PlaceholderSubstitute::kPPTo;
}

} // namespace placeholder_substitute

using namespace placeholder_substitute;

PlaceholderSubstitute::PlaceholderSubstitute(ZTUnknown *application) : m_application(application) {
    m_values.SetSize(kTokenCount);
}

void PlaceholderSubstitute::SetText(const ZTWString &pattern) {
    m_pattern = pattern;
}

void PlaceholderSubstitute::SetValue(int32_t token, const ZTWString &value) {
    if (token < 0 || token >= kTokenCount)
        return;
    m_values[token] = value;
    m_set[token] = true;
}

void PlaceholderSubstitute::ClearValues() {
    for (int32_t i = 0; i < kTokenCount; ++i) {
        m_values[i].Empty();
        m_set[i] = false;
    }
    m_pagesSet = false;
}

void PlaceholderSubstitute::SetDateTime(int32_t year, int32_t month, int32_t day, int32_t hours, int32_t minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", year);
    SetValue(FindToken(Ascii("$(Year)")), Ascii(text));
    std::snprintf(text, sizeof text, "%u", unsigned(month));
    SetValue(FindToken(Ascii("$(Month)")), Ascii(text));
    std::snprintf(text, sizeof text, "%u", unsigned(day));
    SetValue(FindToken(Ascii("$(Day)")), Ascii(text));
    std::snprintf(text, sizeof text, "%02u%02u", unsigned(hours), unsigned(minutes));
    SetValue(FindToken(Ascii("$(Time)")), Ascii(text));
}

void PlaceholderSubstitute::SetPageNumbers(int32_t wpFrom, int32_t wpTo, int32_t ppFrom, int32_t ppTo,
                                           const ZTWString &prefix, const ZTWString &suffix) {
    m_pages[kWPFrom] = wpFrom;
    m_pages[kWPTo] = wpTo;
    m_pages[kPPFrom] = ppFrom;
    m_pages[kPPTo] = ppTo;
    m_prefix = prefix;
    m_suffix = suffix;
    m_pagesSet = true;
}

ZTWString PlaceholderSubstitute::Expand(int32_t mode) const {
    const auto safe = [mode](const ZTWString &value) {
        return mode == kAsPathComponent ? MakeFileNameSafe(value) : value;
    };
    ZTWStrArr parts;
    ZTKeyArr numbers;
    Split(m_pattern, parts, numbers);
    // A page token stops being replaced after its first occurrence without a "#" run.
    bool pageStopped[5] = {};
    ZTWString out;
    for (int32_t i = 0; i < parts.GetCount(); ++i) {
        const int32_t token = numbers.GetAt(i);
        if (token < 0) {
            out.Append(parts[i]);
            continue;
        }
        if (!IsPageToken(token)) {
            out.Append(m_set[token] ? safe(m_values[token]) : parts[i]);
            continue;
        }
        if (!m_pagesSet || pageStopped[token]) {
            out.Append(parts[i]);
            continue;
        }
        int32_t run = 0;
        if (i + 1 < parts.GetCount() && numbers.GetAt(i + 1) < 0)
            run = HashRun(parts[i + 1], 0);
        if (token >= kPPFrom)
            out.Append(safe(m_prefix));
        out.Append(Padded(m_pages[token], std::min(run, 10)));
        if (token >= kPPFrom)
            out.Append(safe(m_suffix));
        if (run > 0) {
            // The run is part of the token's form, not of the text.
            out.Append(parts[i + 1].Mid(run));
            ++i;
        } else {
            pageStopped[token] = true;
        }
    }
    return out;
}

ZTWString PlaceholderSubstitute::ReplacePageNumber(const ZTWString &text, int32_t index, int32_t number,
                                                   const ZTWString *prefix, const ZTWString *suffix) {
    const ZTWString token = GetToken(index);
    ZTWString result = text;
    if (token.IsEmpty())
        return result;
    int32_t from = 0;
    for (;;) {
        const int32_t at = result.Find(token, from);
        if (at < 0)
            return result;
        const int32_t after = at + token.GetLength();
        const int32_t hash = result.Find(u"#", at);
        const bool repeat = hash == after;
        const int32_t run = repeat ? HashRun(result, hash) : 0;
        if (repeat)
            result.Delete(hash, run);
        ZTWString value;
        if (prefix)
            value.Append(*prefix);
        value.Append(Padded(number, std::min(run, 10)));
        if (suffix)
            value.Append(*suffix);
        result.Delete(at, token.GetLength());
        result.Insert(value, at);
        if (!repeat)
            return result;
        // The next occurrence is searched behind the value, so a prefix holding the token is left.
        from = at + value.GetLength();
    }
}
