#include "base/core/misc/ZTColourDialog.h"

#include <gtest/gtest.h>

#include "base/core/value/ZTDatum.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ColourDialog.h"
#include "platform/sys/Settings.h"

namespace zt_colour_dialog_test {

struct DialogReset {
    ~DialogReset() {
        psys::SetColourDialogHook(nullptr);
        psys::ClearSettingOverride("COLOUR_DIALOG_CHOICE");
    }
};

TEST(ChooseRgbColour, CancelKeepsTheInputs) {
    DialogReset reset;
    uint32_t shown = 0, flags = 0;
    psys::SetColourDialogHook([&](uint32_t &colour, uint32_t *, uint32_t f) {
        shown = colour;
        flags = f;
        return false;
    });
    int16_t r = -1, g = -1, b = -1;
    EXPECT_EQ(0, ChooseRgbColour(255, 128, 0, r, g, b));
    EXPECT_EQ(0x0080FFu, shown); // the dialog opens on orange
    EXPECT_EQ(0x0Fu, flags);
    EXPECT_EQ(255, r);
    EXPECT_EQ(128, g);
    EXPECT_EQ(0, b);
    // Only the low byte of each input reaches the dialog.
    ChooseRgbColour(0x1FF, 0x102, 0x203, r, g, b);
    EXPECT_EQ(0x0302FFu, shown);
}

TEST(ChooseRgbColour, ConfirmedColourAndRememberedCustomColours) {
    DialogReset reset;
    int calls = 0;
    psys::SetColourDialogHook([&](uint32_t &colour, uint32_t *custom, uint32_t) {
        if (calls++ == 0)
            custom[3] = 0x00112233; // the user defines a custom colour
        else
            EXPECT_EQ(0x00112233u, custom[3]);
        colour = 0x00CC8844;
        return true;
    });
    int16_t r = 0, g = 0, b = 0;
    EXPECT_EQ(1, ChooseRgbColour(1, 2, 3, r, g, b));
    EXPECT_EQ(0x44, r);
    EXPECT_EQ(0x88, g);
    EXPECT_EQ(0xCC, b);
    EXPECT_EQ(1, ChooseRgbColour(1, 2, 3, r, g, b));
    EXPECT_EQ(2, calls);
}

TEST(ChooseRgbColour, AnsweredBySettingWithoutHook) {
    DialogReset reset;
    struct Case {
        const char *setting;
        int32_t result;
        int16_t r, g, b;
    } cases[] = {
        {"", 0, 9, 8, 7},        {"10,20,30", 1, 10, 20, 30}, {" 0 , 255 , 1 ", 1, 0, 255, 1},
        {"256,0,0", 0, 9, 8, 7}, {"1,2", 0, 9, 8, 7},         {"1,2,3,4", 0, 9, 8, 7},
        {"red", 0, 9, 8, 7},
    };
    for (const auto &c : cases) {
        psys::SetSettingOverride("COLOUR_DIALOG_CHOICE", c.setting);
        int16_t r = 0, g = 0, b = 0;
        EXPECT_EQ(c.result, ChooseRgbColour(9, 8, 7, r, g, b)) << c.setting;
        EXPECT_EQ(c.r, r) << c.setting;
        EXPECT_EQ(c.g, g) << c.setting;
        EXPECT_EQ(c.b, b) << c.setting;
    }
}

TEST(GetLocalTimeMs, DateInWholeSecondsAndMilliseconds) {
    struct Reset {
        ~Reset() { psys::ClearWallClockOverride(); }
    } reset;
    ZTDatum first, second;
    psys::SetWallClockOverride(1700000000, 123);
    EXPECT_EQ(123, GetLocalTimeMs(first));
    psys::SetWallClockOverride(1700000000, 987);
    EXPECT_EQ(987, GetLocalTimeMs(second));
    EXPECT_EQ(0, first.Compare(second));
    ZTDatum now;
    now.SetNow();
    EXPECT_EQ(0, first.Compare(now));
    EXPECT_FALSE(first.IsNull());
}

} // namespace zt_colour_dialog_test
