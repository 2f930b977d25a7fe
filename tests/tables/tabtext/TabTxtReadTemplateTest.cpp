/*
 * Reads a table object into a TabObjDocData template through TabTxt::ReadTextTable and checks what
 * the template then holds: tags with tokens in place of numbers, merged cells as an anchor plus
 * covered places, and cell text cut at placeholders. BuildTable makes the common table, and
 * CellText gives access to a cell's text, which a test fills before reading. The last two tests go
 * below that call and drive the template writer and the story writer directly, with begin and end
 * calls in matching order.
 */
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/TabObjDocCell.h"
#include "tables/document/TabObjDocData.h"
#include "tables/tabtext/IVeskIxTabPlhHandler.h"
#include "tables/tabtext/InNoTabXMLStoryWriteDriver.h"
#include "tables/tabtext/_TabObjDocDataWriterIn.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace tab_txt_read_template_test {

using testsupport::U;

// Carries any mark type with the same one-integer body. That lets it serve as a component mark, as
// a placeholder mark whose content does not fit its type, and as the bare types of the last test.
class TypedMark : public IxStorageData {
public:
    explicit TypedMark(int32_t type) : IxStorageData(type) {}
    bool IsDefault() const override { return false; }
    int32_t ReadMembers(IxReader &reader) override { return reader.ReadInt(key); }
    int32_t WriteMembers(IxWriter &writer) override { return writer.WriteInt(key); }
    int32_t key = 3;
};

class FieldHandler : public IVeskIxTabPlhHandler {
public:
    int32_t TakePlaceholder(const PlhMark &mark) override { return mark.plhfield == 'p' ? 1 : 0; }
};

bool Has(const ZTWString &text, const char16_t *part) {
    return U(text).find(part) != std::u16string::npos;
}

// Three columns; a head row, four body rows and a foot row; a 2x2 merged cell at row 1,
// column 0; a slug on the table.
void BuildTable(IxTabObjInImpl &table) {
    // Arguments run column first here: MergeCells(0, 1, 2, 2) joins columns 0 and 1 of rows 1 and
    // 2, whereas the template's FindCell takes the row first. Row kind 1 is read back as a head
    // row and 2 as a foot row.
    ASSERT_EQ(table.Build(3, 6, 50.0, 20.0), 0);
    table.rows.GetAt(0)->SetRowKind(1);
    table.rows.GetAt(5)->SetRowKind(2);
    ASSERT_EQ(table.MergeCells(0, 1, 2, 2), 0);
    IxBldSlug slug(42, 1, 1);
    ASSERT_EQ(table.SetSlug(slug), 0);
}

// Returns the cell's own thread by reference, so edits change the table that is read afterwards.
InStoryThread &CellText(IxTabObjInImpl &table, int32_t column, int32_t row) {
    return table.GetCellAt(column, row)->thread;
}

TEST(TabTxtReadTemplate, TheTableAndItsRowsAndColumnsBecomeTokenTemplates) {
    IxTabObjInImpl table;
    BuildTable(table);
    TabObjDocData templ;
    ASSERT_EQ(TabTxt::ReadTextTable(table, templ, nullptr), 0);
    EXPECT_EQ(templ.GetRowCount(), 6);
    EXPECT_EQ(templ.GetColumnCount(), 3);
    EXPECT_EQ(templ.HeadRowCount, 1);
    EXPECT_EQ(templ.FootRowCount, 1);
    // An rfind limited to position 0 can only match at the very start, so this is a begins-with
    // test that lets more text follow.
    EXPECT_EQ(U(templ.TableTag).rfind(u"<aic:table cols=\"%C\" rows=\"%B\" heads=\"%T\" feet=\"%F\">", 0), 0u)
        << testsupport::Narrow(templ.TableTag);
    EXPECT_TRUE(Has(templ.TableTag, u"<aic:tableattr"));
    EXPECT_FALSE(Has(templ.TableTag, u"</aic:table>"));
    EXPECT_FALSE(Has(templ.TableTag, u"aic:document"));
    EXPECT_FALSE(Has(templ.TableTag, u"aic:slug"));
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(U(templ.GetRowFormat(i)).rfind(u"<aic:row num=\"%R\"", 0), 0u) << i;
    for (int32_t j = 0; j < 3; ++j)
        EXPECT_EQ(U(templ.GetColumnFormat(j)).rfind(u"<aic:col num=\"%C\"", 0), 0u) << j;
}

// The joins count extra places, not the span: a cell 2 wide and 2 high has HorJoin 1 and VerJoin
// 1. A covered place instead reports its anchor through IsJoined, here row 1 and column 0, and has
// no tag of its own.
TEST(TabTxtReadTemplate, AMergedCellIsAnAnchorWithItsCoveredPlaces) {
    IxTabObjInImpl table;
    BuildTable(table);
    TabObjDocData templ;
    ASSERT_EQ(TabTxt::ReadTextTable(table, templ, nullptr), 0);
    const TabObjDocCell *anchor = templ.FindCell(1, 0);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->HorJoin, 1);
    EXPECT_EQ(anchor->VerJoin, 1);
    int32_t r = 0, c = 0;
    EXPECT_FALSE(anchor->IsJoined(r, c));
    for (const auto &[row, column] : {std::pair{1, 1}, {2, 0}, {2, 1}}) {
        const TabObjDocCell *covered = templ.FindCell(row, column);
        ASSERT_NE(covered, nullptr);
        EXPECT_TRUE(covered->IsJoined(r, c));
        EXPECT_EQ(r, 1);
        EXPECT_EQ(c, 0);
        EXPECT_TRUE(covered->CellTag.IsEmpty());
    }
    EXPECT_EQ(U(anchor->CellTag).rfind(u"<aic:td l=\"%C\" t=\"%R\" w=\"%H\" h=\"%V\">", 0), 0u)
        << testsupport::Narrow(anchor->CellTag);
    EXPECT_EQ(U(anchor->EndTag), u"</aic:td>");
    EXPECT_FALSE(Has(anchor->CellTag, u"aic:tr"));
}

// The marks lie at 0 to 4 (component, "Price"), 7 to 11 (p, "12.50") and 22 (q, "9"). The handler
// takes p alone, so the text falls into one piece before that placeholder and one after it, and
// its own text is in neither.
TEST(TabTxtReadTemplate, ACellsTextIsCutAtItsTakenPlaceholders) {
    IxTabObjInImpl table;
    BuildTable(table);
    InStoryThread &text = CellText(table, 2, 3);
    ASSERT_EQ(text.AppendText(ZTWString(u"Price: 12.50 EUR, old 9 x")), 0);
    PlhMark price('A', 'p');
    ASSERT_EQ(text.SetMark(7, 5, price), 0);
    PlhMark other('A', 'q');
    ASSERT_EQ(text.SetMark(22, 1, other), 0);
    TypedMark component(1);
    ASSERT_EQ(text.SetMark(0, 5, component), 0);
    FieldHandler handler;
    TabObjDocData templ;
    ASSERT_EQ(TabTxt::ReadTextTable(table, templ, &handler), 0);
    const TabObjDocCell *cell = templ.FindCell(3, 2);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->GetPlaceholderCount(), 1);
    EXPECT_EQ(cell->GetPlaceholder(0).plhfield, 'p');
    ASSERT_EQ(cell->GetTextCount(), 2);
    EXPECT_TRUE(Has(cell->GetText(0), u"Price: "));
    EXPECT_FALSE(Has(cell->GetText(0), u"12.50"));
    EXPECT_FALSE(Has(cell->GetText(1), u"12.50"));
    // The untaken placeholder stays in its piece around its text; the component mark is gone.
    const std::u16string after = U(cell->GetText(1));
    EXPECT_NE(after.find(u" EUR, old "), std::u16string::npos);
    EXPECT_NE(after.find(u"<aic:beginmark type=\"2\""), std::u16string::npos) << testsupport::Narrow(cell->GetText(1));
    EXPECT_NE(after.find(u"9"), std::u16string::npos);
    EXPECT_NE(after.find(u"<aic:endmark"), std::u16string::npos);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_FALSE(Has(cell->GetText(i), u"type=\"1\"")) << i;
    EXPECT_FALSE(Has(cell->GetText(0), u"aic:document"));
}

// The broken mark has the placeholder's type but a single integer as its body, so reading it back
// fails. The counts and the table tag must be gone afterwards too, or a caller could take a
// partial template for a finished one.
TEST(TabTxtReadTemplate, AFailedReadLeavesTheTemplateEmpty) {
    IxTabObjInImpl table;
    BuildTable(table);
    InStoryThread &text = CellText(table, 1, 4);
    ASSERT_EQ(text.AppendText(ZTWString(u"abc")), 0);
    // A placeholder mark whose bytes are no placeholder record.
    TypedMark broken(PlhMark::kStorageType);
    ASSERT_EQ(text.SetMark(0, 2, broken), 0);
    TabObjDocData templ;
    EXPECT_NE(TabTxt::ReadTextTable(table, templ, nullptr), 0);
    EXPECT_EQ(templ.GetRowCount(), 0);
    EXPECT_EQ(templ.GetColumnCount(), 0);
    EXPECT_EQ(templ.HeadRowCount, 0);
    EXPECT_TRUE(templ.TableTag.IsEmpty());
    EXPECT_EQ(templ.FindCell(0, 0), nullptr);
}

TEST(TabTxtReadTemplate, AJoinedPlaceWritesIntoNoCell) {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    TabObjDocData templ;
    _TabObjDocDataWriterIn target(&writer, &output, &templ, nullptr);
    // The calls nest: document, table, row, cell, then the story driver, which is released before
    // EndCell. BeginCell takes column, row, width and height, so the first cell covers columns 0
    // and 1.
    ASSERT_EQ(target.BeginDocument(1), 0);
    ASSERT_EQ(target.BeginTable(2, 1, 0, 0), 0);
    ASSERT_EQ(target.BeginCellRow(0), 0);
    ASSERT_EQ(target.BeginCell(0, 0, 2, 1), 0);
    IInStoryDriver *story = nullptr;
    ASSERT_EQ(target.GetStoryDriver(story), 0);
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->BeginDocument(0), 0);
    ASSERT_EQ(story->AddText(ZTWString(u"wide")), 0);
    ASSERT_EQ(story->EndDocument(0), 0);
    ASSERT_EQ(target.ReleaseStoryDriver(), 0);
    ASSERT_EQ(target.EndCell(), 0);
    const ZTWString anchorTag = templ.FindCell(0, 0)->CellTag;
    // The covered place comes again with an attribute of its own.
    ASSERT_EQ(target.BeginCell(1, 0, 1, 1), 0);
    // An attribute set on a covered place must not reach the anchor, whose tag is compared below
    // with the copy saved before this cell began.
    ASSERT_EQ(target.SetCtsgt(50.0), 0);
    ASSERT_EQ(target.GetStoryDriver(story), 0);
    // The variable still held the first cell's driver before the call, so null here shows that the
    // call overwrites it.
    EXPECT_EQ(story, nullptr);
    ASSERT_EQ(target.EndCell(), 0);
    const TabObjDocCell *anchor = templ.FindCell(0, 0);
    EXPECT_EQ(U(anchor->CellTag), U(anchorTag));
    EXPECT_EQ(U(anchor->EndTag), u"</aic:td>");
    ASSERT_EQ(anchor->GetTextCount(), 1);
    EXPECT_EQ(U(anchor->GetText(0)), u"wide");
}

TEST(TabTxtReadTemplate, NoTabStoriesWriteOnlyPlaceholderAndStrikeMarks) {
    struct Case {
        int32_t type;
        bool written;
    };
    // Types 2 and 5 get tags. For the others the begin and end calls succeed and write nothing,
    // yet the text between them goes through.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{4, false}, Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.type);
        ZTXmlWStringOutput output;
        ZTXMLWriter writer(&output);
        InNoTabXMLStoryWriteDriver story(&writer);
        TypedMark mark(c.type);
        ASSERT_EQ(mark.Write(), 0);
        ASSERT_EQ(story.BeginMark(mark), 0);
        ASSERT_EQ(story.AddText(ZTWString(u"x")), 0);
        // Ends the mark once by record and once by type number; neither may write an end tag for a
        // skipped type.
        ASSERT_EQ(story.EndMark(mark), 0);
        ASSERT_EQ(story.EndMark(c.type), 0);
        ZTWString text;
        output.GetText(text, false);
        EXPECT_EQ(Has(text, u"aic:beginmark"), c.written) << testsupport::Narrow(text);
        EXPECT_EQ(Has(text, u"aic:endmark"), c.written);
        EXPECT_TRUE(Has(text, u"x"));
    }
}

} // namespace tab_txt_read_template_test
