// Interchange tables put into host stories: a table read from a host story (header and footer
// rows, a merged 2 x 2 area, heights and widths, a table style and cell styles based on each
// other, attributes, cell texts) put into another story reads back equal; the queries find it and
// the cell edits change it; a table without body rows is refused and leaves the story alone.
#include <gtest/gtest.h>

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
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/InTableStyle.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/objects/IxUIDRefList.h"
#include "base/core/misc/ZTRealRect.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/StoryRangeDoc.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/document/storage/StorageHost.h"

namespace in_table_utils_put_test {

using hostsim::HostTables;

// Host classes of cell attributes, used both for applying them in the host and as ids in
// interchange attribute lists. All hold a real number except kFill, which refers to a swatch and
// must not be read as a number.
constexpr ClassID kLeft = 0xB62B, kTop = 0xB62C, kRight = 0xB62D, kBottom = 0xB62E, kFill = 0xB63D, kTint = 0xB63E;

// One document with two stories: the base's story holds the source table and target receives what
// was read from it. Sharing a document means that the styles a table names are already there when
// it is put.
struct PutDoc : hosttest::StoryRangeDoc {
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    // The base is constructed before this initializer runs, so doc is already set. The styles are
    // put through this reference to the document's root object.
    UIDRef workspace{doc, doc->GetRootUID()};
    UID target = kInvalidUID;
    PutDoc() {
        (void)plugin.GetImpl()->SetLanguage(3, 3);
        const UID other = host.TextFrame(doc, host.LayerOf(doc), PMRect(300, 100, 460, 420));
        target = host.StoryOf(doc, other);
        // Index 7 in this text is the gap before "after", where the round trip puts its content.
        EXPECT_TRUE(host.SetStoryText(doc, target, u"Before after"));
    }
    // Makes one host attribute object per pair and gathers them in a list that the table commands
    // accept.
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
    // Puts a style of either kind through the same steps; the kind decides at compile time which
    // put call is used. An empty basedOn means no parent, otherwise it is the parent's name.
    template <class Style>
    UID PutStyle(const char16_t *name, const char16_t *basedOn, std::vector<std::pair<ClassID, double>> values) {
        Style style;
        style.name = name;
        style.baseStyleName = basedOn;
        for (auto [cls, value] : values) {
            // The host class doubles as the attribute's id, which is how Real finds the value
            // again after a table has been read.
            auto *a = psys::New<IxAttributeDouble>(static_cast<int32_t>(cls));
            a->SetValue(value);
            EXPECT_EQ(style.attributes.Add(a), 0);
        }
        UIDRef out(doc, kInvalidUID);
        int32_t rc = 0;
        if constexpr (std::is_same_v<Style, InTableStyle>)
            rc = InStyleUtils::PutTableStyle(workspace, style, 0, nullptr, out);
        else
            rc = InStyleUtils::PutCellStyle(workspace, style, 0, nullptr, out);
        EXPECT_EQ(rc, 0);
        return out.GetUID();
    }
    // The source: a table at 6 of the first story with everything the writer gives a table.
    UID SourceTable() {
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 24, 12, 18};
        // One header and one footer row leave rows 1 and 2 as body rows, and the merged area lies
        // wholly within them.
        spec.headerRows = 1;
        spec.footerRows = 1;
        spec.colWidths = {20, 30, 40};
        spec.merged = {GridArea(1, 1, 3, 3)};
        // Twelve positions less the three covered ones make nine texts. Row 1 gives "a" and
        // "merged", row 2 just "b".
        spec.cellTexts = {u"h1", u"h2", u"h3", u"a", u"merged", u"b", u"f1", u"f2", u"f3"};
        const UID table = HostTables::CreateTable(doc, story, 6, spec);
        EXPECT_NE(table, kInvalidUID);
        const UID grid = PutStyle<InTableStyle>(u"Frames\\Grid", u"", {{kLeft, 4}, {kTop, 5}});
        // The head style goes first because the body style names it as its base.
        const UID head = PutStyle<InCellStyle>(u"Cells\\Head", u"", {{kLeft, 1}});
        const UID body = PutStyle<InCellStyle>(u"Cells\\Body", u"Cells\\Head", {{kTop, 3}});
        EXPECT_NE(body, kInvalidUID);
        HostInterfacePtr<ITableCommandMaker> commands(doc, table);
        EXPECT_EQ(commands->ApplyTableStyle(UIDRef(doc, grid)), 0);
        EXPECT_EQ(commands->ApplyTableAttributes(List({{kTop, 7}})), 0);
        // The range is start and count: row 2 alone. In the next line it is column 1 alone.
        EXPECT_EQ(commands->ApplyRowAttributes(RowRange(2, 1), List({{kTint, 30}})), 0);
        EXPECT_EQ(commands->ApplyColAttributes(ColRange(1, 1), List({{kLeft, 6}})), 0);
        EXPECT_EQ(commands->ApplyCellAttributes(GridArea(0, 0, 1, 1), List({{kBottom, 2}})), 0);
        HostInterfacePtr<ICellStyleRoutines> cells(UtilsBoss::QueryUtils(0x20202));
        // The areas are top, left, bottom, right with exclusive ends: here the whole header row,
        // in the next call the single position (1, 1), where the merged cell begins.
        EXPECT_EQ(cells->ApplyCellStyle(UIDRef(doc, head), UIDRef(doc, table), GridArea(0, 0, 1, 3), 0, 1), 0);
        EXPECT_EQ(cells->ApplyCellStyle(UIDRef(doc, body), UIDRef(doc, table), GridArea(1, 1, 2, 2), 0, 1), 0);
        return table;
    }
    // The primary text without the cell texts that follow it. The first thread includes a closing
    // paragraph character, which the - 1 takes off.
    std::u16string Primary(UID of) const {
        const auto threads = hostsim::HostText::GetThreads(doc, of);
        return hostsim::HostText::GetText(doc, of).substr(0, size_t(threads.front().second - 1));
    }
};

// Null unless the thread has exactly one inline run and its object is a table, so callers can
// assert on the pointer instead of checking both conditions.
const IxTabObjInImpl *InlineTable(const InStoryThread &thread) {
    return thread.GetInlineRunCount() == 1 ? dynamic_cast<IxTabObjInImpl *>(thread.GetInlineRunAt(0)->GetInlineObj())
                                           : nullptr;
}

// Builds a thread from one string run. The run's end is inclusive while the thread's length is a
// count: "wide" gives a run from 0 to 3 and length 4. The text must not be empty, or the run would
// end at -1.
InStoryThread Thread(const std::u16string &text) {
    InStoryThread thread;
    auto *run = psys::New<IxTextRunString>(0, static_cast<int32_t>(text.size()) - 1);
    run->SetText(ZTWString(text.data(), static_cast<int32_t>(text.size())));
    EXPECT_EQ(thread.AddStringRun(run), 0);
    thread.length = static_cast<int32_t>(text.size());
    return thread;
}

// The cast is unchecked, so this may be called just for classes held as numbers. The fill is
// therefore looked up with FindAttributeById instead.
double Real(const IxAttributeArr &list, ClassID cls) {
    const auto *a = static_cast<const IxAttributeDouble *>(FindAttributeById(list, static_cast<int32_t>(cls)));
    return a ? a->GetValue() : -1;
}

TEST(InTableUtilsPutTest, AStoryWithATableReadsBackEqualAndTheQueriesAndCellEditsReachIt) {
    PutDoc t;
    (void)t.SourceTable();
    InStoryThread source;
    // The interchange value is taken from a real host story and not built by hand, so it contains
    // what the reader produces for such a table.
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(t.doc, t.story), source, 0, -1, 0, nullptr), 0);
    const IxTabObjInImpl *sent = InlineTable(source);
    ASSERT_NE(sent, nullptr);
    ASSERT_EQ(sent->GetCellAt(1, 1)->rowSpan, 2);

    int32_t inserted = 0;
    // The content goes in before "after". The call reports how many characters it inserted, and
    // the later reads use that count as their range.
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(source, UIDRef(t.doc, t.target), 7, nullptr, &inserted, nullptr), 0);
    const std::vector<UID> tables = HostTables::GetTables(t.doc, t.target);
    ASSERT_EQ(tables.size(), 1u);
    // The placeholder gave way to the anchor's two body-row characters.
    EXPECT_EQ(t.Primary(t.target).substr(0, 13), u"Before Hello ");

    InStoryThread back;
    // Reads exactly the inserted stretch, from 7 on. Positions in the result count from the start
    // of the read, so both inline runs start at 6 although the host anchors differ.
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(UIDRef(t.doc, t.target), back, 7, inserted, 0, nullptr), 0);
    EXPECT_EQ(back.GetText().Compare(source.GetText()), 0);
    const IxTabObjInImpl *read = InlineTable(back);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(back.GetInlineRunAt(0)->start, source.GetInlineRunAt(0)->start);
    // Compares the tables as a whole. The checks after it name single values, so that two tables
    // that had both lost them would not pass as equal.
    EXPECT_TRUE(*read == *sent);
    // GetCellAt takes the column first: column 1 of the header row, then the merged cell.
    EXPECT_EQ(read->GetCellAt(1, 0)->GetCellStyleName().Compare(u"Cells\\Head"), 0);
    EXPECT_EQ(read->GetCellAt(1, 1)->GetCellStyleName().Compare(u"Cells\\Body"), 0);
    EXPECT_DOUBLE_EQ(read->rows.GetAt(1)->GetHeight(), 24);
    EXPECT_DOUBLE_EQ(read->columns.GetAt(2)->GetWidth(), 40);

    // The queries find the table by its text and its cells by theirs.
    const IxUIDRef target = t.Ref(t.target);
    IxUIDRefList found;
    EXPECT_EQ(InTableDocUtils::GetTables(target, 7, inserted, &found), 1);
    ASSERT_EQ(found.GetCount(), 1);
    IxUIDRef storyOf;
    int32_t first = -1;
    // Four rows but 2 characters: header and footer rows take none in the story's text.
    EXPECT_EQ(InTableDocUtils::GetTableTextRange(*found.GetAt(0), &storyOf, &first), 2);
    // The insertion at 7 plus the six characters of "Hello " gives 13.
    EXPECT_EQ(first, 13);
    IxUIDRef cellStory;
    int32_t start = 0, last = 0, length = 0;
    // Rows are counted with the header, so row 1 is the first body row. The cell holds "merged",
    // hence length 6.
    ASSERT_EQ(InTableDocUtils::GetCellTextRange(*found.GetAt(0), 1, 1, cellStory, start, last, length), 0);
    EXPECT_EQ(length, 6);
    IxUIDRef at;
    int32_t column = -1, row = -1;
    EXPECT_EQ(InTableDocUtils::GetCellAtTextIndex(target, start + 2, &at, &column, &row), 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);

    // A cell's fill and insets change as set.
    ASSERT_NE(hostsim::Swatches::AddColor(t.doc, u"Sky", 0, {0.5, 0.2, 0, 0}), kInvalidUID);
    EXPECT_EQ(InTableDocUtils::SetCellFill(target, start + 2, ZTWString(u"Sky"), 0.4), 0);
    EXPECT_EQ(InTableDocUtils::SetCellInsets(target, start + 2, ZTRealRect(1, 2, 3, 4)), 0);
    // The table is read afresh, since the value read earlier does not follow edits in the host.
    // That older value serves below as the state before the edits.
    IxTabObjInImpl edited;
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(t.doc, tables[0]), edited, 0), 0);
    const IxAttributeArr &changed = edited.GetCellAt(1, 1)->attributes;
    // Given as 0.4 and kept as 40 percent.
    EXPECT_DOUBLE_EQ(Real(changed, kTint), 40);
    EXPECT_NE(FindAttributeById(changed, static_cast<int32_t>(kFill)), nullptr);
    const std::pair<ClassID, double> insets[] = {{kLeft, 1}, {kTop, 2}, {kRight, 3}, {kBottom, 4}};
    for (const auto &[cls, value] : insets)
        EXPECT_DOUBLE_EQ(Real(changed, cls), value) << cls;
    // The other cells are as they were put.
    const IxAttributeArr &kept = edited.GetCellAt(0, 0)->attributes;
    // Cell (0, 0) carries a bottom inset of its own from the source table, so this comparison is
    // not one of two empty lists.
    EXPECT_EQ(kept.GetCount(), read->GetCellAt(0, 0)->attributes.GetCount());
    EXPECT_EQ(CompareAttributeLists(kept, read->GetCellAt(0, 0)->attributes), 0);
}

TEST(InTableUtilsPutTest, ATableOfHeaderAndFooterRowsOnlyIsNotCreated) {
    PutDoc t;
    IxTabObjInImpl value;
    ASSERT_EQ(value.Create(2, 2, 0.0, 0.0), 0);
    // Row kinds 1 and 2 mark header and footer, which leaves this two-row table without a body row
    // to anchor in the text.
    value.rows.GetAt(0)->SetRowKind(1);
    value.rows.GetAt(1)->SetRowKind(2);
    const std::u16string before = hostsim::HostText::GetText(t.doc, t.target);
    // 77 is a marker: after the refusal it must still be there, which shows that the output is
    // written on success only.
    UIDRef out(t.doc, 77);
    EXPECT_EQ(InTableDocUtils::PutTableIntoStory(value, UIDRef(t.doc, t.target), 3, nullptr, out), 0x90008);
    EXPECT_EQ(out.GetUID(), 77u);
    // The refusal has to come before the first change to the story, as text and table list both
    // show.
    EXPECT_EQ(hostsim::HostText::GetText(t.doc, t.target), before);
    EXPECT_TRUE(HostTables::GetTables(t.doc, t.target).empty());
}

TEST(InTableUtilsPutTest, SizesOfZeroBecomeTwentyPointsAndRefusedSizesGiveTheirCodes) {
    PutDoc t;
    IxTabObjInImpl value;
    // Columns come before rows: three columns and two rows, with width and height 0.
    ASSERT_EQ(value.Create(3, 2, 0.0, 0.0), 0);
    UIDRef out;
    ASSERT_EQ(InTableDocUtils::PutTableIntoStory(value, UIDRef(t.doc, t.target), 3, nullptr, out), 0);
    ASSERT_NE(out.GetUID(), kInvalidUID);
    HostInterfacePtr<ITableGridSizes> geometry(t.doc, out.GetUID());
    // Start and count again: two rows of 20 make 40, and three columns of 20 make 60.
    EXPECT_DOUBLE_EQ(geometry->GetRowHeights(RowRange(0, 2)), 40);
    EXPECT_DOUBLE_EQ(geometry->GetColWidths(ColRange(0, 3)), 60);
    struct Case {
        int32_t at;
        double size;
        int32_t row, column;
    };
    // Index 5 is past the last row and the last column, while index 1 is valid for both and fails
    // because of its size 0. Both reasons share a code, but rows and columns have different ones.
    for (const Case &c : {Case{0, 12, 0, 0}, Case{5, 12, 0x90009, 0x9000A}, Case{1, 0, 0x90009, 0x9000A}}) {
        EXPECT_EQ(InTableDocUtils::SetRowHeight(out, c.at, c.size), c.row) << c.at;
        EXPECT_EQ(InTableDocUtils::SetColumnWidth(out, c.at, c.size), c.column) << c.at;
    }
    // Passing something that is no table gives the same code as a bad row, so the code alone does
    // not tell the causes apart.
    EXPECT_EQ(InTableDocUtils::SetRowHeight(UIDRef(t.doc, t.target), 0, 12), 0x90009);
}

TEST(InTableUtilsPutTest, ThePlugInsRecordsAndTheMarksOfCellTextsGoWithTheTable) {
    storagetest::StorageHost host;
    IDataBase *db = host.driver.NewDocument("records");
    const UID frame = host.driver.TextFrame(db, host.driver.LayerOf(db), PMRect(0, 0, 200, 200));
    const UID story = host.driver.StoryOf(db, frame);
    ASSERT_TRUE(hostsim::HostText::SetPrimaryText(db, story, u"cells"));
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 12};
    spec.colWidths = {40, 40};
    spec.cellTexts = {u"one", u"marked", u"three", u""};
    const UID table = HostTables::CreateTable(db, story, 1, spec);
    ASSERT_NE(table, kInvalidUID);
    // Two types are used so that both the number of records and their order can be checked after
    // the round trip. Their keys are 9010 and 9020.
    for (int32_t type : {901, 902}) {
        storagetest::KeySlug slug(type, type * 10, 1);
        ASSERT_EQ(storagetest::StorageHost::Run(
                      storagetest::StorageHost::ItemOf(db, table)->CreateAddCmd(storagetest::Bytes(slug))),
                  0);
    }
    IxUIDRef cellStory;
    int32_t start = 0, last = 0, length = 0;
    // The mark is placed by story index, so the start of "marked" in column 1, row 0 is needed
    // first.
    ASSERT_EQ(
        InTableDocUtils::GetCellTextRange(UIDRefToIxUIDRef(UIDRef(db, table)), 1, 0, cellStory, start, last, length),
        0);
    storagetest::KeySlug record(4, 40);
    ASSERT_EQ(markhost::MarkHost::CreateMark(db, story, 4, start + 2, 3, storagetest::Bytes(record)), 0); // "rke"
    IxTabObjInImpl sent;
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(db, table), sent, 0), 0);
    // Records and marks must already be in the value that was read; otherwise the comparison after
    // the put would hold with both missing.
    ASSERT_EQ(sent.GetSlugCount(), 2);
    ASSERT_EQ(sent.GetCellAt(1, 0)->thread.GetMarkRunCount(), 1);

    // Put further on in the same story: the first table keeps its cell texts.
    UIDRef made;
    // The first table stands at 1 and takes two characters, one per row, so index 4 is behind it
    // in the primary text.
    ASSERT_EQ(InTableDocUtils::PutTableIntoStory(sent, UIDRef(db, story), 4, nullptr, made), 0);
    IxTabObjInImpl back;
    ASSERT_EQ(InTableDocUtils::ReadTable(made, back, 0), 0);
    EXPECT_TRUE(back == sent);
    ASSERT_EQ(back.GetSlugCount(), 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(storagetest::ToVector(*back.GetSlugAt(i)), storagetest::ToVector(*sent.GetSlugAt(i))) << i;
    ASSERT_EQ(back.GetCellAt(1, 0)->thread.GetMarkRunCount(), 1);
    // The mark is relative to its cell's text and its end is inclusive: "rke" in "marked" runs
    // from 2 to 4, wherever the cell lies in the story.
    EXPECT_EQ(back.GetCellAt(1, 0)->thread.GetMarkRunAt(0)->start, 2);
    EXPECT_EQ(back.GetCellAt(1, 0)->thread.GetMarkRunAt(0)->end, 4);
    // Both tables keep their cells' texts.
    EXPECT_EQ(sent.GetCellAt(0, 1)->thread.GetText().Compare(u"three"), 0);
    IxTabObjInImpl first;
    // The first table is read again, because putting the second one added text to the same story
    // and moved positions.
    ASSERT_EQ(InTableDocUtils::ReadTable(UIDRef(db, table), first, 0), 0);
    EXPECT_TRUE(first == sent);
}

// Rows 1 and 2, which every cell spans together, arrive as one host row of both heights; the
// top row's cell over three columns merges them, and the positions it covers get no text.
TEST(InTableUtilsPutTest, TiedRowsBecomeOneAndAWideCellMergesItsColumns) {
    PutDoc t;
    IxTabObjInImpl value;
    ASSERT_EQ(value.Create(3, 3, 15.0, 10.0), 0);
    ASSERT_EQ(value.SetRowHeight(1, 12), 0);
    ASSERT_EQ(value.SetRowHeight(2, 14), 0);
    // The arguments are column, row, columns spanned and rows spanned. This one makes the top cell
    // three columns wide; the loop below ties rows 1 and 2 in every column.
    ASSERT_EQ(value.MergeCells(0, 0, 3, 1), 0);
    for (int32_t c = 0; c < 3; ++c)
        ASSERT_EQ(value.MergeCells(c, 1, 1, 2), 0);
    const std::u16string texts[] = {u"wide", u"x", u"y", u"z"};
    ASSERT_EQ(value.SetCellThread(0, 0, Thread(texts[0])), 0);
    for (int32_t c = 0; c < 3; ++c)
        ASSERT_EQ(value.SetCellThread(c, 1, Thread(texts[c + 1])), 0);
    // A copy from before the put: joining the tied rows must happen on the way to the host and
    // leave the caller's value with its three rows.
    const IxTabObjInImpl unchanged(value);

    UIDRef made;
    ASSERT_EQ(InTableDocUtils::PutTableIntoStory(value, UIDRef(t.doc, t.target), 6, nullptr, made), 0);
    EXPECT_TRUE(value == unchanged);
    IxTabObjInImpl back;
    ASSERT_EQ(InTableDocUtils::ReadTable(made, back, 0), 0);
    ASSERT_EQ(back.GetRowCount(), 2);
    ASSERT_EQ(back.GetColumnCount(), 3);
    EXPECT_DOUBLE_EQ(back.rows.GetAt(0)->GetHeight(), 10);
    // The tied rows add up: 12 + 14 = 26.
    EXPECT_DOUBLE_EQ(back.rows.GetAt(1)->GetHeight(), 26);
    EXPECT_EQ(back.GetCellAt(0, 0)->columnSpan, 3);
    EXPECT_EQ(back.GetCellAt(0, 0)->thread.GetText().Compare(u"wide"), 0);
    struct Case {
        int32_t column, row;
        const char16_t *text;
    };
    // The first two cases are positions under the wide cell and stay empty. The other three had a
    // row span of 2 and now have 1, since their two rows have become one.
    for (const Case &c : {Case{1, 0, u""}, Case{2, 0, u""}, Case{0, 1, u"x"}, Case{1, 1, u"y"}, Case{2, 1, u"z"}}) {
        EXPECT_EQ(back.GetCellAt(c.column, c.row)->thread.GetText().Compare(c.text), 0) << c.column << c.row;
        EXPECT_EQ(back.GetCellAt(c.column, c.row)->rowSpan, 1) << c.column << c.row;
    }
    // One cell text thread per cell that begins somewhere: four besides the story's own.
    EXPECT_EQ(hostsim::HostText::GetThreads(t.doc, t.target).size(), 5u);
}

// A table the host makes but lets nobody change or look into cannot be completed: that is an
// error, not a success with a bare table; what was made stays.
TEST(InTableUtilsPutTest, ATableTheHostMakesButCannotBeCompletedIsAnError) {
    PutDoc t;
    // The interface is removed from the class before the put, so the table itself can still be
    // made but not be given its contents.
    ASSERT_TRUE(t.host.Host().Classes().DropInterface(hostid::kClass_B608, ITableCommandMaker::kDefaultIID));
    IxTabObjInImpl value;
    ASSERT_EQ(value.Create(1, 1, 10.0, 10.0), 0);
    UIDRef out(t.doc, 77);
    // The code is the one for a refused table, but here the story has changed, so a caller cannot
    // conclude from it that nothing was made. The marker 77 shows that the half-made table is not
    // handed out.
    EXPECT_EQ(InTableDocUtils::PutTableIntoStory(value, UIDRef(t.doc, t.target), 3, nullptr, out), 0x90008);
    EXPECT_EQ(out.GetUID(), 77u);
    EXPECT_EQ(HostTables::GetTables(t.doc, t.target).size(), 1u);
    // The one row put its character at index 3, between "Bef" and "ore".
    EXPECT_EQ(t.Primary(t.target), u"Bef\x16ore after");
}

} // namespace in_table_utils_put_test
