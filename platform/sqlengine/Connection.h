// The SQLite connection behind one session, shared by the session and its statements so that
// either may go first. Internal to the engine.
#pragma once

#include "platform/sqlengine/Error.h"
#include "platform/sqlengine/SqlText.h"
#include "platform/sqlengine/Value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace psql {

// Role bits of a user.
constexpr int kRoleConnect = 1;
constexpr int kRoleResource = 2;
constexpr int kRoleDba = 4;

class Statement;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(Dialect dialect) : dialect(dialect) {}
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the file, checks the login and sets the connection up.
    Error Open(const std::string &path, const std::string &user, const std::string &password,
               bool oneThreadAtATime = false);
    // Ends the connection at once: open work is rolled back.
    void Drop();

    // `cause` is the statement that opened the work, for the write-lock log.
    Error Begin(std::string_view cause = {});
    Error CommitWork();
    Error RollbackWork();

    // Sequence steps outlive the work they were taken in: the server never hands a value out twice.
    void NoteSequenceStep(const std::string &name, int64_t value);
    // Puts back the steps a rolled back statement or transaction took with it.
    void KeepSequenceSteps();

    // The error of a failed SQLite call; an error raised by an engine function wins.
    Error FromSqlite(int rc, StatementKind kind = StatementKind::Other);
    Error Make(ErrorKind kind, std::string_view detail = {}) const { return MakeError(dialect, kind, detail); }
    // Reports `kind` as if the server had raised it; a lost session is dropped on the spot.
    Error Fail(ErrorKind kind);

    // Runs one of the engine's own statements with bound values; rows go to `rows` when given.
    Error RunInternal(const char *sql, const std::vector<Value> &binds, std::vector<Row> *rows = nullptr);

    // Pending streamed selects of the session; SettleStreams reads the rest of each into its
    // statement before the session changes what they read.
    std::vector<Statement *> streams;
    void SettleStreams();

    // With the option "lock_log" set, one line per write transaction (and per single writing
    // statement) goes to that file: who held the database's write lock, how long, and why.
    void NoteWriteStart(std::string_view cause);
    void NoteWriteEnd(const char *how);

    // Fills the session list table that V$SESSION shows.
    Error RefreshSessions();

    // Prepared SQLite statements of the session's finished statements, by their SQL text, as a
    // client keeps its cursors: the same text prepared again takes one of them (reset, no binds).
    // A statement of the session that changes the schema empties it; SQLite prepares a kept
    // statement again itself when another session changed the schema.
    sqlite3_stmt *TakeKeptStatement(const std::string &sql);
    void KeepStatement(const std::string &sql, sqlite3_stmt *st);
    void ForgetKeptStatements();
    size_t KeptStatementCount() const { return keptCount_; }

    Dialect dialect;
    sqlite3 *db = nullptr;
    std::string path;
    std::string user;
    int roles = 0;
    int64_t sessionId = 0;
    bool connected = false;
    bool inTransaction = false;
    int trancount = 0;     // Sybase: nesting of BEGIN TRANSACTION; the work commits when it drops to 0
    int internalDepth = 0; // the engine's own statements pass the authorizer
    Error pendingError;    // raised by an engine function during the current statement
    std::map<std::string, int64_t> currval;
    std::string lockLog;                          // the option "lock_log" when the session opened
    std::string writeCause;                       // the statement that took the write lock, while the log is on
    int64_t writeWaitUs = 0;                      // time spent waiting for the lock
    int64_t writeStartUs = -1;                    // when the lock was taken (monotonic clock), -1 without a log
    std::map<std::string, int64_t> sequenceSteps; // last value handed out, per sequence, since the last commit

    struct StoredFunction {
        Connection *owner;
        std::string name;
        std::string body;
    };
    std::vector<std::unique_ptr<StoredFunction>> storedFunctions;

private:
    static constexpr size_t kMaxKeptStatements = 256;
    std::unordered_map<std::string, std::vector<sqlite3_stmt *>> kept_;
    size_t keptCount_ = 0;
};

// Binds `v` to parameter `index` of `st` (1-based).
int BindValue(sqlite3_stmt *st, int index, const Value &v);
// The value of column `i` of the current row of `st`.
Value ColumnValue(sqlite3_stmt *st, int i);

// SQL functions the dialect needs beyond SQLite, and the stored functions of the database.
void RegisterFunctions(Connection &c);
Error LoadStoredFunctions(Connection &c);

} // namespace psql
