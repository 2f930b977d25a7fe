/*
 * Checks how a raw field value becomes the text shown for it, one table of inputs and results per
 * test. A script result is first brought to hundredths or demoted to plain text, the kind and
 * field letters pick the whole price or one side of it, and the digits are then formatted with the
 * template's texts. Item separators and replacements are plain text steps beside that.
 * PrepareListOrPrice decides from its request which of these steps a value gets. The tests share
 * no state, so each can be read and changed alone.
 */
#include "modules/fields/PreparedFieldText.h"

#include "base/core/object/ZTErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace PreparedFieldTextTest {

std::u16string Text(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

TEST(PreparedFieldText, FormatsPriceDigitsByPartWithTheTemplatesTexts) {
    // The defaults count as expected values here: a decimal comma, no thousands separator, "0" for
    // an empty integer side and two digits for the fraction. That is why "5" gives 0,05 and an
    // empty text 0,00.
    PriceTextSettings plain;
    PriceTextSettings dotted;
    // The same character serves both purposes, so 100000 hundredths become 1.000.00.
    dotted.decimal = u".";
    dotted.thousands = u".";
    PriceTextSettings texts;
    // These two replace a side that is zero, not the decimal sign: "5" gives "nur " plus ",05",
    // and "100000" gives "1000" plus ",-". The thousands separator stays at its default, so the
    // whole price is not grouped.
    texts.zeroInteger = u"nur ";
    texts.zeroFraction = u"-";
    texts.partZeroInteger = u"0?";
    texts.partThousands = u"'";
    texts.partZeroFraction = u"--";
    const struct {
        const char16_t *digits;
        PricePart part;
        // A reference to one of the settings above, not a copy, so those objects must outlive the
        // table.
        const PriceTextSettings &settings;
        const char16_t *text;
    } cases[] = {
        {u"12999", PricePart::Whole, plain, u"129,99"},
        {u"5", PricePart::Whole, plain, u"0,05"},
        {u"5", PricePart::Whole, texts, u"nur ,05"},
        {u"", PricePart::Whole, plain, u"0,00"},
        {u"100000", PricePart::Whole, dotted, u"1.000.00"},
        {u"100000", PricePart::Whole, texts, u"1000,-"},
        {u"299", PricePart::Whole, plain, u"2,99"},
        {u"299", PricePart::Whole, dotted, u"2.99"},
        {u"12999", PricePart::Integer, plain, u"129"},
        {u"12999", PricePart::Fraction, plain, u"99"},
        {u"5", PricePart::Fraction, plain, u"05"},
        {u"99", PricePart::Integer, texts, u"0?"},
        {u"12345600", PricePart::Integer, texts, u"123'456"},
        {u"12300", PricePart::Fraction, texts, u"--"},
        // The whole price's texts do not reach the parts, nor the parts' the whole price.
        {u"12300", PricePart::Fraction, plain, u"00"},
        {u"12345600", PricePart::Whole, texts, u"123456,-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Text(PreparedFieldText::FormatPriceDigits(ZTWString(c.digits), c.part, c.settings)),
                  std::u16string(c.text))
            << std::string(c.digits, c.digits + std::char_traits<char16_t>::length(c.digits));
}

TEST(PreparedFieldText, TakesThePricePartFromKindAndFieldLetters) {
    // Both letters decide, and case matters: with kind 2, "A" is the whole price but "a" its
    // integer side. Field letters without a part of their own, such as "K" or "z", fall back to
    // the whole price.
    const struct {
        char16_t kind, field;
        PricePart part;
    } cases[] = {
        {u'2', u'A', PricePart::Whole},
        {u'2', u'B', PricePart::Integer},
        {u'4', u'C', PricePart::Fraction},
        {u'-', u'a', PricePart::Integer},
        {u'8', u'e', PricePart::Integer},
        {u'2', u'p', PricePart::Integer},
        {u'2', u't', PricePart::Integer},
        {u'2', u'f', PricePart::Fraction},
        {u'2', u'j', PricePart::Fraction},
        {u'2', u'u', PricePart::Fraction},
        {u'2', u'y', PricePart::Fraction},
        {u'2', u'K', PricePart::Whole},
        {u'2', u'0', PricePart::Whole},
        {u'2', u'k', PricePart::Whole},
        {u'2', u'z', PricePart::Whole},
        // Only the price kinds have parts: an article's "B" is its order number.
        {u'1', u'B', PricePart::Whole},
        {u'0', u'C', PricePart::Whole},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PreparedFieldText::PartOfField(c.kind, c.field), c.part) << char(c.kind) << char(c.field);
}

TEST(PreparedFieldText, FormatsOnlyDigitTexts) {
    // Empty counts as digits, which lets an empty price be formatted as 0,00. A sign, a comma or a
    // trailing blank is enough to refuse the text.
    EXPECT_TRUE(PreparedFieldText::IsDigitText(ZTWString(u"")));
    EXPECT_TRUE(PreparedFieldText::IsDigitText(ZTWString(u"0123456789")));
    EXPECT_FALSE(PreparedFieldText::IsDigitText(ZTWString(u"12,99")));
    EXPECT_FALSE(PreparedFieldText::IsDigitText(ZTWString(u"-5")));
    EXPECT_FALSE(PreparedFieldText::IsDigitText(ZTWString(u"12 ")));
}

TEST(PreparedFieldText, ReplacesTheDatabaseItemSeparator) {
    // An empty item separator leaves the text as it is instead of joining the items. Empty items
    // survive, so "a||b" keeps both separators. Blanks after a separator are not trimmed, hence
    // the two blanks in "a /  b", and a separator of two characters matches only as a whole.
    const struct {
        const char16_t *text, *db, *item, *result;
    } cases[] = {
        {u"a|b|c", u"|", u", ", u"a, b, c"}, {u"a|b|c", u"|", u"", u"a|b|c"},    {u"a||b", u"|", u";", u"a;;b"},
        {u"a, b", u",", u" / ", u"a /  b"},  {u"a::b:c", u"::", u"+", u"a+b:c"}, {u"", u"|", u",", u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Text(PreparedFieldText::ReplaceItemSeparator(ZTWString(c.text), ZTWString(c.db), ZTWString(c.item))),
                  std::u16string(c.result));
}

TEST(PreparedFieldText, ReplacesFromTheLeftInTableOrderAndNeverRescans) {
    // At each position the first entry that fits wins, so the longer "ab" must stand before "a".
    // In "aab" only "a" fits at position 0 and gives Y, then "ab" fits at position 1 and gives X.
    // Case counts: "Ab" stays unchanged.
    const std::vector<FieldReplacement> table = {{ZTWString(u"ab"), ZTWString(u"X")},
                                                 {ZTWString(u"a"), ZTWString(u"Y")}};
    const struct {
        const char16_t *text, *result;
    } cases[] = {
        {u"abab", u"XX"}, {u"aab", u"YX"}, {u"ba", u"bY"}, {u"", u""}, {u"ccc", u"ccc"}, {u"Ab", u"Ab"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Text(PreparedFieldText::ApplyReplacements(ZTWString(c.text), table)), std::u16string(c.result));

    // A replacement that holds a search text is not scanned again.
    const std::vector<FieldReplacement> growing = {{ZTWString(u"a"), ZTWString(u"aa")}};
    EXPECT_EQ(Text(PreparedFieldText::ApplyReplacements(ZTWString(u"aba"), growing)), u"aabaa");
    // An entry that does not fit at the end is not taken.
    const std::vector<FieldReplacement> longer = {{ZTWString(u"abc"), ZTWString(u"Z")}};
    EXPECT_EQ(Text(PreparedFieldText::ApplyReplacements(ZTWString(u"xab"), longer)), u"xab");
}

TEST(PreparedFieldText, ReadsAPriceScriptsDecimalResultAsAnAmount) {
    PriceTextSettings plain;
    // Rounding goes to the nearest hundredth and carries over: 9.995 becomes 1000, while 1.234
    // becomes 123. A null in the last column skips the formatting, since "-150" is not a digit
    // text.
    const struct {
        const char16_t *result, *hundredths, *shown;
    } cases[] = {
        // Digits alone are hundredths already.
        {u"299", u"299", u"2,99"},
        {u"1250", u"1250", u"12,50"},
        // A decimal result is an amount; 12.5 must not come out as 1,25.
        {u"12.5", u"1250", u"12,50"},
        {u"12,5", u"1250", u"12,50"},
        {u"12.50", u"1250", u"12,50"},
        {u"0.5", u"50", u"0,50"},
        {u"7.", u"700", u"7,00"},
        {u".25", u"25", u"0,25"},
        {u"2.999", u"300", u"3,00"},
        {u"9.995", u"1000", u"10,00"},
        {u"1.234", u"123", u"1,23"},
        {u" 3.1 ", u"310", u"3,10"},
        {u"-1.5", u"-150", nullptr},
        {u"0.001", u"0", u"0,00"},
    };
    for (const auto &c : cases) {
        ZTWString hundredths(u"unchanged?");
        ASSERT_EQ(PreparedFieldText::ScriptPriceToHundredths(ZTWString(c.result), hundredths), 0);
        EXPECT_EQ(Text(hundredths), std::u16string(c.hundredths));
        if (c.shown) {
            EXPECT_EQ(Text(PreparedFieldText::FormatPriceDigits(hundredths, PricePart::Whole, plain)),
                      std::u16string(c.shown));
        }
    }
    // A result with two decimal signs, a letter or no digit at all is refused, and the output
    // keeps its former value, so a caller must look at the return code before using it.
    for (const char16_t *bad : {u"", u"abc", u"12.5.1", u"1,2,3", u"12a", u"-", u"."}) {
        ZTWString hundredths(u"kept");
        EXPECT_EQ(PreparedFieldText::ScriptPriceToHundredths(ZTWString(bad), hundredths), ZTErr::NUM_TYPMIS);
        EXPECT_EQ(Text(hundredths), u"kept");
    }
}

TEST(PreparedFieldText, ConvertsScriptResultsByFieldType) {
    const struct {
        const char16_t *result;
        int16_t type;
        const char16_t *text;
        int16_t after;
    } cases[] = {
        {u"12.5", 6, u"1250", 6},
        {u"299", 6, u"299", 6},
        {u"on offer", 6, u"on offer", 1},
        {u"12.5", 3, u"12.5", 1},
        {u"12.5", 1, u"12.5", 1},
        {u"", 6, u"", 1},
        {u"2026-01-05", 4, u"2026-01-05", 1},
    };
    for (const auto &c : cases) {
        ZTWString text(c.result);
        // A copy, because the call changes the type as well as the text. Type 6 survives only when
        // the result reads as a price: "12.5" becomes "1250" and stays 6, while "on offer" keeps
        // its text and drops to 1. The call returns 0 in both cases, so the type alone tells
        // whether the text is in hundredths.
        int16_t type = c.type;
        EXPECT_EQ(PreparedFieldText::ConvertScriptResult(text, type), 0);
        EXPECT_EQ(Text(text), std::u16string(c.text));
        EXPECT_EQ(type, c.after);
    }
}

TEST(PreparedFieldText, PreparesListsAndPricesByTheRequest) {
    // The requests below are copies of this one with a single change each, so a field set here
    // after the copies would not reach them.
    FieldPreparation price;
    price.fieldType = 6;
    price.kind = u'2';
    price.field = u'A';
    price.hasDocument = true;
    FieldPreparation fraction = price;
    fraction.field = u'C';
    FieldPreparation zero = price;
    zero.zeroPrice = true;
    // The zero price overrides the value only where there is a document: "299" gives 0,00 with one
    // and 2,99 without.
    FieldPreparation zeroSample = zero;
    zeroSample.hasDocument = false;
    FieldPreparation emptyFormatted = price;
    // An empty value stays empty unless this is set. It also needs noTemplateText, which is on by
    // default; the next request turns it off and the value stays empty again.
    emptyFormatted.useTemplateForEmpty = true;
    FieldPreparation emptyWithTemplate = emptyFormatted;
    emptyWithTemplate.noTemplateText = false;
    FieldPreparation list = price;
    list.list = true;
    list.dbSeparator = u"|";
    list.itemSeparator = u", ";
    FieldPreparation text = price;
    text.fieldType = 1;
    const struct {
        const char16_t *value;
        const FieldPreparation &how;
        const char16_t *text;
    } cases[] = {
        {u"299", price, u"2,99"},
        {u"299", fraction, u"99"},
        {u"12,99", price, u"12,99"},
        {u"299", zero, u"0,00"},
        {u"299", zeroSample, u"2,99"},
        {u"", price, u""},
        {u"", emptyFormatted, u"0,00"},
        {u"", emptyWithTemplate, u""},
        // A list is not formatted as a price, whatever its type.
        {u"1|2", list, u"1, 2"},
        {u"299", text, u"299"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Text(PreparedFieldText::PrepareListOrPrice(ZTWString(c.value), c.how)), std::u16string(c.text));
}

} // namespace PreparedFieldTextTest
