// The remote session against a scripted server: the login request, request numbers, status
// mapping, repetition after broken connections and time-outs, CONTINUE, reconnection, and
// compressed answers.
#include "tests/db/remote/RemoteTestSupport.h"

#include <zlib.h>

namespace remote_db_test {

using namespace remotetest;

constexpr int32_t kSession = 77;

std::string LoginAnswer(const Message &m, const std::string &kind = "REMOTE") {
    return Answer(m.number, 0, Bytes().I32(kSession).Str(kind).data);
}

std::string Zlib(const std::string &data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.data()),
              static_cast<uLong>(data.size()), level);
    out.resize(size);
    return out;
}

class RemoteDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZTDb::SetTraceLevel(0);
        db = std::make_unique<ScriptedDb>(&log);
        db->server = [this](const Message &m) { return Serve(m); };
    }
    void TearDown() override { ZTDb::SetTraceLevel(0); }

    // Logs in; every other request is answered by `answer` when set, else with success.
    Outcome Serve(const Message &m) {
        if (m.opcode == REMOTE_OP_LOGIN)
            return {0, 0, LoginAnswer(m)};
        if (answer)
            return answer(m);
        return {0, 0, Answer(m.number)};
    }

    int32_t Login() { return db->Login("proddb", "scott", "tiger", "gateway"); }

    std::string Message0x70002() {
        ZTString text;
        log.GetMessage(ZTErr::ERR_SUBSYS, text, nullptr);
        return S(text);
    }

    LogHandler log;
    std::unique_ptr<ScriptedDb> db;
    std::function<Outcome(const Message &)> answer;
};

TEST_F(RemoteDbTest, LoginSendsItsTextsAndTakesTheSession) {
    ASSERT_EQ(Login(), 0) << log.All();
    const std::vector<Message> logins = db->Sent(REMOTE_OP_LOGIN);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].session, 0);
    Fields f(logins[0].body);
    EXPECT_EQ(f.Str(), "proddb");
    EXPECT_EQ(f.Str(), "scott");
    EXPECT_EQ(f.Str(), "tiger");
    EXPECT_EQ(f.Str(), "EN");
    EXPECT_EQ(f.I32(), 16384);
    EXPECT_TRUE(f.AtEnd());
    EXPECT_TRUE(db->IsConnected());
    EXPECT_EQ(db->GetSessionId(), kSession);
    // A gateway that names no database of its own leaves the dialect empty.
    EXPECT_EQ(S(db->GetDbmsName()), "");

    // The login's own cursor is released on the server.
    ASSERT_EQ(db->sent.size(), 2u);
    const Message unget = db->sent.back();
    EXPECT_EQ(unget.opcode, REMOTE_OP_UNGET);
    EXPECT_EQ(unget.cursor, 1);
    EXPECT_EQ(unget.number, (logins[0].number + 1) % kRemoteRequestNumberLimit);

    ASSERT_EQ(db->BeginWork(), 0);
    const Message begin = db->sent.back();
    EXPECT_EQ(begin.opcode, REMOTE_OP_BEGIN);
    EXPECT_EQ(begin.session, kSession);
    EXPECT_EQ(begin.number, (unget.number + 1) % kRemoteRequestNumberLimit);
    EXPECT_TRUE(begin.body.empty());

    db->Logout();
    EXPECT_EQ(db->Sent(REMOTE_OP_LOGOFF).size(), 1u);
    EXPECT_FALSE(db->IsConnected());
}

TEST_F(RemoteDbTest, NeitherThePasswordNorTheSessionIdIsTraced) {
    ZTDb::SetTraceLevel(0x3F);
    ASSERT_EQ(Login(), 0) << log.All();
    ASSERT_EQ(db->BeginWork(), 0);
    db->Logout();
    EXPECT_EQ(log.Count("remote session id"), 1) << log.All();
    const std::string session = std::to_string(kSession);
    for (const std::string &line : log.lines) {
        EXPECT_EQ(line.find("tiger"), std::string::npos) << line;
        EXPECT_EQ(line.find("= " + session), std::string::npos) << line;
        EXPECT_EQ(line.find("session " + session), std::string::npos) << line;
    }
}

TEST_F(RemoteDbTest, LoginChecksItsTextsBeforeConnecting) {
    struct Case {
        const char *database;
        const char *user;
        int32_t expected;
        int errorLines;
    } cases[] = {
        {"proddb", "", ZTErr::SQL_USRPSW, 0},
        {"", "scott", ZTErr::DB_CONFINVAL, 1},
    };
    for (const Case &c : cases) {
        log.lines.clear();
        db->sent.clear();
        EXPECT_EQ(db->Login(c.database, c.user, "tiger", "gateway"), c.expected) << c.user;
        EXPECT_TRUE(db->sent.empty());
        EXPECT_EQ(log.Count("Error"), c.errorLines) << log.All();
        EXPECT_EQ(S(db->GetUser()), "");
    }
}

TEST_F(RemoteDbTest, UnreadableLoginIsNeverRepeatedWithLessProtection) {
    int logins = 0;
    db->server = [&](const Message &m) -> Outcome {
        ++logins;
        return {0, 0, Answer(m.number, REMOTE_STATUS_PROTOCOL)};
    };
    EXPECT_EQ(Login(), ZTErr::DB_PROTOERR);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(db->switches, 0);
    EXPECT_FALSE(db->IsConnected());
}

TEST_F(RemoteDbTest, UnreadablePlainLoginIsRepeatedEnciphered) {
    db->cipher = 0;
    int logins = 0;
    db->server = [&](const Message &m) -> Outcome {
        if (m.opcode != REMOTE_OP_LOGIN)
            return {0, 0, Answer(m.number)};
        ++logins;
        return {0, 0, db->cipher ? LoginAnswer(m) : Answer(m.number, REMOTE_STATUS_PROTOCOL)};
    };
    EXPECT_EQ(Login(), 0) << log.All();
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(db->switches, 1);
    EXPECT_TRUE(db->IsConnected());
}

TEST_F(RemoteDbTest, RequestNumberWrapsAfter999999) {
    ASSERT_EQ(Login(), 0);
    db->SetRequestNumber(999998);
    ASSERT_EQ(db->BeginWork(), 0);
    EXPECT_EQ(db->sent.back().number, 999999);
    ASSERT_EQ(db->Commit(), 0);
    EXPECT_EQ(db->sent.back().number, 0);
}

TEST_F(RemoteDbTest, StatusesMapToResultCodes) {
    struct Case {
        int32_t status;
        int32_t vendor;
        const char *text;
        int32_t expected;
        bool connected;
        const char *message; // of 0x70002, or the detail text
    } cases[] = {
        {REMOTE_STATUS_LOGIN, 0, "", ZTErr::SQL_USRPSW, true, nullptr},
        {REMOTE_STATUS_DISCONNECTED, 0, "", ZTErr::SQL_DISCON, false, "disconnected by server"},
        {REMOTE_STATUS_DATABASE, 1, "ORA-00001: unique", ZTErr::SQL_NOUNIQ, true, nullptr},
        {REMOTE_STATUS_DATABASE, 942, "ORA-00942: table or view does not exist", ZTErr::ERR_SUBSYS, true,
         "ORA-00942: table or view does not exist"},
        {REMOTE_STATUS_DATABASE, 942, "", ZTErr::ERR_SUBSYS, true, "Vendor error 942"},
        {REMOTE_STATUS_PROTOCOL, 0, "", ZTErr::DB_PROTOERR, false, "protocoll error"},
        {REMOTE_STATUS_PROTOCOL2, 0, "", ZTErr::DB_PROTOERR, false, "protocoll error"},
        {99, 0, "java.io.IOException: IO exception: pipe", ZTErr::SQL_NOSRV, false, nullptr},
        {99, 0, "%s%s%n", ZTErr::ERR_SUBSYS, true, "%s%s%n"},
        {99, 0, "", ZTErr::ERR_SUBSYS, true, "Servlet error 99"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_EQ(Login(), 0);
        ASSERT_EQ(db->AddErrorMapping(1, ZTErr::SQL_NOUNIQ), 0);
        answer = [&](const Message &m) -> Outcome {
            if (m.opcode == REMOTE_OP_COMMIT)
                return {0, 0, Answer(m.number, c.status, std::string(), c.vendor, c.text)};
            return {0, 0, Answer(m.number)};
        };
        EXPECT_EQ(db->Commit(), c.expected);
        EXPECT_EQ(db->IsConnected() != 0, c.connected);
        if (c.message && c.expected == ZTErr::ERR_SUBSYS) {
            EXPECT_EQ(Message0x70002(), c.message);
        } else if (c.message) {
            ZTString detail;
            log.GetErrorText(c.expected, detail);
            EXPECT_EQ(S(detail), c.message);
        }
        answer = nullptr;
        db->Logout();
    }
}

TEST_F(RemoteDbTest, AnswerToAnotherRequestNumberEndsTheSession) {
    ASSERT_EQ(Login(), 0);
    answer = [&](const Message &m) -> Outcome {
        if (m.opcode == REMOTE_OP_COMMIT)
            return {0, 0, Answer(m.number - 1)};
        return {0, 0, Answer(m.number)};
    };
    EXPECT_EQ(db->Commit(), ZTErr::DB_PROTOERR);
    EXPECT_EQ(log.Count("request number mismatch - disconnect"), 1) << log.All();
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(db->Sent(REMOTE_OP_LOGOFF).size(), 1u);
}

TEST_F(RemoteDbTest, IncompleteAnswersAreContinuedUnderTheSameNumber) {
    ASSERT_EQ(Login(), 0);
    int incomplete = 2;
    answer = [&](const Message &m) -> Outcome {
        if (incomplete > 0) {
            --incomplete;
            return {0, 0, Answer(m.number, REMOTE_STATUS_INCOMPLETE)};
        }
        return {0, 0, Answer(m.number)};
    };
    ASSERT_EQ(db->Commit(), 0) << log.All();
    const std::vector<Message> commits = db->Sent(REMOTE_OP_COMMIT);
    const std::vector<Message> continues = db->Sent(REMOTE_OP_CONTINUE);
    ASSERT_EQ(commits.size(), 1u);
    ASSERT_EQ(continues.size(), 2u);
    for (const Message &m : continues) {
        EXPECT_EQ(m.number, commits[0].number);
        EXPECT_TRUE(m.body.empty());
    }
}

TEST_F(RemoteDbTest, BrokenConnectionsRepeatTheRequestUnderItsNumber) {
    struct Case {
        int32_t sendError;
        int32_t receiveError;
    } cases[] = {
        {ZTErr::ZTNET_CONNBROKEN, 0}, {ZTErr::ZTNET_DISCON, 0}, {0, ZTErr::ZTNET_CLOSED}, {0, ZTErr::ZTNET_CONNBROKEN}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sendError + c.receiveError);
        ASSERT_EQ(Login(), 0);
        log.lines.clear();
        int failures = 1;
        answer = [&](const Message &m) -> Outcome {
            if (failures-- > 0)
                return {c.sendError, c.receiveError, std::string()};
            return {0, 0, Answer(m.number)};
        };
        ASSERT_EQ(db->Commit(), 0) << log.All();
        const std::vector<Message> commits = db->Sent(REMOTE_OP_COMMIT);
        ASSERT_EQ(commits.size(), 2u);
        EXPECT_EQ(commits[0].number, commits[1].number);
        EXPECT_EQ(log.Count(", repeat request"), 1) << log.All();
        answer = nullptr;
        db->sent.clear();
        db->Logout();
    }
}

TEST_F(RemoteDbTest, TimeOutCountsAsTwoAttempts) {
    ASSERT_EQ(Login(), 0);
    answer = [&](const Message &m) -> Outcome {
        if (m.opcode == REMOTE_OP_COMMIT)
            return {0, ZTErr::ZTNET_TIMEOUT, std::string()};
        return {0, 0, Answer(m.number)};
    };
    EXPECT_EQ(db->Commit(), ZTErr::ZTNET_TIMEOUT);
    EXPECT_EQ(db->Sent(REMOTE_OP_COMMIT).size(), 2u);
}

TEST_F(RemoteDbTest, EndedSessionIsTakenUpAgainOnlyWhereItMayBe) {
    ASSERT_EQ(Login(), 0);
    bool endSession = true;
    answer = [&](const Message &m) -> Outcome {
        if ((m.opcode == REMOTE_OP_BEGIN || m.opcode == REMOTE_OP_COMMIT) && endSession) {
            endSession = false;
            return {0, 0, Answer(m.number, REMOTE_STATUS_DISCONNECTED)};
        }
        return {0, 0, Answer(m.number)};
    };
    // BEGIN may reconnect: it logs in again and is repeated.
    ASSERT_EQ(db->BeginWork(), 0) << log.All();
    EXPECT_EQ(db->Sent(REMOTE_OP_LOGIN).size(), 2u);
    EXPECT_EQ(db->Sent(REMOTE_OP_BEGIN).size(), 2u);
    EXPECT_EQ(log.Count("database disconnected, repeat request"), 1) << log.All();

    // COMMIT may not: it fails, and so does the next COMMIT, which is not even sent.
    endSession = true;
    EXPECT_EQ(db->Commit(), ZTErr::SQL_DISCON);
    EXPECT_FALSE(db->IsConnected());
    const size_t sent = db->sent.size();
    EXPECT_EQ(db->Commit(), ZTErr::SQL_DISCON);
    EXPECT_EQ(db->sent.size(), sent);
    ASSERT_EQ(db->BeginWork(), 0);
    EXPECT_EQ(db->Sent(REMOTE_OP_LOGIN).size(), 3u);
}

TEST_F(RemoteDbTest, WorkOfALostTransactionIsNotContinuedOnANewSession) {
    ASSERT_EQ(Login(), 0);
    bool endSession = false;
    answer = [&](const Message &m) -> Outcome {
        if (m.opcode == REMOTE_OP_STATEMENT && m.sub == REMOTE_SUB_EXECUTE) {
            if (endSession) {
                endSession = false;
                return {0, 0, Answer(m.number, REMOTE_STATUS_DISCONNECTED)};
            }
            return {0, 0, Answer(m.number, 0, Bytes().U8(0).I32(1).I16(0).data)};
        }
        return {0, 0, Answer(m.number)};
    };
    CursorPtr cursor(db->GetCursor());
    ASSERT_NE(cursor, nullptr);
    ASSERT_EQ(cursor->BeginWork(), 0);
    ASSERT_EQ(Exec(*cursor, "UPDATE t SET a = 1"), 0);
    endSession = true;
    EXPECT_EQ(Exec(*cursor, "UPDATE t SET a = 2"), ZTErr::SQL_DISCON);
    // Outside any transaction now, but the first update is gone: nothing runs in autocommit
    // until the caller has rolled back.
    const size_t logins = db->Sent(REMOTE_OP_LOGIN).size();
    EXPECT_EQ(Exec(*cursor, "UPDATE t SET a = 3"), ZTErr::SQL_DISCON);
    EXPECT_EQ(db->Sent(REMOTE_OP_LOGIN).size(), logins);
    EXPECT_EQ(cursor->Rollback(), 0);
    EXPECT_EQ(Exec(*cursor, "UPDATE t SET a = 3"), 0) << log.All();
    EXPECT_EQ(db->Sent(REMOTE_OP_LOGIN).size(), logins + 1);
}

TEST_F(RemoteDbTest, OnlyDefaultZlibBodiesAreInflated) {
    ASSERT_EQ(Login(), 0);
    int level = Z_DEFAULT_COMPRESSION;
    answer = [&](const Message &m) -> Outcome { return {0, 0, Zlib(Answer(m.number), level)}; };
    EXPECT_EQ(db->Commit(), 0) << log.All();
    // Other zlib headers (78 01 here) are taken as plain bytes, which are no answer.
    level = 1;
    EXPECT_EQ(db->Commit(), ZTErr::DB_PROTOERR);
    // Two bytes are never a compressed body either.
    answer = nullptr;
    ASSERT_EQ(Login(), 0);
    answer = [&](const Message &) -> Outcome { return {0, 0, std::string("\x78\x9C", 2)}; };
    EXPECT_EQ(db->Commit(), ZTErr::SQL_BLSTRUCT);
}

TEST_F(RemoteDbTest, CursorsWithoutLoginAreRefused) {
    EXPECT_EQ(db->GetCursor(), nullptr);
    EXPECT_EQ(db->GetLastError(), ZTErr::SQL_DISCON);
}

} // namespace remote_db_test
