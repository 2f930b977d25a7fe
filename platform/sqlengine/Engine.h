// Process-wide parts of the engine: creating a database, options, the failures that tests
// inject, and the list of open sessions.
#pragma once

#include "platform/sqlengine/Error.h"
#include "platform/sqlengine/SessionInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace psql {

// Creates (or completes) a database file with the engine's own tables and gives `adminUser`
// every role. An existing user of that name gets the new password. Oracle user names are
// upper-cased; Sybase login names are kept as written.
Error CreateDatabase(const std::string &database, const std::string &adminUser, const std::string &adminPassword,
                     Dialect dialect);

// Stores the password of the account of exactly this stored name (no case change) again, at the
// option "hash_iterations", when `password` is that account's password: what logs in stays the
// same, only the cost of checking it changes. InvalidLogin for another password, NoSuchUser
// without the account. For test databases, whose accounts come with the standard count.
Error RehashPassword(const std::string &database, const std::string &storedName, const std::string &password,
                     Dialect dialect);

// The file of a database name. Without a folder (option "database_dir", setting SQLENGINE_DIR)
// the name is the file. With one, the name must be one plain name inside it (no separator, no
// "." or "..", no symbolic link that ends outside it); any other gives "", which callers answer
// as an unknown database before opening anything.
std::string ResolveDatabasePath(const std::string &database);

// Options: "decimal_separator" ("." or ","), "server_version" (e.g. "19.0.0.0.0"),
// "sysdate_offset" (seconds added to the server clock), "database_dir", "busy_timeout" (milliseconds a
// session waits for another session's write lock before it reports the lock), "hash_iterations" (the
// count of passwords stored from now on, 1 to 10000, 10000 unless a test lowers it for its own databases)
// and "synchronous" ("off", "normal", "full", or "" for SQLite's own: how hard each session forces its
// writes to disk; tests whose files live in memory turn it off). By default "normal": a commit is in
// the write-ahead log when it returns and survives a crash of any process; the log is forced to disk
// at its checkpoints, so only a crash of the machine may lose the last commits. and "lock_log" (a file, setting
// SQLENGINE_LOCK_LOG: each session opened from then on appends a line per write transaction, with
// how long it held the file's write lock and the statement that took it). Unknown names are refused.
bool SetOption(std::string_view name, std::string_view value);
std::string GetOption(std::string_view name);
void ResetOptions();
char DecimalSeparator();
// The option "hash_iterations" as a number.
uint32_t PasswordIterations();

// Failure injection for tests: the next `count` calls of `op` fail with `kind`.
enum class Operation { Logon, Prepare, Execute, Fetch, Commit, Rollback };
bool OperationFromName(std::string_view name, Operation &op);
void InjectFailure(Operation op, ErrorKind kind, int count = 1);
bool TakeInjectedFailure(Operation op, ErrorKind &kind);
void ClearInjectedFailures();

int64_t RegisterSession(const std::string &database, const std::string &user);
void UnregisterSession(int64_t id);
void SetSessionModule(int64_t id, const std::string &module);
void SetSessionClientInfo(int64_t id, const std::string &clientInfo);
void SetSessionHost(int64_t id, const std::string &host);
std::vector<SessionInfo> ListSessions(const std::string &database);

} // namespace psql
