// Boxes: the stored form with its ref left out of checksums and comparisons, bounds under
// rotation and skew, image fitting in every mode, shapes, moves, pages, slugs, searches by ref,
// the content merge and a copy that reports what it could not copy.
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "interchange/xp/attributes/XpAttributeIds.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxNameSlug.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <vector>

namespace xp_box_test {

using testsupport::U;
using testsupport::W;
using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

void ExpectNear(const ZTRealRect &expected, const ZTRealRect &actual) {
    EXPECT_NEAR(expected.left, actual.left, 1e-9);
    EXPECT_NEAR(expected.top, actual.top, 1e-9);
    EXPECT_NEAR(expected.right, actual.right, 1e-9);
    EXPECT_NEAR(expected.bottom, actual.bottom, 1e-9);
}

// A box with the rectangle as its outline.
XpBox RectBox(double left, double top, double right, double bottom, uint8_t content = XpBox::kContentImage) {
    XpBox box;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
    // cannot stand in a function that returns a box.
    EXPECT_EQ(0, XpPathGeometry::MakeRectangle(box.GetGeometry(), ZTRealRect(left, top, right, bottom)));
    box.SetContent(content);
    return box;
}

IxUIDRef Ref(int64_t number) {
    return IxUIDRef(0, number);
}

std::vector<int64_t> Numbers(const IxUIDRefList &refs) {
    std::vector<int64_t> out;
    // Keeps the order of the list, so the tests can check the order in which refs were collected
    // and not just which ones.
    for (int32_t i = 0; i < refs.GetCount(); ++i)
        out.push_back(refs.GetAt(i)->GetId());
    return out;
}

// A group of a text box (ref 2) on page 3 and a group (ref 3) holding an image box (ref 4) on
// page 2; the outer group has ref 1.
XpBox Nest() {
    XpBox outer;
    outer.SetRef(Ref(1));
    XpBox text = RectBox(0.0, 0.0, 10.0, 10.0, XpBox::kContentText);
    text.SetRef(Ref(2));
    text.SetPage(3);
    XpBox image = RectBox(20.0, 5.0, 30.0, 40.0);
    image.SetRef(Ref(4));
    image.SetPage(2);
    XpBox inner;
    inner.SetRef(Ref(3));
    // The image goes into the inner group before that group goes into the outer one. The members
    // are locals that end with this function, so a group has to hold boxes of its own, and a later
    // change to the local would not reach it.
    EXPECT_EQ(0, inner.AddMember(image));
    EXPECT_EQ(0, outer.AddMember(text));
    EXPECT_EQ(0, outer.AddMember(inner));
    return outer;
}

TEST(XpBoxTest, StoresTheValuesAlwaysAndTheRestWhenItHoldsSomething) {
    XpBox box;
    box.SetRef(Ref(0x0102030405060708));
    box.SetContent(XpBox::kContentText);
    box.SetShape(XpBox::kShapeRectangle);
    box.SetPage(2);
    box.SetOrder(7);
    // Tag 12 holds the ref in eight bytes. The doubles are texts, so a zero is the two characters
    // 30 2E. Page 2 and order 7 are the longs under 07 and 09. Layer, attributes, geometry,
    // members and slugs leave no trace while they are empty.
    const char *plain = "E0 12 01 02 03 04 05 06 07 08 40 03 00 02 30 2E 40 04 00 02 30 2E 10 05 03 10 06 05 "
                        "30 07 00 00 00 02 30 09 00 00 00 07 6F FF";
    EXPECT_EQ(plain, Hex(box));
    XpBox back;
    ASSERT_EQ(0, ReadHex(back, plain));
    // Checked by itself, since IsEqual leaves the ref out and would pass with a wrong one.
    EXPECT_EQ(0x0102030405060708, back.GetRef().GetId());
    EXPECT_TRUE(back.IsEqual(box));

    // Layer, attributes, a geometry, a member and a slug round-trip byte for byte.
    box.SetLayer(W(u"Front"));
    (void)box.GetAttributes().SetIdName(XpBoxAttr::Color, 0, W(u"Red"));
    ASSERT_EQ(0, XpPathGeometry::MakeRectangle(box.GetGeometry(), ZTRealRect(0.0, 0.0, 20.0, 10.0)));
    ASSERT_EQ(0, box.AddMember(RectBox(1.0, 1.0, 2.0, 2.0)));
    ASSERT_EQ(0, box.SetBoxName(W(u"Headline")));
    xp_stream_bytes::ExpectRoundTrip(box, back);
    EXPECT_TRUE(back.IsEqual(box));
    EXPECT_EQ(u"Headline", U(back.GetBoxName()));
}

TEST(XpBoxTest, TheOlderRefFormIsSignExtended) {
    XpBox box;
    // Tag 02 carries only four bytes. FF FF FF FF has to become -1 in the 64-bit id and not
    // 4294967295, and the database part stays 0.
    ASSERT_EQ(0, ReadHex(box, "30 02 FF FF FF FF 6F FF"));
    EXPECT_EQ(-1, box.GetRef().GetId());
    EXPECT_EQ(0u, box.GetRef().GetDatabase());
}

TEST(XpBoxTest, TheRefCountsNeitherInTheChecksumNorInTheComparison) {
    XpBox a = Nest();
    XpBox b = Nest();
    b.SetRef(Ref(99));
    // One ref differs on the group and one on a member, so the refs have to be left out at every
    // depth of this nest, not just at the top.
    b.GetMembers().GetItem(0)->SetRef(Ref(98));
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_EQ(a.GetChecksum(), b.GetChecksum());
    // The stored bytes still differ: the ref is written, and only the checksum and the comparison
    // pass over it.
    EXPECT_NE(Hex(a), Hex(b));
    // The counter-check: a value that does count changes both results.
    b.SetOrder(1);
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_NE(a.GetChecksum(), b.GetChecksum());
}

TEST(XpBoxTest, ADamagedSlugOrMemberLeavesTheBoxAtItsDefaults) {
    XpBox box;
    // A slug size beyond the bytes that follow.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(box, "30 09 00 00 00 07 30 10 00 00 00 09 70 11 00 00 00 02 41 42 6F FF"));
    // The order 7 had been read before the damage was met, so the box must be set back to its
    // defaults; stopping at the error would leave half a record in it.
    EXPECT_TRUE(box.IsEmpty());
    // A member whose page comes as a text.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(box, "30 09 00 00 00 07 60 0F 50 07 00 01 41 6F FF 6F FF"));
    // The error arises inside the member's structure (60 0F) and comes up through the outer read,
    // which again drops the order it already had.
    EXPECT_TRUE(box.IsEmpty());
    // Bytes without a size before them make an empty slug; the reader stays in step.
    ASSERT_EQ(0, ReadHex(box, "70 11 00 00 00 02 41 42 30 09 00 00 00 07 6F FF"));
    ASSERT_EQ(1, box.GetSlugs().GetCount());
    EXPECT_EQ(0, box.GetSlugs().At(0)->GetSize());
    // The slug made without a size matches no name slug, so a search by type passes over it and
    // gives -1.
    EXPECT_EQ(-1, box.FindSlug(IxNameSlug().GetType()));
    // The order is stored after the slug bytes, so reading 7 here proves that 41 42 were consumed
    // and not taken for the next tag.
    EXPECT_EQ(7, box.GetOrder());
    // A negative size is a damaged record.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(box, "30 10 FF FF FF FF 70 11 00 00 00 02 41 42 6F FF"));
    EXPECT_TRUE(box.IsEmpty());
}

TEST(XpBoxTest, BoundsTurnWithAngleAndSkewAboutTheCentre) {
    struct Case {
        double angle;
        double skew;
        ZTRealRect bounds;
    };
    // The centre is (50, 25) in each case. A quarter turn swaps the 100 x 50 extent to 50 x 100
    // about it, which gives x from 25 to 75 and y from -25 to 75. With the skew the outline is 150
    // wide first, so after the turn y runs from -50 to 100. Turning before skewing would give
    // another rectangle.
    const Case cases[] = {
        {0.0, 0.0, ZTRealRect(0.0, 0.0, 100.0, 50.0)},
        {90.0, 0.0, ZTRealRect(25.0, -25.0, 75.0, 75.0)},
        {180.0, 0.0, ZTRealRect(0.0, 0.0, 100.0, 50.0)},
        // x' = x + y: the rows at y = -25 and 25 about the centre shift by 25 each way.
        {0.0, 45.0, ZTRealRect(-25.0, 0.0, 125.0, 50.0)},
        // Skewed first, then turned a quarter.
        {90.0, 45.0, ZTRealRect(25.0, -50.0, 75.0, 100.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        SCOPED_TRACE(c.skew);
        XpBox box = RectBox(0.0, 0.0, 100.0, 50.0);
        box.SetAngle(c.angle);
        box.SetSkew(c.skew);
        ZTRealRect bounds;
        box.GetBounds(bounds);
        ExpectNear(c.bounds, bounds);
    }
}

TEST(XpBoxTest, AGroupIsTheUnionOfItsMembersOnItsSmallestPage) {
    XpBox group = Nest();
    ZTRealRect bounds;
    int32_t page = 0;
    group.GetBounds(bounds, &page);
    // The members span (0, 0, 10, 10) and (20, 5, 30, 40). The group has no outline of its own;
    // its bounds take the smallest left and top and the largest right and bottom, and its page is
    // the smaller of 3 and 2.
    ExpectNear(ZTRealRect(0.0, 0.0, 30.0, 40.0), bounds);
    EXPECT_EQ(2, page);
    group.SetPage(5);
    EXPECT_EQ(5, group.GetPage());
    // Setting the page of a group reaches the image box two levels down, so the members' former
    // pages 3 and 2 are lost.
    EXPECT_EQ(5, group.GetMembers().GetItem(1)->GetMembers().GetItem(0)->GetPage());

    // The page argument is a step and not a target: 5 + 2 gives page 7. The offset is added to all
    // four sides, so the bottom goes from 40 to 35.
    group.Move(ZTRealPoint(5.0, -5.0), 2);
    group.GetBounds(bounds, &page);
    ExpectNear(ZTRealRect(5.0, -5.0, 35.0, 35.0), bounds);
    EXPECT_EQ(7, page);
    // Moving must not give a member a runaround outline that it did not have before.
    EXPECT_TRUE(group.GetMembers().GetItem(0)->GetRunaroundGeometry().IsEmpty());
}

TEST(XpBoxTest, FitsTheImageInEveryMode) {
    struct Case {
        int32_t mode;
        ZTRealRect outline;
        double scale;
        double offsetX;
        double offsetY;
    };
    // An image box of 100 x 50 at (10, 20) and an image of 40 x 10.
    const ZTRealRect box(10.0, 20.0, 110.0, 70.0);
    // The ratios of box to image are 100 / 40 = 2.5 and 50 / 10 = 5. Mode 0 shrinks the outline to
    // the image at its top left corner; the others keep the outline. Mode 1 takes the smaller
    // ratio and mode 2 the larger. Mode 3 centres at scale 1: (100 - 40) / 2 = 30 and (50 - 10) /
    // 2 = 20. Mode 5 centres at the smaller ratio: the image is 25 high, which leaves 12.5 above
    // it.
    const Case cases[] = {
        {0, ZTRealRect(10.0, 20.0, 50.0, 30.0), 1.0, 0.0, 0.0},
        {1, box, 2.5, 0.0, 0.0},
        {2, box, 5.0, 0.0, 0.0},
        {3, box, 1.0, 30.0, 20.0},
        {4, box, 1.0, 0.0, 0.0},
        {5, box, 2.5, 0.0, 12.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        XpBox image = RectBox(10.0, 20.0, 110.0, 70.0);
        // Scale and offset start at 9, a value no case expects, so a mode that forgets to write
        // one of them is caught.
        image.SetImageScale(9.0, 9.0);
        image.SetImageOffset(9.0, 9.0);
        EXPECT_EQ(0, image.FitImage(c.mode, 40.0, 10.0));
        ZTRealRect outline;
        image.GetGeometry().GetBounds(outline);
        ExpectNear(c.outline, outline);
        double x = 0.0, y = 0.0;
        image.GetImageScale(x, y);
        EXPECT_DOUBLE_EQ(c.scale, x);
        EXPECT_DOUBLE_EQ(c.scale, y);
        image.GetImageOffset(x, y);
        EXPECT_NEAR(c.offsetX, x, 1e-9);
        EXPECT_NEAR(c.offsetY, y, 1e-9);
    }
}

TEST(XpBoxTest, FittingLeavesTextBoxesUnknownModesAndEmptyOutlinesAlone) {
    XpBox text = RectBox(0.0, 0.0, 100.0, 50.0, XpBox::kContentText);
    // Taken before the call, because fitting a text box returns 0 as well: only the comparison
    // shows that nothing was changed.
    const XpBox before(text);
    EXPECT_EQ(0, text.FitImage(3, 40.0, 20.0));
    EXPECT_TRUE(text.IsEqual(before));

    XpBox image = RectBox(0.0, 0.0, 100.0, 50.0);
    const XpBox untouched(image);
    // Mode 6 is past the last known mode; it is passed over without an error and without touching
    // scale or offset.
    EXPECT_EQ(0, image.FitImage(6, 40.0, 20.0));
    EXPECT_TRUE(image.IsEqual(untouched));
    // Mode 3 with the example's sizes; then a zero image size takes the box's own.
    EXPECT_EQ(0, image.FitImage(3, 40.0, 20.0));
    // (100 - 40) / 2 = 30 and (50 - 20) / 2 = 15. With the size 0 x 0 below, the image counts as
    // 100 x 50 and nothing is left to centre, so both offsets become 0.
    double x = 0.0, y = 0.0;
    image.GetImageOffset(x, y);
    EXPECT_NEAR(30.0, x, 1e-9);
    EXPECT_NEAR(15.0, y, 1e-9);
    EXPECT_EQ(0, image.FitImage(3, 0.0, 0.0));
    image.GetImageOffset(x, y);
    EXPECT_NEAR(0.0, x, 1e-9);
    EXPECT_NEAR(0.0, y, 1e-9);

    // No outline: no scale can be taken from it, and no infinite one is stored; mode 0 still
    // sets scale 1 and offsets 0, leaving the empty outline unscaled.
    XpBox bare;
    bare.SetContent(XpBox::kContentImage);
    for (int32_t mode : {1, 2, 5})
        EXPECT_EQ(0, bare.FitImage(mode, 0.0, 0.0));
    // Not even a default scale or offset is stored: these modes leave before they write anything.
    EXPECT_TRUE(bare.GetAttributes().IsEmpty());
    bare.SetImageOffset(9.0, 9.0);
    EXPECT_EQ(0, bare.FitImage(0, 40.0, 20.0));
    bare.GetImageScale(x, y);
    EXPECT_DOUBLE_EQ(1.0, x);
    EXPECT_DOUBLE_EQ(1.0, y);
    bare.GetImageOffset(x, y);
    EXPECT_DOUBLE_EQ(0.0, x);
    EXPECT_DOUBLE_EQ(0.0, y);
    EXPECT_TRUE(bare.GetGeometry().IsEmpty());
}

TEST(XpBoxTest, ResizeKeepsTheTopLeftCorner) {
    XpBox box = RectBox(10.0, 20.0, 110.0, 70.0);
    // Scales the outline by 0.5 across and 2 down about (10, 20), so only the right and bottom
    // sides move: 10 + 50 = 60 and 20 + 100 = 120.
    box.Resize(50.0, 100.0);
    ZTRealRect outline;
    box.GetGeometry().GetBounds(outline);
    ExpectNear(ZTRealRect(10.0, 20.0, 60.0, 120.0), outline);
}

TEST(XpBoxTest, MakesShapesAndLinesOnTheOrigin) {
    XpBox box;
    box.SetOrder(4);
    // MakeShape starts the box afresh, which is why the order 4 is gone afterwards. The second
    // argument picks the content (1 text, 2 image), the third the shape (1 rectangle, 2 oval, 3
    // triangle). Only the size of the rectangle is used, 100 x 50, so the tip of the triangle lies
    // at (50, 0) and not at (60, 10).
    ASSERT_EQ(0, box.MakeShape(ZTRealRect(10.0, 10.0, 110.0, 60.0), 2, 3));
    EXPECT_EQ(0, box.GetOrder());
    EXPECT_EQ(XpBox::kContentImage, box.GetContent());
    EXPECT_EQ(XpBox::kShapeTriangle, box.GetShape());
    ASSERT_EQ(1, box.GetGeometry().GetPathCount());
    EXPECT_EQ(0x93E4, box.GetGeometry().GetFlags());
    EXPECT_EQ(ZTRealPoint(50.0, 0.0), box.GetGeometry().GetPath(0).GetPoint(0).GetAnchor());
    EXPECT_EQ(ZTRealPoint(100.0, 50.0), box.GetGeometry().GetPath(0).GetPoint(1).GetAnchor());

    ASSERT_EQ(0, box.MakeShape(ZTRealRect(10.0, 10.0, 110.0, 60.0), 1, 2));
    EXPECT_EQ(XpBox::kShapeOval, box.GetShape());
    EXPECT_EQ(XpBox::kContentText, box.GetContent());
    EXPECT_TRUE(box.IsRectangular() == false);
    // The content 7 is not known, but the shape is, so the rectangle is still built.
    ASSERT_EQ(0, box.MakeShape(ZTRealRect(10.0, 10.0, 110.0, 60.0), 7, 1));
    EXPECT_TRUE(box.IsRectangular());
    EXPECT_EQ(ZTRealPoint(100.0, 50.0), box.GetGeometry().GetPath(0).GetPoint(2).GetAnchor());
    // An unknown shape also returns 0. The box is left without shape, content and path, so the
    // oval or rectangle from an earlier call does not linger.
    ASSERT_EQ(0, box.MakeShape(ZTRealRect(10.0, 10.0, 110.0, 60.0), 7, 4));
    EXPECT_EQ(0, box.GetShape());
    EXPECT_EQ(0, box.GetContent());
    EXPECT_EQ(0, box.GetGeometry().GetPathCount());

    // The start is moved to the origin, so the end is stored as the difference: 40 - 10 = 30 and
    // 50 - 10 = 40.
    ASSERT_EQ(0, box.SetLine(ZTRealPoint(10.0, 10.0), ZTRealPoint(40.0, 50.0)));
    EXPECT_EQ(XpBox::kShapeLine, box.GetShape());
    ASSERT_EQ(2, box.GetGeometry().GetPath(0).GetPointCount());
    EXPECT_EQ(ZTRealPoint(30.0, 40.0), box.GetGeometry().GetPath(0).GetPoint(1).GetAnchor());
    EXPECT_EQ(1, box.GetGeometry().GetPath(0).GetPoint(1).GetFlags());
}

TEST(XpBoxTest, KeepsOneSlugPerStorageTypeAndFindsThemByRef) {
    XpBox group = Nest();
    IxNameSlug name(W(u"first"));
    ASSERT_EQ(0, group.SetSlug(name));
    ASSERT_EQ(0, group.SetBoxName(W(u"Group")));
    name.SetName(W(u"second"));
    ASSERT_EQ(0, group.SetSlug(name));
    // Three slugs were set but two share a type, so the second name slug replaced the first.
    EXPECT_EQ(2, group.GetSlugs().GetCount());
    IxNameSlug read;
    ASSERT_TRUE(group.GetSlug(read));
    EXPECT_EQ(u"second", U(read.GetName()));
    // The box name keeps index 1, so the name slug was replaced in its place at index 0 and not
    // taken out and added at the end.
    EXPECT_EQ(1, group.FindSlug(IxBoxNameSlug().GetType()));
    // An empty box name is a default slug: it goes.
    ASSERT_EQ(0, group.SetBoxName(ZTWString()));
    EXPECT_EQ(-1, group.FindSlug(IxBoxNameSlug().GetType()));
    EXPECT_EQ(u"", U(group.GetBoxName()));

    // By ref: a member at depth two.
    bool found = false;
    // This slug travels down to the image box inside the inner group. The return code and the flag
    // say different things: the code reports a failure to store, the flag whether a box with that
    // ref exists.
    IxBoxNameSlug inner(W(u"Picture"), 1);
    ASSERT_EQ(0, group.SetSlugOf(Ref(4), inner, found));
    EXPECT_TRUE(found);
    IxBoxNameSlug back;
    ASSERT_TRUE(group.GetSlugOf(Ref(4), back));
    EXPECT_EQ(u"Picture", U(back.GetName()));
    EXPECT_FALSE(group.GetSlugOf(Ref(2), back));
    // An unknown ref is not an error: the call returns 0, and only the flag, which was true from
    // the call before, tells the caller that nothing was set.
    ASSERT_EQ(0, group.SetSlugOf(Ref(77), inner, found));
    EXPECT_FALSE(found);
}

TEST(XpBoxTest, FindsAndCollectsRefsDepthFirst) {
    XpBox group = Nest();
    // FindMember looks below the group only, so the group's own ref gives null; FindOwner starts
    // with the box itself and finds it.
    EXPECT_EQ(nullptr, group.FindMember(Ref(1)));
    ASSERT_NE(nullptr, group.FindMember(Ref(4)));
    EXPECT_TRUE(group.FindMember(Ref(4))->IsImageBox());
    EXPECT_EQ(&group, group.FindOwner(Ref(1)));
    EXPECT_EQ(group.GetMembers().GetItem(1), group.FindOwner(Ref(3)));
    EXPECT_EQ(nullptr, group.FindOwner(Ref(9)));

    IxUIDRefList refs;
    // Ref 50 is put in beforehand to show that CollectRefs empties the list; it is missing from
    // the result.
    ASSERT_EQ(0, refs.Add(Ref(50)));
    ASSERT_EQ(0, group.CollectRefs(refs));
    EXPECT_EQ((std::vector<int64_t>{1, 2, 3, 4}), Numbers(refs));
    struct Case {
        int32_t kind;
        std::vector<int64_t> refs;
    };
    const Case cases[] = {
        {XpBox::kAnyBox, {1, 2, 3, 4}}, {XpBox::kTextBox, {2}}, {XpBox::kImageBox, {4}},
        {XpBox::kGroupBox, {1, 3}},     {XpBox::kTableBox, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // The list is used again for each case without being cleared, since CollectBoxRefs
        // replaces its content too. A kind that matches no box leaves it empty.
        ASSERT_EQ(0, group.CollectBoxRefs(refs, c.kind));
        EXPECT_EQ(c.refs, Numbers(refs));
    }
    IxUIDRefList wanted;
    ASSERT_EQ(0, wanted.Add(Ref(4)));
    ASSERT_EQ(0, wanted.Add(Ref(1)));
    // CollectRefsIn adds to the list, unlike the two calls above, so 60 stays in front. The hits
    // follow the order of the boxes, 1 before 4, although the wanted list names 4 first.
    ASSERT_EQ(0, refs.Add(Ref(60)));
    ASSERT_EQ(0, group.CollectRefsIn(wanted, refs));
    EXPECT_EQ((std::vector<int64_t>{60, 1, 4}), Numbers(refs));
}

TEST(XpBoxTest, MergeTakesContentAttributesButNeverGeometryAndReplacesTheSlugs) {
    XpBox source = RectBox(0.0, 0.0, 10.0, 10.0);
    (void)source.GetAttributes().SetIdName(XpBoxAttr::Color, 0, W(u"Blue"));
    (void)source.GetAttributes().SetPoint(XpBoxAttr::Origin, 5.0, 5.0);
    (void)source.GetAttributes().SetDouble(XpBoxAttr::Picxscale, 3.0);
    (void)source.GetAttributes().SetDouble(XpBoxAttr::Picshade, 0.5);
    (void)source.GetAttributes().SetDouble(XpBoxAttr::Gutter, 6.0);
    ASSERT_EQ(0, source.SetBoxName(W(u"Source")));
    struct Case {
        int32_t flags;
        std::vector<int32_t> ids;
    };
    // Flag 4 brings Color and Gutter, and 6 brings Picshade as well. Origin and Picxscale are set
    // in the source but do not come over under any of these flags.
    const Case cases[] = {
        {0, {}},
        {4, {XpBoxAttr::Color, XpBoxAttr::Gutter}},
        {6, {XpBoxAttr::Color, XpBoxAttr::Picshade, XpBoxAttr::Gutter}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        XpBox target = RectBox(0.0, 0.0, 10.0, 10.0);
        // This name slug has another type than the source's box name, so it would survive a merge
        // that went type by type. One slug is left each time, even with flags 0: the slugs are
        // replaced as a whole.
        IxNameSlug own(W(u"own"));
        ASSERT_EQ(0, target.SetSlug(own));
        ASSERT_EQ(0, target.MergeFrom(source, c.flags));
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < target.GetAttributes().GetList().GetCount(); ++i)
            ids.push_back(target.GetAttributes().GetList().GetAttribute(i)->GetId());
        EXPECT_EQ(c.ids, ids);
        EXPECT_EQ(1, target.GetSlugs().GetCount());
        EXPECT_EQ(u"Source", U(target.GetBoxName()));
    }
}

TEST(XpBoxTest, ACopyHoldsEverythingAndReportsWhatItCouldNotCopy) {
    XpBox source = Nest();
    (void)source.GetAttributes().SetLong(XpBoxAttr::Boxtag, 3);
    ASSERT_EQ(0, source.SetBoxName(W(u"Nest")));
    XpBox copy(source);
    // A constructor has no return code, so a failed copy would show only here; Assign returns the
    // same kind of error directly.
    EXPECT_EQ(0, copy.GetError());
    EXPECT_TRUE(copy.IsEqual(source));
    EXPECT_EQ(1, copy.GetRef().GetId());
    // Assigning a box to itself must not clear it before reading from it.
    EXPECT_EQ(0, copy.Assign(copy));
    EXPECT_TRUE(copy.IsEqual(source));

    // Every member box and attribute needs memory: without it the copy says so.
    XpBox target;
    int32_t rc = 0;
    {
        // The failure lasts only for this block. The checks come after it, so that they run with
        // memory available again, and rc is declared outside to outlive it.
        psys::ScopedAllocFailure noMemory;
        rc = target.Assign(source);
    }
    EXPECT_EQ(ZTErr::ALLOCERR, rc);
    EXPECT_FALSE(target.IsEqual(source));
    // A box whose only part that needs memory is its member: the member is not left out silently.
    XpBox plain;
    plain.SetOrder(5);
    XpBox member;
    member.SetOrder(6);
    ASSERT_EQ(0, plain.AddMember(member));
    {
        psys::ScopedAllocFailure noMemory;
        rc = target.Assign(plain);
    }
    EXPECT_EQ(ZTErr::ALLOCERR, rc);
    // After the failure the target is partly filled: the order has been taken over, the member has
    // not. The return code is thus the only sign that the copy is incomplete.
    EXPECT_EQ(5, target.GetOrder());
    EXPECT_EQ(0, target.GetMembers().GetCount());
    // The same target can be used again once there is memory; nothing from the failed attempt gets
    // in the way.
    EXPECT_EQ(0, target.Assign(plain));
    EXPECT_TRUE(target.IsEqual(plain));
}

TEST(XpBoxTest, ATableBoxCarriesItsCellsInRefsSlugsCopiesAndMerges) {
    XpBox box = RectBox(0.0, 0.0, 100.0, 40.0, XpBox::kContentText);
    box.SetRef(Ref(1));
    EXPECT_FALSE(box.HasTable());
    // Init gives two cells, addressed as (0, 0) and (1, 0), so the first count goes with the first
    // index.
    ASSERT_EQ(0, box.GetTable().Init(2, 1, 50.0, 40.0));
    ASSERT_TRUE(box.HasTable());
    box.GetTable().GetCellAt(0, 0)->SetRef(Ref(11));
    box.GetTable().GetCellAt(1, 0)->SetRef(Ref(12));

    IxUIDRefList refs;
    ASSERT_EQ(0, box.CollectRefs(refs));
    // The box's own ref comes first, then those of its cells in index order.
    EXPECT_EQ((std::vector<int64_t>{1, 11, 12}), Numbers(refs));
    ASSERT_EQ(0, box.CollectBoxRefs(refs, XpBox::kTableBox));
    // The box counts as a table box although its content is text, because it has a table. Cells
    // are not boxes, so 11 and 12 are left out here.
    EXPECT_EQ((std::vector<int64_t>{1}), Numbers(refs));
    IxUIDRefList wanted;
    ASSERT_EQ(0, wanted.Add(Ref(12)));
    // Needed because CollectRefsIn adds to what is there; otherwise the 1 from the call before
    // would stay in the list.
    refs.SetSize(0);
    ASSERT_EQ(0, box.CollectRefsIn(wanted, refs));
    EXPECT_EQ((std::vector<int64_t>{12}), Numbers(refs));
    // For a ref on a cell the owner is the box that holds the table.
    EXPECT_EQ(&box, box.FindOwner(Ref(12)));

    bool found = false;
    IxBoxNameSlug cellName(W(u"Price"), 0);
    ASSERT_EQ(0, box.SetSlugOf(Ref(12), cellName, found));
    EXPECT_TRUE(found);
    IxBoxNameSlug back;
    ASSERT_TRUE(box.GetSlugOf(Ref(12), back));
    EXPECT_EQ(u"Price", U(back.GetName()));
    // The name went to the cell with ref 12 and left no slug on the box itself.
    EXPECT_EQ(-1, box.FindSlug(IxBoxNameSlug().GetType()));

    // The table travels in the stored form and in a copy.
    XpBox read;
    xp_stream_bytes::ExpectRoundTrip(box, read);
    EXPECT_TRUE(read.IsEqual(box));
    XpBox copy(box);
    EXPECT_EQ(0, copy.GetError());
    EXPECT_TRUE(copy.IsEqual(box));
    // Clearing the copy's table leaves the source with its own; a shared table would have kept the
    // two equal.
    copy.GetTable().Clear();
    EXPECT_FALSE(copy.IsEqual(box));

    // A merge from a box whose table has another structure fails in the table step and keeps
    // the slugs.
    XpBox other = RectBox(0.0, 0.0, 100.0, 40.0, XpBox::kContentText);
    ASSERT_EQ(0, other.GetTable().Init(3, 1, 30.0, 40.0));
    ASSERT_EQ(0, other.SetBoxName(W(u"Other")));
    ASSERT_EQ(0, box.SetBoxName(W(u"Mine")));
    // Three cells cannot be merged into two. The table step runs before the slugs are replaced, so
    // the failure leaves the name Mine in place.
    EXPECT_NE(0, box.MergeFrom(other, 4));
    EXPECT_EQ(u"Mine", U(box.GetBoxName()));
    // read was filled before the box was named, so its table fits and it has no slugs. Replacing
    // the slugs with none removes Mine.
    ASSERT_EQ(0, box.MergeFrom(read, 4));
    EXPECT_EQ(u"", U(box.GetBoxName()));
}

} // namespace xp_box_test
