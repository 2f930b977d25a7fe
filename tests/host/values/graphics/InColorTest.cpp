/*
 * Checks colour values, gradient values, the attributes that carry them and the gradient stop
 * table. The two helpers build input data. The byte tests write a value to hex, match it against a
 * literal, read that literal into another object and compare the two. These tests hold a FullForms
 * on the stack before the first Written, because the literals are valid just with the compact
 * switch off. The remaining tests cover old stream layouts, the tolerances of comparison, failed
 * allocations, and creation through the attribute factory.
 */
#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InGradientStopTable.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxAttributeStorage.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/graphics/GraphicsStreamBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace InColorTest {

using namespace GraphicsStreamBytes;

// Values keep the order of the list, so Color(6, {0, 0, 0, 100}) is CMYK with 100 as its fourth
// value. A failed add is reported with EXPECT, since ASSERT cannot be used in a function that
// returns a value; the colour then comes back short.
InColorData Color(int32_t space, std::initializer_list<double> values) {
    InColorData color;
    color.SetColorSpace(space);
    for (double value : values)
        EXPECT_EQ(0, color.AddValue(value));
    return color;
}

// The three lists are independent and no length is derived from another: a gradient with one
// location, no midpoint and one colour is accepted as it stands.
InGradientData Gradient(int16_t type, std::initializer_list<double> locations, std::initializer_list<double> midpoints,
                        std::initializer_list<InColorData> colors) {
    InGradientData gradient;
    gradient.SetGradientType(type);
    for (double location : locations)
        EXPECT_EQ(0, gradient.GetLocations().Add(location));
    for (double midpoint : midpoints)
        EXPECT_EQ(0, gradient.GetMidpoints().Add(midpoint));
    for (const InColorData &color : colors)
        EXPECT_EQ(0, gradient.GetColors().AddCopy(color));
    return gradient;
}

TEST(InColorTest, ColorAttributeStoredForms) {
    FullForms full;
    // In the literals the first hex digit is the kind of a field and the next three its tag: 30 01
    // is a 32-bit number under tag 1, here the id. 6F FF closes a value.
    InAttributeColor color(0x6E64);
    EXPECT_TRUE(color.IsEmpty());
    // Only the id: no tint is -1.0, which is not written.
    EXPECT_EQ("30 01 00 00 6E 64 6F FF", Written(color));
    // A tint of 0.0 is a tint.
    color.SetTint(0.0);
    // 40 6A is a real under tag 106, stored as text with a 16-bit length: two bytes, "0.".
    const char *zeroTint = "30 01 00 00 6E 64 40 6A 00 02 30 2E 6F FF";
    EXPECT_EQ(zeroTint, Written(color));
    // Made with id 0, so the id found after the read must have come from the stream.
    InAttributeColor back(0);
    ASSERT_EQ(0, ReadHex(back, zeroTint));
    EXPECT_EQ(0x6E64, back.GetId());
    EXPECT_EQ(0.0, back.GetTint());
    EXPECT_FALSE(back.IsEmpty());

    InAttributeColor full5(0x6E64);
    full5.SetName(u"Red");
    full5.SetColorData(Color(InColorData::kSpaceRGB, {1, 0, 0}));
    full5.SetTint(50);
    full5.SetColorReference(7);
    full5.SetColorIndex(3);
    // 60 69 opens the nested colour data: 31 2D is the space (5), the three 41 2E are the values
    // "1.", "0." and "0.", and the first 6F FF closes only that nested value. The tint follows as
    // "5.e1", which is 50, then the reference as a 32-bit 7 and the index as a 16-bit 3.
    const char *bytes = "30 01 00 00 6E 64 90 65 00 00 00 03 00 52 00 65 00 64 "
                        "60 69 31 2D 00 00 00 05 41 2E 00 02 31 2E 41 2E 00 02 30 2E 41 2E 00 02 30 2E 6F FF "
                        "40 6A 00 04 35 2E 65 31 30 6B 00 00 00 07 20 6C 00 03 6F FF";
    EXPECT_EQ(bytes, Written(full5));
    // The object still holds the 0.0 tint of the first read, so the comparison below also shows
    // that a second read replaces it.
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(0, full5.Compare(back));
    EXPECT_EQ(3, back.GetColorData().GetValueCount());
    EXPECT_EQ(u"Red", back.GetName());

    // Clear keeps the id.
    back.Clear();
    EXPECT_EQ(0x6E64, back.GetId());
    EXPECT_TRUE(back.IsEmpty());
}

// Older streams carried the space and the values loose in the attribute.
TEST(InColorTest, OldColorStreamsGiveTheColorData) {
    InAttributeColor color(0);
    // Tag 102 gives the space 6 and each tag 104 adds one value, the last being "1.e2", which is
    // 100. The 9 under tag 103 does not show in the resulting colour data.
    ASSERT_EQ(0, ReadHex(color, "30 01 00 00 6E 68 30 66 00 00 00 06 30 67 00 00 00 09 "
                                "40 68 00 02 30 2E 40 68 00 02 30 2E 40 68 00 02 30 2E 40 68 00 04 31 2E 65 32 6F FF"));
    EXPECT_EQ(0x6E68, color.GetId());
    EXPECT_EQ(0, color.GetColorData().Compare(Color(6, {0, 0, 0, 100})));
    // Compare can accept a longer value list as equal, so the count needs its own check.
    EXPECT_EQ(4, color.GetColorData().GetValueCount());
    EXPECT_EQ(InColorData::kSpaceCMYK, color.GetColorData().GetColorSpace());

    // Values without a space are left alone; a cut stream clears the attribute.
    ASSERT_EQ(0, ReadHex(color, "30 01 00 00 6E 68 40 68 00 02 31 2E 6F FF"));
    // The CMYK data of the previous read is gone as well: a read does not merge into what the
    // object held.
    EXPECT_TRUE(color.GetColorData().IsEmpty());
    // Gives the attribute content first, so that being empty after the failed read means it was
    // cleared.
    color.SetName(u"x");
    // The name announces three characters, six bytes, but only 00 52 follows.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(color, "30 01 00 00 6E 68 90 65 00 00 00 03 00 52"));
    EXPECT_TRUE(color.IsEmpty());
}

TEST(InColorTest, ColorComparisons) {
    struct Case {
        InColorData a, b;
        bool equal;
    } cases[] = {
        {Color(6, {0, 0, 0, 100}), Color(6, {0, 0, 0, 100, 5}), true},
        {Color(6, {0, 0, 0, 100}), Color(5, {0, 0, 0, 100}), false},
        {Color(6, {0, 0, 0, 100}), Color(6, {0, 0, 0, 99.9}), false},
        {Color(5, {}), Color(5, {1, 2, 3}), true},
    };
    // A left side with fewer values equals a longer one when its own values match: four against
    // five, or none against three. The space must match, and values get no tolerance of 1.0: 100
    // and 99.9 differ.
    for (const Case &c : cases) {
        EXPECT_EQ(c.equal, c.a == c.b) << c.a.GetValueCount() << " " << c.b.GetValueCount();
        EXPECT_EQ(c.equal, c.a.Compare(c.b) == 0);
    }
    // The space ranks before the values: 5 sorts below 6 although its value 1 is greater than 0.
    EXPECT_LT(Color(5, {1}).Compare(Color(6, {0})), 0);
    EXPECT_GT(Color(6, {2}).Compare(Color(6, {1})), 0);

    // Tints less than 1.0 apart are the same tint.
    struct TintCase {
        double a, b;
        bool equal;
    } tints[] = {{50.2, 50.9, true}, {50.2, 51.3, false}, {-1.0, 0.0, false}, {-1.0, -0.5, true}};
    // A distance of exactly 1.0 already counts as different, which keeps "no tint" (-1.0) apart
    // from a tint of 0.0. But -1.0 and -0.5 are only 0.5 apart and compare equal.
    for (const TintCase &t : tints) {
        InAttributeColor a(0x6E68), b(0x6E68);
        a.SetTint(t.a);
        b.SetTint(t.b);
        EXPECT_EQ(t.equal, a.Compare(b) == 0) << t.a << " " << t.b;
    }
    InAttributeColor a(0x6E68), b(0x6E68), other(0x6E64);
    b.SetColorIndex(2);
    EXPECT_NE(0, a.Compare(b));
    EXPECT_NE(0, a.Compare(other));
    b.SetColorIndex(-1);
    b.SetName(u"red");
    a.SetName(u"Red");
    EXPECT_NE(0, a.Compare(b));
}

TEST(InColorTest, GradientStoredFormsAndComparison) {
    FullForms full;
    InAttributeGradient gradient(0x6E68);
    EXPECT_EQ("30 01 00 00 6E 68 6F FF", Written(gradient));
    gradient.SetName(u"G");
    gradient.SetGradientData(Gradient(InGradientData::kRadial, {0.0}, {}, {Color(6, {})}));
    // 60 66 opens the gradient data: type 2 under 21 2D, the location "0." under 41 2E, then the
    // colour under 61 30 with nothing but its space 6. The empty midpoint list writes nothing. The
    // three 6F FF at the end close the colour, the gradient data and the attribute in turn.
    const char *bytes = "30 01 00 00 6E 68 90 65 00 00 00 01 00 47 "
                        "60 66 21 2D 00 02 41 2E 00 02 30 2E 61 30 31 2D 00 00 00 06 6F FF 6F FF 6F FF";
    EXPECT_EQ(bytes, Written(gradient));
    InAttributeGradient back(0);
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(0, gradient.Compare(back));
    EXPECT_EQ(1, back.GetGradientData().GetColors().GetCount());

    // Locations and midpoints less than 1.0 apart are equal; the counts and the type are not.
    const InGradientData base = Gradient(1, {0, 30.0}, {50}, {Color(5, {1}), Color(5, {0})});
    // 30.6 is 0.6 from 30.0 and passes, while 31.0 is exactly 1.0 away and fails. Colour values
    // inside a gradient stay strict: 0 against 0.5 differs.
    EXPECT_EQ(base, Gradient(1, {0, 30.6}, {50.9}, {Color(5, {1}), Color(5, {0})}));
    EXPECT_NE(base, Gradient(1, {0, 31.0}, {50}, {Color(5, {1}), Color(5, {0})}));
    EXPECT_NE(base, Gradient(2, {0, 30.0}, {50}, {Color(5, {1}), Color(5, {0})}));
    EXPECT_NE(base, Gradient(1, {0, 30.0}, {50, 60}, {Color(5, {1}), Color(5, {0})}));
    EXPECT_NE(base, Gradient(1, {0, 30.0}, {50}, {Color(5, {1}), Color(5, {0.5})}));

    InGradientData copy(base);
    EXPECT_EQ(base, copy);
    EXPECT_EQ(2, copy.GetColors().GetCount());
}

TEST(InColorTest, GradientCopyOutOfMemoryIsCleared) {
    const InGradientData base = Gradient(1, {0, 30.0}, {50}, {Color(5, {1}), Color(5, {0})});
    InGradientData copy;
    {
        // The lists copy; the first colour cannot be made.
        psys::ScopedAllocFailure fail(2);
        // Assignment returns no result code, so the failure shows only in the state of the target:
        // everything is dropped, including the locations already copied, and no half-filled
        // gradient remains.
        copy = base;
    }
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(0, copy.GetLocations().GetCount());
}

TEST(InColorTest, GradientStops) {
    FullForms full;
    InGradientStop zero;
    // A stop writes all three of its values even when they are zero.
    EXPECT_EQ("40 65 00 02 30 2E 40 66 00 02 30 2E 40 67 00 02 30 2E 6F FF", Written(zero));

    InGradientStopTable table;
    ASSERT_EQ(0, table.AddStop(0, 50, 100));
    ASSERT_EQ(0, table.AddStop(0, 60, 0));
    // Each stop is a nested value under 60 65 with its own 6F FF, and the last 6F FF closes the
    // table. 50 is written as "5.e1", 60 as "6.e1" and 100 as "1.e2".
    const char *bytes = "60 65 40 65 00 02 30 2E 40 66 00 04 35 2E 65 31 40 67 00 04 31 2E 65 32 6F FF "
                        "60 65 40 65 00 02 30 2E 40 66 00 04 36 2E 65 31 40 67 00 02 30 2E 6F FF 6F FF";
    EXPECT_EQ(bytes, Written(table));
    InGradientStopTable back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(table, back);
    EXPECT_EQ(60.0, back.GetStop(1).GetStopValue2());

    // The first values tie at 0, so the second decide: 50 is below 60, and the third values, 100
    // and 0, no longer matter.
    EXPECT_LT(table.GetStop(0).Compare(table.GetStop(1)), 0);
    InGradientStopTable reversed;
    ASSERT_EQ(0, reversed.AddStop(0, 60, 0));
    ASSERT_EQ(0, reversed.AddStop(0, 50, 100));
    // The same stops in another order make a different table.
    EXPECT_NE(table, reversed);
    InGradientStopTable copy(table);
    EXPECT_EQ(table, copy);
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(ZTErr::ALLOCERR, copy.AddStop(1, 2, 3));
    }
    EXPECT_EQ(2, copy.GetStopCount());
}

// Filled at start-up, the factory makes colours and gradients, so attribute lists carry them.
TEST(InColorTest, FactoryMakesColorAndGradientAttributes) {
    // Both slots must be filled before the first Create and stay filled through RoundTrip, since
    // reading the list has to make the attributes again.
    testsupport::ScopedSlot colors(InAttributeColorMakerSlot, InAttributeColorMaker);
    testsupport::ScopedSlot gradients(InAttributeGradientMakerSlot, InAttributeGradientMaker);
    IxAttributeStorage list;
    IxAttribute *made = nullptr;
    ASSERT_EQ(0, list.Create(IxAttributeType::Color, 0x6E68, made));
    // The dynamic_cast stops the test if the maker produced another class; the static_cast after
    // it relies on that.
    ASSERT_NE(nullptr, dynamic_cast<InAttributeColor *>(made));
    static_cast<InAttributeColor *>(made)->SetName(u"Paper");
    ASSERT_EQ(0, list.Create(IxAttributeType::Gradient, 0x6E64, made));
    ASSERT_NE(nullptr, dynamic_cast<InAttributeGradient *>(made));
    static_cast<InAttributeGradient *>(made)->SetGradientData(Gradient(1, {0, 100}, {50}, {}));

    IxAttributeStorage back;
    ASSERT_EQ(0, RoundTrip(list, back));
    ASSERT_EQ(2, back.GetList().GetCount());
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(0, list.GetList().GetAttribute(i)->Compare(*back.GetList().GetAttribute(i)));

    // The test deletes the clone itself, whereas the attributes made through the list are left to
    // the list.
    IxAttribute *clone = list.GetList().GetAttribute(1)->Clone();
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(0, clone->Compare(*list.GetList().GetAttribute(1)));
    delete clone;
}

} // namespace InColorTest
