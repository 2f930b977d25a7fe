/*
 * Checks the helpers that number price fields, exchange list separators and write decimal numbers
 * with a template's separators. Each test walks a table whose last columns hold the expected
 * result. The helpers take their separators as arguments, so no configuration has to be loaded
 * first.
 */
#include "modules/fields/FieldNumberFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace FieldNumberFormatsTest {

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

TEST(FieldNumberFormats, PriceLettersNameFieldsAndParts) {
    // The same letter can mean different things under different kinds: j is index 4, part 2 under
    // kind 2, but index 9 without a part under kind 7. An index of -1 means no numbered field, and
    // a part can still be given, as for 4 with B.
    const struct {
        char16_t kind, field;
        int16_t index, part;
    } cases[] = {
        {u'2', u'3', 13, 0}, {u'7', u'c', 2, 0},  {u'0', u'c', -1, 0}, {u'4', u'q', 6, 1},  {u'4', u'w', 7, 2},
        {u'1', u'B', -1, 0}, {u'4', u'B', -1, 1}, {u'4', u'C', -1, 2}, {u'-', u'K', 0, 0},  {u'>', u'T', 9, 0},
        {u'8', u'0', 10, 0}, {u'9', u'9', 19, 0}, {u'<', u'a', 0, 1},  {u'<', u'e', 4, 1},  {u'2', u'p', 5, 1},
        {u'2', u't', 9, 1},  {u'2', u'f', 0, 2},  {u'2', u'j', 4, 2},  {u'2', u'u', 5, 2},  {u'2', u'y', 9, 2},
        {u'2', u'z', -1, 0}, {u'2', u'k', -1, 0}, {u'7', u'j', 9, 0},  {u'@', u'a', 0, 0},  {u'7', u'K', -1, 0},
        {u'@', u'k', -1, 0}, {u'3', u'K', 0, 0},  {u'3', u'T', 9, 0},  {u'3', u'0', -1, 0}, {u'0', u'U', -1, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PriceFieldIndex(c.kind, c.field), c.index) << char(c.kind) << char(c.field);
        EXPECT_EQ(PriceFieldPart(c.kind, c.field), c.part) << char(c.kind) << char(c.field);
    }
}

TEST(FieldNumberFormats, ListsTakeTheConfiguredItemSeparator) {
    // An empty item separator leaves the text unchanged. Separators at the ends are exchanged too,
    // and a longer one such as ;; is matched as a whole.
    const struct {
        const char16_t *text, *item, *db, *out;
    } cases[] = {
        {u"S,M,L", u" / ", u",", u"S / M / L"},
        {u"S,M,L", u"", u",", u"S,M,L"},
        {u"S;;M", u"|", u";;", u"S|M"},
        {u",S,", u"-", u",", u"-S-"},
        {u"S", u" / ", u",", u"S"},
        // A replacement that holds the database separator is not replaced again.
        {u"a,b", u",,", u",", u"a,,b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Narrow(ReplaceItemSeparator(ZTWString(c.text), ZTWString(c.item), ZTWString(c.db))),
                  Narrow(ZTWString(c.out)));
}

TEST(FieldNumberFormats, DecimalNumbersTakeTheTemplatesSeparators) {
    // Input uses a point for decimals; an empty decimal separator falls back to a comma. Leading
    // zeros go but trailing decimals stay, so 0012.50 becomes 12.50, and -0.00 loses its sign.
    // Text that is no such number, like 12,50 or 1.2.3, comes back unchanged.
    const struct {
        const char16_t *text, *decimal, *thousands, *out;
    } cases[] = {
        {u"1234.50", u",", u".", u"1.234,50"},
        {u"-1234", u",", u".", u"-1.234"},
        {u"12.500", u",", u"", u"12,500"},
        {u"12", u",", u"", u"12"},
        {u"12.", u",", u"", u"12"},
        {u"12.5", u"", u"", u"12,5"},
        {u"0012.50", u".", u"'", u"12.50"},
        {u"1234567.1", u",", u".", u"1.234.567,1"},
        {u"123", u",", u".", u"123"},
        {u"-123456", u",", u" ", u"-123 456"},
        {u".5", u",", u"", u"0,5"},
        {u"-0.00", u",", u"", u"0,00"},
        {u"abc", u",", u".", u"abc"},
        {u"12,50", u",", u".", u"12,50"},
        {u"1.2.3", u",", u".", u"1.2.3"},
        {u"", u",", u".", u""},
        {u"-", u",", u".", u"-"},
    };
    for (const auto &c : cases) {
        // FormatDecimalNumber rewrites its argument, so each row works on a copy and the message
        // still shows the input.
        ZTWString text(c.text);
        FormatDecimalNumber(text, ZTWString(c.decimal), ZTWString(c.thousands));
        EXPECT_EQ(Narrow(text), Narrow(ZTWString(c.out))) << Narrow(ZTWString(c.text));
    }
}

} // namespace FieldNumberFormatsTest
