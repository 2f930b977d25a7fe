// Short printable codes of 32-bit numbers, a check digit, and the filling of file-name
// templates.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

class ZTWStrArr;

// Five characters from "!" to "z", most significant base-90 digit first.
ZTString NumberToCode90(uint32_t number);
// Seven characters: two bits, then six groups of five, as "a" to "z" and "1" to "6".
ZTString NumberToLetters(int32_t number);
// The number of a letter code; 0 for a null text.
int32_t LettersToNumber(const char *text);
// The weighted-digit check number of the decimal form of the number.
ZTString CheckDigitText(int32_t number);
// The same over the wide decimal text, each character weighed as an unsigned 16-bit distance from
// the digit zero: one digit for every number, the same as the 8-bit form for positive ones.
ZTWString CheckDigitWText(int32_t number);
// Fills the placeholders of a file-name template with the values, shortening long values so
// that the name stays under 255 characters, and turns characters that are unsafe in file
// names into "_". 0, or 0x70016 when the template leaves no room (result empty).
int32_t FillFileNameTemplate(const ZTWString &nameTemplate, const ZTWStrArr &placeholders, const ZTWStrArr &values,
                             ZTWString &result);
// A copy of the text with each character that is unsafe in file names (the 24 of
// "!\"$%&/()=?\\@*+<>|#';:,.^" and the space) turned into "_"; the length stays.
ZTWString MakeFileNameSafe(const ZTWString &text);
