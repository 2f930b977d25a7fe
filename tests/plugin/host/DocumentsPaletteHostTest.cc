// The documents palette of the built plug-in in the headless host, with the administrator logged
// in to a copy of the demo database: the palette refreshed when shown, at the place its section
// keeps. Only what the host holds is looked at: the palette's widgets.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace documents_palette_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The palette and its widgets.
constexpr WidgetID kPalette = 709968, kNewDocument = 709989, kDelete = 709991, kRefresh = 710015;

class DocumentsPaletteHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        // The palette types in work for the administrator and the flyer's variants of a variant
        // type, through which the rights grant the flyer's documents; in this copy only.
        testsupport::RunSql(m_database,
                            "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, "
                            "obzflgi) VALUES (24000001, 0, 0, 0, 'ADMIN', 0, 0), (24000002, 0, 0, 0, 'ADMIN', 0, 0);"
                            "INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES "
                            "(24000090, 24000001, 0, 0, 'Palette variants');"
                            "UPDATE kav SET kavkvtkeyi = 24000090 WHERE kavkatkeyi = 24000010;");
        host = plugintest::StartDeskHost(folder, m_env);
        // The palette's section: the flyer's tree path (type, campaign, project).
        plugintest::WriteDeskProfile(
            folder, m_database, s_standin, kUser, kPassword,
            {{"PalDocument", "opendoctreectrldata",
              "<opendoctreectrldata><dataset classid=\"3183\" tabname=\"kty\" ktykeyi=\"24000001\"/><dataset "
              "classid=\"3305\" tabname=\"sai\" saikeyi=\"24000021\"/><dataset classid=\"3162\" tabname=\"kat\" "
              "katkeyi=\"24000010\"/></opendoctreectrldata>"}});
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    bool Enabled(WidgetID id) {
        IControlView *view = host->PanelWidget(kPalette, id);
        return view && view->IsEnabled();
    }

    testsupport::TempFolder folder{"vesk-documents-palette-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// The palette the interactive documents module made is shown after login at the project its
// section keeps, with the buttons its rules give for the administrator.
TEST_F(DocumentsPaletteHostTest, ThePaletteComesBackAtTheKeptProjectAfterLogin) {
    ASSERT_NE(host->Panel(kPalette), nullptr) << "the interactive documents module made the palette\n"
                                              << host->DumpPanels();
    host->ShowPanel(kPalette);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Enabled(kNewDocument)) << "the kept project is chosen, and its main variant is the user's";
    EXPECT_TRUE(Enabled(kRefresh)) << "a user is logged in";
    EXPECT_FALSE(Enabled(kDelete)) << "no document chosen";

    // The component-template palette the template documents module made: its filter entries, and
    // no template while no document names one.
    constexpr WidgetID kTemplates = 0xAD4DE, kFilter = 0xAD51D, kVariant = 0xAD51F;
    ASSERT_NE(host->Panel(kTemplates), nullptr) << host->DumpPanels();
    host->ShowPanel(kTemplates);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsPanelShown(kTemplates));
    const auto count = [&](WidgetID id) {
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kTemplates, id), IStringListControlData::kDefaultIID);
        return items ? items->Length() : -1;
    };
    EXPECT_EQ(count(kFilter), 8);
    InterfacePtr<IStringListControlData> filters(host->PanelWidget(kTemplates, kFilter),
                                                 IStringListControlData::kDefaultIID);
    ASSERT_TRUE(filters);
    EXPECT_EQ(psys::Utf16ToUtf8(filters->GetString(0).GetUTF16()), "<all>");
    EXPECT_EQ(psys::Utf16ToUtf8(filters->GetString(7).GetUTF16()), "Logo templates");
    EXPECT_EQ(count(kVariant), 0);
}

} // namespace documents_palette_host_test
