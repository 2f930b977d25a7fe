// The writers' output byte for byte: a 1x1 table object with a cell story, a box with a path
// geometry, an inset and a generic slug, a layout object with one box and one story.
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/ztxp/boxes/XpBoxReadDriver.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/boxes/XpBoxWriteDriver.h"
#include "interchange/ztxp/boxes/XpXMLBoxWriteDriver.h"
#include "interchange/ztxp/objects/XpLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpTabObjReadDriver.h"
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjWriteDriver.h"
#include "base/core/container/ZTKey64Arr.h"
#include "ix/storage/IxStorageData.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace XpObjectGoldenTest {

// A small box: a one-point outline, an inset and a slug of a type no translator knows.
void FillBox(IXpBoxDriver &b) {
    // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on
    // with a half-filled box.
    ASSERT_EQ(b.BeginDocument(0), 0);
    // The id is 4294967296 + 5 = 4294967301, which is lost if any step cuts it to 32 bits. Shape
    // 200 comes out as -56, its value as a signed byte (200 - 256). The ampersand in the layer
    // name has to be escaped on output.
    ASSERT_EQ(b.BeginBox((int64_t(1) << 32) | 5, 1, 200, 12.5, 0.0, 3, 0, ZTWString(u"A&B")), 0);
    XpPathGeometry g;
    g.SetFlags(2);
    XpPath path;
    path.SetFlags(1);
    // One position serves for the anchor and both direction points, so all three are written as
    // 10, 20.
    XpPathPoint point(3, ZTRealPoint(10.0, 20.0));
    ASSERT_EQ(path.AddPoint(point), 0);
    ASSERT_EQ(g.AddPath(path), 0);
    ASSERT_EQ(b.SetPathGeometry(g), 0);
    // Starts with type 0. Read takes the real type from the first four bytes, 00 00 00 09, so
    // without that call the slug would not go out as type 9.
    IxStorageData slug(0);
    // The last byte is zero on purpose for the comparison: the output must show all seven bytes,
    // ending in "00".
    const uint8_t bytes[] = {0, 0, 0, 9, 0x01, 0xAB, 0x00};
    ASSERT_EQ(slug.GetBuffer().SetData(bytes, 7), 0);
    ASSERT_EQ(slug.Read(), 0);
    ASSERT_EQ(b.AddSlug(slug), 0);
    ASSERT_EQ(b.SetInset(ZTRealRect(1.0, 2.0, 3.0, 4.0)), 0);
    // 255 is written as -1, again as a signed byte. The inset is set before this, yet ztxp:locked
    // comes first in the output, so the order of these calls doesn't decide the order of the
    // elements.
    ASSERT_EQ(b.SetLocked(255), 0);
    ASSERT_EQ(b.EndBox(), 0);
    ASSERT_EQ(b.EndDocument(0), 0);
}

// What FillBox must produce, shared by the box test and the layout-object test, so a change to
// FillBox has to be matched here. The matrix was never set and appears as the identity, with a and
// d 1 and the rest 0. Reals carry five decimals.
const char kBox[] = "<ztxp:box id=\"4294967301\" content=\"1\" shape=\"-56\" angle=\"12.50000\" skew=\"0.00000\" "
                    "page=\"3\" order=\"0\" layer=\"A&amp;B\"><ztxp:pathgeometry flags=\"2\"><ztxp:matrix "
                    "type=\"0\" a=\"1.00000\" b=\"0.00000\" c=\"0.00000\" d=\"1.00000\" e=\"0.00000\" "
                    "f=\"0.00000\"/><ztxp:path flags=\"1\"><ztxp:pathpoint tags=\"3\"><ztxp:leftdirpoint "
                    "x=\"10.00000\" y=\"20.00000\"/><ztxp:anchorpoint x=\"10.00000\" y=\"20.00000\"/>"
                    "<ztxp:rightdirpoint x=\"10.00000\" y=\"20.00000\"/></ztxp:pathpoint></ztxp:path>"
                    "</ztxp:pathgeometry><ztxp:slug type=\"9\"><ztxp:genericslug data=\"00 00 00 09 01 ab 00\"/>"
                    "</ztxp:slug><ztxp:locked val=\"-1\"/><ztxp:inset left=\"1.00000\" top=\"2.00000\" "
                    "right=\"3.00000\" bottom=\"4.00000\"/></ztxp:box>";

TEST(XpObjectGolden, ABoxWithAPathGeometryAnInsetAndAGenericSlug) {
    XpBox box;
    XpBoxWriteDriver builder;
    builder.SetTargetBox(&box);
    // The storage belongs to the same box as the target, so the walker below finds header and
    // attributes together in one box.
    builder.SetStorage(&box.GetAttributes());
    FillBox(builder);
    ztxptest::TextOut out;
    XpXMLBoxWriteDriver xml(&out.writer, nullptr, nullptr);
    // The 0 leaves out the document frame, so the output starts directly at ztxp:box. The layout
    // and table tests pass 1 and get the XML declaration and ztxp:document around their content.
    XpBoxReadDriver walker(&xml, 0);
    ASSERT_EQ(walker.ReadBox(box), 0);
    EXPECT_EQ(out.Str(), kBox);
}

TEST(XpObjectGolden, ALayoutObjectWithOneBoxAndOneStory) {
    IxLayObjXpImpl object;
    {
        XpLayObjWriteDriver b;
        b.SetTarget(&object);
        IXpBoxDriver *box = nullptr;
        ASSERT_EQ(b.GetBoxDriver(box), 0);
        FillBox(*box);
        // Ends the use of the lent box driver before the story driver is fetched; the pointer
        // isn't used after this.
        ASSERT_EQ(b.ReleaseBoxDriver(), 0);
        IXpStoryDriver *story = nullptr;
        ASSERT_EQ(b.GetStoryDriver(story), 0);
        // These calls pass 0 and leave no trace in the output: the story sits in the object's own
        // document without a second frame.
        ASSERT_EQ(story->BeginDocument(0), 0);
        ASSERT_EQ(story->WriteText(ZTWString(u"Hi")), 0);
        ASSERT_EQ(story->EndDocument(0), 0);
        ASSERT_EQ(b.ReleaseStoryDriver(), 0);
    }
    ztxptest::TextOut out;
    XpXMLLayObjWriteDriver xml(&out.writer, nullptr, nullptr);
    XpLayObjReadDriver walker(&xml, 1);
    ASSERT_EQ(walker.ReadLayObj(object), 0);
    // The box text is the same as when the box is written alone, so kBox is inserted unchanged
    // between the list tags.
    EXPECT_EQ(out.Str(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ztxp:document ver=\"1.0\" "
                                     "xmlns:ztxp=\"*\"><ztxp:layobj><ztxp:boxlist>") +
                             kBox +
                             "</ztxp:boxlist><ztxp:storylist><ztxp:story>Hi</ztxp:story></ztxp:storylist>"
                             "</ztxp:layobj></ztxp:document>");
}

TEST(XpObjectGolden, AOneByOneTableObjectWithACellStory) {
    IxTabObjXpImpl object;
    {
        XpTabObjWriteDriver b;
        b.SetTarget(&object);
        IXpTableDriver *t = nullptr;
        ASSERT_EQ(b.GetTableDriver(t), 0);
        ASSERT_EQ(t->BeginTable(1, 1, ZTRealPoint(0.0, 0.0), 0, 0, 0), 0);
        // The arguments come back in the output as id 7, left 0, top 0, width 1, height 1 and type
        // 1.
        ASSERT_EQ(t->BeginCell(7, 0, 0, 1, 1, 1), 0);
        ASSERT_EQ(t->EndCell(), 0);
        ASSERT_EQ(t->EndTable(), 0);
        ASSERT_EQ(b.ReleaseTableDriver(), 0);
        IXpStoryDriver *story = nullptr;
        ASSERT_EQ(b.GetStoryDriver(story), 0);
        ZTKey64Arr frames;
        // The frame id equals the id of the cell above, which is how the story names the cell it
        // belongs to.
        ASSERT_EQ(frames.Add(7), 0);
        // Given before the text, and in the output ztxp:frameidlist likewise stands before the x
        // inside ztxp:story.
        ASSERT_EQ(story->WriteFrameIdList(frames), 0);
        ASSERT_EQ(story->WriteText(ZTWString(u"x")), 0);
        ASSERT_EQ(b.ReleaseStoryDriver(), 0);
    }
    ztxptest::TextOut out;
    XpXMLTabObjWriteDriver xml(&out.writer, nullptr, nullptr);
    XpTabObjReadDriver walker(&xml, 1);
    ASSERT_EQ(walker.ReadTabObj(object), 0);
    // The grid lines of a new table hold no attributes, so they are written empty.
    EXPECT_EQ(out.Str(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ztxp:document ver=\"1.0\" xmlns:ztxp=\"*\">"
              "<ztxp:tabobj><ztxp:table cols=\"1\" rows=\"1\" x=\"0.00000\" y=\"0.00000\" taborder=\"0\" "
              "suppressoutput=\"0\" maintaingeometry=\"0\"><ztxp:row num=\"0\"><ztxp:height val=\"20.00000\"/>"
              "<ztxp:type val=\"0\"/><ztxp:autofit val=\"0\"/></ztxp:row><ztxp:col num=\"0\"><ztxp:width "
              "val=\"20.00000\"/><ztxp:autofit val=\"0\"/></ztxp:col><ztxp:grid num=\"0\" type=\"0\"/>"
              "<ztxp:grid num=\"1\" type=\"0\"/><ztxp:grid num=\"0\" type=\"1\"/><ztxp:grid num=\"1\" "
              "type=\"1\"/><ztxp:cell id=\"7\" left=\"0\" top=\"0\" width=\"1\" height=\"1\" type=\"1\"/>"
              "</ztxp:table><ztxp:storylist><ztxp:story><ztxp:frameidlist><ztxp:frameid val=\"7\"/>"
              "</ztxp:frameidlist>x</ztxp:story></ztxp:storylist></ztxp:tabobj></ztxp:document>");
}

} // namespace XpObjectGoldenTest
