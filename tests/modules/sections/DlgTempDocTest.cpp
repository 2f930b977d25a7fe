// The temporary-document dialog in the headless host: which modes the element offers, the
// targets and component types only for the element mode, a remembered mode that the element does
// not offer falling back to the first, and the choice after OK written back into the user's INI.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTString.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "modules/sections/tempdoc/DlgTempDoc.h"
#include "modules/sections/tempdoc/TempDocDialogViews.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace dlg_temp_doc_test {

using D = DlgTempDoc;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

// Queries the widget for its tri-state interface and gives false when that query fails, so a false
// result can mean either an unticked button or a widget that has no such interface.
bool Checked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

// The order is part of the tests: Case::modes is compared with it position by position, and
// modes[3] is read as the element mode. The mode number that GetChoice is expected to give is the
// position plus one, so kElementInTemporaryDocument at index 3 is mode 4 and kEmpty at index 5 is
// mode 6.
constexpr WidgetID kModes[] = {
    view_temp_doc::kAllTextsWithBoxesInTemporaryDocument,  view_temp_doc::kOneTextWithBoxInTemporaryDocument,
    view_temp_doc::kApplyElementLayoutInTemporaryDocument, view_temp_doc::kElementInTemporaryDocument,
    view_temp_doc::kOpenProjectDocumentOfTheElement,       view_temp_doc::kEmpty};

class DlgTempDocTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ui.AddViews(TempDocDialogViewResources());
        uitesthooks::SettingsInUse() = &settings;
    }
    // The pointer set in SetUp refers to a fixture member, so it is cleared here, before the
    // members are destroyed.
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    // Keys that are not listed keep whatever the INI already holds. A failed ASSERT_NE leaves only
    // this helper; the calling test runs on with the failure recorded.
    void Store(std::map<std::string, std::string> values) {
        ini.m_section = ZTString("DlgTempDoc");
        for (const auto &[key, value] : values)
            ASSERT_NE(ini.SetString(key.c_str(), value.c_str()), 0);
    }
    // The default is the empty string, so a key that was never written and one written empty look
    // the same to the caller.
    std::string Stored(const char *key) {
        ini.m_section = ZTString("DlgTempDoc");
        ZTString value;
        ini.GetString(key, value, "");
        return value.GetText();
    }

    uidialoghost::UiDialogHost ui;
    // Declaration order matters from here on: the INI path is built from the folder, and settings
    // is built from ini.
    testsupport::TempFolder folder{"vesk-tempdoc-dialog"};
    ConfigW ini{(folder.Path() + "/ZI6.ini").c_str()};
    UiIniConfig settings{ini};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
};

TEST_F(DlgTempDocTest, TheElementDecidesWhichModesAreOfferedAndOnlyTheElementModeTakesTargetAndTypes) {
    // The first and third rows differ only in component, which alone turns the one-text mode on.
    struct Case {
        const char *name;
        int32_t component, noFile, layoutUnusable, groupOrPage;
        std::vector<bool> modes;
    } cases[] = {
        {"nothing offered but the two plain modes", 0, 1, 1, 1, {true, false, false, false, false, true}},
        {"everything", 1, 0, 0, 0, {true, true, true, true, true, true}},
        {"a group element with a component", 1, 1, 1, 1, {true, true, false, false, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> modes;
        // The "before" flags start as true so that a step that never ran fails the EXPECT_FALSE
        // checks. The "after" flags start as false because the click is skipped when the element
        // mode is not offered, and modes[3] is then false as well.
        bool targetsBefore = true, typesBefore = true, targetsAfter = false, typesAfter = false;
        // The step must be registered before DoModal, which runs it while the dialog is open. It
        // captures by reference, so the locals it fills have to outlive that call.
        ui.Step([&](IWindow *window) {
            for (WidgetID mode : kModes)
                modes.push_back(Enabled(window, mode));
            targetsBefore = Enabled(window, view_temp_doc::kInternet);
            typesBefore = Enabled(window, view_temp_doc::kFirstType + 5);
            if (Enabled(window, view_temp_doc::kElementInTemporaryDocument)) {
                Click(window, view_temp_doc::kElementInTemporaryDocument);
                targetsAfter = Enabled(window, view_temp_doc::kInternet);
                typesAfter = Enabled(window, view_temp_doc::kFirstType);
            }
            Click(window, kCancel);
        });
        D dialog;
        dialog.SetAvailability(c.component, c.noFile, c.layoutUnusable, c.groupOrPage);
        // Zero from DoModal means that the dialog ran without error, even when it was cancelled;
        // the button that closed it comes from GetResult.
        ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(dialog.GetResult(), kCancel);
        EXPECT_EQ(modes, c.modes);
        EXPECT_FALSE(targetsBefore) << "the stored mode is the empty document";
        EXPECT_FALSE(typesBefore);
        EXPECT_EQ(targetsAfter, c.modes[3]);
        EXPECT_EQ(typesAfter, c.modes[3]);
    }
}

TEST_F(DlgTempDocTest, ARememberedModeTheElementDoesNotOfferFallsBackToTheFirst) {
    // Two different fallbacks are covered: a real mode that is disabled gives the first one, 1,
    // while a stored value that is no mode button gives the empty document, 6.
    struct Case {
        const char *name;
        std::string stored;
        int32_t mode;
    } cases[] = {
        {"the element-layout mode, not offered", std::to_string(view_temp_doc::kApplyElementLayoutInTemporaryDocument),
         1},
        {"the empty document, always offered", std::to_string(view_temp_doc::kEmpty), 6},
        {"no button at all", "0", 6},
        {"the one-text mode, offered", std::to_string(view_temp_doc::kOneTextWithBoxInTemporaryDocument), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // DocMode is stored again for each case because OK writes the choice back to the same INI.
        // Only Logo is unticked; the other types have no key at first and count as ticked.
        Store({{"DocMode", c.stored}, {"TargetMedia", std::to_string(view_temp_doc::kInternet)}, {"Logo", "0"}});
        bool targetShown = false;
        ui.Step([&](IWindow *window) {
            targetShown = Checked(window, view_temp_doc::kInternet);
            Click(window, kOk);
        });
        D dialog;
        dialog.SetAvailability(1, 1, 1, 0);
        ASSERT_EQ(dialog.DoModal(), 0);
        int32_t mode = 0, target = -1, flags = -1;
        dialog.GetChoice(mode, target, flags);
        EXPECT_EQ(mode, c.mode);
        // Outside the element mode the disabled target and types still go into the result.
        EXPECT_TRUE(targetShown);
        EXPECT_EQ(target, 1);
        // Bits 0 to 4 are set, 1 + 2 + 4 + 8 + 16 = 31, and bit 5 is clear because Logo was stored
        // as 0.
        EXPECT_EQ(flags, 0x1F);
    }
}

TEST_F(DlgTempDocTest, TheElementModesChoiceComesBackAndIsRemembered) {
    Store(
        {{"DocMode", std::to_string(view_temp_doc::kAllTextsWithBoxesInTemporaryDocument)}, {"TargetMedia", "12345"}});
    ui.Step([&](IWindow *window) {
        // The mode has to be chosen first, since the targets and types are disabled until the
        // element mode is active.
        Click(window, view_temp_doc::kElementInTemporaryDocument);
        Click(window, view_temp_doc::kPrintAndInternet);
        // A click toggles a type. No type key is stored here, so all start ticked and each click
        // unticks one; index 2 is left alone, which gives flags 1 << 2 = 4.
        for (int32_t i = 0; i < D::kTypeCount; ++i)
            if (i != 2)
                Click(window, view_temp_doc::kFirstType + i);
        Click(window, kOk);
    });
    D dialog;
    dialog.SetAvailability(1, 0, 0, 0);
    ASSERT_EQ(dialog.DoModal(), 0);
    int32_t mode = 0, target = -1, flags = -1;
    dialog.GetChoice(mode, target, flags);
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(target, 2);
    EXPECT_EQ(flags, 4) << "only the layout object stays ticked";
    // The INI keeps the widget ID of the chosen button, not the mode number 4 that GetChoice
    // returns; the types are kept as "0" or "1".
    EXPECT_EQ(Stored("DocMode"), std::to_string(view_temp_doc::kElementInTemporaryDocument));
    EXPECT_EQ(Stored("TargetMedia"), std::to_string(view_temp_doc::kPrintAndInternet));
    EXPECT_EQ(Stored("CopyText"), "0");
    EXPECT_EQ(Stored("LayoutObject"), "1");
}

TEST_F(DlgTempDocTest, WithoutARememberedTargetTheCallersStaysAndNoTypeGivesNoFlags) {
    // Every type needs an explicit 0 here, because a missing key would leave that type ticked and
    // its bit set.
    Store({{"DocMode", std::to_string(view_temp_doc::kElementInTemporaryDocument)},
           {"TargetMedia", "12345"},
           {"CopyText", "0"},
           {"TextWithBox", "0"},
           {"LayoutObject", "0"},
           {"Image", "0"},
           {"CopyTextBox", "0"},
           {"Logo", "0"}});
    // Nothing but OK is clicked, so the result comes entirely from the stored values and the
    // dialog's own defaults.
    ui.Step([&](IWindow *window) { Click(window, kOk); });
    D second;
    // The element mode must be offered here; otherwise the stored DocMode would fall back to mode
    // 1.
    second.SetAvailability(1, 0, 0, 0);
    ASSERT_EQ(second.DoModal(), 0);
    int32_t mode = 0, target = -1, flags = -1;
    second.GetChoice(mode, target, flags);
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(target, 2);
    // OK is accepted with no type ticked, so a caller can receive the element mode together with
    // empty flags.
    EXPECT_EQ(flags, 0);
}

} // namespace dlg_temp_doc_test
