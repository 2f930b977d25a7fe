// The host story writer builds a thread from a story stream, and the host story reader sends
// the thread back as the same stream.
#include <gtest/gtest.h>

#include "DriversTestSupport.h"

#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTabStop.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/aic/table/InXMLTable.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"
#include "interchange/drivers/InNullStoryDriver.h"
#include "interchange/drivers/InRecordText.h"
#include "interchange/drivers/InStoryCallSample.h"
#include "interchange/drivers/InStoryDriverForwarder.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "interchange/drivers/InStoryReadDriver.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "interchange/drivers/InTableWriteDriver.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

namespace in_story_drivers_test {

using testsupport::W;

// Feeds story streams into the host story writer, checks the runs the thread ends up with, and has
// the host story reader send the thread back to a recorder or straight into another writer. One
// large stream serves as input and as expected output for the round trip, and also fills the
// thread sent through aic text. The other tests use small threads, some built by hand, to reach
// edge cases of marks, gaps, empty text, nested objects and failures. Positions in runs count from
// 0 and a run's end is inclusive.
IxStorageData Mark(int32_t type, uint8_t value) {
    IxStorageData mark(type);
    EXPECT_EQ(mark.GetBuffer().SetSize(5), 0);
    // The type is repeated in the fourth byte and the value follows it, so Mark(1, 0x5A) holds 0,
    // 0, 0, 1, 0x5A. The writer refuses a mark whose bytes disagree with the type the object
    // states, so both have to be set alike.
    const uint8_t bytes[] = {0, 0, 0, static_cast<uint8_t>(type), value};
    for (int i = 0; i < 5; ++i)
        mark.GetBuffer().GetData()[i] = bytes[i];
    return mark;
}

InColorData Color() {
    InColorData color;
    color.SetColorSpace(6);
    EXPECT_EQ(color.AddValue(0.25), 0);
    EXPECT_EQ(color.AddValue(1.0), 0);
    return color;
}

InGradientData Gradient() {
    InGradientData gradient;
    gradient.SetGradientType(1);
    EXPECT_EQ(gradient.GetLocations().Add(0.0), 0);
    EXPECT_EQ(gradient.GetLocations().Add(100.0), 0);
    // One midpoint goes with two locations, and there is one colour per location. The second
    // colour is left as constructed, so the round trip also covers a colour without values.
    EXPECT_EQ(gradient.GetMidpoints().Add(40.0), 0);
    EXPECT_EQ(gradient.GetColors().AddCopy(Color()), 0);
    EXPECT_EQ(gradient.GetColors().AddCopy(InColorData()), 0);
    return gradient;
}

// A one-cell table with its text, as the host table reader sends it.
void DriveTable(IInTableDriver &t) {
    // The nested table uses 0 in its document brackets while the story around it uses 1. The host
    // reader does the same, and the recorded table texts are compared, so these numbers are part
    // of the test.
    ASSERT_EQ(t.BeginDocument(0), 0);
    ASSERT_EQ(t.BeginTable(1, 1, 0, 0), 0);
    ASSERT_EQ(t.BeginTableAttr(), 0);
    ASSERT_EQ(t.EndTableAttr(), 0);
    ASSERT_EQ(t.BeginRowAttr(), 0);
    ASSERT_EQ(t.BeginRow(0), 0);
    ASSERT_EQ(t.EndRow(), 0);
    ASSERT_EQ(t.EndRowAttr(), 0);
    ASSERT_EQ(t.BeginColumnAttr(), 0);
    ASSERT_EQ(t.BeginColumn(0), 0);
    ASSERT_EQ(t.EndColumn(), 0);
    ASSERT_EQ(t.EndColumnAttr(), 0);
    ASSERT_EQ(t.BeginCellRow(0), 0);
    ASSERT_EQ(t.BeginCell(0, 0, 1, 1), 0);
    IInStoryDriver *cell = nullptr;
    // The cell's text travels through a story driver of its own, taken while the cell is open and
    // given back before EndCell.
    ASSERT_EQ(t.GetStoryDriver(cell), 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->BeginDocument(0), 0);
    ASSERT_EQ(cell->SetCsize(8.0), 0);
    ASSERT_EQ(cell->AddText(W(u"cell")), 0);
    ASSERT_EQ(cell->ClearCsize(), 0);
    ASSERT_EQ(cell->EndDocument(0), 0);
    ASSERT_EQ(t.ReleaseStoryDriver(), 0);
    ASSERT_EQ(t.EndCell(), 0);
    ASSERT_EQ(t.EndCellRow(), 0);
    ASSERT_EQ(t.EndTable(), 0);
    ASSERT_EQ(t.EndDocument(0), 0);
}

// Two paragraphs with styles, attributes of every kind on both levels, colours in their three
// forms, tab stops, a mark and an inline table, in the order the host story reader sends them.
void DriveStory(IInStoryDriver &d) {
    InTabStopArr tabs;
    InTabStop *tab = psys::New<InTabStop>();
    ASSERT_NE(tab, nullptr);
    tab->leader = W(u".");
    tab->position = 72.0;
    tab->alignment = 2;
    ASSERT_EQ(tabs.Add(tab), 0);

    ASSERT_EQ(d.BeginDocument(1), 0);
    ASSERT_EQ(d.SetPstyle(W(u"Body")), 0);
    ASSERT_EQ(d.SetPspacea(6.0), 0);
    ASSERT_EQ(d.SetPtabr(tabs), 0);
    ASSERT_EQ(d.SetCstyle(W(u"Emph")), 0);
    ASSERT_EQ(d.SetCsize(12.0), 0);
    ASSERT_EQ(d.SetCclr(W(u"Red"), 50.0), 0);
    ASSERT_EQ(d.SetClang(W(u"de")), 0);
    ASSERT_EQ(d.SetCspecg(3, W(u"g")), 0);
    ASSERT_EQ(d.SetCface(W(u"Bold"), 1, 0), 0);
    ASSERT_EQ(d.SetCautopk(2), 0);
    ASSERT_EQ(d.SetCsthru(1), 0);
    ASSERT_EQ(d.AddText(W(u"Hello ")), 0);
    // A changed value is cleared before it is set again, here 12 to 14 and further down the colour
    // from red to green, because the reader sends it that way. A paragraph style is simply
    // replaced, as the second SetPstyle shows.
    ASSERT_EQ(d.ClearCsize(), 0);
    ASSERT_EQ(d.SetCsize(14.0), 0);
    ASSERT_EQ(d.SetCstrokeclr(W(u"Blue"), Color()), 0);
    // "Hello " fills positions 0 to 5, so this mark covers 6 to 8. The text comes in pieces
    // because the reader splits it where a mark or an attribute begins or ends.
    ASSERT_EQ(d.BeginMark(Mark(1, 0x5A)), 0);
    ASSERT_EQ(d.AddText(W(u"wor")), 0);
    ASSERT_EQ(d.EndMark(1), 0);
    ASSERT_EQ(d.AddText(W(u"ld\r")), 0);
    ASSERT_EQ(d.ClearCclr(), 0);
    ASSERT_EQ(d.SetPstyle(W(u"Head")), 0);
    ASSERT_EQ(d.SetCclr(W(u"Green"), Gradient()), 0);
    IInTableDriver *table = nullptr;
    // The table is driven completely before its "#" goes into the text. The paragraph end takes
    // position 11, so the anchor stands at 12, and the rest of the text follows in a call of its
    // own, as the reader sends it.
    ASSERT_EQ(d.GetTableDriver(table), 0);
    ASSERT_NE(table, nullptr);
    DriveTable(*table);
    ASSERT_EQ(d.ReleaseTableDriver(), 0);
    ASSERT_EQ(d.AddText(W(u"#")), 0);
    ASSERT_EQ(d.AddText(W(u" end")), 0);
    // The clears run in the listed order, character attributes before paragraph attributes, and
    // that order is compared with the reader's. The call through the member pointer needs
    // parentheses of its own, since a call binds tighter than the pointer access.
    for (auto clear : {&IInStoryDriver::ClearClang, &IInStoryDriver::ClearCspecg, &IInStoryDriver::ClearCface,
                       &IInStoryDriver::ClearCautopk, &IInStoryDriver::ClearCsthru, &IInStoryDriver::ClearCsize,
                       &IInStoryDriver::ClearCstrokeclr, &IInStoryDriver::ClearCclr, &IInStoryDriver::ClearPspacea,
                       &IInStoryDriver::ClearPtabr})
        ASSERT_EQ((d.*clear)(), 0);
    ASSERT_EQ(d.EndDocument(1), 0);
}

// Compares two run lists by content, not by pointer. The counts are checked first so that the
// index stays valid in both lists. Used once per kind of run, it tells which kind differs, which
// the comparison of whole threads would not.
template <class Runs> bool SameRuns(const Runs &a, const Runs &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!(*a.GetAt(i) == *b.GetAt(i)))
            return false;
    return true;
}

class InStoryDrivers : public driverstest::HostInlineObjects {};

// Joins a story recorder with a table recorder. The constructor stores the address of the table
// member in the story recorder, so an object has to stay where it was built. Without that link the
// story recorder hands out no table driver, and the shared stream would stop at its null check.
struct Recorders {
    InRecordingStoryDriver story;
    InRecordingTableDriver table;
    Recorders() { story.SetTableDriver(&table); }
};

TEST_F(InStoryDrivers, AStoryStreamBuildsAThreadThatReadsBackIntoTheSameStream) {
    Recorders expected;
    DriveStory(expected.story);

    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    DriveStory(writer);
    EXPECT_EQ(thread.GetText(), W(u"Hello world\r# end"));
    EXPECT_EQ(thread.length, 17);
    ASSERT_EQ(thread.GetInlineRunCount(), 1);
    EXPECT_EQ(thread.GetInlineRunAt(0)->start, 12);
    EXPECT_EQ(thread.GetInlineRunAt(0)->type, 2);
    ASSERT_EQ(thread.GetMarkRunCount(), 1);
    EXPECT_EQ(thread.GetMarkRunAt(0)->start, 6);
    EXPECT_EQ(thread.GetMarkRunAt(0)->end, 8);
    EXPECT_EQ(thread.GetMarkRunAt(0)->GetAttributeCount(), 1);
    // The clears after the last text leave no run behind.
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 3);
    // The character attributes change at 6 and at 12, which gives the three runs 0 to 5, 6 to 11
    // and 12 to 16. Spacing and tab stops hold for both paragraphs and need one run, while the two
    // paragraph styles need one each.
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kParaAttr), 1);
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kParaStyle), 2);

    Recorders recorded;
    InStoryReadDriver reader(&recorded.story, 1);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    EXPECT_EQ(recorded.story.GetText(), expected.story.GetText());
    EXPECT_EQ(recorded.table.GetText(), expected.table.GetText());

    // Value, reader, writer, value.
    InStoryThread copy;
    InStoryWriteDriver rebuild;
    rebuild.AttachStoryThread(&copy);
    InStoryReadDriver copier(&rebuild, 1);
    ASSERT_EQ(copier.ReadThread(thread), 0);
    EXPECT_TRUE(SameRuns(copy.stringRuns, thread.stringRuns)) << "stringRuns";
    EXPECT_TRUE(SameRuns(copy.charAttrRuns, thread.charAttrRuns)) << "charAttrRuns";
    EXPECT_TRUE(SameRuns(copy.paraAttrRuns, thread.paraAttrRuns)) << "paraAttrRuns";
    EXPECT_TRUE(SameRuns(copy.charStyleRuns, thread.charStyleRuns)) << "charStyleRuns";
    EXPECT_TRUE(SameRuns(copy.paraStyleRuns, thread.paraStyleRuns)) << "paraStyleRuns";
    EXPECT_TRUE(SameRuns(copy.markRuns, thread.markRuns)) << "markRuns";
    EXPECT_TRUE(SameRuns(copy.inlineRuns, thread.inlineRuns)) << "inlineRuns";
    EXPECT_TRUE(copy == thread);
}

// The thread through aic text: the aic writer's text reads back into an equal thread.
TEST_F(InStoryDrivers, AStoryThroughAicTextBuildsBackIntoAnEqualThread) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    DriveStory(writer);

    ZTXmlWStringOutput output;
    ZTXMLWriter xml(&output);
    InXMLStoryWriteDriver aic(&xml);
    // The thread holds an inline table, so the aic writer is given a function that makes a table
    // writer; the parser below gets its counterpart for reading.
    aic.SetTableWriterMaker(&InXMLTableWriteDriver::MakeInline);
    InStoryReadDriver reader(&aic, 1);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    ZTWString text;
    output.GetText(text, false);

    InStoryThread copy;
    InStoryWriteDriver rebuild;
    rebuild.AttachStoryThread(&copy);
    InXMLStoryReadDriver parser(&rebuild);
    parser.SetInlineTableMaker(&InXMLTable::MakeInline);
    ASSERT_EQ(parser.ReadText(text), 0) << testsupport::Narrow(text);
    EXPECT_TRUE(copy == thread) << testsupport::Narrow(text);
}

// The generated forwarding base passes every operation on unchanged, and answers 0 alone.
TEST_F(InStoryDrivers, TheForwardingBasePassesEveryOperationOn) {
    InRecordingStoryDriver direct;
    ASSERT_EQ(InStoryCallSample::CallEach(direct, 1), 0);
    InRecordingStoryDriver target;
    InStoryDriverForwarder forwarder(&target);
    ASSERT_EQ(InStoryCallSample::CallEach(forwarder, 1), 0);
    EXPECT_EQ(target.GetText(), direct.GetText());
    // One call set to fail shows that the forwarder returns the target's code and that CallEach
    // passes it on.
    target.FailOn("SetCkern", 0x70035);
    EXPECT_EQ(InStoryCallSample::CallEach(forwarder, 1), 0x70035);

    InStoryDriverForwarder alone;
    EXPECT_EQ(InStoryCallSample::CallEach(alone, 1), 0);
    InNullStoryDriver none;
    EXPECT_EQ(InStoryCallSample::CallEach(none, 1), 0);
    InTableWriteDriver dummy;
    IInTableDriver *table = &dummy;
    EXPECT_EQ(alone.GetTableDriver(table), 0);
    EXPECT_EQ(table, nullptr);
}

// Marks of one range are stored in the order they ended, and sent back ending in the reverse
// order of their beginning.
TEST_F(InStoryDrivers, MarksOfOneRangeEndInTheReverseOrderOfTheirBeginning) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    ASSERT_EQ(writer.BeginMark(Mark(1, 0x5A)), 0);
    ASSERT_EQ(writer.BeginMark(Mark(2, 0x01)), 0);
    ASSERT_EQ(writer.AddText(W(u"wor")), 0);
    // Type 2 ends first and is therefore stored first. The reader begins the marks in stored
    // order, 2 then 1, and ends them in reverse, 1 then 2, so they stay nested although they began
    // the other way round in the input.
    ASSERT_EQ(writer.EndMark(2), 0);
    ASSERT_EQ(writer.EndMark(1), 0);
    InRecordingStoryDriver recorded;
    InStoryReadDriver reader(&recorded, 0);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    EXPECT_EQ(recorded.GetText(), "BeginDocument 0\nBeginMark " + InRecordText::Mark(Mark(2, 1)) + "\nBeginMark " +
                                      InRecordText::Mark(Mark(1, 0x5A)) +
                                      "\nAddText \"wor\"\nEndMark 1\nEndMark 2\nEndDocument 0\n");
}

// A mark and attribute runs over the story's closing paragraph end, which the text runs leave
// out, end after the text: a reader of the stream sees them closed.
TEST_F(InStoryDrivers, MarksAndAttributesReachingPastTheTextEndAfterIt) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    ASSERT_EQ(writer.SetPspacea(6.0), 0);
    ASSERT_EQ(writer.SetCsize(9.0), 0);
    ASSERT_EQ(writer.BeginMark(Mark(1, 0x5A)), 0);
    ASSERT_EQ(writer.AddText(W(u"wor")), 0);
    ASSERT_EQ(writer.EndMark(1), 0);
    ASSERT_EQ(writer.ClearCsize(), 0);
    ASSERT_EQ(writer.ClearPspacea(), 0);
    ASSERT_EQ(thread.GetMarkRunCount(), 1);
    ASSERT_EQ(thread.paraAttrRuns.GetCount(), 1);
    ASSERT_EQ(thread.charAttrRuns.GetCount(), 1);
    // The text covers 0 to 2. Stretched by hand, the mark and the spacing end at 3 and the size at
    // 4. The reader still closes them in the order mark, character attribute, paragraph attribute,
    // even though the size reaches furthest.
    ++thread.GetMarkRunAt(0)->end;
    ++thread.paraAttrRuns.GetAt(0)->end;
    thread.charAttrRuns.GetAt(0)->end += 2;
    InRecordingStoryDriver recorded;
    InStoryReadDriver reader(&recorded, 0);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    EXPECT_EQ(recorded.GetText(), "BeginDocument 0\nSetPspacea 6\nSetCsize 9\nBeginMark " +
                                      InRecordText::Mark(Mark(1, 0x5A)) +
                                      "\nAddText \"wor\"\nEndMark 1\nClearCsize\nClearPspacea\nEndDocument 0\n");
}

// Equal styles of adjacent paragraphs are sent once; an attribute run after a gap is cleared
// and set again whole.
TEST_F(InStoryDrivers, AdjacentEqualStylesAreSentOnceAndAGapClearsTheAttributes) {
    InStoryThread thread;
    thread.length = 6;
    auto *text = psys::New<IxTextRunString>(0, 5);
    text->SetText(W(u"abcdef"));
    ASSERT_EQ(thread.AddStringRun(text), 0);
    // Two runs with the same style meet between 2 and 3. The reader sends the style once but still
    // splits the text there, which is why "c" and "d" come separately below.
    for (auto [first, last] : {std::pair{0, 2}, std::pair{3, 5}}) {
        auto *style = psys::New<InTextRunStyle>(first, last);
        style->paraStyle.name = W(u"A");
        ASSERT_EQ(thread.AddStyleRun(InStoryThread::kParaStyle, style), 0);
    }
    // The size covers 0 to 1 and 4 to 5 and leaves 2 to 3 bare. The reader clears it after "ab"
    // and sets it again before "ef", though the value is 9 both times.
    for (auto [first, last] : {std::pair{0, 1}, std::pair{4, 5}}) {
        auto *run = psys::New<InTextRunStyle>(first, last);
        auto *size = new (std::nothrow) IxAttributeDouble(0x1B03);
        size->SetValue(9.0);
        ASSERT_EQ(run->AddCharAttribute(size), 0);
        ASSERT_EQ(thread.AddStyleRun(InStoryThread::kCharAttr, run), 0);
    }
    InRecordingStoryDriver recorded;
    InStoryReadDriver reader(&recorded, 0);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    EXPECT_EQ(recorded.GetText(),
              "BeginDocument 0\nSetPstyle \"A\"\nSetCsize 9\nAddText \"ab\"\nClearCsize\n"
              "AddText \"c\"\nAddText \"d\"\nSetCsize 9\nAddText \"ef\"\nClearCsize\nEndDocument 0\n");
}

TEST_F(InStoryDrivers, AnEmptyStorySendsOnlyItsBrackets) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    ASSERT_EQ(writer.SetPstyle(W(u"Body")), 0);
    ASSERT_EQ(writer.AddText(W(u"x")), 0);
    IxTextRunString *first = thread.GetStringRunAt(0);
    // An end one below the start makes an empty run, since the end is inclusive: start 0 and end
    // -1 give 0 characters. The run of the paragraph style is still in the thread, but with no
    // text to walk the reader does not send it.
    first->end = first->start - 1;
    InRecordingStoryDriver recorded;
    InStoryReadDriver reader(&recorded, 0);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    EXPECT_EQ(recorded.GetText(), "BeginDocument 0\nEndDocument 0\n");
}

TEST_F(InStoryDrivers, AMarkInsideTheTextSplitsItAndAFailureStopsTheWalk) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    ASSERT_EQ(writer.AddText(W(u"ab")), 0);
    ASSERT_EQ(writer.BeginMark(Mark(4, 9)), 0);
    ASSERT_EQ(writer.AddText(W(u"cde")), 0);
    ASSERT_EQ(writer.EndMark(Mark(4, 7)), 0);
    ASSERT_EQ(writer.EndDocument(0), 0);

    InRecordingStoryDriver recorded;
    InStoryReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    // The end mark's data replaced the data given at its beginning.
    EXPECT_EQ(recorded.GetText(), "BeginDocument 1\nAddText \"ab\"\nBeginMark " + InRecordText::Mark(Mark(4, 7)) +
                                      "\nAddText \"cde\"\nEndMark 4\nEndDocument 1\n");

    InRecordingStoryDriver failing;
    failing.FailOn("BeginMark", 0x70019);
    InStoryReadDriver stopped(&failing, 1);
    EXPECT_EQ(stopped.ReadThread(thread), 0x70019);
    EXPECT_EQ(failing.GetLines().back(), "EndDocument 1");
    // The four lines are BeginDocument, "ab", the refused BeginMark and EndDocument: a failing
    // call is recorded too, and the reader closes the document before it returns the code.
    EXPECT_EQ(failing.GetLines().size(), 4u);
}

TEST_F(InStoryDrivers, AMarkWhoseBytesSayAnotherTypeIsRefusedAndClosesNothing) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    ASSERT_EQ(writer.BeginMark(Mark(1, 1)), 0);
    ASSERT_EQ(writer.AddText(W(u"abc")), 0);
    IxStorageData wrong = Mark(1, 2);
    wrong = IxStorageData(3);
    // The object states type 3 while its bytes, taken over from a mark of type 1, say 1. Begin and
    // End both refuse it with the same code.
    wrong.GetBuffer().Assign(Mark(1, 2).GetBuffer());
    EXPECT_EQ(writer.BeginMark(wrong), 0x70035);
    EXPECT_EQ(writer.EndMark(wrong), 0x70035);
    // A mark becomes a run only when it ends. The refused end left the mark of type 1 open, so the
    // count is still 0 and the plain EndMark below can close it.
    EXPECT_EQ(thread.GetMarkRunCount(), 0);
    ASSERT_EQ(writer.EndMark(1), 0);
    ASSERT_EQ(thread.GetMarkRunCount(), 1);
    EXPECT_EQ(thread.GetMarkRunAt(0)->GetAttributeCount(), 1);
    // A mark without text between its ends covers the one position where it began.
    ASSERT_EQ(writer.BeginMark(Mark(2, 1)), 0);
    ASSERT_EQ(writer.EndMark(2), 0);
    ASSERT_EQ(thread.GetMarkRunCount(), 2);
    // "abc" fills 0 to 2, so this mark began at 3, the position after the last character, and both
    // its ends stay there.
    EXPECT_EQ(thread.GetMarkRunAt(1)->start, 3);
    EXPECT_EQ(thread.GetMarkRunAt(1)->end, 3);
    // An end without an open mark of the type changes nothing.
    ASSERT_EQ(writer.EndMark(9), 0);
    EXPECT_EQ(thread.GetMarkRunCount(), 2);
}

TEST_F(InStoryDrivers, TheWriterKeepsTemplatesUntilText) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    // A clear before any set changes nothing; empty text adds nothing.
    ASSERT_EQ(writer.ClearCsize(), 0);
    ASSERT_EQ(writer.SetPstyle(W(u"One")), 0);
    ASSERT_EQ(writer.SetPstyle(W(u"Two")), 0);
    ASSERT_EQ(writer.SetCsize(9.0), 0);
    ASSERT_EQ(writer.AddText(ZTWString()), 0);
    // Setting a style or an attribute changes only the writer's pending state; a run is made when
    // text arrives. Of the two styles set before "x", only the last one reaches the thread.
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kParaStyle), 0);
    ASSERT_EQ(writer.AddText(W(u"x")), 0);
    ASSERT_EQ(thread.GetStyleRunCount(InStoryThread::kParaStyle), 1);
    EXPECT_EQ(thread.GetStyleRunAt(InStoryThread::kParaStyle, 0)->paraStyle.name, W(u"Two"));
    // Clearing every attribute starts a run without attributes, which the end removes.
    ASSERT_EQ(writer.ClearCsize(), 0);
    ASSERT_EQ(writer.AddText(W(u"y")), 0);
    // "x" has a run with the size and "y" one with no attributes. EndDocument drops the second,
    // which is why the run of "z" is found at index 1 further down.
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 2);
    ASSERT_EQ(writer.EndDocument(0), 0);
    EXPECT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 1);
    // The font with a face is two attributes, and its clear ends both.
    ASSERT_EQ(writer.SetCfont(W(u"Serif"), W(u"Italic")), 0);
    ASSERT_EQ(writer.AddText(W(u"z")), 0);
    const InTextRunStyle &last = *thread.GetStyleRunAt(InStoryThread::kCharAttr, 1);
    EXPECT_NE(last.FindCharAttribute(0x1B2B), nullptr);
    EXPECT_NE(last.FindCharAttribute(0x1B02), nullptr);
    ASSERT_EQ(writer.ClearCfont(), 0);
    ASSERT_EQ(writer.AddText(W(u"!")), 0);
    EXPECT_EQ(thread.GetStyleRunAt(InStoryThread::kCharAttr, 2)->GetCharAttributeCount(), 0);
}

TEST_F(InStoryDrivers, NestedObjectsWithoutContentAreDroppedAndATargetWithoutTablesGetsOnlyTheAnchor) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    IInTableDriver *table = nullptr;
    ASSERT_EQ(writer.GetTableDriver(table), 0);
    ASSERT_NE(table, nullptr);
    // Nothing was driven into the table, so the release adds no inline run. The writer can hand
    // out a table driver again afterwards.
    ASSERT_EQ(writer.ReleaseTableDriver(), 0);
    IInLayObjDriver *layObj = nullptr;
    ASSERT_EQ(writer.GetLayObjDriver(layObj), 0);
    ASSERT_NE(layObj, nullptr);
    ASSERT_EQ(writer.ReleaseLayObjDriver(), 0);
    EXPECT_EQ(thread.GetInlineRunCount(), 0);

    ASSERT_EQ(writer.GetTableDriver(table), 0);
    DriveTable(*table);
    ASSERT_EQ(writer.ReleaseTableDriver(), 0);
    ASSERT_EQ(writer.AddText(W(u"#")), 0);
    ASSERT_EQ(thread.GetInlineRunCount(), 1);

    InRecordingStoryDriver recorded;
    InStoryReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    // The recorder has no table driver to hand out here. The reader then passes over the table
    // without a Release but still sends its "#", so text positions stay the same for the target.
    EXPECT_EQ(recorded.GetText(), "BeginDocument 1\nGetTableDriver\nAddText \"#\"\nEndDocument 1\n");
}

TEST_F(InStoryDrivers, AReleaseThatCannotAnchorTheTableSaysSo) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    IInTableDriver *table = nullptr;
    ASSERT_EQ(writer.GetTableDriver(table), 0);
    DriveTable(*table);
    int32_t rc = 0;
    {
        // Only the release runs without memory: the table's content was driven in before, and what
        // is left is to anchor it in the thread. The failure comes back from this call, and no run
        // stays behind.
        psys::ScopedAllocFailure failure(0);
        rc = writer.ReleaseTableDriver();
    }
    EXPECT_EQ(rc, 0x70019);
    EXPECT_EQ(thread.GetInlineRunCount(), 0);
}

TEST_F(InStoryDrivers, AStorySendsItsFramesOnceAndAStyleHolderAsOneCharacter) {
    InStory story;
    InStoryWriteDriver writer;
    writer.AttachStory(&story);
    ZTKeyArr ids;
    for (int32_t id : {5, 7, 5})
        ASSERT_EQ(ids.Add(id), 0);
    ASSERT_EQ(writer.SetFrameidlist(ids), 0);
    // The story keeps the list as given, duplicates included: 5, 7, 5 makes three entries. The
    // reader sends an id only the first time it meets it, which gives 5 7.
    ASSERT_EQ(story.frames.GetCount(), 3);
    ASSERT_EQ(writer.AddText(W(u"t")), 0);

    InRecordingStoryDriver recorded;
    InStoryReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadStory(story), 0);
    EXPECT_EQ(recorded.GetText(), "BeginDocument 1\nSetFrameidlist keys(5 7)\nAddText \"t\"\nEndDocument 1\n");

    // Without a story the list is not kept.
    InStoryThread thread;
    InStoryWriteDriver threadOnly;
    threadOnly.AttachStoryThread(&thread);
    EXPECT_EQ(threadOnly.SetFrameidlist(ids), 0);

    // A style holder is a bare list of attributes with no text. The reader sends them around a
    // single "#" as if that character carried them. The third attribute yields no call, and at the
    // end the size is cleared but the character style is not.
    IxAttributeStorage holder;
    auto *size = new (std::nothrow) IxAttributeDouble(0x1B03);
    size->SetValue(11.0);
    ASSERT_EQ(holder.GetList().Add(size), 0);
    auto *style = new (std::nothrow) IxAttributeIdName(0x205);
    style->SetName(W(u"Note"));
    ASSERT_EQ(holder.GetList().Add(style), 0);
    auto *para = new (std::nothrow) IxAttributeDouble(0x1B27);
    ASSERT_EQ(holder.GetList().Add(para), 0);
    InRecordingStoryDriver format;
    InStoryReadDriver formats(&format, 0);
    ASSERT_EQ(formats.ReadStyleAttributes(holder), 0);
    EXPECT_EQ(format.GetText(),
              "BeginDocument 0\nSetCsize 11\nSetCstyle \"Note\"\nAddText \"#\"\nClearCsize\nEndDocument 0\n");
}

} // namespace in_story_drivers_test
