// The colour-data builder on a real colour definition, and the layout-object builder that hands
// it out.
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/styles/XpColorData.h"
#include "interchange/xp/styles/XpColorDataArr.h"
#include "interchange/ztxp/colors/XpColorDataWriteDriver.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

namespace XpColorDataWriteDriverTest {

// Drives the colour-data builder into a real XpColorData and reads each result back from that
// object, then checks what the layout-object builder keeps of a colour it lends out. SetTarget
// comes first, because a builder without a target answers 0 and stores nothing. The attribute
// setters land in two storages of the colour: 101 to 103 are looked up in the first and 211 in the
// second. In the second test a driver is fetched, used and released, and the object's colours are
// counted after each release.
TEST(XpColorDataWriteDriver, StoresTheHeaderArraysAndAttributes) {
    XpColorData color;
    XpColorDataWriteDriver b;
    b.SetTarget(&color);
    ASSERT_EQ(b.BeginDocument(0), 0);
    ASSERT_EQ(b.BeginColor(3, ZTWString(u"Red"), ZTWString(u"R2"), ZTWString(u"R3"), 42, 0x80, ZTWString(u"R4")), 0);
    EXPECT_EQ(color.GetModel(), 3);
    EXPECT_EQ(testsupport::U(color.GetName()), u"Red");
    EXPECT_EQ(color.GetValue(), 42);
    // The flag went in as 0x80 and comes back as 1, so the byte that was passed can't be recovered
    // from it.
    EXPECT_EQ(color.GetFlag(), 1);
    EXPECT_EQ(testsupport::U(color.GetFourthText()), u"R4");
    ASSERT_EQ(b.AddSourceColor(5, 0.5), 0);
    // Repeating key 5 appends rather than replaces: the count becomes 2 and 0.25 sits at index 1.
    // Trapping below works the other way and holds one entry per key.
    ASSERT_EQ(b.AddSourceColor(5, 0.25), 0);
    ASSERT_EQ(color.GetSourceColors().GetCount(), 2);
    EXPECT_EQ(color.GetSourceColors()[1].value, 0.25);
    // Trapping: none and -1 changes nothing; a second value replaces; -1 removes.
    ASSERT_EQ(b.SetTrapping(7, -1.0), 0);
    EXPECT_EQ(color.GetTrapping().GetCount(), 0);
    ASSERT_EQ(b.SetTrapping(7, 0.1), 0);
    ASSERT_EQ(b.SetTrapping(7, 0.2), 0);
    ASSERT_EQ(color.GetTrapping().GetCount(), 1);
    EXPECT_EQ(color.GetTrapping()[0].value, 0.2);
    ASSERT_EQ(b.SetTrapping(7, -1.0), 0);
    EXPECT_EQ(color.GetTrapping().GetCount(), 0);
    ASSERT_EQ(b.SetAttr101(1.5), 0);
    ASSERT_EQ(b.SetAttr102(-4), 0);
    ASSERT_EQ(b.SetAttr211(200), 0);
    double d = 0.0;
    int32_t l = 0;
    uint8_t c = 0;
    ASSERT_EQ(color.GetFirstStorage().GetDouble(101, d), 0);
    EXPECT_EQ(d, 1.5);
    ASSERT_EQ(color.GetFirstStorage().GetLong(102, l), 0);
    EXPECT_EQ(l, -4);
    // 200 needs the unsigned type; in a signed byte it would read as -56.
    ASSERT_EQ(color.GetSecondStorage().GetChar(211, c), 0);
    EXPECT_EQ(c, 200);
    // A flag id already held as a double keeps its value.
    ASSERT_EQ(color.GetFirstStorage().SetDouble(103, 2.5), 0);
    ASSERT_EQ(b.SetAttr103(1), 0);
    ASSERT_EQ(color.GetFirstStorage().GetDouble(103, d), 0);
    EXPECT_EQ(d, 2.5);
    // Without a target nothing happens.
    XpColorDataWriteDriver none;
    EXPECT_EQ(none.AddSourceColor(1, 1.0), 0);
    EXPECT_EQ(none.SetAttr201(1), 0);
}

TEST(XpColorDataWriteDriver, TheLayoutObjectBuilderKeepsOnlyColoursThatReceivedSomething) {
    IxLayObjXpImpl object;
    XpLayObjWriteDriver b;
    b.SetTarget(&object);
    IXpColorDataDriver *color = nullptr;
    ASSERT_EQ(b.GetColorDataDriver(color), 0);
    ASSERT_EQ(color->BeginDocument(0), 0);
    ASSERT_EQ(color->EndDocument(0), 0);
    ASSERT_EQ(b.ReleaseColorDataDriver(), 0);
    EXPECT_EQ(object.GetColors().GetCount(), 0);
    ASSERT_EQ(b.GetColorDataDriver(color), 0);
    // One attribute is enough to keep the colour, even with no BeginColor or BeginDocument before
    // it.
    ASSERT_EQ(color->SetAttr104(1), 0);
    ASSERT_EQ(b.ReleaseColorDataDriver(), 0);
    EXPECT_EQ(object.GetColors().GetCount(), 1);
}

} // namespace XpColorDataWriteDriverTest
