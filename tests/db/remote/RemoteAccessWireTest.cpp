// The remote cursor against a scripted server, where the exact requests matter: sub-commands,
// parameter entries, request flags, read-ahead of row blocks and the end of a select.
#include "tests/db/remote/RemoteTestSupport.h"

#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLOutParam.h"

namespace remote_access_wire_test {

using namespace remotetest;

// One parameter entry as sent.
struct Param {
    int16_t number = 0;
    int16_t wire = 0;
    uint8_t flags = 0;
    std::string value; // the raw bytes that follow
};

// The parameter entries of an execute request, with the raw values of the simple wire types.
struct Execute {
    int16_t sub = 0;
    std::string statement;
    int32_t pieces = -1; // long text: the piece count
    int16_t count = 0;
    int16_t flags = 0;
    std::vector<Param> params;
};

Execute ReadExecute(const Message &m) {
    Execute e;
    Fields f(m.body);
    f.I32();
    e.sub = f.I16();
    if (e.sub == REMOTE_SUB_EXECUTELONG) {
        Fields probe(m.body.substr(f.Pos()));
        e.pieces = probe.I32();
        e.statement = f.LongStr();
    } else {
        e.statement = f.Str();
    }
    e.count = f.I16();
    e.flags = f.I16();
    for (int16_t k = 0; k < e.count; ++k) {
        Param p;
        p.number = f.I16();
        p.wire = f.I16();
        p.flags = f.U8();
        if (!(p.flags & (REMOTE_PARAM_NULL | REMOTE_PARAM_OUT))) {
            switch (p.wire) {
            case REMOTE_WIRE_INT32: {
                const int32_t v = f.I32();
                p.value = std::to_string(v);
                break;
            }
            case REMOTE_WIRE_INT16:
                p.value = std::to_string(f.I16());
                break;
            case REMOTE_WIRE_VARCHAR:
            case REMOTE_WIRE_DECIMAL:
            case REMOTE_WIRE_DOUBLE:
                p.value = f.Str();
                break;
            case REMOTE_WIRE_LONGCHAR: {
                const int32_t n = f.I32();
                p.value = "pieces=" + std::to_string(n);
                for (int32_t i = 0; i < n; ++i)
                    p.value += ":" + std::to_string(f.Str().size());
                break;
            }
            case REMOTE_WIRE_DATE:
                p.value = std::to_string(f.I32());
                break;
            case REMOTE_WIRE_DATETIME: {
                const int32_t days = f.I32();
                const int32_t ms = f.I32();
                f.I32();
                p.value = std::to_string(days) + "/" + std::to_string(ms);
                break;
            }
            default:
                break;
            }
        }
        e.params.push_back(p);
    }
    EXPECT_TRUE(f.AtEnd());
    return e;
}

std::string NoRows(int32_t count) {
    return Bytes().U8(0).I32(count).I16(0).data;
}

// A result of one int32 column "K": descriptions unless left out, then one block.
std::string IntResult(const std::vector<int32_t> &rows, bool end, bool describe = true) {
    Bytes b;
    b.U8(1).I32(1).I16(static_cast<int16_t>((describe ? 0 : REMOTE_RESULT_NO_COLUMNS) | REMOTE_RESULT_ROWS));
    if (describe)
        b.Str("K").I16(REMOTE_WIRE_INT32);
    b.I32(static_cast<int32_t>(rows.size())).U8(end ? 1 : 0);
    for (int32_t v : rows)
        b.U8(0).I32(v);
    return b.data;
}

std::string IntBlock(const std::vector<int32_t> &rows, bool end) {
    Bytes b;
    b.I32(static_cast<int32_t>(rows.size())).U8(end ? 1 : 0);
    for (int32_t v : rows)
        b.U8(0).I32(v);
    return b.data;
}

class RemoteAccessWireTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZTDb::SetTraceLevel(0);
        db = std::make_unique<ScriptedDb>(&log);
        db->server = [this](const Message &m) -> Outcome {
            if (m.opcode == REMOTE_OP_LOGIN)
                return {0, 0, Answer(m.number, 0, Bytes().I32(5).Str("REMOTE").data)};
            if (m.opcode == REMOTE_OP_STATEMENT && statement)
                return {0, 0, Answer(m.number, 0, statement(m))};
            return {0, 0, Answer(m.number)};
        };
        ASSERT_EQ(db->Login("proddb", "scott", "tiger", "gateway"), 0);
        cursor.reset(db->GetCursor());
        ASSERT_NE(cursor, nullptr);
        db->sent.clear();
    }
    void TearDown() override {
        cursor.reset();
        ZTDb::SetTraceLevel(0);
    }

    std::vector<Message> Statements(int16_t sub) const {
        std::vector<Message> out;
        for (const Message &m : db->Sent(REMOTE_OP_STATEMENT))
            if (m.sub == sub)
                out.push_back(m);
        return out;
    }

    LogHandler log;
    std::unique_ptr<ScriptedDb> db;
    CursorPtr cursor;
    std::function<std::string(const Message &)> statement;
};

TEST_F(RemoteAccessWireTest, OnlyUsedPlaceholdersAreSentInNumberOrder) {
    statement = [](const Message &) { return NoRows(1); };
    ASSERT_EQ(cursor->Compile("UPDATE t SET a = :3, b = :1 WHERE c = :3"), 0);
    ASSERT_EQ(cursor->BindInt(0, 11), 0);
    ASSERT_EQ(cursor->BindInt(1, 22), 0);
    ASSERT_EQ(cursor->BindInt(2, 33), 0);
    ASSERT_EQ(cursor->Execute(0), 0) << log.All();
    EXPECT_EQ(cursor->RowsAffected(), 1);
    const Execute e = ReadExecute(db->sent.back());
    EXPECT_EQ(e.sub, REMOTE_SUB_EXECUTE);
    EXPECT_EQ(e.statement, "UPDATE t SET a = :3, b = :1 WHERE c = :3");
    EXPECT_EQ(e.flags, REMOTE_EXEC_ALWAYS);
    ASSERT_EQ(e.count, 2);
    EXPECT_EQ(e.params[0].number, 1);
    EXPECT_EQ(e.params[0].value, "11");
    EXPECT_EQ(e.params[1].number, 3);
    EXPECT_EQ(e.params[1].value, "33");
}

TEST_F(RemoteAccessWireTest, UnboundPlaceholderSendsNothing) {
    ASSERT_EQ(cursor->Compile("DELETE FROM t WHERE a = :1 AND b = :2"), 0);
    ASSERT_EQ(cursor->BindInt(0, 1), 0);
    EXPECT_EQ(cursor->Execute(0), ZTErr::SQL_BNDNUL);
    EXPECT_TRUE(db->sent.empty());
}

TEST_F(RemoteAccessWireTest, BackslashesInLiteralsReachTheServerUnchanged) {
    statement = [](const Message &) { return NoRows(1); };
    ASSERT_EQ(Exec(*cursor, "INSERT INTO t VALUES('C:\\temp\\', ':1')"), 0) << log.All();
    const Execute e = ReadExecute(db->sent.back());
    EXPECT_EQ(e.statement, "INSERT INTO t VALUES('C:\\temp\\', ':1')");
    EXPECT_EQ(e.count, 0);
}

TEST_F(RemoteAccessWireTest, ValuesTravelByTheirWireTypes) {
    statement = [](const Message &) { return NoRows(1); };
    ZTDatum epoch, before;
    // Dates travel in UTC; the tests run in Central European time.
    ASSERT_EQ(epoch.SetFromTm(70, 0, 1, 1, 0, 0), 0);
    ASSERT_EQ(before.SetFromTm(69, 11, 31, 12, 30, 0), 0);
    ZTNumber number;
    number.SetText(ZTString("12.50"));
    ASSERT_EQ(cursor->Compile("INSERT INTO t VALUES(:1, :2, :3, :4, :5, :6, :7, :8, :9)"), 0);
    ASSERT_EQ(cursor->BindShort(0, -3), 0);
    ASSERT_EQ(cursor->BindInt(1, 0, 1), 0); // zero as NULL
    ASSERT_EQ(cursor->BindNull(2), 0);
    ASSERT_EQ(cursor->BindDatum(3, epoch), 0);
    ASSERT_EQ(cursor->BindDatum(4, before), 0);
    ASSERT_EQ(cursor->BindString(5, ZTString("\x80uro")), 0);
    ASSERT_EQ(cursor->BindDouble(6, 0.125), 0);
    ASSERT_EQ(cursor->BindNumber(7, number), 0);
    ASSERT_EQ(cursor->BindString(8, ZTString(""), 1), 0);
    ASSERT_EQ(cursor->Execute(0), 0) << log.All();
    const Execute e = ReadExecute(db->sent.back());
    ASSERT_EQ(e.count, 9);
    struct Expect {
        int16_t wire;
        uint8_t flags;
        const char *value;
    } expected[] = {
        {REMOTE_WIRE_INT16, 0, "-3"},
        {REMOTE_WIRE_INT32, REMOTE_PARAM_NULL, ""},
        {REMOTE_WIRE_CHAR, REMOTE_PARAM_NULL, ""},
        {REMOTE_WIRE_DATETIME, 0, "0/0"},
        {REMOTE_WIRE_DATETIME, 0, "-1/41400000"},
        {REMOTE_WIRE_VARCHAR, 0, "\xE2\x82\xACuro"},
        {REMOTE_WIRE_DOUBLE, 0, "0.125"},
        {REMOTE_WIRE_DECIMAL, 0, "12.5"},
        {REMOTE_WIRE_VARCHAR, REMOTE_PARAM_NULL, ""},
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.params[i].number, i + 1);
        EXPECT_EQ(e.params[i].wire, expected[i].wire);
        EXPECT_EQ(e.params[i].flags, expected[i].flags);
        EXPECT_EQ(e.params[i].value, expected[i].value);
    }
}

TEST_F(RemoteAccessWireTest, LongStatementsAndWideTextsGoInPieces) {
    statement = [](const Message &) { return NoRows(0); };
    struct Case {
        int statementLength;
        int16_t sub;
        int32_t pieces;
    } statements[] = {{30000, REMOTE_SUB_EXECUTE, -1}, {30001, REMOTE_SUB_EXECUTELONG, 1}};
    for (const Case &c : statements) {
        std::string sql = "DELETE FROM t WHERE a = '";
        sql += std::string(static_cast<size_t>(c.statementLength) - sql.size() - 1, 'x') + "'";
        ASSERT_EQ(Exec(*cursor, sql.c_str()), 0) << log.All();
        const Execute e = ReadExecute(db->sent.back());
        EXPECT_EQ(e.sub, c.sub) << c.statementLength;
        EXPECT_EQ(e.pieces, c.pieces);
        EXPECT_EQ(e.statement, sql);
    }

    db->SetWideMode(1);
    struct Wide {
        size_t units;
        int16_t wire;
        const char *value;
    } wides[] = {{32767, REMOTE_WIRE_VARCHAR, nullptr}, {32768, REMOTE_WIRE_LONGCHAR, "pieces=2:32767:1"}};
    for (const Wide &w : wides) {
        ASSERT_EQ(cursor->Compile("INSERT INTO t VALUES(:1)"), 0);
        ASSERT_EQ(cursor->BindWString(0, W(std::u16string(w.units, u'w'))), 0);
        ASSERT_EQ(cursor->Execute(0), 0) << log.All();
        const Execute e = ReadExecute(db->sent.back());
        ASSERT_EQ(e.count, 1);
        EXPECT_EQ(e.params[0].wire, w.wire);
        if (w.value)
            EXPECT_EQ(e.params[0].value, w.value);
        else
            EXPECT_EQ(e.params[0].value.size(), w.units);
    }
}

TEST_F(RemoteAccessWireTest, SameSelectTwiceReusesTheHeldColumns) {
    int executes = 0;
    statement = [&](const Message &m) {
        if (m.sub != REMOTE_SUB_EXECUTE)
            return std::string();
        const bool held = ReadExecute(m).flags & REMOTE_EXEC_HOLDS_COLUMNS;
        ++executes;
        return IntResult({executes * 10}, true, !held);
    };
    for (int round = 1; round <= 2; ++round) {
        ASSERT_EQ(Exec(*cursor, "SELECT k FROM t"), 0) << log.All();
        ASSERT_EQ(cursor->Fetch(0), 0);
        int32_t value = 0;
        EXPECT_EQ(cursor->GetValue(0, value), 0);
        EXPECT_EQ(value, round * 10);
        EXPECT_EQ(cursor->Fetch(0), 1);
    }
    const std::vector<Message> executed = Statements(REMOTE_SUB_EXECUTE);
    ASSERT_EQ(executed.size(), 2u);
    EXPECT_EQ(ReadExecute(executed[0]).flags, REMOTE_EXEC_ALWAYS);
    EXPECT_EQ(ReadExecute(executed[1]).flags, REMOTE_EXEC_ALWAYS | REMOTE_EXEC_HOLDS_COLUMNS);
    // Nothing was fetched: each result came in one block with its end flag.
    EXPECT_TRUE(Statements(REMOTE_SUB_FETCH).empty());
}

TEST_F(RemoteAccessWireTest, NextBlockIsAlwaysOnItsWayWhileRowsAreRead) {
    int fetches = 0;
    statement = [&](const Message &m) {
        if (m.sub == REMOTE_SUB_EXECUTE)
            return IntResult({1, 2}, false);
        ++fetches;
        return fetches == 1 ? IntBlock({3, 4}, false) : IntBlock({5}, true);
    };
    ASSERT_EQ(Exec(*cursor, "SELECT k FROM t"), 0);
    // The first block came with the answer; the second is asked for at once.
    EXPECT_EQ(Statements(REMOTE_SUB_FETCH).size(), 1u);
    std::vector<int32_t> values;
    std::vector<size_t> fetchesSent;
    int32_t rc;
    while ((rc = cursor->Fetch(0)) == 0) {
        int32_t v = 0;
        ASSERT_EQ(cursor->GetValue(0, v), 0);
        values.push_back(v);
        fetchesSent.push_back(Statements(REMOTE_SUB_FETCH).size());
    }
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // Reading the first row of each block sends the request for the block after it.
    EXPECT_EQ(fetchesSent, (std::vector<size_t>{1, 1, 2, 2, 2}));
    EXPECT_TRUE(Statements(REMOTE_SUB_ENDSELECT).empty());
}

TEST_F(RemoteAccessWireTest, NewStatementWhileRowsArePendingEndsTheSelect) {
    statement = [&](const Message &m) {
        if (m.sub == REMOTE_SUB_EXECUTE)
            return IntResult({1, 2}, false);
        if (m.sub == REMOTE_SUB_FETCH)
            return IntBlock({3, 4}, false);
        return std::string();
    };
    ASSERT_EQ(Exec(*cursor, "SELECT k FROM t"), 0);
    ASSERT_EQ(cursor->Fetch(0), 0);
    EXPECT_EQ(cursor->Compile("SELECT k FROM u"), ZTErr::SQL_RESPENDING);
    EXPECT_EQ(Statements(REMOTE_SUB_ENDSELECT).size(), 1u);
    EXPECT_EQ(cursor->Compile("SELECT k FROM u"), 0);

    // After the only row of a select, the row is still current.
    statement = [](const Message &) { return IntResult({9}, true); };
    ASSERT_EQ(Exec(*cursor, "SELECT k FROM v"), 0);
    ASSERT_EQ(cursor->Fetch(0), 0);
    EXPECT_EQ(cursor->Compile("SELECT k FROM w"), ZTErr::SQL_RESPENDING);
    EXPECT_EQ(cursor->Compile("SELECT k FROM w"), 0);
}

TEST_F(RemoteAccessWireTest, EmptyLastBlockEndsTheResult) {
    statement = [&](const Message &m) {
        return m.sub == REMOTE_SUB_EXECUTE ? IntResult({1}, false) : IntBlock({}, true);
    };
    ASSERT_EQ(Exec(*cursor, "SELECT k FROM t"), 0);
    EXPECT_EQ(cursor->Fetch(0), 0);
    EXPECT_EQ(cursor->Fetch(0), 1);
    EXPECT_TRUE(cursor->IsDone());
    EXPECT_EQ(cursor->Fetch(0), 1);
    EXPECT_EQ(Statements(REMOTE_SUB_FETCH).size(), 1u);
}

TEST_F(RemoteAccessWireTest, ColumnValuesByWireType) {
    statement = [](const Message &) {
        Bytes b;
        b.U8(1).I32(6).I16(REMOTE_RESULT_ROWS);
        b.Str("CH").I16(REMOTE_WIRE_CHAR).I16(5);
        b.Str("N").I16(REMOTE_WIRE_INT32);
        b.Str("BIG").I16(REMOTE_WIRE_INT32);
        b.Str("I64").I16(REMOTE_WIRE_INT64);
        b.Str("D").I16(REMOTE_WIRE_DECIMAL).I16(0).I16(-127);
        b.Str("X").I16(42); // unknown: carries its indicator only
        b.I32(1).U8(1);
        b.U8(0).Str("ab   ");
        b.U8(1);
        b.U8(0).I32(40000);
        b.U8(0).I32(2).I32(5); // 2^33 + 5
        b.U8(0).Str("2.5");
        b.U8(0);
        return b.data;
    };
    ASSERT_EQ(Exec(*cursor, "SELECT * FROM t"), 0) << log.All();
    ASSERT_EQ(cursor->Fetch(0), 0);
    ZTString text;
    EXPECT_EQ(cursor->GetValue(0, text), 0);
    EXPECT_EQ(S(text), "ab");
    int16_t small = 7;
    EXPECT_EQ(cursor->GetValue(1, small), 0);
    EXPECT_EQ(small, 0);
    EXPECT_EQ(cursor->IsNull(1), 1);
    EXPECT_EQ(cursor->GetValue(2, small), ZTErr::SQL_TYPMIS);
    EXPECT_EQ(cursor->GetColumnType(3), SQL_BIND_NUMBER);
    EXPECT_EQ(cursor->GetValue(3, text), 0);
    EXPECT_EQ(S(text), "8589934597");
    int32_t whole = 0;
    EXPECT_EQ(cursor->GetValue(3, whole), ZTErr::SQL_TYPMIS);
    EXPECT_EQ(cursor->GetColumnType(4), SQL_BIND_DOUBLE);
    double real = 0;
    EXPECT_EQ(cursor->GetValue(4, real), 0);
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(cursor->GetValue(4, whole), ZTErr::SQL_TYPMIS);
    EXPECT_EQ(cursor->GetColumnType(5), SQL_BIND_UNDEFINED);
    EXPECT_EQ(cursor->Fetch(0), 1);
}

TEST_F(RemoteAccessWireTest, ProcedureOutputValuesFillTheDescriptors) {
    int16_t small = 0;
    ZTString text;
    SQLOutParam outSmall(SQL_BIND_SHORT, &small), outText(SQL_BIND_STRING, &text);
    statement = [](const Message &) {
        return Bytes()
            .U8(1)
            .I32(2)
            .I16(REMOTE_RESULT_NO_COLUMNS | REMOTE_RESULT_ROWS)
            .I32(1)
            .U8(1)
            .U8(0)
            .I16(42)
            .U8(0)
            .Str("done")
            .data;
    };
    ASSERT_EQ(cursor->LoadCommand("sp_work"), 0);
    ASSERT_EQ(cursor->BindInt(0, 5), 0);
    ASSERT_EQ(cursor->BindOutParam(1, &outSmall), 0);
    ASSERT_EQ(cursor->BindOutParam(2, &outText), 0);
    ASSERT_EQ(cursor->Execute(0), 0) << log.All();
    EXPECT_EQ(small, 42);
    EXPECT_EQ(S(text), "done");
    EXPECT_EQ(outText.IsNull(), 0);
    EXPECT_EQ(cursor->GetColumnCount(), 0);

    const Execute e = ReadExecute(db->sent.back());
    EXPECT_EQ(e.sub, REMOTE_SUB_CALLOUT);
    EXPECT_EQ(e.statement, "sp_work");
    ASSERT_EQ(e.count, 3);
    EXPECT_EQ(e.params[0].wire, REMOTE_WIRE_INT32);
    EXPECT_EQ(e.params[0].flags, REMOTE_PARAM_HASOUT);
    EXPECT_EQ(e.params[0].value, "5");
    EXPECT_EQ(e.params[1].wire, REMOTE_WIRE_INT16);
    EXPECT_EQ(e.params[1].flags, REMOTE_PARAM_OUT);
    EXPECT_EQ(e.params[2].wire, REMOTE_WIRE_VARCHAR);
    EXPECT_EQ(e.params[2].flags, REMOTE_PARAM_OUT);

    // Answers that do not fit a call with output values are protocol errors.
    const std::string wrong[] = {
        NoRows(0),
        Bytes().U8(1).I32(1).I16(REMOTE_RESULT_ROWS).Str("P").I16(REMOTE_WIRE_INT16).I32(1).U8(1).U8(0).I16(1).data,
    };
    for (const std::string &answer : wrong) {
        statement = [&](const Message &) { return answer; };
        ASSERT_EQ(cursor->LoadCommand("sp_work"), 0);
        ASSERT_EQ(cursor->BindOutParam(0, &outSmall), 0);
        EXPECT_EQ(cursor->Execute(0), ZTErr::DB_PROTOERR);
    }
    // A descriptor kind without wire type is refused before anything is sent.
    const size_t sent = db->sent.size();
    SQLOutParam odd(SQL_BIND_NULL, &small);
    ASSERT_EQ(cursor->LoadCommand("sp_work"), 0);
    ASSERT_EQ(cursor->BindOutParam(0, &odd), 0);
    EXPECT_EQ(cursor->Execute(0), ZTErr::DB_TYPEUNDEF);
    EXPECT_EQ(db->sent.size(), sent);
}

TEST_F(RemoteAccessWireTest, DisconnectFailsTheQueuedBlocks) {
    statement = [&](const Message &m) {
        return m.sub == REMOTE_SUB_EXECUTE ? IntResult({1}, false) : IntBlock({2}, true);
    };
    ASSERT_EQ(Exec(*cursor, "SELECT k FROM t"), 0);
    ASSERT_EQ(cursor->Fetch(0), 0);
    db->Disconnect();
    EXPECT_EQ(cursor->Fetch(0), ZTErr::SQL_DISCON);
}

} // namespace remote_access_wire_test
