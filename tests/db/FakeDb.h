// A scripted connection and cursor for the tests of the generic database layer: every
// statement is recorded with its binds, and its outcome (errors, rows, row count) comes from
// a script keyed by the exact statement text.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TestText.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace dbtest {

// Collects log lines; every code has the message text "message <hex code>".
using TestErrHand = testsupport::HexErrorRecorder;

// One result value.
struct Cell {
    enum Kind { Null, Int, Real, Text, Date } kind = Null;
    int64_t i = 0;
    double d = 0;
    std::string text;
    ZTDatum date;

    static Cell N() { return Cell{}; }
    static Cell I(int64_t v) {
        Cell c;
        c.kind = Int;
        c.i = v;
        return c;
    }
    static Cell R(double v) {
        Cell c;
        c.kind = Real;
        c.d = v;
        return c;
    }
    static Cell T(std::string v) {
        Cell c;
        c.kind = Text;
        c.text = std::move(v);
        return c;
    }
    static Cell D(const ZTDatum &v) {
        Cell c;
        c.kind = Date;
        c.date = v;
        return c;
    }
};

using Row = std::vector<Cell>;

struct Script {
    int32_t compileError = 0;
    int32_t executeError = 0;
    int32_t fetchError = 0; // given instead of the end of the rows
    int32_t rowsAffected = 1;
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

struct Executed {
    std::string sql;
    std::string binds; // FormatBinds at the execution
    int32_t quiet = 0;
    uint16_t traceLevel = 0;
};

class FakeCursor;

class FakeDb : public ZTDb {
public:
    explicit FakeDb(SubErrHand *handler = nullptr) : ZTDb(handler) {}

    // Login: the password must be one of `passwords` when that list is not empty.
    int32_t Login(const char *database, const char *user, const char *password, const char *server) override {
        ++loginCalls;
        SetLoginTexts(database, user, password, server);
        if (!passwords.empty()) {
            bool ok = false;
            for (const std::string &p : passwords)
                ok = ok || p == (password ? password : "");
            if (!ok)
                return m_lastError = ZTErr::SQL_USRPSW;
        }
        connected = true;
        return m_lastError = 0;
    }
    void Logout() override {
        ++logoutCalls;
        connected = false;
        ClearLoginTexts();
    }
    int32_t CreateSibling(ZTDb *&out) override {
        out = new FakeDb(m_errHand);
        return 0;
    }
    SQLAccess *GetCursor() override;
    int32_t IsConnected() const override { return connected ? 1 : 0; }
    int32_t IsWideMode() const override { return wide ? 1 : 0; }
    void SetWideMode(int32_t on) override { wide = on != 0; }

    // Test access to the protected state.
    using ZTDb::SetLoginTexts;
    const ZTString &Password() const { return m_password; }
    void SetDbmsName(const char *name) { m_dbmsName = name; }

    // The script of a statement (exact text); others succeed with no rows.
    Script &On(const std::string &sql) { return scripts[sql]; }
    int32_t CountExecuted(const std::string &sql) const {
        int32_t n = 0;
        for (const Executed &e : executed)
            n += e.sql == sql;
        return n;
    }
    std::vector<std::string> ExecutedSql() const {
        std::vector<std::string> out;
        for (const Executed &e : executed)
            out.push_back(e.sql);
        return out;
    }

    bool connected = false;
    bool wide = false;
    int32_t loginCalls = 0;
    int32_t logoutCalls = 0;
    std::vector<std::string> passwords;
    std::map<std::string, Script> scripts;
    std::vector<Executed> executed;
    std::vector<std::string> compiled;
    int32_t endSelects = 0;
};

class FakeCursor : public SQLAccess {
public:
    using SQLAccess::Compile;
    using SQLAccess::GetColumnName;
    using SQLAccess::GetValue;

    explicit FakeCursor(FakeDb *db) : SQLAccess(db), m_fake(db) {}

    int32_t DateToText(ZTString &out, const ZTDatum &date) override {
        if (date.GetYear() >= 3000) // a limit of the pretended server
            return ZTErr::DAT_INVAL;
        date.Format(out, "%Y-%m-%d %H:%M:%S");
        return 0;
    }
    SQLAccess *NewCursor() override { return m_fake->GetCursor(); }
    int32_t Compile(const char *sql) override {
        m_sql = sql ? sql : "";
        m_fake->compiled.push_back(m_sql);
        m_rows.clear();
        m_row = -1;
        SetStatementKind(ClassifyStatement(sql));
        int32_t rc = SetBindCount(HighestMarker(m_sql));
        if (rc)
            return rc;
        auto it = m_fake->scripts.find(m_sql);
        return m_lastError = it != m_fake->scripts.end() ? it->second.compileError : 0;
    }
    int32_t LoadCommand(const char *procedure) override {
        m_sql = std::string("CALL ") + procedure;
        m_fake->compiled.push_back(m_sql);
        SetStatementKind(SQL_KIND_OTHER);
        return SetBindCount(-1);
    }
    int32_t Execute(int32_t quiet) override {
        for (int16_t i = 0; i < GetBindCount(); ++i)
            if (!GetBind(i) || GetBind(i)->type == SQL_BIND_UNDEFINED)
                return m_lastError = ZTErr::SQL_BNDNUL;
        ZTString binds;
        FormatBinds(binds);
        m_fake->executed.push_back({m_sql, binds.GetText(), quiet, ZTDb::GetTraceLevel()});
        auto it = m_fake->scripts.find(m_sql);
        Script script = it != m_fake->scripts.end() ? it->second : Script{};
        m_rowsAffected = script.rowsAffected;
        m_rows = script.rows;
        m_columns = script.columns;
        m_fetchError = script.fetchError;
        m_row = -1;
        return m_lastError = script.executeError;
    }
    int32_t Fetch(int32_t) override {
        if (m_row + 1 < static_cast<int32_t>(m_rows.size())) {
            ++m_row;
            return m_lastError = 0;
        }
        m_row = static_cast<int32_t>(m_rows.size());
        return m_lastError = m_fetchError ? m_fetchError : 1;
    }
    int16_t GetColumnCount() override { return static_cast<int16_t>(m_columns.size()); }
    int32_t GetColumnType(int16_t) override { return SQL_BIND_STRING; }
    int32_t GetColumnLength(int16_t) override { return 0; }
    int16_t GetColumnScale(int16_t) override { return 0; }
    ZTString &GetColumnName(ZTString &out, int16_t column) override {
        out = column < static_cast<int16_t>(m_columns.size()) ? m_columns[size_t(column)].c_str() : "";
        return out;
    }
    int32_t GetValue(int16_t column, ZTNumber &out) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        out.Clear();
        if (c->kind == Cell::Null)
            return 0;
        return out.SetTextA(AsText(*c).c_str());
    }
    int32_t GetValue(int16_t column, ZTMemo &out) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        out.Clear();
        return c->kind == Cell::Null ? 0 : out.AppendText(AsText(*c).c_str());
    }
    int32_t GetValue(int16_t column, ZTBlob &out) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        out.Clear();
        if (c->kind == Cell::Null)
            return 0;
        auto *bin = dynamic_cast<ZTBinary *>(&out);
        return bin ? bin->SetData(c->text.data(), uint32_t(c->text.size())) : ZTErr::SQL_TYPMIS;
    }
    int32_t GetValue(int16_t column, ZTDatum &out) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        out.SetNull();
        if (c->kind == Cell::Date)
            out = c->date;
        return c->kind == Cell::Date || c->kind == Cell::Null ? 0 : ZTErr::SQL_TYPMIS;
    }
    int32_t GetValue(int16_t column, ZTString &out) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        out = AsText(*c).c_str();
        return 0;
    }
    int32_t GetValue(int16_t column, char *out, int32_t size) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        std::snprintf(out, size_t(size), "%s", AsText(*c).c_str());
        return 0;
    }
    int32_t GetValue(int16_t column, double &out) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        out = c->kind == Cell::Real ? c->d : double(c->i);
        return 0;
    }
    int32_t GetValue(int16_t column, int32_t &out) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        out = int32_t(c->kind == Cell::Real ? int64_t(c->d) : c->i);
        return 0;
    }
    int32_t GetValue(int16_t column, int16_t &out) override {
        const Cell *c = At(column);
        if (!c)
            return m_lastError;
        if (c->i < -32768 || c->i > 32767)
            return ZTErr::SQL_TRUNCATED;
        out = int16_t(c->i);
        return 0;
    }
    int32_t IsDone() override { return m_row < 0 || m_row >= static_cast<int32_t>(m_rows.size()); }
    int32_t BeginWork() override {
        m_fake->executed.push_back({"BEGIN", "", 0, 0});
        m_inTransaction = true;
        return 0;
    }
    int32_t Commit() override {
        m_fake->executed.push_back({"COMMIT", "", 0, 0});
        m_inTransaction = false;
        return 0;
    }
    int32_t Rollback() override {
        m_fake->executed.push_back({"ROLLBACK", "", 0, 0});
        m_inTransaction = false;
        return 0;
    }
    int32_t EndSelect() override {
        ++m_fake->endSelects;
        m_rows.clear();
        m_row = -1;
        return 0;
    }
    int32_t IsAutoCommit() override { return m_inTransaction ? 0 : 1; }
    int32_t RowsAffected() override { return m_rowsAffected; }

    // The highest :n of a statement (outside quotes), as the back ends size their binds.
    static int16_t HighestMarker(const std::string &sql) {
        int highest = 0;
        bool quoted = false;
        for (size_t i = 0; i < sql.size(); ++i) {
            if (sql[i] == '\'')
                quoted = !quoted;
            if (quoted || sql[i] != ':' || i + 1 >= sql.size() || sql[i + 1] < '0' || sql[i + 1] > '9')
                continue;
            int n = 0;
            while (i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9')
                n = n * 10 + (sql[++i] - '0');
            highest = n > highest ? n : highest;
        }
        return int16_t(highest);
    }

private:
    const Cell *At(int16_t column) {
        if (m_row < 0 || m_row >= static_cast<int32_t>(m_rows.size()) || column < 0 ||
            column >= static_cast<int16_t>(m_rows[size_t(m_row)].size())) {
            m_lastError = ZTErr::SQL_OUTIDX;
            return nullptr;
        }
        return &m_rows[size_t(m_row)][size_t(column)];
    }
    static std::string AsText(const Cell &c) {
        switch (c.kind) {
        case Cell::Int:
            return std::to_string(c.i);
        case Cell::Real:
            return std::to_string(c.d);
        case Cell::Text:
            return c.text;
        default:
            return std::string();
        }
    }

    FakeDb *m_fake;
    std::string m_sql;
    std::vector<Row> m_rows;
    std::vector<std::string> m_columns;
    int32_t m_row = -1;
    int32_t m_rowsAffected = -1;
    int32_t m_fetchError = 0;
    bool m_inTransaction = false;
};

inline SQLAccess *FakeDb::GetCursor() {
    return new FakeCursor(this);
}

using testsupport::S;

// Restores the process-wide trace level after a test.
class TraceLevelScope {
public:
    explicit TraceLevelScope(uint16_t level) : m_saved(ZTDb::GetTraceLevel()) { ZTDb::SetTraceLevel(level); }
    ~TraceLevelScope() { ZTDb::SetTraceLevel(m_saved); }

private:
    uint16_t m_saved;
};

} // namespace dbtest
