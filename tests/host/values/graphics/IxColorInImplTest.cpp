// The host colour handle: which values it takes, its names, copies and comparison.
#include "host/values/graphics/IxColorInImpl.h"

#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxColor.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>

namespace ix_color_in_impl_test {

// gtest builds a new fixture for each test, so the host family is in the slot before the body
// creates an IxColor, and IxColorInImpl::Of can reach the implementation behind it.
class IxColorInImplTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> m_colors{IxColorHostSlot, IxColorInImplFamily()};
};

// Returns a new attribute that the receiving handle takes over through SetValue; the tests do not
// delete it.
InAttributeColor *Named(const char16_t *name, double tint) {
    auto *color = new (std::nothrow) InAttributeColor(0x1C01);
    color->SetName(ZTWString(name));
    color->SetTint(tint);
    return color;
}

TEST_F(IxColorInImplTest, TakesOnlyColoursAndGradients) {
    IxColorInImpl impl;
    EXPECT_EQ(1, impl.IsEmpty());
    EXPECT_EQ(0, impl.Clear());
    EXPECT_TRUE(impl.GetName().IsEmpty());

    InAttributeColor *color = Named(u"Red", InAttributeColor::kNoTint);
    impl.SetValue(color);
    EXPECT_EQ(color, impl.GetValue());
    // Another kind is not taken: the colour stays and the caller keeps the number.
    IxAttributeLong number(7);
    // The number lives on the stack, so a handle that took it over would own something it cannot
    // delete.
    impl.SetValue(&number);
    EXPECT_EQ(color, impl.GetValue());
    auto *gradient = new (std::nothrow) InAttributeGradient(0x1C02);
    gradient->SetName(ZTWString(u"Dusk"));
    impl.SetValue(gradient);
    EXPECT_EQ(gradient, impl.GetValue());
    EXPECT_EQ(0, impl.GetName().Compare(u"Dusk"));
    // A gradient shows its plain name; the percentage belongs to colours.
    EXPECT_EQ(0, impl.GetDisplayName().Compare(u"Dusk"));
}

TEST_F(IxColorInImplTest, DisplayNamesShowTheTintOfAColour) {
    struct Case {
        double tint;
        const char16_t *expected;
    } cases[] = {
        {InAttributeColor::kNoTint, u"Blue"},
        {0.0, u"Blue (0%)"},
        {55.0, u"Blue (55%)"},
        {37.9, u"Blue (37%)"},
        {100.0, u"Blue (100%)"},
    };
    // The tint is cut, not rounded: 37.9 shows as 37%. A tint of 0.0 still shows, so kNoTint is a
    // separate state and not zero.
    for (const Case &c : cases) {
        IxColorInImpl impl;
        impl.SetValue(Named(u"Blue", c.tint));
        EXPECT_EQ(0, impl.GetDisplayName().Compare(c.expected)) << c.tint;
        EXPECT_EQ(0, impl.GetName().Compare(u"Blue"));
    }
}

TEST_F(IxColorInImplTest, HandlesCopyAndCompareTheirValues) {
    IxColor first(1);
    IxColorInImpl::Of(first)->SetValue(Named(u"Green", 30));
    IxColor copy(first);
    EXPECT_EQ(0, copy != first);
    // The copy needs a value of its own, otherwise the tint set next would change both handles and
    // they would still compare equal.
    ASSERT_NE(IxColorInImpl::Of(copy)->GetValue(), IxColorInImpl::Of(first)->GetValue());
    static_cast<InAttributeColor *>(IxColorInImpl::Of(copy)->GetValue())->SetTint(60);
    EXPECT_NE(0, copy != first);
    IxColor none(1);
    EXPECT_NE(0, none != first);
    // Assigning a handle without a value drops the value held before.
    copy = none;
    EXPECT_EQ(nullptr, IxColorInImpl::Of(copy)->GetValue());
    EXPECT_EQ(0, copy != none);
}

} // namespace ix_color_in_impl_test
