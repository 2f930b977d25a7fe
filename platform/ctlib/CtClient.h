// The handles of the stand-in client library and the process-wide state its control calls reach.
// Internal to the stand-in.
#pragma once

#include "platform/ctlib/Binding.h"
#include "platform/ctlib/ContextState.h"
#include "platform/ctlib/CtContext.h"
#include "platform/ctlib/Result.h"
#include "platform/sqlengine/Session.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pct {

// Serialises the entry points; the message callbacks run under it.
std::recursive_mutex &ApiMutex();

// Handles checked before use: every handle handed out is live until dropped.
void AddLive(const void *handle);
void RemoveLive(const void *handle);
bool IsLive(const void *handle);

// The control state.
std::string DefaultServer();
void SetDefaultServer(const std::string &name);
void LogStatement(const std::string &text);
std::vector<std::string> &StatementLog();
void InjectCancelFailures(int count);
bool TakeCancelFailure();
void ResetControls();

} // namespace pct

struct CS_CONNECTION {
    CS_CONTEXT *context = nullptr;
    std::string user;
    std::string password;
    std::string appName;
    std::string hostName;
    std::unique_ptr<psql::Session> session;
    bool dead = false; // the connection broke; only closing and dropping work
    CS_INT textSize = 32768;
    std::vector<CS_COMMAND *> commands;
    CS_CLIENTMSG_FUNC clientCallback = nullptr;
    CS_SERVERMSG_FUNC serverCallback = nullptr;
};

struct CS_COMMAND {
    CS_CONNECTION *connection = nullptr;
    std::string text; // as the client sent it
    bool hasText = false;
    bool active = false; // sent, and results are left
    std::vector<pct::Result> results;
    size_t next = 0;  // the next result ct_results hands out
    int current = -1; // the result in hand
    size_t row = 0;   // the next row of the current result
    bool rowCurrent = false;
    std::vector<pct::Binding> bindings;
    CS_INT dataItem = 0; // the column ct_get_data is reading
    size_t dataOffset = 0;
};
