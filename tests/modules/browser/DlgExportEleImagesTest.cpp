// The asset export's dialog: what it shows from the stored settings, the sub-options that go
// with the assets of components, the seven flags after OK and what it stores again.
#include "modules/browser/DlgExportEleImages.h"

#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "modules/browser/ElementDialogViews.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace export_ele_images_test {

using D = DlgExportEleImages;
constexpr WidgetID kOk = 0x602;
// The order is shared: position n here is character n of the text from Boxes and entry n of the
// dialog's flags. JPEG, for example, is last in all three, so "x-..--x" goes with flags 1, 0, 0,
// 0, 0, 0, 1.
constexpr WidgetID kBoxes[] = {view_export_ele_images::kAssetAssignments,
                               view_export_ele_images::kAssetsOfComponents,
                               view_export_ele_images::kOnlyAssetComponents,
                               view_export_ele_images::kOnlyPlacedAssets,
                               view_export_ele_images::kEPS,
                               view_export_ele_images::kTIFF,
                               view_export_ele_images::kJPEG};

bool Checked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}
// Per box in widget order: "x" checked, "-" unchecked, "." unchecked and disabled (checked and
// disabled would be "X").
std::string Boxes(IWindow *window) {
    std::string out;
    for (WidgetID id : kBoxes) {
        const bool on = Checked(window, id), enabled = uidialoghost::Enabled(window, id);
        out += on ? (enabled ? 'x' : 'X') : (enabled ? '-' : '.');
    }
    return out;
}

class DlgExportEleImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        // The pointer refers to a member, which is why TearDown clears it before the fixture is
        // destroyed.
        uitesthooks::SettingsInUse() = settings.get();
        ui.AddViews(ElementDialogViewResources());
    }
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    std::string Stored(const char *key) {
        ini->m_section = ZTString("DlgExportEleImages");
        ZTString value;
        // Here a missing key and a key stored empty look alike, as both give an empty text.
        ini->GetString(key, value, "");
        return value.GetText();
    }
    void Store(const char *key, const char *value) {
        ini->m_section = ZTString("DlgExportEleImages");
        ASSERT_NE(ini->SetString(key, value), 0);
    }

    uidialoghost::UiDialogHost ui;
    testsupport::TempFolder folder{"vesk-export-images"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
};

TEST_F(DlgExportEleImagesTest, TheStoredChoiceIsShownAndTheSubOptionsGoWithTheComponentAssets) {
    struct Case {
        const char *name;
        std::map<std::string, std::string> stored;
        int clicksOnComponents;
        // Both in the notation of Boxes; afterClicks equals shown when there are no clicks.
        std::string shown, afterClicks;
        std::array<int32_t, D::kFlagCount> flags;
        std::map<std::string, std::string> storedAfter;
    };
    // NoJPEG stored as "1" shows the JPEG box checked, not unchecked. In the first case "Ja" comes
    // back as "y" and "x" as "n", while OnlyPlacedImages keeps its "y" although its flag is 0. In
    // the second, OnlyImageComps starts on and ends as "n", because unchecking the component
    // assets cleared it.
    const Case cases[] = {
        // "J" is on, another first letter is off; without the component assets their
        // sub-options are off and stay stored as they were.
        {"component assets off",
         {{"BOZ", "Ja"}, {"CompImages", "n"}, {"OnlyPlacedImages", "y"}, {"NoEPS", "x"}, {"NoJPEG", "1"}},
         0,
         "x-..--x",
         "x-..--x",
         {1, 0, 0, 0, 0, 0, 1},
         {{"BOZ", "y"}, {"CompImages", "n"}, {"OnlyPlacedImages", "y"}, {"NoEPS", "n"}, {"NoJPEG", "y"}}},
        // Unchecking the component assets clears both sub-options; checking again offers them
        // unchecked.
        {"component assets on, turned off and on",
         {{"CompImages", "y"}, {"OnlyImageComps", "1"}, {"OnlyPlacedImages", "0"}, {"NoTIFF", "Y"}},
         2,
         "-xx--x-",
         "-x---x-",
         {0, 1, 0, 0, 0, 1, 0},
         {{"BOZ", "n"}, {"CompImages", "y"}, {"OnlyImageComps", "n"}, {"OnlyPlacedImages", "n"}, {"NoTIFF", "y"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The ini file lives through the whole loop and OK writes into it, so the keys are blanked
        // first. The BOZ stored as "y" by the first case would otherwise show checked in the
        // second, which expects "-" there.
        for (const char *key : {"BOZ", "CompImages", "OnlyImageComps", "OnlyPlacedImages", "NoEPS", "NoTIFF", "NoJPEG"})
            Store(key, "");
        for (const auto &[key, value] : c.stored)
            Store(key.c_str(), value.c_str());
        std::string shown, afterOff, afterClicks;
        // Queued before DoModal and run inside it; the OK click ends the dialog and makes it
        // store, so the boxes are read before.
        ui.Step([&](IWindow *window) {
            shown = Boxes(window);
            for (int i = 0; i < c.clicksOnComponents; ++i) {
                uidialoghost::Click(window, view_export_ele_images::kAssetsOfComponents);
                // The state after the first of the two clicks is kept apart, since the second
                // click enables the sub-options again and hides it.
                if (i == 0)
                    afterOff = Boxes(window);
            }
            afterClicks = Boxes(window);
            dialoghost::Click(window, kOk);
        });
        D dialog;
        ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(dialog.GetResult(), kOk);
        EXPECT_EQ(shown, c.shown);
        // Rebuilt from shown by replacing characters 1 to 3: "-xx--x-" becomes "--..-x-", the
        // component assets off, both sub-options unchecked and disabled, the file formats
        // unchanged.
        if (c.clicksOnComponents > 0)
            EXPECT_EQ(afterOff, c.shown.substr(0, 1) + "-.." + c.shown.substr(4));
        EXPECT_EQ(afterClicks, c.afterClicks);
        const auto &flags = dialog.GetFlags();
        EXPECT_EQ(std::vector<int32_t>(flags, flags + D::kFlagCount),
                  std::vector<int32_t>(c.flags.begin(), c.flags.end()));
        // Just the listed keys are compared; the second case, for instance, says nothing about
        // NoEPS.
        for (const auto &[key, value] : c.storedAfter)
            EXPECT_EQ(Stored(key.c_str()), value) << key;
    }
}

} // namespace export_ele_images_test
