/*
 * Checks the line style attributes, dash, stripe and dashed values, first one by one and then
 * inside an attribute list. The single tests compare stored bytes and the results of Compare; the
 * list test creates attributes by type and index, sends the list through its stored form and asks
 * it for the line style. Lookups report by their return value whether the style was found and fill
 * the output arguments that are not null.
 */
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeStripeStroke.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "ix/objects/IxAttributeMakers.h"
#include "tests/host/values/graphics/GraphicsStreamBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace InStrokeAttributeTest {

using namespace GraphicsStreamBytes;

// Replaces the content rather than adding to it, so an empty value list clears the array.
void Fill(DoubleArr &list, std::initializer_list<double> values) {
    list.SetSize(0);
    for (double value : values)
        EXPECT_EQ(0, list.Add(value));
}

TEST(InStrokeAttributeTest, DashStrokeStoredForms) {
    FullForms full;
    InAttributeDashStroke dash(0x6E6E);
    // The index passed to the constructor is not content: the attribute is empty until a member
    // such as the number is set.
    EXPECT_TRUE(dash.IsEmpty());
    // An empty pattern and only a stroke type id.
    dash.SetNumber(4);
    EXPECT_EQ("30 01 00 00 6E 6E 39 01 00 00 00 04 6F FF", Written(dash));
    EXPECT_FALSE(dash.IsEmpty());

    dash.SetName(u"D");
    Fill(dash.GetDashes(), {3, 1});
    dash.SetShortOption(1);
    dash.SetLongOption(2);
    const char *bytes = "30 01 00 00 6E 6E 98 FD 00 00 00 01 00 44 48 FE 00 02 33 2E 48 FE 00 02 31 2E "
                        "28 FF 00 01 39 00 00 00 00 02 39 01 00 00 00 04 6F FF";
    // The pattern has no count in front; each dash, 3 and then 1, is a member of its own under the
    // same tag, in list order.
    EXPECT_EQ(bytes, Written(dash));
    InAttributeDashStroke back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(0, dash.Compare(back));
    EXPECT_EQ(2, back.GetDashes().GetCount());

    // The caller owns the clone, so it is held in a unique_ptr.
    std::unique_ptr<IxAttribute> clone(dash.Clone());
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(0, dash.Compare(*clone));
    // A negative result means that dash sorts first. {3, 1} comes before {3, 1, 0} because it is
    // shorter, and before {3, 2} because the second value is smaller.
    Fill(back.GetDashes(), {3, 1, 0});
    EXPECT_LT(dash.Compare(back), 0);
    Fill(back.GetDashes(), {3, 2});
    EXPECT_LT(dash.Compare(back), 0);
}

TEST(InStrokeAttributeTest, StripeStrokeAndDashedValues) {
    FullForms full;
    InAttributeStripeStroke stripe(0x6E6E);
    stripe.SetName(u"S");
    Fill(stripe.GetStripes(), {0, 50});
    Fill(stripe.GetWidths(), {100});
    stripe.SetNumber(7);
    const char *bytes = "30 01 00 00 6E 6E 99 61 00 00 00 01 00 53 49 62 00 02 30 2E 49 62 00 04 35 2E 65 31 "
                        "49 63 00 04 31 2E 65 32 39 64 00 00 00 07 6F FF";
    EXPECT_EQ(bytes, Written(stripe));
    InAttributeStripeStroke back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(0, stripe.Compare(back));
    // Clearing one of the two lists is enough to make the strokes differ, so widths count as well
    // as stripes.
    Fill(back.GetWidths(), {});
    EXPECT_NE(0, stripe.Compare(back));

    // Dashed values compare by their whole parts.
    struct Case {
        double a, b;
        bool equal;
    } cases[] = {{2.9, 2.1, true}, {3.0, 2.9, false}, {-0.5, 0.5, true}};
    // The fraction is cut off towards zero: 2.9 and 2.1 both become 2, and -0.5 and 0.5 both
    // become 0. Rounding down would make the last pair -1 and 0 and so unequal.
    for (const Case &c : cases) {
        InAttributeDashedValues a(0x5A35), b(0x5A35);
        a.SetValue(c.a);
        b.SetValue(c.b);
        EXPECT_EQ(c.equal, a.Compare(b) == 0) << c.a << " " << c.b;
    }
    InAttributeDashedValues dashed(0x5A35);
    dashed.SetValue(2.5);
    dashed.SetOption(1);
    Fill(dashed.GetValues(), {4, 2});
    InAttributeDashedValues dashedBack;
    ASSERT_EQ(0, RoundTrip(dashed, dashedBack));
    EXPECT_EQ(0, dashed.Compare(dashedBack));
    // Checked apart from Compare, which would accept 2.0 here as well because it ignores the
    // fraction.
    EXPECT_EQ(2.5, dashedBack.GetValue());
}

// The list keeps line styles through its stored form and answers for them.
TEST(InStrokeAttributeTest, GraphicAttributeLineStyles) {
    // The makers are in their slots before Create asks for attributes by type, and stay there for
    // the whole test, reads included.
    testsupport::ScopedSlot dashes(InAttributeDashStrokeMakerSlot, InAttributeDashStrokeMaker);
    testsupport::ScopedSlot stripes(InAttributeStripeStrokeMakerSlot, InAttributeStripeStrokeMaker);
    testsupport::ScopedSlot dashed(InAttributeDashedValuesMakerSlot, InAttributeDashedValuesMaker);
    InGraphicAttribute list;
    IxAttribute *made = nullptr;
    ASSERT_EQ(0, list.Create(IxAttributeType::DashStroke, 0x6E6E, made));
    // The pointer refers to the attribute held by the list, so the setters change the list's
    // content and the test does not delete it. The cast relies on the type passed to Create.
    auto *dash = static_cast<InAttributeDashStroke *>(made);
    dash->SetName(u"Dotted");
    dash->SetNumber(11);
    Fill(dash->GetDashes(), {1, 2});
    ASSERT_EQ(0, list.Create(IxAttributeType::DashedValues, 0x5A35, made));
    static_cast<InAttributeDashedValues *>(made)->SetOption(3);

    InGraphicAttribute back;
    ASSERT_EQ(0, RoundTrip(list, back));
    EXPECT_EQ(list, back);
    ZTWString name;
    int32_t number = 0;
    EXPECT_TRUE(back.GetLineImplementation(name, &number));
    EXPECT_EQ(u"Dotted", name);
    EXPECT_EQ(11, number);
    DoubleArr pattern;
    // Starts at 9 so that the 0 below must come from the call.
    int16_t shortOption = 9;
    EXPECT_TRUE(back.GetDashStroke(name, &number, &pattern, &shortOption, nullptr));
    EXPECT_EQ(2, pattern.GetCount());
    EXPECT_EQ(0, shortOption);
    // A failed lookup also clears the name and pattern left from the dash stroke, so callers do
    // not see old values.
    EXPECT_FALSE(back.GetStripeStroke(name, &number, &pattern, nullptr));
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(0, pattern.GetCount());
    int16_t option = 0;
    EXPECT_TRUE(back.GetDashedValues(nullptr, &option, nullptr));
    EXPECT_EQ(3, option);

    // A stripe stroke in its place.
    InGraphicAttribute striped;
    ASSERT_EQ(0, striped.Create(IxAttributeType::StripeStroke, 0x6E6E, made));
    static_cast<InAttributeStripeStroke *>(made)->SetName(u"Thin-Thick");
    Fill(static_cast<InAttributeStripeStroke *>(made)->GetWidths(), {1, 3});
    DoubleArr widths;
    EXPECT_TRUE(striped.GetStripeStroke(name, &number, nullptr, &widths));
    EXPECT_EQ(u"Thin-Thick", name);
    EXPECT_EQ(2, widths.GetCount());
    // The general lookup answers for a stripe stroke just as it did for a dash stroke, while the
    // specific dash lookup refuses it although both use index 0x6E6E.
    EXPECT_TRUE(striped.GetLineImplementation(name, &number));
    EXPECT_FALSE(striped.GetDashStroke(name, &number, nullptr, nullptr, nullptr));

    // Old streams give the dashed values under index 40.
    InGraphicAttribute old;
    ASSERT_EQ(0, ReadHex(old, "30 64 00 00 00 12 60 65 30 01 00 00 00 28 29 C6 00 02 6F FF 6F FF"));
    EXPECT_TRUE(old.GetDashedValues(nullptr, &option, nullptr));
    // The variable still held 3 from the earlier lookup, so 2 can only come from the old stream.
    EXPECT_EQ(2, option);
}

} // namespace InStrokeAttributeTest
