// The host page-item and layout-object writers fill their values from the streams, and the
// readers send the values back as the same streams.
#include <gtest/gtest.h>

#include "DriversTestSupport.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "interchange/drivers/InLayObjReadDriver.h"
#include "interchange/drivers/InLayObjWriteDriver.h"
#include "interchange/drivers/InNullLayObjDriver.h"
#include "interchange/drivers/InNullPageItemDriver.h"
#include "interchange/drivers/InPageItemReadDriver.h"
#include "interchange/drivers/InPageItemWriteDriver.h"
#include "interchange/drivers/InRecordingLayObjDriver.h"
#include "interchange/drivers/InRecordText.h"
#include "interchange/drivers/InRecordingPageItemDriver.h"
#include "interchange/drivers/InStoryReadDriver.h"
#include "interchange/drivers/InStoryWriteDriver.h"
#include "ix/objects/IxAttributeIdName.h"
#include "platform/sys/Memory.h"
#include "tests/support/PageItemScripts.h"
#include "tests/support/TestText.h"

namespace in_page_item_drivers_test {

using testsupport::W;

// Plays a scripted stream of page-item calls into the host write drivers, checks the values they
// fill, and lets the read drivers send those values into recorders. The recorded text must equal
// that of the same script played straight into a recorder. The closest check joins both ends: a
// reader drives a second writer, and the copy must compare equal to the source. Smaller tests
// cover failing targets, failing allocations and targets that hand out no nested driver.
class InPageItemDrivers : public driverstest::HostInlineObjects {};

using pageitemscripts::Gradient;

// The group's attributes of every kind, colours in their four forms and effects.
void GroupHead(IInPageItemDriver &d) {
    // The order matters as much as the values, because the text recorded from these calls is
    // compared with what the reader sends. An ASSERT that fails here leaves this function only;
    // the calling test goes on.
    ASSERT_EQ(d.BeginPageItemAttr(), 0);
    ASSERT_EQ(d.SetPistrokeweight(2.0), 0);
    ASSERT_EQ(d.SetPigradientfillgradcenter(ZTRealPoint(3.0, 4.0)), 0);
    ASSERT_EQ(d.SetPioverprintfill(1), 0);
    ASSERT_EQ(d.SetPilinecap(2), 0);
    ASSERT_EQ(d.SetPilineimpl(W(u"Dashed"), 5), 0);
    ASSERT_EQ(d.SetPicornerimpl(3), 0);
    ASSERT_EQ(d.SetPistrokecolor(W(u"Fade"), Gradient()), 0);
    ASSERT_EQ(d.SetPifillcolor(W(u"Red"), 50.0), 0);
    ASSERT_EQ(d.SetPigapcolor(W(u"Paper")), 0);
    ASSERT_EQ(d.SetPifilltint(50.0), 0);
    ASSERT_EQ(d.SetPistrokealign(1), 0);
    ASSERT_EQ(d.SetPiopacity(80.0), 0);
    ASSERT_EQ(d.SetPiblendmode(4), 0);
    // The shadow takes the gradient form because a shadow colour given by name alone is not sent
    // back by the reader, which would make the two streams differ.
    ASSERT_EQ(d.SetPishadowcolor(W(u"Shade"), Gradient()), 0);
    ASSERT_EQ(d.SetPiknockout(1), 0);
    ASSERT_EQ(d.EndPageItemAttr(), 0);
}

// In the order the host reader sends: the image matrix first inside the image, a story's driver
// handed out before the story begins. The text frame carries two slugs.
pageitemscripts::Script HostScript() {
    pageitemscripts::Script script;
    script.matrixLast = false;
    script.storyBeforeDriver = false;
    script.frameSlugs = {1, 4};
    script.groupHead = GroupHead;
    return script;
}

// A group on the layer "Main" of its text frame and image frame.
void Group(IInPageItemDriver &d, int32_t flag) {
    // Builds a new script for each call, so a writer and a recorder given the same flag receive
    // the same calls. The flag has to match the number given to the reader, as the document
    // brackets are compared too.
    HostScript().Group(d, flag);
}

TEST_F(InPageItemDrivers, AGroupStreamFillsAnItemThatReadsBackIntoTheSameStream) {
    InPageItem item;
    InPageItemWriteDriver writer;
    writer.SetTarget(&item);
    Group(writer, 1);
    ASSERT_EQ(item.members.GetCount(), 2);
    EXPECT_EQ(item.contentType, -1);
    EXPECT_EQ(item.members.GetAt(0)->contentType, 2);
    EXPECT_EQ(item.members.GetAt(1)->contentType, 1);
    EXPECT_EQ(item.members.GetAt(0)->textFrame.columns.columnCount, 2);
    EXPECT_EQ(item.members.GetAt(1)->imageItem.GetFilePath(), ZTString("pic.tif"));
    // The tint form of a graphic colour leaves an empty definition.
    const auto *fill = static_cast<const InAttributeColor *>(item.attributes.FindAttribute(0x6E68));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetTint(), 50.0);
    EXPECT_TRUE(fill->GetColorData().IsEmpty());

    InRecordingPageItemDriver expected;
    Group(expected, 1);
    InRecordingPageItemDriver recorded;
    InPageItemReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadPageItem(item), 0);
    EXPECT_EQ(recorded.GetText(), expected.GetText());
    // Equality with the expected text would also hold if both sides lost the same call, so this
    // literal piece and the line count below pin what is really sent.
    EXPECT_NE(recorded.GetText().find("SetPilineimpl \"Dashed\" 5\nSetPicornerimpl 3\nSetPistrokecolor \"Fade\""),
              std::string::npos);
    EXPECT_EQ(recorded.GetLines().size(), 56u);

    InPageItem copy;
    InPageItemWriteDriver rebuild;
    rebuild.SetTarget(&copy);
    // The reader drives a writer directly here, with no recording in between, so a value lost on
    // the way shows as a difference between copy and item.
    InPageItemReadDriver copier(&rebuild, 1);
    ASSERT_EQ(copier.ReadPageItem(item), 0);
    EXPECT_TRUE(copy == item);
}

TEST_F(InPageItemDrivers, AShadowColourByNameIsKeptButNotSentBack) {
    InPageItem item;
    InPageItemWriteDriver writer;
    writer.SetTarget(&item);
    ASSERT_EQ(writer.BeginPageItem(3, 0, 0, W(u"L")), 0);
    ASSERT_EQ(writer.SetPishadowcolor(W(u"Black")), 0);
    ASSERT_EQ(writer.SetPishadowopacity(75.0), 0);
    const IxAttribute *shadow = item.transparencyAttributes.FindAttribute(0x10837);
    ASSERT_NE(shadow, nullptr);
    // The cast to the name attribute below is valid only for this type, so the test stops here if
    // another one was stored.
    ASSERT_EQ(shadow->GetType(), IxAttributeType::IdName);
    EXPECT_EQ(static_cast<const IxAttributeIdName *>(shadow)->GetName(), W(u"Black"));
    // A colour form for a shadow kept by name changes nothing.
    ASSERT_EQ(writer.SetPishadowcolor(W(u"Red"), 40.0), 0);
    EXPECT_EQ(item.transparencyAttributes.FindAttribute(0x10837)->GetType(), IxAttributeType::IdName);

    InRecordingPageItemDriver recorded;
    InPageItemReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadPageItem(item), 0);
    EXPECT_EQ(recorded.GetText(), "BeginDocument 1\nBeginPageItem 3 0 0 \"L\"\nBeginPageItemAttr\n"
                                  "SetPishadowopacity 75\nEndPageItemAttr\nEndPageItem\nEndDocument 1\n");
}

TEST_F(InPageItemDrivers, TheNameFormKeepsAGradientAndAFailureEndsTheWalk) {
    InPageItem item;
    InPageItemWriteDriver writer;
    writer.SetTarget(&item);
    // Three forms reach the same attribute in turn: the gradient form stores "Fade" with its
    // gradient, the name form changes only the name to "Renamed", and the tint form leaves both as
    // they are. The reader therefore sends "Renamed" with the first gradient.
    ASSERT_EQ(writer.SetPistrokecolor(W(u"Fade"), Gradient()), 0);
    ASSERT_EQ(writer.SetPistrokecolor(W(u"Renamed")), 0);
    ASSERT_EQ(writer.SetPistrokecolor(W(u"Red"), 20.0), 0);
    ASSERT_EQ(writer.SetPiopacity(30.0), 0);
    ASSERT_EQ(writer.SetPiblendmode(2), 0);
    InRecordingPageItemDriver recorded;
    InPageItemReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadPageItem(item), 0);
    EXPECT_NE(recorded.GetText().find("SetPistrokecolor \"Renamed\" " + InRecordText::Gradient(Gradient())),
              std::string::npos)
        << recorded.GetText();

    InRecordingPageItemDriver failing;
    // The recorder answers this code when the opacity arrives, and the reader hands it on
    // unchanged. It skips the closing bracket of the attributes but still sends EndDocument, so
    // the target sees its document closed even after a failure.
    failing.FailOn("SetPiopacity", 0x70019);
    InPageItemReadDriver stopped(&failing, 1);
    EXPECT_EQ(stopped.ReadPageItem(item), 0x70019);
    EXPECT_EQ(failing.GetLines().back(), "EndDocument 1");
    EXPECT_EQ(failing.GetText().find("EndPageItemAttr"), std::string::npos);
}

TEST_F(InPageItemDrivers, AnAttributeTheStorageCannotAddReportsTheFailure) {
    InPageItem item;
    InPageItemWriteDriver writer;
    writer.SetTarget(&item);
    int32_t rc = 0;
    {
        // The inner braces confine the failure to one call, since the checks after it may allocate
        // memory themselves. The result is carried out in rc for that reason.
        psys::ScopedAllocFailure failure(0);
        rc = writer.SetPistrokeweight(1.0);
    }
    EXPECT_EQ(rc, 0x70019);
    EXPECT_EQ(item.attributes.FindAttribute(0x6E65), nullptr);
}

TEST_F(InPageItemDrivers, AMemberWithoutCallsIsNotAddedAndAPlainItemSendsItsFrame) {
    InPageItem item;
    InPageItemWriteDriver writer;
    writer.SetTarget(&item);
    IInPageItemDriver *nested = nullptr;
    // Between Get and Release no call reaches the nested driver, and the writer takes that as no
    // member: the count stays 0 instead of gaining an empty item.
    ASSERT_EQ(writer.GetPageItemDriver(nested), 0);
    ASSERT_EQ(writer.ReleasePageItemDriver(), 0);
    EXPECT_EQ(item.members.GetCount(), 0);

    InRecordingPageItemDriver recorded;
    InPageItemReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadPageItem(item), 0);
    EXPECT_EQ(recorded.GetText(), "BeginDocument 1\nBeginPageItem 0 0 0 \"\"\nBeginPageItemAttr\nEndPageItemAttr\n"
                                  "EndPageItem\nEndDocument 1\n");
}

// A group and a text frame, and a story of the text frame.
void DriveLayObj(IInLayObjDriver &d) {
    HostScript().LayObj(d, 1);
}

TEST_F(InPageItemDrivers, ALayoutObjectStreamFillsAValueThatReadsBackIntoTheSameStream) {
    IxLayObjInImpl layObj;
    InLayObjWriteDriver writer;
    writer.SetTarget(&layObj);
    DriveLayObj(writer);
    ASSERT_EQ(layObj.pageItems.GetCount(), 2);
    ASSERT_EQ(layObj.stories.GetCount(), 1);
    EXPECT_EQ(layObj.stories.GetAt(0)->frames.GetCount(), 1);

    InRecordingLayObjDriver expected;
    DriveLayObj(expected);
    InRecordingLayObjDriver recorded;
    InLayObjReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadLayObj(layObj), 0);
    EXPECT_EQ(recorded.GetText(), expected.GetText());

    IxLayObjInImpl copy;
    InLayObjWriteDriver rebuild;
    rebuild.SetTarget(&copy);
    InLayObjReadDriver copier(&rebuild, 1);
    ASSERT_EQ(copier.ReadLayObj(layObj), 0);
    EXPECT_TRUE(copy == layObj);
    // BeginDocument empties a target that holds items.
    ASSERT_EQ(rebuild.BeginDocument(1), 0);
    // The copy was filled just above, so a zero count shows that the writer can be used again on
    // the same target without adding to the old items.
    EXPECT_EQ(copy.pageItems.GetCount(), 0);

    // A target that hands out no nested drivers gets the frame of the object alone.
    InRecordingLayObjDriver bare;
    // The reader asks once per item, here twice for page items and once for the story, and on a
    // null driver goes on to the next one. No Release follows such a Get, and the walk still ends
    // with 0.
    bare.SetNoPageItems(true);
    bare.SetNoStories(true);
    InLayObjReadDriver skipping(&bare, 1);
    ASSERT_EQ(skipping.ReadLayObj(layObj), 0);
    EXPECT_EQ(bare.GetText(),
              "BeginDocument 1\nBeginLayObj\nBeginPageItemList\nGetPageItemDriver\nGetPageItemDriver\n"
              "EndPageItemList\nBeginStoryList\nGetStoryDriver\nEndStoryList\nEndLayObj\nEndDocument 1\n");
}

TEST_F(InPageItemDrivers, ALayoutObjectInlineInAStoryTravelsWithIt) {
    InStoryThread thread;
    InStoryWriteDriver writer;
    writer.AttachStoryThread(&thread);
    ASSERT_EQ(writer.BeginDocument(1), 0);
    ASSERT_EQ(writer.AddText(W(u"a")), 0);
    IInLayObjDriver *nested = nullptr;
    ASSERT_EQ(writer.GetLayObjDriver(nested), 0);
    ASSERT_NE(nested, nullptr);
    // The whole layout object, with a story of its own, is driven while the outer story is still
    // open. The release closes it, and the "#" added afterwards is its anchor character, so
    // driving, releasing and adding that character have to stay in this order.
    DriveLayObj(*nested);
    ASSERT_EQ(writer.ReleaseLayObjDriver(), 0);
    ASSERT_EQ(writer.AddText(W(u"#")), 0);
    ASSERT_EQ(writer.EndDocument(1), 0);
    ASSERT_EQ(thread.GetInlineRunCount(), 1);
    EXPECT_EQ(thread.GetInlineRunAt(0)->type, 1);

    InStoryThread copy;
    InStoryWriteDriver rebuild;
    rebuild.AttachStoryThread(&copy);
    InStoryReadDriver reader(&rebuild, 1);
    ASSERT_EQ(reader.ReadThread(thread), 0);
    EXPECT_TRUE(copy == thread);
}

TEST_F(InPageItemDrivers, TheNullDriversTakeEverythingAndHandOutNothing) {
    InNullLayObjDriver none;
    InNullPageItemDriver nothing;
    // The pointer starts out non-null so that the check below proves the driver wrote null to it.
    IInPageItemDriver *item = &nothing;
    EXPECT_EQ(none.GetPageItemDriver(item), 0);
    EXPECT_EQ(item, nullptr);
    InLayObjReadDriver reader(&none, 1);
    IxLayObjInImpl layObj;
    InLayObjWriteDriver writer;
    writer.SetTarget(&layObj);
    DriveLayObj(writer);
    EXPECT_EQ(reader.ReadLayObj(layObj), 0);
    InPageItemReadDriver items(&nothing, 1);
    EXPECT_EQ(items.ReadPageItem(*layObj.pageItems.GetAt(0)), 0);
}

TEST_F(InPageItemDrivers, ANestedReaderThatCannotBeMadeIsReportedAndTheNextGetHandsOneOut) {
    InRecordingLayObjDriver target;
    // The layout-object reader also acts as a driver itself: it gets the target's nested driver
    // and wraps it in a reader of its own, which needs an allocation.
    InLayObjReadDriver reader(&target, 0);
    InNullPageItemDriver nothing;
    IInPageItemDriver *nested = &nothing;
    {
        psys::ScopedAllocFailure failing;
        EXPECT_EQ(reader.GetPageItemDriver(nested), 0x70019);
    }
    EXPECT_EQ(nested, nullptr);
    // The target did hand its driver out: the failure is the reader's own.
    EXPECT_EQ(target.GetText(), "GetPageItemDriver\n");
    // The second Get asks the target again, which is why the text below has two Get lines. The
    // failed one is not paired with a Release.
    ASSERT_EQ(reader.GetPageItemDriver(nested), 0);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->BeginPageItem(7, 1, 0, W(u"")), 0);
    EXPECT_EQ(reader.ReleasePageItemDriver(), 0);
    EXPECT_EQ(target.GetText(),
              "GetPageItemDriver\nGetPageItemDriver\nBeginPageItem 7 1 0 \"\"\nReleasePageItemDriver\n");
}

} // namespace in_page_item_drivers_test
