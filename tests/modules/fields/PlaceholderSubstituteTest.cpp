// Name tokens of file-name and job-name patterns: page numbers with their "#" runs, the date and
// time forms, tokens left as typed, and values that must neither be expanded again nor lead out
// of a folder when the expansion names a file.
#include "modules/fields/PlaceholderSubstitute.h"

#include "base/core/string/ZTWString.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace placeholder_substitute_test {

using testsupport::Narrow;

// Widens one char at a time up to the terminating null, with no decoding, so the literals passed
// in must stay plain ASCII; a multi-byte character would become several wrong code units.
ZTWString W(const char *text) {
    ZTWString out;
    for (; *text; ++text)
        out.AppendChar(char16_t(*text));
    return out;
}

// Only the pattern is replaced here. Values, page numbers and date set earlier on the same object
// stay in force, so a test may set them once and expand several patterns.
std::string Expand(PlaceholderSubstitute &substitute, const char *pattern, int32_t mode) {
    substitute.SetText(W(pattern));
    return Narrow(substitute.Expand(mode));
}

TEST(PlaceholderSubstitute, PageNumbersTakeTheirHashRuns) {
    struct Case {
        const char *pattern;
        int32_t from, to;
        const char *text;
    };
    // The run of "#" directly after a token is its minimum width and is consumed with it: 1 with
    // "##" gives "01", while 123 with "#" stays "123". Padding stops at ten digits, so twelve
    // marks still give "0000000007". Replacement goes on past tokens with a run but ends after the
    // first one without: "05_05_5" against "5_$(WPFrom)##". A "#" after a space is ordinary text.
    const std::vector<Case> cases = {
        {"plain name", 1, 4, "plain name"},
        {"$(WPFrom)##-$(WPTo)##", 1, 4, "01-04"},
        {"$(WPFrom)##-$(WPTo)##", 3, 4, "03-04"},
        {"$(WPFrom)############", 7, 8, "0000000007"},
        {"$(WPFrom)#", 123, 124, "123"},
        {"$(WPFrom)_$(WPFrom)", 5, 6, "5_$(WPFrom)"},
        {"$(WPFrom)##_$(WPFrom)##_$(WPFrom)", 5, 6, "05_05_5"},
        {"$(WPFrom)_$(WPFrom)##", 5, 6, "5_$(WPFrom)##"},
        {"p$(WPTo) #", 2, 9, "p9 #"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        PlaceholderSubstitute substitute(nullptr);
        substitute.SetPageNumbers(c.from, c.to, 0, 0, ZTWString(), ZTWString());
        EXPECT_EQ(Expand(substitute, c.pattern, PlaceholderSubstitute::kAsText), c.text);
        // The single-token replacement gives the same for the tokens it is used for.
        ZTWString once = PlaceholderSubstitute::ReplacePageNumber(W(c.pattern), PlaceholderSubstitute::kWPFrom, c.from,
                                                                  nullptr, nullptr);
        // Works on the result of the first call, since each call handles one token index; the
        // digits already inserted can't form a new token.
        once = PlaceholderSubstitute::ReplacePageNumber(once, PlaceholderSubstitute::kWPTo, c.to, nullptr, nullptr);
        EXPECT_EQ(Narrow(once), c.text);
    }
}

TEST(PlaceholderSubstitute, PaginationCarriesPrefixAndSuffix) {
    PlaceholderSubstitute substitute(nullptr);
    // The second pair of numbers and the two texts belong to the PP tokens. Padding applies to the
    // number alone, inside prefix and suffix: 3 with "###" becomes "S003a".
    substitute.SetPageNumbers(1, 4, 3, 6, W("S"), W("a"));
    EXPECT_EQ(Expand(substitute, "$(PPFrom)###-$(PPTo)", PlaceholderSubstitute::kAsText), "S003a-S6a");
    const ZTWString prefix = W("<"), suffix = W(">");
    EXPECT_EQ(Narrow(PlaceholderSubstitute::ReplacePageNumber(W("x$(PPTo)##y"), PlaceholderSubstitute::kPPTo, 4,
                                                              &prefix, &suffix)),
              "x<04>y");
    // Only the page tokens 1 to 4 are page numbers; another index leaves the text.
    EXPECT_EQ(Narrow(PlaceholderSubstitute::ReplacePageNumber(W("$(WPFrom)"), 200, 4, nullptr, nullptr)), "$(WPFrom)");
}

TEST(PlaceholderSubstitute, DateAndTimeForms) {
    PlaceholderSubstitute substitute(nullptr);
    // Single digits show the difference between the forms: month and day come out unpadded, while
    // the time is always four digits, 9:05 as "0905".
    substitute.SetDateTime(2026, 3, 9, 9, 5);
    EXPECT_EQ(Expand(substitute, "$(Year)-$(Month)-$(Day)_$(Time)", PlaceholderSubstitute::kAsText), "2026-3-9_0905");
    substitute.SetDateTime(2026, 12, 31, 23, 59);
    EXPECT_EQ(Expand(substitute, "$(Day).$(Month).$(Year) $(Time)", PlaceholderSubstitute::kAsText), "31.12.2026 2359");
}

TEST(PlaceholderSubstitute, TokensWithoutValueStayAsTyped) {
    PlaceholderSubstitute substitute(nullptr);
    substitute.SetValue(ZTPlaceholders::FindToken(W("$(Catalog)")), W("Flyer"));
    // An empty value still counts as set, so this token vanishes from the result, whereas $(Week),
    // which was never set, stays as typed. The page token without numbers also keeps its "##".
    substitute.SetValue(ZTPlaceholders::FindToken(W("$(DocSection)")), ZTWString());
    EXPECT_EQ(Expand(substitute, "$(Catalog)$(DocSection)_$(Week)_$(TargetName)_$(WPFrom)##_$(Unknown)_$(",
                     PlaceholderSubstitute::kAsText),
              "Flyer_$(Week)_$(TargetName)_$(WPFrom)##_$(Unknown)_$(");
    // Clearing returns a token to the unset state, not to an empty value, so its name shows up
    // again.
    substitute.ClearValues();
    EXPECT_EQ(Expand(substitute, "$(Catalog)", PlaceholderSubstitute::kAsText), "$(Catalog)");
}

TEST(PlaceholderSubstitute, ValuesAreNotExpandedAgain) {
    PlaceholderSubstitute substitute(nullptr);
    substitute.SetValue(ZTPlaceholders::FindToken(W("$(CatFld1)")), W("$(DocFld1)$(WPFrom)##"));
    substitute.SetValue(ZTPlaceholders::FindToken(W("$(DocFld1)")), W("secret"));
    // The page numbers must be set here: without them $(WPFrom)## would survive even a second
    // expansion, and the check would prove nothing.
    substitute.SetPageNumbers(1, 4, 0, 0, ZTWString(), ZTWString());
    EXPECT_EQ(Expand(substitute, "$(CatFld1)|$(DocFld1)", PlaceholderSubstitute::kAsText),
              "$(DocFld1)$(WPFrom)##|secret");
}

TEST(PlaceholderSubstitute, PathValuesStayOneComponent) {
    struct Case {
        const char *value, *text, *path;
    };
    // In path mode each space, dot, slash, backslash, colon, star and question mark of a value
    // becomes one underscore, so the length is kept: "../../" turns into six underscores.
    const std::vector<Case> cases = {
        {"Weekly flyer", "Weekly flyer_01", "Weekly_flyer_01"},
        {"../../etc/x", "../../etc/x_01", "______etc_x_01"},
        {"..\\..\\x", "..\\..\\x_01", "______x_01"},
        {"a:b*c?", "a:b*c?_01", "a_b_c__01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        PlaceholderSubstitute substitute(nullptr);
        substitute.SetValue(ZTPlaceholders::FindToken(W("$(Catalog)")), W(c.value));
        // The prefix "../" must not show up in either result, because the WP tokens don't take the
        // pagination texts.
        substitute.SetPageNumbers(1, 4, 0, 0, W("../"), ZTWString());
        EXPECT_EQ(Expand(substitute, "$(Catalog)_$(WPFrom)##", PlaceholderSubstitute::kAsText), c.text);
        const std::string path = Expand(substitute, "$(Catalog)_$(WPFrom)##", PlaceholderSubstitute::kAsPathComponent);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(path.find('/'), std::string::npos);
        EXPECT_EQ(path.find('\\'), std::string::npos);
    }
    // The pattern's own text is the administrator's and stays; a pagination prefix is a value.
    PlaceholderSubstitute substitute(nullptr);
    // Prefix, number and suffix give "___", "2" and "_", while the slash after "out" comes from
    // the pattern and is kept.
    substitute.SetPageNumbers(1, 4, 2, 3, W("../"), W("/"));
    EXPECT_EQ(Expand(substitute, "out/$(PPFrom)", PlaceholderSubstitute::kAsPathComponent), "out/___2_");
}

} // namespace placeholder_substitute_test
