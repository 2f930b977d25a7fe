// The automation engine of the built plug-in, loaded by the headless host in automation mode: a
// copy of the demo database per test behind the suite's one stand-in server (file server, web
// services, the mail sink under TLS), the profile whose "Automat Settings" carry the automaton's
// credentials scrambled with the real scrambler, the idle clock virtual from a pinned wall time,
// queue rows inserted into the test's copy, and the dated automation log read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/core/misc/PwCrypt.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTString.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/services/TestCertificate.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace automationhost {

// The automaton's own demo login and the name it works under.
inline const char *const kAutomatUser = "AUTOMAT";
inline const char *const kAutomatPassword = "Automat-Pass8";
inline const char *const kAutomatName = "Night-Run";
// The mail sink's login.
inline const char *const kMailUser = "automat";
inline const char *const kMailPassword = "Mail-Pass1";

// The autumn flyer the stand-in's file server holds: document, layout variant, file, project
// variant.
constexpr int32_t kFlyerDok = 1100, kFlyerDva = 63, kFlyerDvf = 610, kFlyerKav = 110;

// The template the raw-proof steps give the flyer's document variant ("Flyer A4", version 3), and
// the user who orders the proofs.
constexpr int32_t kRawProofTemplate = 20, kRawProofTemplateVersion = 3;
inline constexpr const char *kRawProofOrderedBy = "RPPLAIN";

// The wall clock at the start of every test: 2027-01-15 08:00:00 UTC; the plug-in shows it in the
// process's time zone (the suite runs in Europe/Berlin).
constexpr int64_t kWallStart = 1800000000;
// The host's English user interface.
constexpr int16_t kEnglishHost = 5;
// Idle passes on the virtual clock come half a second apart.
constexpr uint64_t kIdleStep = 500;

// A queue row as a test inserts it: due since long ago, three tries.
struct QueueRow {
    int32_t key = 0;
    int16_t type = 10;
    int32_t dva = kFlyerDva;
    int32_t kav = kFlyerKav;
    int32_t pav = 0;
    const char *worker = "";
    int16_t stopped = 0;
    int32_t flags = 0;
    int32_t setting = 0;
    int16_t tries = 3;
    int16_t priority = 0;
    const char *error = "";
};

class AutomationHostFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = std::make_unique<Server>();
        ASSERT_TRUE(s_server->Start());
    }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(s_server && s_server->Running());
        // The file server answers a file's latest version: one an earlier test stored would stand
        // in front of this test's own, so every test starts from the demo's store.
        ASSERT_TRUE(s_server->ResetStore());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_server->standin.CopyDemoDatabase(m_database);
        plugintest::SetUnattendedHostEnv(folder, kWallStart, m_env);
        Env("VESK_SMTP_PORT", s_server->smtpPort);
        // The automaton's name lock in a folder of the test's own, not in the jobs' temporary one.
        Env("VESK_LOCK_DIR", folder.Local("locks"));
        Env("VESK_TLS_CA_FILE", s_server->Local("cert.pem"));
        // The sink's mails of earlier tests are not this test's.
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(s_server->Local("mail"), ignored))
            std::filesystem::remove(entry.path(), ignored);
        Sql("DELETE FROM aqu");
        // The web services of the suite's server answer, whatever an earlier test asked for.
        Control("soap up");
        Control("soap clear");
    }
    void TearDown() override {
        host.reset();
        Control("soap up");
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    // --- the profile ---
    // The INI's "Automat Settings" with the automaton's credentials scrambled, job type 10, a
    // one-second countdown, no pause between jobs and no job delay; `more` adds or replaces
    // values (a later value of the same key wins as the INI reads it).
    void WriteProfile(std::vector<testsupport::ProfileIniValue> more = {}, const char *user = kAutomatUser,
                      const char *password = kAutomatPassword) {
        PwCrypt scrambler(40);
        ZTString scrambledUser, scrambledPassword;
        ASSERT_EQ(scrambler.Encrypt(ZTString(user), scrambledUser), 0);
        ASSERT_EQ(scrambler.Encrypt(ZTString(password), scrambledPassword), 0);
        std::u16string cache;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
        std::vector<testsupport::ProfileIniValue> values = {
            {"General", "DefaultConfiguration", "demo"},
            {"General", "CachePath", psys::Utf16ToUtf8(cache)},
            {"Automat Settings", "Name", kAutomatName},
            {"Automat Settings", "User", scrambledUser.GetText()},
            {"Automat Settings", "Password", scrambledPassword.GetText()},
            {"Automat Settings", "AutoStart", "1"},
            {"Automat Settings", "JobType", "10"},
            {"Automat Settings", "TimeInterval", "1"},
            {"Automat Settings", "SleepBetweenJobs", "0"},
            {"Automat Settings", "JobDelay", "0"},
        };
        for (testsupport::ProfileIniValue &value : more) {
            bool replaced = false;
            for (testsupport::ProfileIniValue &have : values)
                if (have.section == value.section && have.key == value.key) {
                    have.value = value.value;
                    replaced = true;
                }
            if (!replaced)
                values.push_back(value);
        }
        testsupport::TestProfile profile(Profile());
        std::string error;
        ASSERT_TRUE(profile.WriteIni("", "", values, error)) << error;
        testsupport::ProfileDatabase entry;
        entry.name = "demo";
        entry.driver = m_database;
        entry.serviceUrl = serviceUrl.empty() ? s_server->standin.Here() + "/VeskWebServices/services" : serviceUrl;
        entry.authUrl = s_server->standin.Here() + "/auth/AuthService";
        ASSERT_TRUE(profile.WriteDatabaseConfig({entry}, error)) << error;
    }
    // The mail settings of the report mail, for the sink of the suite's server.
    static std::vector<testsupport::ProfileIniValue> MailSettings() {
        return {{"Automat Settings", "SmtpHost", "127.0.0.1"},
                {"Automat Settings", "SmtpLogin", kMailUser},
                {"Automat Settings", "SmtpPasswd", testsupport::TestProfile::Scramble(kMailPassword)},
                {"Automat Settings", "MailFrom", "Automat <automat@example.org>"},
                {"Automat Settings", "MailURL", "ops@example.org"}};
    }

    // --- the host ---
    // A fresh host on the virtual clock at the pinned wall time, the plug-in loaded; the late
    // start runs on the first idle pass. Without `installed` the host knows no installation folder.
    void Load(bool installed = true) {
        host = std::make_unique<testsupport::HostDriver>();
        host->SetUserInterfaceLocale(kEnglishHost);
        // An installed host has its installation folder with the presets' workspace folder, where
        // the start copies the plug-in's workspaces.
        if (installed)
            std::filesystem::create_directories(AppFolder() + "/Presets/InDesign Workspaces");
        host->SetAppFolder(installed ? AppFolder() : "");
        hostsim::IdlePump &pump = hostsim::IdlePump::Get();
        pump.UseVirtualClock(0);
        pump.SetVirtualWallClock(kWallStart);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        ASSERT_EQ(host->GlobalError(), 0) << "a start step failed";
    }
    // One idle pass after moving the virtual clock on; answers how many tasks ran.
    int32_t Idle(uint64_t milliseconds = kIdleStep) {
        hostsim::IdlePump &pump = hostsim::IdlePump::Get();
        pump.Advance(milliseconds);
        return pump.RunIdle();
    }
    // Idle passes until the dated log holds the text at or after `from` (true), at most `passes`
    // of them.
    bool IdleUntilLogged(const std::string &text, int passes = 200, size_t from = 0) {
        for (int i = 0; i < passes; ++i) {
            if (Log().find(text, from) != std::string::npos)
                return true;
            Idle();
        }
        return Log().find(text, from) != std::string::npos;
    }
    uint64_t VirtualNow() { return hostsim::IdlePump::Get().Now(); }
    std::string AppFolder() const { return folder.Local("app"); }

    // --- the database copy ---
    void Sql(const std::string &sql) { testsupport::RunSql(m_database, sql); }
    std::string Text(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    static std::string Quoted(const char *text) { return *text ? "'" + std::string(text) + "'" : "NULL"; }
    // A row another automaton holds carries its live claim's time: a claim nobody renews is a
    // dead automaton's.
    void Queue(const QueueRow &row) {
        const bool othersClaim = *row.worker && std::string(row.worker) != automationhost::kAutomatName;
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
            "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) "
            "VALUES (" +
            std::to_string(row.key) + ", " + std::to_string(row.setting) + ", " + std::to_string(row.type) + ", " +
            Quoted(row.worker) + ", " + std::to_string(row.tries) +
            (othersClaim ? ", '2099-01-01 08:00:00', " : ", '2020-01-01 08:00:00', ") + std::to_string(row.stopped) +
            ", " + Quoted(row.error) + ", " + std::to_string(row.dva) + ", " + std::to_string(row.kav) + ", " +
            std::to_string(row.pav) + ", 0, 0, 0, 'EDITOR', '', '', " + std::to_string(row.flags) + ", " +
            std::to_string(row.priority) + ", 0)");
    }
    // Job settings (table jse) as a job names them by key: integers 0 to 3 and texts 0 to 3
    // (for the export types text 0 is the output style, text 1 the output folder). No automaton
    // of their own: NULL, as the Oracle back end stores an empty text (an empty text would match
    // no queue read there).
    struct JobSettingRow {
        int32_t key = 0;
        const char *name = "";
        int16_t type = 10;
        int32_t numbers[4] = {0, 0, 0, 0};
        const char *texts[4] = {"", "", "", ""};
    };
    void AddJobSetting(const JobSettingRow &row) {
        std::string sql = "INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, "
                          "jsetf1c, jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (" +
                          std::to_string(row.key) + ", '" + row.name + "', " + std::to_string(row.type) + ", NULL";
        for (int32_t number : row.numbers)
            sql += ", " + std::to_string(number);
        for (const char *text : row.texts)
            sql += ", '" + std::string(text) + "'";
        Sql(sql + ", 0, '', '')");
    }
    // A column of a queue row; "" when the row is gone.
    std::string Row(int32_t key, const char *column) {
        return Text("SELECT " + std::string(column) + " FROM aqu WHERE aqukeyi = " + std::to_string(key));
    }
    // The central configuration's value for the test's copy ("VESK", group, key); null deletes.
    void SetCentral(const char *group, const char *key, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + group + "' AND cnftagc = '" + key +
            "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + group + "', '" +
                key + "', '" + value + "')");
    }

    // --- the raw proofs ---
    // The raw-proof manager's mail settings for the suite's sink, and where its links point.
    void SetRawProofMail() {
        SetCentral("SMTP", "Server", "127.0.0.1");
        SetCentral("SMTP", "Port", s_server->smtpPort.c_str());
        SetCentral("SMTP", "User", kMailUser);
        SetCentral("SMTP", "Password", kMailPassword);
        SetCentral("RawProof", "Sender", "Proofs <proofs@example.org>");
        SetCentral("RawProof", "Host", "proofs.example.org");
        SetCentral("RawProof", "ServletName", "rawproof");
        SetCentral("RawProof", "Port", "8080");
    }
    // The template's layout file on the file server: two pages, the second with a frame, so that
    // a proof of it differs from the flyer's own file. Needs the loaded host.
    void StoreRawProofTemplate() {
        IDataBase *db = host->NewDocument("Flyer");
        ASSERT_NE(db, nullptr);
        const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, host->Spreads(db)[0]);
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, pages[0]);
        ASSERT_NE(host->TextFrame(db, host->LayerOf(db),
                                  PMRect(page.Left() + 40, page.Top() + 40, page.Left() + 140, page.Top() + 90)),
                  kInvalidUID);
        const std::string folder = Store() + "/templ/" + std::to_string(kRawProofTemplate);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host->SaveACopy(db, folder + "/v" + std::to_string(kRawProofTemplateVersion)));
        host->CloseDocument(db);
    }
    // The document variant made from the template, whose stored layout a document of it loads.
    void UseRawProofTemplate(int32_t dva) {
        Sql("UPDATE dva SET dvavgbkeyi = " + std::to_string(kRawProofTemplate) +
            " WHERE dvakeyi = " + std::to_string(dva));
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(kRawProofTemplate) +
            ", 0, 0, X'00')");
    }

    // --- the dated log ---
    std::string LogFolder() const { return folder.Local("local") + "/zentavia/CS"; }
    // The local time of a wall-clock reading as the plug-in's log writes it: "15.01.2027 09:00:00".
    static std::string LocalStamp(int64_t at = kWallStart) {
        const time_t t = static_cast<time_t>(at);
        tm parts{};
        localtime_r(&t, &parts);
        char text[80];
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", parts.tm_mday, parts.tm_mon + 1,
                      parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
        return text;
    }
    // The log's name at the pinned start in local time (ZI6_Automat_20270115_0900.log in Berlin).
    static std::string DatedLogName(int64_t at = kWallStart) {
        const time_t t = static_cast<time_t>(at);
        tm parts{};
        localtime_r(&t, &parts);
        char name[64];
        std::snprintf(name, sizeof name, "ZI6_Automat_%04d%02d%02d_%02d%02d.log", parts.tm_year + 1900,
                      parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min);
        return name;
    }
    std::vector<std::string> LogFiles() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(LogFolder(), ignored))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The bytes of the one dated log, "" while there is none.
    std::string LogBytes() const {
        const std::vector<std::string> names = LogFiles();
        if (names.size() != 1)
            return "";
        std::ifstream file(LogFolder() + "/" + names[0], std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    // Its text without the byte-order mark.
    std::string Log() const {
        const std::string bytes = LogBytes();
        return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
    }
    // Where each text first stands in the log at or after the previous one's place; npos for a
    // text missing from there on, so that an order is checked by one comparison.
    std::vector<size_t> InOrder(const std::vector<std::string> &texts) const {
        const std::string log = Log();
        std::vector<size_t> at;
        size_t from = 0;
        for (const std::string &text : texts) {
            const size_t found = from == std::string::npos ? std::string::npos : log.find(text, from);
            at.push_back(found);
            from = found;
        }
        return at;
    }

    // The seconds of the day in the stamp ("15.01.2027 08:00:14 ") of the first line at or after
    // `from` that ends in the text; -1 without such a line.
    int StampSeconds(const std::string &text, size_t from = 0) const {
        const std::string log = Log();
        const size_t at = log.find(text, from);
        if (at == std::string::npos)
            return -1;
        const size_t begin = log.rfind('\n', at);
        const std::string line = log.substr(begin == std::string::npos ? 0 : begin + 1, at);
        int day, month, year, hour, minute, second;
        if (std::sscanf(line.c_str(), "%d.%d.%d %d:%d:%d", &day, &month, &year, &hour, &minute, &second) != 6)
            return -1;
        return hour * 3600 + minute * 60 + second;
    }

    // --- the host's documents ---
    // The document slugs on the document's root (document, layout variant, file, project
    // variant, version), and how many template slugs it carries.
    static std::vector<std::vector<int32_t>> DocumentSlugs(IDataBase *db) {
        return Records(db, db ? db->GetRootUID() : kInvalidUID, kDocumentSlug);
    }
    static size_t TemplateSlugs(IDataBase *db) {
        return Records(db, db ? db->GetRootUID() : kInvalidUID, kTemplateSlug).size();
    }
    static constexpr int32_t kDocumentSlug = 20, kComponentSlug = 21, kTemplateSlug = 22;
    // Records of the type on the object: their first four integers and the short after them, as
    // written (most significant byte first).
    static std::vector<std::vector<int32_t>> Records(IDataBase *db, UID uid, int32_t type) {
        std::vector<std::vector<int32_t>> out;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid)) {
            const auto read = [&record](size_t at, size_t width) {
                const uint32_t value = plugintest::RecordValue(record, at, width);
                return width == 2 ? int32_t(int16_t(value)) : int32_t(value);
            };
            if (record.size() < 22 || read(0, 4) != type)
                continue;
            out.push_back({read(4, 4), read(8, 4), read(12, 4), read(16, 4), read(20, 2)});
        }
        return out;
    }

    // The first page number of the document's first section, and its page count.
    static std::pair<int32_t, int32_t> PageRange(IDataBase *db) {
        InterfacePtr<IDocSectionRoster> sections(
            db ? static_cast<IDocSectionRoster *>(db->Instantiate(db->GetRootUID(), IDocSectionRoster::kDefaultIID))
               : nullptr);
        if (!sections || sections->GetSectionCount() == 0)
            return {0, 0};
        InterfacePtr<IDocSectionRoster> first(static_cast<IDocSectionRoster *>(
            db->Instantiate(sections->GetNthSection(0), IDocSectionRoster::kDefaultIID)));
        int32_t pages = 0;
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            pages += int32_t(hostsim::HostLayout::GetPages(db, spread).size());
        return {first ? first->GetFirstPageNumber() : 0, pages};
    }
    // The component slugs on the items of each page's spread, by page index: (component, ...).
    static std::vector<std::vector<int32_t>> ComponentSlugsOnSpreads(IDataBase *db) {
        std::vector<std::vector<int32_t>> out;
        std::function<void(UID)> walk = [&](UID uid) {
            for (const std::vector<int32_t> &slug : Records(db, uid, kComponentSlug))
                out.push_back(slug);
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
        return out;
    }

    // --- the mail sink ---
    std::vector<std::string> Mails() const {
        std::vector<std::string> mails;
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(s_server->Local("mail"), ignored)) {
            std::ifstream in(entry.path(), std::ios::binary);
            mails.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return mails;
    }
    static std::string Control(const std::string &command) { return s_server->standin.Control(command); }
    // The store folder of the suite's file server.
    static std::string Store() { return s_server->Local("store"); }

    std::string Profile() const { return folder.Local("profile"); }
    void Env(const char *name, const std::string &value) {
        m_env.push_back(std::make_unique<testsupport::ScopedEnv>(name, value));
    }

    testsupport::TempFolder folder{"vesk-automat-host"};
    // The web services' address the profile names; empty for the suite's server.
    std::string serviceUrl;
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;

    // The suite's server: the demo store, the web services answering the automaton, and the
    // mail sink taking its login only under TLS.
    struct Server {
        testsupport::TempFolder dir{"vesk-automat-standin"};
        servicestest::StandinServer standin;
        std::string smtpPort;
        std::string Local(const char *name) const { return dir.Local(name); }
        bool Running() const { return !smtpPort.empty(); }
        bool ResetStore() const {
            std::error_code error;
            std::filesystem::remove_all(Local("store"), error);
            return !error && std::filesystem::create_directories(Local("store"), error) &&
                   servicestest::StandinServer::CopyDemoStore(Local("store"));
        }
        bool Start() {
            if (!dir.Ok() || !servicestest::MakeTestCertificate(Local("cert.pem"), Local("key.pem")))
                return false;
            std::filesystem::create_directories(Local("mail"));
            const std::string answer = servicestest::StandinServer::EncodedCredentials(kAutomatUser, kAutomatPassword) +
                                       "=" + servicestest::StandinServer::EncodedCredentials("system", "manager");
            const std::string mailUser = std::string(kMailUser) + ":" + kMailPassword;
            if (!standin.StartOnDemoDatabase(dir.Path(), {"--auth-path", "/auth/AuthService", "--auth-answer", answer,
                                                          "--smtp-dir", Local("mail"), "--smtp-port-file",
                                                          Local("smtp.port"), "--tls-cert", Local("cert.pem"),
                                                          "--tls-key", Local("key.pem"), "--smtp-user", mailUser}))
                return false;
            std::ifstream port(Local("smtp.port"));
            return static_cast<bool>(port >> smtpPort);
        }
    };
    static inline std::unique_ptr<Server> s_server;
};

} // namespace automationhost
