// The tables palette of the built plug-in module in the headless host, with the editor logged in
// to a copy of the demo database: the tableware price list built through the plug-in's own record
// commands, the caret put into the dinner set's text, and the palette clicked as the user clicks
// it. Only what the host holds is looked at: the palette's widgets, the story, the database.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace tables_palette_session_host_test {

using plugintest::Range;
using plugintest::Record;
using testsupport::ScopedEnv;

// The administrator may change the price list, which has no workflow object.
const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr int16_t kEnglishHost = 5;
constexpr uint64_t kIdleStep = 500;
// The command file is read five seconds after the first idle.
constexpr uint64_t kCommandPoll = 5000;

// The tableware price list: document, layout variant, variant file, project variant; the dinner
// set and its text component.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300;
constexpr int32_t kBase = 16500011, kDinnerSet = 16500101, kComponent = 16500300;

// The palette and its controls.
constexpr WidgetID kPalette = 709885;
constexpr WidgetID kInsertUpdate = 709917, kCreateDirect = 709918, kNew = 709919, kDuplicate = 709920, kDelete = 709921,
                   kReadFromDocument = 709922, kEdit = 709923, kMergeCells = 709929;
constexpr WidgetID kSelectInDocument = 709928;
constexpr WidgetID kGroup = 709910, kSelect = 709912, kMatrix = 709914, kFormat = 709916;
// The project type's matrix for the element's data.
const char *const kPaletteMatrix = "Prices of the palette";
// The insert dialog: arrangement, count, headline and delimiter; the arrangement's wrap entry.
constexpr WidgetID kTabStops = 709911;
constexpr WidgetID kInsertDialog = 709405, kArrangement = 709918, kCount = 709919, kHeadline = 709922,
                   kDelimiter = 709913, kOkButton = 0x602;
constexpr int32_t kWrap = 0;

constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;

class TablesPaletteSessionHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(s_standin.Start("vesk-tables-session-standin", kUser, kPassword)); }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        plugintest::SetUnattendedHostEnv(folder, 1800000000, m_env);
        // The user at the desk: palettes are made, the stored login logs in at the start.
        m_env.push_back(std::make_unique<ScopedEnv>("VESK_AUTOMATION", "0"));
        WriteProfile();
        host = std::make_unique<testsupport::HostDriver>();
        host->SetUserInterfaceLocale(kEnglishHost);
        // The start installs the plug-in's workspaces under the host's own folder.
        std::filesystem::create_directories(folder.Local("app"));
        host->SetAppFolder(folder.Local("app"));
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);

        ASSERT_EQ(Query("SELECT COUNT(*) FROM epr"), "1") << "nobody logged in";
    }
    void TearDown() override {
        if (db && host && host->IsOpen(db))
            host->CloseDocument(db);
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    void WriteProfile() {
        testsupport::ProfileDatabase entry;
        entry.name = "demo";
        entry.driver = m_database;
        entry.serviceUrl = s_standin->Here() + "/VeskWebServices/services";
        entry.authUrl = s_standin->Here() + "/auth/AuthService";
        entry.sso = true;
        testsupport::TestProfile profile(folder.Local("profile"));
        std::filesystem::create_directories(folder.Local("cache"));
        std::u16string cache;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
        std::string error;
        ASSERT_TRUE(profile.WriteIni(
            kUser, kPassword,
            {{"General", "DefaultConfiguration", "demo"}, {"General", "CachePath", psys::Utf16ToUtf8(cache)}}, error))
            << error;
        ASSERT_TRUE(profile.WriteDatabaseConfig({entry}, error)) << error;
    }

    // The price list with its document slug and one text frame holding the dinner set's text
    // component, stored as version 1 of its variant file on the file server.
    void StorePriceList(const std::u16string &text) {
        IDataBase *built = host->NewDocument("Tableware prices");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(kPriceList).Int(kPriceListLayout).Int(kPriceListFile).Int(kBase).Short(1));
        const UID frame = host->TextFrame(built, host->LayerOf(built), PMRect(0, 0, 400, 400));
        const UID text_story = host->StoryOf(built, frame);
        ASSERT_TRUE(host->SetStoryText(built, text_story, text));
        plugintest::MarkStory(built, text_story,
                              Record(IxMarkType::KomMark).Int(kComponent).Int(kDinnerSet).Int(kBase).Short(1),
                              IxMarkType::KomMark, 0, int32_t(text.size()));
        const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(kPriceListFile);
        std::filesystem::create_directories(files);
        ASSERT_TRUE(host->SaveACopy(built, files + "/v1"));
        host->CloseDocument(built);
    }
    // The user's open of the price list, as the desktop hands it over in the command file; the
    // documents module opens it on its queue's message.
    void OpenPriceList(const std::u16string &text) {
        StorePriceList(text);
        ASSERT_FALSE(HasFatalFailure());
        std::filesystem::create_directories(folder.Local("home/zentavia"));
        std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
            << "cmd=OpenDoc&dvakey=" << kPriceListLayout << "&kavkey=" << kBase << "\r\n";
        host->RunIdle(kIdleStep);
        host->RunIdle(kCommandPoll);
        host->RunIdle(kIdleStep);
        db = host->FrontDocument();
        ASSERT_NE(db, nullptr) << "the price list did not open";
        ASSERT_EQ(Query("SELECT dvfbenc FROM dvf WHERE dvfkeyi = " + std::to_string(kPriceListFile)), kUser);
        const std::vector<UID> spreads = host->Spreads(db);
        ASSERT_FALSE(spreads.empty());
        story = FirstStory();
        ASSERT_NE(story, kInvalidUID);
        ASSERT_EQ(Text(), text);
        // The opened document's preparation, queued for it, takes the selection tool.
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        host->ShowPanel(kPalette);
        ASSERT_TRUE(host->IsPanelShown(kPalette));
    }
    UID FirstStory() {
        for (UID spread : host->Spreads(db))
            for (UID layer : hostsim::HostLayout::GetSpreadLayers(db, spread))
                for (UID item : hostsim::HostLayout::GetChildren(db, layer))
                    if (UID found = host->StoryOf(db, item); found != kInvalidUID)
                        return found;
        return kInvalidUID;
    }
    // The text tool's caret in the story.
    void Caret(int32_t at) {
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
        hostsim::ui::SelectText(UIDRef(db, story), at, at);
        host->RunIdle(kIdleStep);
    }
    bool Enabled(WidgetID id) {
        IControlView *view = host->PanelWidget(kPalette, id);
        return view && view->IsEnabled();
    }
    std::vector<std::string> Entries(WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kPalette, id),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }
    std::u16string Text() { return plugintest::StoryText(db, story); }

    // The popup's entry of that name chosen as the user chooses it.
    void Choose(WidgetID popup, const std::string &entry) {
        const std::vector<std::string> names = Entries(popup);
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == entry) {
                ASSERT_TRUE(host->ChooseInPanel(kPalette, popup, int32_t(i)));
                host->RunIdle(kIdleStep);
                return;
            }
        FAIL() << "no entry " << entry << " in " << ::testing::PrintToString(names);
    }
    // The buttons of the row that are enabled, in the row's order.
    std::vector<WidgetID> EnabledButtons() {
        std::vector<WidgetID> out;
        for (WidgetID id : {kInsertUpdate, kSelectInDocument, kCreateDirect, kNew, kDuplicate, kDelete,
                            kReadFromDocument, kEdit, kMergeCells})
            if (Enabled(id))
                out.push_back(id);
        return out;
    }
    std::vector<Range> TableMarks() { return plugintest::StoryMarks(db, story, IxMarkType::TableMark); }
    // Insert clicked with the matrix chosen; the insert dialog answered as the user answers it:
    // wrapped into two, tab stops off and the delimiter typed.
    void InsertThroughTheDialog() {
        Choose(kMatrix, kPaletteMatrix);
        host->ScriptDo([this](IWindow *window) {
            m_dialogs.push_back(window && window->GetDialogPanel() ? window->GetDialogPanel()->GetWidgetID() : 0);
            hostsim::user::Choose(window, kArrangement, kWrap);
            hostsim::user::Choose(window, kCount, 1);
            m_counts.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(window, kCount)));
            // The price list's data give no field-name headline to offer.
            IControlView *headline = hostsim::user::Find(window, kHeadline);
            m_headlineEnabled = headline && headline->IsEnabled();
            hostsim::user::Click(window, kTabStops);
            hostsim::user::Type(window, kDelimiter, u"R&D");
            hostsim::user::Click(window, kOkButton);
        });
        ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the insert dialog was not shown";
    }

    testsupport::TempFolder folder{"vesk-tables-session-host"};
    std::string m_database;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    std::vector<WidgetID> m_dialogs;
    std::vector<std::string> m_counts;
    bool m_headlineEnabled = true;
    static servicestest::SuiteStandin s_standin;
};

servicestest::SuiteStandin TablesPaletteSessionHostTest::s_standin;

// With the caret in the dinner set's text the palette lists the element's grouping fields, the
// project type's matrices for the element's data and the template's formats of the chosen
// matrix; the buttons follow what the caret stands on and what is chosen.
TEST_F(TablesPaletteSessionHostTest, WithTheCaretInTheElementsTextThePaletteOffersWhatTheCaretAndTheChoiceAllow) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    EXPECT_EQ(Entries(kGroup), std::vector<std::string>{""}) << "no grouping is the first choice";
    EXPECT_EQ(Entries(kSelect), std::vector<std::string>{""});
    EXPECT_EQ(Entries(kMatrix), (std::vector<std::string>{"", kPaletteMatrix}));
    EXPECT_EQ(Entries(kFormat), std::vector<std::string>{""});
    struct Case {
        const char *situation;
        std::vector<WidgetID> enabled;
    };
    const Case cases[] = {
        {"caret, nothing chosen", {kCreateDirect, kNew}},
        {"caret, matrix chosen", {kInsertUpdate, kCreateDirect, kNew, kDuplicate, kDelete, kEdit}},
        {"caret on the placed table",
         {kInsertUpdate, kSelectInDocument, kNew, kDuplicate, kDelete, kReadFromDocument, kEdit}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        if (c.situation == cases[1].situation)
            Choose(kMatrix, kPaletteMatrix);
        if (c.situation == cases[2].situation) {
            InsertThroughTheDialog();
            ASSERT_EQ(TableMarks().size(), 1u);
            Caret(TableMarks()[0].start + 1);
        }
        EXPECT_EQ(EnabledButtons(), c.enabled);
    }
}

// Insert without a stored format asks the insert dialog for the layout: the table stands in the
// story under one table mark with the delimiter as typed, and one undo takes it away.
TEST_F(TablesPaletteSessionHostTest, InsertAsksTheDialogForTheLayoutAndOneUndoTakesTheTableAway) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    const std::u16string before = Text();
    InsertThroughTheDialog();
    EXPECT_EQ(m_dialogs, std::vector<WidgetID>{kInsertDialog});
    EXPECT_FALSE(m_headlineEnabled);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_NE(Text().find(u"R&D"), std::u16string::npos) << psys::Utf16ToUtf8(Text());
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(TableMarks().empty());
    EXPECT_EQ(Text(), before);
}

} // namespace tables_palette_session_host_test
