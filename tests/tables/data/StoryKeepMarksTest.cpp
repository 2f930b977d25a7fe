/*
 * Checks that marks stay on their own characters when one story is inserted into, appended to or
 * put in place of part of another. Each test builds its stories with the fixture's Story helper,
 * runs one of the KeepMarks functions, and then reads the result back as text, as a list of mark
 * ranges and as the mark data at a position. Ranges are pairs of start and length, not start and
 * end. The fixture holds the story implementation in its slot while a test runs, so stories are
 * made inside its tests.
 */
#include "tables/data/StoryKeepMarks.h"

#include "host/values/records/PlhMark.h"
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "ix/objects/IxStory.h"
#include "ix/storage/IxStorageData.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace StoryKeepMarksTest {

using Range = std::pair<int32_t, int32_t>;

using testsupport::W;

std::u16string U(const ZTWString &text) {
    std::u16string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += text.GetAt(i);
    return out;
}

// Two marks made with the same article hold equal data. The seam tests rely on this, because equal
// neighbours are the ones that could be joined into one.
PlhMark Value(int32_t article) {
    PlhMark mark('3', 'n');
    mark.artkeyi = article;
    return mark;
}

// A record of any mark kind with a few bytes of its own after the type.
IxStorageData Raw(int32_t type, uint8_t payload) {
    IxStorageData data(type);
    // The type fills the last of the four leading bytes, then come the payload and a fixed end
    // byte. Type 3 with payload 0x83 gives 0, 0, 0, 3, 0x83, 0x5A.
    const uint8_t bytes[] = {0, 0, 0, static_cast<uint8_t>(type), payload, 0x5A};
    // EXPECT and not ASSERT, since a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(0, data.GetBuffer().SetData(bytes, sizeof bytes));
    return data;
}

// Every range of a mark of the type, front to back.
std::vector<Range> Ranges(const IxStory &story, int32_t type) {
    std::vector<Range> out;
    for (int32_t at = 0; at < story.GetLength();) {
        IxStorageData data(type);
        int32_t start = 0;
        int32_t length = 0;
        if (!story.FindNextMark(at, start, length, data))
            break;
        out.emplace_back(start, length);
        // The search goes on right behind the mark found. A mark of length 0 still moves it by
        // one, or the loop would find the same mark for ever. With marks (4, 11) and (15, 4) the
        // searches start at 0, then 15, then 19.
        at = start + (length > 0 ? length : 1);
    }
    return out;
}

// Only the data is returned; start and length are dropped. If no mark is found the test is marked
// as failed but runs on with a default mark.
PlhMark MarkAt(const IxStory &story, int32_t position) {
    PlhMark mark;
    int32_t start = 0;
    int32_t length = 0;
    EXPECT_TRUE(story.FindMarkAt(position, start, length, mark)) << position;
    return mark;
}

class StoryKeepMarksTest : public ::testing::Test {
protected:
    // A story of the in-memory model with a placeholder mark on each range given.
    IxStory Story(const std::u16string &text, const std::vector<std::pair<Range, PlhMark>> &marks = {}) {
        IxStory story(2);
        EXPECT_EQ(0, story.AppendText(W(text)));
        // The pair is taken by value, so SetMark works on a copy and the caller's list stays as it
        // is.
        for (auto [range, mark] : marks)
            EXPECT_EQ(0, story.SetMark(range.first, range.second, mark));
        return story;
    }

    // gtest builds a new fixture for each test, so this member is set up before the test body and
    // destroyed after it.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_family{IxStoryXPressSlot, IxStoryXpImplFamily()};
};

TEST_F(StoryKeepMarksTest, InsertedValuesKeepTheirOwnMarksBesideTheNeighbours) {
    IxStory story = Story(u"abcdefgh");
    // The mark covers the ten digits and the carriage return, 11 characters, so after the
    // insertion at 4 it must be found as (4, 11).
    const IxStory value = Story(u"1234567890\r", {{{0, 11}, Value(7)}});
    ASSERT_EQ(0, StoryInsertKeepMarks(story, 4, value));
    EXPECT_EQ(u"abcd1234567890\refgh", U(story.GetText()));
    EXPECT_EQ((std::vector<Range>{{4, 11}}), Ranges(story, PlhMark::kStorageType));

    // Equal data on both sides of the seam: two marks, the earlier one not grown.
    IxStory behind = Story(u"abcd1234567890\refgh", {{{4, 11}, Value(7)}});
    const IxStory test = Story(u"test", {{{0, 4}, Value(7)}});
    // 15 is 4 + 11, the first position behind the existing mark.
    ASSERT_EQ(0, StoryInsertKeepMarks(behind, 15, test));
    EXPECT_EQ(u"abcd1234567890\rtestefgh", U(behind.GetText()));
    // Had the two equal marks been joined, one range (4, 15) would come back instead.
    EXPECT_EQ((std::vector<Range>{{4, 11}, {15, 4}}), Ranges(behind, PlhMark::kStorageType));

    // A mark that starts at the seam moves behind the new text.
    IxStory before = Story(u"abcd1234567890\refgh", {{{4, 11}, Value(7)}});
    ASSERT_EQ(0, StoryInsertKeepMarks(before, 4, test));
    EXPECT_EQ(u"abcdtest1234567890\refgh", U(before.GetText()));
    // The old mark moves by the four inserted characters, from 4 to 8. Both marks carry article 7,
    // so only the ranges tell them apart.
    EXPECT_EQ((std::vector<Range>{{4, 4}, {8, 11}}), Ranges(before, PlhMark::kStorageType));
    EXPECT_EQ(7, MarkAt(before, 8).artkeyi);
}

TEST_F(StoryKeepMarksTest, SeamsBetweenTwoMarksAndAtTheStoryEnds) {
    struct Case {
        const char *name;
        int32_t position;
        // Marks that start at or behind the insert position move by the two new characters; those
        // that end at or before it stay. At position 4, (2, 2) stays, the new mark is (4, 2), and
        // the old (4, 2) becomes (6, 2).
        std::vector<Range> expected;
    };
    // "ab" marked (2, 2) and "cd" marked (4, 2) in "xxabcdyy"; "--" comes with its own mark.
    const std::vector<Case> cases = {
        {"between two marks", 4, {{2, 2}, {4, 2}, {6, 2}}},
        {"at the start", 0, {{0, 2}, {4, 2}, {6, 2}}},
        {"behind the second mark", 6, {{2, 2}, {4, 2}, {6, 2}}},
        {"at the end", 8, {{2, 2}, {4, 2}, {8, 2}}},
    };
    for (const Case &c : cases) {
        IxStory story = Story(u"xxabcdyy", {{{2, 2}, Value(1)}, {{4, 2}, Value(2)}});
        const IxStory dash = Story(u"--", {{{0, 2}, Value(3)}});
        ASSERT_EQ(0, StoryInsertKeepMarks(story, c.position, dash)) << c.name;
        EXPECT_EQ(10, story.GetLength()) << c.name;
        EXPECT_EQ(c.expected, Ranges(story, PlhMark::kStorageType)) << c.name;
        // Article 3 shows that the mark at the seam is the inserted one and not a neighbour that
        // has grown or moved there.
        EXPECT_EQ(3, MarkAt(story, c.position).artkeyi) << c.name;
    }
}

TEST_F(StoryKeepMarksTest, AppendingLeavesTheLastMarkWhereItWas) {
    IxStory story = Story(u"first", {{{0, 5}, Value(1)}});
    // Same article as in the first story, so a join would give the single range (0, 11).
    const IxStory next = Story(u"second", {{{0, 6}, Value(1)}});
    ASSERT_EQ(0, StoryAppendKeepMarks(story, next));
    EXPECT_EQ(u"firstsecond", U(story.GetText()));
    EXPECT_EQ((std::vector<Range>{{0, 5}, {5, 6}}), Ranges(story, PlhMark::kStorageType));

    // Plain text appended is not taken into the mark before it.
    const IxStory plain = Story(u"!");
    ASSERT_EQ(0, StoryAppendKeepMarks(story, plain));
    // Had the last mark grown over the new character, its range would be (5, 7).
    EXPECT_EQ((std::vector<Range>{{0, 5}, {5, 6}}), Ranges(story, PlhMark::kStorageType));
    EXPECT_EQ(12, story.GetLength());
}

TEST_F(StoryKeepMarksTest, EveryKindIsKeptOnItsOwnAtTheSeam) {
    // Each kind has a mark ending at the seam and one starting there, all at the same places.
    IxStory story = Story(u"aaaabbbb");
    for (int32_t type = 1; type <= 9; ++type) {
        IxStorageData ending = Raw(type, static_cast<uint8_t>(type));
        // The payloads differ by 0x80, so the two marks of a kind can be told apart: type 3 has
        // 0x03 before the seam and 0x83 behind it.
        IxStorageData starting = Raw(type, static_cast<uint8_t>(0x80 + type));
        ASSERT_EQ(0, story.SetMark(0, 4, ending)) << type;
        ASSERT_EQ(0, story.SetMark(4, 4, starting)) << type;
    }
    const IxStory middle = Story(u"mm", {{{0, 2}, Value(9)}});
    ASSERT_EQ(0, StoryInsertKeepMarks(story, 4, middle));
    EXPECT_EQ(u"aaaammbbbb", U(story.GetText()));
    for (int32_t type = 1; type <= 9; ++type) {
        // For the other kinds positions 4 and 5 must stay unmarked: the first mark has not grown
        // to the right nor the second to the left.
        std::vector<Range> expected = {{0, 4}, {6, 4}};
        if (type == PlhMark::kStorageType)
            expected = {{0, 4}, {4, 2}, {6, 4}};
        EXPECT_EQ(expected, Ranges(story, type)) << type;
        // The bytes of each mark come back as they were set.
        IxStorageData front(type);
        IxStorageData back(type);
        int32_t start = 0;
        int32_t length = 0;
        ASSERT_TRUE(story.FindMarkAt(0, start, length, front)) << type;
        // Position 7 lies inside the second mark, which now covers 6 to 9.
        ASSERT_TRUE(story.FindMarkAt(7, start, length, back)) << type;
        EXPECT_TRUE(front.Equals(Raw(type, static_cast<uint8_t>(type)))) << type;
        EXPECT_TRUE(back.Equals(Raw(type, static_cast<uint8_t>(0x80 + type)))) << type;
    }
}

TEST_F(StoryKeepMarksTest, ReplacingARangeKeepsTheMarksAroundIt) {
    struct Case {
        const char *name;
        Range marked;
        Range replaced;
        std::u16string by;
        // The new length is the marked part outside the replaced range plus the whole new text.
        // For (1, 16) with 10 characters replaced by 2 that is 16 - 10 + 2 = 8. For (2, 5), which
        // ends inside the range, two characters lie before it and three are new, so the length is
        // 5 again.
        std::vector<Range> expected;
    };
    // "abcd1234567890efghij"; the mark's range and the replaced range vary.
    const std::vector<Case> cases = {
        {"exactly covered", {4, 10}, {4, 10}, u"0987654321", {{4, 10}}},
        {"covered, shorter text", {4, 10}, {4, 10}, u"987", {{4, 3}}},
        {"covering and reaching beyond", {4, 12}, {4, 10}, u"98765", {{4, 7}}},
        {"before, reaching the end", {2, 12}, {4, 10}, u"98765432109876", {{2, 16}}},
        {"before, reaching beyond", {1, 16}, {4, 10}, u"98", {{1, 8}}},
        {"before, ending inside", {2, 5}, {4, 10}, u"987", {{2, 5}}},
    };
    for (const Case &c : cases) {
        IxStory story = Story(u"abcd1234567890efghij", {{c.marked, Value(5)}});
        // The new text brings no mark of its own, so a range found afterwards can only be the old
        // mark.
        const IxStory by = Story(c.by);
        ASSERT_EQ(0, StoryReplaceKeepMarks(story, c.replaced.first, c.replaced.second, by)) << c.name;
        std::u16string text = u"abcd1234567890efghij";
        text.replace(static_cast<size_t>(c.replaced.first), static_cast<size_t>(c.replaced.second), c.by);
        EXPECT_EQ(text, U(story.GetText())) << c.name;
        EXPECT_EQ(c.expected, Ranges(story, PlhMark::kStorageType)) << c.name;
        EXPECT_EQ(5, MarkAt(story, c.expected[0].first).artkeyi) << c.name;
    }
}

TEST_F(StoryKeepMarksTest, ReplacingDropsMarksInsideTheRangeAndKeepsNeighbours) {
    // A mark inside the replaced text goes with it; the marks just before and after stay.
    IxStory story = Story(u"xxABCDEFyy", {{{0, 2}, Value(1)}, {{3, 2}, Value(2)}, {{8, 2}, Value(3)}});
    const IxStory by = Story(u"new", {{{0, 3}, Value(4)}});
    // The mark (3, 2) lies wholly inside the replaced positions 2 to 7 and does not cover them, so
    // it goes. The last mark moves from 8 to 8 - 6 + 3 = 5.
    ASSERT_EQ(0, StoryReplaceKeepMarks(story, 2, 6, by));
    EXPECT_EQ(u"xxnewyy", U(story.GetText()));
    EXPECT_EQ((std::vector<Range>{{0, 2}, {2, 3}, {5, 2}}), Ranges(story, PlhMark::kStorageType));
    EXPECT_EQ(1, MarkAt(story, 0).artkeyi);
    EXPECT_EQ(4, MarkAt(story, 2).artkeyi);
    EXPECT_EQ(3, MarkAt(story, 5).artkeyi);
}

} // namespace StoryKeepMarksTest
