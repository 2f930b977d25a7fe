// The customer edition with the plug-in in the headless host and the administrator logged in to a
// copy of the demo database switched to that edition (the central configuration's customer and
// its picture connector, in this copy only): its own job list over the edition's tables, set to
// done after its question, its job view, a symbol order opened in the edition's logo tree, the
// variant's placeholders put into a template's text frame, the variant put into it and read back
// from it, and the image browser, which offers its search there but finds nothing of its own.
// Only what the host holds, the messages the plug-in posts and the rows of the copy and of the
// server's database are looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace customer_edition_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The edition's job list and its controls.
constexpr WidgetID kJobs = 0xAD521, kJobList = 0xAD565, kRefresh = 0xAD566, kView = 0xAD567, kOpen = 0xAD568,
                   kDone = 0xAD569, kSalesLine = 0xAD56B, kMedium = 0xAD56D, kWeek = 0xAD56F, kPromotion = 0xAD571,
                   kFilter = 0xAD573, kSort = 0xAD575;
// The question's text and its Yes.
constexpr WidgetID kAlertText = 0xAD516, kAlertYes = 0x602;
// The job view's tabs and the lists of its two tabs.
constexpr WidgetID kViewTabs = 0xAD515, kGeneralList = 0xAD516, kDocumentList = 0xAD517;
// The logo palette with its tree, and the message that shows a symbol order in it.
constexpr WidgetID kLogos = 0xAD4E6, kLogoTree = 709917, kDunkaPlaceholders = 709921, kReadFromDoc = 709940,
                   kPutIntoDoc = 709942;
constexpr WidgetID kOkButton = 0x602;
constexpr int32_t kShowSymbolOrder = 1052, kVariantReplaced = 1056, kVariantRenamed = 1057, kVariantLockChanged = 1058;
// The image browser, its thumbnails and its search and import buttons.
constexpr WidgetID kBrowser = 0xAD4CF, kThumbnails = 0xAD529, kFind = 0xAD52B, kFindAdditional = 0xAD52C,
                   kSearchInResults = 0xAD52D, kImportLightTable = 0xAD536;

class CustomerEditionHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        testsupport::RunSql(m_database,
                            "UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfsecc = 'Admin' AND cnftagc = 'Customer';"
                            "UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfsecc = 'Images' AND cnftagc = 'Connector';"
                            // The administrator's user id of the edition's asset system.
                            "INSERT INTO rt_usrmgt (usrlogin, qelusrid) VALUES ('ADMIN', 15400052);"
                            // The edition's project types granted to the administrator.
                            "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, "
                            "obzflgi) VALUES (15400001, 0, 0, 0, 'ADMIN', 0, 0), (15400002, 0, 0, 0, 'ADMIN', 0, 0),"
                            "(15400100, 2, 0, 0, 'ADMIN', 0, 0), (15400102, 2, 0, 0, 'ADMIN', 0, 0), "
                            "(15400130, 2, 0, 0, 'ADMIN', 0, 0), (15400131, 2, 0, 0, 'ADMIN', 0, 0);"
                            // A template of the shelves.
                            "INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) "
                            "VALUES (15400900, 15400001, 0, 'Shelves template', 1, '', 0);"
                            // The red sun's stored layout: the apple's.
                            "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT 15400830, 3, 0, bloblob "
                            "FROM blo WHERE bloobjkeyi = 14800200 AND blotyps = 3 AND blokavkeyi = 14800011;"
                            // The catalogues' numbers as year and week.
                            "UPDATE kat SET katlf1i = 202600 + katlf1i WHERE katktykeyi = 15400001 AND katlf1i > 0;");
        PrepareDatabase();
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, Profile());
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }
    // Rows of the test's own copy before the login, and settings of the profile beyond it.
    virtual void PrepareDatabase() {}
    virtual std::vector<testsupport::ProfileIniValue> Profile() { return {}; }
    // A new document carrying the shelves template's slug, saved and opened again: the template
    // document in front.
    void OpenTemplateDocument() {
        constexpr int32_t kTemplateSlug = 22;
        IDataBase *built = host->NewDocument("Shelves template");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(built, plugintest::Record(kTemplateSlug).Int(15400900).Short(1).Short(2));
        const std::string file = folder.Local("shelves-template.indd");
        ASSERT_TRUE(host->SaveACopy(built, file));
        host->CloseDocument(built);
        std::string error;
        db = host->Open(file, &error);
        ASSERT_NE(db, nullptr) << error;
        for (int i = 0; i < 2; ++i)
            host->RunIdle(kIdleStep);
    }

    std::vector<std::string> Drawn(WidgetID panel, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(panel, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    std::vector<std::string> Entries(WidgetID panel, WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(panel, id), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }
    bool Shown(WidgetID panel, WidgetID id) {
        IControlView *widget = host->PanelWidget(panel, id);
        return widget && widget->IsVisible(0);
    }

    testsupport::TempFolder folder{"vesk-customer-edition-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *db = nullptr;
};

TEST_F(CustomerEditionHostTest, TheEditionsJobListSetsDoneViewsAndOpensASymbolOrder) {
    plugintest::FailOnAlerts(*host, "the login");

    // The edition's job list, not the standard one: its popups chain from the sales line, over
    // the catalogue types and catalogues granted to the user.
    ASSERT_NE(host->Panel(kJobs), nullptr) << host->DumpPanels();
    host->ShowPanel(kJobs);
    // Wide enough for the variant column.
    ASSERT_TRUE(host->ResizePanel(kJobs, 1400, 600));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the job list shown");
    EXPECT_EQ(Entries(kJobs, kSalesLine), (std::vector<std::string>{"VL north"}));
    EXPECT_EQ(Entries(kJobs, kMedium), (std::vector<std::string>{"Garden", "Print"})) << "no catalogue of Kitchen";
    EXPECT_EQ(Entries(kJobs, kWeek), (std::vector<std::string>{"<all>", "KW 1/2026", "KW 2/2026"}));
    EXPECT_EQ(Entries(kJobs, kFilter),
              (std::vector<std::string>{"<all>", "document jobs only", "symbol order jobs only"}));
    ASSERT_TRUE(host->ChooseInPanel(kJobs, kMedium, 1));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Entries(kJobs, kWeek), (std::vector<std::string>{"<all>", "KW 4/2026", "KW 5/2026"}));
    EXPECT_EQ(Entries(kJobs, kPromotion).size(), 3u) << ::testing::PrintToString(Entries(kJobs, kPromotion));

    // Every promotion of every week: the open document jobs of the two print catalogues and the
    // open symbol orders of the sales line's VL and of no VL; nothing done.
    ASSERT_TRUE(host->ClickInPanel(kJobs, kRefresh));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the refresh");
    const std::vector<std::string> rows = Drawn(kJobs, kJobList);
    const auto count = [&rows](const std::string &text) { return std::count(rows.begin(), rows.end(), text); };
    EXPECT_EQ(count("DOK"), 2) << ::testing::PrintToString(rows);
    EXPECT_EQ(count("SYM"), 2);
    EXPECT_EQ(count("Sun/Sun red"), 1);
    EXPECT_EQ(count("Sun/Sun blue"), 1);
    EXPECT_EQ(count("North"), 1);
    EXPECT_EQ(count("South"), 1);
    EXPECT_EQ(count("4/2026"), 1) << "the garden job's week";
    // By week, issue and page the document jobs come first.
    ASSERT_TRUE(host->ChooseInPanel(kJobs, kSort, 1));
    host->RunIdle(kIdleStep);
    {
        const std::vector<std::string> sorted = Drawn(kJobs, kJobList);
        const auto first = [&sorted](const char *kind) { return std::find(sorted.begin(), sorted.end(), kind); };
        EXPECT_LT(first("DOK"), first("SYM")) << ::testing::PrintToString(sorted);
        EXPECT_NE(first("SYM"), sorted.end());
    }

    // Set to done follows the qualification: the kitchen job's document belongs to nobody, the
    // garden job's to another user, the red sun's order is not delivered.
    const struct {
        const char16_t *row;
        bool done;
    } qualification[] = {{u"North", false}, {u"Sun/Sun red", false}, {u"South", true}, {u"Sun/Sun blue", true}};
    for (const auto &q : qualification) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, q.row));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(Shown(kJobs, kView)) << psys::Utf16ToUtf8(q.row);
        EXPECT_EQ(Shown(kJobs, kDone), q.done) << psys::Utf16ToUtf8(q.row);
    }
    // The kitchen's job chosen too (Ctrl-click): both are set to done after one question.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kJobs), kJobList, u"South", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Shown(kJobs, kDone));
    const std::string serverDatabase = s_standin.Folder() + "/users.db";
    // The job server's database is the suite's: the kitchen's job goes back in work at the end.
    struct KitchenInWorkAgain {
        std::string database;
        ~KitchenInWorkAgain() { testsupport::RunSql(database, "UPDATE auf SET aufstas = 2 WHERE aufkeyi = 15400401"); }
    } kitchenInWorkAgain{serverDatabase};
    std::vector<std::string> asked;
    host->ScriptDo([&asked](IWindow *dialog) {
        asked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAlertText)));
        hostsim::user::Click(dialog, kAlertYes);
    });
    s_standin->TakeSoapCalls();
    ASSERT_TRUE(host->ClickInPanel(kJobs, kDone));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(asked, (std::vector<std::string>{"Do you want to set the jobs to done?"}));
    // The job server sets each done in its database; the user becomes one of its recipients here.
    const std::vector<std::string> calls = s_standin->TakeSoapCalls();
    for (const char *job : {"15400411", "15400401"}) {
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [job](const std::string &call) {
                                    return call.rfind("JobsExtService.setJobsToDone(", 0) == 0 &&
                                           call.find("jobKeys=" + std::string(job) + ")") != std::string::npos;
                                }),
                  1)
            << job << ::testing::PrintToString(calls);
        EXPECT_EQ(testsupport::QueryText(serverDatabase, "SELECT aufstas FROM auf WHERE aufkeyi = " + std::string(job)),
                  "3")
            << job;
    }
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM afn WHERE afnaufkeyi = 15400411 AND "
                                                 "afnbnunamc = 'ADMIN'"),
              "1");
    plugintest::FailOnAlerts(*host, "set to done");

    // The view of a symbol order: its general tab with the order's rows.
    const auto view = [this](const char16_t *row, std::vector<std::string> &general,
                             std::vector<std::string> &document) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, row));
        host->RunIdle(kIdleStep);
        host->ScriptDo([&general, &document](IWindow *dialog) {
            for (const std::u16string &t : hostsim::user::DrawnTexts(dialog, kGeneralList))
                general.push_back(psys::Utf16ToUtf8(t));
            IControlView *tabs = hostsim::user::Find(dialog, kViewTabs);
            if (tabs && tabs->IsVisible(0) && hostsim::user::SelectTab(dialog, kViewTabs, 1))
                for (const std::u16string &t : hostsim::user::DrawnTexts(dialog, kDocumentList))
                    document.push_back(psys::Utf16ToUtf8(t));
            hostsim::user::PressDefault(dialog);
        });
        ASSERT_TRUE(host->ClickInPanel(kJobs, kView));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
    };
    const auto after = [](const std::vector<std::string> &texts, const std::string &label) {
        const auto at = std::find(texts.begin(), texts.end(), label);
        return at == texts.end() || at + 1 == texts.end() ? std::string("(none)") : *(at + 1);
    };
    {
        std::vector<std::string> general, document;
        ASSERT_NO_FATAL_FAILURE(view(u"Sun/Sun red", general, document));
        EXPECT_EQ(after(general, "ID"), "15400410") << ::testing::PrintToString(general);
        EXPECT_EQ(after(general, "Name"), "Order red sun");
        EXPECT_EQ(after(general, "From"), "ADMIN");
        EXPECT_EQ(after(general, "Status"), "New");
    }
    // The garden's document job: both tabs, "???" where the document has no row.
    {
        std::vector<std::string> general, document;
        ASSERT_NO_FATAL_FAILURE(view(u"North", general, document));
        EXPECT_EQ(after(general, "Name"), "Check garden") << ::testing::PrintToString(general);
        EXPECT_EQ(after(general, "Due date"), "01.02.2027 00:00:00");
        EXPECT_EQ(after(document, "ID"), "15400200") << ::testing::PrintToString(document);
        EXPECT_EQ(after(document, "Project"), "Garden print");
        EXPECT_EQ(after(document, "Variant"), "North");
        EXPECT_EQ(after(document, "Page"), "3 - 6");
        EXPECT_EQ(after(document, "Working plan"), "???");
        EXPECT_EQ(after(document, "Asset order status"), "2 of 3 assets are available");
        EXPECT_EQ(after(document, "User"), "EDITOR");
    }
    plugintest::FailOnAlerts(*host, "the views");
    // Opening a symbol order shows the logo palette and posts the order's sales line for it.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Sun/Sun red"));
    host->RunIdle(kIdleStep);
    {
        plugintest::PostedMessageLog posted;
        ASSERT_TRUE(posted.Watching());
        ASSERT_TRUE(host->ClickInPanel(kJobs, kOpen));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(posted.Count(kShowSymbolOrder), 1) << ::testing::PrintToString(posted.Ids());
    }
    EXPECT_TRUE(host->IsPanelShown(kLogos));
    // The palette was shown before the login switched it to the edition: its tree is the
    // edition's, on the sales line's VL folder, opened down to the ordered logo's variants.
    EXPECT_EQ(Drawn(kLogos, kLogoTree),
              (std::vector<std::string>{"Dunka shelves", "Sun", "Sun blue", "Sun own", "Sun red"}));
    EXPECT_EQ(host->HighlightedTextsInPanel(kLogos, kLogoTree), (std::vector<std::u16string>{u"Sun red"}));
    plugintest::FailOnAlerts(*host, "the symbol order opened");

    // In a template of the shelves, the ordered variant's placeholders go into the one selected
    // text frame, before its text.
    ASSERT_NO_FATAL_FAILURE(OpenTemplateDocument());
    const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(20, 20, 220, 120));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = host->StoryOf(db, frame);
    ASSERT_TRUE(host->SetStoryText(db, story, u"Shelf"));
    ASSERT_TRUE(host->SelectItems(db, {frame}));
    host->RunIdle(kIdleStep);
    // Shown again over the document, the palette's tree starts closed; the user opens it down to
    // the variant.
    host->HidePanel(kLogos);
    host->ShowPanel(kLogos);
    host->RunIdle(kIdleStep);
    for (const char16_t *node : {u"Dunka shelves", u"Sun"}) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, node, 2));
        host->RunIdle(kIdleStep);
    }
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Sun red"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kLogos, kLogoTree), (std::vector<std::u16string>{u"Sun red"}));
    IControlView *insert = host->PanelWidget(kLogos, kDunkaPlaceholders);
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(insert->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kLogos, kDunkaPlaceholders));
    host->RunIdle(kIdleStep);
    // The variant's placeholders of the first kind, by their numbers; the third is of another kind.
    EXPECT_EQ(psys::Utf16ToUtf8(host->StoryText(db, story)), "#Height# #Width#Shelf\r") << "the end of the story stays";
    plugintest::FailOnAlerts(*host, "the placeholders");

    // "Put into document" places the variant's stored layout, its items carrying the variant and
    // its logo.
    const std::vector<UID> before = hostsim::HostLayout::GetChildren(db, host->LayerOf(db));
    IControlView *put = host->PanelWidget(kLogos, kPutIntoDoc);
    ASSERT_NE(put, nullptr);
    EXPECT_TRUE(put->IsEnabled());
    ASSERT_TRUE(host->ClickInPanel(kLogos, kPutIntoDoc));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the variant put into the document");
    const std::vector<UID> placed = hostsim::HostLayout::GetChildren(db, host->LayerOf(db));
    ASSERT_EQ(placed.size(), before.size() + 1) << host->Dump(db);
    // 15400830 and 15400810 as the slug writes them.
    EXPECT_NE(host->Dump(db).find("00eaff7e00eaff6a"), std::string::npos) << host->Dump(db);

    // "Read from doc." with the placed item selected replaces the chosen variant without asking
    // (the edition offers no new variant here): the variant dialog's OK stores the layout again.
    const std::vector<UID> added = [&] {
        std::vector<UID> items;
        for (const UID item : placed)
            if (std::find(before.begin(), before.end(), item) == before.end())
                items.push_back(item);
        return items;
    }();
    ASSERT_EQ(added.size(), 1u);
    // Its records: the logo slug and, in a template document, the layout instance; no component
    // slug of the stored layout stays.
    const auto kinds = [&] {
        std::vector<uint32_t> found;
        plugintest::ForEachItemRecord(db, added.front(), [&](const uint8_t *bytes, int32_t size) {
            if (size >= 4)
                found.push_back(plugintest::RecordValue(std::vector<uint8_t>(bytes, bytes + size), 0, 4));
            return true;
        });
        std::sort(found.begin(), found.end());
        return found;
    };
    constexpr uint32_t kLogoSlug = 25, kInstanceSlug = 27;
    EXPECT_EQ(kinds(), (std::vector<uint32_t>{kLogoSlug, kInstanceSlug}));
    ASSERT_TRUE(host->SelectItems(db, {added.front()}));
    host->RunIdle(kIdleStep);
    IControlView *read = host->PanelWidget(kLogos, kReadFromDoc);
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->IsEnabled());
    const std::string versionOf = "SELECT lvavnrs FROM lva WHERE lvakeyi = 15400830";
    const std::string versionBefore = testsupport::QueryText(m_database, versionOf);
    host->ScriptClick(kOkButton);
    {
        plugintest::PostedMessageLog posted;
        ASSERT_TRUE(posted.Watching());
        ASSERT_TRUE(host->ClickInPanel(kLogos, kReadFromDoc));
        host->RunIdle(kIdleStep);
        // Name and lock kept: only the replacement is told.
        EXPECT_EQ(posted.Count(kVariantReplaced), 1) << ::testing::PrintToString(posted.Ids());
        EXPECT_EQ(posted.Count(kVariantRenamed) + posted.Count(kVariantLockChanged), 0);
    }
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the variant dialog ran";
    plugintest::FailOnAlerts(*host, "the variant read back from the document");
    EXPECT_EQ(versionBefore, "3");
    EXPECT_EQ(testsupport::QueryText(m_database, versionOf), "4") << "replaced: one version more";
    // The item's slug: 15400830 and 15400810 with the new version 4.
    EXPECT_NE(host->Dump(db).find("00eaff7e00eaff6a0004"), std::string::npos) << host->Dump(db);
    EXPECT_EQ(kinds(), (std::vector<uint32_t>{kLogoSlug, kInstanceSlug}));

    // Read back together with the text frame, the variant's placeholders are checked after the
    // save: a token is the text between two "#", each taken once, and a "#" without its partner
    // ends the story's scan, so "#Height# and #Width##Height# #Dep" names only the variant's own
    // Height and Width. A placeholder of another kind (Depth) is told, and the variant is saved
    // all the same.
    struct Reading {
        const char16_t *text;
        std::vector<std::string> told;
    };
    const Reading readings[] = {
        {u"#Height# and #Width##Height# #Dep", {}},
        {u"#Height# and #Depth#",
         {"The symbol cant be read out because its placeholder differs from the order. Please check if placeholders "
          "are spelt incorrectly or if new placeholders have been inserted."}},
    };
    int32_t version = 4;
    for (const Reading &reading : readings) {
        ASSERT_TRUE(host->SetStoryText(db, story, reading.text));
        ASSERT_TRUE(host->SelectItems(db, {frame, added.front()}));
        host->RunIdle(kIdleStep);
        std::vector<std::string> told;
        host->ScriptClick(kOkButton);
        if (!reading.told.empty())
            host->ScriptDo([&told](IWindow *alert) {
                told.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kAlertText)));
                hostsim::user::Click(alert, kOkButton);
            });
        ASSERT_TRUE(host->ClickInPanel(kLogos, kReadFromDoc));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << psys::Utf16ToUtf8(reading.text);
        plugintest::FailOnAlerts(*host, "the placeholders checked after the save");
        EXPECT_EQ(told, reading.told) << psys::Utf16ToUtf8(reading.text);
        EXPECT_EQ(testsupport::QueryText(m_database, versionOf), std::to_string(++version))
            << "saved: " << psys::Utf16ToUtf8(reading.text);
    }

    // Opening the garden's document job: its document has no equivalent in another variant, so
    // the file of the job's own variant is fetched from the file server, locked for the user and
    // opened.
    {
        constexpr int32_t kGarden = 15400200, kGardenLayout = 15400210, kGardenFile = 15400220, kNorth = 15400170;
        // Freed, its layout on the tableware template, in this copy.
        testsupport::RunSql(m_database, "UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi = 15400220;"
                                        "UPDATE dva SET dvavgbkeyi = 16500050 WHERE dvakeyi = 15400210;");
        IDataBase *built = host->NewDocument("Garden print");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, plugintest::Record(20).Int(kGarden).Int(kGardenLayout).Int(kGardenFile).Int(kNorth).Short(1));
        // The server's store is the suite's: the file goes again at the end.
        struct StoredOnlyHere {
            std::string folder;
            ~StoredOnlyHere() {
                std::error_code error;
                std::filesystem::remove_all(folder, error);
            }
        } stored{s_standin.Folder() + "/store/doc/" + std::to_string(kGardenFile)};
        std::filesystem::create_directories(stored.folder);
        ASSERT_TRUE(host->SaveACopy(built, stored.folder + "/v4"));
        host->CloseDocument(built);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"North"));
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(Shown(kJobs, kOpen));
        // The document's status grants no local save: the open tells the user so.
        std::vector<std::string> notes;
        plugintest::AnswerDefault(*host, kAlertText, notes);
        ASSERT_TRUE(host->ClickInPanel(kJobs, kOpen));
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        EXPECT_EQ(notes,
                  std::vector<std::string>{"You are not permitted to edit this document. Changes will not be saved."});
        IDataBase *opened = host->FrontDocument();
        ASSERT_NE(opened, nullptr);
        ASSERT_NE(opened, db) << "the job's document did not open";
        EXPECT_NE(host->FileOf(opened).find("k15400220v4"), std::string::npos) << host->FileOf(opened);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT dvfbenc FROM dvf WHERE dvfkeyi = 15400220"), kUser);
        plugintest::FailOnAlerts(*host, "the document job opened");
        host->CloseDocument(opened);
        host->RunIdle(kIdleStep);
    }
    host->HidePanel(kJobs);

    // The image browser of the edition: the customer connector answers the search, so "Find" and
    // "Find additional" are offered, but nothing that makes or copies assets. The browser has no
    // criteria there: "Find" runs no search, opens no dialog and leaves the light table empty.
    ASSERT_NE(host->Panel(kBrowser), nullptr);
    host->ShowPanel(kBrowser);
    host->RunIdle(kIdleStep);
    const auto enabled = [this](WidgetID id) {
        IControlView *button = host->PanelWidget(kBrowser, id);
        return button && button->IsEnabled();
    };
    EXPECT_TRUE(enabled(kFind));
    EXPECT_TRUE(enabled(kFindAdditional));
    EXPECT_FALSE(enabled(kSearchInResults)) << "nothing listed";
    EXPECT_FALSE(enabled(kImportLightTable)) << "the customer connector makes no assets";
    // Nor the strip that would open criteria, nor the saved queries' controls.
    for (const WidgetID id : {0xAD552, 0xAD5AD, 0xAD5AE, 0xAD5AF, 0xAD5B0, 0xAD5B1, 0xAD5B2, 0xAD5B3}) {
        IControlView *control = host->PanelWidget(kBrowser, id);
        EXPECT_TRUE(control && !control->IsVisible(0)) << std::hex << id;
    }
    const size_t dialogsBefore = host->UI().GetDialogs().size();
    ASSERT_TRUE(host->ClickInPanel(kBrowser, kFind));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->UI().GetDialogs().size(), dialogsBefore) << "the browser's Find opened a dialog";
    EXPECT_TRUE(host->DrawnTextsInPanel(kBrowser, kThumbnails).empty());
    EXPECT_TRUE(enabled(kFind));
    EXPECT_FALSE(enabled(kSearchInResults));
    plugintest::FailOnAlerts(*host, "the image browser");
}

// A palette set that withholds the job list's refresh action: with a sales line, a medium, a
// filter and a sort chosen the refresh button stays hidden; the set leaves the popups.
class EditionJobsWithoutRefreshHostTest : public CustomerEditionHostTest {
protected:
    static constexpr int32_t kSet = 7399301;
    void PrepareDatabase() override {
        const std::u16string xml = u"<?xml version=\"1.0\"?><uiconfig id=\"7399301\" name=\"No refresh\"><controls>"
                                   u"<view id=\"59\" name=\"Jobs\" visible=\"1\"><action id=\"10165\" "
                                   u"name=\"Refresh\" visible=\"0\"/></view></controls></uiconfig>";
        testsupport::RunSql(m_database, "INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad, uicuicb) VALUES (" +
                                            std::to_string(kSet) + ", 'No refresh', 2001, '2027-05-05 00:00:00', " +
                                            plugintest::PaletteSetBlob(xml) + ")");
    }
    std::vector<testsupport::ProfileIniValue> Profile() override {
        return {{"General", "PaletteSet", std::to_string(kSet)}};
    }
};

TEST_F(EditionJobsWithoutRefreshHostTest, TheSetKeepsTheRefreshButtonHidden) {
    ASSERT_NE(host->Panel(kJobs), nullptr) << host->DumpPanels();
    host->ShowPanel(kJobs);
    ASSERT_TRUE(host->ResizePanel(kJobs, 1400, 600));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ChooseInPanel(kJobs, kMedium, 1));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(Shown(kJobs, kMedium));
    EXPECT_FALSE(Shown(kJobs, kRefresh)) << "the set withholds its action";
}

// The sun's own variant, an image of the edition's asset system, put into the shelves template:
// the asset system hands out a placement id for it (its image, its kind, the user), and the new
// box's image record carries that id, not the image's key; the id's paths are the image's.
TEST_F(CustomerEditionHostTest, AnImagePutIntoATemplateCarriesTheEditionsNewPlacementId) {
    plugintest::FailOnAlerts(*host, "the login");
    constexpr int32_t kSunOwn = 15400832, kOrderUser = 15400052, kImageSlug = 1;
    // The placement id the edition's procedure hands out next, one above the highest there is.
    const std::string next = testsupport::QueryText(m_database, "SELECT MAX(pcsid) + 1 FROM wfs_pcsmgt");
    ASSERT_FALSE(next.empty());
    std::u16string picture;
    ASSERT_TRUE(psys::MapToWindowsPath(s_standin.Folder() + "/store/dunka/15401004.png", picture));
    const std::string file = psys::Utf16ToUtf8(picture);
    testsupport::RunSql(m_database, "INSERT INTO wfs_imgmgt (glbimgid, reftype, glbimgdisp, glbimgsrch, vlnum) VALUES (" +
                                        std::to_string(kSunOwn) + ", 1, 'Sun own', 'SUN OWN', 7);"
                                        "INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (" +
                                        std::to_string(kSunOwn) + ", 2, '" + file + "'), (" + std::to_string(kSunOwn) +
                                        ", 3, '" + file + "'), (" + next + ", 1, '" + file + "');");
    ASSERT_NO_FATAL_FAILURE(OpenTemplateDocument());
    host->ShowPanel(kLogos);
    host->RunIdle(kIdleStep);
    for (const char16_t *node : {u"Dunka shelves", u"Sun"}) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, node, 2)) << Drawn(kLogos, kLogoTree).size();
        host->RunIdle(kIdleStep);
    }
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kLogos, kLogoTree, u"Sun own"));
    host->RunIdle(kIdleStep);
    IControlView *put = host->PanelWidget(kLogos, kPutIntoDoc);
    ASSERT_NE(put, nullptr);
    ASSERT_TRUE(put->IsEnabled());
    const std::vector<UID> before = hostsim::HostLayout::GetChildren(db, host->LayerOf(db));
    ASSERT_TRUE(host->ClickInPanel(kLogos, kPutIntoDoc));
    host->RunIdle(kIdleStep);
    plugintest::FailOnAlerts(*host, "the image put into the template");
    const std::vector<UID> after = hostsim::HostLayout::GetChildren(db, host->LayerOf(db));
    ASSERT_EQ(after.size(), before.size() + 1) << host->Dump(db);
    std::vector<int32_t> keys;
    plugintest::ForEachItemRecord(db, after.back(), [&](const uint8_t *bytes, int32_t size) {
        const std::vector<uint8_t> record(bytes, bytes + size);
        if (size >= 8 && plugintest::RecordValue(record, 0, 4) == kImageSlug)
            keys.push_back(int32_t(plugintest::RecordValue(record, 4, 4)));
        return true;
    });
    EXPECT_EQ(keys, std::vector<int32_t>{std::stoi(next)}) << "the image's key is " << kSunOwn * 10 + 1;
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT bldid || ',' || pcstyp || ',' || usrid FROM wfs_pcsmgt "
                                                 "WHERE pcsid = " + next),
              std::to_string(kSunOwn) + ",1," + std::to_string(kOrderUser));

    // Put in again: the asset system knows no file of the next id, the placing fails and is
    // told, and the id goes again; the template keeps what it had.
    const std::string again = std::to_string(std::stoi(next) + 1);
    std::vector<std::string> told;
    plugintest::AnswerDefault(*host, kAlertText, told);
    ASSERT_TRUE(host->ClickInPanel(kLogos, kPutIntoDoc));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(told, std::vector<std::string>{"Asset path is empty."});
    EXPECT_EQ(hostsim::HostLayout::GetChildren(db, host->LayerOf(db)).size(), after.size());
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM wfs_pcsmgt WHERE pcsid >= " + again), "0");
}

// In the edition an image component is edited only in its asset system: in the garden's print
// document the element list offers "Edit" for the chair's text but not for its picture.
TEST_F(CustomerEditionHostTest, TheElementListOffersNoEditForAnImageComponentOfTheEdition) {
    plugintest::FailOnAlerts(*host, "the login");
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kEdit = 0xAD541;
    constexpr int32_t kGarden = 15400200, kGardenLayout = 15400210, kGardenFile = 15400220, kNorth = 15400170;
    testsupport::RunSql(m_database,
                        "UPDATE dvf SET dvfbenc = NULL, dvfvnrs = 1 WHERE dvfkeyi = 15400220;"
                        // Out of the workflow, the document may be edited.
                        "DELETE FROM wfs WHERE wfswobkeyi = 15400300; DELETE FROM wob WHERE wobkeyi = 15400300;"
                        "UPDATE dva SET dvavgbkeyi = 16500050 WHERE dvakeyi = 15400210;"
                        "UPDATE kom SET komtyps = 3, komkavkeyi = 15400170 WHERE komkeyi = 15400510;"
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc) VALUES "
                        "(15400511, 15400170, 15400500, 2, 1, 'Chair text');");
    IDataBase *built = host->NewDocument("Garden print");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(
        built, plugintest::Record(20).Int(kGarden).Int(kGardenLayout).Int(kGardenFile).Int(kNorth).Short(1));
    // The server's store is the suite's: the file goes again at the end.
    struct StoredOnlyHere {
        std::string folder;
        ~StoredOnlyHere() {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        }
    } stored{s_standin.Folder() + "/store/doc/" + std::to_string(kGardenFile)};
    ASSERT_NO_FATAL_FAILURE(
        plugintest::OpenFromDesktop(*host, folder, s_standin, built, kGardenFile, kGardenLayout, kNorth, db));
    ASSERT_NE(db, nullptr);
    plugintest::FailOnAlerts(*host, "the document opened");
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    const auto clickHolding = [&](WidgetID list, const std::string &part) {
        for (const std::string &text : Drawn(kElementList, list))
            if (text.find(part) != std::string::npos) {
                EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, list, psys::Utf8ToUtf16(text))) << text;
                host->RunIdle(kIdleStep);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(clickHolding(kElementTree, "Dunka chair")) << ::testing::PrintToString(Drawn(kElementList, kElementTree))
        ;
    const auto editable = [&] {
        IControlView *button = host->PanelWidget(kElementList, kEdit);
        return button && button->IsEnabled();
    };
    ASSERT_TRUE(clickHolding(kCompList, "Chair")) << ::testing::PrintToString(Drawn(kElementList, kCompList));
    EXPECT_TRUE(editable()) << "the chair's text";
    ASSERT_TRUE(clickHolding(kCompList, "Dunka")) << ::testing::PrintToString(Drawn(kElementList, kCompList));
    EXPECT_FALSE(editable()) << "the chair's picture";
}

} // namespace customer_edition_host_test
