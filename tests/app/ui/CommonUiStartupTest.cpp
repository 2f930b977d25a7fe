// What the start-up table gives the system from the common dialogs: the framework's alert hook,
// the application's login dialog and the plug-in's view resources; and every dialog's view holds
// the widgets its controls attach to.
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/core/UiConfigSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/DlgError.h"
#include "app/ui/DlgLogin.h"
#include "app/ui/UiIniConfig.h"
#include "app/ui/UiViewResources.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "ix/core/IxAlert.h"
#include "modules/automationui/AutomatUIPaletteRoutines.h"
#include "modules/tables/TableDialogViews.h"
#include "platform/hostsim/ui/ViewResource.h"
#include "plugin/VeskStartup.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace common_ui_startup_test {

TEST(CommonUiStartupTest, TheStartUpFillsTheAlertHookTheLoginDialogAndThePlugInsViews) {
    VeskStartup();
    // The error dialog is the application's to install while its user interface runs.
    EXPECT_EQ(IxAlertHookSlot.Get(), nullptr);
    EXPECT_EQ(ModVeskLayoutAppUIDialogsSlot.Get().errorAlert, &DlgErrorShowAlert);
    EXPECT_EQ(ModVeskLayoutAppUIDialogsSlot.Get().showAutomationSettings, &ShowAutomationConfigDialog);
    EXPECT_EQ(ModVeskLayoutAppUIDialogsSlot.Get().showLogin, &ShowLoginDialog);
    // The plug-in's views hold the common dialogs' and the tables' dialogs and palette, each whole.
    const char *views = InPlugInViewResource();
    EXPECT_NE(views, nullptr);
    const std::string all(views ? views : "");
    EXPECT_NE(all.find(UiViewResources()), std::string::npos);
    EXPECT_NE(all.find(TableDialogViewResources()), std::string::npos);
    hostsim::ViewResourceSet parsed;
    std::string error;
    EXPECT_TRUE(parsed.Parse(all, error)) << error;
    EXPECT_NE(parsed.Find(20029, 0), nullptr) << "the insert-table dialog";
    EXPECT_NE(parsed.Find(30053, 0), nullptr) << "the tables palette";
    VeskShutdown();
    EXPECT_EQ(IxAlertHookSlot.Get(), nullptr);
    EXPECT_EQ(InPlugInViewResource(), nullptr);
}

// The windows' settings go to the running application's INI, in the section the window names;
// another INI gets a view of its own, and without one the windows keep nothing.
TEST(CommonUiStartupTest, TheWindowsKeepTheirSettingsInTheApplicationsIni) {
    testsupport::TempFolder folder{"vesk-ui-ini"};
    ASSERT_TRUE(folder.Ok());
    ConfigW first(folder.Local("first.ini").c_str()), second(folder.Local("second.ini").c_str());
    auto remembered = [](ConfigW &ini) {
        ZTString value;
        ini.m_section = ZTString("DlgLogin");
        ini.GetString("Username", value, "");
        return std::string(value.GetText(), value.GetLength());
    };
    VeskStartup();
    EXPECT_EQ(InUIConfigSlot.Get(), &ApplicationUiConfig);
    EXPECT_EQ(UiConfigMakerSlot.Get(), &MakeUiIniConfig);
    EXPECT_EQ(InUIConfig::Get(), nullptr) << "no application";
    {
        VeskLayoutAppImpl app;
        EXPECT_EQ(InUIConfig::Get(), nullptr) << "no INI";
        app.SetConfig(&first);
        ZTWConfig *config = InUIConfig::Get();
        ASSERT_NE(config, nullptr);
        ASSERT_EQ(config->SetSection(ZTWString(u"DlgLogin")), 0);
        ASSERT_EQ(config->SetString(ZTWString(u"Username"), ZTWString(u"EDITOR")), 0);
        EXPECT_EQ(remembered(first), "EDITOR");
        EXPECT_EQ(InUIConfig::Get(), config);

        app.SetConfig(&second);
        ZTWConfig *other = InUIConfig::Get();
        ASSERT_NE(other, nullptr);
        ASSERT_EQ(other->SetSection(ZTWString(u"DlgLogin")), 0);
        ZTWString read;
        EXPECT_EQ(other->GetString(ZTWString(u"Username"), read, u""), 0) << "nothing in the second INI yet";
        ASSERT_EQ(other->SetString(ZTWString(u"Username"), ZTWString(u"ADMIN")), 0);
        EXPECT_EQ(remembered(second), "ADMIN");
        EXPECT_EQ(remembered(first), "EDITOR");
        app.SetConfig(nullptr);
        EXPECT_EQ(InUIConfig::Get(), nullptr);
    }
    VeskShutdown();
    EXPECT_EQ(InUIConfigSlot.Get(), nullptr);
}

TEST(CommonUiStartupTest, EveryDialogsViewHoldsTheWidgetsOfItsControls) {
    hostsim::ViewResourceSet views;
    std::string error;
    ASSERT_TRUE(views.Parse(UiViewResources(), error)) << error;
    const struct {
        int32_t resource;
        WidgetID dialog;
        std::set<WidgetID> widgets;
    } cases[] = {
        {20092, 0xAD35C, {0xAD51A, 0xAD516, 0x602, 0x603, 0xAD518, 0xAD517, 0xAD519}},
        {20058, 0xAD33A, {0xAD516, 0xAD518, 0xAD515, 0xAD517, 0x602, 0x603}},
        {20100, 0xAD364, {0xAD501, 0xAD502, 0xAD503, 0xAD504, 0xAD505, 0x602, 0x603}},
        {20001,
         0xAD301,
         {0xAD51D, 0xAD518, 0xAD515, 0xAD519, 0xAD516, 0xAD51A, 0xAD517, 0xAD520, 0xAD521, 0xAD51B, 0xAD51C, 0x602,
          0x603, 0xAD51E, 0xAD522, 0xAD51F}},
        {20070, 0xAD346, {0x602, 0x603, 0xAD515}},
        {20003, 0xAD303, {0xAD515, 0x602, 0x603}},
        {20017, 0xAD311, {0xAD515, 0xAD516, 0x602, 0x603}},
        {20035, 0xAD323, {0xAD515, 0xAD516, 0x602, 0x603}},
        {20019, 0xAD313, {0xAD515, 0xAD516, 0x602, 0x603}},
        {20036, 0xAD324, {0xAD515, 0x602, 0x603}},
        {20006, 0xAD306, {0xAD515, 0xAD516, 0xAD517, 0xAD518, 0x602}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.resource);
        const hostsim::ViewResource *view = views.Find(c.resource, 0);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->root.id, c.dialog);
        std::set<WidgetID> found;
        std::function<void(const hostsim::ViewWidget &)> walk = [&](const hostsim::ViewWidget &w) {
            EXPECT_TRUE(found.insert(w.id).second || w.id == view->root.id) << "widget " << w.id << " twice";
            for (const hostsim::ViewWidget &child : w.children)
                walk(child);
        };
        for (const hostsim::ViewWidget &child : view->root.children)
            walk(child);
        for (WidgetID id : c.widgets)
            EXPECT_EQ(found.count(id), 1u) << "widget " << id;
    }
}

} // namespace common_ui_startup_test
