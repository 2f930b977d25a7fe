/*
 * Carries a session's calls to the Connection it holds, and hands that same connection to the
 * statements it prepares. Commit and Rollback first check that the connection is alive and then
 * whether a failure was injected, before any real work is done.
 */
#include "platform/sqlengine/Session.h"

#include "platform/sqlengine/Connection.h"
#include "platform/sqlengine/Engine.h"

namespace psql {

std::unique_ptr<Session> Session::Open(const std::string &database, const std::string &user,
                                       const std::string &password, Dialect dialect, Error &error,
                                       bool oneThreadAtATime) {
    error = Error();
    ErrorKind injected;
    // Asked before the path is resolved, so an injected logon failure is reported even when the
    // database doesn't exist.
    if (TakeInjectedFailure(Operation::Logon, injected)) {
        error = MakeError(dialect, injected);
        return nullptr;
    }
    const std::string path = ResolveDatabasePath(database);
    if (path.empty()) {
        error = MakeError(dialect, ErrorKind::NoSuchDatabase);
        return nullptr;
    }
    auto conn = std::make_shared<Connection>(dialect);
    error = conn->Open(path, user, password, oneThreadAtATime);
    if (error.Failed())
        return nullptr;
    // The constructor is private, so std::make_unique can't be used here.
    return std::unique_ptr<Session>(new Session(std::move(conn)));
}

Session::~Session() {
    // Dropped explicitly, because the connection is shared: letting go of this pointer alone would
    // not end it while another owner remains.
    conn_->Drop();
}

std::unique_ptr<Statement> Session::Prepare(std::string_view sql, Error &error) {
    return Statement::Prepare(conn_, sql, error);
}

Error Session::Commit() {
    if (!conn_->connected)
        return conn_->Make(ErrorKind::NotConnected);
    ErrorKind injected;
    if (TakeInjectedFailure(Operation::Commit, injected))
        return conn_->Fail(injected);
    return conn_->CommitWork();
}

Error Session::Rollback() {
    if (!conn_->connected)
        return conn_->Make(ErrorKind::NotConnected);
    ErrorKind injected;
    if (TakeInjectedFailure(Operation::Rollback, injected))
        return conn_->Fail(injected);
    return conn_->RollbackWork();
}

bool Session::IsConnected() const {
    return conn_->connected;
}

bool Session::InTransaction() const {
    return conn_->inTransaction;
}

Error Session::Fail(ErrorKind kind) {
    return conn_->Fail(kind);
}

const std::string &Session::User() const {
    return conn_->user;
}

int64_t Session::Id() const {
    return conn_->sessionId;
}

Dialect Session::GetDialect() const {
    return conn_->dialect;
}

} // namespace psql
