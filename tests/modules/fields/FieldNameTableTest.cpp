/*
 * Checks how a written variable name becomes a placeholder's kind and letter, and how stored price
 * texts are split and compared. The name lookup and the price split run over tables of cases, so a
 * new rule is usually covered by adding a row. The tests pass literals straight to FieldNameTable
 * and the free price functions, and compare returned texts through Narrow.
 */
#include "modules/fields/FieldNameTable.h"

#include <gtest/gtest.h>

#include <string>

namespace FieldNameTableTest {

// Keeps only the low byte of each UTF-16 unit so that gtest can compare and print the text. Texts
// differing only in the high byte would look equal, so expected values stay ASCII.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

TEST(FieldNameTable, VariableNamesResolveToKindAndLetter) {
    // User field letters do not form one run: PRSUSER3 gives N, while PRSUSER10 gives 0 and
    // PRSUSER19 gives 9. The highest number also depends on the object, so ELEUSER10 and AFLUSER5
    // are refused.
    const struct {
        const char16_t *name;
        bool found;
        char kind, letter;
        const char *tail;
    } cases[] = {
        {u"ELENAME", true, '0', 'C', ""},
        {u"elename", true, '0', 'C', ""},
        {u"EleUser9", true, '0', 'T', ""},
        {u"ELEKEY", true, '0', ' ', ""},
        {u"ELESPLITKEY", true, '0', '!', ""},
        {u"ELEPFL_Colour", true, '0', '_', "Colour"},
        {u"ARTPNR", true, '3', 'B', ""},
        {u"ARTMAXPRS", true, '3', 'Y', ""},
        {u"PRSUSER3", true, '4', 'N', ""},
        {u"PRSUSER10", true, '4', '0', ""},
        {u"PRSUSER19", true, '4', '9', ""},
        {u"PRSPRSNK99", true, '4', 'E', ""},
        {u"PRSPRSVK", true, '4', 'B', ""},
        // The price's field names start with their object code again.
        {u"PRSNK99", false, 0, 0, ""},
        {u"PRSPRS", true, '4', 'A', ""},
        {u"DOKVF6", true, '7', 'g', ""},
        {u"DOKVF7", true, '7', 'i', ""},
        {u"DOKVF8", true, '7', 'j', ""},
        // The document's user fields read the letters of its variant fields.
        {u"DOKUSER0", true, '7', 'a', ""},
        {u"dokdate", true, '7', 'D', ""},
        {u"AFLUSER4", true, 'B', 'O', ""},
        {u"AFLAFL_Size", true, 'B', 'A', "Size"},
        {u"KAVUSER1", true, 'C', 'L', ""},
        {u"KATUSER9", true, 'D', 'T', ""},
        {u"KVTNAME", true, 'F', 'C', ""},
        {u"RFPINFO", true, '\x01', 'C', ""},
        {u"Attribute_Element_Colour", true, '0', '_', "Colour"},
        {u"Attribute_Price_Deposit", true, '4', '_', "Deposit"},
        {u"Attribute_Price_", true, '4', '_', ""},
        {u"Attribute_Article_Colour", false, 0, 0, ""},
        {u"Attribute_Element", false, 0, 0, ""},
        // Case matters for the attribute form only.
        {u"attribute_Element_Colour", false, 0, 0, ""},
        {u"ELEUSER10", false, 0, 0, ""},
        {u"AFLUSER5", false, 0, 0, ""},
        {u"ELE", false, 0, 0, ""},
        {u"EL", false, 0, 0, ""},
        {u"result", false, 0, 0, ""},
        {u"ELEN\u00c4ME", false, 0, 0, ""},
    };
    for (const auto &c : cases) {
        FieldVariable variable;
        // An assertion, because the checks below mean nothing after a wrong lookup result; the
        // first such row ends the test.
        ASSERT_EQ(FieldNameTable::Resolve(ZTWString(c.name), variable), c.found) << Narrow(ZTWString(c.name));
        // The zeros in a refused row are fillers: what Resolve leaves in the variable is not
        // checked.
        if (!c.found)
            continue;
        EXPECT_EQ(variable.kind, c.kind) << Narrow(ZTWString(c.name));
        EXPECT_EQ(variable.letter, c.letter) << Narrow(ZTWString(c.name));
        EXPECT_EQ(Narrow(variable.tail), c.tail) << Narrow(ZTWString(c.name));
    }
}

// The flag decides about a bare object code: with false ART is found, as 3 and C, and with true
// the same text is refused. Case does not matter, as prs shows.
TEST(FieldNameTable, CountNamesTheObjectAlone) {
    char kind = 0, letter = 0;
    ASSERT_TRUE(FieldNameTable::FindFieldName(ZTWString(u"ART"), false, kind, letter));
    EXPECT_EQ(kind, '3');
    EXPECT_EQ(letter, 'C');
    ASSERT_TRUE(FieldNameTable::FindFieldName(ZTWString(u"prs"), false, kind, letter));
    EXPECT_EQ(kind, '4');
    EXPECT_FALSE(FieldNameTable::FindFieldName(ZTWString(u"ART"), true, kind, letter));
    EXPECT_FALSE(FieldNameTable::FindFieldName(ZTWString(u"XYZ"), false, kind, letter));
}

TEST(FieldNameTable, SplitsAtTheFirstUnderscore) {
    ZTWString head, tail;
    FieldNameTable::SplitName(ZTWString(u"ELEPFL_Net_weight"), head, tail);
    EXPECT_EQ(Narrow(head), "ELEPFL");
    EXPECT_EQ(Narrow(tail), "Net_weight");
    // Reuses both outputs on purpose: the tail still holds Net_weight here, so the empty result
    // also shows that SplitName clears it.
    FieldNameTable::SplitName(ZTWString(u"ELENAME"), head, tail);
    EXPECT_EQ(Narrow(head), "ELENAME");
    EXPECT_EQ(Narrow(tail), "");
    // A closing underscore gives the same result as none, so the caller cannot tell the two names
    // apart afterwards.
    FieldNameTable::SplitName(ZTWString(u"ELENAME_"), head, tail);
    EXPECT_EQ(Narrow(head), "ELENAME");
    EXPECT_EQ(Narrow(tail), "");
}

TEST(FieldNameTable, StoredPricesSplitIntoParts) {
    // The last two digits are the fraction, so 299 splits into 2 and 99. Below three digits the
    // two ways differ: 50 has the fraction 50 as a stored price, but the aggregate form gives 0
    // for both parts.
    const struct {
        const char16_t *stored;
        const char *integer, *fraction, *aggregateInteger, *aggregateFraction;
    } cases[] = {
        {u"1999", "19", "99", "19", "99"}, {u"299", "2", "99", "2", "99"}, {u"5", "0", "5", "0", "0"},
        {u"50", "0", "50", "0", "0"},      {u"", "0", "", "0", "0"},
    };
    for (const auto &c : cases) {
        const ZTWString stored(c.stored);
        EXPECT_EQ(Narrow(StoredPriceIntegerPart(stored)), c.integer) << Narrow(stored);
        EXPECT_EQ(Narrow(StoredPriceFractionPart(stored)), c.fraction) << Narrow(stored);
        EXPECT_EQ(Narrow(AggregatePricePart(stored, false)), c.aggregateInteger) << Narrow(stored);
        EXPECT_EQ(Narrow(AggregatePricePart(stored, true)), c.aggregateFraction) << Narrow(stored);
    }
}

TEST(FieldNameTable, LowestAndHighestPriceKeepTheFirstStoredText) {
    auto values = [](std::initializer_list<const char16_t *> texts) {
        std::vector<ZTWString> out;
        for (const char16_t *t : texts)
            out.emplace_back(t);
        return out;
    };
    // 0199 and 199 both count 199; the earlier one wins and keeps its leading zero.
    EXPECT_EQ(Narrow(PickPriceText(values({u"299", u"0199", u"199", u"450"}), false)), "0199");
    EXPECT_EQ(Narrow(PickPriceText(values({u"299", u"450", u"0450"}), true)), "450");
    EXPECT_EQ(Narrow(PickPriceText(values({}), false)), "000");
    EXPECT_EQ(Narrow(PickPriceText(values({}), true)), "000");
    // A non-numeric text counts 0: the lowest, never above the highest's start.
    EXPECT_EQ(Narrow(PickPriceText(values({u"299", u"n/a"}), false)), "n/a");
    // Neither text counts more than 0, so the starting text 000 stays, although 0 is in the list.
    EXPECT_EQ(Narrow(PickPriceText(values({u"n/a", u"0"}), true)), "000");
    // Leading digits count even before letters: 12abc counts 12 and beats 9.
    EXPECT_EQ(Narrow(PickPriceText(values({u"12abc", u"9"}), true)), "12abc");
}

} // namespace FieldNameTableTest
