/*
 * Sets the fill of a frame by colour name, none flag and tint, then reads it back through the same
 * utilities and from the values stored in the simulated document. A process colour name leads to a
 * swatch named by its components, which the second test looks up, inspects and undoes. Both tests
 * rely on the writer and colour maker that the shared fixture puts into their slots.
 */
#include "host/core/InLayObjUtils.h"

#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "ix/objects/IxAttributeMakers.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace in_lay_obj_utils_attributes_test {

// The order of the members matters. The slots are filled before the document exists and emptied
// after it is gone, and the frame and the swatch are made from the document declared above them.
struct FillDoc {
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    hosttest::TextDoc t;
    UID frame = t.driver.Frame(t.doc, t.layer, PMRect(0, 500, 20, 520));
    UID red = hostsim::Swatches::AddColor(t.doc, u"Red", 5, {1, 0, 0});
};

TEST(InLayObjUtilsAttributesTest, FillColoursByNameProcessNameOrNoneWithTheirTint) {
    struct Case {
        const char16_t *given;
        int16_t none;
        double tint;
        const char16_t *swatch;
        int16_t readNone;
    };
    // The tint is a fraction and is kept even when the fill is none: the second row reads back the
    // None swatch with 0.5. The third row gives a process name and reads back the name of the
    // swatch made for it.
    const Case cases[] = {
        {u"Red", 0, 1.0, u"Red", 0},
        {u"Red", 1, 0.5, u"None", 1}, // the none flag wins over the name
        {u"Cyan", 0, 0.4, u"C=100 M=0 Y=0 K=0", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        FillDoc doc;
        const IxUIDRef item = doc.t.Handle(doc.frame);
        EXPECT_EQ(InLayObjUtils::SetFillColor(item, c.given, c.none, c.tint), 0);
        ZTWString name;
        // Neither -1 is an expected answer, so an output the call does not write fails the checks.
        int16_t none = -1;
        double tint = -1;
        EXPECT_EQ(InLayObjUtils::GetFillColor(item, name, none, tint, 0), 0);
        EXPECT_EQ(name, ZTWString(c.swatch));
        EXPECT_EQ(none, c.readNone);
        EXPECT_DOUBLE_EQ(tint, c.tint);
        hostsim::GraphicValue percent;
        ASSERT_TRUE(hostsim::ReadGraphicValue(doc.t.doc, doc.frame, 0x6E69, percent));
        // The document stores the tint as a percentage, so 0.4 given is 40 stored.
        EXPECT_DOUBLE_EQ(percent.real, c.tint * 100);
    }
}

TEST(InLayObjUtilsAttributesTest, AProcessNameMakesItsProcessSwatchAndUndoes) {
    FillDoc doc;
    const IxUIDRef item = doc.t.Handle(doc.frame);
    // The swatch must be missing at first, otherwise finding it later would not show that setting
    // the fill made it.
    ASSERT_EQ(InDocUtils::FindSwatchByName(doc.t.doc, u"C=0 M=100 Y=0 K=0", 0), kInvalidUID);
    ASSERT_EQ(InLayObjUtils::SetFillColor(item, u"Magenta", 0, 1.0), 0);
    const UID magenta = InDocUtils::FindSwatchByName(doc.t.doc, u"C=0 M=100 Y=0 K=0", 0);
    ASSERT_NE(magenta, kInvalidUID);
    InColorData data;
    double tint = 0;
    int32_t tintProperty = 0;
    int16_t model = 0;
    ASSERT_EQ(InDocUtils::ReadSwatchColor(UIDRef(doc.t.doc, magenta), data, tint, tintProperty, model), 0);
    EXPECT_EQ(data.GetColorSpace(), InColorData::kSpaceCMYK);
    // The loop below reads four values, so the test stops here if there are fewer. The components
    // run from 0 to 1, while the swatch name counts to 100: magenta is 1.0 at index 1.
    ASSERT_EQ(data.GetValueCount(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(data.GetValue(i), i == 1 ? 1.0 : 0.0) << i;
    EXPECT_EQ(InLayObjUtils::IsFillNone(item), 0);

    // Colour and tint went by one command each.
    ASSERT_TRUE(doc.t.driver.Undo(doc.t.doc));
    ASSERT_TRUE(doc.t.driver.Undo(doc.t.doc));
    // The new frame had no fill, so with both steps undone it is back to none.
    EXPECT_EQ(InLayObjUtils::IsFillNone(item), 1);
}

} // namespace in_lay_obj_utils_attributes_test
