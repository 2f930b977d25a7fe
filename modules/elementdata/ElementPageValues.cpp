#include "modules/elementdata/ElementPageValues.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "modules/components/CompErrors.h"

#include <charconv>
#include <string>
#include <system_error>

namespace elementdata {

namespace {

// The digits with their sign as 8-bit text, the leading blanks skipped; empty when the text
// does not start with a number.
std::string LeadingNumberText(const ZTWString &text) {
    const char16_t *chars = text.GetText();
    const int32_t length = text.GetLength();
    int32_t i = 0;
    while (i < length && (chars[i] == u' ' || chars[i] == u'\t'))
        ++i;
    std::string out;
    if (i < length && (chars[i] == u'-' || chars[i] == u'+')) {
        if (chars[i] == u'-')
            out.push_back('-');
        ++i;
    }
    const size_t signLength = out.size();
    for (; i < length && chars[i] >= u'0' && chars[i] <= u'9'; ++i)
        out.push_back(static_cast<char>(chars[i]));
    return out.size() == signLength ? std::string() : out;
}

template <class Int> int32_t ReadInto(const ZTWString &text, Int &out) {
    const std::string digits = LeadingNumberText(text);
    if (digits.empty()) {
        out = 0;
        return 0;
    }
    Int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return ZTErr::ZTPARSER_OUT_OFRANGE;
    out = value;
    return 0;
}

} // namespace

int32_t ReadLeadingNumber(const ZTWString &text, int16_t &out) {
    return ReadInto(text, out);
}

int32_t ReadLeadingNumber(const ZTWString &text, int32_t &out) {
    return ReadInto(text, out);
}

int32_t SetPageFrom(proData &row, const ZTWString &text, int32_t firstPage, int32_t lastPage) {
    int32_t value = 0;
    if (ReadLeadingNumber(text, value) != 0)
        return CompErr::PAGE_RANGE_INVALID;
    if (value < firstPage || value > row.prosnli || row.prosnli > lastPage)
        return CompErr::PAGE_RANGE_INVALID;
    row.prosnei = value;
    return 0;
}

int32_t SetPageTo(proData &row, const ZTWString &text, int32_t firstPage, int32_t lastPage) {
    int32_t value = 0;
    if (ReadLeadingNumber(text, value) != 0)
        return CompErr::PAGE_RANGE_INVALID;
    if (row.prosnei < firstPage || value < row.prosnei || value > lastPage)
        return CompErr::PAGE_RANGE_INVALID;
    row.prosnli = value;
    return 0;
}

} // namespace elementdata
