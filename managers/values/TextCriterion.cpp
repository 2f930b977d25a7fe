#include "managers/values/TextCriterion.h"

namespace text_criterion {

// The pattern's code units stand in the text from the position on; never reads past either.
bool StandsAt(const ZTWString &text, const ZTWString &pattern, int32_t at) {
    const int32_t length = pattern.GetLength();
    if (at < 0 || at > text.GetLength() - length)
        return false;
    const char16_t *t = text.GetText() + at;
    const char16_t *p = pattern.GetText();
    for (int32_t i = 0; i < length; ++i)
        if (t[i] != p[i])
            return false;
    return true;
}

} // namespace text_criterion

void TextCriterion::Init() {
    mode = kNone;
    pattern = ZTWString();
    ignoreCase = 0;
    extra = 0;
}

int32_t TextCriterion::Matches(const ZTWString &text) const {
    ZTWString subject(text);
    ZTWString wanted(pattern);
    if (ignoreCase) {
        subject.MakeUpper();
        wanted.MakeUpper();
    }
    switch (mode) {
    case kContains:
        return subject.Find(wanted, 0) >= 0 ? 1 : 0;
    case kBeginsWith:
        return text_criterion::StandsAt(subject, wanted, 0) ? 1 : 0;
    case kEndsWith:
        return text_criterion::StandsAt(subject, wanted, subject.GetLength() - wanted.GetLength()) ? 1 : 0;
    case kEquals:
        return ZTWStringEqual(subject, wanted) ? 1 : 0;
    default:
        return 0;
    }
}
