// Control entry points of the stand-in for tests and the demo, and the state they reach.
#include "platform/ctlib/CtClient.h"

#include "platform/sqlengine/Engine.h"

#include <cstdlib>
#include <cstring>

namespace pct {

namespace {

// Keeps process-wide test settings in one Controls object (a default server name, the log of sent
// statements and a count of cancels to fail) and gives tests plain functions to set, read and
// clear them. The pct helpers take no lock themselves: the Vesk functions hold ApiMutex around
// them, and the client library calls them from entry points that already hold it. Other options
// and injected failures are passed on to the engine.
struct Controls {
    std::string defaultServer;
    std::vector<std::string> statements;
    int cancelFailures = 0;
};

Controls &State() {
    static Controls c;
    return c;
}

} // namespace

std::string DefaultServer() {
    // A name set through SetDefaultServer wins over the DSQUERY environment variable. With
    // neither, the result is empty and ct_connect reports an unknown server.
    if (!State().defaultServer.empty())
        return State().defaultServer;
    const char *env = std::getenv("DSQUERY");
    return env ? env : "";
}

void SetDefaultServer(const std::string &name) {
    State().defaultServer = name;
}

void LogStatement(const std::string &text) {
    State().statements.push_back(text);
}

std::vector<std::string> &StatementLog() {
    return State().statements;
}

void InjectCancelFailures(int count) {
    State().cancelFailures = count > 0 ? count : 0;
}

bool TakeCancelFailure() {
    if (State().cancelFailures <= 0)
        return false;
    --State().cancelFailures;
    return true;
}

void ResetControls() {
    State() = Controls();
}

} // namespace pct

int32_t VeskStandinCreateDatabase(const char *database, const char *adminUser, const char *adminPassword) {
    if (!database || !adminUser || !adminPassword)
        return -1;
    try {
        std::lock_guard<std::recursive_mutex> lock(pct::ApiMutex());
        const psql::Error e = psql::CreateDatabase(database, adminUser, adminPassword, psql::Dialect::Sybase);
        // A failure without a native number must still differ from the 0 of success, so it becomes
        // -1.
        return e.Failed() ? (e.native ? e.native : -1) : 0;
    } catch (...) {
        return -1;
    }
}

int32_t VeskStandinSetOption(const char *name, const char *value) {
    if (!name || !value)
        return -1;
    try {
        std::lock_guard<std::recursive_mutex> lock(pct::ApiMutex());
        if (std::strcmp(name, "default_server") == 0) {
            pct::SetDefaultServer(value);
            return 0;
        }
        return psql::SetOption(name, value) ? 0 : -1;
    } catch (...) {
        return -1;
    }
}

int32_t VeskStandinInjectError(const char *operation, const char *error, int32_t count) {
    if (!operation || !error)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(pct::ApiMutex());
    psql::ErrorKind kind;
    // The error name is checked before the operation, so even "cancel", which does not use the
    // kind, is refused with an unknown name.
    if (!psql::ErrorKindFromName(error, kind))
        return -1;
    if (std::strcmp(operation, "cancel") == 0) {
        pct::InjectCancelFailures(count);
        return 0;
    }
    psql::Operation op;
    if (!psql::OperationFromName(operation, op))
        return -1;
    psql::InjectFailure(op, kind, count);
    return 0;
}

void VeskStandinReset() {
    std::lock_guard<std::recursive_mutex> lock(pct::ApiMutex());
    pct::ResetControls();
    psql::ResetOptions();
    psql::ClearInjectedFailures();
}

int32_t VeskStandinStatementCount() {
    std::lock_guard<std::recursive_mutex> lock(pct::ApiMutex());
    return static_cast<int32_t>(pct::StatementLog().size());
}

// The pointer leads into the log's own string, so it holds only until another statement is logged
// or VeskStandinReset empties the log.
const char *VeskStandinStatement(int32_t index) {
    std::lock_guard<std::recursive_mutex> lock(pct::ApiMutex());
    const auto &log = pct::StatementLog();
    if (index < 0 || static_cast<size_t>(index) >= log.size())
        return nullptr;
    return log[static_cast<size_t>(index)].c_str();
}
