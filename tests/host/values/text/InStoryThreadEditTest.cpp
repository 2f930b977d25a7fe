/*
 * Checks that an InStoryThread keeps its string, style, mark and object runs in step with its text
 * through appends, inserts and deletes. The small builders add runs to a thread directly, a test
 * then makes one edit or a chain of them, and the results are compared as range strings such as
 * "[0,2] [3,7]", with both ends inclusive. ExpectSound restates the rules that hold between runs
 * and text, so it can follow an edit whatever the exact ranges are. Threads are joined by value:
 * the source thread stays usable after it has been appended or inserted.
 */
#include "host/values/text/InStoryThread.h"

#include "host/values/graphics/InAttributeColor.h"
#include "host/values/text/InAttributeFont.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/ix/objects/InlineObjDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace in_story_thread_edit_test {

using inlineobjdouble::InlineObj;
using Kind = InStoryThread::StyleKind;

// Uses EXPECT and not ASSERT because a fatal assertion can only stand in a function that returns
// void. If the append fails, the test still goes on with whatever the thread holds.
InStoryThread Text(const char16_t *text) {
    InStoryThread thread;
    EXPECT_EQ(thread.AppendText(text), 0);
    return thread;
}

// Paragraph ends show as '|', so "cd\ref" reads "cd|ef". Other units are cut down to one char,
// which keeps the text readable only as long as the tests use plain ASCII.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += text.GetText()[i] == u'\r' ? '|' : static_cast<char>(text.GetText()[i]);
    return out;
}

template <class Arr> std::string RangesOf(const Arr &runs) {
    std::string out;
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
        if (!out.empty())
            out += ' ';
        out += "[" + std::to_string(runs.GetAt(i)->start) + "," + std::to_string(runs.GetAt(i)->end) + "]";
    }
    return out;
}

std::string Ranges(const InStoryThread &thread, Kind kind) {
    return RangesOf(thread.GetStyleRuns(kind));
}

// Puts a run straight into one style array, with no widening to whole paragraphs and no splitting
// of runs already there, so the caller must pick ranges that fit. The style name counts only for
// the two style kinds; the attribute kinds get a size of 10 instead. The run is handed to the
// thread and is not freed here.
void AddRun(InStoryThread &thread, Kind kind, int32_t first, int32_t last, const char16_t *style = u"S") {
    InTextRunStyle *run = psys::New<InTextRunStyle>(first, last);
    if (kind == InStoryThread::kParaStyle)
        run->paraStyle.name = style;
    else if (kind == InStoryThread::kCharStyle)
        run->charStyle.name = style;
    else {
        // An attribute run needs something to carry. This id is the one under which the formatting
        // tests find the size that SetPointSize stores.
        auto *size = new (std::nothrow) IxAttributeDouble(0x1B03);
        size->SetValue(10.0);
        EXPECT_EQ(kind == InStoryThread::kCharAttr ? run->AddCharAttribute(size) : run->AddParaAttribute(size), 0);
    }
    EXPECT_EQ(thread.AddStyleRun(kind, run), 0);
}

// The type sets both the attribute id and its single data byte: type 5 gives id 0xAD1A5 with the
// byte 5. Two marks made with the same type are therefore of the same kind, which is what the
// overlap tests build on, and different types never clash.
void AddMark(InStoryThread &thread, int32_t first, int32_t last, int32_t type) {
    IxTextRunMark *run = psys::New<IxTextRunMark>(first, last);
    auto *mark = new (std::nothrow) IxAttributeBuffer(0xAD1A0 + type);
    const uint8_t byte = static_cast<uint8_t>(type);
    ZTBuffer bytes;
    EXPECT_EQ(bytes.SetData(&byte, 1), 0);
    mark->SetBuffer(bytes);
    EXPECT_EQ(run->AddAttribute(mark), 0);
    EXPECT_EQ(thread.AddMarkRun(run), 0);
}

// Adds the run only and leaves the text alone. The caller has to see to it that the unit at the
// position is '#', through SetCharAt or by inserting it, or ExpectSound fails on the object.
void AddObject(InStoryThread &thread, int32_t position, int32_t number) {
    IxTextRunInline *run = psys::New<IxTextRunInline>(1, position, position, IxTextRunInline::kPlaceholder);
    run->SetInlineObj(IxInlineObjType::Table, new InlineObj(number));
    EXPECT_EQ(thread.AddInlineRun(run), 0);
}

// What every edit must leave: string runs without gaps up to the length, style runs sorted
// and apart and inside the text, marks sorted by start then longer first, objects on '#'.
void ExpectSound(const InStoryThread &thread) {
    // The start that the next string run must have. After a run [0,2] it is 3, so a gap, an
    // overlap or a run out of order shows at once, and the last value must equal the length. An
    // empty thread passes with 0 on both sides.
    int32_t next = 0;
    for (int32_t i = 0; i < thread.GetStringRunCount(); ++i) {
        const IxTextRunString *run = thread.GetStringRunAt(i);
        EXPECT_EQ(run->start, next) << "string run " << i;
        EXPECT_EQ(run->end - run->start + 1, run->text.GetLength()) << "string run " << i;
        next = run->end + 1;
    }
    EXPECT_EQ(next, thread.length);
    for (Kind kind :
         {InStoryThread::kParaStyle, InStoryThread::kParaAttr, InStoryThread::kCharStyle, InStoryThread::kCharAttr}) {
        // The first unit the next run may start on. Runs may touch, as [0,2] and [3,7] do, and may
        // leave gaps, but a shared unit fails, and so does a negative start on the first run.
        int32_t after = 0;
        for (int32_t i = 0; i < thread.GetStyleRunCount(kind); ++i) {
            const InTextRunStyle *run = thread.GetStyleRunAt(kind, i);
            EXPECT_LE(after, run->start) << Ranges(thread, kind);
            EXPECT_LE(run->start, run->end) << Ranges(thread, kind);
            EXPECT_LT(run->end, thread.length) << Ranges(thread, kind);
            after = run->end + 1;
        }
    }
    // Marks may nest and overlap, unlike style runs, so only neighbours in the order are compared.
    // [5,13] before [5,8] passes and the other way round fails; equal ranges pass in either order.
    for (int32_t i = 1; i < thread.GetMarkRunCount(); ++i) {
        const IxTextRunMark *a = thread.GetMarkRunAt(i - 1);
        const IxTextRunMark *b = thread.GetMarkRunAt(i);
        EXPECT_TRUE(a->start < b->start || (a->start == b->start && a->end >= b->end)) << RangesOf(thread.markRuns);
    }
    for (int32_t i = 0; i < thread.GetInlineRunCount(); ++i)
        EXPECT_EQ(thread.GetCharAt(thread.GetInlineRunAt(i)->start), u'#') << "object " << i;
}

// The slots are members, so they are filled before a test body runs, and each test gets a fixture
// of its own.
class InStoryThreadEditTest : public ::testing::Test {
protected:
    // AddObject makes its Table objects from the InlineObj double, so the slot has to hold the
    // routines of that same class when a thread with objects is copied or streamed.
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> tables{IxTabObjInImplInlineSlot, InlineObj::Routines()};
    // The attribute factory as start-up leaves it: faces and colours known.
    testsupport::ScopedSlot<IxAttributeMaker> fonts{InAttributeFontMakerSlot, MakeInAttributeFont};
    testsupport::ScopedSlot<IxAttributeMaker> colours{InAttributeColorMakerSlot, InAttributeColorMaker};
};

TEST_F(InStoryThreadEditTest, AppendedTextGrowsTheRunsThatEndTheText) {
    InStoryThread one;
    ASSERT_EQ(one.AppendText(u"x"), 0);
    EXPECT_EQ(one.length, 1);
    EXPECT_EQ(RangesOf(one.stringRuns), "[0,0]");
    EXPECT_EQ(one.GetStyleRunCount(InStoryThread::kCharAttr), 0);
    // Empty text is accepted as a success and changes nothing.
    EXPECT_EQ(one.AppendText(u""), 0);
    EXPECT_EQ(one.length, 1);

    InStoryThread thread = Text(u"abcde");
    AddRun(thread, InStoryThread::kCharAttr, 0, 4);
    AddRun(thread, InStoryThread::kCharStyle, 4, 4);
    AddRun(thread, InStoryThread::kParaStyle, 0, 2);
    ASSERT_EQ(thread.AppendText(u"fgh"), 0);
    // Only runs that reach the last unit grow. With three units added, [0,4] becomes [0,7] and
    // [4,4] becomes [4,6], which leaves unit 7 without a character style, while [0,2] ended
    // earlier and stays.
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharAttr), "[0,7]");
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharStyle), "[4,6]") << "a one-unit run grows by one less";
    EXPECT_EQ(Ranges(thread, InStoryThread::kParaStyle), "[0,2]");
    EXPECT_EQ(Narrow(thread.GetText()), "abcdefgh");
}

TEST_F(InStoryThreadEditTest, InsertedTextTakesTheFormattingOfTheRunItStartsIn) {
    InStoryThread thread = Text(u"012345");
    AddRun(thread, InStoryThread::kCharAttr, 0, 2);
    AddRun(thread, InStoryThread::kCharAttr, 3, 5);
    AddMark(thread, 3, 5, 1);
    AddObject(thread, 5, 1);
    // The object sits on the last unit, so that unit has to become the placeholder before
    // soundness is checked.
    thread.SetCharAt(5, u'#');
    ASSERT_EQ(thread.InsertText(3, u"ab"), 0);
    EXPECT_EQ(Narrow(thread.GetText()), "012ab34#");
    // Position 3 is the first unit of [3,5], so that run takes the new text and grows to [3,7],
    // and [0,2], which ends just before, does not. The mark with the same range moves to [5,7]
    // instead.
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharAttr), "[0,2] [3,7]");
    EXPECT_EQ(RangesOf(thread.markRuns), "[5,7]") << "a mark never grows at its first unit";
    EXPECT_EQ(RangesOf(thread.inlineRuns), "[7,7]");
    // Position 6 lies past the mark's first unit 5, so this time the mark does grow, from [5,7] to
    // [5,8].
    ASSERT_EQ(thread.InsertText(6, u"c"), 0);
    EXPECT_EQ(RangesOf(thread.markRuns), "[5,8]");
    ExpectSound(thread);
    // No string run at the position: appended.
    ASSERT_EQ(thread.InsertText(40, u"z"), 0);
    EXPECT_EQ(Narrow(thread.GetText()), "012ab3c4#z");
    ExpectSound(thread);
}

TEST_F(InStoryThreadEditTest, DeletedRangesShortenAndDropRuns) {
    InStoryThread thread = Text(u"0123456789");
    AddRun(thread, InStoryThread::kParaStyle, 0, 9);
    AddRun(thread, InStoryThread::kCharAttr, 4, 6);
    // A count of -1 deletes up to the end of the text. The run [4,6] lies wholly in the deleted
    // part and goes, and [0,9] is cut to [0,1].
    ASSERT_EQ(thread.DeleteText(2, -1), 0);
    EXPECT_EQ(thread.length, 2);
    EXPECT_EQ(Narrow(thread.GetText()), "01");
    EXPECT_EQ(Ranges(thread, InStoryThread::kParaStyle), "[0,1]");
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 0);

    InStoryThread split;
    for (const char16_t *piece : {u"012", u"3456", u"789"})
        ASSERT_EQ(split.AppendText(piece), 0);
    AddRun(split, InStoryThread::kCharAttr, 0, 3);
    AddRun(split, InStoryThread::kCharAttr, 4, 8);
    AddMark(split, 1, 9, 2);
    AddMark(split, 3, 4, 3);
    // Takes units 2 to 4, across the seam between the first two pieces. [0,3] keeps 0 and 1; [4,8]
    // loses its first unit and moves down by three to [2,5]. The mark [1,9] shrinks to [1,6], and
    // [3,4] is dropped since nothing of it is left.
    ASSERT_EQ(split.DeleteText(2, 3), 0);
    EXPECT_EQ(Narrow(split.GetText()), "0156789");
    EXPECT_EQ(Ranges(split, InStoryThread::kCharAttr), "[0,1] [2,5]");
    EXPECT_EQ(RangesOf(split.markRuns), "[1,6]");
    ExpectSound(split);
    ASSERT_EQ(split.DeleteText(0, 0), 0);
    EXPECT_EQ(split.length, 7);
}

TEST_F(InStoryThreadEditTest, AnAppendedThreadContinuesAnOpenParagraph) {
    InStoryThread thread = Text(u"ab");
    AddRun(thread, InStoryThread::kParaStyle, 0, 1, u"Mine");
    InStoryThread other = Text(u"cd\ref");
    AddRun(other, InStoryThread::kParaStyle, 0, 2, u"First");
    AddRun(other, InStoryThread::kParaStyle, 3, 4, u"Second");
    AddRun(other, InStoryThread::kCharStyle, 1, 3, u"Em");
    AddMark(other, 0, 1, 4);
    AddObject(other, 4, 8);
    other.SetCharAt(4, u'#');
    const InStoryThread kept(other);

    ASSERT_EQ(thread.AppendThread(other), 0);
    EXPECT_EQ(other, kept) << "the other thread is not changed";
    EXPECT_EQ(Narrow(thread.GetText()), "abcd|e#");
    EXPECT_EQ(thread.length, 7);
    // "ab" has no paragraph end, so "cd|" finishes that paragraph: Mine grows over it to [0,4] and
    // First is not taken over. Second belongs to a paragraph of its own and only moves by two,
    // from [3,4] to [5,6].
    EXPECT_EQ(Ranges(thread, InStoryThread::kParaStyle), "[0,4] [5,6]");
    EXPECT_EQ(thread.GetParaStyleName(3).Compare(u"Mine"), 0);
    EXPECT_EQ(thread.GetParaStyleName(6).Compare(u"Second"), 0);
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharStyle), "[3,5]");
    EXPECT_EQ(RangesOf(thread.markRuns), "[2,3]");
    EXPECT_EQ(RangesOf(thread.inlineRuns), "[6,6]");
    ExpectSound(thread);

    // After a closed paragraph the other's paragraph runs come as they are.
    InStoryThread closed = Text(u"ab\r");
    AddRun(closed, InStoryThread::kParaStyle, 0, 2, u"Mine");
    ASSERT_EQ(closed.AppendThread(other), 0);
    EXPECT_EQ(Ranges(closed, InStoryThread::kParaStyle), "[0,2] [3,5] [6,7]");
    ExpectSound(closed);
}

TEST_F(InStoryThreadEditTest, MarksLeftOpenRefuseAMarkOfTheirKind) {
    InStoryThread thread = Text(u"0123456789");
    AddMark(thread, 2, 8, 5);
    InStoryThread other = Text(u"xy");
    AddMark(other, 0, 1, 5);
    const InStoryThread before(thread);
    // The mark [2,8] runs across position 4 and is of the same kind as the incoming one. The
    // refusal must come before any change, since the thread has to equal its earlier copy.
    EXPECT_EQ(thread.InsertThread(4, other), IxErr::MARKOVERLAP);
    EXPECT_EQ(thread, before);
    // At the mark's first unit the mark is not open across the position.
    ASSERT_EQ(thread.InsertThread(2, other), 0);
    EXPECT_EQ(RangesOf(thread.markRuns), "[2,3] [4,10]");
    ExpectSound(thread);

    // A builder's mark left open past the end meets the appended thread's.
    InStoryThread open = Text(u"abc");
    AddMark(open, 1, 3, 5);
    EXPECT_EQ(open.AppendThread(other), IxErr::MARKOVERLAP);
    InStoryThread otherKind = Text(u"xy");
    AddMark(otherKind, 0, 0, 6);
    // The refused append must have left the mark at [1,3], or it would not end at [1,5] now. It
    // still reaches one unit past the text of five units, so ExpectSound is not asked here about
    // its end.
    ASSERT_EQ(open.AppendThread(otherKind), 0);
    EXPECT_EQ(RangesOf(open.markRuns), "[1,5] [3,3]");
}

TEST_F(InStoryThreadEditTest, AnInsertedThreadBringsItsRunsMarksAndObjects) {
    InStoryThread thread = Text(u"0123456789abc");
    AddRun(thread, InStoryThread::kCharStyle, 0, 12, u"Plain");
    AddMark(thread, 10, 11, 2);
    AddObject(thread, 12, 3);
    thread.SetCharAt(12, u'#');
    InStoryThread other = Text(u"vwxyz");
    AddRun(other, InStoryThread::kCharStyle, 0, 1, u"Em");
    AddRun(other, InStoryThread::kCharStyle, 2, 4, u"Strong");
    AddMark(other, 0, 1, 7);
    AddObject(other, 3, 4);
    other.SetCharAt(3, u'#');

    // Plain is split at 10 and its rest moves by five to [15,17], so the inserted units show their
    // own styles only. The old mark and object move by the same five, to [15,16] and [17,17].
    ASSERT_EQ(thread.InsertThread(10, other), 0);
    EXPECT_EQ(Narrow(thread.GetText()), "0123456789vwx#zab#");
    EXPECT_EQ(Ranges(thread, InStoryThread::kCharStyle), "[0,9] [10,11] [12,14] [15,17]");
    EXPECT_EQ(thread.GetCharStyleName(11).Compare(u"Em"), 0);
    EXPECT_EQ(thread.GetCharStyleName(16).Compare(u"Plain"), 0);
    EXPECT_EQ(RangesOf(thread.markRuns), "[10,11] [15,16]");
    EXPECT_EQ(RangesOf(thread.inlineRuns), "[13,13] [17,17]");
    ExpectSound(thread);

    // A mark of the very same range joins the run that is there.
    InStoryThread same = Text(u"xy");
    AddMark(same, 0, 1, 9);
    ASSERT_EQ(thread.InsertThread(10, same), 0);
    ASSERT_EQ(thread.GetMarkRunCount(), 3);
    // Inserting at the first unit of a mark pushes that mark away: [10,11] goes to [12,13] and
    // [15,16] to [17,18], and the new mark takes [10,11].
    EXPECT_EQ(RangesOf(thread.markRuns), "[10,11] [12,13] [17,18]");
    ASSERT_EQ(thread.InsertThread(12, same), 0);
    EXPECT_EQ(thread.GetMarkRunAt(1)->GetAttributeCount(), 1);
    ExpectSound(thread);
}

TEST_F(InStoryThreadEditTest, InsertedParagraphFormattingCoversWholeParagraphs) {
    InStoryThread thread = Text(u"ab\rcd\ref");
    AddRun(thread, InStoryThread::kParaStyle, 0, 2, u"One");
    AddRun(thread, InStoryThread::kParaStyle, 3, 5, u"Two");
    AddRun(thread, InStoryThread::kParaStyle, 6, 7, u"Three");
    AddRun(thread, InStoryThread::kParaAttr, 3, 5);
    InStoryThread other = Text(u"XY");
    AddRun(other, InStoryThread::kParaStyle, 0, 1, u"New");
    ASSERT_EQ(thread.InsertThread(4, other), 0);
    EXPECT_EQ(Narrow(thread.GetText()), "ab|cXYd|ef");
    // New came in on units 4 and 5 alone but is widened to the whole paragraph "cXYd|", which is
    // [3,7], and replaces Two there. The neighbours keep their styles, and Three only moves by
    // two.
    EXPECT_EQ(Ranges(thread, InStoryThread::kParaStyle), "[0,2] [3,7] [8,9]");
    EXPECT_EQ(thread.GetParaStyleName(5).Compare(u"New"), 0);
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kParaAttr), 0)
        << "the paragraph attributes are cut over the paragraph-style span";
    ExpectSound(thread);
}

// A thread with paragraph and character runs, marks and objects goes through inserts and
// deletes around and inside runs and marks, formatting splits and appends with paragraph
// joins; after each step it is sound, and in the end it streams and reads back equal.
TEST_F(InStoryThreadEditTest, AnEditedThreadStaysSoundAndStreamsBackEqual) {
    // The two marks added below share their start, and the longer goes first, so the order rule
    // for marks is in play from the beginning.
    InStoryThread thread = Text(u"Head\rBody text here\r");
    AddRun(thread, InStoryThread::kParaStyle, 0, 4, u"Title");
    AddRun(thread, InStoryThread::kParaStyle, 5, 19, u"Body");
    AddMark(thread, 5, 13, 1);
    AddMark(thread, 5, 8, 2);
    ASSERT_EQ(thread.SetPointSize(0, 4, 18.0), 0);
    ASSERT_EQ(thread.ApplyCharStyle(10, 4, u"Em"), 0);
    ExpectSound(thread);

    ASSERT_EQ(thread.InsertText(0, u">"), 0);
    ExpectSound(thread);
    // Goes inside both marks, which start at 6 by now, and supplies the placeholders that the two
    // objects need.
    ASSERT_EQ(thread.InsertText(7, u"##"), 0);
    AddObject(thread, 7, 1);
    AddObject(thread, 8, 2);
    ExpectSound(thread);
    ASSERT_EQ(thread.SetTypeStyle(2, 12, 0x0002, 0), 0);
    ExpectSound(thread);
    // Removes "ad" and leaves the paragraph end after it, so the objects only move from 7 and 8 to
    // 5 and 6.
    ASSERT_EQ(thread.DeleteText(3, 2), 0);
    ExpectSound(thread);
    // Units 9 to 12 hold the last unit of the shorter mark and part of the longer one, so one is
    // cut at its end and the other in its middle.
    ASSERT_EQ(thread.DeleteText(9, 4), 0);
    ExpectSound(thread);

    InStoryThread tail = Text(u"more\rlast");
    AddRun(tail, InStoryThread::kParaStyle, 0, 4, u"Cont");
    AddRun(tail, InStoryThread::kParaStyle, 5, 8, u"End");
    AddMark(tail, 5, 8, 3);
    ASSERT_EQ(thread.AppendThread(tail), 0);
    ExpectSound(thread);
    InStoryThread open = Text(u" and");
    AddRun(open, InStoryThread::kCharAttr, 0, 3);
    // The text now ends in "last" without a paragraph end, so this append continues an open
    // paragraph, while the one before it started after a closed one.
    ASSERT_EQ(thread.AppendThread(open), 0);
    ExpectSound(thread);
    ASSERT_EQ(thread.InsertThread(2, open), 0);
    ExpectSound(thread);
    ASSERT_EQ(thread.SetColor(0, thread.length, u"Black"), 0);
    ExpectSound(thread);

    // Starts as a failure code, so a round trip that never reported a result would not pass as a
    // success.
    int32_t rc = -1;
    InStoryThread back = valuebytes::RoundTrip(thread, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(back, thread);
    EXPECT_EQ(Narrow(back.GetText()), Narrow(thread.GetText()));
    // Both deletes missed the placeholders, so both objects must still be there after reading
    // back.
    EXPECT_EQ(back.GetInlineRunCount(), 2);
    EXPECT_EQ(back.GetMarkRunCount(), thread.GetMarkRunCount());
}

} // namespace in_story_thread_edit_test
