// The palette set of the login with the built plug-in in the headless host: the administrator logs
// in to a copy of the demo database, with the set his settings name or with the plug-in's own. A
// button whose action the set hides, or whose feature the login lacks, is neither shown nor in
// the button row; with the action or the feature it is there.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace palette_set_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The element list palette and its element bar: New element, Edit, Put components, Unplace,
// Select, Info, Activate deleted; the buttons that need a feature and the one after them.
constexpr WidgetID kElementList = 0xAD4C9, kNewElement = 0xAD529, kEdit = 0xAD52A, kPutComponents = 0xAD52B,
                   kInfo = 0xAD52E, kAllOfProject = 0xAD55E, kSimilar = 0xAD537, kLightTable = 0xAD539,
                   kSetRoot = 0xAD53A, kSplit = 0xAD55A, kMerge = 0xAD55B, kSuggestSplits = 0xAD561,
                   kSelectComponents = 0xAD52D;
// The palette set the settings name: one that hides the element list's Edit action.
constexpr int32_t kHiddenEditSet = 7399001;
// The image browser: the folder buttons of the image hierarchy, the delete button, the usage and
// metadata toggles.
constexpr WidgetID kImageBrowser = 0xAD4CF, kNewFolder = 0xAD54F, kEditTree = 0xAD550, kDeleteAssets = 0xAD547,
                   kUsageToggle = 0xAD5B9, kMetaDataToggle = 0xAD5BA;

class PaletteSetHostTest : public ::testing::Test {
protected:
    // The copy before the login: its switches and the profile's values.
    void StartWith(const std::vector<std::string> &statements, std::vector<testsupport::ProfileIniValue> values,
                   WidgetID palette = kElementList) {
        m_database = folder.Local("demo.db");
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        s_standin->CopyDemoDatabase(m_database);
        for (const std::string &sql : statements)
            testsupport::RunSql(m_database, sql);
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, std::move(values));
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
        host->ShowPanel(palette);
        host->RunIdle(kIdleStep);
        host->RunIdle(kIdleStep);
    }
    // The copy's palette set that the settings name, from its XML.
    static std::string SetRow(int32_t key, const std::u16string &xml) {
        return "INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad, uicuicb) VALUES (" + std::to_string(key) +
               ", 'Palette set', 2001, '2027-05-05 00:00:00', " + plugintest::PaletteSetBlob(xml) + ")";
    }
    void TearDown() override { plugintest::EndDeskSession(host, nullptr, m_env); }

    bool Shown(WidgetID id, WidgetID palette = kElementList) {
        IControlView *button = host->PanelWidget(palette, id);
        return button && button->IsVisible(0);
    }
    int32_t Left(WidgetID id) { return static_cast<int32_t>(host->PanelWidget(kElementList, id)->GetFrame().Left()); }
    int32_t Right(WidgetID id) {
        return static_cast<int32_t>(host->PanelWidget(kElementList, id)->GetFrame().Right());
    }

    testsupport::TempFolder folder{"vesk-palette-set-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// The settings name a set that hides Edit; element splitting is switched on, the similar
// elements service, the edition of the root elements and the split suggestions are not: Edit and
// the three are out of the element bar, its neighbours closing up, split and merge are in it.
TEST_F(PaletteSetHostTest, TheSetOfTheSettingsHidesItsActionsAndTheFeaturesOfTheLoginDecideTheRest) {
    const std::u16string xml = u"<?xml version=\"1.0\"?><uiconfig id=\"7399001\" name=\"No editing\"><controls>"
                               u"<view id=\"1\" name=\"Elements\" visible=\"1\"><action id=\"10035\" name=\"Edit\" "
                               u"visible=\"0\"/></view></controls></uiconfig>";
    ASSERT_NO_FATAL_FAILURE(StartWith(
        {"INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad, uicuicb) VALUES (" + std::to_string(kHiddenEditSet) +
             ", 'No editing', 2001, '2027-05-05 00:00:00', " + plugintest::PaletteSetBlob(xml) + ")",
         "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', 'ElementSplitEnabled', "
         "'1')"},
        {{"General", "PaletteSet", std::to_string(kHiddenEditSet)}}));
    ASSERT_TRUE(Shown(kNewElement)) << "the palette is laid out";
    EXPECT_FALSE(Shown(kEdit)) << "the set hides its action";
    const int32_t gap = Left(kInfo) - Right(kSelectComponents);
    EXPECT_EQ(Left(kPutComponents), Right(kNewElement) + gap) << "the row closes up behind New element";
    struct Case {
        const char *what;
        WidgetID id;
        bool shown;
    } cases[] = {{"similar elements (no service)", kSimilar, false},
                 {"set as root element (another edition)", kSetRoot, false},
                 {"split suggestions (switched off)", kSuggestSplits, false},
                 {"split element variants", kSplit, true},
                 {"merge element variants", kMerge, true}};
    for (const Case &c : cases)
        EXPECT_EQ(Shown(c.id), c.shown) << c.what;
    EXPECT_EQ(Left(kLightTable), Right(kAllOfProject) + gap) << "the light-table button takes the similar one's place";
}

// Without a set in the settings the plug-in's own applies: Edit is there, and so are the buttons
// whose switches the copy turns on, the similar elements with the services of the stand-in.
TEST_F(PaletteSetHostTest, ThePlugInsOwnSetShowsEveryActionAndTheButtonsOfTheLoginsFeatures) {
    ASSERT_NO_FATAL_FAILURE(StartWith(
        {"INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Features', "
         "'ElementSplitSuggestion', 'Y')",
         "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ServicesRegistry', 'ServicesURL', '" +
             s_standin->Here() + "/VeskWebServices/services')"},
        {}));
    EXPECT_TRUE(Shown(kEdit));
    EXPECT_TRUE(Shown(kSimilar)) << "the similar elements service is there";
    EXPECT_TRUE(Shown(kSuggestSplits)) << "the split suggestions are switched on";
    EXPECT_FALSE(Shown(kSplit)) << "element splitting is not";
    EXPECT_FALSE(Shown(kSetRoot));
    const int32_t gap = Left(kInfo) - Right(kSelectComponents);
    EXPECT_EQ(Left(kSimilar), Right(kAllOfProject) + gap);
    EXPECT_EQ(Left(kLightTable), Right(kSimilar) + gap);
}

// The image browser with the image hierarchy switched on and a set that hides the metadata toggle
// and the delete button by their actions: the folder buttons are in the bar, the delete button
// is not; the usage toggle alone sits at the right edge.
TEST_F(PaletteSetHostTest, TheImageBrowsersFolderButtonsFollowTheHierarchyAndItsTogglesTheSet) {
    const std::u16string xml = u"<?xml version=\"1.0\"?><uiconfig id=\"7399002\" name=\"Images\"><controls>"
                               u"<view id=\"5\" name=\"Images\" visible=\"1\"><action id=\"10148\" name=\"Meta\" "
                               u"visible=\"0\"/><action id=\"10142\" name=\"Delete\" visible=\"0\"/></view>"
                               u"</controls></uiconfig>";
    ASSERT_NO_FATAL_FAILURE(StartWith({SetRow(7399002, xml),
                                       "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', "
                                       "'EnableHierarchy', '1')"},
                                      {{"General", "PaletteSet", "7399002"}}, kImageBrowser));
    ASSERT_NE(host->Panel(kImageBrowser), nullptr);
    EXPECT_TRUE(Shown(kNewFolder, kImageBrowser)) << "the hierarchy is switched on";
    EXPECT_TRUE(Shown(kEditTree, kImageBrowser));
    EXPECT_FALSE(Shown(kDeleteAssets, kImageBrowser)) << "the set hides its action";
    EXPECT_FALSE(Shown(kMetaDataToggle, kImageBrowser)) << "the set hides its action";
    ASSERT_TRUE(Shown(kUsageToggle, kImageBrowser));
    const PMRect panel = host->Panel(kImageBrowser)->GetFrame();
    EXPECT_EQ(static_cast<int32_t>(host->PanelWidget(kImageBrowser, kUsageToggle)->GetFrame().Left()),
              static_cast<int32_t>(panel.Width()) - 33)
        << "alone at the right edge";
}

// Without the hierarchy the login's features leave the folder buttons out of the bar; the plug-in's
// own set shows the rest.
TEST_F(PaletteSetHostTest, WithoutTheHierarchyTheImageBrowserHasNoFolderButtons) {
    ASSERT_NO_FATAL_FAILURE(StartWith({}, {}, kImageBrowser));
    ASSERT_NE(host->Panel(kImageBrowser), nullptr);
    EXPECT_FALSE(Shown(kNewFolder, kImageBrowser));
    EXPECT_FALSE(Shown(kEditTree, kImageBrowser));
    ASSERT_TRUE(Shown(kDeleteAssets, kImageBrowser));
    EXPECT_TRUE(Shown(kMetaDataToggle, kImageBrowser));
    // Shown, the browser shows the list of its current view alone; the saved queries' controls
    // come and go with the criteria area.
    constexpr WidgetID kImageList = 0xAD529, kDetailList = 0xAD52A, kCriteriaStrip = 0xAD552, kFirstRowField = 0xAD553,
                       kHistoryBack = 0xAD5AD, kQueryName = 0xAD5B2, kQueryPopup = 0xAD5B3;
    EXPECT_NE(Shown(kImageList, kImageBrowser), Shown(kDetailList, kImageBrowser));
    for (int open = 0; open < 2; ++open) {
        const bool rows = Shown(kFirstRowField, kImageBrowser);
        for (const WidgetID id : {kHistoryBack, kQueryName, kQueryPopup})
            EXPECT_EQ(Shown(id, kImageBrowser), rows) << std::hex << id << " with the criteria " << rows;
        ASSERT_TRUE(host->ClickInPanel(kImageBrowser, kCriteriaStrip));
        host->RunIdle(kIdleStep);
        EXPECT_NE(Shown(kFirstRowField, kImageBrowser), rows) << "the strip opens and closes the criteria";
    }
}

// The documents palette with its out-of-date display and compression switched on; with withheld
// the settings name a set that withholds both actions. The refresh button beside them shows the
// palette is laid out.
constexpr WidgetID kDocuments = 709968, kOutOfDate = 710013, kCompress = 710014, kRefreshList = 710015;

class DocumentsPaletteSetHostTest : public PaletteSetHostTest {
protected:
    void StartDocuments(bool withheld) {
        constexpr int32_t kSet = 7399003;
        std::vector<std::string> statements = {
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DialogOptions', "
            "'DocumentListShowOutOfDate', '1')",
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Compressor', "
            "'CompressionEnabled', 'Y')"};
        std::vector<testsupport::ProfileIniValue> values;
        if (withheld) {
            statements.push_back(SetRow(
                kSet, u"<?xml version=\"1.0\"?><uiconfig id=\"7399003\" name=\"No upkeep\"><controls>"
                      u"<view id=\"81\" name=\"Documents\" visible=\"1\"><action id=\"10236\" "
                      u"name=\"Out-of-date\" visible=\"0\"/><action id=\"10237\" name=\"Compress\" "
                      u"visible=\"0\"/></view></controls></uiconfig>"));
            values.push_back({"General", "PaletteSet", std::to_string(kSet)});
        }
        ASSERT_NO_FATAL_FAILURE(StartWith(statements, std::move(values), kDocuments));
        ASSERT_TRUE(Shown(kRefreshList, kDocuments)) << "the palette is laid out";
    }
};

TEST_F(DocumentsPaletteSetHostTest, ASetWithholdingOutOfDateAndCompressKeepsBothButtonsHidden) {
    ASSERT_NO_FATAL_FAILURE(StartDocuments(true));
    EXPECT_FALSE(Shown(kOutOfDate, kDocuments));
    EXPECT_FALSE(Shown(kCompress, kDocuments));
}

TEST_F(DocumentsPaletteSetHostTest, ThePlugInsOwnSetShowsOutOfDateAndCompressWhenSwitchedOn) {
    ASSERT_NO_FATAL_FAILURE(StartDocuments(false));
    EXPECT_TRUE(Shown(kOutOfDate, kDocuments));
    EXPECT_TRUE(Shown(kCompress, kDocuments));
}

} // namespace palette_set_host_test
