/*
 * Tests the layout object that holds boxes, stories and colours: its stored form, bounds, choice
 * of new refs, copying of content between layouts, and the exchange of tables with separate table
 * objects. The helpers write straight into its lists, so ids, pages and names are set by each test
 * and have to fit together by hand. A story belongs to the box or table cell whose id stands in
 * its frame list. The fixture installs both the family for handles and the routines for the inline
 * object factory, which the last test uses side by side.
 */
#include "interchange/xp/objects/IxLayObjXpImpl.h"

#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/styles/XpColorData.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace IxLayObjXpImplTest {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

using testsupport::W;

std::string Text(const XpStory &story) {
    // Carriage returns are kept as they are, which is why the expected texts end in "\r". The
    // narrowing below suits ASCII text.
    const ZTWString wide = story.GetThread().GetText();
    std::string out;
    for (int32_t i = 0; i < wide.GetLength(); ++i)
        out += static_cast<char>(wide.GetAt(i));
    return out;
}

// A box of the content selector (1 text, 2 image) at the rectangle, on the page.
XpBox *AddBox(IxLayObjXpImpl &lay, int64_t id, int32_t content, const ZTRealRect &rect, int32_t page,
              const char *name) {
    // The box goes into the layout's list, which holds it from then on. The returned pointer
    // serves for further set-up and is good for as long as the box stays in the list.
    XpBox *box = psys::New<XpBox>();
    EXPECT_EQ(0, box->MakeShape(rect, content, 1));
    box->Move(ZTRealPoint(rect.left, rect.top), 0);
    box->SetRef(IxUIDRef(0, id));
    box->SetPage(page);
    // A null name leaves the box unnamed, which matters for content copying, where names pair the
    // stories.
    if (name) {
        EXPECT_EQ(0, box->SetBoxName(W(name)));
    }
    EXPECT_EQ(0, lay.GetBoxes().Add(box));
    return box;
}

// The frame id can be that of a text box or of a table cell. It is not checked here, so a wrong id
// gives a story without a place in the layout.
XpStory &AddStory(IxLayObjXpImpl &lay, int64_t frame, const char *text) {
    XpStory *story = psys::New<XpStory>();
    EXPECT_EQ(0, story->GetFrames().Add(IxUIDRef(0, frame)));
    EXPECT_EQ(0, story->AppendText(W(text)));
    EXPECT_EQ(0, lay.GetStories().Add(story));
    return *story;
}

// Two named text boxes with a story each, an image box and a colour.
void Build(IxLayObjXpImpl &lay, const char *first, const char *second) {
    AddBox(lay, 1, 1, ZTRealRect(10, 10, 110, 60), 1, "head");
    AddBox(lay, 2, 1, ZTRealRect(10, 70, 110, 160), 1, "body");
    AddBox(lay, 3, 2, ZTRealRect(120, 10, 220, 110), 1, nullptr);
    AddStory(lay, 1, first);
    AddStory(lay, 2, second);
    // A colour is added so that round trip, comparison and copy deal with a third list besides
    // boxes and stories.
    XpColorData *color = psys::New<XpColorData>();
    ASSERT_EQ(0, lay.GetColors().Add(color));
}

class IxLayObjXpImplTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> m_family{IxLayObjXPressSlot, IxLayObjXpImplFamily()};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inline{IxLayObjXpImplInlineSlot,
                                                                   IxLayObjXpImplInlineRoutines()};
};

TEST_F(IxLayObjXpImplTest, StoredFormRoundTripsAndSkipsForeignMembers) {
    IxLayObjXpImpl empty;
    EXPECT_TRUE(empty.IsEmpty());
    // Values other than zero show that GetBounds resets both results for an empty layout and does
    // not just return.
    ZTRealRect bounds(1, 1, 2, 2);
    int32_t page = 9;
    empty.GetBounds(bounds, &page);
    EXPECT_TRUE(bounds.IsZero());
    EXPECT_EQ(0, page);
    // Only the model's name: 4094 "XPRESS" and the end marker.
    const std::string emptyBytes = Hex(*empty.GetData());
    EXPECT_NE(std::string::npos, emptyBytes.find("58 50 52 45 53 53"));

    IxLayObjXpImpl lay;
    Build(lay, "Title\r", "Body text\r");
    IxLayObjXpImpl back;
    xp_stream_bytes::ExpectRoundTrip(*lay.GetData(), *back.GetData());
    EXPECT_TRUE(back.IsEqual(lay));
    EXPECT_EQ(3, back.GetBoxes().GetCount());
    EXPECT_EQ("Body text\r", Text(*back.GetStories().GetItem(1)));

    // A foreign member between the boxes is passed over.
    ZTBuffer buffer;
    {
        ZTBufferWriter out(buffer);
        ZTTagWriter writer(out);
        // No model name is written here, so this read also shows that a record without one is
        // accepted. Tag 77 is skipped, unlike in the binary object, where a foreign member fails
        // the read.
        ASSERT_EQ(0, writer.WriteStruct(1, *lay.GetBoxes().GetItem(0)));
        ASSERT_EQ(0, writer.WriteLong(77, 5));
        ASSERT_EQ(0, writer.WriteStruct(1, *lay.GetBoxes().GetItem(1)));
        ASSERT_EQ(0, writer.WriteEnd());
    }
    ZTBufferReader in(buffer);
    IxLayObjXpImpl partial;
    ASSERT_EQ(0, partial.GetData()->Read(in));
    EXPECT_EQ(2, partial.GetBoxes().GetCount());
}

TEST_F(IxLayObjXpImplTest, BoundsCoverTheLowestPageOnly) {
    IxLayObjXpImpl lay;
    // The first box lies on page 2 and must not count, although it comes first in the list. The
    // two on page 1 give left 10 from 10 and 25, top 5 from 20 and 5, right 60 from 30 and 60, and
    // bottom 40 from 40 and 30.
    AddBox(lay, 1, 1, ZTRealRect(0, 0, 50, 50), 2, nullptr);
    AddBox(lay, 2, 1, ZTRealRect(10, 20, 30, 40), 1, nullptr);
    AddBox(lay, 3, 2, ZTRealRect(25, 5, 60, 30), 1, nullptr);
    ZTRealRect bounds;
    int32_t page = 0;
    lay.GetBounds(bounds, &page);
    EXPECT_EQ(1, page);
    EXPECT_NEAR(10, bounds.left, 1e-9);
    EXPECT_NEAR(5, bounds.top, 1e-9);
    EXPECT_NEAR(60, bounds.right, 1e-9);
    EXPECT_NEAR(40, bounds.bottom, 1e-9);
    ZTRealPoint origin;
    // The origin is the top left corner of those same bounds, and null is accepted when the page
    // is not wanted.
    lay.GetOrigin(origin, nullptr);
    EXPECT_DOUBLE_EQ(10, origin.x);
    EXPECT_DOUBLE_EQ(5, origin.y);
}

TEST_F(IxLayObjXpImplTest, NewRefsTakeTheSmallestFreeId) {
    IxLayObjXpImpl lay;
    AddBox(lay, 1, 1, ZTRealRect(0, 0, 5, 5), 1, nullptr);
    AddBox(lay, 2, 1, ZTRealRect(0, 0, 5, 5), 1, nullptr);
    XpBox *table = AddBox(lay, 4, 0, ZTRealRect(0, 0, 5, 5), 1, nullptr);
    ASSERT_EQ(0, table->GetTable().Init(1, 1, 10, 10));
    table->GetTable().GetCellAt(0, 0)->SetId(3);
    // Boxes take the ids 1, 2 and 4 and the cell takes 3. NewBoxRef therefore goes on to 5, while
    // NewRef fills the gap at 3. A ref from NewRef can thus equal that of a table cell, so the two
    // calls are not interchangeable.
    EXPECT_EQ(IxUIDRef(0, 5), lay.NewBoxRef()) << "cells count";
    EXPECT_EQ(IxUIDRef(0, 3), lay.NewRef()) << "boxes and members only";
    EXPECT_EQ(1, lay.CountTableFrames());
    // The layout has three boxes on page 1, but the one with the table is not counted.
    EXPECT_EQ(2, lay.CountPageItems(1));
}

TEST_F(IxLayObjXpImplTest, ContentCopyPairsStoriesByBoxName) {
    IxLayObjXpImpl source;
    Build(source, "New title\r", "New body\r");
    IxLayObjXpImpl target;
    // The same names, the stories in the other order.
    AddBox(target, 1, 1, ZTRealRect(10, 10, 110, 60), 1, "body");
    // Box ids are crossed on purpose: 1 is "head" in the source and "body" in the target. Pairing
    // by id would put the title into the body story.
    AddBox(target, 2, 1, ZTRealRect(10, 70, 110, 160), 1, "head");
    AddBox(target, 3, 2, ZTRealRect(120, 10, 220, 110), 1, nullptr);
    AddStory(target, 2, "old title\r");
    AddStory(target, 1, "old body\r");
    int32_t match = 0;
    ASSERT_EQ(0, target.CheckContentMatch(source, 7, match));
    EXPECT_EQ(1, match);
    ASSERT_EQ(0, target.CopyContentFrom(source, 7));
    EXPECT_EQ("New title\r", Text(*target.GetStories().GetItem(0)));
    EXPECT_EQ("New body\r", Text(*target.GetStories().GetItem(1)));
    // The text is new but the frame list is the target's own. Taking over the source's ref 1 would
    // tie the title to the "body" box.
    EXPECT_EQ(IxUIDRef(0, 2), *target.GetStories().GetItem(0)->GetFrames().GetAt(0)) << "links stay";
}

TEST_F(IxLayObjXpImplTest, AMismatchChangesNothing) {
    testsupport::ErrorRecorder errors;
    shippedtexts::ShippedMessages texts(3, 30010);
    // The expected details below are built from these message texts, so there is no point in going
    // on if they did not load.
    ASSERT_EQ(texts.loaded, 0);
    IxLayObjXpImpl source;
    Build(source, "New title\r", "New body\r");
    AddBox(source, 9, 2, ZTRealRect(0, 0, 5, 5), 1, nullptr); // a second image box
    IxLayObjXpImpl target;
    Build(target, "old title\r", "old body\r");
    // A copy taken before the attempt, to compare the whole target with afterwards.
    IxLayObjXpImpl before(target);
    int32_t match = 1;
    // A mismatch is no error for the check: it returns 0 and gives its answer in match, which
    // starts at 1 to show that it is written. CopyContentFrom returns the error itself.
    ASSERT_EQ(0, target.CheckContentMatch(source, 7, match));
    EXPECT_EQ(0, match);
    EXPECT_EQ(IxErr::LAYDONTMATCH, target.CopyContentFrom(source, 7));
    EXPECT_TRUE(target.IsEqual(before)) << "the stories were not copied before the image boxes failed";
    EXPECT_EQ(errors.Detail(IxErr::LAYDONTMATCH), "Number of image boxes differs between source and target.");

    // A cell story the target lacks names the cell's place.
    IxLayObjXpImpl cells;
    XpBox *box = AddBox(cells, 1, 0, ZTRealRect(0, 0, 40, 40), 1, nullptr);
    ASSERT_EQ(0, box->GetTable().Init(2, 3, 10, 10));
    for (int32_t i = 0; i < 6; ++i)
        box->GetTable().GetCell(i)->SetId(10 + i);
    AddStory(cells, 15, "cell\r");
    AddStory(cells, 14, "other\r");
    IxLayObjXpImpl plain;
    Build(plain, "a\r", "b\r");
    // Without its image box, plain has as many image boxes as cells, namely none, so their number
    // can't be the cause of the failure below. RemoveAt hands the box back, and it has to be
    // deleted here.
    psys::Delete(static_cast<XpBox *>(plain.GetBoxes().RemoveAt(2)));
    EXPECT_EQ(IxErr::LAYDONTMATCH, plain.CopyContentFrom(cells, 7));
    EXPECT_EQ(errors.Detail(IxErr::LAYDONTMATCH),
              "Text chain for table cell not found in target: column 0, row 0, comb. columns: 1, comb. rows: 1");
    ASSERT_EQ(0, plain.CheckContentMatch(cells, 7, match));
    EXPECT_EQ(0, match);
}

TEST_F(IxLayObjXpImplTest, TablesTravelAsTableObjects) {
    IxLayObjXpImpl lay;
    AddBox(lay, 1, 1, ZTRealRect(0, 0, 50, 50), 1, nullptr);
    XpBox *box = AddBox(lay, 2, 0, ZTRealRect(0, 60, 50, 100), 1, nullptr);
    ASSERT_EQ(0, box->GetTable().Init(3, 1, 10, 10));
    for (int32_t i = 0; i < 3; ++i)
        box->GetTable().GetCell(i)->SetId(10 + i);
    XpStory &story = AddStory(lay, 10, "chain\r");
    // The chain now runs from cell 10 through text box 1 to cell 12. It belongs partly to the
    // table and partly to the page, so GetTable has to pick out the cell frames and keep their
    // order.
    ASSERT_EQ(0, story.GetFrames().Add(IxUIDRef(0, 1)));
    ASSERT_EQ(0, story.GetFrames().Add(IxUIDRef(0, 12)));

    IxTabObjXpImpl table;
    ASSERT_EQ(0, lay.GetTable(0, table));
    EXPECT_EQ(3, table.GetTable().GetColumnCount());
    ASSERT_EQ(1, table.GetStories().GetCount());
    const IxUIDRefList &frames = table.GetStories().GetItem(0)->GetFrames();
    ASSERT_EQ(2, frames.GetCount()) << "the text box is cut away";
    EXPECT_EQ(IxUIDRef(0, 10), *frames.GetAt(0));
    EXPECT_EQ(IxUIDRef(0, 12), *frames.GetAt(1));

    // A table whose cell refs collide with the text box gets new refs, and its stories follow.
    IxTabObjXpImpl other;
    ASSERT_EQ(0, other.Build(2, 1, 10, 10)); // refs 1 and 2
    ASSERT_EQ(0, lay.SetTable(0, other));
    // One story is the old chain, reduced to text box 1 after its cells are gone. The other two
    // come from the two cells of the new table, which makes 3.
    EXPECT_EQ(3, lay.GetStories().GetCount()) << "the old chain keeps its text box, the two new stories follow";
    const XpTable &placed = lay.GetBoxes().GetItem(1)->GetTable();
    ASSERT_EQ(2, placed.GetCellCount());
    // Id 1 is the text box and id 2 the box that holds the table, so neither cell can keep the ref
    // it came with.
    EXPECT_NE(IxUIDRef(0, 1), placed.GetCell(0)->GetRef());
    EXPECT_NE(IxUIDRef(0, 2), placed.GetCell(1)->GetRef());
    const XpStory &moved = *lay.GetStories().GetItem(1);
    // The story must be renumbered along with its cell. With the old ref 1 it would now point at
    // the text box.
    EXPECT_EQ(placed.GetCell(0)->GetRef(), *moved.GetFrames().GetAt(0));
    EXPECT_EQ(1, lay.IsTableStory(1));
    // The old chain no longer runs through a cell, so it does not count as a table story any more.
    EXPECT_EQ(0, lay.IsTableStory(0));
}

TEST_F(IxLayObjXpImplTest, FactoryMakesComparesAndCopies) {
    IIxInlineObj *made = nullptr;
    // Library type 2 together with LayObj selects this class; the routines installed by the
    // fixture serve the pair.
    ASSERT_EQ(0, IxInlineObjFactory::Create(2, IxInlineObjType::LayObj, made));
    ASSERT_NE(nullptr, dynamic_cast<IxLayObjXpImpl *>(made));
    Build(*static_cast<IxLayObjXpImpl *>(made), "x\r", "y\r");
    IIxInlineObj *copy = nullptr;
    ASSERT_EQ(0, IxInlineObjFactory::Copy(IxInlineObjType::LayObj, made, copy));
    EXPECT_TRUE(IxInlineObjFactory::Compare(IxInlineObjType::LayObj, made, copy));
    // Text is added to the copy alone. If the two objects shared their stories, they would still
    // compare equal afterwards.
    ASSERT_EQ(0, static_cast<IxLayObjXpImpl *>(copy)->GetStories().GetItem(0)->AppendText(W("z")));
    EXPECT_FALSE(IxInlineObjFactory::Compare(IxInlineObjType::LayObj, made, copy));
    // Create and Copy leave ownership with the caller, so both objects are deleted here.
    delete copy;
    delete made;

    // A handle gets its implementation from the family slot and not from the inline factory, so
    // this checks the other of the two registrations.
    IxLayObj handle(2);
    ASSERT_NE(nullptr, dynamic_cast<IxLayObjXpImpl *>(handle.GetImpl()));
}

} // namespace IxLayObjXpImplTest
