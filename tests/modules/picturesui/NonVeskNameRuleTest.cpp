// The rule that cuts a local file name into the parts that find its database image, and the
// configuration texts it is read from: the separator, the quoted lists, the trims applied once
// in list order, and the expressions that must match a whole part (a broken one matches nothing).
#include "modules/picturesui/NonVeskNameRule.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace non_vesk_name_rule_test {

using testsupport::Narrow;
using testsupport::W;

// Copies the entries in list order, so one EXPECT_EQ on the result checks count, order and content
// together.
std::vector<std::string> Items(const ZTWStrArr &list) {
    std::vector<std::string> items;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        items.push_back(Narrow(list.GetAt(i)));
    return items;
}

// Empties the list first, so a call replaces what was there, and an empty vector leaves an empty
// list.
void Fill(ZTWStrArr &list, const std::vector<std::string> &items) {
    list.SetSize(0);
    for (const std::string &item : items)
        list.Add(W(item));
}

TEST(NonVeskNameRuleTest, TheTokenKeepsOneCharacterWithoutQuotes) {
    // Quotes are dropped before the cut: _x gives _ with or without them.
    const struct {
        const char *text, *token;
    } cases[] = {{"\"#\"", "#"}, {"_x", "_"}, {"\"_x\"", "_"}, {"_", "_"}, {"", ""}, {"\"\"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(Narrow(NonVeskNameRule::ReadToken(W(c.text))), c.token) << c.text;
}

TEST(NonVeskNameRuleTest, AQuotedListHoldsTheNonEmptyTextsBetweenPairsOfQuotes) {
    // Text outside the quotes is skipped, whether commas or words, and a last quote without a
    // partner adds nothing: "a","b yields only a.
    const struct {
        const char *text;
        std::vector<std::string> items;
    } cases[] = {
        {"\"IMG_*\", \"\", \"x\"", {"IMG_*", "x"}},
        {"\"a\",\"b\"", {"a", "b"}},
        {"\"abc\",\"d e\"", {"abc", "d e"}},
        {"no quotes at all", {}},
        {"\"open only", {}},
        {"\"a\",\"b", {"a"}},
        {",,\"a\" junk \"b\"", {"a", "b"}},
    };
    for (const auto &c : cases) {
        ZTWStrArr list;
        // The old entry must vanish even where no item is found, which proves that parsing
        // replaces the list.
        Fill(list, {"old"});
        NonVeskNameRule::ParseQuotedList(W(c.text), list);
        EXPECT_EQ(Items(list), c.items) << c.text;
    }
}

TEST(NonVeskNameRuleTest, ANameIsCutIntoPartsByTheConfiguredRule) {
    // Trims work on each part, leading before trailing, and a part left empty is dropped. In
    // pre_a_post, pre becomes empty, a stays, and post loses p and then t, leaving os; trailing
    // first would have removed post whole. IMGIMG12 loses just one IMG. The pattern [0-9]{1,3}
    // drops 123 but keeps 1234, as it must cover the whole part.
    const struct {
        const char *fileName, *token;
        std::vector<std::string> lead, trail, pattern, parts;
    } cases[] = {
        {"4711_front_alt.tif", "_", {}, {"alt"}, {}, {"4711", "front"}},
        {"IMGIMG12.jpg", "", {"IMG"}, {}, {}, {"IMG12"}},
        {"123_1234.png", "_", {}, {}, {"[0-9]{1,3}"}, {"1234"}},
        {"noextension", "_", {}, {}, {}, {"noextension"}},
        {"a.b.c.tif", "", {}, {}, {}, {"a.b.c"}},
        {"x__y.tif", "_", {}, {}, {}, {"x", "y"}},
        {"Alt_alt.tif", "_", {}, {"alt"}, {}, {"Alt"}},
        {"pre_a_post.tif", "_", {"pre", "p"}, {"post", "t"}, {}, {"a", "os"}},
        {"only_alt.tif", "_", {"only"}, {"alt"}, {}, {}},
        {".tif", "_", {}, {}, {}, {}},
        {"12_ab.tif", "_", {}, {}, {"([", "[a-z]+"}, {"12"}},
    };
    for (const auto &c : cases) {
        // A new rule for each case keeps trims and patterns from leaking into the next.
        NonVeskNameRule rule;
        rule.Token = W(c.token);
        Fill(rule.IgnoreLead, c.lead);
        Fill(rule.IgnoreTrail, c.trail);
        Fill(rule.IgnorePattern, c.pattern);
        ZTWStrArr parts;
        Fill(parts, {"stale"});
        rule.GetNameParts(W(c.fileName), parts);
        EXPECT_EQ(Items(parts), c.parts) << c.fileName;
    }
}

TEST(NonVeskNameRuleTest, ThePartsTextQuotesEveryPart) {
    ZTWStrArr parts;
    // No parts give an empty text, not an empty pair of quotes.
    EXPECT_EQ(Narrow(NonVeskNameRule::PartsText(parts)), "");
    Fill(parts, {"4711", "front"});
    EXPECT_EQ(Narrow(NonVeskNameRule::PartsText(parts)), "\"4711\", \"front\"");
}

} // namespace non_vesk_name_rule_test
