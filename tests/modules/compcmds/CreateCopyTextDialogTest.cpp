// The copy-text defaults dialog in the headless host: its five boxes from the INI (on where a key
// is missing), the links between them as the user clicks, which of them may be changed, OK
// keeping the states in the INI and the values, Cancel keeping neither, and the copy-text box
// options hidden with the dialog lower by their height.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "modules/compcmds/CompCommandViews.h"
#include "modules/compcmds/DlgCreateCopyText.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace create_copy_text_dialog_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::Shown;
using uitesthooks::kCancel;
using uitesthooks::kOk;
using uitesthooks::Settings;

using States = std::array<int, 5>;
// The position in this array is the index used throughout: kKeys, each States array and
// dialog.values follow the same order, so a box added or moved here has to be added or moved in
// all of them.
constexpr WidgetID kBoxes[5] = {view_create_copy_text::kCopyInAllVariants, view_create_copy_text::kPlaceInAllVariants,
                                view_create_copy_text::kCopyTextBoxLocal,
                                view_create_copy_text::kCopyTextBoxAllVariants,
                                view_create_copy_text::kPlaceCopyTextBoxAllVariants};
// INI keys in the order of kBoxes; Remember writes them and Remembered reads them under the
// section DlgCreateCopyText.
const char *const kKeys[5] = {"CopyInAllVariants", "PlaceInAllVariants", "CopyTextBox_Local", "CopyTextBox_CopyAllVar",
                              "CopyTextBox_PlaceAllVar"};

// Gives 1 for a ticked box and 0 otherwise. A box that is missing from the window, or has no
// tri-state data, also reads as 0, so only an expected 1 proves that the box is there.
States Ticked(IWindow *window) {
    States out{};
    for (int i = 0; i < 5; ++i) {
        InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, kBoxes[i]),
                                               ITriStateControlData::kDefaultIID);
        out[i] = box && box->IsSelected() ? 1 : 0;
    }
    return out;
}
// Same shape as Ticked, but tells whether the user may change each box; a ticked box can still be
// locked.
States Changeable(IWindow *window) {
    States out{};
    for (int i = 0; i < 5; ++i)
        out[i] = Enabled(window, kBoxes[i]) ? 1 : 0;
    return out;
}

class CreateCopyTextDialogTest : public ::testing::Test {
protected:
    // The INI has to exist before the settings built on it, and both before the hook hands them to
    // a dialog. If the folder fails, the assertion ends SetUp and the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        uitesthooks::SettingsInUse() = settings.get();
        host.AddViews(CompCommandViewResources());
    }
    // The hook holds a raw pointer to an object the fixture owns, so it is cleared before the
    // members are destroyed.
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    // Writes the starting states for the next dialog. A failed assertion leaves only this helper,
    // not the test that called it.
    void Remember(const States &states) {
        ini->m_section = ZTString("DlgCreateCopyText");
        for (int i = 0; i < 5; ++i)
            ASSERT_NE(ini->SetString(kKeys[i], states[i] ? "1" : "0"), 0);
    }
    // Reads with -1 as the default, which keeps a key that was never written apart from one stored
    // as 0.
    States Remembered() {
        ini->m_section = ZTString("DlgCreateCopyText");
        States out{};
        for (int i = 0; i < 5; ++i) {
            int32_t on = -1;
            ini->GetBool(kKeys[i], on, -1);
            out[i] = on;
        }
        return out;
    }

    uidialoghost::UiDialogHost host;
    testsupport::TempFolder folder{"vesk-copy-text-dialog"};
    // Declared after the folder and before the settings: destruction runs backwards, so the
    // settings go first, then the INI, then the folder its file lies in.
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &Settings};
};

// Each click from the states the INI gave: the boxes it sets with it and the boxes that may then
// be changed; OK keeps the last states in the values and in the INI.
TEST_F(CreateCopyTextDialogTest, EachClickSetsItsLinkedBoxesAndOkKeepsTheStates) {
    const struct Case {
        const char *name;
        States from;
        std::vector<WidgetID> clicks;
        // In every row below, creating the box in all variants can be changed only with copying
        // and the local box on, and placing that box only once creating it is on. Placing the text
        // needs copying on and either no local box or the box placed in all variants: {1, 0, 1, 1,
        // 0} therefore gives {1, 0, 1, 1, 1}.
        States ticked, changeable;
    } cases[] = {
        {"copy-text box local on",
         {0, 0, 0, 0, 0},
         {view_create_copy_text::kCopyTextBoxLocal},
         {1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1}},
        {"copy-text box local off again",
         {0, 0, 0, 0, 0},
         {view_create_copy_text::kCopyTextBoxLocal, view_create_copy_text::kCopyTextBoxLocal},
         {1, 1, 0, 0, 0},
         {1, 1, 1, 0, 0}},
        {"copying off takes placing with it",
         {1, 1, 0, 0, 0},
         {view_create_copy_text::kCopyInAllVariants},
         {0, 0, 0, 0, 0},
         {1, 0, 1, 0, 0}},
        {"copying on brings placing",
         {0, 0, 0, 0, 0},
         {view_create_copy_text::kCopyInAllVariants},
         {1, 1, 0, 0, 0},
         {1, 1, 1, 0, 0}},
        {"copying on with a local box leaves placing",
         {0, 0, 1, 0, 0},
         {view_create_copy_text::kCopyInAllVariants},
         {1, 0, 1, 0, 0},
         {1, 0, 1, 1, 0}},
        {"creating in all variants off",
         {1, 1, 1, 1, 1},
         {view_create_copy_text::kCopyTextBoxAllVariants},
         {1, 0, 1, 0, 0},
         {1, 0, 1, 1, 0}},
        {"placing the box in all variants off",
         {1, 1, 1, 1, 1},
         {view_create_copy_text::kPlaceCopyTextBoxAllVariants},
         {1, 0, 1, 1, 0},
         {1, 0, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Remember(c.from);
        States loaded{}, ticked{}, changeable{};
        // The step is handed over before DoModal, which runs it while the dialog is open. It
        // writes to the locals by reference, and they are compared only after DoModal has
        // returned.
        host.Step([&](IWindow *window) {
            loaded = Ticked(window);
            for (WidgetID id : c.clicks)
                Click(window, id);
            ticked = Ticked(window);
            changeable = Changeable(window);
            // OK comes last, after the states are read, as it ends the dialog that DoModal is
            // waiting on.
            Click(window, kOk);
        });
        DlgCreateCopyText dialog;
        // 0 means that the dialog ran, not which button closed it; GetResult tells that.
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        EXPECT_EQ(loaded, c.from);
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(changeable, c.changeable);
        // The outer parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((States{dialog.values[0], dialog.values[1], dialog.values[2], dialog.values[3], dialog.values[4]}),
                  c.ticked);
        EXPECT_EQ(Remembered(), c.ticked);
    }
}

// Without remembered states every box is on; Cancel keeps the values and the INI as they were.
TEST_F(CreateCopyTextDialogTest, MissingKeysTickEveryBoxAndCancelKeepsNothing) {
    States loaded{};
    host.Step([&](IWindow *window) {
        loaded = Ticked(window);
        // A click from all five on unticks the local box and the two that depend on it, so Cancel
        // has a real change to throw away.
        Click(window, view_create_copy_text::kCopyTextBoxLocal);
        Click(window, kCancel);
    });
    DlgCreateCopyText dialog;
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId());
    EXPECT_EQ(loaded, (States{1, 1, 1, 1, 1}));
    // The boxes were shown ticked, yet the values are still 0: the loaded states do not reach them
    // without OK.
    EXPECT_EQ((States{dialog.values[0], dialog.values[1], dialog.values[2], dialog.values[3], dialog.values[4]}),
              (States{0, 0, 0, 0, 0}));
    // -1 throughout shows that no key was written, not even with a 0.
    EXPECT_EQ(Remembered(), (States{-1, -1, -1, -1, -1}));
}

// Not to show the copy-text box options: the three are hidden and the dialog is 120 lower, with
// OK still there to press.
TEST_F(CreateCopyTextDialogTest, HiddenCopyTextBoxOptionsMakeTheDialogLower) {
    // OK in the first pass leaves states in the INI for the second, which does no harm because
    // only visibility and height are compared.
    for (const int32_t show : {1, 0}) {
        SCOPED_TRACE(show);
        States shown{};
        double height = 0;
        host.Step([&](IWindow *window) {
            for (int i = 0; i < 5; ++i)
                shown[i] = Shown(window, kBoxes[i]) ? 1 : 0;
            // The frame is measured while the window is still open, before the click on OK.
            const PMRect frame = uidialoghost::WindowFrame(window);
            height = frame.Height();
            Click(window, kOk);
        });
        DlgCreateCopyText dialog;
        // Has to be set before DoModal, which builds the window that the step measures.
        dialog.showCopyTextBoxOptions = show;
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        EXPECT_EQ(shown, show ? (States{1, 1, 1, 1, 1}) : (States{1, 1, 0, 0, 0}));
        // 205 with the options and 205 - 120 = 85 without them; the tolerance only absorbs
        // floating-point rounding.
        EXPECT_NEAR(height, show ? 205.0 : 85.0, 1e-6);
    }
}

} // namespace create_copy_text_dialog_test
