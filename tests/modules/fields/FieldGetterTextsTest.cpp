/*
 * Checks the functions that turn reference numbers, order numbers, price letters and sample
 * requests into the texts a field shows, mostly by running tables of inputs against expected
 * results. They are called as static functions on values built on the spot, with no fixture, so
 * the tests share no state and can run in any order. The last test fills a mark, a place and a
 * record by hand and compares the diagnostic dump made from them, where even spacing counts.
 */
#include "modules/fields/FieldGetterTexts.h"

#include "host/values/records/PlhMark.h"
#include "managers/sql/VeskNGErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FieldGetterTextsTest {

// Copies by length and keeps the UTF-16 units, so results compare directly with u"" literals and
// an empty text gives an empty string.
std::u16string Text(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// Numbers of the first list are written bare, those of the second in parentheses. In the range
// form a run of three or more shrinks to its ends, so 3,4,5,9 becomes 3-5,9, while a run of two
// such as 2; 3 stays as two numbers.
TEST(FieldGetterTexts, WritesReferencesSingleAndAsRanges) {
    const struct {
        std::vector<int32_t> first, second;
        // The pair text applies only when exactly two numbers are left in all, and they need not
        // be consecutive: 4 and 6 give "4 + 6". With one number, or with seven as in the " & "
        // row, it is ignored; an empty pair text leaves two numbers to the separator.
        const char16_t *separator, *range, *pair, *single, *ranges;
    } cases[] = {
        {{3, 4, 5, 9}, {}, u",", u"-", u"", u"3,4,5,9", u"3-5,9"},
        {{3, 4}, {}, u",", u"-", u" and ", u"3,4", u"3 and 4"},
        {{3, 4}, {}, u",", u"-", u"", u"3,4", u"3,4"},
        {{}, {7, 8, 9}, u",", u"-", u"", u"(7),(8),(9)", u"(7)-(9)"},
        {{2, 3}, {5, 6}, u"; ", u"..", u"", u"2; 3; (5); (6)", u"2; 3; (5); (6)"},
        {{1, 2, 3}, {8, 9, 10, 12}, u",", u"-", u" & ", u"1,2,3,(8),(9),(10),(12)", u"1-3,(8)-(10),(12)"},
        // The pair text joins two numbers of both lists, without parentheses.
        {{4}, {6}, u",", u"-", u" + ", u"4,(6)", u"4 + 6"},
        {{5}, {}, u",", u"-", u" + ", u"5", u"5"},
        {{}, {}, u",", u"-", u"", u"", u""},
    };
    for (const auto &c : cases) {
        const ZTWString separator(c.separator);
        // The single form takes neither range nor pair text, so it lists every number even where
        // the range form would shorten them.
        EXPECT_EQ(Text(FieldGetterTexts::SingleReferences(c.first, c.second, separator)), std::u16string(c.single));
        EXPECT_EQ(Text(FieldGetterTexts::RangeReferences(c.first, c.second, separator, ZTWString(c.range),
                                                         ZTWString(c.pair))),
                  std::u16string(c.ranges));
    }
}

// Works on the vector in place and looks only at the front: {0, 2} becomes {2}, while the zero in
// {2, 0} stays. An empty vector has no front element and must pass through unchanged.
TEST(FieldGetterTexts, TreatsALeadingZeroReferenceAsNone) {
    std::vector<int32_t> numbers = {0, 2};
    FieldGetterTexts::DropLeadingZero(numbers);
    EXPECT_EQ(numbers, (std::vector<int32_t>{2}));
    std::vector<int32_t> inner = {2, 0};
    FieldGetterTexts::DropLeadingZero(inner);
    EXPECT_EQ(inner, (std::vector<int32_t>{2, 0}));
    std::vector<int32_t> none;
    FieldGetterTexts::DropLeadingZero(none);
    EXPECT_TRUE(none.empty());
}

// The first separator wins if it has text, then the second, then a comma. When the last argument
// is 1 the comma is returned even though both separators are given.
TEST(FieldGetterTexts, ChoosesTheReferenceSeparator) {
    EXPECT_EQ(Text(FieldGetterTexts::ReferenceSeparator(ZTWString(u"/"), ZTWString(u";"), 2)), u"/");
    EXPECT_EQ(Text(FieldGetterTexts::ReferenceSeparator(ZTWString(u""), ZTWString(u";"), 2)), u";");
    EXPECT_EQ(Text(FieldGetterTexts::ReferenceSeparator(ZTWString(u""), ZTWString(u""), 2)), u",");
    EXPECT_EQ(Text(FieldGetterTexts::ReferenceSeparator(ZTWString(u"/"), ZTWString(u";"), 1)), u",");
}

// Without concatenation the variant's prefix or postfix only fills in for an empty one, each side
// on its own: an empty prefix with postfix s gives PNs. With concatenation the variant's parts go
// outside the others, giving PpNsS, and an empty inner part simply adds nothing.
TEST(FieldGetterTexts, ComposesTheOrderNumberWithPrefixesAndPostfixes) {
    const struct {
        const char16_t *prefix, *postfix, *variantPrefix, *variantPostfix;
        bool concatenate;
        const char16_t *text;
    } cases[] = {
        {u"", u"s", u"P", u"S", false, u"PNs"},  {u"", u"s", u"P", u"S", true, u"PNsS"},
        {u"p", u"", u"P", u"S", false, u"pNS"},  {u"p", u"s", u"P", u"S", true, u"PpNsS"},
        {u"p", u"s", u"P", u"S", false, u"pNs"}, {u"", u"", u"", u"", false, u"N"},
        {u"", u"", u"", u"", true, u"N"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            Text(FieldGetterTexts::OrderNumber(ZTWString(u"N"), ZTWString(c.prefix), ZTWString(c.postfix),
                                               ZTWString(c.variantPrefix), ZTWString(c.variantPostfix), c.concatenate)),
            std::u16string(c.text));
}

// The order counts from 1. A letter as the start moves on by order - 1, so 3 from "a" is "c" and 1
// from "x" is "x" itself, and the case of the start is kept. A start of "1" or an empty one gives
// the order in digits.
TEST(FieldGetterTexts, CountsTheArticleOrderInDigitsOrLetters) {
    const struct {
        int32_t order;
        const char16_t *startsWith, *text;
    } cases[] = {
        {3, u"1", u"3"}, {12, u"1", u"12"}, {3, u"a", u"c"}, {1, u"a", u"a"},
        {3, u"A", u"C"}, {2, u"", u"2"},    {1, u"x", u"x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Text(FieldGetterTexts::ArticleOrder(c.order, ZTWString(c.startsWith))), std::u16string(c.text));
}

// Whole values use K to T for indexes 0 to 9 and the digits for 10 to 19. The integer and fraction
// parts each use two separate blocks of five letters: a to e then p to t, and f to j then u to y.
// So t is 5 + 4 = 9, and a single subtraction from one base letter would not do.
TEST(FieldGetterTexts, MapsPriceLettersToVariableFieldsAndParts) {
    const struct {
        char16_t field;
        int32_t index;
        PricePart part;
    } cases[] = {
        {u'K', 0, PricePart::Whole},    {u'T', 9, PricePart::Whole},    {u'0', 10, PricePart::Whole},
        {u'9', 19, PricePart::Whole},   {u'a', 0, PricePart::Integer},  {u'e', 4, PricePart::Integer},
        {u'p', 5, PricePart::Integer},  {u't', 9, PricePart::Integer},  {u'f', 0, PricePart::Fraction},
        {u'j', 4, PricePart::Fraction}, {u'u', 5, PricePart::Fraction}, {u'y', 9, PricePart::Fraction},
        {u'A', -1, PricePart::Whole},   {u'_', -1, PricePart::Whole},   {u'k', -1, PricePart::Whole},
        {u'z', -1, PricePart::Whole},   {u'U', -1, PricePart::Whole},
    };
    for (const auto &c : cases) {
        const PriceFieldLetter letter = FieldGetterTexts::PriceLetter(c.field);
        EXPECT_EQ(letter.index, c.index) << char(c.field);
        // A letter that is no price field is marked by index -1 alone; its part carries no meaning
        // and is not compared. The letters k, z and U lie just past the end of a valid block.
        if (c.index >= 0) {
            EXPECT_EQ(letter.part, c.part) << char(c.field);
        }
    }
}

// The number shown in a sample is one more than the field's index: M is the third letter from K
// and gives field 3, price letter '0' has index 10 and gives field 11, and b has index 1 and gives
// field 2 with its part named.
TEST(FieldGetterTexts, GivesTheSamplesOfEachFamily) {
    // The families differ on a letter they don't know: elements and prices return
    // VESKNGERR_PZH_EMPTY with tags 3 and 2, while articles return 0 with an empty text. The price
    // samples for A and C have field type 6; the other rows, failures included, have 1.
    const struct {
        FieldSample sample;
        int32_t rc, tag;
        const char16_t *text;
        int16_t type;
    } cases[] = {
        {FieldGetterTexts::ElementSample(u'+', u'A'), 0, 0, u"Gr7", 1},
        {FieldGetterTexts::ElementSample(u'0', u'A'), 0, 0, u"7", 1},
        {FieldGetterTexts::ElementSample(u'0', u'C'), 0, 0, u"Element name", 1},
        {FieldGetterTexts::ElementSample(u'0', u'E'), 0, 0, u"Element references (range)", 1},
        {FieldGetterTexts::ElementSample(u'0', u'M'), 0, 0, u"Element field 3", 1},
        {FieldGetterTexts::ElementSample(u'0', u'T'), 0, 0, u"Element field 10", 1},
        {FieldGetterTexts::ElementSample(u'0', u'Z'), VESKNGERR_PZH_EMPTY, 3, u"", 1},
        {FieldGetterTexts::ArticleSample(u'A', ZTWString(u"a")), 0, 0, u"AN 221 05", 1},
        {FieldGetterTexts::ArticleSample(u'D', ZTWString(u"a")), 0, 0, u"a", 1},
        {FieldGetterTexts::ArticleSample(u'K', ZTWString(u"1")), 0, 0, u"Article field 1", 1},
        {FieldGetterTexts::ArticleSample(u'!', ZTWString(u"1")), 0, 0, u"missing (Price field 1)", 1},
        {FieldGetterTexts::ArticleSample(u'*', ZTWString(u"1")), 0, 0, u"missing (Price field 10)", 1},
        {FieldGetterTexts::ArticleSample(u'Z', ZTWString(u"1")), 0, 0, u"", 1},
        {FieldGetterTexts::PriceSample(u'A', ZTWString()), 0, 0, u"12999", 6},
        {FieldGetterTexts::PriceSample(u'C', ZTWString()), 0, 0, u"12999", 6},
        {FieldGetterTexts::PriceSample(u'D', ZTWString()), 0, 0, u",-", 1},
        {FieldGetterTexts::PriceSample(u'D', ZTWString(u".--")), 0, 0, u".--", 1},
        {FieldGetterTexts::PriceSample(u'E', ZTWString()), 0, 0, u"99", 1},
        {FieldGetterTexts::PriceSample(u'0', ZTWString()), 0, 0, u"Price field 11", 1},
        {FieldGetterTexts::PriceSample(u'b', ZTWString()), 0, 0, u"Price field 2 (integer)", 1},
        {FieldGetterTexts::PriceSample(u'y', ZTWString()), 0, 0, u"Price field 10 (fraction)", 1},
        {FieldGetterTexts::PriceSample(u'z', ZTWString()), VESKNGERR_PZH_EMPTY, 2, u"", 1},
    };
    for (const auto &c : cases) {
        // The rows have no name, so the expected text is printed to tell which one failed.
        EXPECT_EQ(c.sample.rc, c.rc) << testing::PrintToString(Text(ZTWString(c.text)));
        EXPECT_EQ(c.sample.tag, c.tag);
        EXPECT_EQ(Text(c.sample.text), std::u16string(c.text));
        EXPECT_EQ(c.sample.fieldType, c.type);
    }
}

// The diagnostic dump of the article and the price getter, line by line.
TEST(FieldGetterTexts, WritesTheFiveLinesOfTheDiagnosticDump) {
    // The dump writes these two characters as numbers, 52 for '4' and 65 for 'A'.
    PlhMark mark('4', 'A');
    mark.artkeyi = 18902002;
    mark.prsnums = 7;
    mark.progrp = -1;
    FieldDumpPlace place;
    place.componentKey = 18905001;
    place.componentVariantKey = 18900200;
    // This key shows up twice in the expected lines, as the context's element and as the mark's
    // _nProKey, although the mark itself is given no element key here.
    place.elementKey = 18901000;
    place.elementVariantKey = 18900200;
    place.variantFileKavKey = 18900200;
    place.contentKavKey = 18900201;
    place.slugDokKey = 18900400;
    place.slugDvfKey = 18900600;
    FieldDumpRecord price;
    // Selects the price form of the first line, with prsnums and a price entry. It does not say
    // that a price was found, so that line still reads price: 0 beside article: 1 and template: 1.
    price.price = true;
    price.articleKey = 18902002;
    price.variantKey = 18900200;
    price.priceNumber = 7;
    price.articleFound = true;
    price.templateFound = true;
    // Left without the price flag, so its first line has no prsnums and no price entry, and the
    // found marks that were not set print as 0.
    FieldDumpRecord article;
    article.articleKey = 5;
    article.variantKey = 6;
    // Neighbouring literals without a comma between them join into one string, so these make five
    // entries. The two spaces before rPlhMark._nProGroupInx belong to the expected text; removing
    // one breaks the comparison.
    const std::vector<std::string> expected = {
        "artkeyi: 18902002, artkavkeyi: 18900200, prsnums: 7, article: 1, price: 0, template: 1",
        "rPlhMark._nType: 52, rPlhMark._nField: 65, rPlhMark._nDocKey: 0, rPlhMark._nProKey: 18901000, "
        "rPlhMark._nArtKey: 18902002, rPlhMark._nPrsNum: 7, rPlhMark._nPrsGrp: 0, rPlhMark._nBldKey: 0, "
        "rPlhMark._nFtyKey: 0, rPlhMark._nPtyKey: 0, rPlhMark._nBftKey: 0, rPlhMark._nPageOffset: 0,  "
        "rPlhMark._nProGroupInx: -1",
        "rFieldContext._aKomKeyObj.komkeyi: 18905001, rFieldContext._aKomKeyObj.komkavkeyi: 18900200, "
        "rFieldContext._aProKeyObj.prokeyi: 18901000, rFieldContext._aProKeyObj.prokavkeyi: 18900200",
        "aKavKey.kavkeyi: 18900200, aContentKavKey.kavkeyi: 18900201",
        "aDokSlug._nDokKey: 18900400, aDokSlug._nDvaKey: 0, aDokSlug._nDvfKey: 18900600, aDokSlug._nKavKey: 0",
    };
    EXPECT_EQ(FieldGetterTexts::DebugDump(price, mark, place), expected);
    const std::vector<std::string> articleLines = FieldGetterTexts::DebugDump(article, mark, place);
    // The size is asserted before the first line is indexed. Only that line is compared here,
    // since it is the one that depends on the kind of record; the mark and place are the same as
    // above.
    ASSERT_EQ(articleLines.size(), 5u);
    EXPECT_EQ(articleLines[0], "artkeyi: 5, artkavkeyi: 6, article: 0, template: 0");
}

} // namespace FieldGetterTextsTest
