// The preview palettes in the headless host: a bitmap fitted into 1000 x 600 (one more each way
// when the size repeats), a text shown instead of the picture, the palette that shows an object
// found again, the numbers taken in turn, and the palette emptied.
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/ui/PalPreview.h"
#include "app/ui/PalTextXmlContent.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "plugin/VeskStartup.h"
#include "tests/app/ui/UiDialogHost.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlHost.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxWindowHost.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestPng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace pal_preview_test {

// Copies by the stored length instead of stopping at a terminator, and gives gtest a standard
// string it can compare and print.
std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// The tighter of the two limits sets one factor for both sides: 800 x 1200 is bound by its height,
// so the factor is 600 / 1200 and the result 400 x 600. A bitmap within both limits is never
// enlarged. The 1001 x 3 row guards the rounding, since 3 * 1000 / 1001 is just under 3 and must
// not drop to 2.
TEST(PalPreviewSize, ABitmapFitsInto1000By600AndARepeatedSizeGrowsByOne) {
    const struct {
        // The remembered size is compared with the fitted result, not with the bitmap's own size:
        // 2000 x 600 fits to 1000 x 300, and only a remembered 1000 x 300 turns that into 1001 x
        // 301. Rows with 0, 0 have nothing to repeat.
        int32_t width, height, rememberedWidth, rememberedHeight;
        std::pair<int32_t, int32_t> shown;
    } cases[] = {
        {2000, 600, 0, 0, {1000, 300}},   {2000, 600, 1000, 300, {1001, 301}}, {500, 400, 0, 0, {500, 400}},
        {800, 1200, 0, 0, {400, 600}},    {1000, 600, 0, 0, {1000, 600}},      {1001, 3, 0, 0, {1000, 3}},
        {500, 400, 500, 400, {501, 401}},
    };
    for (const auto &c : cases) {
        std::pair<int32_t, int32_t> shown;
        PalPreview::FitSize(c.width, c.height, c.rememberedWidth, c.rememberedHeight, shown.first, shown.second);
        EXPECT_EQ(shown, c.shown) << c.width << " x " << c.height;
    }
}

// At namespace scope because the recording lambdas capture nothing. The contents outlive a test,
// so a test clears them before it compares.
inline std::vector<std::pair<int32_t, int32_t>> g_sizes;
inline std::vector<std::u16string> g_titles;

// Only the step between neighbours is checked, not the starting number, so the test still holds
// when other code has already taken some. After 9 comes 0.
TEST(PalPreviewNumbers, TheNumbersComeInTurnAndTheEleventhIsTheFirstAgain) {
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < 11; ++i)
        numbers.push_back(NextPreviewNumber());
    for (size_t i = 1; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], (numbers[i - 1] + 1) % 10) << i;
    EXPECT_EQ(numbers[10], numbers[0]);
}

class PalPreviewTest : public ::testing::Test {
protected:
    // Declared before ui, so startup runs before the dialog host is built and shutdown only after
    // it is destroyed. Palettes local to a test body are gone before either. Swapping the two
    // members would break that order.
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    uidialoghost::AppDialogHost ui;
};

TEST_F(PalPreviewTest, ABitmapOrATextIsShownAndThePaletteShowingItIsFoundUntilCleared) {
    EXPECT_EQ(ModVeskLayoutAppUIPalettesSlot.Get().createPreview, &CreatePreviewPalette);
    EXPECT_EQ(ModVeskLayoutAppUIPalettesSlot.Get().resetPreview, &ResetPreviewPalette);
    // What the palette asks of its host window: sizes and titles.
    g_sizes.clear();
    // Changing a copy of the current host keeps its other entries as they were; only the two
    // recorded calls are replaced.
    IxWindowHost host = IxWindowHostSlot.Get();
    host.setSize = [](IxWindowImpl *, int32_t width, int32_t height) { g_sizes.emplace_back(width, height); };
    host.setTitle = [](IxWindowImpl *, const ZTWString &title) { g_titles.push_back(U(title)); };
    // Installed before the palette exists and, being declared first, destroyed after it, so the
    // palette sees the recording host for its whole life.
    testsupport::ScopedSlot<IxWindowHost> recorded{IxWindowHostSlot, host};
    PalPreview palette(ui.app, 3);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    // The number given to the constructor is the key under which the palette is found from here
    // on.
    ASSERT_EQ(FindPreview(3), &palette);

    const std::vector<uint8_t> png = testsupport::OneColourPng(40, 12);
    ZTBitMapRef bitmap;
    bitmap.Attach(new ZTBitMap);
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &bitmap), 0);
    // The component's stored size counts, not the thumbnail's.
    ASSERT_EQ(palette.ShowBitmap(17108001, 18900200, PalPreview::kComponent, bitmap, ZTWString(u"Shelf"), 2000, 600),
              0);
    int32_t width = 0, height = 0;
    palette.GetRememberedSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(1000, 300));
    // The palette itself is given that size.
    EXPECT_EQ(g_sizes, (std::vector<std::pair<int32_t, int32_t>>{{1000, 300}}));
    EXPECT_EQ(U(palette.GetShownTitle()), u"Shelf");
    // Shown again, the palette is titled with what it shows.
    g_titles.clear();
    palette.OnActivate();
    EXPECT_EQ(g_titles, std::vector<std::u16string>{u"Shelf"});
    // The result is the palette's number, or -1 when no palette shows the object. All three values
    // must match, as the next line shows by changing only the second.
    EXPECT_EQ(FindPreviewShowing(17108001, 18900200, PalPreview::kComponent), 3);
    EXPECT_EQ(FindPreviewShowing(17108001, 0, PalPreview::kComponent), -1) << "another variant's copy";
    ASSERT_EQ(palette.ShowBitmap(17108001, 18900200, PalPreview::kComponent, bitmap, ZTWString(u"Shelf"), 2000, 600),
              0);
    palette.GetRememberedSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(1001, 301)) << "the same size again";
    // Without a size of its own the bitmap's counts.
    ASSERT_EQ(palette.ShowBitmap(55, 0, 2, bitmap, ZTWString(u"Apples.jpg"), 0, 0), 0);
    palette.GetRememberedSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(40, 12));
    EXPECT_EQ(FindPreviewShowing(55, 0, 2), 3);

    ASSERT_EQ(palette.ShowText(17108002, 18900200, PalPreview::kComponent, ZTWString(u"Fresh every morning")), 0);
    EXPECT_EQ(U(palette.GetShownText()), u"Fresh every morning");
    // A palette stands for one object at a time: showing the text has replaced the picture's key.
    EXPECT_EQ(FindPreviewShowing(55, 0, 2), -1);
    EXPECT_EQ(FindPreviewShowing(17108002, 18900200, PalPreview::kComponent), 3);

    // The reset goes by number and empties the contents only; the palette object itself stays
    // usable, as the getters below rely on.
    ResetPreviewPalette(3);
    EXPECT_EQ(FindPreviewShowing(17108002, 18900200, PalPreview::kComponent), -1);
    EXPECT_EQ(palette.GetShownKind(), 0);
    EXPECT_TRUE(palette.GetVariantEntries().GetCount() == 0);
    bitmap.Release();
    bitmap.Detach();
}

// A text fills the palette at the size it has now, not at the size a bitmap last asked for.
TEST_F(PalPreviewTest, ATextFillsThePaletteAtItsPresentSize) {
    IxWindowHost host = IxWindowHostSlot.Get();
    host.setSize = [](IxWindowImpl *, int32_t, int32_t) {};
    // A fixed answer that differs from the 1000 x 300 the bitmap asks for, so the two sources of a
    // size cannot be confused.
    host.getSize = [](IxWindowImpl *, int32_t &width, int32_t &height) {
        width = 620;
        height = 450;
    };
    testsupport::ScopedSlot<IxWindowHost> sized{IxWindowHostSlot, host};
    // The sizes the palette gives its controls, as the host is asked for them.
    static std::vector<std::tuple<IxControlImpl *, int32_t, int32_t>> controlSizes;
    controlSizes.clear();
    IxControlHost controls = IxControlHostSlot.Get();
    static void (*forward)(IxControlImpl *, int32_t, int32_t) = nullptr;
    // Assigned on every run rather than in the static's initializer, which would run only once.
    // Calling the earlier handler keeps the controls' real resizing working while it is recorded.
    forward = controls.setSize;
    controls.setSize = [](IxControlImpl *impl, int32_t width, int32_t height) {
        controlSizes.emplace_back(impl, width, height);
        if (forward)
            forward(impl, width, height);
    };
    testsupport::ScopedSlot<IxControlHost> recorded{IxControlHostSlot, controls};
    PalPreview palette(ui.app, 4);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    const std::vector<uint8_t> png = testsupport::OneColourPng(40, 12);
    ZTBitMapRef bitmap;
    bitmap.Attach(new ZTBitMap);
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &bitmap), 0);
    // Showing the bitmap first leaves a remembered size behind, which the text must then ignore.
    ASSERT_EQ(palette.ShowBitmap(17108001, 18900200, PalPreview::kComponent, bitmap, ZTWString(u"Shelf"), 2000, 600),
              0);
    ASSERT_EQ(palette.ShowText(17108002, 18900200, PalPreview::kComponent, ZTWString(u"Fresh every morning")), 0);
    IxControl *text = palette.GetControlManager().FindControl(PalPreview::kText);
    ASSERT_NE(text, nullptr);
    int32_t x = 0, y = 0;
    text->GetPosition(x, y);
    std::optional<std::pair<int32_t, int32_t>> last;
    // There is no break, so the last size given to the text control wins over earlier ones from
    // the setup or the bitmap. Adding the position yields the lower right corner: a control at 10,
    // 20 would have to measure 610 x 430 to reach 620, 450.
    for (const auto &[impl, width, height] : controlSizes)
        if (impl == text->GetImpl())
            last = std::make_pair(x + width, y + height);
    // Stops here if the text control was never resized, since reading the empty optional below
    // would be undefined.
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(*last, std::make_pair(620, 450));
    bitmap.Release();
    bitmap.Detach();
}

// The text fields of the preview and of the text XML palette show any text: neither is made a
// digits-only field, which would strip the letters from what the user types there.
TEST_F(PalPreviewTest, TheTextFieldsAreNotMadeDigitsOnly) {
    static std::vector<int16_t> modes;
    modes.clear();
    IxControlHost controls = IxControlHostSlot.Get();
    static void (*forward)(IxControlImpl *, int16_t) = nullptr;
    forward = controls.setMode;
    controls.setMode = [](IxControlImpl *impl, int16_t mode) {
        modes.push_back(mode);
        if (forward)
            forward(impl, mode);
    };
    // In place before either palette is built, so a mode set during construction, CreateControls
    // or InitControls is recorded.
    testsupport::ScopedSlot<IxControlHost> recorded{IxControlHostSlot, controls};
    PalPreview preview(ui.app, 6);
    PalTextXmlContent xml(ui.app);
    for (IxWindow *palette : std::initializer_list<IxWindow *>{&preview, &xml}) {
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
    }
    // Mode 1 is the digits-only one. The modes are recorded without their control, so the check
    // covers every control of both palettes; other modes are allowed.
    EXPECT_EQ(std::count(modes.begin(), modes.end(), int16_t(1)), 0);
}

} // namespace pal_preview_test
