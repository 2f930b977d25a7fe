/*
 * Tests a text against a pattern by kind, on copies that are upper-cased first when case is
 * ignored, so neither the text nor the filter changes.
 */
#include "managers/registry/TextFilter.h"

namespace text_filter {

// The pattern's code units stand in the text from the position on; never reads past either.
bool StandsAt(const ZTWString &text, const ZTWString &pattern, int32_t at) {
    const int32_t length = pattern.GetLength();
    // An empty pattern stands at every position from 0 to the text's length; one longer than the
    // text stands nowhere.
    if (at < 0 || at > text.GetLength() - length)
        return false;
    const char16_t *t = text.GetText() + at;
    const char16_t *p = pattern.GetText();
    for (int32_t i = 0; i < length; ++i)
        if (t[i] != p[i])
            return false;
    return true;
}

} // namespace text_filter

bool TextFilter::Matches(const ZTWString &text) const {
    ZTWString subject(text);
    ZTWString wanted(pattern);
    if (ignoreCase) {
        subject.MakeUpper();
        wanted.MakeUpper();
    }
    switch (kind) {
    case kContains:
        return subject.Find(wanted, 0) >= 0;
    case kStartsWith:
        return text_filter::StandsAt(subject, wanted, 0);
    case kEndsWith:
        // A 7-unit text and a 3-unit pattern are compared from position 4; a longer pattern gives
        // a negative position, which StandsAt refuses.
        return text_filter::StandsAt(subject, wanted, subject.GetLength() - wanted.GetLength());
    case kEquals:
        return subject.GetLength() == wanted.GetLength() && text_filter::StandsAt(subject, wanted, 0);
    default:
        return false;
    }
}
