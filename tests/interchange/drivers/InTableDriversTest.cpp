// The host table writer fills a table value from a table stream, and the host table reader sends
// the value back as the same stream.
#include <gtest/gtest.h>

#include "DriversTestSupport.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/graphics/InAttributeTableGradient.h"
#include "host/values/text/InTableAttributes.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableCol.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "interchange/drivers/InTableReadDriver.h"
#include "interchange/drivers/InTableWriteDriver.h"
#include "ix/objects/IxAttributeDouble.h"
#include "tests/support/TestText.h"

namespace in_table_drivers_test {

using testsupport::W;

// Sends one fixed call sequence into different receivers and compares the results: a host table, a
// recording of the calls, and a second table rebuilt from the first. Tables are compared whole
// with operator== and streams by their recorded text, so a lost or reordered call shows as a
// difference. DriveTable is that sequence, and CellText adds the nested story calls inside each
// cell. The other tests call the writer directly with sizes and positions out of range, or let a
// story call fail in the middle of a walk. A writer keeps values only once SetTarget has given it
// a table.
class InTableDrivers : public driverstest::HostInlineObjects {};

IxStorageData Slug(uint8_t value) {
    IxStorageData slug(1);
    // The buffer needs its five bytes before the loop writes through GetData. Slug(7) gives the
    // bytes 0, 0, 0, 1, 7.
    EXPECT_EQ(slug.GetBuffer().SetSize(5), 0);
    const uint8_t bytes[] = {0, 0, 0, 1, value};
    for (int i = 0; i < 5; ++i)
        slug.GetBuffer().GetData()[i] = bytes[i];
    return slug;
}

InColorData Color() {
    InColorData color;
    color.SetColorSpace(6);
    // EXPECT is used in the helpers that return a value, because a gtest ASSERT returns without
    // one and compiles only in void functions.
    EXPECT_EQ(color.AddValue(0.5), 0);
    return color;
}

InGradientData Gradient() {
    InGradientData gradient;
    gradient.SetGradientType(2);
    // One location and one colour are added, so both lists hold the same number of entries.
    EXPECT_EQ(gradient.GetLocations().Add(0.0), 0);
    EXPECT_EQ(gradient.GetColors().AddCopy(Color()), 0);
    return gradient;
}

// The story calls nest in the cell: get the driver, begin, text, end, release. Release belongs
// only to a driver that was really handed out. A failed ASSERT leaves just this helper, and
// DriveTable goes on with its next call.
void CellText(IInTableDriver &t, const char16_t *text) {
    IInStoryDriver *story = nullptr;
    ASSERT_EQ(t.GetStoryDriver(story), 0);
    // A writer without a table wants no cell text.
    if (!story)
        return;
    ASSERT_EQ(story->BeginDocument(0), 0);
    ASSERT_EQ(story->AddText(W(text)), 0);
    ASSERT_EQ(story->EndDocument(0), 0);
    ASSERT_EQ(t.ReleaseStoryDriver(), 0);
}

// Three columns, a header row, two body rows and a footer row; attributes of every kind on the
// table, a row, a column and cells; a cell spanning two columns and one spanning two rows.
void DriveTable(IInTableDriver &t) {
    // The 1 must match the second argument of the InTableReadDriver in the first test, since the
    // reader repeats that number in BeginDocument and EndDocument and both recordings are compared
    // as text.
    ASSERT_EQ(t.BeginDocument(1), 0);
    // The arguments are columns, body rows, header rows and footer rows: 2 + 1 + 1 makes 4 rows,
    // and with 3 columns 12 cells.
    ASSERT_EQ(t.BeginTable(3, 2, 1, 1), 0);
    ASSERT_EQ(t.SetSlug(Slug(7)), 0);
    ASSERT_EQ(t.BeginTableAttr(), 0);
    // The setters of each section stand in the order in which the reader sends them back. Swapping
    // two of them would make the recordings differ though the table is the same.
    ASSERT_EQ(t.SetTcdctype(4), 0);
    ASSERT_EQ(t.SetSfh(1), 0);
    ASSERT_EQ(t.SetTablestyle(W(u"Grid")), 0);
    ASSERT_EQ(t.SetTaspace(4.5), 0);
    // A colour name travels either with a tint or with a colour definition. The 0.0 here is a real
    // tint and has to come back as one, unlike the -1.0 in the test of the diagonal tint.
    ASSERT_EQ(t.SetTclfpfclr(W(u"Red"), 0.0), 0);
    ASSERT_EQ(t.SetTclspsclr(W(u"Blue"), Color()), 0);
    ASSERT_EQ(t.SetTobsgc(W(u"Fade"), Gradient()), 0);
    ASSERT_EQ(t.SetTmaxrscl(2.5), 0);
    ASSERT_EQ(t.EndTableAttr(), 0);
    ASSERT_EQ(t.BeginRowAttr(), 0);
    // Row numbers run through all kinds of rows: 0 is the header, 1 and 2 are body rows, 3 is the
    // footer. Rows without attributes are still begun and ended, as the reader does it.
    for (int32_t row = 0; row < 4; ++row) {
        ASSERT_EQ(t.BeginRow(row), 0);
        if (row == 1) {
            ASSERT_EQ(t.SetTrwheight(30.0), 0);
            ASSERT_EQ(t.SetTrowsop(1), 0);
            ASSERT_EQ(t.SetTrowsclr(W(u"Black"), 80.0), 0);
        }
        ASSERT_EQ(t.EndRow(), 0);
    }
    ASSERT_EQ(t.EndRowAttr(), 0);
    ASSERT_EQ(t.BeginColumnAttr(), 0);
    for (int32_t column = 0; column < 3; ++column) {
        ASSERT_EQ(t.BeginColumn(column), 0);
        if (column == 2) {
            ASSERT_EQ(t.SetTclwidth(55.0), 0);
            ASSERT_EQ(t.SetTcolstype(3), 0);
        }
        ASSERT_EQ(t.EndColumn(), 0);
    }
    ASSERT_EQ(t.EndColumnAttr(), 0);
    ASSERT_EQ(t.BeginCellRow(0), 0);
    // The arguments are column, row, column span and row span. This cell covers columns 0 and 1,
    // so the next cell begun in the row is column 2.
    ASSERT_EQ(t.BeginCell(0, 0, 2, 1), 0);
    ASSERT_EQ(t.SetCellstyle(W(u"Head")), 0);
    ASSERT_EQ(t.SetTcfclr(W(u"Yellow"), Color()), 0);
    ASSERT_EQ(t.SetTcgfill(ZTRealPoint(1.0, 2.0), 3.0, 4.0, 5.0, 6.0), 0);
    ASSERT_EQ(t.SetTctsop(1), 0);
    ASSERT_EQ(t.SetTctst(12.0), 0);
    CellText(t, u"wide");
    ASSERT_EQ(t.EndCell(), 0);
    // Spanning two rows, this cell also covers column 2 of row 1.
    ASSERT_EQ(t.BeginCell(2, 0, 1, 2), 0);
    ASSERT_EQ(t.SetTcvj(1), 0);
    CellText(t, u"tall");
    ASSERT_EQ(t.EndCell(), 0);
    ASSERT_EQ(t.EndCellRow(), 0);
    for (int32_t row = 1; row < 4; ++row) {
        ASSERT_EQ(t.BeginCellRow(row), 0);
        // Covered positions are not begun: row 1 sends columns 0 and 1, rows 2 and 3 send all
        // three. With the two cells of row 0 that makes 10 cells begun for the 12 the table holds.
        for (int32_t column = 0; column < (row == 1 ? 2 : 3); ++column) {
            ASSERT_EQ(t.BeginCell(column, row, 1, 1), 0);
            CellText(t, row == 3 ? u"foot" : u"x");
            ASSERT_EQ(t.EndCell(), 0);
        }
        ASSERT_EQ(t.EndCellRow(), 0);
    }
    ASSERT_EQ(t.EndTable(), 0);
    ASSERT_EQ(t.EndDocument(1), 0);
}

TEST_F(InTableDrivers, ATableStreamFillsATableThatReadsBackIntoTheSameStream) {
    IxTabObjInImpl table;
    InTableWriteDriver writer;
    writer.SetTarget(&table);
    DriveTable(writer);
    ASSERT_EQ(table.rows.GetCount(), 4);
    ASSERT_EQ(table.columns.GetCount(), 3);
    // Cells hidden under a span stay in the table, so the count is 3 x 4 and not the number of
    // BeginCell calls.
    ASSERT_EQ(table.cells.GetCount(), 12);
    const int16_t kinds[] = {1, 0, 0, 2};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(table.rows.GetAt(i)->GetRowKind(), kinds[i]) << i;
    // Row 0 was given no height and shows the default of 20.0; only row 1 was set.
    EXPECT_EQ(table.rows.GetAt(0)->GetHeight(), 20.0);
    EXPECT_EQ(table.rows.GetAt(1)->GetHeight(), 30.0);
    EXPECT_EQ(table.columns.GetAt(2)->GetWidth(), 55.0);
    EXPECT_EQ(table.GetCellAt(0, 0)->columnSpan, 2);
    EXPECT_EQ(table.GetCellAt(2, 0)->rowSpan, 2);
    EXPECT_EQ(table.GetCellAt(0, 0)->GetCellStyleName(), W(u"Head"));
    EXPECT_EQ(table.GetStyleName(), W(u"Grid"));
    // GetCellAt takes the column first: this is column 1 of row 2.
    EXPECT_EQ(table.GetCellAt(1, 2)->thread.GetText(), W(u"x"));
    // The short and the real of the top stroke are two attributes.
    ASSERT_NE(table.GetCellAt(0, 0)->attributes.GetCount(), 0);
    EXPECT_EQ(InTableAttributes::Find(table.GetCellAt(0, 0)->attributes, 0xB6BC)->GetType(), IxAttributeType::Short);
    EXPECT_EQ(InTableAttributes::Find(table.GetCellAt(0, 0)->attributes, 0xB6AA)->GetType(), IxAttributeType::Double);
    // The attribute is found by its id alone and then cast to the type stored under that id. A
    // null result stays null through the cast, so the check below still catches a missing
    // gradient.
    const auto *gradient = static_cast<const InAttributeTableGradient *>(
        InTableAttributes::Find(table.GetCellAt(0, 0)->attributes, 0xB6CD));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->GetPoint().y, 2.0);
    EXPECT_EQ(gradient->GetValue4(), 6.0);

    // The expected text is recorded from DriveTable itself, so a change to the sequence needs no
    // second edit here.
    InRecordingTableDriver expected;
    DriveTable(expected);
    InRecordingTableDriver recorded;
    InTableReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadTable(table), 0);
    EXPECT_EQ(recorded.GetText(), expected.GetText());

    // The reader can drive a writer directly, with no text between them. Comparing whole tables
    // also covers the values that are not queried one by one above.
    IxTabObjInImpl copy;
    InTableWriteDriver rebuild;
    rebuild.SetTarget(&copy);
    InTableReadDriver copier(&rebuild, 1);
    ASSERT_EQ(copier.ReadTable(table), 0);
    EXPECT_TRUE(copy == table);
}

TEST_F(InTableDrivers, ATableThroughAicTextBuildsBackIntoAnEqualTable) {
    IxTabObjInImpl table;
    InTableWriteDriver writer;
    writer.SetTarget(&table);
    DriveTable(writer);

    // The way out is table, reader, XML writer, text; the way back is text, parser, writer, second
    // table. The text is fetched only after ReadTable has finished the document.
    ZTXmlWStringOutput output;
    ZTXMLWriter xml(&output);
    InXMLTableWriteDriver aic(&xml);
    InTableReadDriver reader(&aic, 1);
    ASSERT_EQ(reader.ReadTable(table), 0);
    ZTWString text;
    output.GetText(text, false);

    IxTabObjInImpl copy;
    InTableWriteDriver rebuild;
    rebuild.SetTarget(&copy);
    InXMLTableReadDriver parser(&rebuild);
    ASSERT_EQ(parser.ReadText(text), 0) << testsupport::Narrow(text);
    EXPECT_TRUE(copy == table) << testsupport::Narrow(text);
}

// Sizes from a file are checked before anything is allocated: counts whose sum overflows 32 bits,
// negative counts and tables beyond the cap are refused with 0x70035 and leave the table empty.
TEST_F(InTableDrivers, ATableTooLargeOrOfNegativeSizeIsRefusedBeforeItIsMade) {
    struct Case {
        int32_t columns, body, heads, feet;
        int32_t result;
    };
    const int32_t big = INT32_MAX;
    // The first row sum is 1 + 2147483647 = 2147483648, one past the int32_t range; the second is
    // 4294967296, whose low 32 bits are 0. At the cap, 1000 x 100 = 100000 cells pass and 1000 x
    // 101 = 101000 do not. Zero columns do not excuse 200000 rows, although the product is 0.
    const Case cases[] = {
        {2, 1, big, 0, ZTErr::SQL_BLSTRUCT},   // the row count overflowed into a small one
        {1, big, big, 2, ZTErr::SQL_BLSTRUCT}, // ... or into a negative one
        {big, 0, 0, 0, ZTErr::SQL_BLSTRUCT},   // columns alone are made too
        {0, 200000, 0, 0, ZTErr::SQL_BLSTRUCT},
        {1000, 101, 0, 0, ZTErr::SQL_BLSTRUCT},
        {-1, 2, 0, 0, ZTErr::SQL_BLSTRUCT},
        {2, 2, -1, 0, ZTErr::SQL_BLSTRUCT},
        {1000, 100, 0, 0, 0},
        {3, 1, 1, 1, 0},
    };
    for (const Case &c : cases) {
        IxTabObjInImpl table;
        InTableWriteDriver writer;
        writer.SetTarget(&table);
        // A valid table is made first, so the counts below show that a refusal empties a filled
        // table and that an accepted size replaces the old one.
        ASSERT_EQ(writer.BeginTable(3, 2, 0, 0), 0);
        EXPECT_EQ(writer.BeginTable(c.columns, c.body, c.heads, c.feet), c.result) << c.columns << " " << c.body;
        if (c.result) {
            EXPECT_EQ(table.columns.GetCount(), 0);
            EXPECT_EQ(table.rows.GetCount(), 0);
            EXPECT_EQ(table.cells.GetCount(), 0);
        } else {
            EXPECT_EQ(table.columns.GetCount(), c.columns);
            EXPECT_EQ(table.rows.GetCount(), c.body + c.heads + c.feet);
        }
    }
    // Through the reader: the heads of the file that found it.
    IxTabObjInImpl table;
    InTableWriteDriver writer;
    writer.SetTarget(&table);
    InXMLTableReadDriver reader(&writer);
    // The header count is the largest int32_t and one body row is added to it. ReadText hands on
    // the writer's error unchanged.
    EXPECT_EQ(reader.ReadText(W(u"<aic:document><aic:table cols=\"2\" rows=\"1\" heads=\"2147483647\" feet=\"0\">"
                                u"<aic:tr num=\"0\"/></aic:table></aic:document>")),
              ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(table.cells.GetCount(), 0);
}

TEST_F(InTableDrivers, ACellOutsideTheTableTakesNothing) {
    IxTabObjInImpl table;
    InTableWriteDriver writer;
    writer.SetTarget(&table);
    ASSERT_EQ(writer.BeginTable(3, 2, 0, 0), 0);
    // Column 3 of a three-column table must not reach the first cell of the next row.
    for (auto [l, t] : {std::pair{3, 0}, std::pair{-1, 1}, std::pair{0, 2}, std::pair{0, -1}}) {
        // Cells lie row by row, so row x 3 + column would turn (3, 0) into index 3, the first cell
        // of row 1, and (-1, 1) into index 2. Column and row are therefore checked separately. The
        // call still returns 0, which lets the stream go on.
        ASSERT_EQ(writer.BeginCell(l, t, 2, 2), 0);
        EXPECT_EQ(writer.SetTcvj(5), 0);
        IInStoryDriver *story = nullptr;
        EXPECT_EQ(writer.GetStoryDriver(story), 0);
        EXPECT_EQ(story, nullptr);
        ASSERT_EQ(writer.EndCell(), 0);
    }
    // Neither the 5 nor the span of 2 may have reached one of the six cells.
    for (int32_t i = 0; i < table.cells.GetCount(); ++i) {
        EXPECT_EQ(table.GetCell(i)->attributes.GetCount(), 0) << i;
        EXPECT_EQ(table.GetCell(i)->columnSpan, 1) << i;
    }
    // A row outside the table keeps the selection as it was; after EndRow nothing is selected.
    ASSERT_EQ(writer.BeginRow(2), 0);
    // The table has rows 0 and 1, and none was selected before, so this height goes nowhere.
    ASSERT_EQ(writer.SetTrwheight(40.0), 0);
    ASSERT_EQ(writer.BeginRow(1), 0);
    ASSERT_EQ(writer.BeginRow(5), 0);
    // Row 1 is still selected after the refused BeginRow(5) and takes the 40.0.
    ASSERT_EQ(writer.SetTrwheight(40.0), 0);
    ASSERT_EQ(writer.EndRow(), 0);
    ASSERT_EQ(writer.SetTrwheight(50.0), 0);
    EXPECT_EQ(table.rows.GetAt(0)->GetHeight(), 20.0);
    EXPECT_EQ(table.rows.GetAt(1)->GetHeight(), 40.0);
    // A height 0 keeps the row span; slot 189 is kept on the table even inside a column.
    ASSERT_EQ(writer.BeginCell(0, 1, 2, 0), 0);
    // Index 3 is row 1 x 3 + column 0. The column span is taken even though the row span of 0 is
    // ignored.
    EXPECT_EQ(table.GetCell(3)->columnSpan, 2);
    EXPECT_EQ(table.GetCell(3)->rowSpan, 1);
    ASSERT_EQ(writer.BeginColumn(1), 0);
    ASSERT_EQ(writer.SetTmaxrscl(3.0), 0);
    EXPECT_NE(InTableAttributes::Find(table.attributes, 0xB6E0), nullptr);
    EXPECT_EQ(table.columns.GetAt(1)->attributes.GetCount(), 0);
}

TEST_F(InTableDrivers, TheReaderSendsNeitherTheDiagonalTintNorAnEmptyStyle) {
    IxTabObjInImpl table;
    InTableWriteDriver writer;
    writer.SetTarget(&table);
    ASSERT_EQ(writer.BeginTable(1, 0, 2, 0), 0);
    ASSERT_EQ(writer.SetTablestyle(ZTWString()), 0);
    // The cell covers both header rows. Row 1 then has no cell of its own, and the recording shows
    // no BeginCellRow 1.
    ASSERT_EQ(writer.BeginCell(0, 0, 1, 2), 0);
    // The tint is stored, as the Find below shows, so its absence from the recording is the
    // reader's doing.
    ASSERT_EQ(writer.SetTdtint(40.0), 0);
    ASSERT_EQ(writer.SetTcfclr(W(u"Red"), -1.0), 0);
    ASSERT_EQ(writer.EndCell(), 0);
    EXPECT_NE(InTableAttributes::Find(table.GetCellAt(0, 0)->attributes, 0xB6DB), nullptr);

    InRecordingTableDriver recorded;
    recorded.SetStoryless(true);
    InTableReadDriver reader(&recorded, 0);
    ASSERT_EQ(reader.ReadTable(table), 0);
    // All rows are header rows; a colour without a tint goes with its definition; the cell
    // without a story driver gets no text and no release.
    EXPECT_EQ(recorded.GetText(), "BeginDocument 0\nBeginTable 1 0 2 0\nBeginTableAttr\nEndTableAttr\nBeginRowAttr\n"
                                  "BeginRow 0\nEndRow\nBeginRow 1\nEndRow\nEndRowAttr\nBeginColumnAttr\nBeginColumn "
                                  "0\nEndColumn\nEndColumnAttr\nBeginCellRow 0\nBeginCell 0 0 1 2\nSetTcfclr \"Red\" "
                                  "color(0)\nGetStoryDriver\nEndCell\nEndCellRow\nEndTable\nEndDocument 0\n");
}

TEST_F(InTableDrivers, AFailureStopsTheWalkButTheDocumentIsStillEnded) {
    IxTabObjInImpl table;
    InTableWriteDriver writer;
    writer.SetTarget(&table);
    DriveTable(writer);
    InRecordingTableDriver recorded;
    // The first AddText fails, which is the text of the wide cell in row 0.
    recorded.GetStory().FailOn("AddText", 0x70019);
    InTableReadDriver reader(&recorded, 1);
    EXPECT_EQ(reader.ReadTable(table), 0x70019);
    const std::string text = recorded.GetText();
    // What was opened around the failure is closed from the inside out: the story document, the
    // story driver, the table document.
    EXPECT_NE(text.find("AddText \"wide\"\nEndDocument 0\nReleaseStoryDriver\nEndDocument 1\n"), std::string::npos)
        << text;
    // The search also matches EndCellRow, so one check covers both calls.
    EXPECT_EQ(text.find("EndCell"), std::string::npos);

    // A table writer without a table takes everything.
    InTableWriteDriver idle;
    // No SetTarget was called. GetStoryDriver leaves the story null, and CellText returns before
    // its first story call.
    DriveTable(idle);
}

} // namespace in_table_drivers_test
