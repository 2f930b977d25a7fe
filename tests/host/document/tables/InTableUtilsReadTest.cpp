// A host table read into the interchange table: a story "Hello snapshot world" with a table of
// four rows (a header row, two body rows, a footer row) of heights 12, 24, 12, 18 and three
// columns 20, 30, 40 wide, the body's lower right 2 x 2 cells merged; a table style and a cell
// style with their own attributes, and attributes on the table, a row, a column and cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InCellStyle.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableCol.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTableStyle.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxTextRunInline.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/StoryRangeDoc.h"
#include "tests/host/document/storage/StorageHost.h"

namespace in_table_utils_read_test {

using hostsim::HostTables;

// These class ids do double duty: the host creates its attribute objects from them, and cast to
// int32_t they are the ids under which the values read back are looked up.
constexpr ClassID kLeft = 0xB62B, kTop = 0xB62C, kBottom = 0xB62E, kTint = 0xB63E;

// Document, story and frame come from the base, which is built before the members, so workspace
// can already use doc. The constructor then puts the table into the story; the tests add styles
// and attributes themselves where they need them.
struct ReadDoc : hosttest::StoryRangeDoc {
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    UIDRef workspace{doc, doc->GetRootUID()};
    ReadDoc() {
        (void)plugin.GetImpl()->SetLanguage(3, 3);
        // Header and footer rows are counted within rowHeights: four heights less one header and
        // one footer leave two body rows.
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 24, 12, 18};
        spec.headerRows = 1;
        spec.footerRows = 1;
        spec.colWidths = {20, 30, 40};
        // The far bounds are exclusive: 1 to 3 covers rows 1 and 2 and columns 1 and 2.
        spec.merged = {GridArea(1, 1, 3, 3)};
        // Nine texts fill a grid of twelve positions because the merge covers three of them. They
        // go row by row and skip covered positions, so "b" lands in row 2, column 0.
        spec.cellTexts = {u"h1", u"h2", u"h3", u"a", u"merged", u"b", u"f1", u"f2", u"f3"};
        // Position 6 is just after "Hello ", so the table's anchor stands directly before
        // "snapshot".
        table = HostTables::CreateTable(doc, story, 6, spec);
        // A constructor can't use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the test runs on.
        EXPECT_NE(table, kInvalidUID);
    }
    // A list of real attributes made by the host.
    static AttributeBossList List(std::vector<std::pair<ClassID, double>> values) {
        AttributeBossList list;
        for (auto [cls, value] : values) {
            HostInterfacePtr<IAttrTableRealValue> attribute(CreateHostObject(cls, IAttrTableRealValue::kDefaultIID));
            EXPECT_TRUE(attribute);
            attribute->SetRealValue(value);
            list.ApplyAttribute(cls, attribute.Get());
        }
        return list;
    }
    // The Style type picks the command at compile time, and only the matching branch is
    // instantiated. Names are passed in their escaped form.
    template <class Style> UID PutStyle(const char16_t *name, std::vector<std::pair<ClassID, double>> values) {
        Style style;
        style.name = name;
        for (auto [cls, value] : values) {
            auto *a = psys::New<IxAttributeDouble>(static_cast<int32_t>(cls));
            a->SetValue(value);
            EXPECT_EQ(style.attributes.Add(a), 0);
        }
        // Starts out invalid, so a put that fails without setting it is caught by the callers,
        // which compare the returned id with kInvalidUID.
        UIDRef out(doc, kInvalidUID);
        int32_t rc = 0;
        if constexpr (std::is_same_v<Style, InTableStyle>)
            rc = InStyleUtils::PutTableStyle(workspace, style, 0, nullptr, out);
        else
            rc = InStyleUtils::PutCellStyle(workspace, style, 0, nullptr, out);
        EXPECT_EQ(rc, 0);
        return out.GetUID();
    }
    UID table = kInvalidUID;
};

// Returns -1 for an attribute that is absent, which works because the values in these tests are
// all positive. The cast is unchecked: the id asked for must belong to an attribute holding a
// double.
double Real(const IxAttributeArr &list, ClassID cls) {
    const auto *a = static_cast<const IxAttributeDouble *>(FindAttributeById(list, static_cast<int32_t>(cls)));
    return a ? a->GetValue() : -1;
}

// Copies by length, so the result doesn't depend on a terminator, and a null text pointer becomes
// an empty string.
std::u16string Text(const InTableCell &cell) {
    const ZTWString text = cell.thread.GetText();
    return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
}

TEST(InTableUtilsReadTest, RowsColumnsSpansAndTextsComeFromTheHostTable) {
    ReadDoc t;
    IxTabObjInImpl value;
    ASSERT_EQ(InTableDocUtils::GetTableObj(t.Ref(t.table), value, 0), 0);
    // The counts are asserted because the loops below index rows and columns up to them.
    ASSERT_EQ(value.GetRowCount(), 4);
    ASSERT_EQ(value.GetColumnCount(), 3);
    // Row kinds as the value reports them: 1 for the header, 0 for body rows, 2 for the footer.
    const int16_t kinds[] = {1, 0, 0, 2};
    const double heights[] = {12, 24, 12, 18}, widths[] = {20, 30, 40};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(value.rows.GetAt(i)->GetRowKind(), kinds[i]) << i;
        EXPECT_DOUBLE_EQ(value.rows.GetAt(i)->GetHeight(), heights[i]) << i;
    }
    for (int32_t j = 0; j < 3; ++j)
        EXPECT_DOUBLE_EQ(value.columns.GetAt(j)->GetWidth(), widths[j]) << j;
    EXPECT_EQ(value.CountRowsOfKind(0), 2);
    // Positions are given column first, as GetCellAt takes them, but spans row first.
    struct Case {
        int32_t col, row, rowSpan, colSpan;
        std::u16string text;
    };
    for (const Case &c :
         {Case{0, 0, 1, 1, u"h1"}, Case{2, 0, 1, 1, u"h3"}, Case{0, 1, 1, 1, u"a"}, Case{1, 1, 2, 2, u"merged"},
          Case{2, 2, 1, 1, u""}, Case{1, 2, 1, 1, u""}, Case{0, 2, 1, 1, u"b"}, Case{2, 3, 1, 1, u"f3"}}) {
        // Positions under the merge, such as column 2, row 2, still yield a cell: it has spans of
        // 1 and no text, while the text and the 2 x 2 span sit at column 1, row 1.
        const InTableCell *cell = value.GetCellAt(c.col, c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rowSpan, c.rowSpan) << c.col << c.row;
        EXPECT_EQ(cell->columnSpan, c.colSpan) << c.col << c.row;
        EXPECT_EQ(Text(*cell), c.text) << c.col << c.row;
    }
    // Without styles and attributes there is nothing else to read.
    EXPECT_EQ(value.attributes.GetCount(), 0);
    EXPECT_EQ(value.GetCellAt(0, 0)->attributes.GetCount(), 0);
    EXPECT_EQ(value.GetSlugCount(), 0);
    // What is no table reads as an empty value.
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(t.doc, t.frame), value, 0), 0);
    // The value still held four rows from the first read, so zero also shows that reading a text
    // frame clears it, and does so without an error code.
    EXPECT_EQ(value.GetRowCount(), 0);
    EXPECT_EQ(value.GetColumnCount(), 0);
}

TEST(InTableUtilsReadTest, StylesByEscapedNameAndOnlyTheAttributesThatDifferFromThem) {
    ReadDoc t;
    const UID grid = t.PutStyle<InTableStyle>(u"Grid\\\\s", {{kLeft, 4}, {kTop, 5}});
    const UID head = t.PutStyle<InCellStyle>(u"Head", {{kLeft, 1}});
    ASSERT_NE(grid, kInvalidUID);
    ASSERT_NE(head, kInvalidUID);
    HostInterfacePtr<ITableCommandMaker> commands(t.doc, t.table);
    ASSERT_EQ(commands->ApplyTableStyle(UIDRef(t.doc, grid)), 0);
    // Left 4 equals the table style's left and should drop out of the value; top 7 differs from
    // the style's 5 and should stay.
    ASSERT_EQ(commands->ApplyTableAttributes(ReadDoc::List({{kLeft, 4}, {kTop, 7}})), 0);
    // The range is a start and a count: one row, beginning at row 2.
    ASSERT_EQ(commands->ApplyRowAttributes(RowRange(2, 1), ReadDoc::List({{kTint, 30}})), 0);
    // The same 4 as the table style's left, chosen to show that a column keeps it all the same.
    ASSERT_EQ(commands->ApplyColAttributes(ColRange(1, 1), ReadDoc::List({{kLeft, 4}})), 0);
    // Left 1 repeats what the style "Head" holds, bottom 2 is the cell's own.
    ASSERT_EQ(commands->ApplyCellAttributes(GridArea(0, 0, 1, 1), ReadDoc::List({{kLeft, 1}, {kBottom, 2}})), 0);
    HostInterfacePtr<ICellStyleRoutines> cells(UtilsBoss::QueryUtils(0x20202));
    // The style goes on after the cell's own attributes; bottom 2 read back below shows that it
    // leaves them in place.
    ASSERT_EQ(cells->ApplyCellStyle(UIDRef(t.doc, head), UIDRef(t.doc, t.table), GridArea(0, 0, 1, 1), 0, 1), 0);

    IxTabObjInImpl value;
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(t.doc, t.table), value, 0), 0);
    // The host's name holds one backslash; the value the escaped form.
    EXPECT_EQ(value.GetStyleName().Compare(u"Grid\\\\s"), 0);
    EXPECT_EQ(Real(value.attributes, kLeft), -1); // as the style has it
    EXPECT_DOUBLE_EQ(Real(value.attributes, kTop), 7);
    // Rows and columns are read without a style: all their attributes.
    EXPECT_DOUBLE_EQ(Real(value.rows.GetAt(2)->attributes, kTint), 30);
    // Besides them each row holds its height.
    EXPECT_EQ(value.rows.GetAt(1)->attributes.GetCount(), 1);
    EXPECT_DOUBLE_EQ(Real(value.rows.GetAt(1)->attributes, InTableRow::kHeightAttribute), 24);
    // Row 2 holds its height and the tint applied above.
    EXPECT_EQ(value.rows.GetAt(2)->attributes.GetCount(), 2);
    EXPECT_DOUBLE_EQ(Real(value.columns.GetAt(1)->attributes, kLeft), 4);
    const InTableCell *first = value.GetCellAt(0, 0);
    EXPECT_EQ(first->GetCellStyleName().Compare(u"Head"), 0);
    EXPECT_EQ(Real(first->attributes, kLeft), -1);
    EXPECT_DOUBLE_EQ(Real(first->attributes, kBottom), 2);
    EXPECT_TRUE(value.GetCellAt(1, 0)->GetCellStyleName().GetLength() == 0);
    // Reading again gives the same value: the table object is emptied first.
    IxTabObjInImpl again;
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(t.doc, t.table), again, 0), 0);
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(t.doc, t.table), again, 0), 0);
    // Had the second read appended to the first, this object would hold eight rows and differ from
    // the value read once.
    EXPECT_TRUE(again == value);
}

TEST(InTableUtilsReadTest, AStoryReadsItsTableAsOnePlaceholderWithTheTableInline) {
    ReadDoc t;
    InStoryThread thread;
    // Start 0 with length -1 reads the story to its end.
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(t.doc, t.story), thread, 0, -1, 0, nullptr), 0);
    // The anchor's two characters (one per body row) become the one placeholder.
    const ZTWString text = thread.GetText();
    EXPECT_EQ(std::u16string(text.GetText(), size_t(text.GetLength())), u"Hello #snapshot world");
    ASSERT_EQ(thread.GetInlineRunCount(), 1);
    const IxTextRunInline *run = thread.GetInlineRunAt(0);
    // The end is inclusive: a run of one character at position 6 starts and ends there.
    EXPECT_EQ(run->start, 6);
    EXPECT_EQ(run->end, 6);
    EXPECT_EQ(run->type, 2);
    // The cast yields null if the run carries some other kind of object. The table is not freed
    // here.
    auto *inlineTable = dynamic_cast<IxTabObjInImpl *>(run->GetInlineObj());
    ASSERT_NE(inlineTable, nullptr);
    IxTabObjInImpl direct;
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(t.doc, t.table), direct, 0), 0);
    EXPECT_TRUE(*inlineTable == direct);
    EXPECT_EQ(Text(*inlineTable->GetCellAt(1, 1)), u"merged");
    // Read from after the table, the text before it and its placeholder stay out.
    InStoryThread after;
    // Start and length in the host's positions: "Hello " takes 0 to 5, the anchor 6 and 7, so
    // "snapshot" begins at 8 and is 8 characters long.
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(t.doc, t.story), after, 8, 8, 0, nullptr), 0);
    const ZTWString tail = after.GetText();
    EXPECT_EQ(std::u16string(tail.GetText(), size_t(tail.GetLength())), u"snapshot");
    EXPECT_EQ(after.GetInlineRunCount(), 0);
    // The anchor's characters, and with the placeholder left out one fewer.
    HostInterfacePtr<IStoryTextStore> model(t.doc, t.story);
    HostInterfacePtr<IOwnedItemRuns> strand(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID));
    ASSERT_TRUE(strand);
    EXPECT_EQ(InStoryDocUtils::CountOwnedItemChars(UIDRef(t.doc, t.story), 0, 20, strand.Get(), 0), 2);
    // This count turns a host position into one in the value's text: "snapshot" starts at 8 in the
    // story and, less 1, at 7 in "Hello #snapshot world".
    EXPECT_EQ(InStoryDocUtils::CountOwnedItemChars(UIDRef(t.doc, t.story), 0, 20, strand.Get(), 1), 1);
}

TEST(InTableUtilsReadTest, ThePlugInsRecordsOnTheTableComeInTheHostsOrder) {
    // This test builds its own small document, since it needs the storage host's commands to add
    // records to the table.
    storagetest::StorageHost host;
    IDataBase *db = host.driver.NewDocument("records");
    const UID frame = host.driver.TextFrame(db, host.driver.LayerOf(db), PMRect(0, 0, 100, 100));
    const UID story = host.driver.StoryOf(db, frame);
    ASSERT_TRUE(hostsim::HostText::SetPrimaryText(db, story, u"cells"));
    hostsim::TableSpec spec;
    spec.rowHeights = {12};
    spec.colWidths = {20, 20};
    const UID table = HostTables::CreateTable(db, story, 1, spec);
    ASSERT_NE(table, kInvalidUID);
    IxTabObjInImpl value;
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(db, table), value, 0), 0);
    EXPECT_EQ(value.GetSlugCount(), 0);
    std::vector<std::vector<uint8_t>> written;
    for (int32_t type : {901, 902, 903}) {
        storagetest::KeySlug slug(type, type * 10, 1);
        const ZTBuffer bytes = storagetest::Bytes(slug);
        // The bytes are kept in the order they are added, as the expectation for the read below.
        written.push_back(storagetest::ToVector(bytes));
        ASSERT_EQ(storagetest::StorageHost::Run(storagetest::StorageHost::ItemOf(db, table)->CreateAddCmd(bytes)), 0);
    }
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(db, table), value, 0), 0);
    // Asserted before the loop fetches records by index.
    ASSERT_EQ(value.GetSlugCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(storagetest::ToVector(*value.GetSlugAt(i)), written[size_t(i)]) << i;
}

} // namespace in_table_utils_read_test
