// A whole layout object through the model: a text story with styles, attributes, nested marks,
// hidden text and an inline table, and a table box whose cell stories follow grid edits; it is
// stored, read back and copied into an object of the same structure.
#include "base/core/misc/ZTRealRect.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace XpModelEndToEndTest {

using testsupport::W;

std::string Text(const XpStory *story) {
    if (!story)
        return "<none>";
    const ZTWString wide = story->GetThread().GetText();
    std::string out;
    // Each character is narrowed to one byte, so the texts compared through this helper have to
    // stay within ASCII.
    for (int32_t i = 0; i < wide.GetLength(); ++i)
        out += static_cast<char>(wide.GetAt(i));
    return out;
}

// The text of the cell's story in the layout object's table box.
std::string CellText(IxLayObjXpImpl &lay, int32_t column, int32_t row) {
    // The table is fetched anew on each call, so the answer comes from the layout object and not
    // from a grid the test is still editing.
    IxTabObjXpImpl table;
    EXPECT_EQ(0, lay.GetTable(0, table));
    return Text(table.FindCellStory(column, row));
}

// googletest constructs a new fixture for each test, so the four slots below are set up before the
// test body and released after it. Layout and table objects that are locals of the body are
// destroyed first, while the slots are still in place.
class XpModelEndToEndTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_tables{IxTabObjXPressSlot, IxTabObjXpImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> m_lays{IxLayObjXPressSlot, IxLayObjXpImplFamily()};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inlineTables{IxTabObjXpImplInlineSlot,
                                                                         IxTabObjXpImplInlineRoutines()};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inlineLays{IxLayObjXpImplInlineSlot,
                                                                       IxLayObjXpImplInlineRoutines()};

    // Fills an empty layout object with a text box and its story, then with a 2 by 2 table. It
    // returns void because ASSERT_EQ leaves the function with a bare return.
    void BuildObject(IxLayObjXpImpl &lay, const char *text) {
        XpBox *box = psys::New<XpBox>();
        ASSERT_EQ(0, box->MakeShape(ZTRealRect(0, 0, 200, 100), 1, 1));
        // The ref has to be set before the story's frame list and SetName read it back through
        // GetRef.
        box->SetRef(lay.NewRef());
        ASSERT_EQ(0, lay.GetBoxes().Add(box));
        XpStory *story = psys::New<XpStory>();
        // This is the first story added, so it becomes index 0, where the test later looks for the
        // inline table and the marks.
        ASSERT_EQ(0, lay.GetStories().Add(story));
        ASSERT_EQ(0, story->GetFrames().Add(box->GetRef()));
        ASSERT_EQ(0, story->AppendText(W(text)));
        XpStoryThread &thread = story->GetThread();
        ASSERT_EQ(0, thread.SetPstyle(0, 12, W("Body")));
        ASSERT_EQ(0, thread.SetCsize(0, 5, 14.0));
        IxBldSlug outer(7, 1);
        // The outer mark covers the 11 characters from 0, which in "Hello world\r" is the text
        // without its return. The inner one takes 5 characters from 6, "world", so it lies wholly
        // within the outer and both end at 11.
        ASSERT_EQ(0, thread.SetMark(0, 11, outer));
        IxBoxNameSlug inner(W("inner"), 1);
        ASSERT_EQ(0, thread.SetMark(6, 5, inner));
        ASSERT_EQ(0, thread.InsertHiddenRun(0, psys::New<XpTextRunAttribute>(2, 3)));
        IxTabObj inlineTable(2);
        ASSERT_EQ(0, inlineTable.Create(1, 1, 0, 0));
        ASSERT_EQ(0, thread.AppendInlineTable(inlineTable));
        ASSERT_EQ(0, lay.SetName(box->GetRef(), W("main")));

        IxTabObjXpImpl grid;
        ASSERT_EQ(0, grid.Build(2, 2, 30, 20));
        // Each cell is named after its place, a letter for the column and a digit for the row:
        // column 1, row 0 holds "b0". A cell that moves can then be recognised by its text.
        for (int32_t r = 0; r < 2; ++r)
            for (int32_t c = 0; c < 2; ++c)
                ASSERT_EQ(0, grid.FindCellStory(c, r)->AppendText(
                                 W((std::string(1, static_cast<char>('a' + c)) + std::to_string(r)).c_str())));
        ASSERT_EQ(0, lay.AddTable(grid));
        // The text box is index 0, so index 1 is the box that AddTable has just added. The name
        // can only be set after that call.
        ASSERT_EQ(0, lay.SetName(lay.GetBoxes().GetItem(1)->GetRef(), W("grid")));
    }
};

TEST_F(XpModelEndToEndTest, GridEditsStorageAndContentCopy) {
    IxLayObjXpImpl lay;
    BuildObject(lay, "Hello world\r");
    ASSERT_EQ(2, lay.GetBoxes().GetCount());
    // One text story and four cell stories, with the first cell story at index 1.
    ASSERT_EQ(5, lay.GetStories().GetCount());
    EXPECT_EQ(1, lay.GetStories().GetItem(0)->GetInlineTableCount());
    EXPECT_EQ("b1", CellText(lay, 1, 1));
    EXPECT_EQ(1, lay.IsTableStory(1));

    // Grid edits through the table object keep the cell stories in step.
    IxTabObjXpImpl grid;
    ASSERT_EQ(0, lay.GetTable(0, grid));
    // The steps depend on each other. The new row separates a0 b0 from a1 b1, deleting column 0
    // leaves b0, empty, b1, and the new column 1 adds three empty cells, which makes 2 columns by
    // 3 rows.
    ASSERT_EQ(0, grid.InsertRowAt(1, 0));
    ASSERT_EQ(0, grid.DeleteColumn(0));
    ASSERT_EQ(0, grid.InsertColumnAt(1, 0));
    ASSERT_EQ(0, lay.SetTable(0, grid));
    EXPECT_EQ("b0", CellText(lay, 0, 0));
    EXPECT_EQ("", CellText(lay, 0, 1));
    EXPECT_EQ("b1", CellText(lay, 0, 2));
    EXPECT_EQ("", CellText(lay, 1, 2));
    EXPECT_EQ(1 + 6, lay.GetStories().GetCount());
    IxUIDRefList all;
    ASSERT_EQ(0, lay.GetAllRefs(all));
    // Compares each pair once, since k starts after i.
    for (int32_t i = 0; i < all.GetCount(); ++i)
        for (int32_t k = i + 1; k < all.GetCount(); ++k)
            EXPECT_NE(*all.GetAt(i), *all.GetAt(k)) << "refs stay unique";

    // Stored and read back.
    IxLayObjXpImpl back;
    xp_stream_bytes::ExpectRoundTrip(*lay.GetData(), *back.GetData());
    EXPECT_TRUE(back.IsEqual(lay));
    EXPECT_EQ(1, back.GetStories().GetItem(0)->GetInlineTableCount());
    EXPECT_EQ(2, back.GetStories().GetItem(0)->GetThread().GetMarkRunCount());

    // Copied by box names into an object of the same structure with other texts.
    IxLayObjXpImpl target(lay);
    // Changing each story first makes the later comparison meaningful: a story that the copy
    // skipped would still end in "!".
    for (int32_t i = 0; i < target.GetStories().GetCount(); ++i)
        ASSERT_EQ(0, target.GetStories().GetItem(i)->AppendText(W("!")));
    ASSERT_FALSE(target.IsEqual(lay));
    ASSERT_EQ(0, target.CopyContentFrom(lay, 7));
    for (int32_t i = 0; i < lay.GetStories().GetCount(); ++i)
        EXPECT_TRUE(lay.GetStories().GetItem(i)->Equals(*target.GetStories().GetItem(i))) << i;
    EXPECT_EQ(lay.FindBoxByName(W("grid"), 4), target.FindBoxByName(W("grid"), 4));
    EXPECT_EQ("b1", CellText(target, 0, 2));

    // A target of another structure refuses and keeps its content.
    IxLayObjXpImpl other;
    // This object has five stories, while the edited one has seven.
    BuildObject(other, "Other text\r");
    // The snapshot has to be taken before the refused copy, or there would be nothing to show that
    // the content was left alone.
    IxLayObjXpImpl before(other);
    EXPECT_EQ(IxErr::LAYDONTMATCH, other.CopyContentFrom(lay, 7)) << "story counts differ";
    EXPECT_TRUE(other.IsEqual(before));
}

} // namespace XpModelEndToEndTest
