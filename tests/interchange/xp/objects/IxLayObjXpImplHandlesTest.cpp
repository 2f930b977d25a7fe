/*
 * Drives a layout object through calls that take and fill IxBox and IxStory handles, while the
 * layout keeps its own lists of XpBox and XpStory that the tests inspect directly. A story is tied
 * to its box by the box's ref in the story's frame list, and the tests follow that link as items
 * are added, read, replaced or changed in kind. SetUp gives them the same start: a text frame with
 * its story at index 0 and an image box at index 1.
 */
#include "base/core/misc/ZTRealRect.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxBoxXpImpl.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "interchange/xp/story/XpStory.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace IxLayObjXpImplHandlesTest {

using testsupport::W;

std::string N(const ZTWString &wide) {
    std::string out;
    // Each unit is cut down to a char, which is enough for the ASCII texts used here.
    for (int32_t i = 0; i < wide.GetLength(); ++i)
        out += static_cast<char>(wide.GetAt(i));
    return out;
}

// A handle of the content selector (1 text, 2 image) at the rectangle.
void Shape(IxBox &box, int16_t content, const ZTRealRect &rect) {
    ASSERT_EQ(0, box.SetShape(rect, content, 1));
}

class IxLayObjXpImplHandlesTest : public ::testing::Test {
protected:
    // A text frame with the story, then an image box.
    void SetUp() override {
        IxBox frame(2);
        Shape(frame, 1, ZTRealRect(0, 0, 100, 50));
        IxStory text(2);
        ASSERT_EQ(0, text.AppendText(W("Frame text")));
        // This ref matches no box of the layout. AddFrame has to replace it with the ref it gives
        // the new frame, or the story would point nowhere.
        ASSERT_EQ(0, IxStoryXpImpl::Of(text)->GetStory().AddFrame(42));
        ASSERT_EQ(0, m_lay.AddFrame(frame, text));
        IxBox image(2);
        Shape(image, 2, ZTRealRect(0, 60, 100, 160));
        ASSERT_EQ(0, m_lay.AddBox(image));
    }

    // Both families must be in place before SetUp makes its handles of type 2. As members they are
    // built before SetUp runs.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_stories{IxStoryXPressSlot, IxStoryXpImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> m_boxes{IxBoxXPressSlot, IxBoxXpImplFamily()};
    IxLayObjXpImpl m_lay;
};

TEST_F(IxLayObjXpImplHandlesTest, AddedBoxesGetFreshRefsAndTheFrameOwnsItsStory) {
    ASSERT_EQ(2, m_lay.GetBoxes().GetCount());
    const XpBox *frame = m_lay.GetBoxes().GetItem(0);
    const XpBox *image = m_lay.GetBoxes().GetItem(1);
    EXPECT_EQ(XpBox::kContentText, frame->GetContent());
    EXPECT_EQ(XpBox::kContentImage, image->GetContent());
    EXPECT_NE(frame->GetRef(), image->GetRef());
    // The order number follows the sequence of adding: 0 for the frame, 1 for the image.
    EXPECT_EQ(0, frame->GetOrder());
    EXPECT_EQ(1, image->GetOrder());
    ASSERT_EQ(1, m_lay.GetStories().GetCount());
    const XpStory &story = *m_lay.GetStories().GetItem(0);
    EXPECT_EQ("Frame text", N(story.GetText()));
    ASSERT_EQ(1, story.GetFrames().GetCount()) << "the handle's frame 42 is replaced";
    EXPECT_EQ(frame->GetRef(), *story.GetFrames().GetAt(0));

    // Handles of a kind without model are passed over.
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> noHost{IxBoxHostSlot};
    IxBox host(1);
    IxStory text(2);
    EXPECT_EQ(0, m_lay.AddBox(host));
    // The story handle does have a model, but without a box the story is not added either. The
    // return code 0 is therefore no proof that something was added.
    EXPECT_EQ(0, m_lay.AddFrame(host, text));
    EXPECT_EQ(2, m_lay.GetBoxes().GetCount());
    EXPECT_EQ(1, m_lay.GetStories().GetCount());
}

TEST_F(IxLayObjXpImplHandlesTest, StoriesGoOutWholeAndComeBackAsText) {
    IxStory out(2);
    ASSERT_EQ(0, m_lay.GetStory(0, out));
    EXPECT_EQ("Frame text", N(out.GetText()));
    IxUIDRefList frames;
    ASSERT_EQ(0, out.GetFrames(frames));
    ASSERT_EQ(1, frames.GetCount());
    EXPECT_EQ(m_lay.GetBoxes().GetItem(0)->GetRef(), *frames.GetAt(0));

    IxStory in(2);
    ASSERT_EQ(0, in.AppendText(W("Replaced")));
    // Just the text is taken from the handle. It has no frames of its own, so copying its frame
    // list too would cut the story off from its box.
    ASSERT_EQ(0, m_lay.SetStory(0, in));
    const XpStory &story = *m_lay.GetStories().GetItem(0);
    EXPECT_EQ("Replaced", N(story.GetText()));
    ASSERT_EQ(1, story.GetFrames().GetCount()) << "the frames stay";

    // The one story has index 0, so 3 and -1 are out of range. Both calls return 0, and a caller
    // can't tell from the code that nothing was read or set.
    ASSERT_EQ(0, m_lay.GetStory(3, out));
    EXPECT_EQ(1, out.IsEmpty()) << "out of range: only emptied";
    ASSERT_EQ(0, m_lay.SetStory(-1, in));
}

TEST_F(IxLayObjXpImplHandlesTest, PageItemsCopyByRefAndIndex) {
    const IxUIDRef imageRef = m_lay.GetBoxes().GetItem(1)->GetRef();
    IxBox out(2);
    ASSERT_EQ(0, m_lay.GetPageItem(imageRef, out));
    EXPECT_TRUE(IxBoxXpImpl::Of(out)->GetBox().IsEqual(*m_lay.GetBoxes().GetItem(1)));
    IxBox byIndex(2);
    ASSERT_EQ(0, m_lay.GetPageItemAt(1, byIndex));
    EXPECT_EQ(1, byIndex.IsEqual(out));
    IxBox untouched(2);
    // Index 2 is one past the last box and 999 is the id of no box. Both lookups return 0, so the
    // empty handle is the sign of a miss.
    ASSERT_EQ(0, m_lay.GetPageItemAt(2, untouched));
    EXPECT_EQ(1, untouched.IsEmpty());
    ASSERT_EQ(0, m_lay.GetPageItem(IxUIDRef(0, 999), untouched));
    EXPECT_EQ(1, untouched.IsEmpty());

    // Replacing keeps the ref; another image stays the same item.
    IxBox bigger(2);
    Shape(bigger, 2, ZTRealRect(0, 0, 300, 300));
    // Image replaces image here, so the ref survives and whatever refers to the item stays linked,
    // while the bounds come from the new box.
    ASSERT_EQ(0, m_lay.SetPageItemAt(1, bigger));
    const XpBox *image = m_lay.GetBoxes().GetItem(1);
    EXPECT_EQ(imageRef, image->GetRef());
    ZTRealRect bounds;
    image->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(300.0, bounds.right);
    EXPECT_EQ(1, m_lay.GetStories().GetCount());
}

TEST_F(IxLayObjXpImplHandlesTest, ATextFrameTurnedImageDropsItsStory) {
    // Held by value, because the box it is read from may be replaced by the calls below.
    const IxUIDRef frameRef = m_lay.GetBoxes().GetItem(0)->GetRef();
    IxBox text(2);
    Shape(text, 1, ZTRealRect(0, 0, 80, 40));
    ASSERT_EQ(0, m_lay.SetPageItem(frameRef, text));
    EXPECT_EQ(frameRef, m_lay.GetBoxes().GetItem(0)->GetRef());
    ASSERT_EQ(1, m_lay.GetStories().GetCount()) << "text stays text: the story keeps its frame";

    IxBox image(2);
    Shape(image, 2, ZTRealRect(0, 0, 80, 40));
    // A change of kind gives the item a new ref. The story loses its one frame and is removed with
    // it, so the count goes from 1 to 0.
    ASSERT_EQ(0, m_lay.SetPageItem(frameRef, image));
    // Fetched again after the call, as a pointer from before might refer to a box that has been
    // replaced.
    const XpBox *changed = m_lay.GetBoxes().GetItem(0);
    EXPECT_EQ(XpBox::kContentImage, changed->GetContent());
    EXPECT_NE(frameRef, changed->GetRef()) << "a new item";
    // The new ref must not collide with that of the image box already there.
    EXPECT_NE(m_lay.GetBoxes().GetItem(1)->GetRef(), changed->GetRef());
    EXPECT_EQ(0, m_lay.GetStories().GetCount()) << "the story without frames is gone";
}

} // namespace IxLayObjXpImplHandlesTest
