#include "host/values/text/InStoryThread.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/ix/objects/InlineObjDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>

namespace in_story_thread_test {

using inlineobjdouble::InlineObj;
using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

// The attribute id is fixed, so two of these runs over the same range differ by the size value
// alone.
InTextRunStyle *SizeRun(int32_t first, int32_t last, double size) {
    InTextRunStyle *run = psys::New<InTextRunStyle>(first, last);
    auto *attribute = new (std::nothrow) IxAttributeDouble(0x1B03);
    attribute->SetValue(size);
    EXPECT_EQ(run->AddCharAttribute(attribute), 0);
    return run;
}

// The style name is the run's only content; it has no attributes.
InTextRunStyle *ParaRun(int32_t first, int32_t last, const char16_t *name) {
    InTextRunStyle *run = psys::New<InTextRunStyle>(first, last);
    run->paraStyle.name = name;
    return run;
}

IxTextRunMark *MarkRun(int32_t first, int32_t last, int32_t type) {
    IxTextRunMark *run = psys::New<IxTextRunMark>(first, last);
    // The type goes into both the id and the single data byte: type 3 gives id 0xAD1A3 with the
    // byte 3, so marks of different types differ in both.
    auto *mark = new (std::nothrow) IxAttributeBuffer(0xAD1A0 + type);
    const uint8_t byte = static_cast<uint8_t>(type);
    ZTBuffer bytes;
    EXPECT_EQ(bytes.SetData(&byte, 1), 0);
    mark->SetBuffer(bytes);
    EXPECT_EQ(run->AddAttribute(mark), 0);
    return run;
}

InStoryThread Text(const char16_t *text) {
    InStoryThread thread;
    EXPECT_EQ(thread.AppendText(text), 0);
    return thread;
}

// A text split into string runs where the pieces say.
InStoryThread Pieces(std::initializer_list<const char16_t *> pieces) {
    InStoryThread thread;
    // Each append makes a string run of its own, which is what lets the tests put run borders at
    // chosen places.
    for (const char16_t *piece : pieces)
        EXPECT_EQ(thread.AppendText(piece), 0);
    return thread;
}

class InStoryThreadTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> tables{IxTabObjInImplInlineSlot, InlineObj::Routines()};
};

TEST_F(InStoryThreadTest, ADefaultThreadWritesNothingAndItsStartStaysOutOfTheChecksum) {
    InStoryThread thread;
    EXPECT_TRUE(thread.IsEmpty());
    EXPECT_EQ(WriteHex(thread), "6f ff");
    InStoryThread moved;
    moved.start = 5;
    EXPECT_FALSE(moved.IsEmpty());
    EXPECT_EQ(WriteHex(moved), "32 c4 00 00 00 05 6f ff");
    // The start changes both IsEmpty and the written bytes but not the checksum, so equal
    // checksums don't mean that two threads have equal streams.
    EXPECT_EQ(moved.GetChecksum(), thread.GetChecksum());
}

TEST_F(InStoryThreadTest, TheSplitOfTheTextIntoStringRunsCarriesNoMeaning) {
    InStoryThread whole = Text(u"abcdef");
    InStoryThread split = Pieces({u"ab", u"c", u"def"});
    EXPECT_EQ(split.GetStringRunCount(), 3);
    // The pieces before it take 2 + 1 units, so the third run covers 3-5.
    EXPECT_EQ(split.GetStringRunAt(2)->start, 3);
    EXPECT_EQ(split.GetStringRunAt(2)->end, 5);
    EXPECT_EQ(whole, split);
    EXPECT_NE(whole, Text(u"abcdeF"));
}

TEST_F(InStoryThreadTest, AFullThreadStreamsAndCopiesEqual) {
    // Eight units in two string runs: the return is at 3 and the '#' for the table at 7.
    InStoryThread thread = Pieces({u"one\r", u"two#"});
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kParaStyle, ParaRun(0, 7, u"Body")), 0);
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharAttr, SizeRun(1, 2, 12.5)), 0);
    InTextRunStyle *charStyle = psys::New<InTextRunStyle>(4, 5);
    charStyle->charStyle.name = u"Em";
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharStyle, charStyle), 0);
    ASSERT_EQ(thread.AddMarkRun(MarkRun(0, 6, 3)), 0);
    ASSERT_EQ(thread.AddMarkRun(MarkRun(2, 3, 4)), 0);
    IxTextRunInline *table = psys::New<IxTextRunInline>(1, 7, 7, IxTextRunInline::kPlaceholder);
    table->SetInlineObj(IxInlineObjType::Table, new InlineObj(99));
    ASSERT_EQ(thread.AddInlineRun(table), 0);

    // Starting from -1 means that the 0 checked below must have been set by the round trip.
    int32_t rc = -1;
    InStoryThread back = RoundTrip(thread, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(back, thread);
    EXPECT_EQ(back.GetText().Compare(u"one\rtwo#"), 0);
    EXPECT_EQ(back.length, 8);
    ASSERT_EQ(back.GetInlineRunCount(), 1);
    EXPECT_EQ(static_cast<InlineObj *>(back.GetInlineRunAt(0)->GetInlineObj())->value.number, 99);

    InStoryThread copy(thread);
    EXPECT_EQ(copy, thread);
    // Changing the number through the copy would also change the original if both pointed at one
    // object, and the two would still compare equal.
    static_cast<InlineObj *>(copy.GetInlineRunAt(0)->GetInlineObj())->value.number = 98;
    EXPECT_NE(copy, thread) << "the copy holds its own object";
    // Assignment is tested on a thread that is already filled and altered, so the old runs must be
    // replaced and not added to.
    copy = thread;
    EXPECT_EQ(copy, thread);
    // Runs are sorted by start, so index 1 is the mark on 2-3. Moving its end by one position is
    // enough to make the threads differ.
    copy.GetMarkRunAt(1)->end = 4;
    EXPECT_NE(copy, thread);
}

TEST_F(InStoryThreadTest, AMalformedStreamClearsTheThread) {
    InStoryThread thread = Text(u"abc");
    std::string bytes = WriteHex(thread);
    // Cut the stream inside the string run.
    bytes = bytes.substr(0, bytes.size() - 12);
    // The target has text of its own beforehand; otherwise an empty result would not show that the
    // failed read cleared it.
    InStoryThread back = Text(u"xyz");
    EXPECT_EQ(ReadHex(back, bytes), ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(back.IsEmpty());
}

TEST_F(InStoryThreadTest, AnOldStreamGetsItsPlaceholdersIntoTheText) {
    // As written before placeholders were kept in the text: six units, the object at 3.
    InStoryThread old = Text(u"abcdef");
    ASSERT_EQ(old.AddStyleRun(InStoryThread::kParaStyle, ParaRun(0, 5, u"Body")), 0);
    ASSERT_EQ(old.AddStyleRun(InStoryThread::kCharAttr, SizeRun(4, 5, 9.0)), 0);
    // A placeholder of 0 says that the object has no character in the text yet. The reader then
    // inserts a '#' at the run's start and sets the placeholder to 0x23.
    IxTextRunInline *object = psys::New<IxTextRunInline>(1, 3, 3, int16_t{0});
    object->SetInlineObj(IxInlineObjType::Table, new InlineObj(5));
    ASSERT_EQ(old.AddInlineRun(object), 0);
    // This run has no object and sits at 6, one behind the last unit. The '#' inserted at 3 moves
    // it to 7 before its own is added at the end.
    ASSERT_EQ(old.AddInlineRun(psys::New<IxTextRunInline>(1, 6, 6, int16_t{0})), 0);

    InStoryThread back;
    ASSERT_EQ(ReadHex(back, WriteHex(old)), 0);
    EXPECT_EQ(back.GetText().Compare(u"abc#def#"), 0);
    EXPECT_EQ(back.length, 8);
    ASSERT_EQ(back.GetInlineRunCount(), 2);
    EXPECT_EQ(back.GetInlineRunAt(0)->start, 3);
    EXPECT_EQ(back.GetInlineRunAt(0)->end, 3);
    EXPECT_EQ(back.GetInlineRunAt(0)->placeholder, 0x23);
    EXPECT_EQ(back.GetInlineRunAt(1)->start, 7);
    EXPECT_EQ(back.GetInlineRunAt(1)->placeholder, 0x23);
    EXPECT_EQ(back.GetStyleRunAt(InStoryThread::kParaStyle, 0)->start, 0);
    // Both runs grow by the '#' inside and, as text appended at the end does, by the last.
    EXPECT_EQ(back.GetStyleRunAt(InStoryThread::kParaStyle, 0)->end, 7);
    // The run starts as 4-5. The '#' at 3 shifts it to 5-6, and the one added at the end extends
    // it to 7.
    EXPECT_EQ(back.GetStyleRunAt(InStoryThread::kCharAttr, 0)->start, 5);
    EXPECT_EQ(back.GetStyleRunAt(InStoryThread::kCharAttr, 0)->end, 7);

    // Read again, the upgraded stream stays as it is.
    InStoryThread again;
    // The placeholders are now 0x23, so a second read must not insert them again; otherwise the
    // text would grow with each load.
    ASSERT_EQ(ReadHex(again, WriteHex(back)), 0);
    EXPECT_EQ(again, back);
}

TEST_F(InStoryThreadTest, AnUpgradedPlaceholderMovesTheRunsAfterIt) {
    InStoryThread old = Text(u"abcdef");
    ASSERT_EQ(old.AddStyleRun(InStoryThread::kParaStyle, ParaRun(0, 5, u"Body")), 0);
    ASSERT_EQ(old.AddStyleRun(InStoryThread::kCharAttr, SizeRun(4, 5, 9.0)), 0);
    // With one object in the middle and none at the end, the growth at the end stays out of the
    // picture: 0-5 becomes 0-6, and 4-5 is only shifted to 5-6.
    ASSERT_EQ(old.AddInlineRun(psys::New<IxTextRunInline>(1, 3, 3, int16_t{0})), 0);
    InStoryThread back;
    ASSERT_EQ(ReadHex(back, WriteHex(old)), 0);
    EXPECT_EQ(back.GetText().Compare(u"abc#def"), 0);
    EXPECT_EQ(back.length, 7);
    EXPECT_EQ(back.GetInlineRunAt(0)->start, 3);
    EXPECT_EQ(back.GetInlineRunAt(0)->placeholder, 0x23);
    EXPECT_EQ(back.GetStyleRunAt(InStoryThread::kParaStyle, 0)->end, 6);
    EXPECT_EQ(back.GetStyleRunAt(InStoryThread::kCharAttr, 0)->start, 5);
    EXPECT_EQ(back.GetStyleRunAt(InStoryThread::kCharAttr, 0)->end, 6);
}

TEST_F(InStoryThreadTest, StyleRunsCompareByTheirAttributeValues) {
    InTextRunStyle *a = SizeRun(0, 3, 10.0);
    InTextRunStyle *b = SizeRun(0, 3, 11.0);
    InTextRunStyle *c = SizeRun(0, 3, 10.0);
    EXPECT_NE(*a, *b);
    // The two runs hold separate attribute objects, so comparing pointers would fail here.
    EXPECT_EQ(*a, *c);
    InTextRunStyle copy(*a);
    EXPECT_EQ(copy, *a);
    int32_t rc = -1;
    InTextRunStyle back = RoundTrip(*a, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(back, *a);
    // These runs were never given to a thread, so the test has to free them, with the counterpart
    // of psys::New.
    psys::Delete(a);
    psys::Delete(b);
    psys::Delete(c);
}

TEST_F(InStoryThreadTest, ParagraphBounds) {
    // The string runs cover 0-4 and 5-7, so the second paragraph, 4-7, begins in one run and ends
    // in the next. The search for its bounds has to cross that border.
    InStoryThread thread = Pieces({u"012\r3", u"45\r"});
    EXPECT_EQ(thread.GetParagraphStart(5), 4);
    EXPECT_EQ(thread.GetParagraphEnd(5), 7);
    EXPECT_EQ(thread.GetParagraphStart(3), 0) << "a return belongs to the paragraph it ends";
    EXPECT_EQ(thread.GetParagraphEnd(3), 3);
    EXPECT_TRUE(thread.IsParagraphEnd(7));
    EXPECT_FALSE(thread.IsParagraphEnd(8));
    // Without a closing return the paragraph ends at the last unit of the text.
    EXPECT_EQ(Text(u"0123").GetParagraphEnd(1), 3);
    EXPECT_EQ(thread.FindCharacter(u'5'), 6);
    EXPECT_EQ(thread.FindCharacter(u'x'), -1);
    EXPECT_EQ(thread.GetCharAt(4), u'3');
    EXPECT_EQ(thread.GetCharAt(8), 0);
}

TEST_F(InStoryThreadTest, LookupGivesTheRunOrWhereOneGoes) {
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharAttr, SizeRun(0, 2, 8.0)), 0);
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharAttr, SizeRun(6, 9, 8.0)), 0);
    struct Case {
        int32_t position;
        int32_t foundStart; // -1: none
        int32_t index;
    };
    // On a miss the index is where a run for that position would be inserted: 4 lies between 0-2
    // and 6-9 and gives 1, 10 gives 2, and -1 gives 0.
    for (const Case &c : {Case{4, -1, 1}, Case{10, -1, 2}, Case{6, 6, 1}, Case{-1, -1, 0}, Case{2, 0, 0}}) {
        // No case expects -7, so an index that the call leaves unset shows up as a failure.
        int32_t index = -7;
        const InTextRunStyle *run = thread.FindStyleRunAt(InStoryThread::kCharAttr, c.position, &index);
        EXPECT_EQ(run ? run->start : -1, c.foundStart) << c.position;
        EXPECT_EQ(index, c.index) << c.position;
    }
    int32_t index = -7;
    EXPECT_EQ(thread.FindStyleRunAt(InStoryThread::kParaStyle, 3, &index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST_F(InStoryThreadTest, EmptyRunsGoAndNamedStylesStay) {
    InStoryThread thread = Text(u"0123456789");
    InTextRunStyle *named = psys::New<InTextRunStyle>(0, 3);
    named->charStyle.name = u"Strong";
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharStyle, named), 0);
    // This run has neither a name nor attributes and is therefore empty, whereas the one on 0-3
    // stays because of its style name alone.
    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharStyle, psys::New<InTextRunStyle>(4, 9)), 0);
    ASSERT_EQ(thread.AddMarkRun(psys::New<IxTextRunMark>(1, 2)), 0);
    ASSERT_EQ(thread.AddMarkRun(MarkRun(3, 4, 1)), 0);
    EXPECT_EQ(thread.RemoveEmptyRuns(), 0);
    ASSERT_EQ(thread.GetStyleRunCount(InStoryThread::kCharStyle), 1);
    EXPECT_EQ(thread.GetStyleRunAt(InStoryThread::kCharStyle, 0)->end, 3);
    ASSERT_EQ(thread.GetMarkRunCount(), 1);
    EXPECT_EQ(thread.GetMarkRunAt(0)->start, 3);

    ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharAttr, SizeRun(0, 9, 8.0)), 0);
    // With 0 the character attributes go and the named character styles stay; with 1, below, the
    // styles go too. Marks are not formatting and survive both calls.
    EXPECT_EQ(thread.ClearFormatting(0), 0);
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 0);
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kCharStyle), 1);
    EXPECT_EQ(thread.ClearFormatting(1), 0);
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kCharStyle), 0);
    EXPECT_EQ(thread.GetMarkRunCount(), 1);
}

TEST_F(InStoryThreadTest, SetCharAtChangesOnlyTheRunItWritesTo) {
    InStoryThread thread = Text(u"abc");
    // The twin is a copy of the first run, so the two might share their characters. A write at 4,
    // the second unit of the twin, must leave the first run as "abc".
    IxTextRunString *twin = psys::New<IxTextRunString>(*thread.GetStringRunAt(0));
    twin->start = 3;
    twin->end = 5;
    ASSERT_EQ(thread.AddStringRun(twin), 0);
    // The length is set by hand to cover both runs, three units each.
    thread.length = 6;
    EXPECT_EQ(thread.SetCharAt(4, u'X'), 0);
    EXPECT_EQ(thread.GetText().Compare(u"abcaXc"), 0);
    // Position 9 is outside the six units; the call still returns 0 and changes nothing.
    EXPECT_EQ(thread.SetCharAt(9, u'Y'), 0);
    EXPECT_EQ(thread.GetText().Compare(u"abcaXc"), 0);
    ZTWString piece;
    EXPECT_EQ(thread.GetStringRunText(0, piece), 0);
    EXPECT_EQ(piece.Compare(u"abc"), 0);
}

TEST_F(InStoryThreadTest, NoMemoryForARunIsReported) {
    InStoryThread thread = Text(u"abc");
    const std::string bytes = WriteHex(thread);
    // Built before allocations start to fail, so that the error can only come from the append
    // itself.
    const ZTWString more(u"def");
    {
        psys::ScopedAllocFailure noMemory(0);
        EXPECT_EQ(thread.AppendText(more), ZTErr::ALLOCERR);
    }
    // The failure scope has ended here, because the thread built for this comparison needs memory
    // too.
    EXPECT_EQ(thread, Text(u"abc")) << "a failed append changes nothing";
    InStoryThread back = Text(u"xyz");
    {
        psys::ScopedAllocFailure noMemory(0);
        EXPECT_EQ(ReadHex(back, bytes), ZTErr::ALLOCERR);
    }
    // A failed read differs from a failed append: the earlier text is not kept, and the thread
    // ends up empty.
    EXPECT_TRUE(back.IsEmpty());
}

} // namespace in_story_thread_test
