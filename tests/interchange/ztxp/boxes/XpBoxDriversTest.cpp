// The box walker, builder and readers on real model records and real XML.
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/ztxp/boxes/XpBoxPropRows.h"
#include "interchange/ztxp/boxes/XpBoxReadDriver.h"
#include "interchange/ztxp/boxes/XpBoxWriteDriver.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjReadDriver.h"
#include "interchange/ztxp/testing/XpRecordingBoxDriver.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/storage/IxStorageData.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace XpBoxDriversTest {

// Joins the recorded calls into one line so a single comparison checks their content, their order
// and that nothing else was called. The bar goes in only once the output holds text, so "A" and
// "B" give "A|B" and an empty list gives an empty string.
std::string Joined(const std::vector<std::string> &lines) {
    std::string out;
    for (const std::string &l : lines)
        out += (out.empty() ? "" : "|") + l;
    return out;
}

// An ASSERT needs a function that returns void, and on failure it leaves only this helper; the
// calling test records the failure and runs on.
void AddDouble(XpAttributeStorage &s, int32_t id, double value) {
    ASSERT_EQ(s.SetDouble(id, value), 0);
}

TEST(XpBoxPropRows, CoverEveryOperationOnceWithTheModelIds) {
    int32_t count = 0;
    const XpBoxPropRow *rows = XpGetBoxPropRows(count);
    // This must be an ASSERT, because rows[143] below is read only if the table really has 144
    // rows. The end slots agree with an unbroken run: 151 - 8 + 1 = 144.
    ASSERT_EQ(count, 144);
    EXPECT_EQ(rows[0].slot, 8);
    EXPECT_EQ(rows[143].slot, 151);
    // Each successful lookup reports through side which part of a rectangle the id stands for: 0
    // left, 1 top, 2 right, 3 bottom. The inset ids do not follow that order (1013 is top, 1014 is
    // left), while 32 to 35 do, so a side can't be worked out as id minus first id.
    int32_t side = -1;
    EXPECT_EQ(XpFindBoxPropRowById(1013, side)->slot, 70);
    EXPECT_EQ(side, 1); // top
    EXPECT_EQ(XpFindBoxPropRowById(1014, side)->slot, 70);
    EXPECT_EQ(side, 0); // left
    EXPECT_EQ(XpFindBoxPropRowById(35, side)->slot, 35);
    EXPECT_EQ(side, 3);
    EXPECT_EQ(XpFindBoxPropRowById(1010, side)->slot, 67);
    // SetVariedInset stores its flag under 1030 as well as 1010, but only 1010 leads to a row.
    EXPECT_EQ(XpFindBoxPropRowById(1030, side), nullptr);
    EXPECT_EQ(XpFindBoxPropRowById(3, side), nullptr);
    EXPECT_EQ(XpFindBoxPropRow(ZTString("ztxp:clippingoutset"))->slot, 121);
    // This spelling is a real child element of a box, but it holds paths rather than a property
    // value, so the property rows must not claim it.
    EXPECT_EQ(XpFindBoxPropRow(ZTString("ztxp:cliping")), nullptr);
}

// Each rectangle gathers its own sides wherever they stand and goes out once, after the other
// properties; an attribute whose kind is not the operation's is skipped, as is an unknown id.
TEST(XpBoxReadDriver, RectanglesGoOutOnceWithTheirOwnSidesAndWrongKindsAreSkipped) {
    // The runaround sides go in as 33, 32, 35, 34 with an inset side between them. The expected 1,
    // 2, 3, 4 therefore only comes out if each value is placed by its id and not by its position
    // in the list.
    XpAttributeStorage s;
    AddDouble(s, 33, 2.0);   // runaround top
    AddDouble(s, 1016, 8.0); // inset bottom
    AddDouble(s, 32, 1.0);
    AddDouble(s, 35, 4.0);
    AddDouble(s, 34, 3.0);
    // One side is enough to send the rectangle; the three that are absent go out as 0.
    AddDouble(s, 2036, 6.0);          // clipping top only
    ASSERT_EQ(s.SetLong(12, 7), 0);   // frame width is a double: skipped
    ASSERT_EQ(s.SetChar(3, 1), 0);    // no operation
    AddDouble(s, 4003, 2.5);          // drop-shadow blur
    // 1014 is the left inset. Its long value 9 is dropped, so SetInset still goes out because of
    // 1016, with 0 on the left.
    ASSERT_EQ(s.SetLong(1014, 9), 0); // an inset side of the wrong kind: skipped
    XpRecordingBoxDriver target;
    XpBoxReadDriver walker(&target, 0);
    ASSERT_EQ(walker.ReadAttributes(s.GetList()), 0);
    // The whole call list is compared, so the skipped ids 12 and 3 are checked by their absence.
    // The blur was stored last but one and still comes before the rectangles.
    EXPECT_EQ(Joined(target.Lines()), "BeginDocument 0|SetDropShadowBlur 2.50000|"
                                      "SetRunaroundOutset 1.00000,2.00000,3.00000,4.00000|"
                                      "SetInset 0.00000,0.00000,0.00000,8.00000|"
                                      "SetClippingOutset 0.00000,6.00000,0.00000,0.00000|EndDocument 0");
}

TEST(XpBoxReadDriver, AGroupGoesOutWithItsMembersSmallestPageAndAFailingMemberIsReleased) {
    XpBox group;
    group.SetContent(1);
    // The group's own page 9 must not appear in the output: BeginBox gets 3, the smaller of the
    // member pages 5 and 3.
    group.SetPage(9);
    XpBox a;
    a.SetContent(2);
    a.SetPage(5);
    XpBox b;
    b.SetContent(3);
    b.SetPage(3);
    ASSERT_EQ(group.AddMember(a), 0);
    ASSERT_EQ(group.AddMember(b), 0);
    {
        XpRecordingBoxDriver target;
        XpBoxReadDriver walker(&target, 1);
        ASSERT_EQ(walker.ReadBox(group), 0);
        // Lines with a leading ">" are calls on the driver handed out by GetBoxDriver. Each member
        // gets its own get and release pair and its own document with argument 0, while the
        // group's document carries the 1 given to the walker. The members are nested before the
        // group's EndBox.
        EXPECT_EQ(Joined(target.Lines()),
                  "BeginDocument 1|BeginBox 0 1 0 0.00000 0.00000 3 0 \"\"|GetBoxDriver|>BeginDocument 0|"
                  ">BeginBox 0 2 0 0.00000 0.00000 5 0 \"\"|>EndBox|>EndDocument 0|ReleaseBoxDriver|GetBoxDriver|"
                  ">BeginDocument 0|>BeginBox 0 3 0 0.00000 0.00000 3 0 \"\"|>EndBox|>EndDocument 0|"
                  "ReleaseBoxDriver|EndBox|EndDocument 1");
    }
    XpRecordingBoxDriver target;
    // The text picks out the first member by its content 2; the group's own line starts with
    // "BeginBox 0 1" and passes.
    target.FailOn("BeginBox 0 2", ZTErr::SQL_BLSTRUCT);
    XpBoxReadDriver walker(&target, 1);
    EXPECT_EQ(walker.ReadBox(group), ZTErr::SQL_BLSTRUCT);
    // After the failure neither open box gets an EndBox and the second member is never started.
    // What was acquired is still given back: the member's document ends, its driver is released
    // and the outer document ends, while the first error code is the one returned.
    EXPECT_EQ(Joined(target.Lines()), "BeginDocument 1|BeginBox 0 1 0 0.00000 0.00000 3 0 \"\"|GetBoxDriver|"
                                      ">BeginDocument 0|>BeginBox 0 2 0 0.00000 0.00000 5 0 \"\"|>EndDocument 0|"
                                      "ReleaseBoxDriver|EndDocument 1");
}

TEST(XpBoxWriteDriver, StoresEachPropertyUnderItsIds) {
    XpBox box;
    XpBoxWriteDriver b;
    b.SetTargetBox(&box);
    // The box and the storage are set separately. Pointing the storage at the box's own attributes
    // is what lets the checks below read the properties from the box.
    b.SetStorage(&box.GetAttributes());
    const ZTRealRect r(1.0, 2.0, 3.0, 4.0);
    ASSERT_EQ(b.SetInset(r), 0);
    ASSERT_EQ(b.SetRunaroundOutset(r), 0);
    ASSERT_EQ(b.SetVariedInset(1), 0);
    ASSERT_EQ(b.SetOrigin(ZTRealPoint(5.0, 6.0)), 0);
    ASSERT_EQ(b.SetFrameColorBlend(65535), 0);
    const XpAttributeStorage &s = box.GetAttributes();
    // The rectangle is left 1, top 2, right 3, bottom 4. The inset ids start with top, so 1013
    // holds 2.0 and 1014 holds 1.0, whereas the runaround ids start with left, so 32 holds 1.0.
    const std::pair<int32_t, double> sides[] = {{1013, 2.0}, {1014, 1.0}, {1015, 3.0}, {1016, 4.0},
                                                {32, 1.0},   {33, 2.0},   {34, 3.0},   {35, 4.0}};
    for (const auto &[id, value] : sides) {
        double v = 0.0;
        ASSERT_EQ(s.GetDouble(id, v), 0) << id;
        EXPECT_EQ(v, value) << id;
    }
    uint8_t flag = 0;
    ASSERT_EQ(s.GetChar(1010, flag), 0);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(s.GetChar(1030, flag), 0);
    EXPECT_EQ(flag, 1);
    int16_t blend = 0;
    ASSERT_EQ(s.GetShort(21, blend), 0);
    // The blend is kept in a signed 16-bit attribute, where 65535 has the bits of -1. The cast
    // back to unsigned recovers the value.
    EXPECT_EQ(static_cast<uint16_t>(blend), 65535);
    // An attribute of the id and another kind keeps its value.
    XpAttributeStorage other;
    AddDouble(other, 18, 1.5);
    b.SetStorage(&other);
    // The call reports success even though id 18 already holds a double and nothing is stored, so
    // a return of 0 does not prove that the value was taken.
    ASSERT_EQ(b.SetFrameColor(ZTWString(u"Red")), 0);
    double kept = 0.0;
    ASSERT_EQ(other.GetDouble(18, kept), 0);
    EXPECT_EQ(kept, 1.5);
}

TEST(XpBoxWriteDriver, KeepsOneSlugPerTypeDropsEmptyMembersAndWritesNoBoxWithoutOne) {
    XpBox box;
    XpBoxWriteDriver b;
    b.SetTargetBox(&box);
    b.SetStorage(&box.GetAttributes());
    // The record's storage type comes first in its bytes, here 0 0 0 9, and the last byte is the
    // content that tells two records of that type apart. EXPECT is used because an ASSERT can't
    // return from a lambda that yields a value.
    auto slug = [](uint8_t last) {
        IxStorageData data(0);
        const uint8_t bytes[] = {0, 0, 0, 9, last};
        EXPECT_EQ(data.GetBuffer().SetData(bytes, 5), 0);
        return data;
    };
    IxStorageData first = slug(1);
    IxStorageData second = slug(2);
    ASSERT_EQ(b.AddSlug(first), 0);
    ASSERT_EQ(b.AddSlug(second), 0);
    ASSERT_EQ(box.GetSlugs().GetCount(), 1);
    // Both records carry type 9, so the second replaces the first; byte 4 is the content, now 2.
    EXPECT_EQ(box.GetSlugs().At(0)->GetData()[4], 2);
    // This record says it is type 10 while its bytes begin with 9, and the disagreement is
    // refused. The records above were made with type 0 and were accepted with the same bytes.
    IxStorageData typed(10);
    typed.GetBuffer().Assign(second.GetBuffer());
    EXPECT_EQ(b.AddSlug(typed), ZTErr::SQL_BLSTRUCT);
    IXpBoxDriver *member = nullptr;
    ASSERT_EQ(b.GetBoxDriver(member), 0);
    // A member joins the box on release, and only if something was stored in it. This one was left
    // untouched, so the count stays 0; the next one has its locked flag set and is kept.
    ASSERT_EQ(b.ReleaseBoxDriver(), 0);
    EXPECT_EQ(box.GetMembers().GetCount(), 0);
    ASSERT_EQ(b.GetBoxDriver(member), 0);
    ASSERT_EQ(member->SetLocked(1), 0);
    ASSERT_EQ(b.ReleaseBoxDriver(), 0);
    EXPECT_EQ(box.GetMembers().GetCount(), 1);
    // With a storage and no box only the properties store anything.
    XpAttributeStorage storage;
    XpBoxWriteDriver attrs;
    attrs.SetStorage(&storage);
    ASSERT_EQ(attrs.BeginBox(5, 1, 1, 0.0, 0.0, 1, 1, ZTWString()), 0);
    ASSERT_EQ(attrs.AddSlug(first), 0);
    ASSERT_EQ(attrs.SetLocked(1), 0);
    // BeginBox and AddSlug both returned 0 without storing anything; the one entry comes from
    // SetLocked.
    EXPECT_EQ(storage.GetList().GetCount(), 1);
}

// Box and geometry elements read leniently: numbers as far as they go, flags kept.
TEST(XpXMLBox, ReadsTheStartTagAndGeometriesIntoTheModel) {
    // The id is 2^33 + 5, which needs more than 32 bits. The path sits inside ztxp:other and the
    // locked flag inside ztxp:unknown, to show that unknown elements are passed through and their
    // children still reach the runaround and the box.
    const std::u16string text =
        u"<ztxp:document><ztxp:layobj><ztxp:boxlist><ztxp:box id=\"8589934597\" content=\"300\" shape=\"1\" "
        u"angle=\"15.5\" page=\"abc\" layer=\"L &amp; M\"><ztxp:runaround flags=\"7\"><ztxp:other><ztxp:path "
        u"flags=\"2\"><ztxp:pathpoint tags=\"3\"/><ztxp:pathpoint><ztxp:anchorpoint x=\"1.5\" y=\"2\"/>"
        u"</ztxp:pathpoint></ztxp:path></ztxp:other></ztxp:runaround><ztxp:unknown><ztxp:locked val=\"1\"/>"
        u"</ztxp:unknown></ztxp:box></ztxp:boxlist></ztxp:layobj></ztxp:document>";
    IxLayObjXpImpl object;
    XpLayObjWriteDriver builder;
    // The reader drives the builder and the builder fills the object, so the target has to be set
    // before ReadString runs.
    builder.SetTarget(&object);
    XpXMLLayObjReadDriver reader(&builder, nullptr, nullptr);
    ASSERT_EQ(reader.ReadString(testsupport::W(text)), 0);
    ASSERT_EQ(object.GetBoxes().GetCount(), 1);
    const XpBox &box = *object.GetBoxes().GetItem(0);
    EXPECT_EQ(box.GetRef().GetId(), 8589934597LL);
    // 300 is cut to its low 8 bits: 300 - 256 = 44.
    EXPECT_EQ(box.GetContent(), 44);
    EXPECT_EQ(box.GetShape(), 1);
    EXPECT_EQ(box.GetAngle(), 15.5);
    // "abc" has no leading digits, so the page reads as 0 and the tag is still accepted.
    EXPECT_EQ(box.GetPage(), 0);
    EXPECT_EQ(testsupport::U(box.GetLayer()), u"L & M");
    const XpPathGeometry &g = box.GetRunaroundGeometry();
    EXPECT_EQ(g.GetFlags(), 7);
    ASSERT_EQ(g.GetPathCount(), 1);
    EXPECT_EQ(g.GetPath(0).GetFlags(), 2);
    ASSERT_EQ(g.GetPath(0).GetPointCount(), 2);
    // A point takes its flags from the attribute "tags", while a path and the geometry take theirs
    // from "flags".
    EXPECT_EQ(g.GetPath(0).GetPoint(0).GetFlags(), 3);
    EXPECT_EQ(g.GetPath(0).GetPoint(1).GetAnchor().x, 1.5);
    // No matrix element was given, so the geometry keeps its starting value of 1.0.
    EXPECT_EQ(g.GetMatrix().GetA(), 1.0);
    EXPECT_TRUE(box.GetGeometry().IsEmpty());
    uint8_t locked = 0;
    EXPECT_EQ(box.GetChar(4, locked), 0);
    EXPECT_EQ(locked, 1);
}

TEST(XpXMLBox, RefusesBadMatricesAndValues) {
    struct Case {
        const char16_t *child;
        int32_t code;
    };
    // A matrix needs its full set of attributes and accepts no others: leaving out f and adding g
    // fail with different codes. A matrix value that is no number is not an error, as the last
    // case shows.
    const Case cases[] = {
        {u"<ztxp:pathgeometry><ztxp:matrix type=\"0\" a=\"1\" b=\"0\" c=\"0\" d=\"1\" e=\"0\"/></ztxp:pathgeometry>",
         ZTErr::XML_PARAMMISSING},
        {u"<ztxp:pathgeometry><ztxp:matrix type=\"0\" a=\"1\" b=\"0\" c=\"0\" d=\"1\" e=\"0\" f=\"0\" g=\"1\"/>"
         u"</ztxp:pathgeometry>",
         ZTErr::XML_PARAMUNKNOWN},
        {u"<ztxp:locked val=\"200\"/>", ZTErr::XML_SYNTAX},
        {u"text", ZTErr::XML_CONTENTUNEXP},
        {u"<ztxp:pathgeometry><ztxp:matrix type=\"0\" a=\"x\" b=\"0\" c=\"0\" d=\"1\" e=\"0\" f=\"0\"/>"
         u"</ztxp:pathgeometry>",
         0},
    };
    for (const Case &c : cases) {
        std::u16string text = u"<ztxp:document><ztxp:layobj><ztxp:boxlist><ztxp:box content=\"1\">";
        text += c.child;
        text += u"</ztxp:box></ztxp:boxlist></ztxp:layobj></ztxp:document>";
        IxLayObjXpImpl object;
        XpLayObjWriteDriver builder;
        builder.SetTarget(&object);
        XpXMLLayObjReadDriver reader(&builder, nullptr, nullptr);
        // Several cases could fail alike, so the message gives the index of the case in the table.
        EXPECT_EQ(reader.ReadString(testsupport::W(text)), c.code) << static_cast<int>(&c - cases);
        if (c.code == 0) {
            ASSERT_EQ(object.GetBoxes().GetCount(), 1);
            // The unreadable "x" was stored as 0.0. An untouched matrix would show 1.0, so this
            // also proves the element was applied.
            EXPECT_EQ(object.GetBoxes().GetItem(0)->GetGeometry().GetMatrix().GetA(), 0.0);
        }
    }
}

// The start tags read leniently, but a number too large for its type (or a real that is no finite
// number) refuses the tag with 0x700B7 and the attribute as detail; the box is not added.
TEST(XpXMLBox, RefusesNumbersThatDoNotFit) {
    struct Case {
        const char16_t *box; // the box's start tag
        const char16_t *child;
        const char *detail;
    };
    const char16_t *const kMatrix = u"<ztxp:pathgeometry><ztxp:matrix type=\"0\" a=\"inf\" b=\"0\" c=\"0\" d=\"1\" "
                                    u"e=\"0\" f=\"0\"/></ztxp:pathgeometry>";
    // The whole numbers are mostly one step past a limit: 2147483648 is INT32_MAX + 1 and
    // 9223372036854775808 is INT64_MAX + 1. The page 4294967296 is 2^32, which would turn into a
    // harmless-looking 0 if it were merely cut to 32 bits.
    const Case cases[] = {
        {u"<ztxp:box content=\"2147483648\">", u"", "content=\"2147483648\""},
        {u"<ztxp:box page=\"4294967296\">", u"", "page=\"4294967296\""},
        {u"<ztxp:box id=\"9223372036854775808\">", u"", "id=\"9223372036854775808\""},
        {u"<ztxp:box angle=\"1e999\">", u"", "angle=\"1e999\""},
        {u"<ztxp:box skew=\"nan\">", u"", "skew=\"nan\""},
        {u"<ztxp:box order=\"-2147483649\">", u"", "order=\"-2147483649\""},
        {u"<ztxp:box>", kMatrix, "a=\"inf\""},
        {u"<ztxp:box>", u"<ztxp:pathgeometry flags=\"99999999999\"/>", "flags=\"99999999999\""},
        {u"<ztxp:box>", u"<ztxp:cliping><ztxp:path><ztxp:pathpoint tags=\"2147483648\"/></ztxp:path></ztxp:cliping>",
         "tags=\"2147483648\""},
        {u"<ztxp:box>", u"<ztxp:table cols=\"2147483648\"/>", "cols=\"2147483648\""},
    };
    for (const Case &c : cases) {
        // Made anew for each case and before the read, so the detail checked below belongs to this
        // case's error.
        testsupport::ErrorRecorder errors;
        const std::u16string text = std::u16string(u"<ztxp:document><ztxp:layobj><ztxp:boxlist>") + c.box + c.child +
                                    u"</ztxp:box></ztxp:boxlist></ztxp:layobj></ztxp:document>";
        IxLayObjXpImpl object;
        XpLayObjWriteDriver builder;
        builder.SetTarget(&object);
        XpXMLLayObjReadDriver reader(&builder, nullptr, nullptr);
        EXPECT_EQ(reader.ReadString(testsupport::W(text)), ZTErr::XML_SYNTAX) << c.detail;
        EXPECT_EQ(errors.Detail(ZTErr::XML_SYNTAX), c.detail);
        // The box is left out even when its own start tag was good and the bad number stands in a
        // child.
        EXPECT_EQ(object.GetBoxes().GetCount(), 0) << c.detail;
    }

    // The limits themselves still read; the content keeps its low 8 bits as before.
    IxLayObjXpImpl object;
    XpLayObjWriteDriver builder;
    builder.SetTarget(&object);
    XpXMLLayObjReadDriver reader(&builder, nullptr, nullptr);
    ASSERT_EQ(reader.ReadString(
                  testsupport::W(u"<ztxp:document><ztxp:layobj><ztxp:boxlist><ztxp:box id=\"-9223372036854775808\" "
                                 u"content=\"-2147483647\" angle=\"1e308\" page=\"2147483647\"><ztxp:locked val=\"1\"/>"
                                 u"</ztxp:box></ztxp:boxlist></ztxp:layobj></ztxp:document>")),
              0);
    ASSERT_EQ(object.GetBoxes().GetCount(), 1);
    const XpBox &box = *object.GetBoxes().GetItem(0);
    EXPECT_EQ(box.GetRef().GetId(), INT64_MIN);
    // -2147483647 is 0x80000001, whose low 8 bits are 1.
    EXPECT_EQ(box.GetContent(), 1);
    EXPECT_EQ(box.GetAngle(), 1e308);
    EXPECT_EQ(box.GetPage(), INT32_MAX);
}

} // namespace XpBoxDriversTest
