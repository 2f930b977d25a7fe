/*
 * Checks that XpStoryThread keeps its run lists in step with its text while text is appended,
 * inserted, deleted, stored and read back. A typical test fills a thread with AppendText, attaches
 * character, mark, inline or hidden runs by position, makes one change and then looks at the start
 * and end of the runs. The stream tests turn a thread into hex and read it into a fresh one, so
 * equality, stored bytes and repair on reading are checked together. Positions count from 0, and a
 * result of 0 means success.
 */
#include "interchange/xp/story/XpStoryThread.h"

#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace xp_story_thread_test {

// Both positions are included, so AttrRun(0, 3) covers four characters. The run carries one double
// attribute, which matters where empty runs are dropped: RemoveEmptyRuns keeps such a run and
// removes a bare XpTextRunAttribute.
XpTextRunAttribute *AttrRun(int32_t s, int32_t e, int32_t id = 3, double value = 12.0) {
    auto *run = psys::New<XpTextRunAttribute>(s, e);
    auto *a = psys::New<IxAttributeDouble>(id);
    a->SetValue(value);
    EXPECT_EQ(0, run->GetList().Add(a));
    return run;
}

IxTextRunMark *Mark(int32_t s, int32_t e, int32_t id) {
    auto *run = psys::New<IxTextRunMark>(s, e);
    EXPECT_EQ(0, run->AddAttribute(psys::New<IxAttributeBuffer>(id)));
    return run;
}

// Each UTF-16 unit is narrowed to one char, so this gives readable results only for the ASCII text
// used here.
std::string Text(const XpStoryThread &t) {
    std::string out;
    const ZTWString text = t.GetText();
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

using testsupport::W;

TEST(XpStoryThreadTest, NewThreadIsDefaultUntilTextArrives) {
    XpStoryThread t;
    EXPECT_TRUE(t.IsDefault());
    ASSERT_EQ(0, t.AppendText(W(u"a")));
    EXPECT_FALSE(t.IsDefault());
    EXPECT_EQ(1, t.GetLength());
}

// Two appends leave two string runs in memory, but neither IsEqual nor the stream shows where the
// text was split. The writer joins them, so "a" and "bc" come back as the single run 0 to 2.
TEST(XpStoryThreadTest, TextSplitIntoRunsComparesEqualAndWritesOneRun) {
    XpStoryThread one;
    XpStoryThread split;
    ASSERT_EQ(0, one.AppendText(W(u"abc")));
    ASSERT_EQ(0, split.AppendText(W(u"a")));
    ASSERT_EQ(0, split.AppendText(W(u"bc")));
    EXPECT_EQ(2, split.GetRunCount());
    EXPECT_TRUE(one.IsEqual(split));
    EXPECT_EQ(xp_stream_bytes::Hex(one), xp_stream_bytes::Hex(split));

    XpStoryThread back;
    ASSERT_EQ(0, xp_stream_bytes::ReadHex(back, xp_stream_bytes::Hex(split)));
    EXPECT_EQ(1, back.GetRunCount());
    EXPECT_EQ(0, back.GetStringRuns().GetAt(0)->start);
    EXPECT_EQ(2, back.GetStringRuns().GetAt(0)->end);
    EXPECT_TRUE(back.IsEqual(split));
}

TEST(XpStoryThreadTest, StoredBytesOfSmallThreads) {
    struct Case {
        const char16_t *text;
        std::string bytes;
    } cases[] = {
        // Without text no string run (701); start (711) and length (712) always.
        {u"", "32 C7 00 00 00 00 32 C8 00 00 00 00 6F FF"},
        {u"ab", "62 BD 30 65 00 00 00 00 30 66 00 00 00 01 90 67 00 00 00 02 00 61 00 62 6F FF "
                "32 C7 00 00 00 00 32 C8 00 00 00 02 6F FF"},
    };
    // The expected bytes are checked on writing and also used as input for reading. A round trip
    // alone would not notice a mistake that the writer and the reader share.
    for (const Case &c : cases) {
        XpStoryThread t;
        ASSERT_EQ(0, t.AppendText(W(c.text)));
        EXPECT_EQ(c.bytes, xp_stream_bytes::Hex(t));
        XpStoryThread back;
        ASSERT_EQ(0, xp_stream_bytes::ReadHex(back, c.bytes));
        EXPECT_TRUE(back.IsEqual(t));
        EXPECT_EQ(c.bytes, xp_stream_bytes::Hex(back));
    }
}

// A position inside a run gives that run and its index; any other position gives null and the
// number of runs before it, which is where a new run would go. With runs 0-3 and 8-9, position 5
// gives 1, position 12 gives 2 and position -1 gives 0.
TEST(XpStoryThreadTest, RunSearchGivesInsertionIndex) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"0123456789")));
    ASSERT_EQ(0, t.AddCharAttrRun(AttrRun(0, 3)));
    ASSERT_EQ(0, t.AddCharAttrRun(AttrRun(8, 9)));
    struct Case {
        int32_t position;
        bool found;
        int32_t index;
    } cases[] = {{5, false, 1}, {9, true, 1}, {0, true, 0}, {3, true, 0}, {12, false, 2}, {-1, false, 0}};
    for (const Case &c : cases) {
        // No search here returns -7, so an index that was left unwritten would show up.
        int32_t index = -7;
        EXPECT_EQ(c.found, t.FindCharAttrRunAt(c.position, &index) != nullptr) << c.position;
        EXPECT_EQ(c.index, index) << c.position;
    }
    XpStoryThread none;
    int32_t index = -7;
    EXPECT_EQ(nullptr, none.FindParaStyleRunAt(4, &index));
    EXPECT_EQ(0, index);
}

// The return at 2 belongs to the paragraph it ends, so positions 0 to 2 share the bounds 0 and 2.
// The last paragraph has no return and ends at the last character, 4. A position beyond the text,
// such as 7, is not a paragraph end.
TEST(XpStoryThreadTest, ParagraphBounds) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"ab\rcd")));
    const int32_t starts[] = {0, 0, 0, 3, 3};
    const int32_t ends[] = {2, 2, 2, 4, 4};
    for (int32_t p = 0; p < 5; ++p) {
        EXPECT_EQ(starts[p], t.ParagraphStartAt(p)) << p;
        EXPECT_EQ(ends[p], t.ParagraphEndAt(p)) << p;
    }
    EXPECT_TRUE(t.IsParagraphEnd(2));
    EXPECT_FALSE(t.IsParagraphEnd(1));
    EXPECT_FALSE(t.IsParagraphEnd(7));
}

TEST(XpStoryThreadTest, MissingAnchorIsRepairedOnRead) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"abcdefg")));
    // The run claims position 4, yet the text has no anchor there and the placeholder is 0.
    // Reading inserts "#" (35) at 4, so the text grows from 7 to 8 characters, while the run
    // itself stays at 4 instead of moving with the text behind it.
    auto *run = psys::New<IxTextRunInline>(2, 4, 4, 0);
    ASSERT_EQ(0, t.AddInlineRun(run));
    XpStoryThread back;
    ASSERT_EQ(0, xp_stream_bytes::ReadHex(back, xp_stream_bytes::Hex(t)));
    EXPECT_EQ("abcd#efg", Text(back));
    EXPECT_EQ(8, back.GetLength());
    ASSERT_EQ(1, back.GetInlineRunCount());
    EXPECT_EQ(4, back.GetInlineRuns().GetAt(0)->start);
    EXPECT_EQ(35, back.GetInlineRuns().GetAt(0)->placeholder);
    // Read once more: the anchor is now in the stream and nothing moves.
    XpStoryThread again;
    ASSERT_EQ(0, xp_stream_bytes::ReadHex(again, xp_stream_bytes::Hex(back)));
    EXPECT_TRUE(again.IsEqual(back));
}

TEST(XpStoryThreadTest, RemoveEmptyRunsKeepsRunsWithAttributes) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"0123456789")));
    ASSERT_EQ(0, t.AddCharAttrRun(AttrRun(0, 3)));
    // This run has no attributes and is the one that goes. The inline run and the string run also
    // carry none, but they stay, because they stand for an object and for the text.
    ASSERT_EQ(0, t.AddCharAttrRun(psys::New<XpTextRunAttribute>(4, 9)));
    ASSERT_EQ(0, t.AddInlineRun(psys::New<IxTextRunInline>(2, 5, 5, 35)));
    EXPECT_EQ(0, t.RemoveEmptyRuns());
    EXPECT_EQ(1, t.GetCharAttrRuns().GetCount());
    EXPECT_EQ(1, t.GetInlineRunCount());
    EXPECT_EQ(1, t.GetRunCount());
}

// A run grows with appended text only if it starts where the new text starts. The text has ten
// characters, so the mark at 10-10 takes in "abc" and ends at 12, while the mark ending on the
// last old character, 9, stays as it is.
TEST(XpStoryThreadTest, AppendTextExtendsOpenedRunsOnly) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"0123456789")));
    ASSERT_EQ(0, t.InsertMarkRun(0, Mark(4, 9, 3)));
    ASSERT_EQ(0, t.InsertMarkRun(1, Mark(10, 10, 4)));
    ASSERT_EQ(0, t.AppendText(W(u"abc")));
    EXPECT_EQ(4, t.GetMarkRuns().GetAt(0)->start);
    EXPECT_EQ(9, t.GetMarkRuns().GetAt(0)->end);
    EXPECT_EQ(10, t.GetMarkRuns().GetAt(1)->start);
    EXPECT_EQ(12, t.GetMarkRuns().GetAt(1)->end);
}

// New text does not extend a run whose face has the bit 0x80 set. It gets a run of its own, 2 to
// 3, with the same face less that bit: 0x81 becomes 1.
TEST(XpStoryThreadTest, AppendTextAfterOpenFaceStartsClosedRun) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"ab")));
    auto *run = psys::New<XpTextRunAttribute>(0, 1);
    auto *face = psys::New<IxAttributeShort>(2);
    face->SetValue(0x81);
    ASSERT_EQ(0, run->GetList().Add(face));
    ASSERT_EQ(0, t.AddCharAttrRun(run));
    ASSERT_EQ(0, t.AppendText(W(u"cd")));
    ASSERT_EQ(2, t.GetCharAttrRuns().GetCount());
    EXPECT_EQ(1, t.GetCharAttrRuns().GetItem(0)->GetEnd());
    const XpTextRunAttribute *added = t.GetCharAttrRuns().GetItem(1);
    EXPECT_EQ(2, added->GetStart());
    EXPECT_EQ(3, added->GetEnd());
    EXPECT_EQ(1, static_cast<IxAttributeShort *>(added->GetList().GetAttribute(0))->GetValue());
}

// Inserted text gets its own run without the 0x80 bit, and the old run is split around it.
// Inserting two characters at 2 into 0-5 leaves 0-1, puts the new text at 2-3 and moves the
// remaining four characters to 4-7. At 0 there is no left part, so no empty run may appear in
// front.
TEST(XpStoryThreadTest, InsertTextIntoOpenFaceRunSplitsIt) {
    struct Case {
        int32_t position;
        std::vector<std::array<int32_t, 3>> runs; // start, end, face
    } cases[] = {
        {2, {{0, 1, 0x81}, {2, 3, 1}, {4, 7, 0x81}}},
        {0, {{0, 1, 1}, {2, 7, 0x81}}},
        {5, {{0, 4, 0x81}, {5, 6, 1}, {7, 7, 0x81}}},
    };
    for (const Case &c : cases) {
        XpStoryThread t;
        ASSERT_EQ(0, t.AppendText(W(u"abcdef")));
        auto *run = psys::New<XpTextRunAttribute>(0, 5);
        auto *face = psys::New<IxAttributeShort>(2);
        face->SetValue(0x81);
        ASSERT_EQ(0, run->GetList().Add(face));
        ASSERT_EQ(0, t.AddCharAttrRun(run));
        ASSERT_EQ(0, t.InsertText(c.position, W(u"XY")));
        std::vector<std::array<int32_t, 3>> runs;
        for (int32_t i = 0; i < t.GetCharAttrRuns().GetCount(); ++i) {
            const XpTextRunAttribute *r = t.GetCharAttrRuns().GetItem(i);
            runs.push_back({r->GetStart(), r->GetEnd(),
                            static_cast<IxAttributeShort *>(r->GetList().GetAttribute(0))->GetValue()});
        }
        EXPECT_EQ(c.runs, runs) << c.position;
    }
}

// Both runs start exactly at the insertion point and still behave differently. The mark moves by
// two, from 0-2 to 2-4, whereas the hidden run keeps its start and grows to 0-4, so text typed at
// its front becomes part of it.
TEST(XpStoryThreadTest, InsertTextMovesMarksButGrowsHiddenText) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"abcdef")));
    ASSERT_EQ(0, t.InsertMarkRun(0, Mark(0, 2, 3)));
    ASSERT_EQ(0, t.InsertHiddenRun(0, AttrRun(0, 2, 1)));
    ASSERT_EQ(0, t.InsertText(0, W(u"XY")));
    EXPECT_EQ("XYabcdef", Text(t));
    EXPECT_EQ(2, t.GetMarkRuns().GetAt(0)->start);
    EXPECT_EQ(4, t.GetMarkRuns().GetAt(0)->end);
    EXPECT_EQ(0, t.GetHiddenRun(0)->GetStart());
    EXPECT_EQ(4, t.GetHiddenRun(0)->GetEnd());
    // Beyond the text it appends.
    ASSERT_EQ(0, t.InsertText(50, W(u"Z")));
    EXPECT_EQ("XYabcdefZ", Text(t));
}

// Deleting three characters at 2 removes positions 2 to 4. An inline run at 5 moves back to 2, one
// at 4 goes away with its character, and one at 1 is untouched. The character run 0-6 shrinks to
// 0-3.
TEST(XpStoryThreadTest, DeleteTextKeepsRunsInStep) {
    struct Case {
        int32_t inlineAt;
        int32_t expectedAt; // -1: deleted with its object
    } cases[] = {{5, 2}, {4, -1}, {1, 1}};
    for (const Case &c : cases) {
        XpStoryThread t;
        ASSERT_EQ(0, t.AppendText(W(u"abcdefg")));
        ASSERT_EQ(0, t.AddInlineRun(psys::New<IxTextRunInline>(2, c.inlineAt, c.inlineAt, 35)));
        ASSERT_EQ(0, t.AddCharAttrRun(AttrRun(0, 6)));
        EXPECT_EQ(0, t.DeleteText(2, 3));
        EXPECT_EQ("abfg", Text(t));
        EXPECT_EQ(4, t.GetLength());
        EXPECT_EQ(3, t.GetCharAttrRuns().GetItem(0)->GetEnd());
        if (c.expectedAt < 0) {
            EXPECT_EQ(0, t.GetInlineRunCount());
        } else {
            ASSERT_EQ(1, t.GetInlineRunCount());
            EXPECT_EQ(c.expectedAt, t.GetInlineRuns().GetAt(0)->start);
        }
    }
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"abcdefg")));
    // A count of 0 deletes nothing, while -1 deletes everything from the position to the end.
    EXPECT_EQ(0, t.DeleteText(3, 0));
    EXPECT_EQ("abcdefg", Text(t));
    EXPECT_EQ(0, t.DeleteText(3, -1));
    EXPECT_EQ("abc", Text(t));
}

TEST(XpStoryThreadTest, AssignCopiesEverything) {
    XpStoryThread t;
    ASSERT_EQ(0, t.AppendText(W(u"abcdefg")));
    ASSERT_EQ(0, t.AddCharAttrRun(AttrRun(0, 3)));
    ASSERT_EQ(0, t.InsertMarkRun(0, Mark(1, 2, 3)));
    ASSERT_EQ(0, t.InsertHiddenRun(0, AttrRun(2, 4, 1)));
    XpStoryThread copy;
    EXPECT_EQ(0, copy.Assign(t));
    EXPECT_TRUE(copy.IsEqual(t));
    // The bytes are compared as well, so a stored field that IsEqual passed over would still be
    // noticed.
    EXPECT_EQ(xp_stream_bytes::Hex(t), xp_stream_bytes::Hex(copy));
}

} // namespace xp_story_thread_test
