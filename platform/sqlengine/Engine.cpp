/*
 * Creates database files and rehashes their stored passwords through SQLite, turns a client's
 * database name into a file path, and holds the state that the whole process shares: options,
 * failures to inject and open sessions. One mutex guards that state; it is taken for short steps
 * and not held during SQLite work. Creating a database and rehashing a password both resolve the
 * name first, stop if the path comes back empty, and hash with the iteration count the options
 * hold at that moment. A session is registered to get an id, and later updates and its removal go
 * by that id.
 */
#include "platform/sqlengine/Engine.h"

#include "platform/sqlengine/PasswordHash.h"
#include "platform/sqlengine/TextCodec.h"
#include "platform/sys/Settings.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>

namespace psql {

namespace {

// Guards gOptions, gInjections, gSessions and gNextSession. It is not recursive, so code that
// holds it must not call GetOption, DecimalSeparator or another function that locks it;
// PasswordIterations and ResolveDatabasePath lock it too, through GetOption.
std::mutex gMutex;

// Values are kept as text so that GetOption can hand them back as they are; SetOption checks those
// with a fixed form before they are stored.
struct Options {
    std::string decimalSeparator = ".";
    std::string serverVersion = "19.0.0.0.0";
    std::string sysdateOffset = "0";
    std::string databaseDir;
    // Tells an empty folder set on purpose from one never set: once this is true, the setting
    // SQLENGINE_DIR is no longer asked.
    bool databaseDirSet = false;
    // A session waits this long (ms) for another session's write lock before it reports it.
    std::string busyTimeout = "2000";
    // Test databases only, through the stand-ins' control call; never read from the environment.
    std::string hashIterations = std::to_string(kPasswordIterations);
    // Write-ahead log, synced at its checkpoints: a commit is in the log file when it returns, so
    // a crash of the client or of the server's process loses none; only a crash of the machine
    // may take the last commits with it.
    std::string synchronous = "normal";
    std::string lockLog;
    bool lockLogSet = false;
};
Options gOptions;

// What the next calls of one operation fail with. `count` is how many are still to fail and stays
// above 0 while the entry exists.
struct Injection {
    ErrorKind kind;
    int count;
};
std::map<Operation, Injection> gInjections;
std::atomic<bool> gAnyInjection{false}; // spares every fetch the lock while nothing is injected

std::map<int64_t, SessionInfo> gSessions;
// Counts up and is not reset, so no id is given twice in one process. Ids start at 1, so the 0
// that a fresh Connection holds matches no entry.
int64_t gNextSession = 1;

// A statement split over two lines is parenthesised: one element, joined on purpose.
constexpr const char *kSchema[] = {
    "CREATE TABLE IF NOT EXISTS zt_users(name TEXT PRIMARY KEY, password TEXT NOT NULL, roles INTEGER NOT NULL)",
    ("CREATE TABLE IF NOT EXISTS zt_sequences(name TEXT PRIMARY KEY, value INTEGER NOT NULL, "
     "increment INTEGER NOT NULL)"),
    "CREATE TABLE IF NOT EXISTS zt_procedures(name TEXT PRIMARY KEY, body TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS zt_functions(name TEXT PRIMARY KEY, arguments INTEGER NOT NULL, body TEXT NOT NULL)",
};

// Role bits of zt_users.roles.
constexpr int kAllRoles = 1 | 2 | 4;

} // namespace

// Can be run again on an existing file: tables are made only where missing, and the insert becomes
// an update when the name is taken. A run that failed part way keeps what it made, and another run
// completes it.
Error CreateDatabase(const std::string &database, const std::string &adminUser, const std::string &adminPassword,
                     Dialect dialect) {
    const std::string path = ResolveDatabasePath(database);
    if (path.empty() || adminUser.empty())
        return MakeError(dialect, ErrorKind::NoSuchDatabase);
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Error err;
    // Copies the message before closing, since its text belongs to the connection. SQLite can hand
    // out a handle even when the open fails, so that path has to close it too; `db` is null only
    // if no handle could be allocated.
    auto fail = [&](ErrorKind kind) {
        err = MakeError(dialect, kind, db ? sqlite3_errmsg(db) : "");
        sqlite3_close_v2(db);
        return err;
    };
    if (rc != SQLITE_OK)
        return fail(ErrorKind::NoSuchDatabase);
    // The journal mode is stored in the file, so later connections find it in write-ahead mode
    // without asking for it.
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(ErrorKind::Other);
    for (const char *sql : kSchema)
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(ErrorKind::Other);
    sqlite3_stmt *st = nullptr;
    rc = sqlite3_prepare_v2(db,
                            "INSERT INTO zt_users(name, password, roles) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(name) DO UPDATE SET password = excluded.password, roles = excluded.roles",
                            -1, &st, nullptr);
    if (rc != SQLITE_OK)
        return fail(ErrorKind::Other);
    // The conflict check sees the stored form: "admin" and "ADMIN" are one account for Oracle and
    // two for Sybase.
    const std::string name = dialect == Dialect::Oracle ? AsciiUpper(adminUser) : adminUser;
    const std::string hash = HashPassword(adminPassword, PasswordIterations());
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, hash.c_str(), -1, SQLITE_TRANSIENT);
    // 1 | 2 | 4 = 7, the same bits as kRoleConnect, kRoleResource and kRoleDba in Connection.h.
    sqlite3_bind_int(st, 3, kAllRoles);
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        return fail(ErrorKind::Other);
    sqlite3_close_v2(db);
    return err;
}

// Reads the stored hash, verifies the password against it, then writes a new hash of the same
// password. `err` keeps the first failure, and later steps run only while it is clear, so the
// single close at the end serves all paths after a successful open.
Error RehashPassword(const std::string &database, const std::string &storedName, const std::string &password,
                     Dialect dialect) {
    const std::string path = ResolveDatabasePath(database);
    if (path.empty() || storedName.empty())
        return MakeError(dialect, ErrorKind::NoSuchDatabase);
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return MakeError(dialect, ErrorKind::NoSuchDatabase);
    }
    Error err;
    std::string stored;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT password FROM zt_users WHERE name = ?1", -1, &st, nullptr) != SQLITE_OK) {
        err = MakeError(dialect, ErrorKind::Other, sqlite3_errmsg(db));
    } else {
        sqlite3_bind_text(st, 1, storedName.c_str(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        // A row whose password is NULL is treated like a missing account. Other results, such as a
        // busy file, keep SQLite's own message.
        if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
            stored = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        else if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            err = MakeError(dialect, ErrorKind::NoSuchUser);
        else
            err = MakeError(dialect, ErrorKind::Other, sqlite3_errmsg(db));
    }
    sqlite3_finalize(st);
    // The variable is used again for the update; finalize leaves it pointing at the freed
    // statement.
    st = nullptr;
    // Only the account's own password is stored again: this never changes what logs in.
    if (!err.Failed() && !VerifyPassword(password, stored))
        err = MakeError(dialect, ErrorKind::InvalidLogin);
    if (!err.Failed()) {
        // The old hash is part of the condition: if another connection stored a different password
        // since the read, no row matches and the newer password stays.
        if (sqlite3_prepare_v2(db, "UPDATE zt_users SET password = ?2 WHERE name = ?1 AND password = ?3", -1, &st,
                               nullptr) != SQLITE_OK) {
            err = MakeError(dialect, ErrorKind::Other, sqlite3_errmsg(db));
        } else {
            const std::string hash = HashPassword(password, PasswordIterations());
            sqlite3_bind_text(st, 1, storedName.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, hash.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, stored.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE)
                err = MakeError(dialect, ErrorKind::Other, sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return err;
}

std::string ResolveDatabasePath(const std::string &database) {
    // An embedded NUL is refused because the C calls below would stop reading there and look at a
    // shorter name than the caller gave.
    if (database.empty() || database.find('\0') != std::string::npos)
        return std::string();
    const std::string dir = GetOption("database_dir");
    char resolved[PATH_MAX];
    if (dir.empty()) {
        // No folder: the name is the file, as the clients in the process give it.
        // One name per file, so that the session list finds every session of a database.
        return realpath(database.c_str(), resolved) ? std::string(resolved) : database;
    }
    // With a folder, a name from a client is one plain name inside it: nothing it says reaches
    // another folder, and this is decided before any file is opened.
    if (database == "." || database == ".." || database.find_first_of("/\\") != std::string::npos)
        return std::string();
    // The folder is resolved as well, because the target compared below is a real path; a link
    // within the folder's own path would otherwise make the prefixes differ. A folder that does
    // not exist gives an empty result.
    if (!realpath(dir.c_str(), resolved))
        return std::string();
    const std::string folder = resolved;
    const std::string path = folder + "/" + database;
    struct stat entry;
    // lstat looks at the entry itself, so a dangling link counts as present and goes on to the
    // realpath check instead of being returned as a missing file.
    if (lstat(path.c_str(), &entry) != 0)
        return path; // missing: a logon finds nothing, a creation makes it here
    // A symbolic link counts only when it ends inside the folder; a dangling one would make its
    // target wherever it points.
    if (!realpath(path.c_str(), resolved))
        return std::string();
    const std::string target = resolved;
    if (stat(target.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode))
        return std::string();
    // The closing slash keeps neighbours out: for the folder /data/db, the target /data/db2/x does
    // not start with /data/db/. After realpath only the root folder already ends in a slash. A
    // link to a file in a subfolder passes.
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    if (target.size() <= prefix.size() || target.compare(0, prefix.size(), prefix) != 0)
        return std::string();
    return target;
}

// A refused value leaves the option as it was, since the checks come before the assignments.
bool SetOption(std::string_view name, std::string_view value) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (name == "decimal_separator") {
        // Exactly one character, which DecimalSeparator relies on when it reads element 0.
        if (value != "." && value != ",")
            return false;
        gOptions.decimalSeparator = value;
    } else if (name == "server_version") {
        gOptions.serverVersion = value;
    } else if (name == "sysdate_offset") {
        gOptions.sysdateOffset = value;
    } else if (name == "database_dir") {
        gOptions.databaseDir = value;
        gOptions.databaseDirSet = true;
    } else if (name == "busy_timeout") {
        // At most nine digits, so the largest value, 999999999, still fits a 32-bit int.
        if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        gOptions.busyTimeout = value;
    } else if (name == "hash_iterations") {
        // A count below the standard one makes test logins cheap; a higher one is never needed.
        if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        // Five digits cannot overflow, and storing the number as text again drops leading zeros:
        // "00500" is kept as "500".
        const unsigned long n = std::strtoul(std::string(value).c_str(), nullptr, 10);
        if (n == 0 || n > kPasswordIterations)
            return false;
        gOptions.hashIterations = std::to_string(n);
    } else if (name == "lock_log") {
        gOptions.lockLog = value;
        gOptions.lockLogSet = true;
    } else if (name == "synchronous") {
        if (value != "" && value != "off" && value != "normal" && value != "full")
            return false;
        gOptions.synchronous = value;
    } else {
        return false;
    }
    return true;
}

std::string GetOption(std::string_view name) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (name == "decimal_separator")
        return gOptions.decimalSeparator;
    if (name == "server_version")
        return gOptions.serverVersion;
    if (name == "sysdate_offset")
        return gOptions.sysdateOffset;
    if (name == "busy_timeout")
        return gOptions.busyTimeout;
    if (name == "hash_iterations")
        return gOptions.hashIterations;
    if (name == "synchronous")
        return gOptions.synchronous;
    // Once set, even to an empty string, the option hides the setting; until then the setting is
    // asked on each call.
    if (name == "database_dir")
        return gOptions.databaseDirSet ? gOptions.databaseDir : psys::GetSetting("SQLENGINE_DIR");
    if (name == "lock_log")
        return gOptions.lockLogSet ? gOptions.lockLog : psys::GetSetting("SQLENGINE_LOCK_LOG");
    return std::string();
}

// Also clears the two "set" flags, so the folder and the lock log come from the settings again.
// Injected failures and sessions stay.
void ResetOptions() {
    std::lock_guard<std::mutex> lock(gMutex);
    gOptions = Options();
}

// The conversion has no failure case to handle, because SetOption lets only counts from 1 to
// kPasswordIterations through.
uint32_t PasswordIterations() {
    return static_cast<uint32_t>(std::strtoul(GetOption("hash_iterations").c_str(), nullptr, 10));
}

char DecimalSeparator() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gOptions.decimalSeparator[0];
}

// Names must match exactly, in lower case; `op` is left alone when none does.
bool OperationFromName(std::string_view name, Operation &op) {
    static constexpr std::pair<std::string_view, Operation> kNames[] = {
        {"logon", Operation::Logon}, {"prepare", Operation::Prepare}, {"execute", Operation::Execute},
        {"fetch", Operation::Fetch}, {"commit", Operation::Commit},   {"rollback", Operation::Rollback},
    };
    for (const auto &[n, o] : kNames) {
        if (n == name) {
            op = o;
            return true;
        }
    }
    return false;
}

void InjectFailure(Operation op, ErrorKind kind, int count) {
    std::lock_guard<std::mutex> lock(gMutex);
    // A new injection replaces the pending one and does not add to it: 3 and then 1 leaves one
    // failure.
    if (count <= 0 || kind == ErrorKind::None)
        gInjections.erase(op);
    else
        gInjections[op] = {kind, count};
    gAnyInjection = !gInjections.empty();
}

// Each true result uses up one failure: with a count of 2, two calls get the kind, the second
// erases the entry, and a third returns false with `kind` untouched.
bool TakeInjectedFailure(Operation op, ErrorKind &kind) {
    if (!gAnyInjection)
        return false;
    std::lock_guard<std::mutex> lock(gMutex);
    // The flag was read without the lock, so another thread may have taken the last failure since;
    // this lookup decides.
    auto it = gInjections.find(op);
    if (it == gInjections.end())
        return false;
    kind = it->second.kind;
    if (--it->second.count <= 0)
        gInjections.erase(it);
    gAnyInjection = !gInjections.empty();
    return true;
}

void ClearInjectedFailures() {
    std::lock_guard<std::mutex> lock(gMutex);
    gInjections.clear();
    gAnyInjection = false;
}

// The entry stays in the list until UnregisterSession is called with the returned id.
int64_t RegisterSession(const std::string &database, const std::string &user) {
    std::lock_guard<std::mutex> lock(gMutex);
    const int64_t id = gNextSession++;
    SessionInfo &s = gSessions[id];
    s.id = id;
    s.database = database;
    s.user = user;
    s.process = static_cast<int64_t>(getpid());
    return id;
}

void UnregisterSession(int64_t id) {
    std::lock_guard<std::mutex> lock(gMutex);
    gSessions.erase(id);
}

void SetSessionModule(int64_t id, const std::string &module) {
    std::lock_guard<std::mutex> lock(gMutex);
    // An unknown id is ignored. Using find and not operator[] keeps a late call from bringing an
    // ended session back as an empty entry.
    auto it = gSessions.find(id);
    if (it != gSessions.end())
        it->second.module = module;
}

void SetSessionClientInfo(int64_t id, const std::string &clientInfo) {
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = gSessions.find(id);
    if (it != gSessions.end())
        it->second.clientInfo = clientInfo;
}

void SetSessionHost(int64_t id, const std::string &host) {
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = gSessions.find(id);
    if (it != gSessions.end())
        it->second.host = host;
}

// Returns copies in rising id order, which is the order of opening. Names are compared as text, so
// the caller must pass the spelling that was registered.
std::vector<SessionInfo> ListSessions(const std::string &database) {
    std::lock_guard<std::mutex> lock(gMutex);
    std::vector<SessionInfo> out;
    for (const auto &[id, s] : gSessions)
        if (s.database == database)
            out.push_back(s);
    return out;
}

} // namespace psql
