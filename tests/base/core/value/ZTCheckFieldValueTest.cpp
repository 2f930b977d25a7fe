/*
 * Runs texts through ZTCheckFieldValue for several field types and checks both results: the return
 * value, 1 for accepted and 0 for refused, and the text written out, which is normalised on
 * success and the input itself on refusal.
 */
#include "base/core/value/ZTCheckFieldValue.h"

#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "ZTDatumTestEnv.h"

#include <gtest/gtest.h>

namespace zt_check_field_value_test {

struct FieldCase {
    int16_t type;
    const char *text;
    int32_t accepted;
    const char *normalised;
};

TEST(ZTCheckFieldValue, NumbersAndDatesAreReadAndWrittenInTheirStandardForm) {
    // Time zone and current time are fixed, so date results do not depend on the machine.
    datumtest::DatumEnv env("none", "Europe/Berlin");
    env.SetNowUtc(2026, 6, 20);
    // Normalising keeps the digits as typed: "12,50" becomes "12.50" and not "12.5". Dates are
    // padded, "1.2.2024" to "01.02.2024".
    const FieldCase cases[] = {
        // Empty texts and the untyped kinds pass unchanged.
        {2, "", 1, ""},
        {1, "12abc", 1, "12abc"},
        {0, "x", 1, "x"},
        {7, "x", 1, "x"},
        // Whole numbers.
        {2, "42", 1, "42"},
        {2, " -7 ", 1, "-7"},
        {2, "4.5", 0, "4.5"},
        {2, "4,5", 0, "4,5"},
        {2, "12abc", 0, "12abc"},
        {2, "-", 0, "-"},
        // Numbers: the comma is the decimal point.
        {3, "3,14159", 1, "3.14159"},
        {3, "2.5", 1, "2.5"},
        {3, "1.2.3", 0, "1.2.3"},
        {3, "5.", 0, "5."},
        {3, "abc", 0, "abc"},
        // Decimals with at most two places.
        {6, "12,5", 1, "12.5"},
        {6, "12,50", 1, "12.50"},
        {6, "12,505", 0, "12,505"},
        {6, "1e3", 0, "1e3"},
        // Dates, both kinds, in the standard written form.
        {4, "1.2.2024", 1, "01.02.2024"},
        {5, "29.02.2024", 1, "29.02.2024"},
        {4, "31.02.2024", 0, "31.02.2024"},
        {4, "29.02.2023", 0, "29.02.2023"},
        {5, "no date", 0, "no date"},
        {4, "13.13.2024", 0, "13.13.2024"},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " \"" + c.text + "\"");
        // Starts as "stale" so that the output must be written even for an empty or refused text.
        ZTWString out(u"stale");
        EXPECT_EQ(ZTCheckFieldValue(ZTWStringFromUTF8(ZTString(c.text)), c.type, out), c.accepted);
        EXPECT_EQ(std::string(ZTWStringToUTF8(out).GetText()), c.normalised);
    }
}

} // namespace zt_check_field_value_test
