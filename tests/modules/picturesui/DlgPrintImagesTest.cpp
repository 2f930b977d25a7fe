// The print images dialog run through the pictures module's hook: the stored choices shown (out
// of range: the first entry), the raster, page and orientation chosen in it, what OK hands back,
// and the choices stored however the dialog closes.
#include "modules/picturesui/dialogs/DlgPrintImages.h"

#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxAlert.h"
#include "modules/picturesui/dialogs/PrintImagesViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dlg_print_images_test {

// Ids of the buttons that end the modal run; the close column of the case table picks one of them.
constexpr WidgetID kOk = 0x602, kCancel = 0x603;

// Answers -2 if the widget has no list selection, which no expected index equals, so a missing
// popup shows as a mismatch and not as entry 0.
int32_t SelectedIndex(IWindow *window, WidgetID id) {
    InterfacePtr<IListSelection> selection(dialoghost::Widget(window, id), IListSelection::kDefaultIID);
    return selection ? selection->GetSelected() : -2;
}

// A widget without the tri-state interface reads as not selected. The cases expect both states for
// each button, so a missing one still fails where true is expected.
bool Selected(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> button(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return button && button->IsSelected();
}

class DlgPrintImagesTest : public ::testing::Test {
protected:
    // The INI lies in the fixture's own temporary folder, so no choices from elsewhere can show in
    // the dialog. The settings wrap the ConfigW and are published last, once both objects exist.
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        uitesthooks::SettingsInUse() = settings.get();
        uitesthooks::Alerts().clear();
    }
    // The global pointer is cleared while the settings still live; the fixture's members are
    // destroyed only after TearDown, and the pointer would otherwise dangle.
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    // Reads through the same ConfigW the settings were built on. The section is a state of that
    // shared object, so it is set before each access; a missing key gives an empty text.
    std::string Stored(const char *key) {
        ini->m_section = ZTString("DlgPrintImages");
        ZTString value;
        ini->GetString(key, value, "");
        return value.GetText();
    }
    // SetString answers nonzero on success, the reverse of the calls here that answer 0.
    void Store(const char *key, const char *value) {
        ini->m_section = ZTString("DlgPrintImages");
        ASSERT_NE(ini->SetString(key, value), 0);
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{PrintImagesViewResources()}};
    // Members are destroyed in reverse order: the settings go before the ConfigW they were built
    // on, and that goes before its folder.
    testsupport::TempFolder folder{"vesk-print-images-dialog"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
};

TEST_F(DlgPrintImagesTest, TheStoredChoicesAreShownAndOkHandsBackWhatWasChosen) {
    // The rows fill this struct by position, so a new field needs a value at the same place in
    // each row.
    struct Case {
        const char *name;
        // Stored sizes count from 1, popup entries from 0: raster "2" and page "4" show as entries
        // 1 and 3.
        const char *raster, *page, *portrait, *originals; // stored
        // shown at the start: popup entries, portrait button, originals box
        int32_t rasterIndex, pageIndex;
        bool portraitShown, originalsShown;
        // then changed in the dialog: popup entries (-1 untouched), a button clicked (0 none)
        int32_t chooseRaster, choosePage;
        WidgetID clickOrientation;
        bool clickOriginals;
        WidgetID close;
        // what the hook answers and what is stored
        int32_t confirmed, rasterSize, pageSize, portraitOut, originalsOut;
        // Checked after Cancel as well: that row starts with raster "1", chooses entry 1 and
        // expects "2" to stay stored.
        const char *storedRaster, *storedPage, *storedPortrait, *storedOriginals;
    };
    const Case cases[] = {
        {"out of range falls back to 2x3 on Letter",
         "7",
         "6",
         "y",
         "n",
         0,
         0,
         true,
         false,
         -1,
         -1,
         0,
         false,
         kOk,
         1,
         1,
         1,
         1,
         0,
         "1",
         "1",
         "y",
         "n"},
        {"landscape 3x4 on A4",
         "2",
         "4",
         "n",
         "y",
         1,
         3,
         false,
         true,
         -1,
         -1,
         0,
         false,
         kOk,
         1,
         2,
         4,
         0,
         1,
         "2",
         "4",
         "n",
         "y"},
        {"changed in the dialog: 4x6 on A3 turned to landscape, originals on",
         "1",
         "1",
         "y",
         "n",
         0,
         0,
         true,
         false,
         3,
         4,
         view_print_images::kLandscape,
         true,
         kOk,
         1,
         4,
         5,
         0,
         1,
         "4",
         "5",
         "n",
         "y"},
        {"cancelled: nothing handed back, the choice kept all the same",
         "1",
         "2",
         "y",
         "n",
         0,
         1,
         true,
         false,
         1,
         -1,
         0,
         false,
         kCancel,
         0,
         0,
         0,
         0,
         0,
         "2",
         "2",
         "y",
         "n"},
    };
    // The same five keys go into each run; no expectation depends on them.
    ZTKeyArr keys;
    for (const int32_t key : {11, 12, 13, 14, 15})
        ASSERT_EQ(keys.Add(key), 0);
    // The cases share one INI, so each writes all four keys first; otherwise the choices left by
    // the row before would show.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        uitesthooks::Alerts().clear();
        Store("RasterSize", c.raster);
        Store("PageSize", c.page);
        Store("Portrait", c.portrait);
        Store("PrintWithOriginals", c.originals);
        // -3 is neither an entry nor the -2 of SelectedIndex: if it is still there afterwards, the
        // step never ran.
        int32_t rasterIndex = -3, pageIndex = -3;
        bool portraitShown = false, originalsShown = false;
        // The step has to be in place before the hook runs, as the dialog is open only during that
        // call. It reads the initial state first, then makes the changes, and closes last.
        ui.Step([&](IWindow *window) {
            rasterIndex = SelectedIndex(window, view_print_images::kRasterSizePopup);
            pageIndex = SelectedIndex(window, view_print_images::kPageSizePopup);
            portraitShown = Selected(window, view_print_images::kPortrait);
            originalsShown = Selected(window, view_print_images::kPrintWithOriginalAssets);
            if (c.chooseRaster >= 0)
                hostsim::user::Choose(window, view_print_images::kRasterSizePopup, c.chooseRaster);
            if (c.choosePage >= 0)
                hostsim::user::Choose(window, view_print_images::kPageSizePopup, c.choosePage);
            // Only landscape is ever clicked, yet the portrait value is what gets compared: 1 must
            // become 0, so the two buttons have to exclude each other.
            if (c.clickOrientation)
                uidialoghost::Click(window, c.clickOrientation);
            if (c.clickOriginals)
                uidialoghost::Click(window, view_print_images::kPrintWithOriginalAssets);
            dialoghost::Click(window, c.close);
        });
        // confirmed starts at -1, so a hook that never sets it fails in the cancelled case too,
        // where 0 is expected.
        int32_t raster = 0, page = 0, portrait = 0, originals = 0, confirmed = -1;
        // Cancel is no error: the hook still returns 0 and reports it through confirmed alone.
        ASSERT_EQ(PrintImagesDialogRoutines().run(keys, raster, page, portrait, originals, confirmed), 0)
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_TRUE(hostsim::HostUI::Get().GetErrors().empty())
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
        EXPECT_EQ(rasterIndex, c.rasterIndex);
        EXPECT_EQ(pageIndex, c.pageIndex);
        EXPECT_EQ(portraitShown, c.portraitShown);
        EXPECT_EQ(originalsShown, c.originalsShown);
        EXPECT_EQ(confirmed, c.confirmed);
        // After Cancel the outputs are not compared; the zeros in that row only fill the columns.
        if (c.confirmed) {
            EXPECT_EQ(raster, c.rasterSize);
            EXPECT_EQ(page, c.pageSize);
            EXPECT_EQ(portrait, c.portraitOut);
            EXPECT_EQ(originals, c.originalsOut);
        }
        // The INI keeps the orientation and the originals choice as "y" or "n" where the hook
        // hands back 1 or 0; the sizes are the same numbers in both. In the first row the fallback
        // replaces the stored "7" and "6" with "1".
        EXPECT_EQ(Stored("RasterSize"), c.storedRaster);
        EXPECT_EQ(Stored("PageSize"), c.storedPage);
        EXPECT_EQ(Stored("Portrait"), c.storedPortrait);
        EXPECT_EQ(Stored("PrintWithOriginals"), c.storedOriginals);
    }
}

} // namespace dlg_print_images_test
