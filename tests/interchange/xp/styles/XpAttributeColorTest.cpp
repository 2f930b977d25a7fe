/*
 * Checks XpAttributeColor, an attribute that wraps a colour definition, and the way XpTextStyle
 * rebuilds a stored tab attribute through a maker. Both tests set a good read against a failed
 * one, which ends in SQL_BLSTRUCT and an empty object. The tab test depends on a shared maker slot
 * that has to be filled before the style is read.
 */
#include "interchange/xp/styles/XpAttributeColor.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeTabSpec.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "ix/objects/IxAttributeMakers.h"
#include "tests/interchange/xp/XpRecordBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace xp_attribute_color_test {

using xprecordbytes::ReadHex;
using xprecordbytes::WriteHex;

TEST(XpAttributeColorTest, AColourAttributeHoldsItsDefinitionAndADamagedOneClears) {
    XpAttributeColor color(3);
    EXPECT_EQ(color.GetType(), IxAttributeType::XpColor);
    color.GetColor().SetName(u"C");
    XpAttributeColor back;
    ASSERT_EQ(ReadHex(back, WriteHex(color)), 0);
    EXPECT_EQ(back.GetId(), 3);
    EXPECT_EQ(back.GetColor().GetName(), ZTWString(u"C"));
    // the definition's model comes as a text
    EXPECT_EQ(ReadHex(back, "30 01 00 00 00 03 60 65 51 2d 00 01 41 6f ff 6f ff"), ZTErr::SQL_BLSTRUCT);
    // The object still held id 3 and the name from the good read, so this shows that a failed read
    // also drops earlier content.
    EXPECT_TRUE(back.IsEmpty());
    std::unique_ptr<IxAttribute> clone(color.Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Compare(color), 0);
    // The tab attribute has the same id 3, so the difference has to come from its type.
    EXPECT_NE(clone->Compare(XpAttributeTabSpec(3)), 0);
}

TEST(XpAttributeColorTest, AStyleReadsStoredTabsOnceTheMakerIsInPlace) {
    XpTextStyle style;
    auto *tabs = new (std::nothrow) XpAttributeTabSpec(XpTextStyle::kParaTabs);
    ASSERT_EQ(tabs->GetTabSpec().AddTab(XpTabAttrib(2, 0, 0, 0, 36)), 0);
    ASSERT_EQ(style.AddParaAttr(tabs), 0);
    const std::string hex = WriteHex(style);
    {
        // The slot is filled for this block only, so the read after it runs without the maker.
        testsupport::ScopedSlot slot(XpAttributeTabSpecMakerSlot, &MakeXpAttributeTabSpec);
        XpTextStyle back;
        ASSERT_EQ(ReadHex(back, hex), 0);
        EXPECT_TRUE(back.Equals(style));
    }
    // without the maker the kind is unknown: a foreign record, not a lack of memory
    testsupport::ScopedSlot empty(XpAttributeTabSpecMakerSlot);
    XpTextStyle back;
    EXPECT_EQ(ReadHex(back, hex), ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(back.IsEmpty());
}

} // namespace xp_attribute_color_test
