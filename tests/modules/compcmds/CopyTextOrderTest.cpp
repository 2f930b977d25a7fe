// The order of copy texts on a story held in memory: each copy text a marked range whose text
// names its component, so that a moved range shows whether it kept its mark.
#include "modules/compcmds/CopyTextOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace copy_text_order_test {

// One copy text to build a story from. A kavkey of 0 makes it global: the variant test below
// expects such a text to stay whatever the document's variant is.
struct Piece {
    int32_t komkey;
    int32_t kavkey;
    std::string text;
};

// A text with component marks; text between marks carries none.
class MemoryStory : public CopyTextStory {
public:
    // Each mark covers only the piece's own text, because its end is taken before the separator is
    // added. With pieces "A", "B", "C" and separator "\r" the marks are [0,1), [2,3) and [4,5),
    // and each "\r" stays unmarked.
    MemoryStory(const std::vector<Piece> &pieces, const std::string &separator = "") {
        for (const Piece &piece : pieces) {
            const auto start = static_cast<int32_t>(m_text.size());
            m_text += piece.text;
            m_marks.push_back({start, static_cast<int32_t>(m_text.size()), piece.komkey, piece.kavkey});
            m_text += separator;
        }
    }

    // Finds the first mark starting at or after position, so passing a mark's end steps to the
    // next one, while passing its start finds the same mark again. Running out of marks is no
    // error: the result is 0 with found left at 0.
    int32_t NextMark(int32_t position, CopyTextMark &mark, int32_t &found) override {
        found = 0;
        // Calls are counted from 1 and only while failAtCall is nonzero. Just the call with that
        // number fails; a later one would succeed again.
        if (failAtCall && ++calls == failAtCall)
            return 0x70019;
        for (const Range &range : Sorted()) {
            if (range.start >= position) {
                mark.start = range.start;
                mark.end = range.end;
                mark.key = komKeyObj(range.komkey, range.kavkey);
                found = 1;
                return 0;
            }
        }
        return 0;
    }
    // Leaves the kept text and marks alone, so a removal does not disturb what an earlier cut
    // holds for pasting, and it is not counted in cuts.
    int32_t RemoveCopyText(const CopyTextMark &mark) override {
        Take(mark.start, mark.end, nullptr, nullptr);
        return 0;
    }
    int32_t CutCopyText(const CopyTextMark &mark) override {
        // Take overwrites the kept text but appends to the kept marks, so marks of an earlier cut
        // would otherwise be pasted again.
        m_keptMarks.clear();
        Take(mark.start, mark.end, &m_keptText, &m_keptMarks);
        ++cuts;
        return 0;
    }
    // The position refers to the text as it is after the cut. With "aa" and "bbb" marked [0,2) and
    // [2,5), cutting "bbb" and pasting it at 0 moves "aa" to [3,5) and puts "bbb" at [0,3).
    int32_t PasteCopyText(int32_t position) override {
        m_text.insert(static_cast<std::size_t>(position), m_keptText);
        const auto length = static_cast<int32_t>(m_keptText.size());
        for (Range &range : m_marks) {
            // A mark starting exactly at position moves too, so the pasted text lands in front of
            // it. This runs before the kept marks are added, which would otherwise be shifted
            // twice.
            if (range.start >= position) {
                range.start += length;
                range.end += length;
            }
        }
        for (Range range : m_keptMarks) {
            range.start += position;
            range.end += position;
            m_marks.push_back(range);
        }
        return 0;
    }

    // The text of every mark in text order, "key:text"; text outside the marks shows as is.
    std::string Show() const {
        std::string out;
        int32_t at = 0;
        for (const Range &range : Sorted()) {
            out += m_text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(range.start - at));
            out += "[" + std::to_string(range.komkey) + ":" +
                   m_text.substr(static_cast<std::size_t>(range.start),
                                 static_cast<std::size_t>(range.end - range.start)) +
                   "]";
            at = range.end;
        }
        return out + m_text.substr(static_cast<std::size_t>(at));
    }

    int32_t failAtCall = 0;
    int32_t calls = 0;
    // Lets a test check how many moves a sort took, not only its result.
    int32_t cuts = 0;

private:
    struct Range {
        int32_t start, end, komkey, kavkey;
    };
    // Sorts a copy, as m_marks itself falls out of text order once a paste appends to it.
    std::vector<Range> Sorted() const {
        std::vector<Range> sorted = m_marks;
        std::sort(sorted.begin(), sorted.end(), [](const Range &a, const Range &b) { return a.start < b.start; });
        return sorted;
    }
    // Deletes [start, end): the marks inside go (to kept, relative to start), later ones move.
    void Take(int32_t start, int32_t end, std::string *keptText, std::vector<Range> *kept) {
        // The text has to be copied before the erase below drops it.
        if (keptText)
            *keptText = m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        m_text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        std::vector<Range> left;
        for (Range range : m_marks) {
            // Only marks lying wholly inside the range go with it; one that merely overlaps it
            // stays.
            if (range.start >= start && range.end <= end) {
                if (kept)
                    kept->push_back({range.start - start, range.end - start, range.komkey, range.kavkey});
            } else {
                // After [2,5) is deleted, a mark at [5,6) becomes [2,3).
                if (range.start >= end) {
                    range.start -= end - start;
                    range.end -= end - start;
                }
                left.push_back(range);
            }
        }
        m_marks = left;
    }

    std::string m_text;
    // Offsets into m_text, so every insertion or deletion there must adjust them as well.
    std::vector<Range> m_marks;
    std::string m_keptText;
    // Offsets relative to the start of m_keptText, which lets a paste place them by adding its
    // position.
    std::vector<Range> m_keptMarks;
};

TEST(CopyTextOrderTest, CollectKeysGivesTheMarksInTextOrder) {
    MemoryStory story({{11, 0, "A"}, {12, 3, "B"}, {13, 4, "C"}}, "\r");
    std::vector<komKeyObj> keys;
    ASSERT_EQ(CopyTextOrder::CollectKeys(story, keys), 0);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].komkeyi, 11);
    EXPECT_EQ(keys[1].komkeyi, 12);
    EXPECT_EQ(keys[1].komkavkeyi, 3);
    EXPECT_EQ(keys[2].komkeyi, 13);
    EXPECT_EQ(keys[2].komkavkeyi, 4);
}

// The "\r" is part of each marked text here, so it has to travel with its range. The expected cuts
// also pin down the effort: C A B needs one move, as A and B already follow each other, a full
// reversal of three needs two, and a story in order none.
TEST(CopyTextOrderTest, RearrangeMovesWholeMarkedRangesIntoTheGivenOrder) {
    struct Case {
        const char *name;
        std::vector<Piece> pieces;
        std::vector<int32_t> order;
        const char *expected;
        int32_t cuts;
    };
    const std::vector<Piece> abc = {{1, 0, "Alpha\r"}, {2, 0, "Beta\r"}, {3, 0, "Gamma\r"}};
    const Case cases[] = {
        {"A B C to C A B", abc, {3, 1, 2}, "[3:Gamma\r][1:Alpha\r][2:Beta\r]", 1},
        {"already in order", abc, {1, 2, 3}, "[1:Alpha\r][2:Beta\r][3:Gamma\r]", 0},
        {"reversed", abc, {3, 2, 1}, "[3:Gamma\r][2:Beta\r][1:Alpha\r]", 2},
        {"B A", {{1, 0, "One\r"}, {2, 0, "Two\r"}}, {2, 1}, "[2:Two\r][1:One\r]", 1},
        {"a key without mark is passed over",
         {{1, 0, "Alpha\r"}, {2, 0, "Beta\r"}},
         {9, 2, 1},
         "[2:Beta\r][1:Alpha\r]",
         1},
        {"one copy text", {{5, 0, "Only\r"}}, {5}, "[5:Only\r]", 0},
    };
    for (const Case &c : cases) {
        MemoryStory story(c.pieces);
        ASSERT_EQ(CopyTextOrder::Rearrange(story, c.order), 0) << c.name;
        EXPECT_EQ(story.Show(), c.expected) << c.name;
        EXPECT_EQ(story.cuts, c.cuts) << c.name;
    }
}

// Each mark ends where the next begins, and all lengths differ, so an offset wrong by one range
// shows up in the result.
TEST(CopyTextOrderTest, RangesWithoutSeparatorKeepTheirMarks) {
    MemoryStory story({{1, 0, "aa"}, {2, 0, "bbb"}, {3, 0, "c"}, {4, 0, "dddd"}});
    ASSERT_EQ(CopyTextOrder::Rearrange(story, {4, 2, 3, 1}), 0);
    EXPECT_EQ(story.Show(), "[4:dddd][2:bbb][3:c][1:aa]");
}

TEST(CopyTextOrderTest, CopyTextsOfOtherVariantsAreTakenOutAndLeaveTheKeys) {
    struct Case {
        const char *name;
        int32_t documentVariant;
        const char *expected;
        std::vector<int32_t> keysLeft;
    };
    const Case cases[] = {
        {"variant 3 keeps global and its own", 3, "[1:Global\r][2:Three\r]", {1, 2}},
        {"variant 4 keeps global and its own", 4, "[1:Global\r][3:Four\r]", {1, 3}},
        {"variant 9 keeps the global one", 9, "[1:Global\r]", {1}},
    };
    // The story and the key list are checked separately, because RemoveOtherVariants has to
    // shorten both alike.
    for (const Case &c : cases) {
        MemoryStory story({{1, 0, "Global\r"}, {2, 3, "Three\r"}, {3, 4, "Four\r"}});
        std::vector<komKeyObj> keys;
        ASSERT_EQ(CopyTextOrder::CollectKeys(story, keys), 0);
        ASSERT_EQ(CopyTextOrder::RemoveOtherVariants(story, keys, c.documentVariant), 0) << c.name;
        EXPECT_EQ(story.Show(), c.expected) << c.name;
        std::vector<int32_t> left;
        for (const komKeyObj &key : keys)
            left.push_back(key.komkeyi);
        EXPECT_EQ(left, c.keysLeft) << c.name;
    }
}

TEST(CopyTextOrderTest, AnErrorOfTheStoryEndsTheSortWithThatError) {
    for (int32_t failAt = 1; failAt <= 3; ++failAt) {
        // A fresh story for each round, since the call counter and any moved text would carry
        // over.
        MemoryStory story({{1, 0, "Alpha"}, {2, 0, "Beta"}, {3, 0, "Gamma"}}, "\r");
        story.failAtCall = failAt;
        EXPECT_EQ(CopyTextOrder::Rearrange(story, {3, 1, 2}), 0x70019) << "failing call " << failAt;
    }
    MemoryStory story({{1, 0, "Alpha"}}, "\r");
    story.failAtCall = 1;
    std::vector<komKeyObj> keys;
    EXPECT_EQ(CopyTextOrder::CollectKeys(story, keys), 0x70019);
    // The very first lookup fails, so no key may have been added.
    EXPECT_TRUE(keys.empty());
}

} // namespace copy_text_order_test
