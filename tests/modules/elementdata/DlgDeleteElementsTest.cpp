// The delete-elements dialog in the headless host: a switch the caller allows starts checked and
// takes the saved choice; one it does not allow is unchecked, disabled, never read nor written.
#include "modules/elementdata/DlgDeleteElements.h"
#include "modules/elementdata/ElementLifecycleViews.h"

#include "base/io/config/ZTWConfig.h"
#include "tests/modules/elementdata/ElementDataDialogHost.h"
#include "tests/support/MemorySettings.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace dlg_delete_elements_test {

using D = DlgDeleteElements;

using testsupport::MemorySettings;

class DlgDeleteElementsTest : public ::testing::Test {
protected:
    void SetUp() override { hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ElementLifecycleViewResources()); }

    struct Seen {
        bool allChecked = false, allEnabled = false, permanentChecked = false, permanentEnabled = false;
        bool okEnabled = false;
    };
    // Runs the dialog: the settings are read into it, what it shows is kept, the choices are saved
    // back, and the button given ends it.
    Seen Run(D &dialog, MemorySettings &settings, WidgetID button, bool defaultButton = false) {
        Seen seen;
        host.Step([&](IWindow *window) {
            dialog.LoadSettings(settings);
            const IControlView *all = hostsim::user::Find(window, view_delete_elements::kAllVariants);
            const IControlView *permanent = hostsim::user::Find(window, view_delete_elements::kPermanently);
            const IControlView *ok = hostsim::user::Find(window, uitesthooks::kOk);
            seen = {dialog.IsAllVariantsChecked() != 0, all && all->IsEnabled(), dialog.IsPermanentChecked() != 0,
                    permanent && permanent->IsEnabled(), ok && ok->IsEnabled()};
            dialog.SaveSettings(settings);
            if (defaultButton)
                EXPECT_TRUE(hostsim::user::PressDefault(window));
            else
                EXPECT_TRUE(hostsim::user::Click(window, button));
        });
        EXPECT_EQ(dialog.DoModal(), 0);
        return seen;
    }

    elementdatatest::DialogHost host;
    testsupport::GlobalTextApp texts{nullptr};
};

TEST_F(DlgDeleteElementsTest, AllowedSwitchesStartCheckedAndFollowTheSavedChoice) {
    const struct {
        const char16_t *saved; // null: nothing saved
        bool checked;
    } cases[] = {{nullptr, true}, {u"n", false}, {u"Nein", false}, {u"Ja", true}, {u"y", true}, {u"x", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saved ? std::string(c.saved, c.saved + std::char_traits<char16_t>::length(c.saved)) : "none");
        MemorySettings settings;
        if (c.saved) {
            settings.values[u"DeleteElementsAllVariants"] = c.saved;
            settings.values[u"DeletePermanentFromDB"] = c.saved;
        }
        D dialog(1, 1);
        const Seen seen = Run(dialog, settings, uitesthooks::kOk);
        EXPECT_EQ(seen.allChecked, c.checked);
        EXPECT_EQ(seen.permanentChecked, c.checked);
        EXPECT_TRUE(seen.allEnabled && seen.permanentEnabled);
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        const std::u16string written = c.checked ? u"y" : u"n";
        EXPECT_EQ(settings.values[u"DeleteElementsAllVariants"], written);
        EXPECT_EQ(settings.values[u"DeletePermanentFromDB"], written);
    }
}

// One dialog per test where enabled states are looked at: the headless host shows a second
// dialog of the same test with the first one's enabled states.
TEST_F(DlgDeleteElementsTest, DisallowedSwitchesStayUncheckedAndKeepTheirSavedValue) {
    MemorySettings settings;
    settings.values[u"DeleteElementsAllVariants"] = u"y";
    D neither(0, 0);
    const Seen seen = Run(neither, settings, uitesthooks::kOk);
    EXPECT_FALSE(seen.allChecked || seen.allEnabled || seen.permanentChecked || seen.permanentEnabled);
    EXPECT_TRUE(seen.okEnabled) << "OK is there even with nothing to choose";
    EXPECT_EQ(neither.IsAllVariantsChecked(), 0);
    EXPECT_EQ(neither.IsPermanentChecked(), 0);
    EXPECT_EQ(settings.values.size(), 1u) << "nothing written for a disabled switch";
    EXPECT_EQ(settings.values[u"DeleteElementsAllVariants"], u"y");
}

TEST_F(DlgDeleteElementsTest, OnceOpenCancelIsTheDefaultButton) {
    MemorySettings settings;
    settings.values[u"DeleteElementsAllVariants"] = u"y";
    settings.values[u"DeletePermanentFromDB"] = u"n";
    D permanentOnly(0, 1);
    const Seen seen = Run(permanentOnly, settings, 0, true);
    EXPECT_FALSE(seen.allChecked || seen.allEnabled);
    EXPECT_FALSE(seen.permanentChecked) << "the saved choice of an allowed switch";
    EXPECT_TRUE(seen.permanentEnabled);
    EXPECT_EQ(permanentOnly.GetResult(), permanentOnly.GetCancelButtonId());
    EXPECT_EQ(settings.values[u"DeleteElementsAllVariants"], u"y");
    EXPECT_EQ(settings.values[u"DeletePermanentFromDB"], u"n");
}

} // namespace dlg_delete_elements_test
