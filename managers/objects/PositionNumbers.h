// The position numbers of elements: a number written as digits or letters by its numbering
// class, and the numbers of a sequence of elements assigned by their classes with the number
// lists of the central configuration (section PositionNumbers). Used by the element manager
// when it numbers a document's elements, and by the field texts that show the numbers.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTKeyArr;
class ZTString;
class ZTUnknown;

// Numbering classes: 0 numeric, 1 letters, 2 none, 3 numeric restarting, 4 letters restarting.
// "-" for the number 0, digits for classes 0 and 3, letters for 1 and 4, empty otherwise.
ZTWString FormatPositionNumber(int32_t number, int32_t numberingClass, int32_t uppercase, int32_t letterMode);
// 1 to 26 one letter; above, letter mode 1 repeats one letter (27 AA, 28 BB), any other mode
// writes two letters (27 AA, 52 AZ, 53 BA).
ZTWString PositionNumberToLetters(int32_t number, int32_t uppercase, int32_t letterMode);
// The numbers of the classes in order (numbers emptied first); context serves the central
// configuration. 0 or the error of adding a number.
[[nodiscard]] int32_t AssignPositionNumbers(ZTUnknown *context, const ZTKeyArr &classes, ZTKeyArr &numbers,
                                            int32_t letterMode);
// The steps of the two counts: the next number not in the negative list, numeric taken from
// the positive list while it has entries.
void NextNumericPositionNumber(const ZTString &positive, const ZTString &negative, int16_t &index, int16_t &number);
void NextAlphaPositionNumber(const ZTString &negative, int16_t &number, int32_t uppercase, int32_t letterMode);
