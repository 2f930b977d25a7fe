// The token table of placeholder texts and cutting texts into literal parts and tokens.
#include "managers/objects/ZTPlaceholders.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace placeholder_tokens_test {

using testsupport::U;

std::vector<std::pair<std::u16string, int32_t>> Parts(const char16_t *text) {
    ZTWStrArr parts;
    ZTKeyArr numbers;
    parts.Add(ZTWString(u"stale"));
    numbers.Add(99);
    ZTPlaceholders::Split(ZTWString(text), parts, numbers);
    EXPECT_EQ(parts.GetCount(), numbers.GetCount());
    std::vector<std::pair<std::u16string, int32_t>> out;
    std::u16string joined;
    for (int32_t i = 0; i < parts.GetCount(); ++i) {
        out.emplace_back(U(parts.GetAt(i)), numbers.GetAt(i));
        joined += U(parts.GetAt(i));
    }
    EXPECT_EQ(joined, std::u16string(text)) << "the parts joined give the text back";
    return out;
}

TEST(PlaceholderTokens, TableHoldsEveryNumberOnce) {
    const std::pair<int32_t, const char16_t *> known[] = {
        {0, u"$(Catalog)"},       {6, u"$(Year)"},      {25, u"$(DocFld1)"},     {26, u"$(DocFld2)"},
        {34, u"$(DocFld10)"},     {44, u"$(CatFld10)"}, {54, u"$(CatVarFld10)"}, {64, u"$(EleFld10)"},
        {77, u"$(ArtAtr%s)"},     {78, u"$(XXXXX1)"},   {90, u"$(PrsFld10)"},    {108, u"$(DocSection)"},
        {128, u"$(DocVarGroup)"},
    };
    for (const auto &[number, token] : known)
        EXPECT_EQ(U(ZTPlaceholders::GetToken(number)), token) << number;
    for (int32_t number = 0; number < ZTPlaceholders::kTokenCount; ++number)
        EXPECT_EQ(ZTPlaceholders::FindToken(ZTPlaceholders::GetToken(number)), number);
    EXPECT_TRUE(ZTPlaceholders::GetToken(129).IsEmpty());
    EXPECT_TRUE(ZTPlaceholders::GetToken(-1).IsEmpty());
    EXPECT_EQ(ZTPlaceholders::GetTextId(26), (5 << 16) | 58);
    EXPECT_EQ(ZTPlaceholders::GetTextId(108), (5 << 16) | 329);
    EXPECT_EQ(ZTPlaceholders::GetTextId(129), 0);
}

// Every token but the one without text is described by a shipped text; the numbered ones carry
// their field's number.
TEST(PlaceholderTokens, EveryTokenHasItsShippedDescription) {
    shippedtexts::ShippedMessages texts(3); // English
    ASSERT_EQ(texts.loaded, 0);
    const auto described = [&](int32_t number) {
        ZTWString text;
        const int32_t rc = texts.GetText(ZTPlaceholders::GetTextId(number), text);
        return rc == 0 ? U(text) : u"<missing>";
    };
    for (int32_t number = 0; number < ZTPlaceholders::kTokenCount; ++number) {
        if (number != 78) {
            EXPECT_FALSE(described(number) == u"<missing>" || described(number).empty()) << number;
        }
    }
    const std::pair<int32_t, const char16_t *> known[] = {
        {0, u"Name of project"},
        {25, u"Document field 1"},
        {34, u"Document field 10"},
        {35, u"Project field 1"},
        {45, u"Project variant field 1"},
        {54, u"Project variant field 10"},
        {55, u"Element field 1"},
        {64, u"Element field 10"},
        {67, u"Article field 1"},
        {76, u"Article field 10"},
        {77, u"Article attribute %s"},
        {81, u"Price field 1"},
        {90, u"Price field 10"},
        {108, u"Section"},
        {127, u"Last User"},
        {128, u"Variant group"},
    };
    for (const auto &[number, text] : known)
        EXPECT_EQ(described(number), text) << number;
    // Each range counts up with its tokens.
    for (int32_t k = 0; k < 10; ++k) {
        const std::u16string n = k == 9 ? u"10" : std::u16string(1, char16_t(u'1' + k));
        EXPECT_EQ(described(25 + k), u"Document field " + n);
        EXPECT_EQ(described(35 + k), u"Project field " + n);
        EXPECT_EQ(described(55 + k), u"Element field " + n);
        EXPECT_EQ(described(67 + k), u"Article field " + n);
        EXPECT_EQ(described(81 + k), u"Price field " + n);
    }
}

TEST(PlaceholderTokens, FindIsCaseSensitive) {
    EXPECT_EQ(ZTPlaceholders::FindToken(ZTWString(u"$(Year)")), 6);
    EXPECT_EQ(ZTPlaceholders::FindToken(ZTWString(u"$(year)")), -1);
    EXPECT_EQ(ZTPlaceholders::FindToken(ZTWString(u"$(YEAR)")), -1);
    EXPECT_EQ(ZTPlaceholders::FindToken(ZTWString(u"Year")), -1);
    EXPECT_EQ(ZTPlaceholders::FindToken(ZTWString()), -1);
    // Compared in the user's locale, which passes over a soft hyphen or a zero-width space the
    // user may have typed into the name, as the user's other texts are compared.
    EXPECT_EQ(ZTPlaceholders::FindToken(ZTWString(u"$(Year\u200b)")), 6);
    EXPECT_EQ(ZTPlaceholders::FindToken(ZTWString(u"$(Ye\u00adar)")), 6);
    EXPECT_EQ(ZTPlaceholders::FindToken(ZTWString(u"$(Ye\u00adaR)")), -1);
}

TEST(PlaceholderTokens, SplitCutsLiteralsAndTokens) {
    using P = std::vector<std::pair<std::u16string, int32_t>>;
    EXPECT_EQ(Parts(u"Report_$(Year)-$(Month).pdf"),
              (P{{u"Report_", -1}, {u"$(Year)", 6}, {u"-", -1}, {u"$(Month)", 7}, {u".pdf", -1}}));
    EXPECT_EQ(Parts(u"$$(Year)"), (P{{u"$$(Year)", -1}}));
    EXPECT_EQ(Parts(u"$(Nope)x"), (P{{u"$(Nope)", -1}, {u"x", -1}}));
    EXPECT_EQ(Parts(u"Pr\u00E4sentation \u20AC $(User)"), (P{{u"Pr\u00E4sentation \u20AC ", -1}, {u"$(User)", 5}}));
    EXPECT_EQ(Parts(u"a$(Yea"), (P{{u"a", -1}, {u"$(Yea", -1}}));
    EXPECT_EQ(Parts(u"cost $5 $"), (P{{u"cost $5 $", -1}}));
    EXPECT_EQ(Parts(u"$(Year)$(Day)"), (P{{u"$(Year)", 6}, {u"$(Day)", 8}}));
    EXPECT_EQ(Parts(u""), P{});
}

TEST(PlaceholderTokens, CollectKeepsRepeatsAndAppends) {
    ZTKeyArr numbers;
    numbers.Add(42);
    ZTPlaceholders::CollectTokens(ZTWString(u"$(Year)/$(Nope)/$(Year)_$(DocVarGroup)"), numbers);
    std::vector<int32_t> got;
    for (int32_t i = 0; i < numbers.GetCount(); ++i)
        got.push_back(numbers.GetAt(i));
    EXPECT_EQ(got, (std::vector<int32_t>{42, 6, 6, 128}));
}

} // namespace placeholder_tokens_test
