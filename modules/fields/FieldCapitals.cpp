/*
 * Decides from the text in front of a field and from the field's own characters which positions
 * get a capital, and upper-cases single characters.
 */
#include "modules/fields/FieldCapitals.h"

bool FieldCapitals::StartsSentence(bool storyStart, const ZTWString &before) {
    if (storyStart)
        return true;
    const int32_t n = before.GetLength();
    if (n >= 1 && before.GetAt(n - 1) == u'\r')
        return true;
    if (n < 2 || before.GetAt(n - 1) != u' ')
        return false;
    const char16_t end = before.GetAt(n - 2);
    return end == u'.' || end == u'!' || end == u'?';
}

// With everyWord, "ab cd/ef" after a blank gives 0, 3 and 6. Without it the loop stops after the
// first character, so the result is either empty or just 0.
std::vector<int32_t> FieldCapitals::DuePositions(const ZTWString &text, bool sentenceStart, bool everyWord,
                                                 const ZTWString &before) {
    std::vector<int32_t> due;
    const int32_t n = text.GetLength();
    // The character in front of each one: for the first, the last one before the field.
    char16_t previous = before.IsEmpty() ? char16_t(0) : before.GetAt(before.GetLength() - 1);
    for (int32_t i = 0; i < n; ++i) {
        const bool afterWordBreak = previous == u' ' || previous == u'/';
        if ((i == 0 && sentenceStart) || (everyWord && afterWordBreak))
            due.push_back(i);
        if (!everyWord)
            break;
        previous = text.GetAt(i);
    }
    return due;
}

char16_t FieldCapitals::Upper(char16_t c) {
    ZTWString one;
    one.AppendChar(c);
    one.MakeUpper();
    // An upper-case form that is not exactly one unit long is dropped, so replacing a character
    // never changes the text's length.
    return one.GetLength() == 1 ? one.GetAt(0) : c;
}
