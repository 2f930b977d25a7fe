// New names that clash with no taken name and fit the name columns, and the base names of
// automatically made objects.
#include "base/core/container/LBArray2.h"
#include "modules/templates/UniqueName.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unique_name_test {

using testsupport::Narrow;

// Casts each char to one UTF-16 unit instead of decoding it, so the text must be plain ASCII, as
// in all the cases here.
ZTWString Wide(const std::string &text) {
    ZTWString out;
    for (char c : text)
        out.AppendChar(static_cast<char16_t>(c));
    return out;
}

TEST(UniqueNameTest, AClashTakesTheFirstFreeSuffixAndALongNameIsCutFromTheWholeWishedName) {
    // n80 differs from 80 equal letters only at its end: the 'b' must vanish when the name is cut
    // to 75 characters to make room for "..._1", since 75 + 5 = 80. n79 is cut to the same 75,
    // because appending "_1" alone would overrun the limit.
    const std::string n79(79, 'a'), n80 = std::string(79, 'a') + "b", n90(90, 'c');
    struct Case {
        const char *name;
        std::string wished;
        std::vector<std::string> taken;
        std::string want;
    } cases[] = {
        {"free name", "Box", {"Frame"}, "Box"},
        {"empty list", "Box", {}, "Box"},
        {"Box and Box_1 taken", "Box", {"Box", "Box_1"}, "Box_2"},
        {"exact, case-sensitive comparison", "Box", {"box", "Box "}, "Box"},
        {"80 characters taken", n80, {n80}, std::string(75, 'a') + "..._1"},
        {"79 characters taken: _1 would give 81", n79, {n79}, std::string(75, 'a') + "..._1"},
        {"90 characters free are cut to 80 without dots", n90, {}, std::string(80, 'c')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so names taken in one case can't clash in the next.
        LBArray2 taken;
        int32_t key = 1;
        for (const std::string &t : c.taken)
            ASSERT_EQ(taken.Add(Wide(t), key++), 0);
        ZTWString result;
        // The call must return the very object passed as result. That lets callers nest it in
        // another expression, as the last test does.
        EXPECT_EQ(&MakeUniqueName(result, taken, Wide(c.wished), 80), &result);
        EXPECT_EQ(Narrow(result), c.want);
        EXPECT_LE(result.GetLength(), 80);
    }

    // The tenth clash of a full-length name keeps 74 characters before "..._10".
    LBArray2 taken;
    ASSERT_EQ(taken.Add(Wide(n80), 0), 0);
    // Each of these names has 75 + 5 = 80 characters. With n80 itself they block the plain name
    // and suffixes 1 to 9, so the search must reach 10, whose "..._10" takes six characters and
    // leaves 80 - 6 = 74 for the stem.
    for (int i = 1; i <= 9; ++i)
        ASSERT_EQ(taken.Add(Wide(std::string(75, 'a') + "..._" + std::to_string(i)), i), 0);
    ZTWString result;
    MakeUniqueName(result, taken, Wide(n80), 80);
    EXPECT_EQ(Narrow(result), std::string(74, 'a') + "..._10");
}

TEST(UniqueNameTest, TheKindGivesTheAutomaticBaseName) {
    const struct {
        int16_t kind;
        // Kinds 0 and 7 expect the same name as kind 2, so a kind without a name of its own still
        // gets a usable one.
        const char *want;
    } cases[] = {{1, "AutoText"}, {3, "AutoImage"}, {2, "AutoLayoutObject"}, {0, "AutoLayoutObject"}, {7, "AutoLayoutObject"}};
    for (const auto &c : cases) {
        // Starts with a text in it, to show that the name replaces the old content and isn't
        // appended.
        ZTWString result(u"old");
        EXPECT_EQ(Narrow(AutoObjectKindName(result, c.kind)), c.want) << c.kind;
    }
    // A second automatic text of an element.
    LBArray2 taken;
    ASSERT_EQ(taken.Add(ZTWString(u"AutoText"), 1), 0);
    // Two strings, so the wished name in base stays apart from the output that is being built in
    // result.
    ZTWString base, result;
    EXPECT_EQ(Narrow(MakeUniqueName(result, taken, AutoObjectKindName(base, 1), 80)), "AutoText_1");
}

} // namespace unique_name_test
