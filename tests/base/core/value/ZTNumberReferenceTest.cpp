// Decimal numbers against Python's decimal module: each expected text is the input's value
// taken modulo 10^(precision - scale) when its integer part is too long, then quantized to the
// scale with ROUND_HALF_UP, in the shortest form with no leading zeros. Where Python is more
// lenient (blanks around the digits) the number refuses the text.
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace number_reference_test {

struct Case {
    const char *text;
    int16_t precision;
    int16_t scale;
    const char *expected;
    bool refused;
};

const Case kCases[] = {
        {"12.5", 0, -1, "12.5", false},
        {"123.45", 3, 1, "23.5", true},
        {"007", 10, 2, "7", false},
        {"1.50", 10, 2, "1.5", false},
        {"2.005", 10, 2, "2.01", false},
        {"-9.999", 10, 2, "-10.00", false},
        {"9.999", 10, 2, "10.00", false},
        {"-0.004", 10, 2, "0.00", false},
        {"-0", 10, 2, "0", false},
        {"2.5", 0, 0, "3", false},
        {"0.5", 0, 0, "1", false},
        {"-2.5", 0, 0, "-3", false},
        {"108860", 5, 0, "8860", true},
        {"1008860", 5, 0, "8860", true},
        {"1000.5", 3, 1, "0.5", true},
        {"-100.5", 3, 1, "-0.5", true},
        {"99.96", 3, 1, "100.0", false},
        {"-99.96", 3, 1, "-100.0", false},
        {"100.04", 3, 1, "0.0", true},
        {"9000", 5, 0, "9000", false},
        {"-9000", 5, 0, "-9000", false},
        {"-108860", 5, 0, "-8860", true},
        {"12345678901234567890123", 30, 5, "12345678901234567890123", false},
        {"0.000", 10, 3, "0", false},
        {"+42", 0, -1, "42", false},
        {"18446744073709551616", 0, -1, "18446744073709551616", false},
        {"5", 1, 0, "5", false},
        {"95", 1, 0, "5", true},
        {"-0.05", 3, 1, "-0.1", false},
        {"0.05", 3, 1, "0.1", false},
        {"000123.4500", 0, -1, "123.45", false},
        // Blanks are no digits: the integer part ends before them.
        {"  12", 0, -1, "0", true},
        {" 12.5", 10, 2, "0", true},
        {"\t7", 0, -1, "0", true},
        {"- 12", 0, -1, "0", true},
        {"12 ", 0, -1, "12", true},
        {"1 2", 0, -1, "1", true},
};

ZTNumber Parse(const Case &c, int32_t &rc) {
    ZTNumber number;
    if (c.precision != 0 || c.scale >= 0) {
        EXPECT_EQ(number.SetPrecisionScale(c.precision, c.scale), 0);
    }
    rc = number.SetTextA(c.text);
    return number;
}

// The normal form: an optional "-", "0" or digits without a leading zero, an optional fraction.
bool IsNormal(const std::string &text) {
    size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == start || (text[start] == '0' && i - start > 1))
        return false;
    if (i == text.size())
        return true;
    if (text[i] != '.' || i + 1 == text.size())
        return false;
    for (++i; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

TEST(ZTNumberReference, StoredTextsAgreeWithPythonsDecimal) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string("[") + c.text + "] " + std::to_string(c.precision) + "," + std::to_string(c.scale));
        int32_t rc = 0;
        const ZTNumber number = Parse(c, rc);
        const std::string text = number.GetText().GetText();
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(rc, c.refused ? ZTErr::NUM_TYPMIS : 0);
        EXPECT_TRUE(IsNormal(text)) << text;
    }
}

// Signed comparison of two expected texts of the table, by value.
int CompareValues(std::string a, std::string b) {
    const bool negativeA = a[0] == '-';
    const bool negativeB = b[0] == '-';
    if (negativeA != negativeB)
        return negativeA ? -1 : 1;
    if (negativeA) {
        a.erase(0, 1);
        b.erase(0, 1);
    }
    // Align the points, then compare as digit strings.
    const size_t pointA = a.find('.') == std::string::npos ? a.size() : a.find('.');
    const size_t pointB = b.find('.') == std::string::npos ? b.size() : b.find('.');
    std::string fracA = pointA < a.size() ? a.substr(pointA + 1) : "";
    std::string fracB = pointB < b.size() ? b.substr(pointB + 1) : "";
    fracA.resize(std::max(fracA.size(), fracB.size()), '0');
    fracB.resize(fracA.size(), '0');
    std::string intA = a.substr(0, pointA);
    std::string intB = b.substr(0, pointB);
    const size_t width = std::max(intA.size(), intB.size());
    intA.insert(0, width - intA.size(), '0');
    intB.insert(0, width - intB.size(), '0');
    const int order = (intA + fracA).compare(intB + fracB);
    const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
    return negativeA ? -sign : sign;
}

// Compare sees only stored texts; every pair of them must come out in value order, also the
// texts left after an integer part was too long.
TEST(ZTNumberReference, CompareOrdersStoredNumbersByValue) {
    std::vector<ZTNumber> numbers;
    std::vector<std::string> expected;
    for (const Case &c : kCases) {
        int32_t rc = 0;
        numbers.push_back(Parse(c, rc));
        expected.push_back(c.expected);
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t j = 0; j < numbers.size(); ++j) {
            const int32_t got = numbers[i].Compare(numbers[j]);
            const int sign = got < 0 ? -1 : (got > 0 ? 1 : 0);
            // Equal values in different forms (10.0 and 10) are ordered by their text; only
            // strict orders are compared.
            const int want = CompareValues(expected[i], expected[j]);
            if (want != 0) {
                EXPECT_EQ(sign, want) << numbers[i].GetText().GetText() << " vs " << numbers[j].GetText().GetText();
            }
        }
    }
}

} // namespace number_reference_test
