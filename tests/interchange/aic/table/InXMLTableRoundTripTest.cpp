// A table written by the table writer reads back into the same calls and, through a second
// writer, into the same bytes; the reader's structure rules and its mended faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/records/OfflineSlug.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrWriter.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/table/InXMLTable.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "ix/storage/IxNameSlug.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

namespace inxml_table_round_trip_test {

using testsupport::W;

// The driver holds a pointer to the writer and the writer one to the output. Members are
// initialised in declaration order and destroyed in reverse, so this order must stay as it is.
struct TableText {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer{&output};
    InXMLTableWriteDriver driver{&writer};

    std::u16string Text() {
        ZTWString text;
        output.GetText(text, false);
        return testsupport::U(text);
    }
};

// Builds a type 1 slug with five data bytes. With no converter in use it travels as "00 00 00 01
// 5a", the text the hand-checked test expects.
IxStorageData Slug() {
    IxStorageData slug(1);
    // EXPECT instead of ASSERT, since the function returns a value and an ASSERT would not compile
    // in it.
    EXPECT_EQ(slug.GetBuffer().SetSize(5), 0);
    const uint8_t bytes[] = {0, 0, 0, 1, 0x5A};
    for (int i = 0; i < 5; ++i)
        slug.GetBuffer().GetData()[i] = bytes[i];
    return slug;
}

// Sends a small story into the current cell. The inner BeginDocument gets 0 because a cell story
// has no envelope of its own. A driver may answer with no story driver; the content is then
// skipped, but the release is called all the same, just as the reader does.
void CellStory(IInTableDriver &d, const char16_t *text) {
    IInStoryDriver *story = nullptr;
    ASSERT_EQ(d.GetStoryDriver(story), 0);
    if (story) {
        ASSERT_EQ(story->BeginDocument(0), 0);
        ASSERT_EQ(story->SetCsize(9.0), 0);
        // An empty text makes no AddText call. The reader has no text to report for such a cell,
        // so a call here would make the two recordings differ.
        if (*text) {
            ASSERT_EQ(story->AddText(W(text)), 0);
        }
        ASSERT_EQ(story->EndDocument(0), 0);
    }
    ASSERT_EQ(d.ReleaseStoryDriver(), 0);
}

// A 2x2 table whose first cell spans both columns of the header row, in the walker's order.
void Walk(IInTableDriver &d) {
    InColorData cmyk;
    // Of the two gradient colours this one has a space and values, while the default one added
    // later has neither, so both forms have to survive the trip.
    cmyk.SetColorSpace(6);
    ASSERT_EQ(cmyk.AddValue(0.1), 0);
    ASSERT_EQ(cmyk.AddValue(1.0), 0);
    InGradientData gradient;
    ASSERT_EQ(gradient.GetLocations().Add(0.0), 0);
    ASSERT_EQ(gradient.GetLocations().Add(100.0), 0);
    ASSERT_EQ(gradient.GetMidpoints().Add(25.0), 0);
    ASSERT_EQ(gradient.GetColors().AddCopy(cmyk), 0);
    ASSERT_EQ(gradient.GetColors().AddCopy(InColorData()), 0);
    gradient.SetGradientType(1);

    ASSERT_EQ(d.BeginDocument(1), 0);
    // The arguments are columns, rows, heads and feet. The rows count leaves out the header, so
    // one row and one head make the two rows that the loops below describe.
    ASSERT_EQ(d.BeginTable(2, 1, 1, 0), 0);
    ASSERT_EQ(d.SetSlug(Slug()), 0);
    ASSERT_EQ(d.BeginTableAttr(), 0);
    ASSERT_EQ(d.SetTablestyle(W(u"Grid & <more>")), 0);
    ASSERT_EQ(d.SetTaspace(12.0), 0);
    // A negative 16-bit value has to come back with its sign; the reader test further down shows
    // 65535 giving the same -1.
    ASSERT_EQ(d.SetSfh(static_cast<int16_t>(-1)), 0);
    ASSERT_EQ(d.SetTclspfclr(W(u"Black"), 100.0), 0);
    ASSERT_EQ(d.SetTclspfw(1.0), 0);
    ASSERT_EQ(d.SetTclspsclr(W(u"Cyan"), cmyk), 0);
    ASSERT_EQ(d.SetTclspsw(0.25), 0);
    ASSERT_EQ(d.SetTobsclr(W(u"Ramp"), gradient), 0);
    ASSERT_EQ(d.SetTortop(static_cast<int16_t>(1)), 0);
    // The same operation appears again under the columns. It is written as the same element in
    // both groups, so the reader must use the enclosing group to tell which one is meant.
    ASSERT_EQ(d.SetTmaxrscl(3.5), 0);
    ASSERT_EQ(d.SetTso(7), 0);
    ASSERT_EQ(d.EndTableAttr(), 0);
    ASSERT_EQ(d.BeginRowAttr(), 0);
    for (int32_t row = 0; row < 2; ++row) {
        ASSERT_EQ(d.BeginRow(row), 0);
        // The heights are 16.32031 and 17.32031. The first needs all six decimals of the written
        // form, "1.632031e+001", so a shorter form would change the value.
        ASSERT_EQ(d.SetTrwheight(16.32031 + row), 0);
        ASSERT_EQ(d.SetTrowsclr(W(u"Paper"), 20.0), 0);
        ASSERT_EQ(d.EndRow(), 0);
    }
    ASSERT_EQ(d.EndRowAttr(), 0);
    ASSERT_EQ(d.BeginColumnAttr(), 0);
    for (int32_t col = 0; col < 2; ++col) {
        ASSERT_EQ(d.BeginColumn(col), 0);
        ASSERT_EQ(d.SetTclwidth(100.0 * (col + 1)), 0);
        ASSERT_EQ(d.SetTmaxrscl(0.5 + col), 0);
        ASSERT_EQ(d.EndColumn(), 0);
    }
    ASSERT_EQ(d.EndColumnAttr(), 0);
    ASSERT_EQ(d.BeginCellRow(0), 0);
    // The arguments are left, top, width and height. With a width of 2 this cell covers the whole
    // first row, and no second cell is begun there.
    ASSERT_EQ(d.BeginCell(0, 0, 2, 1), 0);
    // A tab in a name survives the attribute value normalisation of the parser.
    ASSERT_EQ(d.SetCellstyle(W(u"Head\tline")), 0);
    ASSERT_EQ(d.SetTcbi(4.0), 0);
    // The point and the four numbers are written into a single attribute as six fields separated
    // by semicolons.
    ASSERT_EQ(d.SetTcgfill(ZTRealPoint(1.0, -2.0), 0.0, 1.0, 0.5, 90.0), 0);
    CellStory(d, u"Title");
    ASSERT_EQ(d.EndCell(), 0);
    ASSERT_EQ(d.EndCellRow(), 0);
    ASSERT_EQ(d.BeginCellRow(1), 0);
    for (int32_t col = 0; col < 2; ++col) {
        ASSERT_EQ(d.BeginCell(col, 1, 1, 1), 0);
        ASSERT_EQ(d.SetTctype(col), 0);
        ASSERT_EQ(d.SetTcfop(static_cast<int16_t>(-2)), 0);
        // The second cell gets an empty story, so its element ends up with attributes and a size
        // but no text.
        CellStory(d, col == 0 ? u"a & <b>" : u"");
        ASSERT_EQ(d.EndCell(), 0);
    }
    ASSERT_EQ(d.EndCellRow(), 0);
    ASSERT_EQ(d.EndTable(), 0);
    ASSERT_EQ(d.EndDocument(1), 0);
}

// Writes the walked table without a slug converter and returns the text, which the tests use as
// their common input.
std::u16string Written() {
    TableText out;
    Walk(out.driver);
    return out.Text();
}

// The parser may hand one run of text over in pieces (consecutive AddText lines count as one),
// and the reader opens a cell's story at the cell's start tag, before the cell attributes that
// the walker calls first: the cell story's opening lines move up to their BeginCell.
std::string Canonical(const std::vector<std::string> &lines) {
    std::vector<std::string> out;
    size_t cell = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        // Stores the index just behind this BeginCell line, which is about to be appended. Zero
        // means that no cell is waiting for its story, and it can never be a real position because
        // of the added one.
        if (line.rfind("BeginCell ", 0) == 0)
            cell = out.size() + 1;
        if (line == "GetStoryDriver" && cell) {
            // Example: BeginCell, SetCellstyle, SetTcbi, GetStoryDriver, BeginDocument 0 becomes
            // BeginCell, GetStoryDriver, BeginDocument 0, SetCellstyle, SetTcbi. Lines recorded
            // from the reader already have this order and are put back where they were, so both
            // sides of a comparison can go through the function.
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(cell), line);
            // The story's BeginDocument moves along with its GetStoryDriver, and the increment of
            // i keeps it from being added a second time.
            if (i + 1 < lines.size() && lines[i + 1] == "BeginDocument 0")
                out.insert(out.begin() + static_cast<std::ptrdiff_t>(cell + 1), lines[++i]);
            cell = 0;
            continue;
        }
        if (line.rfind("AddText \"", 0) == 0 && !out.empty() && out.back().rfind("AddText \"", 0) == 0) {
            // These lines carry no line end, so removing one character takes off the closing
            // quote. The next piece then joins without its nine-character AddText prefix and
            // brings its own closing quote.
            out.back().erase(out.back().size() - 1);
            out.back() += line.substr(9);
            continue;
        }
        out.push_back(line);
    }
    std::string text;
    for (const std::string &line : out)
        text += line + "\n";
    return text;
}

// Reads the text into the recorder and checks the result code against the expected one. The
// recording is returned after a failed read as well, so the failure tests can see how far the
// parse got.
std::string Recorded(const std::u16string &text, InRecordingTableDriver &target, int32_t expected = 0) {
    InXMLTableReadDriver reader(&target);
    EXPECT_EQ(reader.ReadText(W(text)), expected);
    return target.GetText();
}

// Wraps table markup in the smallest envelope the tests need. The namespace text is empty here,
// while the writer's documents carry a fixed one, and the reader accepts both.
std::u16string Document(const std::u16string &table) {
    return u"<?xml version=\"1.0\"?>\n<aic:document name=\"IxTable\" ver=\"3.0\" page=\"0\" xmlns:aic=\"\">" + table +
           u"</aic:document>";
}

TEST(InXMLTableRoundTrip, ReadsBackIntoTheSameCallsAndBytes) {
    InRecordingTableDriver direct;
    Walk(direct);
    const std::u16string first = Written();
    InRecordingTableDriver read;
    (void)Recorded(first, read);
    // Both sides are brought into the same form, because the direct walk opens the cell story
    // after the cell attributes and the reader before them.
    EXPECT_EQ(Canonical(read.GetLines()), Canonical(direct.GetLines()));
    // The mark of a moved cell story: the first cell's lines as the reader drives them.
    EXPECT_NE(
        read.GetText().find("BeginCell 0 0 2 1\nGetStoryDriver\nBeginDocument 0\nSetCellstyle \"Head\\u0009line\"\n"),
        std::string::npos);

    TableText second;
    InXMLTableReadDriver reader(&second.driver);
    ASSERT_EQ(reader.ReadText(W(first)), 0);
    // The reader opens the cell story early, yet the bytes match: the story's BeginDocument with 0
    // writes nothing, and its first element still comes after the cell attributes.
    EXPECT_EQ(second.Text(), first);
}

// A table document in a UTF-8 file reads like its text; a broken file fails the read.
TEST(InXMLTableRoundTrip, ReadsAFile) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string good = folder.Write(
        "t.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<aic:document name=\"IxTable\"><aic:table cols=\"3\">"
                 "<aic:tableattr><aic:tablestyle name=\"\xC3\xA4\"/></aic:tableattr></aic:table></aic:document>");
    InRecordingTableDriver target;
    InXMLTableReadDriver reader(&target);
    // The path is widened one byte to one character, which keeps ASCII paths intact.
    ASSERT_EQ(reader.ReadFile(W(std::u16string(good.begin(), good.end()))), 0);
    EXPECT_EQ(target.GetText(), "BeginDocument 1\nBeginTable 3 0 0 0\nBeginTableAttr\nSetTablestyle \"\\u00e4\"\n"
                                "EndTableAttr\nEndTable\nEndDocument 1\n");

    // The table element is never closed, so the document is not well formed. Just the failure is
    // checked, not which code the parser returns.
    const std::string broken = folder.Write("b.xml", "<aic:document><aic:table></aic:document>");
    InRecordingTableDriver none;
    InXMLTableReadDriver brokenReader(&none);
    EXPECT_NE(brokenReader.ReadFile(W(std::u16string(broken.begin(), broken.end()))), 0);
}

TEST(InXMLTableRoundTrip, WritesTheStructureAndValuesAsHandChecked) {
    const std::u16string text = Written();
    // Compares chosen parts rather than the whole text. Table reals keep the long form with six
    // decimals and three exponent digits, as in "1.200000e+001", whereas the size inside a cell
    // comes from the story writer and is the short "9". The tab in the cell style must appear as a
    // reference.
    for (const char16_t *part :
         {u"<aic:document name=\"IxTable\" ver=\"3.0\" page=\"0\" xmlns:aic=\"urn:vesk:aic\"><aic:table cols=\"2\" "
          u"rows=\"1\" "
          u"heads=\"1\" feet=\"0\"><aic:slug type=\"1\" data=\"00 00 00 01 5a\"/><aic:tableattr>"
          u"<aic:tablestyle name=\"Grid &amp; &lt;more&gt;\"/><aic:taspace val=\"1.200000e+001\"/>"
          u"<aic:sfh val=\"-1\"/>",
          u"<aic:tclspfw val=\"1.000000e+000\"/>", u"<aic:tclspsw val=\"2.500000e-001\"/>",
          u"<aic:tmaxrscl val=\"3.500000e+000\"/><aic:tso val=\"7\"/></aic:tableattr>",
          u"<aic:rattr><aic:row num=\"0\"><aic:trwheight val=\"1.632031e+001\"/>",
          u"<aic:cattr><aic:col num=\"0\"><aic:tclwidth val=\"1.000000e+002\"/>"
          u"<aic:tmaxrscl val=\"5.000000e-001\"/></aic:col>",
          u"<aic:tr num=\"0\"><aic:td l=\"0\" t=\"0\" w=\"2\" h=\"1\"><aic:cellstyle name=\"Head&#9;line\"/>"
          u"<aic:tcbi val=\"4.000000e+000\"/><aic:tcgfill val=\"1.000000e+000;-2.000000e+000;0.000000e+000;"
          u"1.000000e+000;5.000000e-001;9.000000e+001\"/><aic:csize val=\"9\"/>Title</aic:td></aic:tr>",
          u"<aic:td l=\"1\" t=\"1\" w=\"1\" h=\"1\"><aic:tctype val=\"1\"/><aic:tcfop val=\"-2\"/><aic:csize "
          u"val=\"9\"/></aic:td>"
          u"</aic:tr></aic:table></aic:document>"})
        EXPECT_NE(text.find(part), std::u16string::npos) << testsupport::Narrow(W(part));
}

// Table-attribute, row, column and cell elements read only inside their group, and each group's
// begin is called at its start tag.
TEST(InXMLTableRoundTrip, ReadsEachGroupInItsPlaceWithItsBegin) {
    InRecordingTableDriver target;
    // The style, cell and row placed directly under the table are skipped, as are the row height
    // among the table attributes and the column width inside a row. The same tmaxrscl element
    // counts once for the table and once for the column. Row 3 and column 4 are passed on although
    // the table declares one of each: the reader does not compare numbers with counts.
    const std::string lines = Recorded(
        Document(u"<aic:table cols=\"1\" rows=\"1\"><aic:tablestyle name=\"x\"/><aic:td l=\"0\"/>"
                 u"<aic:row num=\"0\"/><aic:tableattr><aic:tmaxrscl val=\"2.5\"/><aic:trwheight val=\"1\"/>"
                 u"</aic:tableattr><aic:rattr><aic:row num=\"3\"><aic:trwheight val=\"5\"/><aic:tclwidth val=\"1\"/>"
                 u"</aic:row></aic:rattr><aic:cattr><aic:col num=\"4\"><aic:tmaxrscl val=\"1e1\"/>"
                 u"</aic:col></aic:cattr></aic:table>"),
        target);
    EXPECT_EQ(
        lines,
        "BeginDocument 1\nBeginTable 1 1 0 0\nBeginTableAttr\nSetTmaxrscl 2.5\nEndTableAttr\nBeginRowAttr\nBeginRow 3\n"
        "SetTrwheight 5\nEndRow\nEndRowAttr\nBeginColumnAttr\nBeginColumn 4\nSetTmaxrscl 10\nEndColumn\n"
        "EndColumnAttr\nEndTable\nEndDocument 1\n");
}

TEST(InXMLTableRoundTrip, MalformedValueReadsAsZeroAndTheRestIsRead) {
    InRecordingTableDriver target;
    // A value is read as far as it makes sense: "abc" gives 0 and "12x" gives 12. The value 65535
    // goes into 16 bits and becomes -1, since 65535 - 65536 = -1. An unknown element is passed
    // over without stopping the read.
    const std::string lines =
        Recorded(Document(u"<aic:table><aic:tableattr><aic:taspace val=\"abc\"/><aic:sfh val=\"65535\"/>"
                          u"<aic:tso val=\"12x\"/><aic:unknown val=\"1\"/><aic:tbspace val=\"-1.5e1\"/></aic:tableattr>"
                          u"</aic:table>"),
                 target);
    EXPECT_EQ(
        lines,
        "BeginDocument 1\nBeginTable 0 0 0 0\nBeginTableAttr\nSetTaspace 0\nSetSfh -1\nSetTso 12\nSetTbspace -15\n"
        "EndTableAttr\nEndTable\nEndDocument 1\n");
}

TEST(InXMLTableRoundTrip, GradientGeometryNeedsFourFields) {
    InRecordingTableDriver target;
    // Three fields are too few, so the fill makes no call at all. In the stroke the empty third
    // field reads as 0 and the seventh is dropped, which gives 1 2 0 4 5 6.
    const std::string lines = Recorded(
        Document(u"<aic:table><aic:tr num=\"0\"><aic:td l=\"1\" t=\"0\" w=\"1\" h=\"1\">"
                 u"<aic:tcgfill val=\"1;2;3\"/><aic:tcgstroke val=\"1;2;;4;5;6;7\"/></aic:td></aic:tr></aic:table>"),
        target);
    EXPECT_EQ(
        lines,
        "BeginDocument 1\nBeginTable 0 0 0 0\nBeginCellRow 0\nBeginCell 1 0 1 1\nGetStoryDriver\nBeginDocument 0\n"
        "SetTcgstroke 1 2 0 4 5 6\nEndDocument 0\nReleaseStoryDriver\nEndCell\nEndCellRow\nEndTable\nEndDocument 1\n");
}

// A failing cell story stops the parse at once, whether it fails to begin, in its text or at its end.
TEST(InXMLTableRoundTrip, FailingCellStoryStopsTheParse) {
    const std::u16string text = Written();
    for (const char *op : {"BeginDocument", "AddText", "EndDocument"}) {
        InRecordingTableDriver target;
        // The failure is set on the story recorder inside the table recorder. Its code must come
        // out of ReadText unchanged, although the error arises one driver further down.
        target.GetStory().FailOn(op, 0x70042);
        const std::string lines = Recorded(text, target, 0x70042);
        // The failure happens in the first cell, so reaching the second row would mean that the
        // parse went on after it.
        EXPECT_EQ(lines.find("BeginCellRow 1"), std::string::npos) << op;
        EXPECT_NE(lines.find(std::string(op)), std::string::npos) << op;
    }
}

// A failing table operation, at a start tag or an end tag, is the read's result and (but for a
// failing release, after which the cell is still ended) its last call.
TEST(InXMLTableRoundTrip, FailingTableOperationStopsTheParse) {
    const std::u16string text = Written();
    // Pairs the operation that fails with the start of the last recorded line. The two differ just
    // for ReleaseStoryDriver, where EndCell still follows the failure.
    const struct {
        const char *op;
        const char *last;
    } cases[] = {{"BeginRowAttr", "BeginRowAttr"},     {"SetTrowsclr", "SetTrowsclr"},    {"SetTcbi", "SetTcbi"},
                 {"GetStoryDriver", "GetStoryDriver"}, {"ReleaseStoryDriver", "EndCell"}, {"EndCell", "EndCell"},
                 {"EndDocument", "EndDocument"}};
    for (const auto &c : cases) {
        InRecordingTableDriver target;
        target.FailOn(c.op, 0x70043);
        (void)Recorded(text, target, 0x70043);
        EXPECT_EQ(target.GetLines().back().rfind(c.last, 0), 0u) << c.op << ": " << target.GetLines().back();
        // The last cell is reached only when the closing EndDocument is what fails. That case also
        // shows that the setting acts on the table recorder alone: the cell stories end with an
        // EndDocument too, and a failure there would have stopped the read in the first cell.
        EXPECT_EQ(std::count(target.GetLines().begin(), target.GetLines().end(), "BeginCell 1 1 1 1"),
                  std::string(c.op) == "EndDocument" ? 1 : 0)
            << c.op;
    }
}

TEST(InXMLTableRoundTrip, DrivesNothingOutsideADocumentAndSkipsStoriesWithoutDriver) {
    InRecordingTableDriver none;
    // The root is not a document element, so the table inside it is ignored. The read still
    // succeeds, since the text is well formed.
    EXPECT_EQ(Recorded(u"<aic:story><aic:table cols=\"1\"/></aic:story>", none), "");

    InRecordingTableDriver storyless;
    // The recorder now hands out no story driver. The size and the text in the cell are dropped,
    // while the cell attribute after them still arrives, and the release is called even though no
    // driver was given. The cell has no position attributes, so all four numbers read as 0.
    storyless.SetStoryless(true);
    const std::string lines =
        Recorded(Document(u"<aic:table><aic:tr num=\"0\"><aic:td><aic:csize val=\"1\"/>text<aic:tcbi val=\"2\"/>"
                          u"</aic:td></aic:tr></aic:table>"),
                 storyless);
    EXPECT_EQ(lines,
              "BeginDocument 1\nBeginTable 0 0 0 0\nBeginCellRow 0\nBeginCell 0 0 0 0\nGetStoryDriver\nSetTcbi 2\n"
              "ReleaseStoryDriver\nEndCell\nEndCellRow\nEndTable\nEndDocument 1\n");
}

TEST(InXMLTableRoundTrip, TableOfHeaderRowsOnlyAndNoDocument) {
    TableText out;
    // With 0 there is no envelope, and the text begins at the table element. Zero rows with two
    // heads is accepted, and each empty attribute group is still written, as a self-closed
    // element.
    ASSERT_EQ(out.driver.BeginDocument(0), 0);
    ASSERT_EQ(out.driver.BeginTable(1, 0, 2, 0), 0);
    ASSERT_EQ(out.driver.BeginTableAttr(), 0);
    ASSERT_EQ(out.driver.EndTableAttr(), 0);
    ASSERT_EQ(out.driver.BeginRowAttr(), 0);
    ASSERT_EQ(out.driver.EndRowAttr(), 0);
    ASSERT_EQ(out.driver.BeginColumnAttr(), 0);
    ASSERT_EQ(out.driver.EndColumnAttr(), 0);
    ASSERT_EQ(out.driver.EndTable(), 0);
    ASSERT_EQ(out.driver.EndDocument(0), 0);
    EXPECT_EQ(out.Text(), u"<aic:table cols=\"1\" rows=\"0\" heads=\"2\" feet=\"0\"><aic:tableattr/><aic:rattr/>"
                          u"<aic:cattr/></aic:table>");
}

// A story writes its inline table in place through a table writer, and the story reader reads it
// back into the story target's table driver, between the text around it.
TEST(InXMLTableRoundTrip, InlineTableInAStoryReadsBackInPlace) {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    InXMLStoryWriteDriver story(&writer);
    // The maker has to be set before a table driver is requested, because without one the story
    // hands out null.
    story.SetTableWriterMaker(&InXMLTableWriteDriver::MakeInline);
    ASSERT_EQ(story.BeginDocument(1), 0);
    ASSERT_EQ(story.AddText(W(u"before")), 0);
    IInTableDriver *table = nullptr;
    ASSERT_EQ(story.GetTableDriver(table), 0);
    ASSERT_NE(table, nullptr);
    // An inline table gets 0 because it stands inside the story's document and must not write a
    // second envelope.
    ASSERT_EQ(table->BeginDocument(0), 0);
    ASSERT_EQ(table->BeginTable(1, 1, 0, 0), 0);
    ASSERT_EQ(table->BeginCellRow(0), 0);
    ASSERT_EQ(table->BeginCell(0, 0, 1, 1), 0);
    CellStory(*table, u"in");
    ASSERT_EQ(table->EndCell(), 0);
    ASSERT_EQ(table->EndCellRow(), 0);
    ASSERT_EQ(table->EndTable(), 0);
    ASSERT_EQ(table->EndDocument(0), 0);
    // The table is released before more story text is added, so that the text goes behind the
    // closed table element.
    ASSERT_EQ(story.ReleaseTableDriver(), 0);
    ASSERT_EQ(story.AddText(W(u"after")), 0);
    ASSERT_EQ(story.EndDocument(1), 0);
    ZTWString written;
    output.GetText(written, false);
    const std::u16string text = testsupport::U(written);
    EXPECT_NE(text.find(u">before<aic:table cols=\"1\" rows=\"1\" heads=\"0\" feet=\"0\"><aic:tr num=\"0\">"
                        u"<aic:td l=\"0\" t=\"0\" w=\"1\" h=\"1\"><aic:csize val=\"9\"/>in</aic:td></aic:tr>"
                        u"</aic:table>after</aic:story>"),
              std::u16string::npos)
        << testsupport::Narrow(written);

    InRecordingStoryDriver storyTarget;
    InRecordingTableDriver tableTarget;
    storyTarget.SetTableDriver(&tableTarget);
    InXMLStoryReadDriver reader(&storyTarget);
    reader.SetInlineTableMaker(&InXMLTable::MakeInline);
    ASSERT_EQ(reader.ReadText(written), 0);
    // The story recorder sees just the request and the release of the table driver, at the table's
    // place between the two texts. The calls in between go to the table recorder.
    EXPECT_EQ(storyTarget.GetText(), "BeginDocument 1\nAddText \"before\"\nGetTableDriver\nReleaseTableDriver\n"
                                     "AddText \"after\"\nEndDocument 1\n");
    // There is no BeginDocument or EndDocument for the table itself: the writer left no trace of
    // them in the text, so the inline reader has none to pass on. The calls with 0 belong to the
    // cell story.
    EXPECT_EQ(tableTarget.GetText(), "BeginTable 1 1 0 0\nBeginCellRow 0\nBeginCell 0 0 1 1\nGetStoryDriver\n"
                                     "BeginDocument 0\nSetCsize 9\nAddText \"in\"\nEndDocument 0\n"
                                     "ReleaseStoryDriver\nEndCell\nEndCellRow\nEndTable\n");

    // A story target without a table driver skips the table whole and never releases one.
    InRecordingStoryDriver tableless;
    InXMLStoryReadDriver skipping(&tableless);
    skipping.SetInlineTableMaker(&InXMLTable::MakeInline);
    ASSERT_EQ(skipping.ReadText(written), 0);
    EXPECT_EQ(tableless.GetText(), "BeginDocument 1\nAddText \"before\"\nGetTableDriver\nAddText \"after\"\n"
                                   "EndDocument 1\n");
}

// The system's own slug converters on a table: a name slug travels as its attributes and reads
// back into the same record; the offline slug, which has no attribute form, travels as its bytes.
TEST(InXMLTableRoundTrip, SlugsTravelThroughTheSystemsSlugConverters) {
    IxNameSlug name(W(u"Box & <1>"));
    // Write is called on both slugs before they are handed to a driver.
    ASSERT_EQ(name.Write(), 0);
    OfflineSlug offline;
    ASSERT_EQ(offline.Write(), 0);
    // One lambda holds the calls for the writer. Its ASSERTs leave the lambda alone, so the code
    // after it runs even when a call has failed.
    auto walk = [&](IInTableDriver &d) {
        ASSERT_EQ(d.BeginDocument(1), 0);
        ASSERT_EQ(d.BeginTable(1, 1, 1, 0), 0);
        ASSERT_EQ(d.SetSlug(name), 0);
        // A table may carry more than one slug. Each gets an element of its own, and the
        // comparison at the end also checks that they return in the same order.
        ASSERT_EQ(d.SetSlug(offline), 0);
        ASSERT_EQ(d.BeginCellRow(0), 0);
        ASSERT_EQ(d.BeginCell(0, 0, 1, 1), 0);
        CellStory(d, u"x");
        ASSERT_EQ(d.EndCell(), 0);
        ASSERT_EQ(d.EndCellRow(), 0);
        ASSERT_EQ(d.EndTable(), 0);
        ASSERT_EQ(d.EndDocument(1), 0);
    };
    VeskSlugsXMLAttrWriter slugWriter;
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    {
        InXMLTableWriteDriver driver(&writer, &slugWriter);
        walk(driver);
    }
    ZTWString written;
    output.GetText(written, false);
    const std::u16string text = testsupport::U(written);
    EXPECT_NE(text.find(u"<aic:slug type=\"2\" name=\"Box &amp; &lt;1&gt;\""), std::u16string::npos) << text.size();
    // The first four data bytes repeat the type number, high byte first: 0x27 is 39. The search
    // stops there and leaves the remaining bytes to the comparison of the recorded calls.
    EXPECT_NE(text.find(u"<aic:slug type=\"39\" data=\"00 00 00 27"), std::u16string::npos);

    VeskSlugsXMLAttrReader slugReader;
    InRecordingTableDriver read;
    InXMLTableReadDriver reader(&read, &slugReader);
    ASSERT_EQ(reader.ReadText(written), 0);
    // This recorder receives nothing but the two SetSlug calls, so its complete list of lines is
    // what the filtered lines of the read have to equal.
    InRecordingTableDriver direct;
    ASSERT_EQ(direct.SetSlug(name), 0);
    ASSERT_EQ(direct.SetSlug(offline), 0);
    std::vector<std::string> slugs;
    for (const std::string &line : read.GetLines())
        if (line.rfind("SetSlug", 0) == 0)
            slugs.push_back(line);
    EXPECT_EQ(slugs, direct.GetLines());
}

} // namespace inxml_table_round_trip_test
