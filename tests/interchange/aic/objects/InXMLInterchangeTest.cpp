/*
 * Checks that stories, tables and layout objects exported as aic text or files read back with the
 * same content, and that failed exports and imports are reported. The fixture first puts the host
 * implementations, the colour maker and the interchange routines into their slots and sets the
 * host kind, and the objects the tests build rely on that. A typical test builds a source, exports
 * it, looks into the XML, imports it into a new object and compares. The entry points answer 0 for
 * success, so failure cases ask only for another value and, for imports, that the target kept what
 * it held.
 */
#include "interchange/aic/objects/InXMLInterchange.h"

#include "base/core/misc/ZTRealRect.h"
#include "base/io/file/ZTWPath.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"
#include "tests/support/XmlNamespaceCheck.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace in_xml_interchange_test {

using testsupport::PathOf;
using testsupport::W;

// The id under which the font size is looked up in an attribute list; the tests find it there as
// an IxAttributeDouble.
constexpr int32_t kFontSize = 0x1B03;

// Turns wide text into a std::string, so that it can be compared with plain literals and printed
// in failure messages.
std::string Narrow(const ZTWString &text) {
    return testsupport::Narrow(text);
}

// A new fixture is built for each test, so the slots are filled before its body runs. A test that
// creates stories, tables, boxes or layout objects belongs on this fixture.
class InXMLInterchangeTest : public ::testing::Test {
protected:
    // The size covers positions 0 to 4 only. "Inner" and "Sized" are covered whole, "Framed" keeps
    // its last letter unsized, and for the four letters of "Lost" the longer range is still
    // expected to return 0. The checks are EXPECT because a function returning a value cannot use
    // ASSERT.
    static IxStory Story(const char16_t *text, double size) {
        IxStory story(1);
        EXPECT_EQ(story.AppendText(ZTWString(text)), 0);
        EXPECT_EQ(story.SetFontSize(0, 5, size), 0);
        return story;
    }

    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_tables{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inlineTables{IxTabObjInImplInlineSlot,
                                                                         IxTabObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> m_layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> m_boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxAttributeMaker> m_colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inlineLayObjs{IxLayObjInImplInlineSlot,
                                                                          IxLayObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxInterchangeRoutines> m_routines{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    // Declared last, so the host kind is set once all slots are filled and is the first member to
    // be destroyed.
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(InXMLInterchangeTest, AStoryGoesToTextAndBackWithAndWithoutTheEnvelope) {
    const IxStory story = Story(u"Hello <world> & more", 14.0);
    // The export gets a copy, and the const original stays as the yardstick for the comparison at
    // the end.
    IxStory source(story);
    const struct {
        int32_t contentOnly;
        bool envelope;
    } cases[] = {{0, true}, {1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.contentOnly);
        // The old content shows that the export replaces the string instead of appending to it;
        // the search for "old" below would find a leftover.
        ZTWString text(u"old");
        ASSERT_EQ(StoryToXMLText(source, text, 0, 0, c.contentOnly), 0);
        const std::string xml = Narrow(text);
        // Both sides are truth values, so this asks for the envelope when contentOnly is 0 and for
        // its absence when it is 1.
        EXPECT_EQ(xml.find("<aic:document") != std::string::npos, c.envelope) << xml;
        if (c.envelope) {
            EXPECT_NE(xml.find("xmlns:aic=\"urn:vesk:aic\""), std::string::npos) << xml;
        }
        EXPECT_EQ(xml.find("old"), std::string::npos);

        IxStory back(1);
        // The import gets the same contentOnly value as the export, since it tells the reader
        // whether to expect the envelope.
        ASSERT_EQ(StoryFromXMLText(text, back, 0, 0, c.contentOnly), 0);
        EXPECT_EQ(Narrow(back.GetText()), "Hello <world> & more");
        // Position 1 lies inside the sized range 0 to 4 and position 8 outside it, so the pair
        // shows that the size came back on its own run and did not spread over the whole text.
        EXPECT_EQ(back.GetFontSize(1), 14.0);
        EXPECT_NE(back.GetFontSize(8), 14.0);
        EXPECT_EQ(back != story, 0);
    }
}

TEST_F(InXMLInterchangeTest, AnInlineTableTravelsWithItsStory) {
    IxStory story = Story(u"Before", 12.0);
    IxTabObj table(1);
    ASSERT_EQ(table.Create(2, 3, 25.0, 10.0), 0);
    IxStory cell = Story(u"Inner", 7.0);
    // The first index is the column and the second the row: Create(2, 3) makes two columns and
    // three rows, so (0, 2) is the first column's last row.
    ASSERT_EQ(table.SetCellStory(0, 2, cell), 0);
    ASSERT_EQ(story.AppendTable(table), 0);
    ASSERT_EQ(story.AppendText(ZTWString(u"After")), 0);

    ZTWString text;
    ASSERT_EQ(StoryToXMLText(story, text, 0, 0, 0), 0);
    IxStory back(1);
    ASSERT_EQ(StoryFromXMLText(text, back, 0, 0, 0), 0);
    ASSERT_EQ(back.CountInlineTables(), 1);
    // "Before" fills positions 0 to 5, so the table's place is 6.
    EXPECT_EQ(back.GetInlineTablePos(0), 6);
    IxTabObj backTable(1);
    ASSERT_EQ(back.GetInlineTable(0, backTable), 0);
    EXPECT_EQ(backTable.GetColumnCount(), 2);
    EXPECT_EQ(backTable.GetRowCount(), 3);
    IxStory backCell(1);
    ASSERT_EQ(backTable.GetCellStory(0, 2, backCell), 0);
    EXPECT_EQ(Narrow(backCell.GetText()), "Inner");
    // Equal lengths show that "After" came back as well and that the inline table takes up as much
    // room in the text as it did before.
    EXPECT_EQ(back.GetText().GetLength(), story.GetText().GetLength());
}

// A layout object anchored in a story, or in a table cell's story, comes in with it: the entry
// points give their readers the layout-object maker.
TEST_F(InXMLInterchangeTest, ALayoutObjectAnchoredInAStoryOrACellComesIn) {
    const std::u16string anchored = u"<aic:layobj><aic:pageitemlist><aic:pageitem id=\"4\" type=\"0\" page=\"0\" "
                                    u"layer=\"\"/></aic:pageitemlist></aic:layobj>";
    // This document is written by hand rather than exported, so the test exercises the import side
    // alone. Its layout object stands right behind the six letters of "Before", hence position 6.
    const std::u16string document =
        u"<aic:document xmlns:aic=\"urn:vesk:aic\"><aic:story>Before" + anchored + u"After</aic:story></aic:document>";
    IxStory story(1);
    ASSERT_EQ(StoryFromXMLText(ZTWString(document.c_str()), story, 0, 0, 0), 0);
    ASSERT_EQ(story.CountInlineLayObjs(), 1);
    EXPECT_EQ(story.GetInlineLayObjPos(0), 6);

    testsupport::TempFolder folder("vesk-aic");
    ASSERT_TRUE(folder.Ok());
    IxTabObj table(1);
    ASSERT_EQ(table.Create(2, 2, 30.0, 12.0), 0);
    IxStory cell = Story(u"Inner", 8.0);
    ASSERT_EQ(table.SetCellStory(1, 1, cell), 0);
    ASSERT_EQ(TableToXMLFile(table, PathOf(folder.Local("table.xml")), 0, 0), 0);
    std::string xml = folder.Read("table.xml");
    const size_t inner = xml.find("Inner");
    ASSERT_NE(inner, std::string::npos) << xml;
    // A valid table document is exported first and the layout object spliced into it, two letters
    // into "Inner". The cell then reads "In", the object, "ner", which is why position 2 is
    // expected below. The search result must be checked before this, as an insert past the end
    // throws.
    xml.insert(inner + 2, std::string(anchored.begin(), anchored.end()));
    IxTabObj back(1);
    ASSERT_EQ(TableFromXMLText(W(std::u16string(xml.begin(), xml.end())), back, 0, 0), 0);
    IxStory backCell(1);
    ASSERT_EQ(back.GetCellStory(1, 1, backCell), 0);
    ASSERT_EQ(backCell.CountInlineLayObjs(), 1);
    EXPECT_EQ(backCell.GetInlineLayObjPos(0), 2);
}

// A frame anchored in a story, and one in a table cell's story, go out with the story (or the
// table) and come back where they were, with their own text.
TEST_F(InXMLInterchangeTest, AnInlineFrameInAStoryOrACellTravelsWithItsStory) {
    // The same frame is anchored twice, in the cell's story and in the outer story, so one export
    // carries it at two depths.
    IxLayObj frame(1);
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(10, 10, 110, 60), 1, 1), 0);
    box.SetName(ZTWString(u"Inline"));
    ASSERT_EQ(frame.AddFrame(box, Story(u"Framed", 9.0)), 0);

    IxStory cell = Story(u"Inner", 7.0);
    // The frame is appended before the cell's story is given to the table, and the table is filled
    // before it joins the outer story. The objects are built from the inside out, so that each one
    // is complete when it is handed on.
    ASSERT_EQ(cell.AppendLayObj(frame), 0);
    IxTabObj table(1);
    ASSERT_EQ(table.Create(2, 2, 30.0, 12.0), 0);
    ASSERT_EQ(table.SetCellStory(1, 0, cell), 0);
    IxStory story = Story(u"Before", 12.0);
    ASSERT_EQ(story.AppendLayObj(frame), 0);
    ASSERT_EQ(story.AppendText(ZTWString(u"Mid")), 0);
    ASSERT_EQ(story.AppendTable(table), 0);

    ZTWString text;
    ASSERT_EQ(StoryToXMLText(story, text, 0, 0, 0), 0);
    IxStory back(1);
    ASSERT_EQ(StoryFromXMLText(text, back, 0, 0, 0), 0);
    EXPECT_EQ(back.GetText().GetLength(), story.GetText().GetLength());

    // Takes the first layout object anchored in the given story and returns the text of its one
    // story. It serves the outer story, the cell and the cell read from the file alike, so all
    // three are held to the same text.
    const auto framedText = [](const IxStory &holder) {
        IxLayObj layObj(1);
        EXPECT_EQ(holder.GetInlineLayObj(0, layObj), 0);
        IxStory framed(1);
        EXPECT_EQ(layObj.GetStoryCount(), 1);
        EXPECT_EQ(layObj.GetStory(0, framed), 0);
        return Narrow(framed.GetText());
    };
    ASSERT_EQ(back.CountInlineLayObjs(), 1) << Narrow(text);
    EXPECT_EQ(back.GetInlineLayObjPos(0), 6);
    EXPECT_EQ(framedText(back), "Framed");

    ASSERT_EQ(back.CountInlineTables(), 1);
    IxTabObj backTable(1);
    ASSERT_EQ(back.GetInlineTable(0, backTable), 0);
    IxStory backCell(1);
    ASSERT_EQ(backTable.GetCellStory(1, 0, backCell), 0);
    ASSERT_EQ(backCell.CountInlineLayObjs(), 1) << Narrow(text);
    // The cell's text is "Inner", five letters, so its frame sits at 5, while the outer frame sits
    // at 6 behind "Before".
    EXPECT_EQ(backCell.GetInlineLayObjPos(0), 5);
    EXPECT_EQ(framedText(backCell), "Framed");

    // The table as a document of its own keeps the cell's frame as well.
    testsupport::TempFolder folder("vesk-aic");
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.Local("table.xml");
    ASSERT_EQ(TableToXMLFile(table, PathOf(file), 0, 0), 0);
    IxTabObj tableBack(1);
    ASSERT_EQ(TableFromXMLFile(PathOf(file), tableBack, 0, 0), 0);
    IxStory fileCell(1);
    ASSERT_EQ(tableBack.GetCellStory(1, 0, fileCell), 0);
    ASSERT_EQ(fileCell.CountInlineLayObjs(), 1) << folder.Read("table.xml");
    EXPECT_EQ(framedText(fileCell), "Framed");
}

TEST_F(InXMLInterchangeTest, AFileExportDeclaresTheFixedNamespaceNotItsPathAndReadsBack) {
    testsupport::TempFolder folder("vesk-aic");
    ASSERT_TRUE(folder.Ok());
    IxStory story = Story(u"Filed text", 9.5);
    const std::string file = folder.Local("story.xml");
    ASSERT_EQ(StoryToXMLFile(story, PathOf(file), 0, 0), 0);
    const std::string xml = folder.Read("story.xml");
    EXPECT_NE(xml.find("xmlns:aic=\"urn:vesk:aic\""), std::string::npos) << xml;
    // The folder's path must not occur anywhere in the document, so an export reads the same
    // wherever it is saved.
    EXPECT_EQ(xml.find(folder.Path()), std::string::npos) << xml;

    IxStory back(1);
    ASSERT_EQ(StoryFromXMLFile(PathOf(file), back, 0, 0), 0);
    EXPECT_EQ(Narrow(back.GetText()), "Filed text");
    EXPECT_EQ(back.GetFontSize(0), 9.5);
    EXPECT_EQ(back != story, 0);
}

TEST_F(InXMLInterchangeTest, ExportsToAPlaceThatCannotBeWrittenFail) {
    testsupport::TempFolder folder("vesk-aic");
    ASSERT_TRUE(folder.Ok());
    // The folders missing/dir are never created, so the file cannot be opened for writing and the
    // export fails at the start.
    const ZTWPath nowhere = PathOf(folder.Local("missing/dir/out.xml"));
    IxStory story = Story(u"Lost", 10.0);
    EXPECT_NE(StoryToXMLFile(story, nowhere, 0, 0), 0);
    IxTabObj table(1);
    ASSERT_EQ(table.Create(2, 2, 30.0, 12.0), 0);
    EXPECT_NE(TableToXMLFile(table, nowhere, 0, 0), 0);

    // Reading what was never written fails and leaves the story as it was.
    EXPECT_NE(StoryFromXMLFile(nowhere, story, 0, 0), 0);
    // The story still holds "Lost", so a failed import may not clear its target first.
    EXPECT_EQ(Narrow(story.GetText()), "Lost");
}

// A file that takes the document open but cannot take its bytes (a full disk): the failure shows
// when the document's end is flushed, and every file export reports it.
TEST_F(InXMLInterchangeTest, ExportsToAFullDiskFail) {
    struct stat st;
    // /dev/full is a Linux device that accepts an open and fails writes for lack of space. Where
    // it is absent, or is something other than a character device, the test is skipped, since an
    // export there would not meet a full disk.
    if (stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode))
        GTEST_SKIP() << "no /dev/full";
    const ZTWPath full = PathOf("/dev/full");
    IxStory story = Story(u"Lost", 10.0);
    EXPECT_NE(StoryToXMLFile(story, full, 0, 0), 0);
    IxTabObj table(1);
    ASSERT_EQ(table.Create(2, 2, 30.0, 12.0), 0);
    EXPECT_NE(TableToXMLFile(table, full, 0, 0), 0);
    IxLayObj layObj(1);
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(20, 30, 220, 130), 1, 1), 0);
    ASSERT_EQ(layObj.AddFrame(box, Story(u"Framed", 12.0)), 0);
    // A layout object with a frame and a story completes the set, so the failed flush is checked
    // for all three kinds of file export.
    EXPECT_NE(LayObjToXMLFile(layObj, full, 0, 0), 0);
}

TEST_F(InXMLInterchangeTest, ATableGoesToAFileAndBackUnchanged) {
    testsupport::TempFolder folder("vesk-aic");
    ASSERT_TRUE(folder.Ok());
    IxTabObj table(1);
    ASSERT_EQ(table.Create(3, 2, 40.0, 15.0), 0);
    // One column is changed to 55 while column 0 keeps the 40 given to Create. Reading both back
    // shows that widths are kept column by column and not as one value for the table.
    ASSERT_EQ(table.SetColumnWidth(1, 55.0), 0);
    IxStory cell = Story(u"Cell one", 8.0);
    ASSERT_EQ(table.SetCellStory(1, 1, cell), 0);
    const std::string file = folder.Local("table.xml");
    ASSERT_EQ(TableToXMLFile(table, PathOf(file), 0, 0), 0);
    EXPECT_NE(folder.Read("table.xml").find("xmlns:aic=\"urn:vesk:aic\""), std::string::npos);

    IxTabObj back(1);
    ASSERT_EQ(TableFromXMLFile(PathOf(file), back, 0, 0), 0);
    const std::string xml = folder.Read("table.xml");
    IxTabObj fromText(1);
    // The bytes of the same file go through the text entry point too. Widening them one by one is
    // enough here because the table's content is plain ASCII.
    ASSERT_EQ(TableFromXMLText(W(std::u16string(xml.begin(), xml.end())), fromText, 0, 0), 0);
    // Both imports run through one set of checks, so the file and the text entry points are held
    // to the same result.
    for (const IxTabObj *read : {&back, &fromText}) {
        EXPECT_EQ(read->GetColumnCount(), 3);
        EXPECT_EQ(read->GetRowCount(), 2);
        EXPECT_EQ(read->GetColumnWidth(1), 55.0);
        // The sizes the table was built with come back too, not the reader's defaults.
        EXPECT_EQ(read->GetColumnWidth(0), 40.0);
        EXPECT_EQ(read->GetRowHeight(0), 15.0);
        EXPECT_EQ(read->GetRowHeight(1), 15.0);
        IxStory backCell(1);
        ASSERT_EQ(read->GetCellStory(1, 1, backCell), 0);
        EXPECT_EQ(Narrow(backCell.GetText()), "Cell one");
        EXPECT_EQ(backCell.GetFontSize(0), 8.0);
    }
}

TEST_F(InXMLInterchangeTest, AFormattingPairWrapsNewTextAgain) {
    IxStory styled = Story(u"Sized", 14.0);
    ZTWString opening, closing;
    // The opening part carries the start tags of the formatting and the closing part the matching
    // end tags. The closing part must not be empty, because csize opened in the first needs its
    // end in the second.
    ASSERT_EQ(StoryToXMLParts(styled, opening, closing), 0);
    EXPECT_NE(Narrow(opening).find("csize"), std::string::npos) << Narrow(opening);
    EXPECT_FALSE(closing.IsEmpty());

    IxStory plain(1);
    ASSERT_EQ(plain.AppendText(ZTWString(u"New text")), 0);
    // The story's own text is set between the two parts and read back, so "New text" keeps its
    // words and takes the size of "Sized". Positions 0 and 7 are its first and last letters, which
    // shows the size covers all eight and not just the five of the styled text.
    ASSERT_EQ(StoryFromXMLParts(opening, closing, plain), 0);
    EXPECT_EQ(Narrow(plain.GetText()), "New text");
    EXPECT_EQ(plain.GetFontSize(0), 14.0);
    EXPECT_EQ(plain.GetFontSize(7), 14.0);

    // A pair that does not parse leaves the story whole.
    IxStory kept(1);
    ASSERT_EQ(kept.AppendText(ZTWString(u"Kept")), 0);
    // The opening part breaks off inside its tag, so the combined text cannot be parsed although
    // the closing part is good. The call must fail before it touches the story.
    EXPECT_NE(StoryFromXMLParts(ZTWString(u"<aic:csize"), closing, kept), 0);
    EXPECT_EQ(Narrow(kept.GetText()), "Kept");
}

TEST_F(InXMLInterchangeTest, APairReadsBackIntoAttributes) {
    IxAttributeStorage attributes;
    // An empty pair means no formatting: the call succeeds and the list stays empty. The same
    // storage is filled by the second call below.
    ASSERT_EQ(AttributesFromXMLParts(ZTWString(), ZTWString(), attributes), 0);
    EXPECT_EQ(attributes.GetList().GetCount(), 0);

    IxStory styled = Story(u"Sized", 11.0);
    ZTWString opening, closing;
    ASSERT_EQ(StoryToXMLParts(styled, opening, closing), 0);
    ASSERT_EQ(AttributesFromXMLParts(opening, closing, attributes), 0);
    // The cast gives null both when no attribute has this id and when the one found is of another
    // type, so the single check that follows covers both cases.
    const auto *size = dynamic_cast<const IxAttributeDouble *>(FindAttributeById(attributes.GetList(), kFontSize));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->GetValue(), 11.0);

    // And the attributes make the same pair again.
    ZTWString opening2, closing2;
    // The new pair is judged by reading it into a fresh storage and comparing the size, not by
    // comparing the tag text.
    ASSERT_EQ(TextToXMLParts(&attributes, opening2, closing2), 0);
    IxAttributeStorage again;
    ASSERT_EQ(AttributesFromXMLParts(opening2, closing2, again), 0);
    const auto *size2 = dynamic_cast<const IxAttributeDouble *>(FindAttributeById(again.GetList(), kFontSize));
    ASSERT_NE(size2, nullptr);
    EXPECT_EQ(size2->GetValue(), 11.0);
    // A null attribute pointer is allowed and counts as no formatting. Both strings still hold the
    // pair made above, so finding them empty shows that they are cleared and not merely left
    // alone.
    EXPECT_EQ(TextToXMLParts(nullptr, opening2, closing2), 0);
    EXPECT_TRUE(opening2.IsEmpty());
    EXPECT_TRUE(closing2.IsEmpty());
}

TEST_F(InXMLInterchangeTest, ALayoutObjectGoesToAFileAndBackEqual) {
    testsupport::TempFolder folder("vesk-aic");
    ASSERT_TRUE(folder.Ok());
    IxLayObj layObj(1);
    // Without an implementation behind it the object could not take the boxes added below, so a
    // slot that was not filled is caught here.
    ASSERT_NE(layObj.GetImpl(), nullptr);
    IxBox text(1);
    ASSERT_EQ(text.SetShape(ZTRealRect(20, 30, 220, 130), 1, 1), 0);
    text.SetName(ZTWString(u"Headline"));
    text.MoveBy(ZTRealPoint(0, 0), 1);
    ASSERT_EQ(layObj.AddFrame(text, Story(u"Hello frame", 16.0)), 0);
    IxBox image(1);
    ASSERT_EQ(image.SetShape(ZTRealRect(20, 150, 120, 250), 2, 1), 0);
    ASSERT_EQ(image.SetString(9, ZTWString(u"/images/logo.tif")), 0);
    const int16_t black = 1;
    ASSERT_EQ(image.SetFlag(4, &black), 0);
    ASSERT_EQ(layObj.AddBox(image), 0);

    const std::string file = folder.Local("layout.xml");
    ASSERT_EQ(LayObjToXMLFile(layObj, PathOf(file), 0, 0), 0);
    const std::string xml = folder.Read("layout.xml");
    EXPECT_NE(xml.find("xmlns:aic=\"urn:vesk:aic\""), std::string::npos) << xml;
    // The search is for the temporary folder only; the image's own path, /images/logo.tif, is
    // content and does have to be in the file.
    EXPECT_EQ(xml.find(folder.Path()), std::string::npos);

    IxLayObj back(1);
    ASSERT_EQ(LayObjFromXMLFile(PathOf(file), back, 0, 0), 0);
    EXPECT_EQ(back != layObj, 0);
    ASSERT_EQ(back.GetStoryCount(), 1);
    IxStory story(1);
    ASSERT_EQ(back.GetStory(0, story), 0);
    EXPECT_EQ(Narrow(story.GetText()), "Hello frame");
    IxBox backImage(1);
    // Page items keep the order in which they were added: the text frame is item 0 and the image
    // box item 1. The string is read with the key it was stored under, 9.
    ASSERT_EQ(back.GetPageItemAt(1, backImage), 0);
    ZTWString path;
    ASSERT_EQ(backImage.GetString(9, path), 0);
    EXPECT_EQ(Narrow(path), "/images/logo.tif");

    EXPECT_NE(LayObjToXMLFile(layObj, PathOf(folder.Local("missing/layout.xml")), 0, 0), 0);
    IxLayObj untouched(1);
    EXPECT_NE(LayObjFromXMLFile(PathOf(folder.Local("missing/layout.xml")), untouched, 0, 0), 0);
    // The target was empty before the failed import and must still be empty after it.
    EXPECT_EQ(untouched.IsEmpty(), 1);
}

// Every document the entry points write, to files whose names are no URI and to text, is
// accepted by a namespace-aware parser and still reads back.
TEST_F(InXMLInterchangeTest, EveryDocumentWrittenIsNamespaceWellFormedAndReadsBack) {
    using testsupport::NamespaceForm;
    using testsupport::NamespaceProblems;
    testsupport::TempFolder folder("vesk-aic");
    ASSERT_TRUE(folder.Ok());
    const IxStory story = Story(u"Named & spaced", 12.0);
    IxStory source(story);

    // The name holds a space and the two UTF-8 bytes of a letter outside ASCII, neither of which
    // may stand bare in a URI. A namespace taken from the file name would show up as a problem
    // here.
    const std::string storyName = "my story \xC3\xA4.xml";
    ASSERT_EQ(StoryToXMLFile(source, PathOf(folder.Local(storyName)), 0, 0), 0);
    EXPECT_EQ(NamespaceProblems(folder.Read(storyName), NamespaceForm::Absolute), "");
    IxStory fromFile(1);
    ASSERT_EQ(StoryFromXMLFile(PathOf(folder.Local(storyName)), fromFile, 0, 0), 0);
    EXPECT_EQ(fromFile != story, 0);

    ZTWString text;
    ASSERT_EQ(StoryToXMLText(source, text, 0, 0, 0), 0);
    EXPECT_EQ(NamespaceProblems(text, NamespaceForm::Absolute), "");
    ZTWString content;
    ASSERT_EQ(StoryToXMLText(source, content, 0, 0, 1), 0);
    // Content without the envelope uses the aic prefix but does not declare it, so it is wrapped
    // before the check; on its own it would not be namespace well-formed.
    EXPECT_EQ(NamespaceProblems(InXMLWrapContent(content), NamespaceForm::Absolute), "");
    IxStory fromText(1);
    ASSERT_EQ(StoryFromXMLText(text, fromText, 0, 0, 0), 0);
    EXPECT_EQ(fromText != story, 0);

    IxTabObj table(1);
    ASSERT_EQ(table.Create(2, 1, 30.0, 12.0), 0);
    // The number sign would start a fragment if the name were taken as a URI, and the braces in
    // the layout object's name below are not URI characters at all.
    const std::string tableName = "table #1.xml";
    ASSERT_EQ(TableToXMLFile(table, PathOf(folder.Local(tableName)), 0, 0), 0);
    EXPECT_EQ(NamespaceProblems(folder.Read(tableName), NamespaceForm::Absolute), "");
    IxTabObj tableBack(1);
    ASSERT_EQ(TableFromXMLFile(PathOf(folder.Local(tableName)), tableBack, 0, 0), 0);
    EXPECT_EQ(tableBack.GetColumnCount(), 2);

    IxLayObj layObj(1);
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(20, 30, 220, 130), 1, 1), 0);
    ASSERT_EQ(layObj.AddFrame(box, Story(u"In a frame", 9.0)), 0);
    const std::string layObjName = "layout {1}.xml";
    ASSERT_EQ(LayObjToXMLFile(layObj, PathOf(folder.Local(layObjName)), 0, 0), 0);
    EXPECT_EQ(NamespaceProblems(folder.Read(layObjName), NamespaceForm::Absolute), "");
    IxLayObj layObjBack(1);
    ASSERT_EQ(LayObjFromXMLFile(PathOf(folder.Local(layObjName)), layObjBack, 0, 0), 0);
    // The comparison returns an integer, where 0 means that no difference was found.
    EXPECT_EQ(layObjBack != layObj, 0);
}

} // namespace in_xml_interchange_test
