/*
 * Checks how ShowPrintDialog gets its answer without a real dialog: from the PRINT_DIALOG setting,
 * or from a hook, which goes before the setting. The setting starts with ok or cancel, and parts
 * after semicolons change the values taken over from the request. A text that can't be read counts
 * as cancelled and leaves the answer untouched. Setting and hook both outlast a call, so each has
 * to be cleared again.
 */
#include "platform/sys/PrintDialog.h"

#include "platform/sys/RecordingDrawingSurface.h"
#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace print_dialog_test {

class PrintDialogSettingTest : public ::testing::Test {
protected:
    void TearDown() override { psys::ClearSettingOverride("PRINT_DIALOG"); }

    psys::PrintDialogRequest Request() const {
        psys::PrintDialogRequest r;
        r.flags = psys::kPrintReturnsSurface | psys::kPrintPageRange | psys::kPrintNoSelection;
        r.fromPage = 2;
        r.toPage = 4;
        r.minPage = 1;
        r.maxPage = 9;
        r.copies = 3;
        return r;
    }
};

TEST_F(PrintDialogSettingTest, AnswersFromTheSetting) {
    struct Case {
        const char *setting;
        bool confirmed;
        uint32_t flags;
        uint16_t from, to, copies;
    };
    // The page range flag is left out because the rows differ in it: plain ok keeps it from the
    // request, selection puts kPrintSelection in its place, and all drops it. Pages 2 to 4 and 3
    // copies are the request's own values, kept where the setting names none. 70000 copies is
    // refused, being above 65535, the most a uint16_t holds.
    const uint32_t base = psys::kPrintReturnsSurface | psys::kPrintNoSelection;
    const Case cases[] = {
        {"ok", true, base | psys::kPrintPageRange, 2, 4, 3},
        {"ok;from=5;to=7;copies=2", true, base | psys::kPrintPageRange, 5, 7, 2},
        {"ok;selection", true, base | psys::kPrintSelection, 2, 4, 3},
        {"ok;all", true, base, 2, 4, 3},
        {"cancel", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
        {"ok;copies=70000", false, 0, 0, 0, 0},
        {"ok;from=x", false, 0, 0, 0, 0},
        {"ok;bogus", false, 0, 0, 0, 0},
        {"OK", false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        psys::SetSettingOverride("PRINT_DIALOG", c.setting);
        psys::PrintDialogAnswer answer;
        // The request asks for 3 copies, so a 0 found after a refusal shows that nothing was
        // copied into the answer.
        answer.copies = 0;
        EXPECT_EQ(psys::ShowPrintDialog(Request(), answer), c.confirmed) << c.setting;
        if (!c.confirmed) {
            EXPECT_EQ(answer.copies, 0) << "a cancelled dialog leaves the answer alone: " << c.setting;
            continue;
        }
        EXPECT_EQ(answer.flags, c.flags) << c.setting;
        EXPECT_EQ(answer.fromPage, c.from) << c.setting;
        EXPECT_EQ(answer.toPage, c.to) << c.setting;
        EXPECT_EQ(answer.copies, c.copies) << c.setting;
        EXPECT_EQ(answer.surface, nullptr);
    }
}

TEST_F(PrintDialogSettingTest, HookTakesPrecedenceUntilRemoved) {
    // With cancel set, a true result can only come from the hook, and the false one at the end
    // shows that the setting counts again.
    psys::SetSettingOverride("PRINT_DIALOG", "cancel");
    psys::PrintDialogRequest seen;
    psys::SetPrintDialogHook([&](const psys::PrintDialogRequest &request, psys::PrintDialogAnswer &answer) {
        seen = request;
        answer.surface = std::make_unique<psys::RecordingDrawingSurface>();
        return true;
    });
    psys::PrintDialogAnswer answer;
    EXPECT_TRUE(psys::ShowPrintDialog(Request(), answer));
    EXPECT_EQ(seen.maxPage, 9);
    EXPECT_NE(answer.surface, nullptr);

    // The hook holds a reference to the local variable seen, so it must be gone before this test
    // returns.
    psys::SetPrintDialogHook(nullptr);
    psys::PrintDialogAnswer again;
    EXPECT_FALSE(psys::ShowPrintDialog(Request(), again));
}

} // namespace print_dialog_test
