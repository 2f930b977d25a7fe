// The element module's web-template palette with the plug-in in the headless host and the
// administrator logged in to a copy of the demo database: its buttons after the login, the
// stand-in's templates listed after a refresh, no preview without a current element.
// Only what the host holds is looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace web_preview_list_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

constexpr WidgetID kWebPreview = 0xAD53A, kTemplates = 0xAD515, kRefresh = 0xAD516, kShowPreview = 0xAD517;

class WebPreviewListHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = folder.Local("demo.db");
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(folder, s_standin, m_database, kUser, kPassword,
                                                                VESK_PLUGIN_MODULE, m_env, host));
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }

    std::vector<std::string> Drawn(WidgetID panel, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(panel, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    bool Enabled(WidgetID panel, WidgetID id) {
        IControlView *widget = host->PanelWidget(panel, id);
        return widget && widget->IsEnabled();
    }

    testsupport::TempFolder folder{"vesk-web-preview-list-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
};

TEST_F(WebPreviewListHostTest, TheWebTemplatePaletteListsTheServicesTemplatesAfterARefresh) {
    // Logged in, nothing listed yet: only the refresh.
    ASSERT_NE(host->Panel(kWebPreview), nullptr) << host->DumpPanels();
    host->ShowPanel(kWebPreview);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kWebPreview, kRefresh));
    EXPECT_FALSE(Enabled(kWebPreview, kShowPreview)) << "nothing listed yet";
    ASSERT_TRUE(host->ClickInPanel(kWebPreview, kRefresh));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the template refresh");
    const std::vector<std::string> templates = Drawn(kWebPreview, kTemplates);
    EXPECT_EQ(std::count(templates.begin(), templates.end(), "Shop"), 1) << ::testing::PrintToString(templates);
    EXPECT_EQ(std::count(templates.begin(), templates.end(), "Print"), 1) << ::testing::PrintToString(templates);

    // A template chosen: still no preview without a current element.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kWebPreview, kTemplates, u"Print"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(Enabled(kWebPreview, kShowPreview)) << "no current element";
    plugintest::FailOnAlerts(*host, "the template chosen");
}

} // namespace web_preview_list_host_test
