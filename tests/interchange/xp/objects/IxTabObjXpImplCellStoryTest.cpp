/*
 * Checks how a table passes cell text between its own stories and IxStory handles. The fixture
 * builds a table of two by two cells through the handle and keeps a pointer to the implementation,
 * so each test can act through one and look at the result in the other. A cell's story is tied to
 * its cell by a frame holding the cell's ref; text crosses in both directions, but frames don't.
 */
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/sys/Memory.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace IxTabObjXpImplCellStoryTest {

using testsupport::W;

// One byte per character, enough for the ASCII texts compared here.
std::string N(const ZTWString &wide) {
    std::string out;
    for (int32_t i = 0; i < wide.GetLength(); ++i)
        out += static_cast<char>(wide.GetAt(i));
    return out;
}

class IxTabObjXpImplCellStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use m_table
        // without checking it. Two columns by two rows give the four stories.
        ASSERT_EQ(0, m_handle.Create(2, 2, 0, 0));
        m_table = dynamic_cast<IxTabObjXpImpl *>(m_handle.GetImpl());
        ASSERT_NE(nullptr, m_table);
        ASSERT_EQ(4, m_table->GetStories().GetCount());
    }

    // Members are built in this order and destroyed in reverse. Both slots must stand before
    // m_handle, which is built with type 2 and takes its implementation from the first; they also
    // outlive it.
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_family{IxTabObjXPressSlot, IxTabObjXpImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_stories{IxStoryXPressSlot, IxStoryXpImplFamily()};
    IxTabObj m_handle{2};
    // Points at the implementation inside m_handle and doesn't own it.
    IxTabObjXpImpl *m_table = nullptr;
};

TEST_F(IxTabObjXpImplCellStoryTest, CellTextGoesInAndOutWithoutTheCellsRefs) {
    IxStory in(2);
    ASSERT_EQ(0, in.AppendText(W("cell text")));
    // A frame foreign to the table. If it came along with the text, the cell's story would point
    // to a ref that is not its cell's.
    ASSERT_EQ(0, IxStoryXpImpl::Of(in)->GetStory().AddFrame(77));
    ASSERT_EQ(0, m_handle.SetCellStory(1, 0, in));
    // The column comes first: this is the second cell of the first row.
    const XpStory *own = m_table->FindCellStory(1, 0);
    ASSERT_NE(nullptr, own);
    EXPECT_EQ("cell text", N(own->GetText()));
    ASSERT_EQ(1, own->GetFrames().GetCount()) << "the cell keeps its own story's frame";
    EXPECT_EQ(m_table->GetTable().GetCellAt(1, 0)->GetRef(), *own->GetFrames().GetAt(0));
    // Still four, so the text went into the story the cell already had.
    EXPECT_EQ(4, m_table->GetStories().GetCount());

    IxStory out(2);
    // Filled beforehand to show that fetching a cell replaces the handle's text and doesn't append
    // to it.
    ASSERT_EQ(0, out.AppendText(W("stale")));
    ASSERT_EQ(0, m_handle.GetCellStory(1, 0, out));
    EXPECT_EQ("cell text", N(out.GetText()));
    IxUIDRefList frames;
    // The cell's ref stays inside the table: the handle gets the text without a frame.
    ASSERT_EQ(0, out.GetFrames(frames));
    EXPECT_EQ(0, frames.GetCount());

    // No such cell: the handle is only emptied.
    ASSERT_EQ(0, m_handle.GetCellStory(5, 5, out));
    EXPECT_EQ(1, out.IsEmpty());
}

TEST_F(IxTabObjXpImplCellStoryTest, ATextCellWithoutStoryGetsOneOnlyTextCellsTakeText) {
    const int32_t index = m_table->GetCellStoryIndex(0, 1);
    ASSERT_GE(index, 0);
    // Taking the story out of the list doesn't delete it, so the test does. The lookup then finds
    // nothing for the cell, which is the state SetCellStory has to repair.
    psys::Delete(static_cast<XpStory *>(m_table->GetStories().RemoveAt(index)));
    ASSERT_EQ(nullptr, m_table->FindCellStory(0, 1));

    IxStory in(2);
    ASSERT_EQ(0, in.AppendText(W("new")));
    ASSERT_EQ(0, IxStoryXpImpl::Of(in)->GetStory().AddFrame(77));
    ASSERT_EQ(0, m_handle.SetCellStory(0, 1, in));
    const XpStory *made = m_table->FindCellStory(0, 1);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("new", N(made->GetText()));
    ASSERT_EQ(1, made->GetFrames().GetCount()) << "the handle's frames are replaced by the cell's ref";
    EXPECT_EQ(m_table->GetTable().GetCellAt(0, 1)->GetRef(), *made->GetFrames().GetAt(0));

    // A picture cell takes no text, and gives none.
    m_table->GetTable().GetCellAt(1, 1)->SetType(2);
    // Returns 0 although nothing is stored, so the result alone doesn't tell a caller that the
    // text was refused.
    ASSERT_EQ(0, m_handle.SetCellStory(1, 1, in));
    EXPECT_TRUE(m_table->FindCellStory(1, 1)->GetText().IsEmpty());
    // Text is put straight into the cell's story, past the handle. The empty result below is then
    // due to the cell's type and not to a story without text.
    ASSERT_EQ(0, m_table->FindCellStory(1, 1)->GetThread().AppendText(W("hidden")));
    IxStory out(2);
    ASSERT_EQ(0, m_handle.GetCellStory(1, 1, out));
    EXPECT_EQ(1, out.IsEmpty());
}

} // namespace IxTabObjXpImplCellStoryTest
