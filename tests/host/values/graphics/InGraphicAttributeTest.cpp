/*
 * Checks the two lists of graphic attributes: typed access by id, stored bytes, old stream layouts
 * and comparison. The fixture fills the factory slots and turns the compact switch off before each
 * test body, which both the byte literals and the reading of colours and gradients rely on. Tests
 * either set attributes and read them back through the getters, or feed hex to ReadHex and inspect
 * the resulting ids and values. Many setters return 0 without storing anything, so the tests also
 * look at the list itself.
 */
#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeMakers.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/graphics/GraphicsStreamBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace InGraphicAttributeTest {

using namespace GraphicsStreamBytes;

// The factory makes colours and gradients as start-up has it do.
class GraphicAttributes : public ::testing::Test {
protected:
    // As fixture members the slots are filled before a test body starts and released after it
    // ends, so a list can make colour and gradient attributes throughout the test.
    testsupport::ScopedSlot<IxAttributeMaker> m_colors{InAttributeColorMakerSlot, InAttributeColorMaker};
    testsupport::ScopedSlot<IxAttributeMaker> m_gradients{InAttributeGradientMakerSlot, InAttributeGradientMaker};
    FullForms m_full;
};

// One attribute of an old stream: its kind under 100, then id and value (tag 3) under 101.
std::string OldLongAttribute(const char *indexHex, const char *valueHex) {
    // Both arguments must be four hex bytes, because 30 announces a 32-bit number. The 6F FF here
    // closes only the attribute; the caller adds the one that ends the list. The trailing blank
    // lets several results be joined.
    return std::string("30 64 00 00 00 04 60 65 30 01 ") + indexHex + " 30 03 " + valueHex + " 6F FF ";
}

TEST_F(GraphicAttributes, TypedRealAccessors) {
    InGraphicAttribute list;
    // Starts at 7.0 so that the 0.0 below proves a getter that finds nothing still writes its
    // output. A null output is accepted too.
    double weight = 7.0;
    EXPECT_FALSE(list.GetStrokeWeight(&weight));
    EXPECT_EQ(0.0, weight);
    EXPECT_FALSE(list.GetStrokeWeight(nullptr));

    ASSERT_EQ(0, list.SetStrokeWeight(0.5));
    // The second call changes the attribute already there, so the list keeps one entry for the id.
    ASSERT_EQ(0, list.SetStrokeWeight(0.75));
    ASSERT_EQ(1, list.GetList().GetCount());
    EXPECT_EQ(0x6E65, list.GetList().GetAttribute(0)->GetId());
    EXPECT_EQ(IxAttributeType::Double, list.GetList().GetAttribute(0)->GetType());
    EXPECT_TRUE(list.GetStrokeWeight(&weight));
    EXPECT_EQ(0.75, weight);

    // An attribute of the id with another kind is left alone, and reads as missing.
    ASSERT_EQ(0, list.SetLongAttribute(0x6E70, 4));
    // The setter returns 0 although it stores nothing, since 0x6E70 already holds a long. A zero
    // result therefore does not prove that the value was taken; only reading it back does.
    EXPECT_EQ(0, list.SetCornerRadius(3.0));
    double radius = 1.0;
    EXPECT_FALSE(list.GetCornerRadius(&radius));
    EXPECT_EQ(0.0, radius);
    EXPECT_EQ(2, list.GetList().GetCount());

    // Without memory the typed setter says so and the list stays.
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(ZTErr::ALLOCERR, list.SetMiterLimit(4.0));
        // In the same shortage the generic setter returns 0 where the typed one returns ALLOCERR.
        // The unchanged count after the block shows that neither added an entry.
        EXPECT_EQ(0, list.SetDoubleAttribute(0x6E6D, 4.0));
    }
    EXPECT_EQ(2, list.GetList().GetCount());
}

TEST_F(GraphicAttributes, TypedShortLongAndPointAccessors) {
    InGraphicAttribute list;
    ASSERT_EQ(0, list.SetOverprintFill(1));
    ASSERT_EQ(0, list.SetLineEndEnd(12));
    // Both coordinates go into one attribute and come back through one call.
    ASSERT_EQ(0, list.SetGradientFillCenter(1.5, -2.5));
    int16_t overprint = 0;
    int32_t lineEnd = 0;
    double x = 0, y = 0;
    EXPECT_TRUE(list.GetOverprintFill(&overprint));
    EXPECT_TRUE(list.GetLineEndEnd(&lineEnd));
    EXPECT_TRUE(list.GetGradientFillCenter(&x, &y));
    EXPECT_EQ(1, overprint);
    EXPECT_EQ(12, lineEnd);
    EXPECT_EQ(1.5, x);
    EXPECT_EQ(-2.5, y);
    // lineEnd still holds 12 from the getter above; the missing attribute overwrites it with 0.
    EXPECT_FALSE(list.GetLineEndStart(&lineEnd));
    EXPECT_EQ(0, lineEnd);
}

TEST_F(GraphicAttributes, CornersFallBackToTheGeneralCornerUnlessPerCorner) {
    InGraphicAttribute list;
    ASSERT_EQ(0, list.SetCornerRadius(3.0));
    ASSERT_EQ(0, list.SetCornerImplementation(2));
    double radius = 0;
    int32_t implementation = 0;
    // No attribute exists for corner 0x6E92, so the answer is the general radius, 3.0.
    EXPECT_TRUE(list.GetCornerRadiusOf(0x6E92, &radius));
    EXPECT_EQ(3.0, radius);
    EXPECT_TRUE(list.GetCornerImplementationOf(0x6E90, &implementation));
    EXPECT_EQ(2, implementation);

    // With the flag on, a corner without its own attribute counts as missing: the getter returns
    // false and 0.0 instead of 3.0, though the general radius is still in the list.
    list.SetPerCornerOptions(true);
    EXPECT_FALSE(list.GetCornerRadiusOf(0x6E92, &radius));
    EXPECT_EQ(0.0, radius);
    EXPECT_FALSE(list.GetCornerImplementationOf(0x6E90, &implementation));
    // The general corner answers for itself either way.
    EXPECT_TRUE(list.GetCornerRadiusOf(0x6E70, &radius));
    EXPECT_EQ(3.0, radius);
}

TEST_F(GraphicAttributes, StoredForm) {
    InGraphicAttribute list;
    EXPECT_TRUE(list.IsEmpty());
    // Even an empty list writes its version, 1 under tag 102, and the per-corner flag as one byte
    // under tag 103.
    EXPECT_EQ("20 66 00 01 10 67 00 6F FF", Written(list));
    ASSERT_EQ(0, list.SetStrokeWeight(0.5));
    list.SetPerCornerOptions(true);
    // The attribute sits between version and flag: kind 5 under tag 100, then the nested value
    // under 101 with id 0x6E65 and the real "5.e-1", which is 0.5.
    const char *bytes = "20 66 00 01 30 64 00 00 00 05 60 65 30 01 00 00 6E 65 40 03 00 05 35 2E 65 2D 31 6F FF "
                        "10 67 01 6F FF";
    EXPECT_EQ(bytes, Written(list));
    InGraphicAttribute back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(list, back);
    // Checked separately because equality of two lists ignores this flag.
    EXPECT_TRUE(back.GetPerCornerOptions());
}

// Old streams have no version and carry small indexes in place of the host ids.
TEST_F(GraphicAttributes, OldStreamsMapIndexesToHostIds) {
    InGraphicAttribute list;
    // Without a leading version the ids are taken as indexes: 0x19 (25) becomes 0x6E72 and 0x18
    // (24) becomes 0x6E71, while 0x17 (23) has no row.
    ASSERT_EQ(0, ReadHex(list, OldLongAttribute("00 00 00 19", "00 00 00 05") +
                                   OldLongAttribute("00 00 00 18", "00 00 00 06") +
                                   OldLongAttribute("00 00 00 17", "00 00 00 07") + "6F FF"));
    ASSERT_EQ(3, list.GetList().GetCount());
    EXPECT_EQ(0x6E72, list.GetList().GetAttribute(0)->GetId());
    EXPECT_EQ(0x6E71, list.GetList().GetAttribute(1)->GetId());
    // An index without a row keeps its value.
    EXPECT_EQ(23, list.GetList().GetAttribute(2)->GetId());
    int32_t lineEnd = 0;
    // The typed getter finds the value, so the mapped id is the one that current code uses for the
    // line end.
    EXPECT_TRUE(list.GetLineEndEnd(&lineEnd));
    EXPECT_EQ(5, lineEnd);

    // With the version first the ids are taken as they are.
    ASSERT_EQ(0, ReadHex(list, "20 66 00 01 " + OldLongAttribute("00 00 00 19", "00 00 00 05") + "6F FF"));
    // The same 0x19 that became 0x6E72 above stays 25 here. The attributes of the earlier read are
    // gone, as this one is now first.
    EXPECT_EQ(25, list.GetList().GetAttribute(0)->GetId());

    // This list has its own mapping: index 1 becomes 0x10817.
    InXPGraphicAttribute transparency;
    ASSERT_EQ(0, ReadHex(transparency, OldLongAttribute("00 00 00 01", "00 00 00 03") + "6F FF"));
    ASSERT_EQ(1, transparency.GetList().GetCount());
    EXPECT_EQ(0x10817, transparency.GetList().GetAttribute(0)->GetId());
}

TEST_F(GraphicAttributes, PerCornerFlagOfStreamsWithoutIt) {
    // Version 1 and a real attribute with id 0x6E93 and value "1.", but neither a flag nor the end
    // marker, so that each case below can add its own ending.
    const std::string corner = "20 66 00 01 30 64 00 00 00 05 60 65 30 01 00 00 6E 93 40 03 00 02 31 2E 6F FF ";
    InGraphicAttribute list;
    ASSERT_EQ(0, ReadHex(list, corner + "6F FF"));
    // Without a stored flag, the presence of an attribute for a single corner turns it on.
    EXPECT_TRUE(list.GetPerCornerOptions());
    ASSERT_EQ(0, ReadHex(list, corner + "10 67 00 6F FF"));
    // A stored flag wins over that deduction, even with the corner attribute present.
    EXPECT_FALSE(list.GetPerCornerOptions());
    ASSERT_EQ(0, ReadHex(list, "20 66 00 01 " + OldLongAttribute("00 00 6E 6F", "00 00 00 01") + "6F FF"));
    // Id 0x6E6F does not belong to a single corner, so the flag stays off.
    EXPECT_FALSE(list.GetPerCornerOptions());
}

TEST_F(GraphicAttributes, UnknownKindsAreSkippedWithTheirAttribute) {
    InGraphicAttribute list;
    // Kind 0x63 (99) is unknown, so its nested value under 101 has to be passed over as well. The
    // attribute after it is still read, which shows that the reader stays in step with the stream.
    ASSERT_EQ(0, ReadHex(list, "20 66 00 01 " + OldLongAttribute("00 00 6E 6B", "00 00 00 01") +
                                   "30 64 00 00 00 63 60 65 30 01 00 00 12 34 6F FF " +
                                   OldLongAttribute("00 00 6E 6C", "00 00 00 02") + "6F FF"));
    ASSERT_EQ(2, list.GetList().GetCount());
    EXPECT_EQ(0x6E6B, list.GetList().GetAttribute(0)->GetId());
    EXPECT_EQ(0x6E6C, list.GetList().GetAttribute(1)->GetId());

    // A cut stream empties the list.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(list, "20 66 00 01 30 64 00 00 00 04 60 65 30 01"));
    // The two attributes from the previous read are dropped as well, not just the one that was cut
    // short.
    EXPECT_TRUE(list.IsEmpty());
}

// The members older streams carried before the attribute list.
TEST_F(GraphicAttributes, LegacyMembers) {
    InGraphicAttribute list;
    // The tags are hex in the stream and decimal in the notes beside them: 0x16 is 22, 0x26 is 38.
    // There is no version field, as in other old streams.
    ASSERT_EQ(0, ReadHex(list, "40 01 00 04 32 2E 35 2E "             // 1 stroke weight "2.5"
                               "40 06 00 02 31 2E 40 07 00 02 32 2E " // 6, 7 fill centre
                               "30 16 00 00 00 09 "                   // 22 line style number
                               "30 17 00 00 00 01 "                   // 23 dropped
                               "90 26 00 00 00 02 00 52 00 47 "       // 38 fill colour name
                               "20 12 00 01 6F FF"));                 // 18 overprint fill
    double weight = 0, x = 0, y = 0;
    EXPECT_TRUE(list.GetStrokeWeight(&weight));
    EXPECT_EQ(2.5, weight);
    EXPECT_TRUE(list.GetGradientFillCenter(&x, &y));
    EXPECT_EQ(1.0, x);
    EXPECT_EQ(2.0, y);
    ZTWString name;
    int32_t number = 0;
    // The line style number alone is enough for the getter to succeed; the name stays empty.
    EXPECT_TRUE(list.GetLineImplementation(name, &number));
    EXPECT_EQ(9, number);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_TRUE(list.GetFillColor(name));
    EXPECT_EQ(u"RG", name);
    int16_t overprint = 0;
    EXPECT_TRUE(list.GetOverprintFill(&overprint));
    EXPECT_EQ(1, overprint);
    // Seven members give five attributes: 6 and 7 join into one point, and 23 is dropped.
    EXPECT_EQ(5, list.GetList().GetCount());
}

TEST_F(GraphicAttributes, ColoursAndGradients) {
    InGraphicAttribute list;
    InColorData cmyk;
    cmyk.SetColorSpace(InColorData::kSpaceCMYK);
    ASSERT_EQ(0, cmyk.AddValue(100));
    ASSERT_EQ(0, list.SetFillColor(u"Cyan", cmyk, 40.0, 3));
    InGradientData gradient;
    gradient.SetGradientType(InGradientData::kLinear);
    // The fill holds a colour: a gradient is not stored over it.
    ASSERT_EQ(0, list.SetFillColor(u"Blend", gradient));
    // The stroke has no colour yet, so here the gradient is stored. The call for the fill returned
    // 0 as well, and only the name "Cyan" below tells the two outcomes apart.
    ASSERT_EQ(0, list.SetStrokeColor(u"Blend", gradient));

    ZTWString name;
    EXPECT_TRUE(list.GetFillColor(name));
    EXPECT_EQ(u"Cyan", name);
    EXPECT_TRUE(list.GetStrokeColor(name));
    EXPECT_EQ(u"Blend", name);
    EXPECT_FALSE(list.GetGapColor(name));
    // The accessor serves both colours and gradients, so the cast is what tells which of them is
    // stored.
    const auto *fill = dynamic_cast<const InAttributeColor *>(list.GetFillColorAttribute());
    ASSERT_NE(nullptr, fill);
    EXPECT_EQ(40.0, fill->GetTint());
    EXPECT_EQ(3, fill->GetColorReference());
    EXPECT_EQ(cmyk, fill->GetColorData());
    EXPECT_NE(nullptr, dynamic_cast<const InAttributeGradient *>(list.GetStrokeColorAttribute()));

    // The generic colour setter with every part.
    ASSERT_EQ(0, list.SetColorAttribute(0x6E89, u"Paper", cmyk, 10.0, 4, 2));
    // The typed getter finds what the generic setter stored under 0x6E89, so both use the same id
    // for the gap.
    const auto *gap = dynamic_cast<const InAttributeColor *>(list.GetGapColorAttribute());
    ASSERT_NE(nullptr, gap);
    EXPECT_EQ(2, gap->GetColorIndex());

    InGraphicAttribute back;
    // Reading makes new colour and gradient attributes, which needs the slots filled by the
    // fixture.
    ASSERT_EQ(0, RoundTrip(list, back));
    EXPECT_EQ(list, back);
}

TEST_F(GraphicAttributes, CopyAndComparison) {
    InGraphicAttribute a;
    ASSERT_EQ(0, a.SetStrokeWeight(1.0));
    ASSERT_EQ(0, a.SetFillTint(50.0));
    a.SetPerCornerOptions(true);
    InGraphicAttribute copy(a);
    EXPECT_EQ(a, copy);
    EXPECT_TRUE(copy.GetPerCornerOptions());
    // Changing the copy must not reach the source: a keeps 1.0 while the copy holds 2.0, so the
    // two share no attribute objects.
    ASSERT_EQ(0, copy.SetStrokeWeight(2.0));
    double weight = 0;
    EXPECT_TRUE(a.GetStrokeWeight(&weight));
    EXPECT_EQ(1.0, weight);

    // The order counts; the per-corner flag does not.
    InGraphicAttribute reversed;
    ASSERT_EQ(0, reversed.SetFillTint(50.0));
    ASSERT_EQ(0, reversed.SetStrokeWeight(1.0));
    EXPECT_NE(a, reversed);
    InGraphicAttribute flagless;
    ASSERT_EQ(0, flagless.SetStrokeWeight(1.0));
    ASSERT_EQ(0, flagless.SetFillTint(50.0));
    // The flag is on in a and was never set in flagless, yet they are equal. Code that cares about
    // the flag has to compare it itself.
    EXPECT_EQ(a, flagless);
}

TEST_F(GraphicAttributes, TransparencyList) {
    InXPGraphicAttribute list;
    // Unlike the other list, this one writes no per-corner flag, just the version.
    EXPECT_EQ("20 66 00 01 6F FF", Written(list));
    ASSERT_EQ(0, list.SetLongAttribute(0x10817, 3));
    ASSERT_EQ(0, list.SetDoubleAttribute(0x10816, 75.0));
    ASSERT_EQ(0, list.SetIdNameAttribute(0x10837, u"Black", 5));
    double opacity = 0;
    EXPECT_TRUE(list.GetDoubleAttribute(0x10816, &opacity));
    EXPECT_EQ(75.0, opacity);
    // 0x10817 was stored as a long, so asking for it as a real reports it as missing.
    EXPECT_FALSE(list.GetDoubleAttribute(0x10817, &opacity));

    InXPGraphicAttribute back;
    ASSERT_EQ(0, RoundTrip(list, back));
    EXPECT_EQ(list, back);
    InXPGraphicAttribute copy(list);
    EXPECT_EQ(list, copy);
    ASSERT_EQ(0, copy.SetDoubleAttribute(0x10816, 80.0));
    EXPECT_NE(list, copy);
}

} // namespace InGraphicAttributeTest
