// Page items of a document read into a layout object: the items themselves, the stories their
// members show, each once, the items anchored in those stories, and the object styles used.
#include <gtest/gtest.h>

#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/document/documents/common/InLayoutDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/document/marks/MarkHost.h"

namespace in_lay_obj_utils_collect_test {

// A group of a text frame and a graphic frame, two threaded text frames, and a text frame
// anchored in the grouped frame's story.
struct Layout {
    Layout() {
        testsupport::HostDriver &d = marks.host.driver;
        db = d.NewDocument("collect");
        const UID layer = d.LayerOf(db);
        grouped = d.TextFrame(db, layer, PMRect(0, 0, 100, 100));
        graphic = d.Frame(db, layer, PMRect(0, 120, 100, 220));
        group = d.Group(db, {grouped, graphic});
        first = d.TextFrame(db, layer, PMRect(200, 0, 300, 100));
        second = d.TextFrame(db, layer, PMRect(200, 120, 300, 220));
        EXPECT_TRUE(d.ThreadFrames(db, first, second));
        inlined = d.TextFrame(db, layer, PMRect(400, 0, 420, 20));
        groupedStory = d.StoryOf(db, grouped);
        threadedStory = d.StoryOf(db, first);
        EXPECT_TRUE(d.SetStoryText(db, groupedStory, u"in a group"));
        EXPECT_TRUE(d.SetStoryText(db, threadedStory, u"threaded text"));
        const UID anchor = hostsim::HostText::AddOwnedItem(db, groupedStory, 2, hostsim::kInlineAnchorClass);
        EXPECT_TRUE(hostsim::HostLayout::Restructure(db, anchor, testsupport::HostDriver::List(db, {inlined})));
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    const IxUIDRefList &Input(std::initializer_list<UID> uids) {
        input.SetSize(0);
        for (UID uid : uids)
            EXPECT_EQ(input.Add(H(uid)), 0);
        return input;
    }
    static std::vector<UID> UIDs(const IxUIDRefList &list) {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return out;
    }

    markhost::MarkHost marks;
    IxUIDRefList input;
    IDataBase *db = nullptr;
    UID grouped = kInvalidUID, graphic = kInvalidUID, group = kInvalidUID, first = kInvalidUID, second = kInvalidUID,
        inlined = kInvalidUID, groupedStory = kInvalidUID, threadedStory = kInvalidUID;
};

TEST(InLayObjUtilsCollectTest, ItemsComeOnceEachWithTheirStoriesAndTheItemsAnchoredInThem) {
    Layout t;
    IxLayObjInImpl target;
    ASSERT_EQ(target.pageItems.AddCopy(InPageItem()), 0); // emptied first
    IxUIDRefList output;
    ASSERT_EQ(output.Add(t.H(t.graphic)), 0);
    ASSERT_EQ(InLayObjDocUtils::CollectPageItems(t.Input({t.group, t.first, t.second}), target, 0, 0, &output, nullptr),
              0);
    // The group is read as one item, the anchored frame comes after the input.
    EXPECT_EQ(Layout::UIDs(output), (std::vector<UID>{t.group, t.first, t.second, t.inlined}));
    ASSERT_EQ(target.pageItems.GetCount(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(IxUIDRefToUIDRef(target.pageItems.GetAt(i)->ref).GetUID(),
                  IxUIDRefToUIDRef(*output.GetAt(i)).GetUID())
            << i;
    EXPECT_EQ(target.pageItems.GetAt(0)->members.GetCount(), 2);

    // The group member's story and the threaded story once; the anchored frame's own is not read.
    ASSERT_EQ(target.stories.GetCount(), 2);
    const InStory *groupedStory = target.stories.GetAt(0);
    EXPECT_EQ(groupedStory->GetThread().GetText(), ZTWString(u"in# a group"));
    EXPECT_EQ(Layout::UIDs(groupedStory->inlineItems), (std::vector<UID>{t.inlined}));
    ASSERT_EQ(groupedStory->GetThread().GetInlineRunCount(), 1);
    EXPECT_EQ(groupedStory->GetThread().GetInlineRunAt(0)->type, 1);
    const InStory *threaded = target.stories.GetAt(1);
    EXPECT_EQ(threaded->GetThread().GetText(), ZTWString(u"threaded text"));
    EXPECT_EQ(Layout::UIDs(threaded->frames).size(), 2u);
    EXPECT_EQ(target.objectStyles.GetCount(), 0);

    // Nothing to read is no error and leaves nothing.
    ASSERT_EQ(InLayObjDocUtils::CollectPageItems(IxUIDRefList(), target, 0, 0, &output, nullptr), 0);
    EXPECT_EQ(target.pageItems.GetCount() + target.stories.GetCount(), 0);
    EXPECT_EQ(output.GetCount(), 0);
}

TEST(InLayObjUtilsCollectTest, ObjectStylesAreReadWithTheDetailsOption) {
    Layout t;
    ASSERT_NE(hostsim::ObjectStyles::AddStyle(t.db, hostsim::ObjectStyles::RootGroup(t.db), u"Boxed"), kInvalidUID);
    ASSERT_EQ(InLayoutDocUtils::ApplyObjectStyle(UIDRef(t.db, t.first), ZTWString(u"Boxed")), 0);
    ASSERT_EQ(InLayoutDocUtils::ApplyObjectStyle(UIDRef(t.db, t.second), ZTWString(u"Boxed")), 0);
    for (const int32_t options : {0, 1}) {
        SCOPED_TRACE(options);
        IxLayObjInImpl target;
        ASSERT_EQ(
            InLayObjDocUtils::CollectPageItems(t.Input({t.first, t.second}), target, 0, options, nullptr, nullptr), 0);
        EXPECT_EQ(target.pageItems.GetCount(), 2);
        EXPECT_EQ(target.pageItems.GetAt(0)->objectStyleName, ZTWString(u"Boxed"));
        // Both items use the one style: it is read once.
        ASSERT_EQ(target.objectStyles.GetCount(), options);
        if (options) {
            EXPECT_EQ(target.objectStyles.GetAt(0)->name, ZTWString(u"Boxed"));
        }
    }
}

TEST(InLayObjUtilsCollectTest, AFailedReadLeavesAnEmptyObjectAndNoItems) {
    Layout t;
    // An item on no spread: the page-item reader finds no page for it, after two items read well.
    const UIDRef loose =
        InLayObjUtils::CreatePageItem(UIDRef(t.db, t.marks.host.driver.LayerOf(t.db)), PMRect(0, 0, 10, 10), 0x6201, 0);
    ASSERT_NE(loose.GetUID(), kInvalidUID);
    IxLayObjInImpl target;
    IxUIDRefList output;
    EXPECT_EQ(
        InLayObjDocUtils::CollectPageItems(t.Input({t.group, t.first, loose.GetUID()}), target, 0, 0, &output, nullptr),
        0x90002);
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(output.GetCount(), 0);
}

} // namespace in_lay_obj_utils_collect_test
