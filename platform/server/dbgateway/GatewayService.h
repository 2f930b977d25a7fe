// The gateway's message handling: sessions on the engine, their cursors with materialised
// result sets, the answer cache that serves a repeated request number without running the
// request again, and the faults that tests ask for.
#pragma once

#include "platform/server/dbgateway/Injection.h"
#include "platform/sqlengine/Column.h"
#include "platform/sqlengine/Session.h"
#include "platform/sqlengine/Value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace pgate {

enum class CipherMode { On, Off, Auto };

struct Options {
    int32_t port = 0;
    std::string portFile;
    std::string path = "/";
    CipherMode cipher = CipherMode::On;
    std::string serverKind = "ORACLE";
    std::vector<Injection> injections;
};

// What the connection does with an answer.
struct Reply {
    std::string body;     // the message as sent: compressed and enciphered as asked
    int32_t delayMs = 0;  // wait before sending
    bool close = false;   // close the connection instead of answering
    bool noReply = false; // send nothing
};

class Service {
public:
    explicit Service(const Options &options);
    ~Service();

    // One request body: deciphered, handled, answered.
    Reply Handle(const std::string &body, bool deflate);
    // A control command: "inject ...", "clear", "stats", "drop-sessions"; the answer text.
    std::string Control(const std::string &command);

private:
    struct Cursor {
        std::vector<psql::Column> columns;
        std::vector<int32_t> wires;
        std::vector<psql::Row> rows;
        size_t next = 0;
        bool open = false;
        std::string described; // the descriptions last sent
    };
    struct Session {
        int32_t id = 0;
        std::unique_ptr<psql::Session> db;
        bool inTransaction = false;
        int32_t blockSize = 16384;
        std::map<uint32_t, Cursor> cursors;
        bool cached = false;
        int32_t cachedNumber = -1;
        std::string cachedAnswer; // plain message
        int32_t incompleteLeft = 0;
    };
    struct Request;

    std::string Dispatch(Request &request);
    std::string HandleLogin(Request &request);
    std::string HandleStatement(Request &request, Session &session);
    std::string Execute(Request &request, Session &session, Cursor &cursor, uint16_t sub);
    std::string RowBlock(Session &session, Cursor &cursor, bool &failed, std::string &error);
    bool EncodeValue(std::string &out, const psql::Value &value, int32_t wire, std::string &error) const;
    std::string Answer(int32_t number, int32_t status, int32_t vendor, const std::string &text,
                       const std::string &body = std::string()) const;
    std::string Finish(const std::string &plain, bool enciphered, bool deflate) const;
    Injection *FindInjection(const Request &request);
    void Count(const std::string &name, int64_t n = 1) { stats_[name] += n; }

    Options options_;
    std::mutex mutex_;
    std::map<int32_t, Session> sessions_;
    std::map<std::string, int64_t> stats_;
    std::vector<Injection> injections_;
    std::mt19937 random_;
    std::string key_;
};

} // namespace pgate
