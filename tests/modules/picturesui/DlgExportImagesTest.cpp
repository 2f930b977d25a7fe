// The image export dialog run through the pictures module's hook: what it shows from the stored
// choices (a kind or mode it does not know falls back to the first entry), OK only while the
// destination exists, the folder chooser answered and cancelled, what OK hands back and what it
// stores again.
#include "modules/picturesui/dialogs/DlgExportImages.h"

#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "modules/picturesui/dialogs/ExportImagesViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace dlg_export_images_test {

using D = DlgExportImages;
// Runs the export dialog through ExportImagesDialogRoutines on an INI file in a temporary folder,
// with settings, alerts and the folder chooser supplied by test hooks. Each table row stores its
// choices, queues a step that reads and presses the controls, and calls run, during which the step
// is carried out. The returned options and the INI contents are then compared with the row. The
// chooser's answer and the step must be queued before run, because the dialog is already closed
// when it returns.
constexpr WidgetID kOk = 0x602, kCancel = 0x603;

// The dialog shows and stores folders as Windows paths, so expected local paths must go through
// the same mapping before they are compared.
std::string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return psys::Utf16ToUtf8(text);
}

// The selected name button, as its widget; 0 for none.
WidgetID SelectedName(IWindow *window) {
    for (WidgetID id : {D::kNameOriginal, view_export_images::kUseFileNameWithKey, view_export_images::kUseOnlyKey,
                        view_export_images::kNameAsset}) {
        InterfacePtr<ITriStateControlData> button(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
        // A widget that is missing or has no tri-state data gives a null pointer and is skipped,
        // so a missing button reads as not selected.
        if (button && button->IsSelected())
            return id;
    }
    return 0;
}

// Members are destroyed from the bottom up: the slots are restored first, then settings goes
// before the ini it was made from, and the folder holding the file goes after both.
class DlgExportImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        // Only "first" and "second" are created. "gone" never exists, which is how a row stands
        // for a deleted folder.
        std::filesystem::create_directories(folder.Local("first"));
        std::filesystem::create_directories(folder.Local("second"));
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        uitesthooks::SettingsInUse() = settings.get();
        uitesthooks::Alerts().clear();
    }
    // Runs before the fixture's members are destroyed, so the shared pointer never outlives
    // settings.
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    std::string Stored(const char *key) {
        // The section is state of the shared ini object, so it is set again before each access.
        // The default is "", so a missing key and an empty value look the same here.
        ini->m_section = ZTString("DlgExportImages");
        ZTString value;
        ini->GetString(key, value, "");
        return value.GetText();
    }
    void Store(const char *key, const std::string &value) {
        ini->m_section = ZTString("DlgExportImages");
        // SetString answers non-zero on success, the reverse of the 0 that run returns. A failed
        // ASSERT leaves only this helper, not the calling test.
        ASSERT_NE(ini->SetString(key, value.c_str()), 0);
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ExportImagesViewResources()}};
    testsupport::TempFolder folder{"vesk-export-images-dialog"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    // The folder chooser is the host's.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
};

TEST_F(DlgExportImagesTest, TheStoredChoicesAreShownAndOkHandsBackTheDestinationKindAndNameMode) {
    enum Chooser { kNoChooser, kChooseSecond, kCancelChooser };
    struct Case {
        const char *name;
        const char *storedFolder; // below the test folder; "" stores no path
        const char *storedKind, *storedMode;
        // The entry number is not the kind: choosing entry 2 ends as kind 3, while the fallback to
        // the first entry ends as kind 2.
        int32_t chooseFormat; // popup entry, -1 untouched
        WidgetID clickName;   // 0 untouched
        Chooser chooser;
        // shown at the start
        const char *shownFolder;
        bool okAtStart;
        WidgetID nameAtStart;
        // after the folder button, if pressed
        const char *shownAfterChooser;
        size_t alerts;
        WidgetID close;
        // what the hook answers and what is stored afterwards
        int32_t confirmed;
        // Null when the dialog is cancelled; it is read only if confirmed is set.
        const char *folderAfter;
        int32_t kind, naming;
        // storedPath is compared in every row, while a null storedKindAfter skips both the kind
        // and the mode.
        const char *storedPath, *storedKindAfter, *storedModeAfter;
    };
    // Stored mode 0 is the original name, 1 the file name with key, 2 only the key and 3 the asset
    // name. Unknown or empty values fall back to kind 2 and mode 0. In the deleted folder's row
    // the stored path ends up empty although the dialog is cancelled.
    const Case cases[] = {
        {"a kind and a mode it does not know",
         "first",
         "7",
         "5",
         -1,
         0,
         kNoChooser,
         "first",
         true,
         D::kNameOriginal,
         nullptr,
         0,
         kOk,
         1,
         "first",
         2,
         0,
         "first",
         "2",
         "0"},
        {"FPO and only the key",
         "first",
         "1",
         "3",
         2,
         view_export_images::kUseOnlyKey,
         kNoChooser,
         "first",
         true,
         view_export_images::kNameAsset,
         nullptr,
         0,
         kOk,
         1,
         "first",
         3,
         2,
         "first",
         "3",
         "2"},
        {"the stored folder was deleted",
         "gone",
         "3",
         "1",
         -1,
         0,
         kNoChooser,
         "",
         false,
         view_export_images::kUseFileNameWithKey,
         nullptr,
         0,
         kCancel,
         0,
         nullptr,
         0,
         0,
         "",
         nullptr,
         nullptr},
        {"a folder chosen", "", "", "",       -1,  0,  kChooseSecond, "", false, D::kNameOriginal, "second", 0, kOk, 1,
         "second",          2,  0,  "second", "2", "0"},
        {"the chooser cancelled",
         "first",
         "1",
         "1",
         -1,
         0,
         kCancelChooser,
         "first",
         true,
         view_export_images::kUseFileNameWithKey,
         "first",
         1,
         kOk,
         1,
         "first",
         1,
         1,
         "first",
         "1",
         "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        uitesthooks::Alerts().clear();
        // The rows share one INI file and a confirmed dialog writes to it, so all three keys are
        // written anew; otherwise a row would start from the previous row's result.
        Store("Path", *c.storedFolder ? WindowsText(folder.Local(c.storedFolder)) : std::string());
        Store("ImageType", c.storedKind);
        Store("NameMode", c.storedMode);
        if (c.chooser == kChooseSecond)
            ui.host.AnswerFolderChooser(folder.Local("second"));
        else if (c.chooser == kCancelChooser)
            ui.host.CancelChooser(hostsim::ChooserAnswer::kFolder);
        std::string shownFolder, shownAfterChooser;
        // okAfterChooser and fieldEnabled start as the opposite of what is expected, so a step
        // that never ran cannot pass those checks.
        bool okAtStart = false, okAfterChooser = false, fieldEnabled = true;
        WidgetID nameAtStart = 0;
        ui.Step([&](IWindow *window) {
            // The starting state is read before any control is pressed, since the folder button
            // can change both the path and OK.
            shownFolder = psys::Utf16ToUtf8(uidialoghost::TextOf(window, view_export_images::kDestinationFolderEdit));
            fieldEnabled = uidialoghost::Enabled(window, view_export_images::kDestinationFolderEdit);
            okAtStart = uidialoghost::Enabled(window, kOk);
            nameAtStart = SelectedName(window);
            if (c.chooser != kNoChooser) {
                uidialoghost::Click(window, view_export_images::kFolder);
                shownAfterChooser =
                    psys::Utf16ToUtf8(uidialoghost::TextOf(window, view_export_images::kDestinationFolderEdit));
                okAfterChooser = uidialoghost::Enabled(window, kOk);
            }
            if (c.chooseFormat >= 0)
                hostsim::user::Choose(window, view_export_images::kFormatPopup, c.chooseFormat);
            if (c.clickName)
                uidialoghost::Click(window, c.clickName);
            // Closing comes last, because the controls can be used only while the dialog is open.
            dialoghost::Click(window, c.close);
        });
        ImageExportOptions options;
        // Starts at -1 so that an answer that was never written differs from both 0 (cancelled)
        // and 1 (confirmed).
        int32_t confirmed = -1;
        // run answers 0 for Cancel as well as for OK; only confirmed tells them apart.
        ASSERT_EQ(ExportImagesDialogRoutines().run(options, confirmed), 0)
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_TRUE(hostsim::HostUI::Get().GetErrors().empty())
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(shownFolder, *c.shownFolder ? WindowsText(folder.Local(c.shownFolder)) : std::string());
        EXPECT_FALSE(fieldEnabled) << "the folder is only chosen, never typed";
        EXPECT_EQ(okAtStart, c.okAtStart);
        EXPECT_EQ(nameAtStart, c.nameAtStart);
        // Null means the folder button was not pressed. After a cancelled chooser the field still
        // shows "first" and OK stays enabled.
        if (c.shownAfterChooser) {
            EXPECT_EQ(shownAfterChooser, WindowsText(folder.Local(c.shownAfterChooser)));
            EXPECT_TRUE(okAfterChooser);
        }
        EXPECT_EQ(uitesthooks::Alerts().size(), c.alerts) << ::testing::PrintToString(uitesthooks::Alerts());
        EXPECT_EQ(confirmed, c.confirmed);
        if (c.confirmed) {
            EXPECT_EQ(psys::Utf16ToUtf8(options.folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText()),
                      WindowsText(folder.Local(c.folderAfter)));
            EXPECT_EQ(options.kind, c.kind);
            EXPECT_EQ(options.naming, c.naming);
        }
        // Checked after Cancel too, because the stored path can change without OK.
        EXPECT_EQ(Stored("Path"), *c.storedPath ? WindowsText(folder.Local(c.storedPath)) : std::string());
        if (c.storedKindAfter) {
            EXPECT_EQ(Stored("ImageType"), c.storedKindAfter);
            EXPECT_EQ(Stored("NameMode"), c.storedModeAfter);
        }
    }
}

} // namespace dlg_export_images_test
