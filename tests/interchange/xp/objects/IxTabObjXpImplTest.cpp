/*
 * Checks the table implementation: building a grid, editing rows and columns, merging, slugs, and
 * the stored form. The rule behind most tests is that each cell, covered ones included, has one
 * story, so the story count stays columns times rows while texts move along with their cells. Fill
 * gives each cell a text naming its original place, which lets a test see where the text went
 * after an edit. Most tests call the implementation directly; the first one goes through a handle,
 * which needs the family slot.
 */
#include "interchange/xp/objects/IxTabObjXpImpl.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace IxTabObjXpImplTest {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

// Clears just the text thread, so the story's frames, which hold its cell's ref, stay in place. It
// returns void because ASSERT can't be used otherwise.
void SetText(XpStory &story, const char *text) {
    XpStoryThread &thread = story.GetThread();
    thread.Clear();
    ZTWString wide;
    for (const char *p = text; *p; ++p)
        wide.AppendChar(static_cast<char16_t>(*p));
    ASSERT_EQ(0, thread.AppendText(wide));
}

// The reverse of SetText, again one byte per character.
std::string Text(const XpStory &story) {
    const ZTWString wide = story.GetThread().GetText();
    std::string out;
    for (int32_t i = 0; i < wide.GetLength(); ++i)
        out += static_cast<char>(wide.GetAt(i));
    return out;
}

std::string CellText(const IxTabObjXpImpl &table, int32_t column, int32_t row) {
    const XpStory *story = table.FindCellStory(column, row);
    return story ? Text(*story) : std::string("<none>");
}

// The letter is the column and the digit the row: column 1, row 0 gets "b0", column 0, row 1 gets
// "a1". Letters and digits stay readable for the small tables used here.
void Fill(IxTabObjXpImpl &table) {
    for (int32_t r = 0; r < table.GetTable().GetRowCount(); ++r)
        for (int32_t c = 0; c < table.GetTable().GetColumnCount(); ++c)
            if (XpStory *story = table.FindCellStory(c, r))
                SetText(*story, (std::string(1, static_cast<char>('a' + c)) + std::to_string(r)).c_str());
}

class IxTabObjXpImplTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_family{IxTabObjXPressSlot, IxTabObjXpImplFamily()};
    // The stored-form test compares and copies tables through IxInlineObjFactory, which relies on
    // these routines for the table type.
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inline{IxTabObjXpImplInlineSlot,
                                                                   IxTabObjXpImplInlineRoutines()};
};

TEST_F(IxTabObjXpImplTest, CreateGivesOneStoryPerCellWithRefsInRowOrder) {
    IxTabObj handle(2);
    ASSERT_EQ(0, handle.Create(2, 2, 0, 0));
    auto *impl = dynamic_cast<IxTabObjXpImpl *>(handle.GetImpl());
    ASSERT_NE(nullptr, impl);
    EXPECT_EQ(2, impl->GetLibType());
    // The sizes were passed as 0 and come out as 20.0, so 0 asks for the default size.
    EXPECT_DOUBLE_EQ(20.0, handle.GetColumnWidth(1));
    EXPECT_DOUBLE_EQ(20.0, handle.GetRowHeight(1));
    ASSERT_EQ(4, impl->GetStories().GetCount());
    for (int32_t i = 0; i < 4; ++i) {
        // The index runs along the rows: i = 2 is column 0, row 1, with story index 2 and id 3.
        // Ids start at 1, one above the index.
        const XpTableCell *cell = impl->GetTable().GetCellAt(i % 2, i / 2);
        ASSERT_NE(nullptr, cell);
        EXPECT_EQ(i + 1, cell->GetId());
        EXPECT_EQ(i, impl->GetCellStoryIndex(i % 2, i / 2));
        EXPECT_EQ(1, impl->GetStories().GetItem(i)->GetFrames().GetCount());
    }
    // Ids 1 to 4 are taken, so 5 is next. Changing the third cell's id from 3 to 7 leaves 1, 2, 4
    // and 7 in use, and the gap at 3 is filled first.
    EXPECT_EQ(IxUIDRef(0, 5), impl->NewCellRef());
    impl->GetTable().GetCellAt(0, 1)->SetId(7);
    EXPECT_EQ(IxUIDRef(0, 3), impl->NewCellRef()) << "the smallest free id";
}

TEST_F(IxTabObjXpImplTest, LinkedCellsFreezeTheGrid) {
    IxTabObjXpImpl table;
    ASSERT_EQ(0, table.Build(2, 2, 10, 10));
    // The first cell's story gets the ref of its right-hand neighbour as a second frame, so one
    // story now runs through two cells.
    ASSERT_EQ(0, table.GetStories().GetItem(0)->GetFrames().Add(table.GetTable().GetCellAt(1, 0)->GetRef()));
    EXPECT_FALSE(table.CanDeleteRow(0));
    EXPECT_FALSE(table.CanInsertRow(0));
    EXPECT_FALSE(table.CanDeleteColumn(0));
    EXPECT_FALSE(table.CanInsertColumn(0));
    EXPECT_FALSE(table.CanMergeCells(0, 0, 2, 1));
    EXPECT_FALSE(table.CanMoveRow(0, 1));
    EXPECT_FALSE(table.CanMoveColumn(0, 1));
    // A copy taken before the edits. Refused edits return 0 just like successful ones, so only the
    // comparison shows that nothing changed; a caller who needs to know has to ask the Can methods
    // first.
    IxTabObjXpImpl before(table);
    int32_t moved = -1;
    EXPECT_EQ(0, table.DeleteRow(0));
    EXPECT_EQ(0, table.InsertColumnAt(1, 10));
    EXPECT_EQ(0, table.MoveRow(0, 1, moved));
    EXPECT_EQ(0, table.MoveColumn(0, 1, moved));
    EXPECT_TRUE(table.IsEqual(before));
    EXPECT_EQ(2, table.GetRowCount());
    EXPECT_EQ(2, table.GetColumnCount());
}

TEST_F(IxTabObjXpImplTest, DeletingTheOriginRowHandsTheAreaTextDown) {
    IxTabObjXpImpl table;
    ASSERT_EQ(0, table.Build(2, 2, 10, 10));
    Fill(table);
    // One column wide and two rows high, so "a0" spans both rows of column 0 and the cell below it
    // is covered.
    ASSERT_EQ(0, table.MergeCells(0, 0, 1, 2));
    ASSERT_EQ("a0", CellText(table, 0, 0));
    // The row that goes holds the merged area's origin. The covered cell in row 1 moves up,
    // becomes the origin and takes over "a0"; its own former text "a1" doesn't come back. The
    // area's height drops from 2 to 1.
    ASSERT_EQ(0, table.DeleteRow(0));
    ASSERT_EQ(1, table.GetRowCount());
    EXPECT_EQ("a0", CellText(table, 0, 0)) << "no text lost";
    EXPECT_EQ("b1", CellText(table, 1, 0));
    EXPECT_EQ(1, table.GetTable().GetCellAt(0, 0)->GetHeight());
    EXPECT_EQ(2, table.GetStories().GetCount());
}

TEST_F(IxTabObjXpImplTest, InsertingAboveAnAreaMovesItsTextUp) {
    IxTabObjXpImpl table;
    ASSERT_EQ(0, table.Build(2, 2, 10, 10));
    Fill(table);
    ASSERT_EQ(0, table.MergeCells(0, 0, 1, 2));
    // The new row joins the area, which grows from 2 to 3 rows and has its origin in the new row.
    // "a0" must move there, since the old origin is now a covered cell. Column 1 is not merged, so
    // it gets an empty cell and "b0" slides down to row 1.
    ASSERT_EQ(0, table.InsertRowAt(0, 0));
    ASSERT_EQ(3, table.GetRowCount());
    EXPECT_EQ(3, table.GetTable().GetCellAt(0, 0)->GetHeight());
    EXPECT_EQ("a0", CellText(table, 0, 0));
    EXPECT_EQ("", CellText(table, 0, 1)) << "the old origin gives up its text";
    EXPECT_EQ("", CellText(table, 1, 0));
    EXPECT_EQ("b0", CellText(table, 1, 1));
    EXPECT_EQ(6, table.GetStories().GetCount());
}

TEST_F(IxTabObjXpImplTest, ColumnEditsKeepCellStoriesInStep) {
    IxTabObjXpImpl table;
    ASSERT_EQ(0, table.Build(3, 2, 10, 10));
    Fill(table);
    // With column b gone, c moves from index 1 + 1 to index 1, and two columns by two rows leave
    // four stories.
    ASSERT_EQ(0, table.DeleteColumn(1));
    EXPECT_EQ("a0", CellText(table, 0, 0));
    EXPECT_EQ("c0", CellText(table, 1, 0));
    EXPECT_EQ("c1", CellText(table, 1, 1));
    EXPECT_EQ(4, table.GetStories().GetCount());
    // The new column starts with empty stories and pushes c back to index 2, which brings the
    // count to six again.
    ASSERT_EQ(0, table.InsertColumnAt(1, 5));
    EXPECT_EQ("", CellText(table, 1, 0));
    EXPECT_EQ("c1", CellText(table, 2, 1));
    EXPECT_EQ(6, table.GetStories().GetCount());
    ASSERT_EQ(0, table.MergeCells(0, 0, 2, 1));
    EXPECT_EQ("a0", CellText(table, 0, 0));
    EXPECT_EQ(6, table.GetStories().GetCount()) << "the covered cell keeps its (empty) story";
}

TEST_F(IxTabObjXpImplTest, SlugsAndImageKeys) {
    IxTabObjXpImpl table;
    ASSERT_EQ(0, table.Build(2, 1, 10, 10));
    IxBldSlug slug(4711, 1);
    ASSERT_EQ(0, table.SetSlug(slug));
    IxBldSlug other(99, 2);
    // The second slug replaces the first: the count stays at one and the key read back is 99, not
    // 4711.
    ASSERT_EQ(0, table.SetSlug(other));
    EXPECT_EQ(1, table.GetSlugs().GetCount()) << "one slug per storage type";
    IxBldSlug back;
    EXPECT_EQ(1, table.GetSlug(back));
    EXPECT_EQ(99, back.GetImageKey());
    // Setting a slug that was just default-built removes the stored one, so the list ends up
    // empty.
    IxBldSlug empty;
    ASSERT_EQ(0, table.SetSlug(empty));
    EXPECT_EQ(0, table.GetSlugs().GetCount());

    EXPECT_EQ(0, table.GetCellImageKey(0, 0)) << "a text cell";
    XpTableCell *cell = table.GetTable().GetCellAt(1, 0);
    // Type 2 makes this a picture cell. Its key comes from the cell's own slug, as the table's
    // list was emptied above.
    cell->SetType(2);
    ASSERT_EQ(0, cell->SetSlug(slug));
    EXPECT_EQ(4711, table.GetCellImageKey(1, 0));
}

TEST_F(IxTabObjXpImplTest, StoredFormRoundTrips) {
    IxTabObjXpImpl empty;
    IxTabObjXpImpl emptyBack;
    // Built with a cell first, so the empty result shows that reading an empty table clears what
    // was there.
    ASSERT_EQ(0, emptyBack.Build(1, 1, 10, 10));
    const std::string emptyBytes = Hex(*empty.GetData());
    ASSERT_EQ(0, ReadHex(*emptyBack.GetData(), emptyBytes));
    EXPECT_TRUE(emptyBack.IsEmpty());
    // Only the model's name: tag 4094 with "XPRESS", then the end marker.
    EXPECT_NE(std::string::npos, emptyBytes.find("58 50 52 45 53 53"));

    IxTabObjXpImpl table;
    ASSERT_EQ(0, table.Build(2, 2, 10, 12));
    Fill(table);
    IxBldSlug slug(12, 1);
    ASSERT_EQ(0, table.SetSlug(slug));
    IxTabObjXpImpl back;
    xp_stream_bytes::ExpectRoundTrip(*table.GetData(), *back.GetData());
    EXPECT_TRUE(back.IsEqual(table));
    EXPECT_EQ("b1", CellText(back, 1, 1));

    IxTabObjXpImpl copy(table);
    EXPECT_TRUE(copy.IsEqual(table));
    // Each table must own its stories. If the copy shared them, this change would reach both and
    // they would still compare equal.
    SetText(*copy.FindCellStory(0, 0), "changed");
    EXPECT_FALSE(copy.IsEqual(table));
    EXPECT_FALSE(IxInlineObjFactory::Compare(IxInlineObjType::Table, &copy, &table));
    // A slug size beyond the stored bytes is a broken record: nothing is allocated, the object
    // is cleared.
    ZTBuffer broken;
    {
        ZTBufferWriter out(broken);
        ZTTagWriter writer(out);
        // The announced size is the largest signed 32-bit number, while three bytes follow. The
        // reader has to compare the size with what is stored before it reserves memory.
        ASSERT_EQ(0, writer.WriteLong(IxTabObjXpStruct::kTagSlugSize, 0x7FFFFFFF));
        ASSERT_EQ(0, writer.WriteBytes(IxTabObjXpStruct::kTagSlug, "abc", 3));
        ASSERT_EQ(0, writer.WriteEnd());
    }
    ZTBufferReader in(broken);
    // Starts as a copy of the filled table, so being empty afterwards is the work of the failed
    // read.
    IxTabObjXpImpl refused(table);
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, refused.GetData()->Read(in));
    EXPECT_TRUE(refused.IsEmpty());

    IIxInlineObj *made = nullptr;
    // The copy is handed out through the last argument and belongs to the caller, who deletes it
    // below.
    ASSERT_EQ(0, IxInlineObjFactory::Copy(IxInlineObjType::Table, &table, made));
    EXPECT_TRUE(IxInlineObjFactory::Compare(IxInlineObjType::Table, made, &table));
    delete made;
}

} // namespace IxTabObjXpImplTest
