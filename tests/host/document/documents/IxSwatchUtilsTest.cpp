// The framework's view of a document's swatches on the headless host: the list and the names the
// user sees, RGB values by name, a swatch's colour applied to a frame, a swatch copied under a new
// name, and swatches handed to the host for items.
#include "host/document/documents/docutils/IxSwatchUtils.h"

#include <string>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/sys/Memory.h"
#include "tests/host/AttributeFrameDoc.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace ix_swatch_utils_test {

// Installs the host's writer, makers and handle family for as long as the object lives. It is
// separate from SwatchDoc so that a test without a document can use the slots alone.
struct Slots {
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> gradients{InAttributeGradientMakerSlot, MakeInAttributeGradient};
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> handles{IxColorHostSlot, IxColorInImplFamily()};
};

// Slots is the first base, so the slots are filled before the document is built and emptied only
// after it is gone. Swapping the bases would build the document without them.
struct SwatchDoc : Slots, hosttest::AttributeFrameDoc {
    SwatchDoc() : AttributeFrameDoc("Swatches") {}
    IxUIDRef Document() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    // Reads the fill from the document model rather than through IxSwatchUtils, so the check does
    // not depend on the code it tests. If the item has no such value, the EXPECT fails and the
    // caller gets whatever v holds.
    UID Fill(UID item) const {
        hostsim::GraphicValue v;
        EXPECT_TRUE(hostsim::ReadGraphicValue(db, item, InGraphicAttribute::kFillColor, v));
        return v.uid;
    }
    // Counts the built-in swatches too: a fresh fixture gives 5, and tests add the ones they make
    // to that.
    int32_t Count() const {
        IxUIDRefList all;
        EXPECT_EQ(IxSwatchUtils::GetSwatchList(Document(), all), 0);
        return all.GetCount();
    }
    // Pairs each text with its key, which is the swatch's index in the full swatch list. The
    // position in the vector is the position in the display order, and the two usually differ.
    std::vector<std::pair<int32_t, std::u16string>> Entries(const LBArray2 &list) const {
        std::vector<std::pair<int32_t, std::u16string>> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(list.GetKeyAt(i), list.GetTextAt(i)->GetText());
        return out;
    }
    // The colour space and components of a swatch.
    std::pair<int32_t, std::vector<double>> ColourOf(UID swatch) const {
        InterfacePtr<ISwatchColorValues> c(
            static_cast<ISwatchColorValues *>(db->Instantiate(swatch, ISwatchColorValues::kDefaultIID)));
        EXPECT_TRUE(c);
        // Returns space 0 and no components when the swatch has no colour values. The EXPECT has
        // then already failed, and the null pointer is not followed.
        return c ? std::make_pair(c->GetColorSpace(), c->GetComponents()) : std::make_pair(0, std::vector<double>());
    }
};

TEST(IxSwatchUtilsTest, TheListHoldsEverySwatchInOrderAndNoDocumentGivesNone) {
    SwatchDoc doc; // None, Paper, Black, Registration, Red
    IxUIDRefList list;
    ASSERT_EQ(IxSwatchUtils::GetSwatchList(doc.Document(), list), 0);
    ASSERT_EQ(list.GetCount(), 5);
    const std::u16string names[] = {u"None", u"Paper", u"Black", u"Registration", u"Red"};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(IxSwatchUtils::GetSwatchName(doc.Document(), *list.GetAt(i)).GetText(), names[i]) << i;
    EXPECT_EQ(*list.GetAt(4), doc.Handle(doc.red));

    // A handle that names no document: the session keeps no swatches here; the list is emptied.
    ASSERT_EQ(IxSwatchUtils::GetSwatchList(IxUIDRef(), list), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(IxSwatchUtils::GetSwatchName(IxUIDRef(), doc.Handle(doc.red)).IsEmpty());
    LBArray2 shown;
    ASSERT_EQ(IxSwatchUtils::GetSwatchNames(IxUIDRef(), shown, nullptr), 0);
    EXPECT_EQ(shown.GetCount(), 0);
}

TEST(IxSwatchUtilsTest, DisplayNamesBracketTheBuiltInsHideTheInksAndSortWithoutCase) {
    SwatchDoc doc;
    // The red swatch of the fixture goes; the list then reads None, Paper, Black, Registration,
    // Cyan, Magenta, Yellow and the spots.
    ASSERT_TRUE(hostsim::Swatches::Rename(doc.db, doc.red, u"Cyan"));
    hostsim::Swatches::AddColor(doc.db, u"Magenta", 6, {0, 1, 0, 0});
    hostsim::Swatches::AddColor(doc.db, u"Yellow", 6, {0, 0, 1, 0});
    hostsim::Swatches::AddColor(doc.db, u"Spot", 5, {0.1, 0.2, 0.3});
    LBArray2 shown;
    LBArray2 host;
    ASSERT_EQ(IxSwatchUtils::GetSwatchNames(doc.Document(), shown, &host), 0);
    using Entries = std::vector<std::pair<int32_t, std::u16string>>;
    // Sorting changes the positions but not the keys: [Black] comes first and still carries key 2.
    // The three inks are left out, yet their indexes stay used, hence the jump from 3 to 7.
    EXPECT_EQ(doc.Entries(shown),
              (Entries{{2, u"[Black]"}, {0, u"[None]"}, {1, u"[Paper]"}, {3, u"[Registration]"}, {7, u"Spot"}}));
    // The host list keeps document order and the names without brackets, and leaves out the same
    // inks. An entry shown to the user is therefore matched to its host name by key, not by
    // position.
    EXPECT_EQ(doc.Entries(host),
              (Entries{{0, u"None"}, {1, u"Paper"}, {2, u"Black"}, {3, u"Registration"}, {7, u"Spot"}}));

    // Text order ignores case; without a host-name list only the display list is filled.
    hostsim::Swatches::AddColor(doc.db, u"cherry", 5, {1, 0, 0});
    hostsim::Swatches::AddColor(doc.db, u"Banana", 5, {1, 1, 0});
    hostsim::Swatches::AddColor(doc.db, u"apple", 5, {0, 1, 0});
    // The display list is used again and ends up with eight entries, so the call replaces the
    // earlier content instead of adding to it.
    ASSERT_EQ(IxSwatchUtils::GetSwatchNames(doc.Document(), shown, nullptr), 0);
    EXPECT_EQ(doc.Entries(shown), (Entries{{2, u"[Black]"},
                                           {0, u"[None]"},
                                           {1, u"[Paper]"},
                                           {3, u"[Registration]"},
                                           {10, u"apple"},
                                           {9, u"Banana"},
                                           {8, u"cherry"},
                                           {7, u"Spot"}}));
}

TEST(IxSwatchUtilsTest, RgbOfANamedSwatchByItsColourSpace) {
    SwatchDoc doc;
    hostsim::Swatches::AddColor(doc.db, u"Teal", 5, {0.2, 0.4, 0.6});
    // With black at 0.5, each channel is (1 - ink) * (1 - black): red 0.5 * 0.5 = 0.25, green 1 *
    // 0.5 = 0.5, blue 0 * 0.5 = 0.
    hostsim::Swatches::AddColor(doc.db, u"Process", 6, {0.5, 0, 1, 0.5});
    hostsim::Swatches::AddColor(doc.db, u"Deep", 6, {0.3, 0.3, 0.3, 1});
    hostsim::Swatches::AddColor(doc.db, u"Lab", 7, {50, 10, 10});
    hostsim::Swatches::Stop a, b;
    a.components = {1, 0, 0};
    b.location = 100;
    b.components = {0, 0, 1};
    hostsim::Swatches::AddGradient(doc.db, u"Ramp", 1, {a, b});
    struct Case {
        const char16_t *name;
        int32_t found;
        double r, g, b;
    };
    // White alone does not mean that a name is missing: Lab and Ramp are white with a result of 1,
    // Missing is white with 0. Callers have to look at the return value to tell them apart.
    const Case cases[] = {
        {u"Teal", 1, 0.2, 0.4, 0.6},   // RGB as it is
        {u"Process", 1, 0.25, 0.5, 0}, // four colours converted by the host
        {u"Deep", 1, 0, 0, 0},         // full black is black whatever the inks
        {u"Lab", 1, 1, 1, 1},          // other spaces give white
        {u"Black", 1, 0, 0, 0},        // the built-in black
        {u"Ramp", 1, 1, 1, 1},         // a gradient keeps the initial colour
        {u"Missing", 0, 1, 1, 1},      // no swatch: 0, the initial colour
        {u"teal", 0, 1, 1, 1},         // names compare exactly
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        // Starts as mid grey, so the white expected for Missing must have been written by the
        // call. The initial colour is the function's own, not the one passed in.
        IxRgbColor colour(0.5, 0.5, 0.5);
        EXPECT_EQ(IxSwatchUtils::GetSwatchRGB(doc.Document(), ZTWString(c.name), colour), c.found);
        EXPECT_DOUBLE_EQ(colour.GetRed(), c.r);
        EXPECT_DOUBLE_EQ(colour.GetGreen(), c.g);
        EXPECT_DOUBLE_EQ(colour.GetBlue(), c.b);
    }
}

TEST(IxSwatchUtilsTest, ASwatchsColourOrGradientBecomesTheFramesFill) {
    SwatchDoc doc;
    hostsim::Swatches::Stop a, b;
    a.components = {1, 0, 0};
    b.location = 100;
    b.components = {0, 0, 1};
    const UID ramp = hostsim::Swatches::AddGradient(doc.db, u"Ramp", 1, {a, b});
    const UID black = hostsim::Swatches::BuiltIn(doc.db, u"Black");
    // Black comes last on purpose: the check after the loop needs to know which fill the frame was
    // left with. The UID itself is compared, so the fill must refer to the existing swatch and not
    // to a copy.
    for (const UID swatch : {doc.red, ramp, black}) {
        SCOPED_TRACE(swatch);
        ASSERT_EQ(IxSwatchUtils::ApplySwatchColor(doc.Document(), doc.Handle(swatch), doc.Item()), 0);
        EXPECT_EQ(doc.Fill(doc.frame), swatch);
    }
    // A handle that names no swatch reads nothing and changes nothing.
    EXPECT_EQ(IxSwatchUtils::ApplySwatchColor(doc.Document(), IxUIDRef(), doc.Item()), 0);
    EXPECT_EQ(doc.Fill(doc.frame), black);
    // The fixture's five swatches plus Ramp. Applying colours must not add swatches to the
    // document.
    EXPECT_EQ(doc.Count(), 6);
}

TEST(IxSwatchUtilsTest, DuplicatesTakeTheColourUnderTheNewNameAndBlackAsRichBlack) {
    SwatchDoc doc;
    const UID black = hostsim::Swatches::BuiltIn(doc.db, u"Black");
    // Starts as a non-null handle so that a call which leaves it untouched can't pass for a
    // success; the name and UID checks below would fail.
    IxUIDRef copy(1, 99);
    ASSERT_EQ(IxSwatchUtils::DuplicateSwatch(doc.Document(), doc.Handle(doc.red), ZTWString(u"Red copy"), copy), 0);
    ASSERT_TRUE(copy.IsValid());
    const UID made = IxUIDRefToUIDRef(copy).GetUID();
    EXPECT_NE(made, doc.red);
    EXPECT_EQ(IxSwatchUtils::GetSwatchName(doc.Document(), copy).GetText(), std::u16string(u"Red copy"));
    EXPECT_EQ(doc.ColourOf(made), doc.ColourOf(doc.red));

    IxUIDRef rich;
    ASSERT_EQ(IxSwatchUtils::DuplicateSwatch(doc.Document(), doc.Handle(black), ZTWString(u"Rich"), rich), 0);
    ASSERT_TRUE(rich.IsValid());
    // The copy of Black does not equal its source: it becomes a four-component colour in space 6
    // with each component at 1. The red swatch above keeps both its space and its components.
    EXPECT_EQ(doc.ColourOf(IxUIDRefToUIDRef(rich).GetUID()), std::make_pair(6, std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(doc.Count(), 7);

    // An empty name makes nothing and clears the handle.
    ASSERT_EQ(IxSwatchUtils::DuplicateSwatch(doc.Document(), doc.Handle(doc.red), ZTWString(), copy), 0);
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(doc.Count(), 7);
}

TEST(IxSwatchUtilsTest, ASwatchHandedToTheHostForItemsIsTheOneTheListDesignates) {
    SwatchDoc doc;
    const UID second = doc.host.Frame(doc.db, doc.host.LayerOf(doc.db), PMRect(200, 10, 300, 60));
    ZTWString name(u"stale");
    // Before a swatch has been handed over, the list designates none: the handle is null and the
    // old text in name is wiped.
    EXPECT_TRUE(IxSwatchUtils::GetListedSwatch(doc.Document(), name).IsNull());
    EXPECT_TRUE(name.IsEmpty());

    IxUIDRefList items;
    ASSERT_EQ(items.Add(doc.Item()), 0);
    ASSERT_EQ(items.Add(doc.Handle(second)), 0);
    // One call sets the fill of both frames, and the same call also makes red the swatch that the
    // list designates, as the lookup afterwards shows.
    EXPECT_EQ(IxSwatchUtils::ApplySwatch(items, doc.Handle(doc.red), IxUIDRef()), 0);
    EXPECT_EQ(doc.Fill(doc.frame), doc.red);
    EXPECT_EQ(doc.Fill(second), doc.red);
    EXPECT_EQ(IxSwatchUtils::GetListedSwatch(doc.Document(), name), doc.Handle(doc.red));
    EXPECT_EQ(name.GetText(), std::u16string(u"Red"));
}

TEST(IxSwatchUtilsTest, TheColourTextIsTheHeldColoursDisplayText) {
    Slots slots;
    // Must come after the slots, because the handle gets its implementation object from the
    // installed family; otherwise Of() could not be expected to find one.
    IxColor colour(1);
    IxColorInImpl *impl = IxColorInImpl::Of(colour);
    ASSERT_NE(impl, nullptr);
    ZTWString text(u"stale");
    // No colour has been set yet, so the text must come back empty instead of keeping its old
    // value.
    IxSwatchUtils::GetColorText(colour, 0, text);
    EXPECT_TRUE(text.IsEmpty());
    auto *value = psys::New<InAttributeColor>(InGraphicAttribute::kFillColor);
    value->SetName(ZTWString(u"Red"));
    value->SetTint(40);
    // The implementation now holds the attribute made above; the test does not release it itself.
    impl->SetValue(value);
    IxSwatchUtils::GetColorText(colour, 7, text);
    // The name and the tint are joined: a tint of 40 is shown as a percentage in brackets.
    EXPECT_EQ(text.GetText(), std::u16string(u"Red (40%)"));
}

} // namespace ix_swatch_utils_test
