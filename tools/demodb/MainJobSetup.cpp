#include "tools/demodb/MainJobSetup.h"

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace main_job_setup {

// The main job's winter flyer (data/demo/D1_main_job.sql): document variant, project variant.
constexpr int32_t kDocVariant = 88030201;
constexpr int32_t kProjectVariant = 88030011;
// Keys of this set-up's job settings and queue rows; no demo file uses them.
constexpr int32_t kFirstSetting = 8801001;
constexpr int32_t kFirstJob = 8801101;
// 3 mm in points.
constexpr double kBleed = 3.0 * 72.0 / 25.4;

struct Setting {
    const char *name;
    int16_t type;
    int32_t pageByPage;
    std::string style;
    std::string folder;
    std::string pattern;
    int16_t tries;
};

bool MakeFolder(const std::string &path, std::string &error) {
    std::error_code failed;
    std::filesystem::create_directories(path, failed);
    if (failed || !std::filesystem::is_directory(path)) {
        error = "cannot make the folder " + path + (failed ? ": " + failed.message() : std::string());
        return false;
    }
    return true;
}

// The bytes as a file only its owner may read, whatever mode a file there had.
bool WriteOwnerOnly(const std::string &path, const std::string &bytes, std::string &error) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    ok = close(fd) == 0 && ok;
    if (!ok)
        error = "cannot write " + path + ": " + std::strerror(errno);
    return ok;
}

bool WriteText(const std::string &path, const std::string &bytes, std::string &error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string Attribute(const std::string &text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The password of the account in accounts.tsv (kind, name, full name, password, ...).
bool AccountPassword(const std::string &accounts, const std::string &name, std::string &password, std::string &error) {
    std::ifstream in(accounts);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() >= 4 && fields[0] == "user" && fields[1] == name) {
            password = fields[3];
            return true;
        }
    }
    error = "no user " + name + " in " + accounts;
    return false;
}

bool Scramble(const std::string &plain, std::string &out, std::string &error) {
    ZTString scrambled;
    if (PwCrypt(40).Encrypt(ZTString(plain.c_str()), scrambled) != 0) {
        error = "the automaton's credentials cannot be scrambled";
        return false;
    }
    out.assign(scrambled.GetText(), static_cast<size_t>(scrambled.GetLength()));
    return true;
}

// Runs a statement with its values bound in order: texts first, then whole numbers. An empty text
// is stored as the Oracle dialect stores it, as null: the queries look for null, not for ''.
bool Run(sqlite3 *db, const char *sql, const std::vector<std::string> &texts, const std::vector<int64_t> &ints,
         std::string &error) {
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        error = std::string(sql) + ": " + sqlite3_errmsg(db);
        return false;
    }
    int i = 1;
    for (const std::string &t : texts) {
        if (t.empty())
            sqlite3_bind_null(st, i++);
        else
            sqlite3_bind_text(st, i++, t.c_str(), -1, SQLITE_TRANSIENT);
    }
    for (int64_t v : ints)
        sqlite3_bind_int64(st, i++, v);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE)
        error = std::string(sql) + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// One queue row for each setting; or benchJobs rows, each with a copy of the first setting of its
// own, since the automation takes rows that agree in every other field for one job.
bool WriteRows(const std::string &database, const std::string &server, const std::vector<Setting> &settings,
               int32_t benchJobs, std::string &error) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = "cannot open " + database;
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    char *failed = nullptr;
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &failed) == SQLITE_OK;
    if (!ok)
        error = std::string("cannot write to ") + database + ": " + (failed ? failed : "busy");
    sqlite3_free(failed);
    // The file store the documents come from is the stand-in's.
    ok = ok && Run(db, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'files', 'HostURL', ?1)",
                   {server + "/servlet/vfs"}, {}, error);
    const size_t jobs = benchJobs > 0 ? static_cast<size_t>(benchJobs) : settings.size();
    for (size_t i = 0; ok && i < jobs; ++i) {
        const Setting &s = settings[benchJobs > 0 ? 0 : i];
        const int64_t key = kFirstSetting + static_cast<int64_t>(i);
        const std::string name = benchJobs > 0 ? std::string(s.name) + " " + std::to_string(i + 1) : s.name;
        ok = Run(db,
                 "INSERT INTO jse (jsebezc, jsetf1c, jsetf2c, jsefnmc, jsewrkc, jsetf3c, jsetf4c, jseplhc, jsekeyi, "
                 "jsetyps, jself1i, jself2i, jself3i, jself4i, jsepris) "
                 "VALUES (?1, ?2, ?3, ?4, NULL, NULL, NULL, NULL, ?5, ?6, 0, ?7, 0, 0, 0)",
                 {name, s.style, s.folder, s.pattern}, {key, s.type, s.pageByPage}, error);
        // Due since long ago, not stopped, on the winter flyer.
        ok = ok &&
             Run(db,
                 "INSERT INTO aqu (aquwrkc, aqunxtd, aquerrc, aqutf1c, aqutf2c, aqutf3c, aqukeyi, aqujsekeyi, "
                 "aqujobs, aqutrys, aquspes, aqulf1i, aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aquflgi, "
                 "aqupris, aquwtci) "
                 "VALUES (NULL, '2020-01-01 08:00:00', NULL, ?1, NULL, NULL, ?2, ?3, ?4, ?5, 0, ?6, ?7, 0, 0, 0, 0, "
                 "0, 0, 0)",
                 {MainJobSetup::kAutomatUser},
                 {kFirstJob + static_cast<int64_t>(i), key, s.type, s.tries, kDocVariant, kProjectVariant}, error);
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    return ok;
}

} // namespace main_job_setup

bool MainJobSetup::Run(const std::string &output, const std::string &database, const std::string &server,
                       const std::string &data, int32_t benchJobs, std::string &error) {
    using namespace main_job_setup;
    std::error_code failed;
    const std::string out = std::filesystem::absolute(output, failed).lexically_normal().string();
    const std::string db = std::filesystem::absolute(database, failed).lexically_normal().string();
    if (failed || out.empty() || db.empty()) {
        error = "cannot resolve the output folder or the database";
        return false;
    }
    const std::string profile = out + "/profile";
    const std::string hostProfile = out + "/host-profile";
    const std::string appData = out + "/appdata";
    for (const std::string &folder :
         {profile + "/CS", hostProfile, out + "/pdf", out + "/pdf-pages", out + "/ps", out + "/pdf-unknown-style",
          appData + "/home", appData + "/local", appData + "/config", appData + "/cache", appData + "/host-app"})
        if (!MakeFolder(folder, error))
            return false;
    // The profile folders hold the credentials: their owner alone may look in.
    for (const std::string &folder : {profile, profile + "/CS"})
        if (chmod(folder.c_str(), 0700) != 0) {
            error = "cannot make " + folder + " owner-only";
            return false;
        }

    const std::vector<Setting> settings = {
        {"Demo PDF", 11, 0, kPdfStyle, out + "/pdf", "$(Catalog)", 3},
        {"Demo PDF pages", 11, 1, kPdfStyle, out + "/pdf-pages", "$(Catalog)_$(WPFrom)", 3},
        {"Demo PostScript", 15, 0, kPrintPreset, out + "/ps", "", 3},
        {"Demo update and save", 21, 0, "", "", "", 3},
        // No retries: the first failure locks it. A folder of its own: a failed export keeps an
        // earlier file of its name only aside, and the whole document's PDF is to stay where it is.
        {"Demo unknown style", 11, 0, kUnknownStyle, out + "/pdf-unknown-style", "$(Catalog)", 0},
    };
    if (!WriteRows(db, server, settings, benchJobs, error))
        return false;

    std::string password, user, secret;
    if (!AccountPassword(data + "/accounts.tsv", kAutomatUser, password, error) ||
        !Scramble(kAutomatUser, user, error) || !Scramble(password, secret, error))
        return false;
    std::u16string cache;
    if (!psys::MapToWindowsPath(appData + "/cache", cache)) {
        error = "the cache folder has no path the application can keep";
        return false;
    }
    std::string ini =
        "[General]\r\nDBUser=\r\nDBPassword=\r\nDefaultConfiguration=demo\r\nCachePath=" + psys::Utf16ToUtf8(cache) +
        "\r\n[Automat Settings]\r\nName=DemoAutomat\r\nUser=" + user + "\r\nPassword=" + secret +
        "\r\nAutoStart=y\r\nJobType=11,15,21\r\nTimeInterval=1\r\nSleepBetweenJobs=0\r\n"
        "JobDelay=0\r\nPDFRootDir=" +
        out + "/pdf\r\n";
    // The benchmark's jobs in one read of the queue, as a user sets it for a long queue: a new read
    // after every ten jobs would add its own message step to the figure.
    if (benchJobs > 0)
        ini += "JobsPerPackage=" + std::to_string(benchJobs) + "\r\n";
    if (!WriteOwnerOnly(profile + "/CS/VeskCS.ini", ini, error))
        return false;
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vesk-db-config version=\"1\">\n"
                            "  <datasource type=\"test\" name=\"demo\">\n"
                            "    <service url=\"" +
                            Attribute(server + "/VeskWebServices/services") +
                            "\"/>\n"
                            "    <db-access type=\"ORACLE9\" name=\"demo\" display-name=\"demo\" driver=\"" +
                            Attribute(db) +
                            "\" url=\"\"/>\n"
                            "    <vfs-access name=\"files\"/>\n"
                            "  </datasource>\n</vesk-db-config>\n";
    if (!WriteOwnerOnly(profile + "/vesk-db-config.xml", xml, error))
        return false;

    // The host's presets: the export style with 3 mm bleed and no marks, the print preset.
    std::ostringstream styles;
    styles.imbue(std::locale::classic());
    styles.precision(17);
    styles << "style\t" << kPdfStyle << '\t' << kBleed << '\t' << kBleed << '\t' << kBleed << '\t' << kBleed
           << "\t00000\t18\t6\n"
           << "current\t" << kPdfStyle << '\n';
    return WriteText(hostProfile + "/pdf-export-styles.tsv", styles.str(), error) &&
           WriteText(hostProfile + "/print-presets.tsv", std::string("preset\t") + kPrintPreset + '\n', error);
}
