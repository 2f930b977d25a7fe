// A layout object placed into a document through the framework's call: its frame arrives with its
// story's text, and nothing is placed without the host.
#include <gtest/gtest.h>

#include <string>

#include "base/core/misc/ZTRealPoint.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/host/StoryRangeDoc.h"
#include "tests/host/values/layout/PageItemFixtures.h"

namespace in_lay_obj_utils_put_lay_obj_test {

using Doc = hosttest::StoryRangeDoc;

TEST(InLayObjUtilsPutLayObjTest, ALayoutObjectsFrameArrivesWithItsStorysText) {
    Doc t;
    IxLayObj layObj(1);
    auto *impl = static_cast<IxLayObjInImpl *>(layObj.GetImpl());
    ASSERT_NE(impl, nullptr);
    ASSERT_EQ(impl->AddItemWithStory(pageitemfixtures::TextFrame(0, 0, 0, 0, 80, 40),
                                     pageitemfixtures::Story(u"placed text", {})),
              0);
    IxUIDRefList created;
    ASSERT_EQ(IxLayObjUtils::PutLayObj(t.Document(), layObj, 0, 1, ZTRealPoint(30, 40), nullptr, created), 0);
    ASSERT_EQ(created.GetCount(), 1);
    const UID item = IxUIDRefToUIDRef(*created.GetAt(0)).GetUID();
    EXPECT_EQ(t.host.StoryText(t.doc, t.host.StoryOf(t.doc, item)).substr(0, 11), u"placed text");

    // Without the host's placing nothing is placed.
    testsupport::ScopedSlot<IxLayObjUtilsHost> none(IxLayObjUtilsHostSlot);
    EXPECT_EQ(IxLayObjUtils::PutLayObj(t.Document(), layObj, 0, 1, ZTRealPoint(30, 40), nullptr, created), 0x70019);
    EXPECT_EQ(created.GetCount(), 0);
}

// The call that hands on the document's error handler and the section colours places the same
// items; the handler is the caller's and keeps its context text.
TEST(InLayObjUtilsPutLayObjTest, TheHandlersAreHandedToTheHostsPlacing) {
    Doc t;
    IxLayObj layObj(1);
    auto *impl = static_cast<IxLayObjInImpl *>(layObj.GetImpl());
    ASSERT_NE(impl, nullptr);
    ASSERT_EQ(impl->AddItemWithStory(pageitemfixtures::TextFrame(0, 0, 0, 0, 80, 40),
                                     pageitemfixtures::Story(u"handled text", {})),
              0);
    IxLayObjErrHandler errors(0);
    errors.SetContextText(ZTWString(u"Component \"Cover\""));
    IxLayObjReplaceHandler colours;
    ASSERT_EQ(colours.AddReplacement(IxLayObjReplaceHandler::ColorKind, ZTWString(u"Red"), ZTWString(u"Blue")), 0);
    IxUIDRefList created;
    ASSERT_EQ(
        IxLayObjUtils::PutLayObj(t.Document(), layObj, 0, 1, ZTRealPoint(30, 40), nullptr, &errors, &colours, created),
        0);
    ASSERT_EQ(created.GetCount(), 1);
    const UID item = IxUIDRefToUIDRef(*created.GetAt(0)).GetUID();
    EXPECT_EQ(t.host.StoryText(t.doc, t.host.StoryOf(t.doc, item)).substr(0, 12), u"handled text");
    EXPECT_TRUE(errors.GetContextText() == ZTWString(u"Component \"Cover\""));

    testsupport::ScopedSlot<IxLayObjUtilsHost> none(IxLayObjUtilsHostSlot);
    EXPECT_EQ(
        IxLayObjUtils::PutLayObj(t.Document(), layObj, 0, 1, ZTRealPoint(30, 40), nullptr, &errors, nullptr, created),
        0x70019);
    EXPECT_EQ(created.GetCount(), 0);
}

} // namespace in_lay_obj_utils_put_lay_obj_test
