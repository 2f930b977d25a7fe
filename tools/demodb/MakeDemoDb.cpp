// Makes the demo database: an engine file that the stand-in Oracle and Sybase clients and the
// database gateway serve, with the server accounts of the demo users, the DDL of the data
// model and the demo rows kept as text files.
//
//   vesk_make_demodb <database file> <schema.sql> <data folder>
//   vesk_make_demodb --main-job <output folder> <database file> <server address> <data folder> [<jobs>]
//
// The second form adds the main job's rows to a database the first made and writes the main job's
// profiles and folders (MainJobSetup); with <jobs> the queue holds that many whole-document PDF
// jobs instead (the benchmark's).
//
// Beside the database it makes the folder "store" with the demo images' files (DemoAssetStore).
//
// An existing file is replaced only by a complete new one: the database is built in a temporary
// file beside it and renamed into place at the end, so that a build stopped half way leaves the
// old file (or none), never a half-made one. Exit code 0 on success; a message on stderr otherwise.
#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/ZTAtomicFileWriter.h"
#include "platform/sqlengine/Engine.h"
#include "tools/demodb/DemoAssetStore.h"
#include "tools/demodb/DemoLayouts.h"
#include "tools/demodb/MainJobSetup.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Account {
    std::string kind, name, fullName, password, serverAccount, locked, roles;
};

std::vector<std::string> Split(const std::string &line, char sep) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, sep))
        out.push_back(field);
    if (!line.empty() && line.back() == sep)
        out.emplace_back();
    return out;
}

bool ReadAccounts(const std::string &path, std::vector<Account> &out) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        auto f = Split(line, '\t');
        if (f.size() < 6) {
            std::fprintf(stderr, "%s:%d: expected at least six tab-separated fields\n", path.c_str(), number);
            return false;
        }
        f.resize(7);
        out.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
    }
    return true;
}

bool Exec(sqlite3 *db, const std::string &sql, const std::string &where) {
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", where.c_str(), error ? error : "error");
    sqlite3_free(error);
    return false;
}

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a statement with text parameters bound in order (no text is pasted into SQL).
bool Run(sqlite3 *db, const char *sql, const std::vector<std::string> &texts, const std::vector<int> &ints) {
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        return false;
    }
    int i = 1;
    for (const auto &t : texts)
        sqlite3_bind_text(st, i++, t.c_str(), -1, SQLITE_TRANSIENT);
    for (int v : ints)
        sqlite3_bind_int(st, i++, v);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    return rc == SQLITE_DONE;
}

// Every empty text of a column that may hold NULL, in the schema's tables (not the engine's
// own), becomes NULL.
bool EmptyTextsAsNull(sqlite3 *db) {
    std::vector<std::string> updates;
    sqlite3_stmt *tables = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'zt\\_%' "
                           "ESCAPE '\\' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                           -1, &tables, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "the empty texts: %s\n", sqlite3_errmsg(db));
        return false;
    }
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const std::string table = reinterpret_cast<const char *>(sqlite3_column_text(tables, 0));
        sqlite3_stmt *columns = nullptr;
        const std::string info = "PRAGMA table_info(\"" + table + "\")";
        if (sqlite3_prepare_v2(db, info.c_str(), -1, &columns, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(columns) == SQLITE_ROW) {
            const std::string column = reinterpret_cast<const char *>(sqlite3_column_text(columns, 1));
            const auto *declared = sqlite3_column_text(columns, 2);
            std::string type = declared ? reinterpret_cast<const char *>(declared) : "";
            for (char &c : type)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const bool text = type.find("CHAR") != std::string::npos || type.find("TEXT") != std::string::npos ||
                              type.find("CLOB") != std::string::npos;
            if (text && sqlite3_column_int(columns, 3) == 0 && sqlite3_column_int(columns, 5) == 0)
                updates.push_back("UPDATE \"" + table + "\" SET \"" + column + "\" = NULL WHERE \"" + column +
                                  "\" = ''");
        }
        sqlite3_finalize(columns);
    }
    sqlite3_finalize(tables);
    for (const std::string &update : updates)
        if (!Exec(db, update, "the empty texts"))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if ((argc == 6 || argc == 7) && std::string(argv[1]) == "--main-job") {
        std::string error;
        int32_t jobs = 0;
        if (argc == 7) {
            char *end = nullptr;
            const long n = std::strtol(argv[6], &end, 10);
            if (!end || *end != 0 || n < 1 || n > 10000) {
                std::fprintf(stderr, "the number of jobs is a whole number from 1 to 10000, not \"%s\"\n", argv[6]);
                return 2;
            }
            jobs = static_cast<int32_t>(n);
        }
        if (MainJobSetup::Run(argv[2], argv[3], argv[4], argv[5], jobs, error))
            return 0;
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: %s <database file> <schema.sql> <data folder>\n"
                     "       %s --main-job <output folder> <database file> <server address> <data folder> [<jobs>]\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string file = argv[1];
    const std::string schema = argv[2];
    const std::filesystem::path data = argv[3];

    std::vector<Account> accounts;
    if (!ReadAccounts((data / "accounts.tsv").string(), accounts)) {
        std::fprintf(stderr, "cannot read %s\n", (data / "accounts.tsv").c_str());
        return 1;
    }
    std::error_code ignored;
    // The names given here are files, whatever folder the engine's setting names.
    psql::SetOption("database_dir", "");
    // Temporary files of builds stopped earlier go first.
    const std::filesystem::path target = std::filesystem::absolute(file, ignored);
    const std::string stale = "." + target.filename().string() + ".part-";
    for (const auto &entry : std::filesystem::directory_iterator(target.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(stale, 0) == 0 && ZTAtomicFileWriter::IsTemporaryName(name.substr(0, stale.size() + 6)))
            std::filesystem::remove(entry.path(), ignored);
    }
    ZTAtomicFileWriter made(target.string());
    if (!made.Open()) {
        std::fprintf(stderr, "cannot make a new file beside %s\n", file.c_str());
        return 1;
    }
    const std::string building = made.TemporaryPath();

    // Server accounts: the Oracle dialect keeps names in upper case, the Sybase one as given;
    // both live in the same file.
    for (const Account &a : accounts) {
        if (a.serverAccount != "y")
            continue;
        for (auto dialect : {psql::Dialect::Oracle, psql::Dialect::Sybase}) {
            const psql::Error e = psql::CreateDatabase(building, a.name, a.password, dialect);
            if (e.Failed()) {
                std::fprintf(stderr, "cannot create the account %s in %s\n", a.name.c_str(), file.c_str());
                return 1;
            }
        }
    }

    sqlite3 *db = nullptr;
    if (sqlite3_open(building.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", file.c_str());
        return 1;
    }
    bool ok = Exec(db, "BEGIN", file) && Exec(db, ReadFile(schema), schema);
    int32_t userKey = 0;
    for (const Account &a : accounts) {
        if (!ok || a.kind != "user")
            continue;
        ZTString scrambled;
        PwCrypt crypt(40);
        if (crypt.Encrypt(ZTString(a.password.c_str()), scrambled) != 0) {
            std::fprintf(stderr, "cannot scramble the password of %s\n", a.name.c_str());
            ok = false;
            break;
        }
        ok = Run(db, "INSERT INTO bnu (bnunamc, bnufnac, bnupswc, bnulcks, bnukeyi) VALUES (?1, ?2, ?3, ?4, ?5)",
                 {a.name, a.fullName, std::string(scrambled.GetText(), size_t(scrambled.GetLength()))},
                 {a.locked == "1" ? 1 : 0, ++userKey});
        for (const std::string &role : Split(a.roles, ','))
            if (ok && !role.empty())
                ok = Run(db, "INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES (?1, ?2)", {a.name}, {std::stoi(role)});
    }
    std::vector<std::filesystem::path> scripts;
    for (const auto &entry : std::filesystem::directory_iterator(data))
        if (entry.path().extension() == ".sql")
            scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    for (const auto &script : scripts)
        ok = ok && Exec(db, ReadFile(script.string()), script.string());
    // The images' files beside the database, with their thumbnails and file sizes in it.
    ok = ok && DemoAssetStore::Make(db, target.parent_path().string());
    // The components' stored layouts, after the rows of their components.
    ok = ok && DemoLayouts::Store(db, data.string());
    // The styles' stored values, after the rows of their styles.
    ok = ok && DemoLayouts::StoreStyles(db, data.string());
    // The server holds an empty text as NULL: a script's '' would match no free lock, worker or
    // user that the look-ups find by NULL.
    ok = ok && EmptyTextsAsNull(db);
    ok = ok && Exec(db, "COMMIT", file);
    // The last connection's close folds the write-ahead log into the file and removes it.
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    for (const char *suffix : {"-wal", "-shm"})
        if (std::filesystem::exists(building + suffix, ignored)) {
            std::fprintf(stderr, "%s%s was left open\n", building.c_str(), suffix);
            ok = false;
        }
    if (!ok) {
        for (const char *suffix : {"-wal", "-shm"})
            std::filesystem::remove(building + suffix, ignored);
        return 1;
    }
    // An old log beside the target would be read as the new file's.
    for (const char *suffix : {"-wal", "-shm"})
        std::filesystem::remove(file + suffix, ignored);
    if (!made.Commit()) {
        std::fprintf(stderr, "cannot put the new database in place of %s\n", file.c_str());
        return 1;
    }
    return 0;
}
