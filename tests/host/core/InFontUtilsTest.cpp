// The application's font families and faces on the headless host through the framework's calls,
// over a fixed table of session fonts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InFontUtils.h"
#include "host/document/documents/styles/InFontsFacadeRoutines.h"
#include "ix/objects/IxFontsFacadeSlot.h"
#include "ix/objects/IxFontUtils.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_font_utils_test {

using Entries = std::vector<std::pair<int32_t, std::u16string>>;

// Copies the list into key and text pairs in list order, so that one comparison covers count,
// order, keys and texts. The text is taken by its length and not up to a terminator.
Entries Read(const LBArray2 &list) {
    Entries out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i),
                         std::u16string(list.GetTextAt(i)->GetText(), list.GetTextAt(i)->GetLength()));
    return out;
}

// A host with a known set of fonts: one family of three faces, whose indexes 0, 1 and 2 follow the
// order of the calls, and one family added without naming a face.
struct Fonts {
    Fonts() {
        (void)driver.Host();
        auto &drawing = hostsim::ui::HostDrawing::Get();
        drawing.AddFontFace(u"DejaVu Sans", u"Book", 1);
        drawing.AddFontFace(u"DejaVu Sans", u"Oblique", 0x10);
        drawing.AddFontFace(u"DejaVu Sans", u"Bold", 1);
        drawing.AddFont(u"Courier");
    }
    // Puts in an entry with key 99 that no answer contains, so a call that only appends, or leaves
    // the list alone, fails the comparison.
    static void Stale(LBArray2 &list) { ASSERT_EQ(list.Add(ZTWString(u"stale"), 99), 0); }

    testsupport::HostDriver driver;
};

TEST(InFontUtilsTest, TheFamiliesAreListedByIndex) {
    Fonts f;
    LBArray2 list;
    Fonts::Stale(list);
    ASSERT_EQ(InFontUtils::GetFontFamilies(list), 0);
    // The first family is not added by the fixture, so the host brings it itself. A family counts
    // once however many faces it has: the three faces added first take up index 1 alone.
    EXPECT_EQ(Read(list), (Entries{{0, u"Tahoma"}, {1, u"DejaVu Sans"}, {2, u"Courier"}}));
}

TEST(InFontUtilsTest, AFamilysUsableFacesAreListedByStyleNameAndFaceIndex) {
    Fonts f;
    struct Case {
        const char16_t *family;
        Entries faces;
    };
    // The key is the face's index in its family, not its place in the answer: with face 1 left
    // out, Bold still has key 2.
    const std::vector<Case> cases{
        {u"DejaVu Sans", {{0, u"Book"}, {2, u"Bold"}}}, // the oblique face is not usable
        {u"Courier", {{0, u"Regular"}}},
        {u"dejavu sans", {}}, // the name must match exactly
        {u"DejaVu", {}},
        {u"", {}},
    };
    for (const Case &c : cases) {
        LBArray2 list;
        Fonts::Stale(list);
        // An unknown or empty family name is no error: the call answers 0 and the list comes back
        // empty, without the stale entry.
        EXPECT_EQ(InFontUtils::GetFontStyles(ZTWString(c.family), list), 0);
        EXPECT_EQ(Read(list), c.faces) << ZTWStringToUTF8(ZTWString(c.family)).GetText();
    }
}

TEST(InFontUtilsTest, TheFrameworksFontListsAreTheHostsAndEmptyWithoutIt) {
    Fonts f;
    LBArray2 list;
    {
        // Leaves the slot empty for this block only. Both calls must then report the failure and
        // still clear the list, so a caller never sees old entries.
        testsupport::ScopedSlot<IxFontsFacadeHost> none(IxFontsFacadeSlot);
        Fonts::Stale(list);
        EXPECT_EQ(IxFontUtils::GetFontFamilies(list), 0x70019);
        EXPECT_EQ(list.GetCount(), 0);
        Fonts::Stale(list);
        EXPECT_EQ(IxFontUtils::GetFontStyles(ZTWString(u"DejaVu Sans"), list), 0x70019);
        EXPECT_EQ(list.GetCount(), 0);
    }
    testsupport::ScopedSlot<IxFontsFacadeHost> host(IxFontsFacadeSlot, InFontsFacadeRoutines);
    ASSERT_EQ(IxFontUtils::GetFontFamilies(list), 0);
    EXPECT_EQ(list.GetCount(), 3);
    ASSERT_EQ(IxFontUtils::GetFontStyles(ZTWString(u"DejaVu Sans"), list), 0);
    EXPECT_EQ(Read(list), (Entries{{0, u"Book"}, {2, u"Bold"}}));
}

} // namespace in_font_utils_test
