// The automation engine of the built plug-in in the headless host's automation mode, on a copy of
// the demo database behind the stand-in server: the late start with its login, dated log and
// settings dump, and the quit; one job through the whole chain on the flyer from the file
// server, with the queue palette; the open and its preparation; rows an earlier run left in work,
// locked and mailed; the reconnect to the web services; a flyer locked by another user and a
// fetched file the host cannot open.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "platform/hostsim/ui/HostTools.h"
#include "tests/plugin/host/AutomationHostFixture.h"
#include "tests/plugin/host/PostedMessageLog.h"

namespace automation_host_test {

using automationhost::AutomationHostFixture;
using automationhost::QueueRow;

class AutomationHostTest : public AutomationHostFixture {};

// The late start logs in with the INI's credentials, reads the central settings, opens the dated
// log named from the pinned local time (a byte-order mark, CR LF lines) and logs the login, the
// start and the settings dump; the central clamp of the merge check interval holds. Quitting
// writes "Automat Settings" back: the credentials as they were scrambled (the same login), never
// a password in clear. The next session's lines follow in the same log.
TEST_F(AutomationHostTest, TheLateStartLogsInAndDumpsTheSettingsAndTheQuitWritesThemBackScrambled) {
    SetCentral("Automat", "VariantPDFMergeCheckInterval", "2");
    std::vector<testsupport::ProfileIniValue> settings = MailSettings();
    settings.push_back({"Automat Settings", "JobKeys_NoGUI", "40,12"});
    settings.push_back({"Automat Settings", "JobsPerPackage", "3"});
    WriteProfile(settings);
    const std::string ini = testsupport::TestProfile(Profile()).IniFile();
    const auto read = [&ini] {
        std::ifstream file(ini, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    const auto value = [](const std::string &text, const std::string &key) {
        const size_t section = text.find("[Automat Settings]");
        const size_t at = section == std::string::npos ? section : text.find("\n" + key + "=", section);
        if (at == std::string::npos)
            return std::string("-");
        const size_t begin = at + key.size() + 2;
        return text.substr(begin, text.find_first_of("\r\n", begin) - begin);
    };
    const std::string before = read();
    Load();
    ASSERT_TRUE(IdleUntilLogged("Starting the Automat", 20)) << Log();
    // The element data module makes no element list without a user at the screen, the mobile
    // module neither its palette nor its overlay tool.
    EXPECT_EQ(host->Panel(0xAD4C9), nullptr);
    EXPECT_EQ(host->Panel(0xAD443), nullptr);
    const auto &tools = hostsim::ui::HostTools::Get().GetToolBox();
    EXPECT_TRUE(std::none_of(tools.begin(), tools.end(),
                             [](const hostsim::ui::ToolBoxEntry &tool) { return tool.cls == 0xB1D1D + 10; }));
    // Nor its message receiver: nothing listens to the mobile module's "unused" message.
    EXPECT_EQ(plugintest::PostedMessageLog::Subscribers(1081), 0);
    EXPECT_EQ(LogFiles(), std::vector<std::string>{DatedLogName()});
    const std::string bytes = LogBytes();
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
    const std::string log = Log();
    // Every line ends in CR LF.
    for (size_t at = log.find('\n'); at != std::string::npos; at = log.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && log[at - 1] == '\r') << "a bare LF at " << at << "\n" << log;
    const std::vector<size_t> order =
        InOrder({" User AUTOMAT log-in to the database\r\n", " Automatic start of the Automat XTension\r\n",
                 " Starting the Automat Night-Run\r\n", "  AutoStart: ", "  VariantPDFMergeCheckInterval: 5\r\n"});
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_NE(order[i], std::string::npos) << "line " << i << " missing or out of order\n" << log;
    // The dump, line by line behind each line's stamp: the INI's values, the demo's central ones
    // and the clamped merge interval, no mail password.
    const size_t dump = log.find(" Starting the Automat Night-Run\r\n");
    ASSERT_NE(dump, std::string::npos) << log;
    std::u16string cache;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
    std::vector<std::string> lines;
    for (size_t at = log.find("\r\n", dump) + 2; at < log.size() && log.compare(at, 2, "\r\n") != 0;) {
        const size_t end = log.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        ASSERT_GT(end - at, 20u) << log.substr(at, end - at);
        lines.push_back(log.substr(at + 20, end - at - 20));
        at = end + 2;
    }
    const std::vector<std::string> expected = {
        "  Automat parameter settings:",
        "  Name: Night-Run",
        "  TimeInterval: 1 sec  SleepBetweenJobs: 0 sec  JobsPerPackage: 3 job(s)",
        "  Selected job types: Calculate component areas",
        "  AutoStart: Yes",
        "  Cache path: " + psys::Utf16ToUtf8(cache),
        "  Cache configuration: files",
        "  PDFRootDir: ",
        "  Show placeholders: No",
        "  Show core text: No",
        "  SuppressPDFErrors_NoGUI: No",
        "  LogDataModel: No",
        "  JobKeys_NoGUI: 40, 12",
        "  ReloadPicts: No",
        "  ResolutionForProofGeneration: low",
        "  PDFCreationDir: ",
        "  SmtpHost: 127.0.0.1",
        "  MailFrom: Automat <automat@example.org>",
        "  MailURL: ops@example.org",
        "  SmtpLogin: " + std::string(automationhost::kMailUser),
        "  PDFMarkTexts: T1,T2,T3,T4,T5",
        "  PDFMarkHeight: 18",
        "  PDFMarkLabelWidth: 60",
        "  PDFMarkTextWidth: 90",
        "  PlaceholderMarksInAllPDFs: No",
        "  CorrectionDocumentFormat: PDF",
        "  SWFResolution: 0",
        "  CorrectionDocJpgResolution: 300",
        "  VariantPDFMergeCheckInterval: 5",
    };
    EXPECT_EQ(lines, expected) << log;
    // Neither the login's password nor the mail login's appears anywhere in the log.
    EXPECT_EQ(log.find(automationhost::kAutomatPassword), std::string::npos);
    EXPECT_EQ(log.find(automationhost::kMailPassword), std::string::npos);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr"), "1");

    ASSERT_TRUE(host->Quit());
    const std::string after = read();
    // Written back: a key the test's INI did not hold is there now.
    EXPECT_EQ(value(before, "OnlyNamedJobs"), "-");
    EXPECT_EQ(value(after, "OnlyNamedJobs"), "n") << after;
    for (const char *key : {"User", "Password", "SmtpPasswd"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(value(after, key), "-") << after;
        EXPECT_EQ(value(after, key), value(before, key));
    }
    EXPECT_EQ(value(after, "JobType"), "10");
    for (const char *secret : {automationhost::kAutomatPassword, automationhost::kMailPassword})
        EXPECT_EQ(after.find(secret), std::string::npos) << after;

    // A second session in the same minute appends to the same dated log: the first one's lines
    // stay, one byte-order mark at the start.
    const std::string first = LogBytes();
    host.reset();
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20, first.size())) << Log();
    EXPECT_EQ(LogFiles(), std::vector<std::string>{DatedLogName()});
    const std::string both = LogBytes();
    EXPECT_EQ(both.rfind(first, 0), 0u) << both;
    EXPECT_EQ(both.find("\xEF\xBB\xBF", 1), std::string::npos);
    EXPECT_NE(both.find(" Starting the Automat Night-Run\r\n", first.size()), std::string::npos) << both;
}

// The start copies the workspaces into the host's installation folder: an installed host gives
// the automation a quiet start.
TEST_F(AutomationHostTest, TheStartAlertsOnlyWhenTheHostHasNoInstallationFolderForTheWorkspaces) {
    struct Case {
        bool installed;
        std::string alert;
    };
    // The workspace copy runs before the dated log exists: unattended, its failure goes with the
    // default answer to the standard error, in German, the texts' language before the language
    // step; no alert of the host waits for anyone.
    const Case cases[] = {{true, ""}, {false, "Unattended alert: Verzeichnis nicht gefunden. -> OK\n"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.installed ? "installed" : "no installation folder");
        WriteProfile();
        ::testing::internal::CaptureStderr();
        Load(c.installed);
        const std::string standardError = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(IdleUntilLogged("Starting the Automat", 20)) << Log();
        EXPECT_TRUE(host->TakeAlerts().empty());
        EXPECT_EQ(standardError.find("Unattended alert:") != std::string::npos, !c.alert.empty()) << standardError;
        if (!c.alert.empty())
            EXPECT_NE(standardError.find(c.alert), std::string::npos) << standardError;
        EXPECT_EQ(Log().find("Unattended alert:"), std::string::npos) << Log();
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(LogFolder(), ignored);
    }
}

// One job of type 10 on the autumn flyer from the stand-in's file server, through every step of
// the chain: claimed under the automaton's name, opened (the documents module's message 1003),
// updated, held for the job delay, executed, closed with the file's lock released, and deleted.
// A second row of the package, claimed meanwhile by another automaton, is refused with the other
// one's name and left to it.
// In the middle of the job the operator hides and shows the queue palette from the automation's
// menu and lists the queue under the job types this automaton handles; each line reaches the log
// once. The pause between jobs goes by on the virtual clock.
TEST_F(AutomationHostTest, AComponentAreasJobRunsTheWholeChainOnTheFlyerFromTheFileServer) {
    // Ten seconds of job delay (sixtieths of a second).
    WriteProfile({{"Automat Settings", "JobDelay", "600"}, {"Automat Settings", "SleepBetweenJobs", "5"}});
    AddJobSetting({.key = 11400, .name = "Nightly areas"});
    Queue({.key = 11401, .setting = 11400});
    Queue({.key = 11402, .dva = 61, .kav = 100});
    Load();
    Control("clear");

    ASSERT_TRUE(IdleUntilLogged(" Start Job 11401\r\n", 20)) << Log();
    // Claimed: the row is in work under the automaton's name; the other row is still free.
    EXPECT_EQ(Row(11401, "aquwrkc"), automationhost::kAutomatName);
    EXPECT_EQ(Row(11402, "aquwrkc"), "");
    // Another automaton claims the second row while the first one runs.
    Sql("UPDATE aqu SET aquwrkc = 'Day-Run' WHERE aqukeyi = 11402");

    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 20)) << Log();
    // Open: fetched from the file server, open in the host with the slug of its database document;
    // not locked, as the job stores nothing back.
    EXPECT_NE(Control("stats").find("cmd.Get=1\n"), std::string::npos) << Control("stats");
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "");
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(DocumentSlugs(flyer), (std::vector<std::vector<int32_t>>{{1100, 63, 610, 110, 1}}));
    const uint64_t updated = VirtualNow();
    // The automation's own palettes, the report and the job palette, and the queue palette, which
    // the operator keeps from the automation's menu ("Hide automat jobs" while it is shown).
    const std::string automationPalettes = host->DumpPanels();
    EXPECT_NE(automationPalettes.find("0xAD4F8 "), std::string::npos) << automationPalettes;
    EXPECT_NE(automationPalettes.find("0xAD4F7 "), std::string::npos) << automationPalettes;
    EXPECT_NE(automationPalettes.find("0xAD52A shown"), std::string::npos) << automationPalettes;
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Hide automat jobs"));
    EXPECT_FALSE(host->IsPanelShown(0xAD52A));
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Show automat jobs"));
    EXPECT_TRUE(host->IsPanelShown(0xAD52A));
    // In automation mode the filter offers the job types this automaton handles (type 10 here):
    // both rows of the queue are listed under it, the one in work and the one still waiting.
    constexpr WidgetID kQueuePalette = 0xAD52A, kTypeFilter = 0xAD558, kQueueList = 0xAD559;
    ASSERT_TRUE(host->ResizePanel(kQueuePalette, 1500, 300));
    IControlView *queuePalette = host->Panel(kQueuePalette);
    ASSERT_NE(queuePalette, nullptr);
    InterfacePtr<IStringListControlData> types(host->PanelWidget(kQueuePalette, kTypeFilter),
                                               IStringListControlData::kDefaultIID);
    ASSERT_TRUE(types);
    int32_t selectedTypes = -1;
    for (int32_t i = 0; i < types->Length(); ++i)
        if (types->GetString(i).GetUTF16() == u"<Currently selected job types>")
            selectedTypes = i;
    EXPECT_EQ(selectedTypes, 1);
    // Without the right to see every job, the rows the automaton's login queued.
    Sql(std::string("UPDATE aqu SET aqutf1c = '") + automationhost::kAutomatUser + "'");
    ASSERT_TRUE(host->ChooseInPanel(kQueuePalette, kTypeFilter, selectedTypes));
    host->Drawing().AddWindow(queuePalette);
    queuePalette->Invalidate();
    host->RunUpdatePass();
    const std::vector<std::u16string> listed = host->DrawnTextsInPanel(kQueuePalette, kQueueList);
    std::string shown;
    for (const std::u16string &text : listed) {
        for (char16_t c : text)
            shown += c < 0x80 ? static_cast<char>(c) : '?';
        shown += " | ";
    }
    for (const std::u16string key : {u"11401", u"11402"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), key), listed.end()) << shown;

    ASSERT_TRUE(IdleUntilLogged("jobs executed", 100)) << Log();
    // The closed document's message 8 brings the fetch of the next row.
    ASSERT_TRUE(IdleUntilLogged(" The job 11402 is in work by the Automat Day-Run\r\n", 20)) << Log();
    // The job delay held the execute step back for its ten seconds.
    EXPECT_GE(VirtualNow() - updated, 10000u);
    const std::vector<size_t> order = InOrder(
        {" Start Job 11401\r\n", "   Setting: Nightly areas\r\n", " Open document\r\n", " Update document\r\n",
         " Close document\r\n", "----- 1 jobs executed\r\n", " The job 11402 is in work by the Automat Day-Run\r\n"});
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_NE(order[i], std::string::npos) << "line " << i << " missing or out of order\n" << Log();
    EXPECT_GE(StampSeconds(" Close document\r\n") - StampSeconds(" Update document\r\n"), 10) << Log();
    // Closed, the lock released, the row deleted; the other automaton's row is left to it.
    EXPECT_EQ(host->FrontDocument(), nullptr);
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "");
    EXPECT_EQ(Row(11401, "aqukeyi"), "");
    EXPECT_EQ(Row(11402, "aquwrkc"), "Day-Run");
    EXPECT_EQ(Row(11402, "aquspes"), "0");
    EXPECT_EQ(Control("stats").find("cmd.Put"), std::string::npos) << "an unchanged flyer is not stored again";
    // The pause after the job went by on the host's clock: five seconds, none of them waited.
    EXPECT_EQ(StampSeconds("... continue\r\n") - StampSeconds("Go to sleep...\r\n"), 5) << Log();
    const std::string log = Log();
    for (const char *line : {" Start Job 11401\r\n", " Open document\r\n", " Update document\r\n",
                             " Close document\r\n", "----- 1 jobs executed\r\n"}) {
        const size_t first = log.find(line);
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << line << "twice\n" << log;
    }
}

// The engine's palette refresh at the end of a job reloads the queue palette: the finished row
// leaves the list without the operator pressing "Update job list", and the row the operator chose
// meanwhile stays chosen, so "Delete selected jobs" still takes that row and no other. The rows of
// a type this automaton does not handle wait in the queue.
TEST_F(AutomationHostTest, AJobsPaletteRefreshReloadsTheQueuePaletteAndKeepsTheChosenRow) {
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    AddJobSetting({.key = 11400, .name = "Nightly areas"});
    Queue({.key = 11401, .setting = 11400});
    Queue({.key = 11402, .type = 17});
    Queue({.key = 11403, .type = 17});
    Sql(std::string("UPDATE aqu SET aqutf1c = '") + automationhost::kAutomatUser + "'");
    Load();
    Control("clear");
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 20)) << Log();

    constexpr WidgetID kQueuePalette = 0xAD52A, kReload = 0xAD552, kDelete = 0xAD555, kQueueList = 0xAD559;
    ASSERT_TRUE(host->IsPanelShown(kQueuePalette)) << host->DumpPanels();
    ASSERT_TRUE(host->ResizePanel(kQueuePalette, 1500, 300));
    IControlView *queuePalette = host->Panel(kQueuePalette);
    ASSERT_NE(queuePalette, nullptr);
    host->Drawing().AddWindow(queuePalette);
    const auto listed = [this, queuePalette] {
        queuePalette->Invalidate();
        host->RunUpdatePass();
        std::vector<std::u16string> keys;
        for (const std::u16string &text : host->DrawnTextsInPanel(kQueuePalette, kQueueList))
            if (text == u"11401" || text == u"11402" || text == u"11403")
                keys.push_back(text);
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    const auto chosen = [this, queuePalette] {
        queuePalette->Invalidate();
        host->RunUpdatePass();
        std::vector<std::u16string> keys;
        for (const std::u16string &text : host->HighlightedTextsInPanel(kQueuePalette, kQueueList))
            if (text == u"11401" || text == u"11402" || text == u"11403")
                keys.push_back(text);
        return keys;
    };
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kReload));
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"11401", u"11402", u"11403"}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kQueuePalette, kQueueList, u"11402"));
    EXPECT_EQ(chosen(), std::vector<std::u16string>{u"11402"});

    ASSERT_TRUE(IdleUntilLogged("jobs executed", 100)) << Log();
    EXPECT_EQ(Row(11401, "aqukeyi"), "");
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"11402", u"11403"})) << "the finished row is still listed";
    EXPECT_EQ(chosen(), std::vector<std::u16string>{u"11402"}) << "the reload lost the operator's row";
    IControlView *remove = host->PanelWidget(kQueuePalette, kDelete);
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->IsEnabled());

    // Unattended, the question takes its default answer, Yes.
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kDelete));
    Idle();
    EXPECT_EQ(Row(11402, "aqukeyi"), "");
    EXPECT_EQ(Row(11403, "aqukeyi"), "11403");
    EXPECT_EQ(listed(), std::vector<std::u16string>{u"11403"});
}

// The automation's open of the flyer through the documents module: one Get of its file from the
// file server under the automaton's login, the file not locked for a job that only outputs it, the
// host document carrying the document slug of its rows and no template slug; after message 1003
// the pages follow the database's range, here a first page of the other parity than the file's 1.
TEST_F(AutomationHostTest, TheOpenFetchesTheFlyerWithoutALockAndBringsItsPagesToTheDatabaseRange) {
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    Sql("UPDATE dok SET doksnei = 2, doksnli = 5 WHERE dokkeyi = 1100");
    Queue({.key = 11441});
    Load();
    Control("clear");
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40)) << Log();
    const std::string requests = Control("vfs plain");
    const std::string get = "GET cmd=Get&type=doc&id=610&";
    EXPECT_NE(requests.find(get), std::string::npos) << requests;
    EXPECT_EQ(requests.find(get), requests.rfind(get)) << "fetched once\n" << requests;
    EXPECT_NE(requests.find("&usr=AUTOMAT&"), std::string::npos) << requests;
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "");
    EXPECT_EQ(Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 610"), "1");
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(DocumentSlugs(flyer), (std::vector<std::vector<int32_t>>{{1100, 63, 610, 110, 1}}));
    EXPECT_EQ(TemplateSlugs(flyer), 0u);
    EXPECT_EQ(PageRange(flyer), std::make_pair(2, 4));
    // The progress showed the open, then the document update's text step by step to its end.
    const std::vector<hostsim::ProgressRecord> &bars = hostsim::HostAlerts::Get().Bars();
    const auto shows = [](const hostsim::ProgressRecord &bar, const char *text) {
        return std::find(bar.tasks.begin(), bar.tasks.end(), text) != bar.tasks.end();
    };
    const auto open =
        std::find_if(bars.begin(), bars.end(), [&](const auto &bar) { return shows(bar, "Open document"); });
    const auto update =
        std::find_if(bars.begin(), bars.end(), [&](const auto &bar) { return shows(bar, " Update document"); });
    ASSERT_NE(update, bars.end());
    EXPECT_LT(open, update);
    EXPECT_GE(update->positions.size(), 22u);
    EXPECT_TRUE(std::is_sorted(update->positions.begin(), update->positions.end()))
        << ::testing::PrintToString(update->positions);
    EXPECT_EQ(update->positions.back(), 100);
    EXPECT_FALSE(update->open);
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 60)) << Log();
}

// The check after an opening is the user's, not the unattended run's: a document the automation
// opens is not sent to the verification service with the "Document opened" configuration (the
// job's own check rules are its check).
TEST_F(AutomationHostTest, ADocumentTheAutomationOpensGetsNoCheckOfTheOpening) {
    WriteProfile({{"DocumentCheckConfigurations", "Config0_Name", "DOCOPENCONFIG"},
                  {"DocumentCheckConfigurations", "Config0_Settings", "DocumentOverlap,PageRange"}});
    Queue({.key = 11451});
    Load();
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 60)) << Log();
    const std::string calls = Control("soap calls");
    EXPECT_NE(Log().find(" Open document\r\n"), std::string::npos) << Log();
    EXPECT_EQ(calls.find("verifyDok"), std::string::npos) << calls;
}

// Rows an earlier run of this automaton left in work are locked with the crash text at the start
// and reported in one mail at the sink (its login taken only under TLS); a row another automaton
// has in work and a free row are left alone, and the free one is run.
TEST_F(AutomationHostTest, RowsLeftInWorkByThisAutomatonAreLockedAtTheStartAndMailed) {
    Queue({.key = 11411, .worker = automationhost::kAutomatName});
    Queue({.key = 11412, .dva = 61, .kav = 100, .worker = automationhost::kAutomatName});
    Queue({.key = 11413, .dva = 62, .kav = 100, .worker = "Day-Run"});
    Queue({.key = 11414});
    WriteProfile(MailSettings());
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Mail sent to ops@example.org\r\n", 20)) << Log();
    const char *const crashed = " Automat crashed or was quit by the WatchDog";
    for (int32_t key : {11411, 11412}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Row(key, "aquspes"), "1");
        EXPECT_EQ(Row(key, "aquerrc"), crashed);
    }
    EXPECT_EQ(Row(11413, "aquspes"), "0");
    EXPECT_EQ(Row(11413, "aquwrkc"), "Day-Run");
    EXPECT_EQ(Row(11413, "COALESCE(aquerrc, '')"), "");

    const std::vector<std::string> mails = Mails();
    ASSERT_EQ(mails.size(), 1u) << Log();
    const std::string &mail = mails[0];
    // The subject names the automaton and the pinned local time.
    EXPECT_NE(mail.find("Subject:  Starting the Automat Night-Run (" + LocalStamp() + ")"), std::string::npos) << mail;
    EXPECT_NE(mail.find("List of open jobs with error: " + std::string(crashed)), std::string::npos) << mail;
    // Its date is the host's clock too, in UTC.
    EXPECT_NE(mail.find("\r\nDate: 15 Jan 2027 08:00:0"), std::string::npos) << mail;
    // One line a locked row, and no more.
    EXPECT_NE(mail.find("- 1:  "), std::string::npos) << mail;
    EXPECT_NE(mail.find("- 2:  "), std::string::npos) << mail;
    EXPECT_EQ(mail.find("- 3:  "), std::string::npos) << mail;
    EXPECT_EQ(Log().find(automationhost::kMailPassword), std::string::npos);
    EXPECT_EQ(mail.find(automationhost::kMailPassword), std::string::npos);

    // The free row is then taken as usual.
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 100)) << Log();
    EXPECT_EQ(Row(11414, "aqukeyi"), "");
    EXPECT_EQ(Row(11411, "aquspes"), "1");
}

// With the web services down the queue read fails and the engine reconnects instead of reading:
// its first login attempt comes once 3,600 ticks (a minute) have passed, the next a minute after
// that; the attempt after the services are back finds a session, ends the reconnect and a new
// cycle runs the waiting job over the database connection the engine kept.
TEST_F(AutomationHostTest, WithTheWebServicesDownTheEngineReconnectsAMinuteLaterAndThenRunsTheQueue) {
    WriteProfile();
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    Control("soap down");
    Queue({.key = 11421});
    ASSERT_TRUE(IdleUntilLogged("SOAP Web service error.", 10)) << Log();
    const uint64_t failed = VirtualNow();
    const size_t failedAt = Log().size();
    EXPECT_EQ(Row(11421, "aquwrkc"), "");
    s_server->standin.TakeSoapCalls();
    // The login attempts of the reconnect, at their virtual times after the failed read.
    std::vector<uint64_t> attempts;
    bool up = false;
    for (int i = 0; i < 400 && Log().find("----- 1 jobs executed", failedAt) == std::string::npos; ++i) {
        Idle();
        if (!up && VirtualNow() - failed >= 90000) {
            Control("soap up");
            up = true;
        }
        for (const std::string &call : s_server->standin.TakeSoapCalls())
            if (call.rfind("ConnectionService.loginToServer(", 0) == 0)
                attempts.push_back(VirtualNow() - failed);
    }
    // The first attempt on the first pass after 3,600 ticks, the second (the services back) a
    // minute later.
    ASSERT_EQ(attempts.size(), 2u) << ::testing::PrintToString(attempts) << Log();
    EXPECT_GT(attempts[0], 60000u);
    EXPECT_LE(attempts[0], 60000u + automationhost::kIdleStep);
    EXPECT_GT(attempts[1] - attempts[0], 60000u);
    EXPECT_LE(attempts[1] - attempts[0], 60000u + automationhost::kIdleStep);
    // No queue read while reconnecting; the first after it runs the job.
    const std::string after = Log().substr(failedAt);
    const size_t read = after.find(" Start processing new jobs\r\n");
    ASSERT_NE(read, std::string::npos) << after;
    EXPECT_GE(StampSeconds(" Start processing new jobs\r\n", failedAt) - StampSeconds(" Start processing new jobs\r\n"),
              121)
        << after;
    EXPECT_NE(after.find("----- 1 jobs executed\r\n", read), std::string::npos) << after;
    EXPECT_EQ(Row(11421, "aqukeyi"), "");
    // The database connection stayed: one login to the database in the whole run.
    const std::string log = Log();
    EXPECT_EQ(log.find(" log-in to the database"), log.rfind(" log-in to the database")) << log;
}

// A port on loopback that nobody listens on any more: a server that went away.
int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0)
        close(probe);
    return port;
}

// With nothing at the web services' address the failure says, beside the run time's number, that
// the server at that address cannot be reached.
TEST_F(AutomationHostTest, WithTheWebServicesServerGoneTheFailureNamesItsAddress) {
    const int port = ClosedPort();
    ASSERT_NE(port, 0);
    serviceUrl = "http://127.0.0.1:" + std::to_string(port) + "/VeskWebServices/services";
    WriteProfile();
    Load();
    ASSERT_TRUE(IdleUntilLogged("[28]", 40)) << Log();
    // The system's texts as they stand, the address after them.
    EXPECT_NE(Log().find(" Web service call failed. : SOAP error. [28] Network server is unreachable. \"" + serviceUrl +
                         "/ConnectionService\"\r\n"),
              std::string::npos)
        << Log();
}

// A flyer whose file another user holds is not fetched for a save job: the open ends with the lock
// error naming the file and its holder, which leaves the lock to its holder and releases the job
// for a later attempt, a try used: a lock never given up stops the job after its tries.
TEST_F(AutomationHostTest, AFlyerHeldByAnotherUserIsNotFetchedAndItsJobWaitsForALaterAttempt) {
    WriteProfile({{"Automat Settings", "JobType", "21"}});
    Sql("UPDATE dvf SET dvfbenc = 'EDITOR' WHERE dvfkeyi = 610");
    AddJobSetting({.key = 11450, .name = "Save flyer", .type = 21});
    Queue({.key = 11451, .type = 21, .setting = 11450});
    Load();
    Control("clear");
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 40)) << Log();
    const std::string locked = "The document is locked. (variant file 610, locked by EDITOR)";
    EXPECT_NE(InOrder({" Start Job 11451\r\n", " Open document\r\n", " Error: " + locked + "\r\n"}).back(),
              std::string::npos)
        << Log();
    EXPECT_EQ(Control("stats").find("cmd.Get"), std::string::npos) << Control("stats");
    EXPECT_EQ(Text("SELECT dvfbenc FROM dvf WHERE dvfkeyi = 610"), "EDITOR");
    EXPECT_EQ(host->FrontDocument(), nullptr);
    // Free again, not locked, a try used, the repeat bit set, the reason stored.
    EXPECT_EQ(Row(11451, "COALESCE(aquwrkc, '')"), "");
    EXPECT_EQ(Row(11451, "aquspes"), "0");
    EXPECT_EQ(Row(11451, "aqutrys"), "2");
    EXPECT_EQ(Row(11451, "aquflgi"), "8");
    EXPECT_EQ(Row(11451, "aquerrc"), locked);
    EXPECT_EQ(Log().find("jobs executed"), std::string::npos);
}

// A job that only outputs the flyer reads it while another user holds it: no lock is asked, the
// holder keeps it, and the job is done.
TEST_F(AutomationHostTest, AnOutputJobReadsAFlyerAnotherUserHoldsAndLeavesTheLockToTheHolder) {
    WriteProfile();
    Sql("UPDATE dvf SET dvfbenc = 'EDITOR' WHERE dvfkeyi = 610");
    Queue({.key = 11452});
    Load();
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 100)) << Log();
    EXPECT_EQ(Text("SELECT dvfbenc FROM dvf WHERE dvfkeyi = 610"), "EDITOR");
    EXPECT_EQ(Row(11452, "aqukeyi"), "");
    EXPECT_EQ(Log().find("The document is locked"), std::string::npos) << Log();
}

// A fetched file the host cannot open ends the open: the file's lock is released, no document
// stays open, and the job (a type without retries) is locked with the host's reason; a save job
// of the same file afterwards runs as on a fresh start.
TEST_F(AutomationHostTest, AFetchedFileTheHostCannotOpenReleasesTheLockAndLocksTheJob) {
    WriteProfile({{"Automat Settings", "JobType", "10,21"}});
    // The rights of a document ask for its variant's type, which the flyer's variant lacks: the
    // flyer type's region type lets the automaton store the file in the save job below.
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
    // A newer version of the flyer's file on the file server that is no layout file; it goes
    // again when the test ends, so that the suite's other tests fetch the real one.
    struct NewerVersion {
        std::string path;
        ~NewerVersion() { std::filesystem::remove(path); }
    } bad{Store() + "/doc/610/v2"};
    ASSERT_TRUE(std::filesystem::is_regular_file(Store() + "/doc/610/v1"));
    std::ofstream(bad.path, std::ios::binary) << "not a layout file";
    Queue({.key = 11461});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 40)) << Log();
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "");
    EXPECT_EQ(host->FrontDocument(), nullptr);
    EXPECT_EQ(Row(11461, "aquspes"), "1");
    EXPECT_EQ(Row(11461, "aqutrys"), "2");
    // The reason says which copy was damaged (the one just fetched from the file server) and names
    // the stored file of the flyer, not the automaton's cache copy, saying the host's reason once.
    const std::string error = Row(11461, "aquerrc");
    EXPECT_EQ(error.rfind("Command failed. The file server's file is damaged; its copy was removed from the local "
                          "cache: The file k610v1.dku (version 1) of document 1100 (Autumn base), variant file 610 is "
                          "damaged or not a document: ",
                          0),
              0u)
        << error;
    const std::string reason = "is damaged or not a document";
    EXPECT_EQ(error.find(reason, error.find(reason) + 1), std::string::npos) << error;
    EXPECT_EQ(error.find(folder.Local("cache")), std::string::npos) << error;
    EXPECT_NE(Log().find(" Error: " + error + "\r\n"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("jobs executed"), std::string::npos) << Log();

    // The failed open left nothing behind that holds the file or its saving back: with the bad
    // version gone, a save job opens the file (a document still loaded would be taken as open and
    // nothing opened), saves it as the next version (the save's own work, which the application
    // skips while it counts a document as opening) and stores it. The fetched copy the host
    // could not open has left the automaton's cache, where it would be opened again.
    std::filesystem::remove(bad.path);
    EXPECT_FALSE(std::filesystem::exists(folder.Local("cache") + "/files/doc/k610v1.dku"));
    AddJobSetting({.key = 11470, .name = "Save flyer", .type = 21});
    Queue({.key = 11471, .type = 21, .setting = 11470});
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 200)) << Log();
    EXPECT_EQ(Text("SELECT dvfvnrs || ':' || COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "2:") << Log();
    EXPECT_TRUE(std::filesystem::is_regular_file(bad.path)) << "the saved version on the file server";
    EXPECT_EQ(Row(11471, "aqukeyi"), "");
}

// A save job on a file the automaton may not store on the file server (the flyer's variant lacks
// the type the rights ask for) ends as a failure: the job is locked with the reason, not run
// again, and the database names no version the file server never got.
TEST_F(AutomationHostTest, ASaveJobWhoseFileTheAutomatonMayNotStoreFailsOnceAndRaisesNoVersion) {
    WriteProfile({{"Automat Settings", "JobType", "21"}});
    AddJobSetting({.key = 11480, .name = "Save flyer", .type = 21});
    Queue({.key = 11481, .type = 21, .setting = 11480});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 60)) << Log();
    for (int i = 0; i < 40; ++i)
        Idle();
    const std::string log = Log();
    EXPECT_EQ(Text("SELECT dvfvnrs || ':' || COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "1:") << log;
    EXPECT_FALSE(std::filesystem::exists(Store() + "/doc/610/v2")) << "nothing stored";
    EXPECT_EQ(Row(11481, "aquspes"), "1") << log;
    EXPECT_EQ(Row(11481, "aquerrc"), "You do not have permission to carry out this function.") << log;
    size_t starts = 0;
    for (size_t at = log.find(" Start Job 11481"); at != std::string::npos; at = log.find(" Start Job 11481", at + 1))
        ++starts;
    EXPECT_EQ(starts, 1u) << log;
    EXPECT_EQ(log.find("jobs executed"), std::string::npos) << log;
    EXPECT_EQ(host->FrontDocument(), nullptr);
}

// The menu's "Stop automat" stops the automat: no queue read any more, and the item offers the
// start; "Start automat" starts it again, and the waiting row runs.
TEST_F(AutomationHostTest, TheMenusStopAndStartItemStopsTheAutomatAndStartsItAgain) {
    WriteProfile();
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    const std::u16string menu = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:";
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(menu + u"Stop automat"));
    EXPECT_NE(Log().find(" Automat stopped\r\n"), std::string::npos) << Log();
    Queue({.key = 11471});
    const size_t stopped = Log().size();
    for (int i = 0; i < 20; ++i)
        Idle();
    EXPECT_EQ(Log().find("Start processing new jobs", stopped), std::string::npos) << Log().substr(stopped);
    EXPECT_EQ(Row(11471, "COALESCE(aquwrkc, '')"), "");
    host->RebuildMenus();
    const std::string items = host->ListMenuBar();
    EXPECT_NE(items.find("  Start automat\n"), std::string::npos) << items;
    ASSERT_TRUE(host->ChooseMenuItem(menu + u"Start automat"));
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 40)) << Log().substr(stopped);
    EXPECT_EQ(Row(11471, "aqukeyi"), "");
    host->RebuildMenus();
    EXPECT_NE(host->ListMenuBar().find("  Stop automat\n"), std::string::npos);
}

// The reconnect shows its progress in the host's bar with a cancel: pressed, it ends the
// reconnect, and the next queue read tries the services again at once instead of a minute later.
// The host then quits while a reconnect's bar is still open.
TEST_F(AutomationHostTest, TheReconnectsCancelEndsItAndTheNextReadTriesAgain) {
    WriteProfile();
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    Control("soap down");
    ASSERT_TRUE(IdleUntilLogged("SOAP Web service error.", 10)) << Log();
    const size_t failedAt = Log().size();
    for (int i = 0; i < 4; ++i)
        Idle();
    const std::vector<hostsim::ProgressRecord> &bars = hostsim::HostAlerts::Get().Bars();
    ASSERT_FALSE(bars.empty());
    EXPECT_TRUE(bars.back().open);
    EXPECT_EQ(bars.back().hostBar, 1);
    EXPECT_EQ(bars.back().tasks.back(), "Trying to reconnect to WebService server...");
    EXPECT_EQ(Log().find("Start processing new jobs", failedAt), std::string::npos);
    hostsim::HostAlerts::Get().SetCancelled(true);
    ASSERT_TRUE(IdleUntilLogged(" Start processing new jobs\r\n", 10, failedAt)) << Log().substr(failedAt);
    hostsim::HostAlerts::Get().SetCancelled(false);
    // Far less than the minute between two attempts.
    EXPECT_LT(StampSeconds(" Start processing new jobs\r\n", failedAt) - StampSeconds("SOAP Web service error."), 10);
    for (int i = 0; i < 4; ++i)
        Idle();
    EXPECT_TRUE(bars.back().open) << "reconnecting again";
}

} // namespace automation_host_test
