// Dynamic data exchange between the programs of one user. A server program registers a service
// name and answers conversations on topics; a client connects to (service, topic), sends execute
// blocks and requests items, each with a time limit.
//
// Conversations run over Unix-domain sockets in a private folder: setting DDE_DIR, else
// $XDG_RUNTIME_DIR/vesk-dde, else $TMPDIR (or /tmp)/vesk-dde-<uid>. The folder must belong to the
// user and be closed to everybody else (mode 0700; created so when missing), and both ends
// check that the other runs as the same user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace psys {

// Error numbers of the exchange, the values of the platform's DDE library.
namespace ddeerr {
constexpr uint32_t kNone = 0;
constexpr uint32_t kBusy = 0x4001;             // the service is registered by another server
constexpr uint32_t kRequestTimeout = 0x4002;   // no answer to a request in time
constexpr uint32_t kExecuteTimeout = 0x4005;   // no answer to an execute in time
constexpr uint32_t kInvalidParameter = 0x4006; // bad service name, folder path too long
constexpr uint32_t kNotProcessed = 0x4009;     // the partner refused the transaction
constexpr uint32_t kNoConversation = 0x400A;   // nobody serves the service and topic
constexpr uint32_t kServerDied = 0x400E;       // the partner ended the conversation
constexpr uint32_t kSysError = 0x400F;         // the socket folder is not usable
} // namespace ddeerr

// Data format numbers.
constexpr uint32_t kDdeFormatText = 1;

// The folder of the service sockets, created when missing; kSysError when it is not a folder of
// this user that only the user can enter.
uint32_t DdeSocketFolder(std::string &folder);

// Starts the program that serves a conversation, with the given arguments (no shell) and with
// standard input and output on /dev/null; 0 or the system's error number. Partners that have
// ended since are collected on every start.
int StartDdePartner(const std::string &program, const std::vector<std::string> &args);
// Collects the partners that have ended; the number still running.
int CollectDdePartners();

} // namespace psys
