/*
 * Runs one session on a SQLite database file, from login through transactions to close. Open
 * checks the account, prepares the handle and installs the limits on user SQL; Drop undoes this
 * and is also reached from the destructor and from Fail. Begin, CommitWork and RollbackWork share
 * the inTransaction flag and the noted sequence steps, which outlive a rollback. The engine's own
 * SQL goes through RunInternal, and SQLite result codes become the engine's errors in FromSqlite.
 */
#include "platform/sqlengine/Connection.h"

#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/InternalScope.h"
#include "platform/sqlengine/PasswordHash.h"
#include "platform/sqlengine/Statement.h"
#include "platform/sqlengine/TextCodec.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace psql {

namespace {

// SQLite table names ignore case, so the comparison does too. The name may be null, because SQLite
// passes null for authorizer arguments an action does not use.
bool IsProtectedTable(const char *name) {
    return name && strcasecmp(name, "zt_users") == 0;
}

bool IsEngineTable(const char *name) {
    return name && strncasecmp(name, "zt_", 3) == 0;
}

// User SQL may not read the password hashes, change the connection's set-up, reach other files, or
// hang triggers on the engine's tables (they would run inside the engine's own statements).
int Authorize(void *data, int action, const char *a, const char *b, const char *, const char *) {
    const auto *c = static_cast<Connection *>(data);
    if (c->internalDepth > 0)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_PRAGMA:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return SQLITE_DENY;
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
        // For the trigger actions SQLite passes the trigger's name first and its table second, so
        // b is the name to test.
        return IsEngineTable(b) ? SQLITE_DENY : SQLITE_OK;
    default:
        // Both names are tested because the table's place depends on the action: a column read has
        // it first, ALTER TABLE has it second.
        return IsProtectedTable(a) || IsProtectedTable(b) ? SQLITE_DENY : SQLITE_OK;
    }
}

// The steady clock does not jump when the system time is set, so differences are true durations; a
// single value is no calendar time.
int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Contains(const char *text, const char *part) {
    return text && std::strstr(text, part) != nullptr;
}

} // namespace

Connection::~Connection() {
    Drop();
}

Error Connection::Open(const std::string &file, const std::string &userName, const std::string &password,
                       bool oneThreadAtATime) {
    path = file;
    // Without the create flag a missing file is an error and is not made. NOMUTEX drops SQLite's
    // own locking of the handle, so the caller must then keep to one thread at a time.
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | (oneThreadAtATime ? SQLITE_OPEN_NOMUTEX : 0),
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed as
        // well.
        sqlite3_close_v2(db);
        db = nullptr;
        return Make(ErrorKind::NoSuchDatabase);
    }
    // FromSqlite needs the extended codes to tell a unique violation from a not-null or foreign
    // key violation.
    sqlite3_extended_result_codes(db, 1);
    // Sessions on one file wait a while for each other's write lock before the client reports it.
    sqlite3_busy_timeout(db, static_cast<int>(std::strtol(GetOption("busy_timeout").c_str(), nullptr, 10)));
    // The scope lives until Open returns, so it also spans the loading of stored functions after
    // the authorizer is set.
    InternalScope scope(*this);
    std::vector<Row> rows;
    Error err = RunInternal("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'zt_users'", {}, &rows);
    if (err.Failed() || rows.empty()) {
        sqlite3_close_v2(db);
        db = nullptr;
        // A database that is there but cannot be read or written says why, as a real server
        // does (a folder it may not write to, a full disk); only a file that is no database of
        // ours is an identifier that names none.
        return err.Failed() ? err : Make(ErrorKind::NoSuchDatabase);
    }
    rows.clear();
    // Oracle user names are upper-cased; Sybase logins are case-sensitive.
    user = dialect == Dialect::Oracle ? AsciiUpper(userName) : userName;
    err = RunInternal("SELECT password, roles FROM zt_users WHERE name = ?1", {Value::Text(user)}, &rows);
    // An unknown user and a wrong password give the same error. The test for an empty result comes
    // first, since rows[0] would not exist.
    if (!err.Failed() && (rows.empty() || !VerifyPassword(password, rows[0][0].bytes)))
        err = Make(ErrorKind::InvalidLogin);
    if (!err.Failed()) {
        roles = static_cast<int>(rows[0][1].integer);
        if (!(roles & kRoleConnect))
            err = Make(ErrorKind::NoSessionPrivilege);
    }
    if (!err.Failed()) {
        // Only now, with the account checked, may the file change: readers and a writer work side
        // by side in write-ahead mode, and a file made elsewhere is switched once.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        const std::string synchronous = GetOption("synchronous");
        if (!synchronous.empty())
            sqlite3_exec(db, ("PRAGMA synchronous=" + synchronous).c_str(), nullptr, nullptr, nullptr);
        // The temp tables belong to this connection alone and vanish with it. The first statement
        // that fails ends the set-up, and the handle is closed below.
        static constexpr const char *kSetup[] = {
            "PRAGMA case_sensitive_like = ON",
            "PRAGMA foreign_keys = ON",
            // Pages read through a memory map: no copy per page read.
            "PRAGMA mmap_size = 268435456",
            "CREATE TEMP TABLE dual(DUMMY VARCHAR2(1))",
            "INSERT INTO temp.dual VALUES('X')",
            "CREATE TEMP TABLE \"V$SESSION\"(SID NUMBER(10), USERNAME VARCHAR2(128), MODULE VARCHAR2(64), "
            "CLIENT_INFO VARCHAR2(64), PROCESS NUMBER(10))",
            "CREATE TEMP TABLE product_component_version(PRODUCT VARCHAR2(80), VERSION VARCHAR2(80), "
            "STATUS VARCHAR2(80))",
        };
        for (const char *sql : kSetup) {
            err = RunInternal(sql, {});
            if (err.Failed())
                break;
        }
    }
    if (!err.Failed() && dialect == Dialect::Oracle)
        err = RunInternal(
            "INSERT INTO temp.product_component_version VALUES(?1, ?2, ?3)",
            {Value::Text("Oracle Database"), Value::Text(GetOption("server_version")), Value::Text("Production")});
    if (!err.Failed()) {
        sqlite3_set_authorizer(db, Authorize, this);
        RegisterFunctions(*this);
        err = LoadStoredFunctions(*this);
    }
    if (err.Failed()) {
        sqlite3_close_v2(db);
        db = nullptr;
        return err;
    }
    // Set together with the registration, so that Drop unregisters a session just when one was
    // registered.
    connected = true;
    sessionId = RegisterSession(path, user);
    lockLog = GetOption("lock_log");
    return err;
}

void Connection::SettleStreams() {
    // Settling removes the statement from the list.
    const std::vector<Statement *> pending = streams;
    for (Statement *st : pending)
        st->Settle();
}

// Ownership passes to the caller, who gives the statement back with KeepStatement or finalizes it.
// One text can have several kept statements; the last one returned is taken first.
sqlite3_stmt *Connection::TakeKeptStatement(const std::string &sql) {
    const auto it = kept_.find(sql);
    if (it == kept_.end() || it->second.empty())
        return nullptr;
    sqlite3_stmt *st = it->second.back();
    it->second.pop_back();
    if (it->second.empty())
        kept_.erase(it);
    --keptCount_;
    return st;
}

// Takes ownership of the statement: it is either kept for the same SQL text or finalized.
void Connection::KeepStatement(const std::string &sql, sqlite3_stmt *st) {
    if (!st)
        return;
    sqlite3_reset(st);
    // A reset leaves the bound values in place, so without this the next user of the statement
    // could run with old parameters.
    sqlite3_clear_bindings(st);
    if (!db || keptCount_ >= kMaxKeptStatements) {
        sqlite3_finalize(st);
        return;
    }
    kept_[sql].push_back(st);
    ++keptCount_;
}

void Connection::ForgetKeptStatements() {
    for (auto &entry : kept_)
        for (sqlite3_stmt *st : entry.second)
            sqlite3_finalize(st);
    kept_.clear();
    keptCount_ = 0;
}

// Calling it again does nothing, as db is null by then. The rollback needs the open handle, so it
// comes before the close.
void Connection::Drop() {
    if (!db)
        return;
    ForgetKeptStatements();
    SettleStreams();
    if (inTransaction)
        RollbackWork();
    inTransaction = false;
    trancount = 0;
    if (connected)
        UnregisterSession(sessionId);
    connected = false;
    // Statements still prepared keep the handle alive until they are finalized.
    sqlite3_close_v2(db);
    db = nullptr;
}

Error Connection::Fail(ErrorKind kind) {
    if (kind == ErrorKind::LostSession || kind == ErrorKind::NotConnected)
        Drop();
    return Make(kind);
}

// The savepoint lets a rollback undo the work while the write lock is still held, so that the
// sequence steps are put back before another session can take a value.
Error Connection::Begin(std::string_view cause) {
    // Work already under way is joined: no second transaction starts and the first cause stays in
    // the log.
    if (inTransaction)
        return Error();
    const int64_t asked = lockLog.empty() ? 0 : NowUs();
    // IMMEDIATE takes the write lock here, so waiting for another writer happens before the work
    // and not in the middle of it.
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE; SAVEPOINT zt_work", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // BEGIN may have succeeded and SAVEPOINT failed; autocommit being off shows a transaction
        // that must be ended.
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return FromSqlite(rc);
    }
    inTransaction = true;
    if (!lockLog.empty()) {
        // NoteWriteStart sets the wait to 0, so the real wait is stored after it: asked at 1000
        // and started at 1250 gives 250.
        NoteWriteStart(cause);
        writeWaitUs = writeStartUs - asked;
    }
    return Error();
}

void Connection::NoteWriteStart(std::string_view cause) {
    if (lockLog.empty())
        return;
    // At most 160 bytes are kept, and line breaks and tabs become blanks so that an entry stays on
    // one line.
    writeCause.assign(cause.substr(0, 160));
    for (char &ch : writeCause)
        if (ch == '\n' || ch == '\r' || ch == '\t')
            ch = ' ';
    writeWaitUs = 0;
    writeStartUs = NowUs();
}

void Connection::NoteWriteEnd(const char *how) {
    // A negative start means that no write is being timed. It is set back to -1 below, so a second
    // call for the same transaction logs nothing.
    if (writeStartUs < 0)
        return;
    const int64_t end = NowUs();
    char head[256];
    const int n = std::snprintf(head, sizeof head,
                                "pid=%d session=%lld user=%s start_us=%lld held_us=%lld "
                                "wait_us=%lld end=%s sql=",
                                static_cast<int>(getpid()), static_cast<long long>(sessionId), user.c_str(),
                                static_cast<long long>(writeStartUs), static_cast<long long>(end - writeStartUs),
                                static_cast<long long>(writeWaitUs), how);
    writeStartUs = -1;
    if (n <= 0)
        return;
    // snprintf returns the length it wanted, not what fitted: for 300 only the 255 bytes in the
    // buffer are taken.
    std::string line(head, std::min(static_cast<size_t>(n), sizeof head - 1));
    line += writeCause;
    line += '\n';
    // One write per line in append mode: lines of several processes do not mix.
    const int fd = ::open(lockLog.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // A log that cannot be opened is passed over, and the database work goes on without it.
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
}

Error Connection::CommitWork() {
    if (!inTransaction)
        return Error();
    SettleStreams();
    const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // After a failed commit inTransaction stays set, so the caller can try again or roll back.
    if (rc != SQLITE_OK)
        return FromSqlite(rc);
    inTransaction = false;
    trancount = 0;
    // The steps were committed with the work, so nothing is left to store later.
    sequenceSteps.clear();
    NoteWriteEnd("commit");
    return Error();
}

Error Connection::RollbackWork() {
    trancount = 0;
    SettleStreams();
    if (!inTransaction) {
        KeepSequenceSteps();
        return Error();
    }
    inTransaction = false;
    // ROLLBACK TO undoes the work but keeps the transaction and its lock; the steps are then
    // written again and committed alone. A sequence taken from 10 to 13 falls back to 10 and is
    // set to 13 before another session can write. Without steps a plain ROLLBACK is enough.
    if (!sequenceSteps.empty() && sqlite3_exec(db, "ROLLBACK TO zt_work", nullptr, nullptr, nullptr) == SQLITE_OK) {
        KeepSequenceSteps();
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
            NoteWriteEnd("rollback");
            return Error();
        }
    }
    // SQLite ends the transaction by itself after some errors; autocommit is then on again and a
    // ROLLBACK would fail.
    const int rc = sqlite3_get_autocommit(db) ? SQLITE_OK : sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    NoteWriteEnd("rollback");
    KeepSequenceSteps();
    return rc == SQLITE_OK ? Error() : FromSqlite(rc);
}

// A later step replaces the earlier one, so the map holds the last value noted for a sequence.
void Connection::NoteSequenceStep(const std::string &name, int64_t value) {
    sequenceSteps[name] = value;
}

void Connection::KeepSequenceSteps() {
    if (sequenceSteps.empty() || !db)
        return;
    // Moves a sequence forward only: a later step of another session may have gone further.
    for (const auto &[name, value] : sequenceSteps)
        RunInternal("UPDATE zt_sequences SET value = ?2 WHERE name = ?1 AND "
                    "((increment > 0 AND value < ?2) OR (increment < 0 AND value > ?2))",
                    {Value::Text(name), Value::Int(value)});
    // Outside a transaction the steps are stored for good; inside one they wait for its end.
    if (!inTransaction)
        sequenceSteps.clear();
}

Error Connection::FromSqlite(int rc, StatementKind kind) {
    // An error left here by the engine takes precedence over SQLite's code, and is cleared so that
    // it is reported once.
    if (pendingError.Failed()) {
        Error e = pendingError;
        pendingError = Error();
        return e;
    }
    const char *msg = db ? sqlite3_errmsg(db) : "";
    switch (rc) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return Make(ErrorKind::UniqueViolation, msg);
    case SQLITE_CONSTRAINT_NOTNULL:
        return Make(ErrorKind::NotNullViolation, msg);
    case SQLITE_CONSTRAINT_CHECK:
        return Make(ErrorKind::CheckViolation, msg);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        // SQLite has one code for both sides of a foreign key, so the statement kind decides: a
        // delete has hit a row with children, other statements are taken to lack the parent.
        return Make(kind == StatementKind::Delete ? ErrorKind::ChildRecordExists : ErrorKind::ParentKeyMissing, msg);
    default:
        break;
    }
    // The low byte is the primary code, so variants fall together: 517, a busy snapshot, becomes
    // 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Make(ErrorKind::Locked);
    case SQLITE_AUTH:
        return Make(ErrorKind::InsufficientPrivileges);
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
        return Make(ErrorKind::NoSuchDatabase);
    case SQLITE_ERROR:
        // The general error code covers many causes, and just the message text tells them apart.
        // An unknown function is reported like an unknown column.
        if (Contains(msg, "no such table"))
            return Make(ErrorKind::NoSuchTable, msg);
        if (Contains(msg, "no such column") || Contains(msg, "no such function"))
            return Make(ErrorKind::NoSuchColumn, msg);
        if (Contains(msg, "already exists"))
            return Make(ErrorKind::NameInUse, msg);
        if (Contains(msg, "syntax error") || Contains(msg, "incomplete input") || Contains(msg, "unrecognized token"))
            return Make(ErrorKind::Syntax, msg);
        break;
    default:
        break;
    }
    return Make(ErrorKind::Other, msg);
}

// Runs one statement to its end; binds[0] goes to ?1 and so on. Without rows the results are
// stepped over and dropped.
Error Connection::RunInternal(const char *sql, const std::vector<Value> &binds, std::vector<Row> *rows) {
    InternalScope scope(*this);
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK)
        return FromSqlite(rc);
    for (size_t i = 0; i < binds.size(); ++i)
        BindValue(st, static_cast<int>(i + 1), binds[i]);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!rows)
            continue;
        Row r;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            r.push_back(ColumnValue(st, c));
        rows->push_back(std::move(r));
    }
    Error err;
    if (rc != SQLITE_DONE)
        err = FromSqlite(rc);
    sqlite3_finalize(st);
    // An error can make SQLite roll back the whole transaction. The flags have to follow, or
    // CommitWork would send a COMMIT with nothing open. The noted sequence steps stay, and a later
    // RollbackWork still stores them.
    if (inTransaction && sqlite3_get_autocommit(db)) {
        inTransaction = false;
        trancount = 0;
        NoteWriteEnd("lost");
    }
    return err;
}

// Refills this connection's own copy of the session list; it is a snapshot, current until the next
// call. The first error stops the refill and is returned.
Error Connection::RefreshSessions() {
    Error err = RunInternal("DELETE FROM temp.\"V$SESSION\"", {});
    for (const SessionInfo &s : ListSessions(path)) {
        if (err.Failed())
            break;
        err = RunInternal("INSERT INTO temp.\"V$SESSION\" VALUES(?1, ?2, ?3, ?4, ?5)",
                          {Value::Int(s.id), Value::Text(s.user), Value::Text(s.module), Value::Text(s.clientInfo),
                           Value::Int(s.process)});
    }
    return err;
}

// Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the value may go
// before the statement runs.
int BindValue(sqlite3_stmt *st, int index, const Value &v) {
    switch (v.type) {
    case Value::Type::Integer:
        return sqlite3_bind_int64(st, index, v.integer);
    case Value::Type::Real:
        return sqlite3_bind_double(st, index, v.real);
    case Value::Type::Text:
        return sqlite3_bind_text64(st, index, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    case Value::Type::Blob:
        return sqlite3_bind_blob64(st, index, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
    default:
        return sqlite3_bind_null(st, index);
    }
}

// Copies the cell out, as SQLite's pointers become invalid at the next step. Column indexes start
// at 0, unlike parameters.
Value ColumnValue(sqlite3_stmt *st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return Value::Int(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
        return Value::Float(sqlite3_column_double(st, i));
    case SQLITE_TEXT: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        // The length is asked for after the text, so it counts the UTF-8 form; using it keeps zero
        // bytes inside the text.
        return Value::Text(std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, i))));
    }
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_column_blob(st, i));
        const int n = sqlite3_column_bytes(st, i);
        // SQLite returns a null pointer for an empty blob, so the string is then made without it.
        return Value::Blob(n > 0 ? std::string(p, static_cast<size_t>(n)) : std::string());
    }
    default:
        return Value::Null();
    }
}

} // namespace psql
