/*
 * Checks the document defaults behind IxVorgaben handles of library type 2: page, margins, layers,
 * colours and further lists. Tests change the defaults through the handle or directly in the
 * implementation and check the result on the other side, as both work on the same object. Stored
 * forms are compared as hex text, and a small writer class produces streams with members chosen by
 * the test. The fixture fills slots for the defaults, the colours and the colour attribute, since
 * the colour tests need all of them together.
 */
#include "interchange/xp/objects/IxVorgabenXpImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/styles/IxColorXpImpl.h"
#include "interchange/xp/styles/XpAttributeColor.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxVorgaben.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace IxVorgabenXpImplTest {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

class IxVorgabenXpImplTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> m_family{IxVorgabenXPressSlot, IxVorgabenXpImplFamily()};
    // The helper Color depends on this slot: it casts the implementation of a type 2 colour to
    // IxColorXpImpl without checking it.
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> m_colors{IxColorXPressSlot, IxColorXpImplFamily()};
    testsupport::ScopedSlot<IxAttributeMaker> m_maker{XpAttributeColorMakerSlot, &MakeXpAttributeColor};
};

IxColor *Color(const char16_t *name) {
    auto *color = psys::New<IxColor>(2);
    auto *attribute = new (std::nothrow) XpAttributeColor();
    // All three names are set alike, so a colour that is written and read back keeps the names it
    // had.
    attribute->GetColor().SetName(ZTWString(name));
    // The colour data reads empty second and third names as the first.
    attribute->GetColor().SetSecondName(ZTWString(name));
    attribute->GetColor().SetThirdName(ZTWString(name));
    // The attribute is handed to the colour and not deleted here. The cast is sound as long as the
    // fixture's colour slot is filled.
    static_cast<IxColorXpImpl *>(color->GetImpl())->SetColor(attribute);
    return color;
}

XpLayer *Layer(const char16_t *name) {
    auto *layer = psys::New<XpLayer>();
    layer->SetName(ZTWString(name));
    return layer;
}

// A stored form written member by member, for members the defaults would not write.
class Written : public ZTStruct {
public:
    // Takes a plain function pointer, so the lambdas passed in must not capture anything.
    explicit Written(void (*write)(ZTTagWriter &)) : m_write(write) {}
    int32_t Clear() override { return 0; }
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &) override { return 1; }
    int32_t WriteValues(ZTTagWriter &writer) override {
        // The function returns nothing, so a failed write inside it goes unnoticed here and would
        // show up in the checks after reading.
        m_write(writer);
        return 0;
    }

private:
    void (*m_write)(ZTTagWriter &);
};

TEST_F(IxVorgabenXpImplTest, PageMarginsAndLayersThroughTheHandle) {
    IxVorgaben defaults(2);
    IxVorgabenXpImpl *impl = IxVorgabenXpImpl::Of(defaults);
    ASSERT_NE(nullptr, impl);
    EXPECT_EQ(1, defaults.IsEmpty());
    // GetPage gives a reference into the defaults, so the assignment reaches the handle. With left
    // and top at 0, width and height equal right and bottom.
    impl->GetPage() = ZTRealRect(0, 0, 595, 842);
    EXPECT_DOUBLE_EQ(595.0, defaults.GetPageWidth());
    EXPECT_DOUBLE_EQ(842.0, defaults.GetPageHeight());
    EXPECT_EQ(0, defaults.IsEmpty());

    defaults.SetGuideRect(ZTRealRect(10, 12, 14, 16), 1);
    ZTRealRect margins;
    // Starts as 0 so that the 1 expected below must have been written by GetGuideRect.
    int32_t equal = 0;
    defaults.GetGuideRect(margins, equal);
    EXPECT_DOUBLE_EQ(10.0, margins.left);
    EXPECT_DOUBLE_EQ(16.0, margins.bottom);
    EXPECT_EQ(1, equal);

    for (const char16_t *name : {u"Back", u"Text", u"Notes"})
        ASSERT_EQ(0, defaults.AddLayer(Layer(name)));
    EXPECT_EQ(3, defaults.GetLayerCount());
    LBArray2 names;
    // A leftover entry with key 9. Fetching the layer names has to empty the list first; the keys
    // handed out are the layer indexes 0 to 2.
    ASSERT_EQ(0, names.Add(ZTWString(u"stale"), 9));
    ASSERT_EQ(0, defaults.GetLayerNames(names));
    ASSERT_EQ(3, names.GetCount());
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(i, names.GetKeyAt(i));
    EXPECT_TRUE(*names.GetTextAt(2) == ZTWString(u"Notes"));
    // Removing "Text" closes the gap: "Notes" moves from index 2 to 1, and index 2 then gives
    // null.
    ASSERT_EQ(0, defaults.RemoveLayer(1));
    EXPECT_TRUE(static_cast<XpLayer *>(defaults.GetLayer(1))->GetName() == ZTWString(u"Notes"));
    EXPECT_EQ(nullptr, defaults.GetLayer(2));
    // Only layers of the model are taken.
    EXPECT_NE(0, defaults.AddLayer(psys::New<XpHandJ>()));
    EXPECT_EQ(2, defaults.GetLayerCount());

    // The list still holds the layer names, so a count of 0 shows that it is emptied even when
    // there are no table styles to report.
    ASSERT_EQ(0, defaults.GetTableStyleNames(names));
    EXPECT_EQ(0, names.GetCount());
    EXPECT_EQ(0, defaults.MergeTableStyles(defaults, names));

    // Clear empties everything but the margins-equal flag.
    IxVorgaben copy(defaults);
    EXPECT_EQ(0, copy != defaults);
    ASSERT_EQ(0, defaults.Clear());
    // Empty even though the margins-equal flag is still 1, so the flag doesn't count as content.
    EXPECT_EQ(1, defaults.IsEmpty());
    defaults.GetGuideRect(margins, equal);
    EXPECT_DOUBLE_EQ(0.0, margins.left);
    EXPECT_EQ(1, equal);
    EXPECT_NE(0, copy != defaults);
}

TEST_F(IxVorgabenXpImplTest, StoredFormComesBackAndSetsTheMarginsFlag) {
    IxVorgaben defaults(2);
    IxVorgabenXpImpl &impl = *IxVorgabenXpImpl::Of(defaults);
    impl.GetPage() = ZTRealRect(0, 0, 595, 842);
    // Four equal margins, with the flag itself left unset. Reading the stored form works the flag
    // out from the margins, so it is 1 in the defaults read back.
    impl.GetMargins() = ZTRealRect(10, 10, 10, 10);
    ASSERT_EQ(0, impl.GetAttributes().SetDouble(3, 12.0));
    ASSERT_EQ(0, impl.GetColors().Add(Color(u"Red")));
    // A colour without attribute is not written.
    ASSERT_EQ(0, impl.GetColors().Add(psys::New<IxColor>(2)));
    ASSERT_EQ(0, impl.GetHandJs().AddCopy(XpHandJ()));
    XpLandF landF;
    landF.SetName(ZTWString(u"LF"));
    ASSERT_EQ(0, impl.GetLandFs().AddCopy(landF));
    ASSERT_EQ(0, impl.GetListDefs().AddCopy(XpListDef()));
    ASSERT_EQ(0, defaults.AddLayer(Layer(u"Back")));

    const std::string bytes = Hex(*defaults.GetData());
    // The model's name, then the page's right (4) before its bottom (3).
    const size_t model = bytes.find("58 50 52 45 53 53");
    // Numbers are stored as text: 35 2E 39 35 65 32 spells 5.95e2, which is 595, and the 06 before
    // it matches its six characters. The bottom is 8.42e2 in the same way.
    const size_t right = bytes.find("40 04 00 06 35 2E 39 35 65 32");
    const size_t bottom = bytes.find("40 03 00 06 38 2E 34 32 65 32");
    // A failed search yields npos, the largest value, so the two order checks catch a missing name
    // or right edge. A missing bottom would pass them and needs the check of its own.
    EXPECT_LT(model, right) << bytes;
    EXPECT_LT(right, bottom) << bytes;
    EXPECT_NE(std::string::npos, bottom) << bytes;
    IxVorgaben back(2);
    ASSERT_EQ(0, ReadHex(*back.GetData(), bytes));
    IxVorgabenXpImpl &read = *IxVorgabenXpImpl::Of(back);
    EXPECT_EQ(1, read.GetMarginsEqual());
    EXPECT_DOUBLE_EQ(842.0, back.GetPageHeight());
    // Two colours were added and one comes back, the one that has an attribute.
    ASSERT_EQ(1, read.GetColors().GetCount());
    EXPECT_TRUE(read.GetColors().GetAt(0)->GetName() == ZTWString(u"Red"));
    EXPECT_EQ(1, read.GetHandJs().GetCount());
    EXPECT_EQ(1, read.GetLandFs().GetCount());
    EXPECT_EQ(1, read.GetListDefs().GetCount());
    EXPECT_EQ(1, back.GetLayerCount());
    EXPECT_EQ(bytes, Hex(*back.GetData())) << "byte-exact";

    // The margins are now 10, 10, 10 and 12, so reading must turn the flag back to 0. The target
    // is the one filled before, which shows that the flag is worked out anew on each read.
    impl.GetMargins().bottom = 12;
    ASSERT_EQ(0, ReadHex(*back.GetData(), Hex(*defaults.GetData())));
    EXPECT_EQ(0, read.GetMarginsEqual());
}

TEST_F(IxVorgabenXpImplTest, AColourOfAnUnknownOrForeignKindIsDroppedAndReadingGoesOn) {
    const struct {
        // In each case tag 10 gives the kind, tag 11 a member of the attribute and tag 4 the
        // page's right edge. The page value comes last on purpose: it arrives only if reading gets
        // past the dropped colour.
        const char *what;
        void (*write)(ZTTagWriter &);
    } cases[] = {
        {"unknown kind",
         [](ZTTagWriter &w) {
             (void)w.WriteLong(10, 9999);
             (void)w.WriteLong(11, 5);
             (void)w.WriteDouble(4, 100.0);
         }},
        {"a kind that is no colour",
         [](ZTTagWriter &w) {
             (void)w.WriteLong(10, 3);
             (void)w.WriteLong(11, 5);
             (void)w.WriteDouble(4, 100.0);
         }},
        {"an attribute without its kind",
         [](ZTTagWriter &w) {
             (void)w.WriteLong(11, 5);
             (void)w.WriteDouble(4, 100.0);
         }},
    };
    for (const auto &c : cases) {
        Written stored(c.write);
        IxVorgaben defaults(2);
        // Dropping the colour is no failure, so the read still returns 0.
        ASSERT_EQ(0, ReadHex(*defaults.GetData(), Hex(stored))) << c.what;
        IxVorgabenXpImpl &impl = *IxVorgabenXpImpl::Of(defaults);
        EXPECT_EQ(0, impl.GetColors().GetCount()) << c.what;
        // The left edge is 0, so a right edge of 100.0 gives a width of 100.0.
        EXPECT_DOUBLE_EQ(100.0, defaults.GetPageWidth()) << c.what;
    }
}

TEST_F(IxVorgabenXpImplTest, ColoursAreListedAddedAndRemovedThroughTheHandle) {
    IxVorgaben defaults(2);
    IxVorgabenXpImpl &impl = *IxVorgabenXpImpl::Of(defaults);
    // A colour without an attribute is accepted in the list, even though it would be left out of
    // the stored form.
    ASSERT_EQ(0, defaults.AddColor(psys::New<IxColor>(2)));
    EXPECT_EQ(1, defaults.GetColorCount());
    EXPECT_EQ(1, impl.GetColors().GetCount()) << "the handle lists the defaults' own colours";
    EXPECT_NE(nullptr, defaults.GetColor(0));
    EXPECT_EQ(nullptr, defaults.GetColor(1));
    ASSERT_EQ(0, defaults.RemoveColor(0));
    EXPECT_EQ(0, defaults.GetColorCount());
    // Removing from the emptied list is an error, whereas asking for a colour past the end merely
    // gives null.
    EXPECT_NE(0, defaults.RemoveColor(0));
}

} // namespace IxVorgabenXpImplTest
