// The index alphabet: reading groups out of a definition, the table built from them, the
// comparison by group rank (strict and not), characters outside the alphabet and lengths, and
// the heap sort of both kinds of lists.
#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/kvtData.h"
#include "managers/objects/AlphabetCollation.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alphabet_collation_test {

using testsupport::U;

// For failure messages: the code units below 128 as they are, others as "?".
std::string N(const std::u16string &text) {
    std::string out;
    for (char16_t u : text)
        out += u < 128 ? static_cast<char>(u) : '?';
    return out;
}

// GetTextAt gives a pointer that is dereferenced without a check, which holds here because the
// index stays below GetCount.
std::vector<std::u16string> Texts(const LBArray2 &list) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(U(*list.GetTextAt(i)));
    return out;
}

TEST(AlphabetCollationTest, NextGroupFindsDollarThenParentheses) {
    // The position is the index of the closing parenthesis, and it serves as the start of the next
    // search. In "$(abc)$(d)" the first group closes at index 5; a search from 5 meets the next
    // dollar at 6 and closes at 9; a search from 9 finds no further dollar and gives -1.
    struct Case {
        const char16_t *definition;
        int32_t start;
        int32_t position;
        const char16_t *group;
    } cases[] = {
        {u"$(abc)$(d)", 0, 5, u"abc"},
        {u"$(abc)$(d)", 5, 9, u"d"},
        {u"$(abc)$(d)", 9, -1, u""},
        {u"xx$ yy(ab)", 0, 9, u"ab"}, // the parenthesis may stand anywhere after the dollar
        {u"$()", 0, 2, u""},
        {u"(ab)", 0, -1, u""},        // no dollar
        {u"$(ab", 0, -1, u""},        // no closing parenthesis
        {u"$ab)", 0, -1, u""},        // no opening parenthesis
    };
    for (const auto &c : cases) {
        // The group starts with old text so that the cases giving -1 or an empty group also show
        // that the out text is cleared, not left as it was.
        ZTWString group(u"stale");
        EXPECT_EQ(NextAlphabetGroup(ZTWString(c.definition), group, c.start), c.position) << N(c.definition);
        EXPECT_EQ(U(group), std::u16string(c.group)) << N(c.definition);
    }
}

TEST(AlphabetCollationTest, TableHoldsEachCharacterOnceWithItsFirstGroup) {
    LBArray2 table;
    // An entry from before the build shows that building empties the table first: the count below
    // is 4, not 5.
    table.Add(ZTWString(u"old"), 1);
    // The second "a" adds nothing because "a" already belongs to "bca", the empty group adds
    // nothing, and "e" is left out because its parenthesis is never closed. That leaves b, c, a
    // and d.
    ASSERT_EQ(BuildAlphabetTable(ZTWString(u"$(bca) $() $(ad)$(e"), table), 0);
    ASSERT_EQ(table.GetCount(), 4);
    // Entries stand in the order of the definition, not of the code units. The key is the
    // character and the text is the whole group it was first found in.
    const char16_t keys[] = {u'b', u'c', u'a', u'd'};
    const char16_t *groups[] = {u"bca", u"bca", u"bca", u"ad"};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(table.GetKeyAt(i), keys[i]);
        EXPECT_EQ(U(*table.GetTextAt(i)), std::u16string(groups[i]));
    }
    // A definition without a complete group is no error: the result is 0 and the four entries from
    // before are gone.
    ASSERT_EQ(BuildAlphabetTable(ZTWString(u"no groups $("), table), 0);
    EXPECT_EQ(table.GetCount(), 0);
}

TEST(AlphabetCollationTest, CompareByGroupRankStrictOrderOutsidersAndLength) {
    LBArray2 table; // 'A' sorts after the first group although its code unit is lower
    ASSERT_EQ(BuildAlphabetTable(ZTWString(u"$(cba)$(A)"), table), 0);
    LBArray2 twice; // 'b' stands in both groups and ranks by the first
    ASSERT_EQ(BuildAlphabetTable(ZTWString(u"$(ab)$(bc)"), twice), 0);
    // Without strict, characters of one group are equal, so "cab" and "bca" give 0; with strict
    // their place in the group decides, so "c" comes before "b". Characters outside the alphabet
    // come before those in it and compare by code unit even without strict, as "2" after "1"
    // shows. In "bA" against "cc" the first pair ties and the second decides, as A is in the later
    // group. When one text is the start of the other, the shorter comes first.
    struct Case {
        const LBArray2 *table;
        const char16_t *a;
        const char16_t *b;
        int32_t strict;
        int32_t expected;
    } cases[] = {
        {&table, u"a", u"c", 0, 0},     {&table, u"cab", u"bca", 0, 0}, {&table, u"c", u"b", 1, -1},
        {&table, u"a", u"c", 1, 1},     {&table, u"a", u"A", 0, -1},    {&table, u"A", u"c", 1, 1},
        {&table, u"1", u"A", 0, -1},    {&table, u"c", u"9", 0, 1},     {&table, u"2", u"1", 0, 1},
        {&table, u"1a", u"1b", 1, 1},   {&table, u"", u"a", 0, -1},     {&table, u"", u"", 1, 0},
        {&table, u"ab", u"a", 0, 1},    {&table, u"bA", u"cc", 0, 1},   {&twice, u"b", u"c", 0, -1},
        {&twice, u"c", u"a", 0, 1},     {&twice, u"a", u"b", 0, 0},     {&twice, u"b", u"a", 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CompareByAlphabet(ZTWString(c.a), ZTWString(c.b), *c.table, c.strict), c.expected)
            << N(c.a) << " / " << N(c.b) << " strict " << c.strict;
}

TEST(AlphabetCollationTest, SortOrdersTextsAndKeepsKeysWithThem) {
    LBArray2 table;
    ASSERT_EQ(BuildAlphabetTable(ZTWString(u"$(cba)$(A)"), table), 0);
    LBArray2 list;
    const char16_t *texts[] = {u"A", u"ba", u"1", u"", u"c", u"bb", u"a"};
    // The key 100 + i remembers the place in texts, so the check after the sort can tell which
    // text each key was added with.
    for (int32_t i = 0; i < 7; ++i)
        list.Add(ZTWString(texts[i]), 100 + i);
    // Strict order splits the first group into c, b, a, which puts "bb" before "ba". The empty
    // text leads as the shortest, "1" follows as an outsider, and "A" ends the list as the only
    // text of the second group.
    SortByAlphabet(list, table, 1);
    EXPECT_EQ(Texts(list), (std::vector<std::u16string>{u"", u"1", u"c", u"bb", u"ba", u"a", u"A"}));
    for (int32_t i = 0; i < list.GetCount(); ++i)
        EXPECT_EQ(std::u16string(texts[list.GetKeyAt(i) - 100]), U(*list.GetTextAt(i)));

    // One and two entries are the smallest lists for the heap sort; the pair is added in the wrong
    // order, so it needs exactly one exchange.
    LBArray2 one;
    one.Add(ZTWString(u"z"), 1);
    SortByAlphabet(one, table, 0);
    EXPECT_EQ(Texts(one), std::vector<std::u16string>{u"z"});
    LBArray2 two;
    two.Add(ZTWString(u"A"), 1);
    two.Add(ZTWString(u"b"), 2);
    SortByAlphabet(two, table, 0);
    EXPECT_EQ(Texts(two), (std::vector<std::u16string>{u"b", u"A"}));
}

TEST(AlphabetCollationTest, AListInSortedModeKeepsItsOrder) {
    LBArray2 table;
    ASSERT_EQ(BuildAlphabetTable(ZTWString(u"$(z)$(a)"), table), 0);
    LBArray2 list;
    // The keys run against the alphabet: "a" has the lower key but stands in the later group, so
    // the two orders can be told apart.
    list.Add(ZTWString(u"a"), 1);
    list.Add(ZTWString(u"z"), 2);
    ASSERT_EQ(list.SetSortKind(1), 0); // kept in key order
    SortByAlphabet(list, table, 0);
    EXPECT_EQ(Texts(list), (std::vector<std::u16string>{u"a", u"z"}));
    // Back in kind 0 the same call does sort. This shows that the list's mode held the order
    // before, not the table or the texts.
    ASSERT_EQ(list.SetSortKind(0), 0);
    SortByAlphabet(list, table, 0);
    EXPECT_EQ(Texts(list), (std::vector<std::u16string>{u"z", u"a"}));
}

TEST(AlphabetCollationTest, SortNamesMovesTheDataSetsWithTheNames) {
    LBArray2 table;
    ASSERT_EQ(BuildAlphabetTable(ZTWString(u"$(\u00e4a)$(o\u00f6)$(u)"), table), 0);
    LBObjArr list;
    const char16_t *names[] = {u"u", u"\u00f6l", u"am", u"Zoo", u"\u00e4l"};
    for (int32_t i = 0; i < 5; ++i)
        ASSERT_EQ(list.Add(ZTWString(names[i]), kvtKeyObj(200 + i)), 0);
    SortNamesByAlphabet(list, table, 1);
    const std::vector<std::u16string> expected{u"Zoo", u"\u00e4l", u"am", u"\u00f6l", u"u"};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(U(list.GetName(i)), expected[i]) << i;
        const auto *key = static_cast<const kvtKeyObj *>(list.GetDataSet(i));
        ASSERT_NE(key, nullptr);
        // The data set's number minus 200 is the index the name was added at, so a name that moved
        // without its data set would fail here.
        EXPECT_EQ(std::u16string(names[key->kvtkeyi - 200]), expected[i]);
    }
}

} // namespace alphabet_collation_test
