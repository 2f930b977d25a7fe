/*
 * Checks story and table handles that pass their calls to an implementation chosen by kind. The
 * fixtures set the current kind and fill the slots from which a handle takes its implementation
 * when it is made, so these must be in place before the first handle. The tests then edit text,
 * formatting, marks, frames and inline tables through the handle and read the results back. Others
 * cover handles without an implementation, which accept calls and do nothing, and the stored form
 * of a story.
 */
#include "host/values/text/IxStoryInImpl.h"

#include "host/values/text/IxTabObjInImpl.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxTabObj.h"

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTTagReader.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxNameSlug.h"
#include "ix/storage/IxOverflowSlug.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_story_in_impl_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

// The lowest 32-bit integer as a real, returned where the text has no value of the kind asked for.
// A handle without implementation answers 0.0 instead.
constexpr double kNoValue = -2147483648.0;

// Turns each 16-bit unit into one char by keeping its low byte, so the result is right for ASCII
// only. The texts compared here keep to that.
std::string Utf8(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetText()[i]);
    return out;
}

// Start-up as this host leaves it: host kind 1, the host model behind story handles.
class IxStoryInImplTest : public ::testing::Test {
protected:
    static IxStory Story(const char16_t *text) {
        IxStory story;
        // EXPECT and not ASSERT, because the fatal form returns without a value and can't be used
        // in a function that returns one.
        EXPECT_EQ(story.AppendText(ZTWString(text)), 0);
        return story;
    }

    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_host{IxStoryHostSlot, IxStoryInImplFamily};
    // Given no family, so the slot is empty and kind 2 has no implementation behind it.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_xpress{IxStoryXPressSlot};
    // Handles made without a kind use this setting, so it has to stand before a test makes its
    // first story.
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(IxStoryInImplTest, AHandleOfTheCurrentKindAnswersThroughTheHostImplementation) {
    IxStory story;
    ASSERT_NE(story.GetImpl(), nullptr);
    EXPECT_EQ(story.GetLibType(), 1);
    EXPECT_EQ(story.IsEmpty(), 1);
    EXPECT_EQ(story.AppendText(ZTWString(u"Hello")), 0);
    // Position 5 is the end of "Hello", and inserting there works like appending.
    EXPECT_EQ(story.InsertText(5, ZTWString(u" world")), 0);
    EXPECT_EQ(story.InsertText(0, ZTWString(u">")), 0);
    EXPECT_EQ(Utf8(story.GetText()), ">Hello world");
    EXPECT_EQ(story.GetLength(), 12);
    EXPECT_EQ(story.IsEmpty(), 0);
    EXPECT_EQ(story.GetChar(1), u'H');
    // Positions run from 0 to 11, so 12 is just past the end and gives 0.
    EXPECT_EQ(story.GetChar(12), 0);
    EXPECT_EQ(story.SetChar(1, u'J'), 0);
    // A position outside the text is ignored and still reported as success.
    EXPECT_EQ(story.SetChar(40, u'X'), 0);
    EXPECT_EQ(Utf8(story.GetText()), ">Jello world");
    // An empty text changes nothing.
    EXPECT_EQ(story.AppendText(ZTWString()), 0);
    EXPECT_EQ(story.GetLength(), 12);
    // The cast holds because the fixture puts the host family in the slot that kind 1 uses.
    auto *impl = static_cast<IxStoryInImpl *>(story.GetImpl());
    EXPECT_EQ(story.GetData(), impl->GetData());
    EXPECT_EQ(impl->GetStory().thread.length, 12);
}

TEST_F(IxStoryInImplTest, DeleteKeepsToTheText) {
    struct Case {
        int32_t start, length;
        const char *left;
    };
    // A length of -1 means up to the end, and a length reaching too far is cut: from 8, only two
    // of the five characters exist. A negative start, a start at the end, a zero length and any
    // negative length but -1 delete nothing. In each case the call returns 0.
    const Case cases[] = {{5, -1, "01234"},      {8, 5, "01234567"},    {0, 10, ""},          {2, 3, "0156789"},
                          {-1, 3, "0123456789"}, {10, 1, "0123456789"}, {2, 0, "0123456789"}, {0, -2, "0123456789"}};
    for (const Case &c : cases) {
        IxStory story = Story(u"0123456789");
        EXPECT_EQ(story.Delete(c.start, c.length), 0) << c.start << "," << c.length;
        EXPECT_EQ(Utf8(story.GetText()), c.left) << c.start << "," << c.length;
        EXPECT_EQ(story.GetLength(), static_cast<int32_t>(std::string(c.left).size()));
    }
}

// Text runs are the stretches of one formatting, however the text is held: a size over the
// price and a character style over the currency cut "Price 12,50 EUR" into three runs. A run's
// text alone or up to the end comes with its range; a run that is not there gives nothing.
TEST_F(IxStoryInImplTest, TextRunsFollowTheFormattingAndAreReadOneByOneOrToTheEnd) {
    IxStory story = Story(u"Price");
    ASSERT_EQ(story.AppendText(ZTWString(u" 12,50 EU")), 0);
    ASSERT_EQ(story.AppendText(ZTWString(u"R")), 0);
    int32_t start = 99, length = 99;
    // Three pieces were appended separately, yet with no formatting between them they count as one
    // run.
    EXPECT_EQ(Utf8(story.GetText(0, 1, start, length)), "Price 12,50 EUR") << "one formatting, one run";
    EXPECT_EQ(length, 15);
    // The size covers 6 to 10 and the style 11 to 14, which leaves 0 to 5 as a run without either.
    ASSERT_EQ(story.SetFontSize(6, 5, 14.0), 0);
    ASSERT_EQ(story.SetCharStyle(11, 4, ZTWString(u"Currency")), 0);
    // Option 1 gives the run alone and option 0 the text from that run to the end. Run 1 starts at
    // 6, so it has length 5 with option 1 and 9 with option 0.
    const struct {
        int32_t run, option;
        const char *text;
        int32_t start, length;
    } cases[] = {{0, 1, "Price ", 0, 6},          {1, 1, "12,50", 6, 5}, {2, 1, " EUR", 11, 4},
                 {0, 0, "Price 12,50 EUR", 0, 15}, {1, 0, "12,50 EUR", 6, 9}, {3, 1, "", -1, 0},
                 {-1, 1, "", -1, 0}};
    for (const auto &c : cases) {
        // Set anew for each case, so a range left over from the case before can't pass as an
        // answer.
        start = 99;
        length = 99;
        EXPECT_EQ(Utf8(story.GetText(c.run, c.option, start, length)), c.text) << c.run << "/" << c.option;
        EXPECT_EQ(start, c.start) << c.run << "/" << c.option;
        EXPECT_EQ(length, c.length) << c.run << "/" << c.option;
    }
    start = 99;
    length = 99;
    EXPECT_EQ(Utf8(IxStory().GetText(0, 1, start, length)), "");
    EXPECT_EQ(start, -1);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(Utf8(Story(u"").GetText(0, 1, start, length)), "") << "an empty story has no run";
    EXPECT_EQ(start, -1);
}

// Replacing a range puts the new text where the range was, in the formatting of the range's first
// character, and keeps what follows; a start outside the text changes nothing.
TEST_F(IxStoryInImplTest, ReplacingARangeKeepsItsFormattingAndWhatFollows) {
    struct Case {
        int32_t start, length;
        const char16_t *text;
        const char *left;
    };
    // A length of -1 or one that is too large reaches to the end, as in Delete. Unlike there, a
    // start equal to the text length is valid: at 15 the new text is added at the end, while 16
    // and -1 change nothing. An empty text simply removes the range.
    const Case cases[] = {{0, 5, u"Cost", "Cost 12,50 EUR"},      {6, 5, u"9,99", "Price 9,99 EUR"},
                          {0, -1, u"Free", "Free"},                {11, 40, u" USD", "Price 12,50 USD"},
                          {15, 0, u"!", "Price 12,50 EUR!"},       {5, 6, u"", "Price EUR"},
                          {16, 1, u"x", "Price 12,50 EUR"},        {-1, 2, u"x", "Price 12,50 EUR"}};
    for (const Case &c : cases) {
        IxStory story = Story(u"Price 12,50 EUR");
        ASSERT_EQ(story.SetFontSize(6, 5, 14.0), 0);
        EXPECT_EQ(story.ReplaceText(c.start, c.length, ZTWString(c.text)), 0) << c.start << "," << c.length;
        EXPECT_EQ(Utf8(story.GetText()), c.left) << c.start << "," << c.length;
    }
    IxStory story = Story(u"Price 12,50 EUR");
    ASSERT_EQ(story.SetFontSize(6, 5, 14.0), 0);
    ASSERT_EQ(story.ReplaceText(6, 5, ZTWString(u"9,99")), 0);
    int32_t start = 0, length = 0;
    EXPECT_EQ(story.GetFontSize(6, &start, &length), 14.0);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(length, 4) << "the new text alone takes the replaced range's size";
    // The text is now "Price 9,99 EUR", so position 11 is the E of EUR, which never had a size.
    EXPECT_EQ(story.GetFontSize(11), kNoValue);
}

TEST_F(IxStoryInImplTest, FormattingGettersReportTheStretchTheValueHolds) {
    IxStory story = Story(u"0123456789AB");
    int32_t start = 7, length = 7;
    EXPECT_EQ(story.GetFontSize(3, &start, &length), kNoValue);
    // Without a value the range is written as well: start -1 and length 0 replace the 7s.
    EXPECT_EQ(start, -1);
    EXPECT_EQ(length, 0);

    // Two neighbouring calls with the same size form one stretch from 0 to 5, so asking at 1 gives
    // start 0 and length 6.
    EXPECT_EQ(story.SetFontSize(0, 3, 12.0), 0);
    EXPECT_EQ(story.SetFontSize(3, 3, 12.0), 0);
    EXPECT_EQ(story.SetFontSize(7, 2, 12.0), 0);
    EXPECT_EQ(story.GetFontSize(1, &start, &length), 12.0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(length, 6);
    // One character without size between them ends the stretch.
    EXPECT_EQ(story.GetFontSize(8, &start, &length), 12.0);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(story.GetFontSize(6), kNoValue);

    // One string carries family and face, separated by a hash, and the getters return the two
    // parts separately.
    EXPECT_EQ(story.SetFont(0, 4, ZTWString(u"Arial#Bold Italic")), 0);
    EXPECT_EQ(Utf8(story.GetFontName(2)), "Arial");
    EXPECT_EQ(Utf8(story.GetFontFace(2)), "Bold Italic");
    EXPECT_EQ(story.SetTracking(2, 2, 25.0), 0);
    EXPECT_EQ(story.GetTracking(3), 25.0);
    EXPECT_EQ(story.SetCharStyle(0, 2, ZTWString(u"Emphasis")), 0);
    EXPECT_EQ(story.HasCharStyles(), 1);
    EXPECT_EQ(Utf8(story.GetCharStyleName(1)), "Emphasis");

    // Attribute runs go, style runs stay unless all are asked for.
    EXPECT_EQ(story.ClearFormatting(0), 0);
    EXPECT_EQ(story.GetFontSize(1), kNoValue);
    EXPECT_EQ(story.HasCharStyles(), 1);
    // A nonzero argument takes the character styles away too. The text itself is not touched by
    // either call.
    EXPECT_EQ(story.ClearFormatting(1), 0);
    EXPECT_EQ(story.HasCharStyles(), 0);
    EXPECT_EQ(Utf8(story.GetText()), "0123456789AB");
}

TEST(SplitFontNameTest, FamilyBeforeTheFirstHashFaceAfterIt) {
    struct Case {
        const char16_t *text;
        const char *family, *face;
    };
    // Only the first hash separates, so "A#B#C" gives the face "B#C". Without a hash the face is
    // empty, and with a leading one the family is.
    const Case cases[] = {{u"Arial#Bold Italic", "Arial", "Bold Italic"},
                          {u"Arial", "Arial", ""},
                          {u"#Bold", "", "Bold"},
                          {u"A#B#C", "A", "B#C"},
                          {u"", "", ""}};
    for (const Case &c : cases) {
        // Filled beforehand so that an empty part has to be written and not merely left alone.
        ZTWString family(u"stale"), face(u"stale");
        SplitFontName(ZTWString(c.text), family, face);
        EXPECT_EQ(Utf8(family), c.family);
        EXPECT_EQ(Utf8(face), c.face);
    }
}

TEST_F(IxStoryInImplTest, AssignmentComparisonAndKindSwitchWorkOnTheValue) {
    IxStory a = Story(u"first");
    IxStory b;
    EXPECT_EQ(a != b, 1);
    b = a;
    EXPECT_EQ(Utf8(b.GetText()), "first");
    EXPECT_EQ(a != b, 0);
    // Assignment copies the value into b's own implementation, so appending to b below doesn't
    // reach a.
    EXPECT_NE(a.GetImpl(), b.GetImpl());
    EXPECT_EQ(b.AppendText(ZTWString(u"!")), 0);
    EXPECT_EQ(a != b, 1);
    const IxStory copy(b);
    EXPECT_EQ(Utf8(copy.GetText()), "first!");

    // The same kind clears the value and keeps the implementation.
    IIxStory *before = b.GetImpl();
    EXPECT_EQ(b.SetLibType(1), 0);
    EXPECT_EQ(b.GetImpl(), before);
    EXPECT_EQ(b.IsEmpty(), 1);

    // A kind without model leaves no implementation, and none comes back.
    EXPECT_EQ(b.SetLibType(3), 0);
    // Kind 3 drops the implementation, though the call returns 0. Success therefore doesn't mean
    // that the handle is usable.
    EXPECT_EQ(b.GetImpl(), nullptr);
    EXPECT_EQ(b.GetLibType(), 0);
    EXPECT_EQ(b.IsEmpty(), 1);
    EXPECT_EQ(b.SetLibType(1), 0);
    // Neither naming a valid kind nor assigning a working story gives the handle an implementation
    // again. A new handle has to be made instead.
    EXPECT_EQ(b.GetImpl(), nullptr);
    b = a;
    EXPECT_EQ(b.GetImpl(), nullptr);
    // A handle without implementation counts as different from one that has text.
    EXPECT_EQ(a != b, 1);

    // The XPress-style model is not there: switching to it leaves the handle without one.
    IxStory c = Story(u"x");
    EXPECT_EQ(c.SetLibType(2), 0);
    EXPECT_EQ(c.GetImpl(), nullptr);
}

TEST_F(IxStoryInImplTest, AHandleOfAnUnknownKindHasNoImplementationAndAnswersNothing) {
    IxStory host = Story(u"text");
    // Kind -1 is treated like 0 and 3: the handle is made, but reports kind 0.
    for (int32_t kind : {0, 3, -1}) {
        IxStory story(kind);
        EXPECT_EQ(story.GetImpl(), nullptr) << kind;
        EXPECT_EQ(story.GetLibType(), 0);
        EXPECT_EQ(story.IsEmpty(), 1);
        // Edits return 0 even though nothing is stored, as the length of 0 shows.
        EXPECT_EQ(story.AppendText(ZTWString(u"abc")), 0);
        EXPECT_EQ(story.GetLength(), 0);
        EXPECT_TRUE(story.GetText().IsEmpty());
        EXPECT_EQ(story.GetData(), nullptr);
        int32_t start = 5, length = 5;
        // Here the answer is 0.0 and not kNoValue, while the range is still set to -1 and 0.
        EXPECT_EQ(story.GetFontSize(0, &start, &length), 0.0);
        EXPECT_EQ(start, -1);
        EXPECT_EQ(length, 0);
        IxUIDRefList frames;
        // Puts an entry in the list first, to show that GetFrames empties it even when it has no
        // frames to give.
        ASSERT_EQ(frames.Add(IxUIDRef(1, 2)), 0);
        EXPECT_EQ(story.GetFrames(frames), 0);
        EXPECT_EQ(frames.GetCount(), 0);
        // Between handles of different kinds nothing happens.
        EXPECT_EQ(host.AppendStory(story), 0);
        EXPECT_EQ(Utf8(host.GetText()), "text");
    }
    // Before start-up set the kind, handles get none either.
    m_kind.Set(IxHostKind::None);
    EXPECT_EQ(IxStory().GetImpl(), nullptr);
    // Set back so that the next check depends on the empty slot alone.
    m_kind.Set(IxHostKind::Host);
    // Nor when the host model has not filled its slot.
    m_host.Clear();
    EXPECT_EQ(IxStory().GetImpl(), nullptr);
}

TEST_F(IxStoryInImplTest, StoriesAppendAndInsertIntoEachOther) {
    IxStory story = Story(u"ad");
    // Position 1 lies between a and d, so the result is "abcd" before "ef" is appended.
    EXPECT_EQ(story.InsertStory(1, Story(u"bc")), 0);
    EXPECT_EQ(story.AppendStory(Story(u"ef")), 0);
    EXPECT_EQ(Utf8(story.GetText()), "abcdef");
    EXPECT_EQ(story.GetLength(), 6);
}

TEST_F(IxStoryInImplTest, FramesComeBackWithTheirDatabase) {
    IxStory story = Story(u"framed");
    auto *impl = static_cast<IxStoryInImpl *>(story.GetImpl());
    // Frames are added straight to the model behind the handle, and the handle is only used to
    // read them.
    ASSERT_EQ(impl->GetStory().frames.Add(IxUIDRef(9, 12)), 0);
    IxUIDRefList frames;
    ASSERT_EQ(frames.Add(IxUIDRef(1, 1)), 0);
    EXPECT_EQ(story.GetFrames(frames), 0);
    // The entry (1, 1) given in is gone, so the list is replaced and not extended.
    ASSERT_EQ(frames.GetCount(), 1);
    EXPECT_EQ(frames.GetAt(0)->GetDatabase(), 9u);
    EXPECT_EQ(frames.GetAt(0)->GetId(), 12);
}

// Lists the ids found at the outermost level of a stored value. SkipValue passes over each value
// as a whole, so ids nested inside it don't appear. The walk ends when no further tag can be read
// or a value can't be skipped, and in the latter case its id is already in the list.
std::vector<int> TopLevelIds(const std::string &hex) {
    // Declared before the reader, which works on this memory through a pointer, so the bytes
    // outlive it.
    const std::vector<uint8_t> bytes = valuebytes::Bytes(hex);
    PtrReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    reader.Open();
    ZTTagReader tags(reader);
    std::vector<int> ids;
    int16_t id = 0;
    uint16_t textLength = 0;
    while (tags.ReadTag(id, textLength) == 0) {
        ids.push_back(id);
        if (tags.SkipValue() != 0)
            break;
    }
    return ids;
}

TEST_F(IxStoryInImplTest, TheStoredFormIsTheHostMarkerAndTheStory) {
    IxStory empty;
    // An empty story writes the marker alone, and 301 joins it only once there is text.
    EXPECT_EQ(TopLevelIds(WriteHex(*empty.GetData())), (std::vector<int>{4094}));

    IxStory story = Story(u"stored");
    EXPECT_EQ(story.SetFontSize(0, 3, 9.0), 0);
    const std::string hex = WriteHex(*story.GetData());
    EXPECT_EQ(TopLevelIds(hex), (std::vector<int>{4094, 301}));

    // Starts with other text to show that reading replaces the contents and doesn't add to them.
    IxStory back = Story(u"to be replaced");
    ASSERT_EQ(ReadHex(*back.GetData(), hex), 0);
    EXPECT_EQ(Utf8(back.GetText()), "stored");
    EXPECT_EQ(back.GetFontSize(1), 9.0);
    EXPECT_EQ(back != story, 0);

    // A cut stream leaves the story cleared.
    EXPECT_NE(ReadHex(*back.GetData(), hex.substr(0, hex.size() - 9)), 0);
    EXPECT_EQ(back.IsEmpty(), 1);
}

// The table handle with the host tables behind it, as start-up leaves it.
class IxTabObjHandleTest : public IxStoryInImplTest {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_tables{IxTabObjHostSlot, IxTabObjInImplFamily};
    // A separate slot for tables standing inside a story, as opposed to table handles of their
    // own.
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inlineTables{IxTabObjInImplInlineSlot,
                                                                         IxTabObjInImplInlineRoutines};
};

TEST_F(IxTabObjHandleTest, ATableHandleOfTheCurrentKindAnswersThroughTheHostTable) {
    IxTabObj table;
    ASSERT_NE(table.GetImpl(), nullptr);
    EXPECT_EQ(table.GetLibType(), 1);
    EXPECT_EQ(table.IsEmpty(), 1);
    EXPECT_EQ(table.Create(3, 2, 0.0, 0.0), 0);
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetRowCount(), 2);
    // With 0.0 for both sizes each column and row gets 20.0: three columns make 60 and two rows
    // make 40.
    EXPECT_EQ(table.GetWidth(), 60.0);
    EXPECT_EQ(table.GetHeight(), 40.0);
    EXPECT_EQ(table.IsEmpty(), 0);

    // A plain cell is its own extent.
    int32_t fc = -1, fr = -1, lc = -1, lr = -1;
    // Arguments are column, then row. The result 0 says that the cell isn't merged, but the extent
    // is filled in all the same.
    EXPECT_EQ(table.GetCellSpan(2, 1, fc, fr, lc, lr), 0);
    EXPECT_EQ(fc, 2);
    EXPECT_EQ(lr, 1);
    // Merging 2 x 2 and inserting a column inside widens the area to three columns.
    EXPECT_EQ(table.MergeCells(0, 0, 2, 2), 0);
    EXPECT_EQ(table.InsertColumn(1, 0.0), 0);
    // Any cell of the area answers for the whole: (1, 1) reports columns 0 to 2 and rows 0 to 1.
    EXPECT_EQ(table.GetCellSpan(1, 1, fc, fr, lc, lr), 1);
    EXPECT_EQ(fc, 0);
    EXPECT_EQ(fr, 0);
    EXPECT_EQ(lc, 2);
    EXPECT_EQ(lr, 1);
    EXPECT_EQ(table.IsCellFree(2, 0), 0);
    // Merging can be undone from a cell inside the area and not just from its first one. The
    // covered cell (2, 0) is then free again.
    EXPECT_EQ(table.UnmergeCell(1, 1), 0);
    EXPECT_EQ(table.IsCellFree(2, 0), 1);

    IxTabObj copy;
    copy = table;
    EXPECT_EQ(copy != table, 0);
    // Three columns from Create and one inserted. Neither merging nor unmerging changes the count.
    EXPECT_EQ(copy.GetColumnCount(), 4);
}

TEST_F(IxTabObjHandleTest, ATableHandleOfAnUnknownKindHasNoImplementation) {
    // Kind 2 belongs here too, since no table family is put in place for it.
    for (int32_t kind : {0, 2, 3}) {
        IxTabObj table(kind);
        EXPECT_EQ(table.GetImpl(), nullptr) << kind;
        // Returns 0 although no table comes into being, so the column count has to be checked.
        EXPECT_EQ(table.Create(3, 2, 0.0, 0.0), 0);
        EXPECT_EQ(table.GetColumnCount(), 0);
        EXPECT_EQ(table.IsEmpty(), 1);
        // A story of the host kind is not handed to it.
        IxStory story = Story(u"cell");
        EXPECT_EQ(table.SetCellStory(0, 0, story), 0);
    }
}

TEST_F(IxTabObjHandleTest, AStoryCarriesTablesOnPlaceholdersOfTheirOwn) {
    IxStory story = Story(u"ab");
    IxTabObj table;
    ASSERT_EQ(table.Create(2, 1, 0.0, 0.0), 0);
    EXPECT_EQ(story.AppendTable(table), 0);
    EXPECT_EQ(story.InsertTable(0, table), 0);
    // Each table takes up one character of the text, which Utf8 shows as a hash. Length and
    // positions count it like any other.
    EXPECT_EQ(Utf8(story.GetText()), "#ab#");
    EXPECT_EQ(story.CountInlineTables(), 2);
    EXPECT_EQ(story.CountInlineLayObjs(), 0);
    EXPECT_EQ(story.GetInlineTablePos(0), 0);
    // Tables are numbered by their place in the text and not by when they were added: the one
    // appended first is now number 1, at position 3.
    EXPECT_EQ(story.GetInlineTablePos(1), 3);
    // Only 0 and 1 exist, and a number beyond them gives -1.
    EXPECT_EQ(story.GetInlineTablePos(2), -1);

    IxTabObj out;
    EXPECT_EQ(story.GetInlineTable(1, out), 0);
    EXPECT_EQ(out != table, 0);
    ASSERT_EQ(table.InsertRow(0, 0.0), 0);
    // The changed table has to be put back into the story explicitly. It then comes out with two
    // rows, the one from Create and the one inserted.
    EXPECT_EQ(story.SetInlineTable(1, table), 0);
    EXPECT_EQ(story.GetInlineTable(1, out), 0);
    EXPECT_EQ(out.GetRowCount(), 2);

    // The table travels with the story it stands in.
    IxStory copy;
    copy = story;
    EXPECT_EQ(copy != story, 0);
    IxStory longer = Story(u"x");
    EXPECT_EQ(longer.AppendStory(story), 0);
    EXPECT_EQ(longer.CountInlineTables(), 2);
    // The joined text is "x#ab#", so the second placeholder moves from 3 to 4.
    EXPECT_EQ(longer.GetInlineTablePos(1), 4);

    // A table handle without implementation is not taken.
    EXPECT_EQ(story.AppendTable(IxTabObj(0)), 0);
    // Still the four characters of "#ab#", since the refused table left no placeholder behind.
    EXPECT_EQ(story.GetLength(), 4);
}

TEST_F(IxStoryInImplTest, MarksCarryStoredDataOnTheirRange) {
    IxStory story = Story(u"0123456789");
    IxNameSlug name(ZTWString(u"article 17"));
    // Covers positions 2 to 4, so 3 lies inside and 6 behind it.
    EXPECT_EQ(story.SetMark(2, 3, name), 0);

    IxNameSlug found;
    int32_t start = -5, length = -5;
    EXPECT_EQ(story.FindMarkAt(3, start, length, found), 1);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(Utf8(found.GetName()), "article 17");
    start = length = -5;
    EXPECT_EQ(story.FindNextMark(0, start, length, found), 1);
    EXPECT_EQ(start, 2);
    // Backwards too, a mark counts when it ends at or after the position.
    start = length = -5;
    EXPECT_EQ(story.FindPrevMark(1, start, length, found), 1);
    EXPECT_EQ(length, 3);

    // Nothing found: the range given stays as it was.
    start = length = 77;
    // Position 6 lies past the mark's end, and the search at a position doesn't go on to
    // neighbouring marks.
    EXPECT_EQ(story.FindMarkAt(6, start, length, found), 0);
    EXPECT_EQ(start, 77);
    EXPECT_EQ(length, 77);
    IxOverflowSlug other;
    // The kind of slug passed in decides which marks are looked at. The mark holds a name, so
    // asking with an overflow slug finds nothing, though the position is the one that succeeded
    // above.
    EXPECT_EQ(story.FindNextMark(0, start, length, other), 0);
    EXPECT_EQ(start, 77);
    EXPECT_EQ(length, 77);
    EXPECT_EQ(story.FindNextMark(6, start, length, found), 0);
    // The mark ends well before 9, so even the backward search doesn't count it.
    EXPECT_EQ(story.FindPrevMark(9, start, length, found), 0);
    EXPECT_EQ(length, 77);
}

TEST_F(IxStoryInImplTest, FindParaStyleRunWithTheFlagCountsOnlyTheDefaultStyle) {
    IxStory story = Story(u"One\rTwo\rThree\rFour");
    const ZTWString none(InTextStyle::GetNoParagraphStyleName());
    // A length of 1 is enough, because a paragraph style takes in the whole paragraph with its
    // return. The four runs therefore start at 0, 4, 8 and 14.
    ASSERT_EQ(story.SetParaStyle(0, 1, ZTWString(u"Body")), 0);
    ASSERT_EQ(story.SetParaStyle(4, 1, none), 0);
    ASSERT_EQ(story.SetParaStyle(8, 1, ZTWString(u"Head")), 0);
    ASSERT_EQ(story.SetParaStyle(14, 1, ZTWString(u"Body")), 0);
    const struct {
        int32_t firstRun;
        int32_t defaultOnly;
        // A string and not a pointer, since Utf8 returns a temporary that would be gone before the
        // loop reads the case.
        std::string name;
        int32_t start;
        int32_t length;
    } cases[] = {
        {0, 0, "Body", 0, 4},     {1, 0, Utf8(none), 4, 4}, {2, 0, "Head", 8, 6},      {0, 1, Utf8(none), 4, 4},
        {1, 1, Utf8(none), 4, 4}, {2, 1, "", -1, 0},        {-3, 1, Utf8(none), 4, 4},
    };
    // With the flag, the search goes forward from firstRun to the next run in the default style:
    // from 0 it passes Body and stops at 4. The number counts runs of any style, so 1 finds the
    // same run and 2 finds none, giving start -1 and length 0. A negative number starts at the
    // first run.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.firstRun) + " " + std::to_string(c.defaultOnly));
        int32_t start = -7;
        int32_t length = -7;
        EXPECT_EQ(Utf8(story.FindParaStyleRun(c.firstRun, c.defaultOnly, &start, &length)), c.name);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(length, c.length);
    }
}

} // namespace ix_story_in_impl_test
