// A logged-in session on an engine database: the connect identifier names the database file,
// and the login is checked against the users stored in it.
#pragma once

#include "platform/sqlengine/Error.h"
#include "platform/sqlengine/Statement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace psql {

class Connection;

class Session {
public:
    // Null with `error` set when the database is missing, the login is refused or a failure
    // was injected for Operation::Logon. A caller that never uses the session and its statements
    // from two threads at once says so with `oneThreadAtATime`, which spares SQLite's locks.
    static std::unique_ptr<Session> Open(const std::string &database, const std::string &user,
                                         const std::string &password, Dialect dialect, Error &error,
                                         bool oneThreadAtATime = false);
    // Ends the session; work not committed is rolled back.
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    std::unique_ptr<Statement> Prepare(std::string_view sql, Error &error);
    Error Commit();
    Error Rollback();

    bool IsConnected() const;
    bool InTransaction() const;
    // Reports `kind` as if the server had raised it; a lost session is dropped on the spot.
    Error Fail(ErrorKind kind);

    const std::string &User() const;
    int64_t Id() const;
    Dialect GetDialect() const;

private:
    explicit Session(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}
    std::shared_ptr<Connection> conn_;
};

} // namespace psql
