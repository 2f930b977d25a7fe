/*
 * Turns the limit texts of two steps into numbers and rejects the pair as soon as one step in use
 * has its minimum above its maximum.
 */
#include "modules/templates/OverflowValues.h"

#include <charconv>
#include <string>

double ReadOverflowNumber(const ZTWString &text) {
    std::string digits;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetText()[i];
        // Anything beyond 7-bit ends a number anyway.
        digits.push_back(unit == u',' ? '.' : unit < 0x80 ? static_cast<char>(unit) : '\x7f');
    }
    size_t at = 0;
    while (at < digits.size() && digits[at] == ' ')
        ++at;
    double value = 0.0;
    // from_chars skips no blanks itself, hence the loop above. " 2,5 mm" gives 2.5; "+3" or a
    // number too large for a double gives 0.
    if (std::from_chars(digits.data() + at, digits.data() + digits.size(), value).ec != std::errc())
        return 0.0;
    return value;
}

bool IsOverflowInOrder(const OverflowStepValues &first, const OverflowStepValues &second) {
    for (const OverflowStepValues *step : {&first, &second})
        if (step->bothEnabled && ReadOverflowNumber(step->minimum) > ReadOverflowNumber(step->maximum))
            return false;
    return true;
}
