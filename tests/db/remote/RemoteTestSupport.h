// Shared pieces of the remote back-end tests: a recording error handler, a connection whose
// transport is a scripted server in the test, builders of gateway answers, and the stand-in
// gateway process on loopback with a fresh database per test.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ChunkList.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/ZTDb.h"
#include "db/remote/HttpDb.h"
#include "db/remote/RemoteAccess.h"
#include "db/remote/RemoteDb.h"
#include "platform/sys/Settings.h"
#include "tests/support/DbTestHelpers.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace remotetest {

// Keeps every log line; the message of a code is "message <hex code>".
using LogHandler = testsupport::HexErrorRecorder;

using testsupport::S;

using testsupport::U;

using testsupport::W;

// --- message bytes ---

class Bytes {
public:
    Bytes &U8(uint8_t v) {
        data += static_cast<char>(v);
        return *this;
    }
    // Multi-byte values go out high byte first, whatever the machine's own order. The cast to
    // unsigned keeps the shift well defined for negative input: -2 becomes 0xFFFE and is written
    // as FF FE.
    Bytes &I16(int16_t v) {
        const auto u = static_cast<uint16_t>(v);
        data += static_cast<char>(u >> 8);
        data += static_cast<char>(u & 0xFF);
        return *this;
    }
    Bytes &I32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8)
            data += static_cast<char>((u >> shift) & 0xFF);
        return *this;
    }
    // The text follows a 16-bit count of its bytes, with no terminator. Fields::Str reads that
    // count as unsigned, so lengths from 32768 to 65535 survive the signed cast here. A longer
    // text would wrap the count, so keep it below 65536 bytes.
    Bytes &Str(const std::string &s) {
        I16(static_cast<int16_t>(s.size()));
        data += s;
        return *this;
    }
    // Adds bytes with no length before them, for a body that is already encoded.
    Bytes &Raw(const std::string &s) {
        data += s;
        return *this;
    }
    std::string data;
};

// Reads request bytes in the test.
class Fields {
public:
    explicit Fields(std::string bytes) : data_(std::move(bytes)) {}
    uint8_t U8() { return static_cast<uint8_t>(data_.at(pos_++)); }
    int16_t I16() {
        // Reading past the end throws std::out_of_range from at(), so a request that is too short
        // shows up as an exception in the test and not as a made-up value.
        const auto hi = static_cast<uint8_t>(data_.at(pos_)), lo = static_cast<uint8_t>(data_.at(pos_ + 1));
        pos_ += 2;
        return static_cast<int16_t>((hi << 8) | lo);
    }
    int32_t I32() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v = (v << 8) | static_cast<uint8_t>(data_.at(pos_++));
        return static_cast<int32_t>(v);
    }
    std::string Str() {
        // The count goes through uint16_t because I16 sign-extends: FF FE must mean 65534 bytes,
        // not -2. If fewer bytes remain, substr returns what there is, but pos_ still moves by the
        // full count, so AtEnd stays false for a cut message.
        const auto n = static_cast<uint16_t>(I16());
        std::string s = data_.substr(pos_, n);
        pos_ += n;
        return s;
    }
    std::string LongStr() {
        // A long text is a 32-bit number of pieces, each with its own 16-bit length. The pieces
        // are joined without a separator, and a count of zero or less gives an empty text.
        const int32_t n = I32();
        std::string s;
        for (int32_t k = 0; k < n; ++k)
            s += Str();
        return s;
    }
    bool AtEnd() const { return pos_ == data_.size(); }
    size_t Pos() const { return pos_; }

private:
    std::string data_;
    size_t pos_ = 0;
};

// A response message: the common header and a body.
inline std::string Answer(int32_t number, int32_t status = 0, const std::string &body = std::string(),
                          int32_t vendor = 0, const std::string &text = std::string()) {
    // The header takes 4 + 2 + 4 + 4 bytes and then the length-prefixed text, so an answer with no
    // text and no body is 16 bytes long. The body is added raw and must already be in wire form.
    return Bytes().I32(number).I16(0).I32(status).I32(vendor).Str(text).Raw(body).data;
}

// --- a connection with a scripted server ---

struct Message {
    int32_t session = 0;
    int32_t number = 0;
    int16_t opcode = 0;
    std::string body; // after the header
    // Filled only for opcodes 6 and 7, and sub only for opcode 6. For other messages both stay 0,
    // which then says nothing about the request.
    int32_t cursor = 0;
    int16_t sub = 0;
};

// What the script decides for one request. The send error is returned at once by SendRequestData,
// the receive error later by ReceiveResponseData. A non-zero receive error wins over the response,
// which is then not delivered.
struct Outcome {
    int32_t sendError = 0;
    int32_t receiveError = 0;
    std::string response;
};

class ScriptedDb : public RemoteDb {
public:
    using Server = std::function<Outcome(const Message &)>;

    explicit ScriptedDb(SubErrHand *handler) : RemoteDb(handler) {
        SetReadPWCrypt(0);
        SetSkipDbi(1);
    }

    int32_t CreateSibling(ZTDb *&out) override {
        // The sibling shares the error handler but none of the script: it starts without a server
        // function and with its own empty record, so what it sends does not appear in this
        // object's sent list.
        out = new ScriptedDb(m_errHand);
        return out ? 0 : ZTErr::ALLOCERR;
    }
    int32_t OpenTransport() override { return openResult; }
    int32_t CloseTransport() override {
        ++closes;
        return 0;
    }
    int32_t SendRequestData(ChunkList &chunks) override {
        // A request may arrive in several chunks, so they are joined before parsing. Header fields
        // can then be read without regard to where a chunk ends.
        std::string bytes;
        for (int32_t i = 0; i < chunks.GetChunkCount(); ++i) {
            const void *data = nullptr;
            const int32_t n = chunks.GetChunk(i, data);
            bytes.append(static_cast<const char *>(data), static_cast<size_t>(n));
        }
        Fields f(bytes);
        Message m;
        m.session = f.I32();
        m.number = f.I32();
        m.opcode = f.I16();
        // The header is 4 + 4 + 2 = 10 bytes. The body keeps everything after it, including the
        // cursor number and sub code that are also copied into their own fields below.
        m.body = bytes.substr(10);
        if (m.opcode == 6 || m.opcode == 7) {
            Fields b(m.body);
            m.cursor = b.I32();
            if (m.opcode == 6)
                m.sub = b.I16();
        }
        // Recorded before the script runs, so a server function that looks at sent already finds
        // the current message as the last entry. Without a server function the request succeeds
        // with an empty response.
        sent.push_back(m);
        pending = server ? server(m) : Outcome{};
        return pending.sendError;
    }
    int32_t ReceiveResponseData(ZTReader *&out) override {
        out = nullptr;
        if (pending.receiveError)
            return pending.receiveError;
        // The bytes are held in a member because the reader is used after this call returns. The
        // caller gets a pointer to the member reader and does not own it; the next response
        // overwrites both.
        response = pending.response;
        reader.Init(response.data(), static_cast<uint32_t>(response.size()));
        out = &reader;
        return 0;
    }
    void SwitchEncryption() override {
        // Each call flips the state, so two calls bring it back to the starting value of 1. The
        // counter lets a test tell that apart from no call at all.
        ++switches;
        cipher = !cipher;
    }
    int32_t IsEncrypted() const override { return cipher; }

    void SetRequestNumber(int32_t n) { m_requestNumber = n; }

    // The messages of one opcode.
    std::vector<Message> Sent(int16_t opcode) const {
        std::vector<Message> out;
        for (const Message &m : sent)
            if (m.opcode == opcode)
                out.push_back(m);
        return out;
    }

    Server server;
    std::vector<Message> sent;
    Outcome pending;
    std::string response;
    PtrReader reader;
    int32_t openResult = 0;
    int closes = 0;
    int switches = 0;
    int32_t cipher = 1;
};

// --- the stand-in gateway ---

class Gateway : public testsupport::ServerProcess {
public:
    Gateway() : ServerProcess(VESK_DBGATEWAY) {}

    static bool Run(const std::vector<std::string> &args) { return Gateway().RunToEnd(args); }

    bool Start(const std::string &dir, const std::vector<std::string> &extra, const testsupport::Environment &env = {}) {
        // The database folder comes first and the extra arguments follow. The port and output
        // files are placed in the same folder, so gateways of different tests do not share them.
        std::vector<std::string> args = {"--dbdir", dir};
        args.insert(args.end(), extra.begin(), extra.end());
        return ServerProcess::Start(dir + "/gateway.port", args, dir + "/gateway.out", env);
    }
};

// Connections are deleted after their cursors.
struct DbDeleter {
    // An open connection is logged out before it is deleted. One whose login failed is only
    // deleted, so a test can drop the result of a refused Connect without further care.
    void operator()(ZTDb *db) const {
        if (db && db->IsConnected())
            db->Logout();
        delete db;
    }
};
using DbPtr = std::unique_ptr<HttpDb, DbDeleter>;
using testsupport::Count;
using testsupport::CursorDeleter;
using testsupport::CursorPtr;
using testsupport::Exec;

// A fresh database per test (administrator SYSTEM/manager) behind a gateway on loopback.
class GatewayTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        // The steps build on each other: the folder must exist before the database is copied into
        // it, and the copy is in place before the gateway starts on that folder. A failed ASSERT
        // ends the setup there, and TearDown still runs.
        ZTDb::SetTraceLevel(0);
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-remote");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        ASSERT_TRUE(CopyTemplate(m_dir + "/orcl.db"));
        ASSERT_TRUE(m_gateway.Start(m_dir, GatewayArgs(), GatewayEnv()));
    }

    void TearDown() override {
        ZTDb::SetTraceLevel(0);
        // The gateway stops before its folder is removed, since its database, port and output
        // files lie there. The setting override is process-wide and is cleared so that it cannot
        // reach the next test.
        m_gateway.Stop();
        psys::ClearSettingOverride("DBGATEWAY_KEY");
        m_tempFolder.reset();
    }

    // Derived fixtures override these two to change how the gateway is started. SetUp reads them
    // once, so a change made in a test body comes too late.
    virtual std::vector<std::string> GatewayArgs() const { return {}; }
    virtual std::vector<std::pair<std::string, std::string>> GatewayEnv() const { return {}; }

    // The empty database is made once per process and copied for each test.
    static bool CopyTemplate(const std::string &target) {
        static std::string templ;
        if (templ.empty()) {
            char folder[] = "/tmp/vesk-remote-template-XXXXXX";
            if (!mkdtemp(folder))
                return false;
            const std::string file = std::string(folder) + "/template.db";
            if (!Gateway::Run({"--create", file, "system", "manager"}))
                return false;
            // Remembered only after the database was created, so a failed attempt is repeated by
            // the next test and not taken for a finished template.
            templ = file;
            // Registered after the static string was constructed, so at exit the handler runs
            // before the string is destroyed and can still read the path.
            std::atexit([] { std::filesystem::remove_all(std::filesystem::path(templ).parent_path()); });
        }
        std::error_code error;
        // With the error_code overload a failed copy returns false instead of throwing. An
        // existing target also counts as a failure, as nothing is overwritten.
        return std::filesystem::copy_file(templ, target, error);
    }

    std::string Url(const std::string &options = std::string(), const std::string &path = "/") const {
        std::string url = "127.0.0.1:" + std::to_string(m_gateway.port) + path;
        if (!options.empty())
            url += "[" + options + "]";
        return url;
    }

    DbPtr Connect(const std::string &options = std::string(), int32_t *result = nullptr) {
        // The connection is returned even when the login fails. A test that expects a failure
        // passes result and checks the code itself; without it a non-zero code fails the test. The
        // connection holds a pointer to m_log, so it must not outlive the fixture.
        DbPtr db(new HttpDb(&m_log));
        const int32_t rc = db->Login("orcl.db", "system", "manager", Url(options).c_str());
        if (result)
            *result = rc;
        else
            EXPECT_EQ(rc, 0) << m_log.All();
        return db;
    }

    CursorPtr Cursor(ZTDb &db) {
        CursorPtr cursor(db.GetCursor());
        EXPECT_NE(cursor, nullptr);
        return cursor;
    }

    LogHandler m_log;
    Gateway m_gateway;
    std::string m_dir;
};

} // namespace remotetest
