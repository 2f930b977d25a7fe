/*
 * Counts position numbers for a run of elements and turns a number into digits or letters.
 * AssignPositionNumbers reads the configured lists once and walks the classes in order with one
 * numeric and one letter count; the step functions move a count past its refused entries. The
 * letter step builds its candidates with the function that FormatPositionNumber also uses, so
 * numbering and formatting need the same letter mode for refusals to fit the letters shown.
 */
#include "managers/objects/PositionNumbers.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"
#include "managers/proxies/CentralConfig.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace position_numbers {

// The texts between the commas; an empty list has no entries.
std::vector<std::string> Entries(const ZTString &list) {
    std::vector<std::string> out;
    const std::string text(list.GetText() ? list.GetText() : "", size_t(list.GetLength()));
    if (text.empty())
        return out;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // An empty stretch still counts as an entry: "3,,7" gives "3", "" and "7", and a comma at
        // the end adds an empty last one.
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

int16_t EntryNumber(const std::string &entry) {
    // strtol skips leading blanks and stops at the first character that does not belong to the
    // number, so " 12a" gives 12 and an empty entry 0.
    return int16_t(std::strtol(entry.c_str(), nullptr, 10));
}

std::string Upper(std::string text) {
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(char(text.GetAt(i)));
    return out;
}

} // namespace position_numbers

using namespace position_numbers;

ZTWString PositionNumberToLetters(int32_t number, int32_t uppercase, int32_t letterMode) {
    const char16_t base = uppercase ? u'A' : u'a';
    ZTWString text;
    if (number < 1)
        return text;
    if (number <= 26) {
        text.AppendChar(char16_t(base + number - 1));
        return text;
    }
    if (letterMode == 1) {
        // For 54 the remainder 1 picks B and the quotient 2 gives three turns of the loop, hence
        // BBB.
        const char16_t letter = char16_t(base + (number - 1) % 26);
        for (int32_t i = 0; i <= (number - 1) / 26; ++i)
            text.AppendChar(letter);
        return text;
    }
    // Past 702 the first character runs on behind the last letter, as the stored numbers show.
    text.AppendChar(char16_t(base + (number - 1) / 26 - 1));
    text.AppendChar(char16_t(base + (number - 1) % 26));
    return text;
}

ZTWString FormatPositionNumber(int32_t number, int32_t numberingClass, int32_t uppercase, int32_t letterMode) {
    // Tested before the class, so an element without numbering, which is given 0, also shows "-".
    if (number == 0)
        return ZTWString(u"-");
    switch (numberingClass) {
    case 0:
    case 3:
        return ZTWStringFromLong(number);
    case 1:
    case 4:
        return PositionNumberToLetters(number, uppercase, letterMode);
    default:
        return ZTWString();
    }
}

void NextNumericPositionNumber(const ZTString &positive, const ZTString &negative, int16_t &index, int16_t &number) {
    const std::vector<std::string> given = Entries(positive);
    const std::vector<std::string> refused = Entries(negative);
    for (;;) {
        // The index moves first, so a caller starts at -1 to get entry 0. With "10,20" given and
        // 20 refused, the first call gives 10; the second passes over 20 and, with the list used
        // up, goes on from it to 21.
        ++index;
        number = index < int32_t(given.size()) ? EntryNumber(given[size_t(index)]) : int16_t(number + 1);
        bool taken = false;
        for (const std::string &entry : refused)
            taken = taken || EntryNumber(entry) == number;
        if (!taken)
            return;
    }
}

void NextAlphaPositionNumber(const ZTString &negative, int16_t &number, int32_t uppercase, int32_t letterMode) {
    std::vector<std::string> refused = Entries(negative);
    for (std::string &entry : refused)
        entry = Upper(entry);
    for (int32_t step = 1;; ++step) {
        // number stays as it was until a candidate is accepted. From 1 with "b,c" refused, 2 and 3
        // are passed over and number becomes 4.
        const int16_t candidate = int16_t(number + step);
        bool taken = false;
        if (!refused.empty()) {
            // Both sides upper-cased: with lower-case letters a refused "b" must still skip "b".
            const std::string letters = Upper(Narrow(PositionNumberToLetters(candidate, uppercase, letterMode)));
            for (const std::string &entry : refused)
                taken = taken || entry == letters;
        }
        if (!taken) {
            number = candidate;
            return;
        }
    }
}

int32_t AssignPositionNumbers(ZTUnknown *context, const ZTKeyArr &classes, ZTKeyArr &numbers, int32_t letterMode) {
    CentralConfig config(context);
    ZTString numericPositive, numericNegative, alphaPositive, alphaNegative;
    config.GetNumericPositiveList(numericPositive);
    config.GetNumericNegativeList(numericNegative);
    config.GetAlphaPositiveList(alphaPositive); // read with the others; the letter count does not use it
    config.GetAlphaNegativeList(alphaNegative);
    const int32_t uppercase = config.GetAlphaUppercase();

    numbers.FreeBlock();
    numbers.SetSorted(0);
    // The two counts do not disturb each other: with empty lists the classes 0, 1, 0, 3, 1 get the
    // numbers 1, 1, 2, 1, 2.
    int16_t index = -1;
    int16_t numeric = 0;
    int16_t alpha = 0;
    for (int32_t i = 0; i < classes.GetCount(); ++i) {
        int32_t number = 0;
        switch (classes.GetAt(i)) {
        case 3:
            index = -1;
            numeric = 0;
            [[fallthrough]];
        case 0:
            NextNumericPositionNumber(numericPositive, numericNegative, index, numeric);
            number = numeric;
            break;
        case 4:
            alpha = 0;
            [[fallthrough]];
        case 1:
            NextAlphaPositionNumber(alphaNegative, alpha, uppercase, letterMode);
            number = alpha;
            break;
        // A class without numbering still adds a 0, so that the number at a position belongs to
        // the class at that position.
        default:
            break;
        }
        if (const int32_t rc = numbers.Add(number))
            return rc;
    }
    return 0;
}
