// The colour handle's implementation over a held colour attribute: its answers without and with
// one, a copy that clones, and taking over an attribute.
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/styles/IxColorXpImpl.h"
#include "interchange/xp/styles/XpAttributeColor.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxHostKind.h"
#include "tests/support/ScopedSlot.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace ix_color_xp_impl_test {

using testsupport::U;
using testsupport::W;

// Exercises the implementation behind an XPress-style colour handle, first on its own and then
// through IxColor. Named makes a new named attribute, which SetColor hands over to the
// implementation, so the tests never delete one. Copies are checked twice, by an equal name and by
// a different pointer, because a shared attribute would let a change to one handle reach the
// other.
XpAttributeColor *Named(const char16_t *name) {
    auto *color = new (std::nothrow) XpAttributeColor(7);
    color->GetColor().SetName(W(name));
    return color;
}

TEST(IxColorXpImplTest, AnswersForTheHeldColourAndForNone) {
    std::unique_ptr<IxColorXpImpl> impl(CreateIxColorXpImpl());
    ASSERT_NE(nullptr, impl);
    EXPECT_EQ(IxHostKind::XPress, impl->GetLibType());
    EXPECT_TRUE(impl->IsEmpty());
    // Clearing with no colour held succeeds as well.
    EXPECT_EQ(0, impl->Clear());
    EXPECT_EQ(u"", U(impl->GetName()));

    impl->SetColor(Named(u"Cyan"));
    EXPECT_FALSE(impl->IsEmpty());
    EXPECT_EQ(u"Cyan", U(impl->GetName()));
    EXPECT_EQ(0, impl->Clear());
    EXPECT_TRUE(impl->IsEmpty());
    // Clear empties the colour but keeps the attribute, so IsEmpty does not mean that GetColor is
    // null.
    ASSERT_NE(nullptr, impl->GetColor());
}

TEST(IxColorXpImplTest, AssignHoldsACloneAndReportsOneThatCannotBeMade) {
    IxColorXpImpl source;
    source.SetColor(Named(u"Magenta"));
    IxColorXpImpl copy;
    copy.SetColor(Named(u"Old"));
    ASSERT_EQ(0, copy.Assign(source));
    EXPECT_EQ(u"Magenta", U(copy.GetName()));
    EXPECT_NE(source.GetColor(), copy.GetColor());
    // Assigning to itself must not lose the colour it is about to clone.
    EXPECT_EQ(0, copy.Assign(copy));
    EXPECT_EQ(u"Magenta", U(copy.GetName()));

    IxColorXpImpl none;
    // A source without a colour drops the one held here.
    ASSERT_EQ(0, copy.Assign(none));
    EXPECT_EQ(nullptr, copy.GetColor());
    {
        psys::ScopedAllocFailure noMemory;
        EXPECT_EQ(ZTErr::ALLOCERR, copy.Assign(source));
    }
    EXPECT_EQ(nullptr, copy.GetColor());
}

// With the model's family in its slot, an XPress-style colour handle holds this implementation;
// copies clone the colour and compare by it.
TEST(IxColorXpImplTest, ColourHandlesOfTheXPressKindHoldIt) {
    {
        IxColor none(IxHostKind::XPress);
        EXPECT_EQ(none.GetImpl(), nullptr);
    }
    // Declared before the handles, the slot outlives them, since locals are destroyed in reverse
    // order.
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> family{IxColorXPressSlot, IxColorXpImplFamily()};
    IxColor color(IxHostKind::XPress);
    auto *impl = dynamic_cast<IxColorXpImpl *>(color.GetImpl());
    ASSERT_NE(impl, nullptr);
    impl->SetColor(Named(u"Blau"));
    EXPECT_EQ(U(color.GetName()), u"Blau");

    IxColor copy(color);
    ASSERT_NE(copy.GetImpl(), color.GetImpl());
    EXPECT_EQ(U(copy.GetName()), u"Blau");
    EXPECT_EQ(copy != color, 0);
    // Only the copy is renamed; the handles now differ because each has its own colour.
    dynamic_cast<IxColorXpImpl *>(copy.GetImpl())->SetColor(Named(u"Rot"));
    EXPECT_NE(copy != color, 0);
}

} // namespace ix_color_xp_impl_test
