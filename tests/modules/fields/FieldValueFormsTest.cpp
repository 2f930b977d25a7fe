// Typed field values between their stored form and what the user sees: amounts in hundredths
// with the locale's decimal symbol, dates in ISO form, other types unchanged; and the same
// conversions reached through the business objects' formatters once the module installed them.
#include "base/core/string/ZTCodePage.h"
#include "datamodel/fdfData.h"
#include "db/UserFld2.h"
#include "managers/objects/FieldDef.h"
#include "modules/fields/FieldValueForms.h"
#include "tests/base/core/value/ZTDatumTestEnv.h"
#include "plugin/VeskStartup.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace field_value_forms_test {

using testsupport::Narrow;

using testsupport::W;

FieldDef Definition(int16_t type) {
    fdfData row;
    row.fdftyps = type;
    return FieldDef(nullptr, row, 1);
}

UserFld2 Column(int16_t type) {
    UserFld2 column(W("prsvf1c"), 1, 20);
    column.type = type;
    return column;
}

struct Case {
    const char *text;
    int16_t type;
    int32_t skipEmpty;
    int32_t keepAmounts;
    const char *expected;
};

TEST(FieldValueFormsTest, DisplayFormsInAGermanLocale) {
    datumtest::DatumEnv env("de_DE");
    EXPECT_EQ(std::string(GetLocaleDecimalSeparator().GetText()), ",");
    const Case cases[] = {
        {"1999", 6, 1, 0, "19,99"},
        {"1999", 6, 1, 1, "1999"}, // amounts kept as stored
        {"5", 6, 1, 0, "0,05"},
        {"", 6, 0, 0, "0,00"}, // an empty amount is padded unless empty texts are skipped
        {"", 6, 1, 0, ""},
        {"2026-03-01", 4, 1, 0, "01.03.2026"},
        {"no date", 4, 1, 0, ""},
        {"", 4, 0, 0, ""},
        {"1999", 2, 1, 0, "1999"}, // every other type as it is
        {"Front page", 1, 0, 0, "Front page"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Narrow(FormatTypedValueForDisplay(W(c.text), c.type, c.skipEmpty, c.keepAmounts)), c.expected)
            << c.text << " type " << c.type;
        EXPECT_EQ(Narrow(FormatFieldValueForDisplay(W(c.text), Definition(c.type), c.skipEmpty, c.keepAmounts)), c.expected)
            << c.text << " type " << c.type;
        EXPECT_EQ(Narrow(FormatColumnValueForDisplay(W(c.text), Column(c.type), c.skipEmpty, c.keepAmounts)),
                  c.expected)
            << c.text << " type " << c.type;
    }
}

TEST(FieldValueFormsTest, StoredFormsInAGermanLocale) {
    datumtest::DatumEnv env("de_DE");
    const Case cases[] = {
        {"7", 6, 1, 0, "700"},
        {"0,5", 6, 1, 0, "050"},
        {"12,345", 6, 1, 0, "1234"}, // decimals beyond two are dropped, not rounded
        {"12,5", 6, 1, 1, "12,5"},
        {"", 6, 0, 0, "00"},
        {"1.3.2026", 4, 1, 0, "2026-03-01"},
        {"2026-03-01", 4, 1, 0, "2026-03-01"},
        {"31.02.2026", 4, 1, 0, ""},                            // no date: stored empty
        {"1.3.2026 11:00:00", 5, 1, 0, "2026-03-01T10:00:00Z"}, // local winter time is UTC+1
        {"1.7.2026 11:00:00", 5, 1, 0, "2026-07-01T09:00:00Z"}, // summer time UTC+2
        {"any text", 3, 1, 0, "any text"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Narrow(ConvertTypedValueForStorage(W(c.text), c.type, c.skipEmpty, c.keepAmounts)), c.expected)
            << c.text << " type " << c.type;
        EXPECT_EQ(Narrow(ConvertFieldValueForStorage(W(c.text), Definition(c.type), c.skipEmpty, c.keepAmounts)), c.expected)
            << c.text << " type " << c.type;
        EXPECT_EQ(Narrow(ConvertColumnValueForStorage(W(c.text), Column(c.type), c.skipEmpty, c.keepAmounts)),
                  c.expected)
            << c.text << " type " << c.type;
    }
}

TEST(FieldValueFormsTest, TheLocalesDecimalSymbolDecides) {
    {
        datumtest::DatumEnv env("en_US");
        EXPECT_EQ(Narrow(FormatTypedValueForDisplay(W("1999"), 6, 1, 0)), "19.99");
        EXPECT_EQ(Narrow(ConvertTypedValueForStorage(W("12.5"), 6, 1, 0)), "1250");
    }
    // Without a readable locale there is no separator: the digits stay together.
    datumtest::DatumEnv env("none");
    EXPECT_EQ(std::string(GetLocaleDecimalSeparator().GetText()), "");
    EXPECT_EQ(Narrow(FormatTypedValueForDisplay(W("1999"), 6, 1, 0)), "1999");
    EXPECT_EQ(Narrow(ConvertTypedValueForStorage(W("12"), 6, 1, 0)), "1200");
}

TEST(FieldValueFormsTest, DateTimesComeBackInLocalTime) {
    datumtest::DatumEnv env("de_DE");
    const ZTWString stored = ConvertTypedValueForStorage(W("1.3.2026 11:00:00"), 5, 1, 0);
    const std::string shown = Narrow(FormatDateForDisplay(stored, 5));
    EXPECT_NE(shown.find("01.03.2026"), std::string::npos) << shown;
    EXPECT_NE(shown.find("11:00"), std::string::npos) << shown;
}

// The business objects' formatters as start-up fills them, with the switches they pass:
// convert (1) or not (0).
TEST(FieldValueFormsTest, InstalledFormattersConvertOnlyWhenAsked) {
    datumtest::DatumEnv env("de_DE");
    VeskStartup();
    const FieldDef amount = Definition(6);
    ZTWString out;
    EXPECT_EQ(FormatFieldText(out, W("1250"), amount, 0, 1, 2), 0);
    EXPECT_EQ(Narrow(out), "12,50");
    EXPECT_EQ(FormatFieldText(out, W("1250"), amount, 0, 0, 2), 0);
    EXPECT_EQ(Narrow(out), "1250");
    // A field that holds nothing shows nothing, not 0,00.
    EXPECT_EQ(FormatFieldText(out, W(""), amount, 0, 1, 2), 0);
    EXPECT_EQ(Narrow(out), "");
    EXPECT_EQ(ParseFieldText(out, W("12,75"), amount, 0, 1, 2), 0);
    EXPECT_EQ(Narrow(out), "1275");
    EXPECT_EQ(ParseFieldText(out, W("12,75"), amount, 0, 0, 2), 0);
    EXPECT_EQ(Narrow(out), "12,75");
    EXPECT_EQ(FormatFieldValue(out, W("2026-03-01"), 4, 0, 1), 0);
    EXPECT_EQ(Narrow(out), "01.03.2026");
    EXPECT_EQ(FormatFieldValue(out, W("2026-03-01"), 4, 0, 0), 0);
    EXPECT_EQ(Narrow(out), "2026-03-01");
    // A free field of an object through its definition.
    EXPECT_EQ(Narrow(FormatFreeField(W("1250"), &amount, 0)), "12,50");
    EXPECT_EQ(Narrow(FormatFreeField(W("1250"), &amount, 1)), "1250");
    VeskShutdown();
    EXPECT_EQ(FormatFieldText(out, W("1250"), amount, 0, 1, 2), 0);
    EXPECT_EQ(Narrow(out), "1250") << "shut down, the stored text is shown as it is";
}

} // namespace field_value_forms_test
