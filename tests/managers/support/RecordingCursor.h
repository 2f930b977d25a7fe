// A cursor for the tests of the SQL layer: it records every compiled statement text with the
// binds it was executed with, replays scripted result rows, and keeps the rule of the Oracle
// cursor that a new statement may not start while a select still has unread rows.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLAccess.h"

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace mgrtest {

// One result value: NULL, a number, a real, a text (UTF-8) or a date.
using Value = std::variant<std::monostate, int64_t, double, std::string, ZTDatum>;
using Row = std::vector<Value>;

// What a statement gives when it runs.
struct Reply {
    // The column count is read from the first row, so all rows of a reply should have the same
    // width.
    std::vector<Row> rows;
    // Returned by Compile after the text has been recorded, so a test still sees the statement
    // that failed.
    int32_t compileError = 0;
    int32_t executeError = 0;
    // The default -1 matches no fetch. With 2, rows 0 and 1 are read and the third Fetch fails and
    // closes the select.
    int32_t failAtFetch = -1; // the fetch of this 0-based row fails with fetchError
    int32_t fetchError = 0;
    int32_t rowsAffected = 1;
};

// One compiled statement; binds are filled when it is executed ("int 5", "text 'a'", "null"),
// one entry per bind position (position 0 is the marker :1, "unbound" a position left out).
// A statement compiled once and executed once per list item keeps every execution's binds in
// runs, in order; binds are those of the last execution.
struct Statement {
    std::string sql;
    std::vector<std::string> binds;
    // Set as soon as execution starts, so it is also true for a statement that then fails with
    // executeError.
    bool executed = false;
    std::vector<std::vector<std::string>> runs;
};

// Compile records the text and picks the reply, Execute records the binds and opens the rows of a
// select, and Fetch moves to the next row, from which the GetValue overloads read. All of them
// work on the one current reply, so a new Compile replaces the rows of the statement before.
class RecordingCursor : public SQLAccess {
public:
    using SQLAccess::Compile;
    using SQLAccess::GetValue;

    explicit RecordingCursor(ZTDb *connection = nullptr) : SQLAccess(connection) {}

    // Replies by exact statement text; a text without one gets the next queued reply, else no rows.
    void On(const std::string &sql, Reply reply) { m_byText[sql] = std::move(reply); }
    // A queued reply is used up by the first statement that has no reply of its own, whereas one
    // set by text answers each time that text is compiled.
    void Queue(Reply reply) { m_queue.push_back(std::move(reply)); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Statement &s : statements)
            out.push_back(s.sql);
        return out;
    }

    // Tests may clear this list between operations, but an Execute after that needs a new Compile
    // first.
    std::vector<Statement> statements;
    std::vector<std::string> events; // BEGIN, COMMIT, ROLLBACK
    int32_t endSelects = 0;
    bool inTransaction = false;
    int32_t currentDateError = 0; // what asking for the server's time answers, 0: the local time

    // --- the cursor ---
    int32_t DateToText(ZTString &out, const ZTDatum &date) override {
        date.Format(out, "%Y-%m-%d %H:%M:%S");
        return 0;
    }
    SQLAccess *NewCursor() override { return nullptr; }
    int32_t GetCurrentDate(ZTDatum &out) override {
        return currentDateError ? currentDateError : SQLAccess::GetCurrentDate(out);
    }
    int32_t Compile(const char *sql) override {
        // Checked before anything is recorded: a refused statement does not appear in the list and
        // uses up no queued reply.
        if (int32_t rc = Pending())
            return rc;
        statements.push_back({sql ? sql : "", {}, false, {}});
        auto it = m_byText.find(statements.back().sql);
        if (it != m_byText.end()) {
            m_current = it->second;
        } else if (!m_queue.empty()) {
            m_current = m_queue.front();
            m_queue.pop_front();
        } else {
            m_current = Reply{};
        }
        m_row = -1;
        m_open = false;
        if (int32_t rc = SetBindCount(-1))
            return rc;
        return m_lastError = m_current.compileError;
    }
    int32_t LoadCommand(const char *) override { return NotImplemented("LoadCommand"); }
    int32_t Execute(int32_t) override {
        if (int32_t rc = Pending())
            return rc;
        // Nothing was compiled, or the list has been cleared since, so there is no statement to
        // attach the binds to.
        if (statements.empty())
            return m_lastError = ZTErr::SQL_CMDINVAL;
        Statement &s = statements.back();
        s.executed = true;
        s.binds.clear();
        // The binds are turned into text now, so later changes to the bound values do not alter
        // the record.
        for (int16_t i = 0; i < GetBindsUsed(); ++i)
            s.binds.push_back(Describe(GetBind(i)));
        // Recorded ahead of the scripted error, so a failed execution also shows what it was
        // given.
        s.runs.push_back(s.binds);
        if (m_current.executeError)
            return m_lastError = m_current.executeError;
        m_row = -1;
        // Only a select can be fetched from. After any other statement Fetch reports the end at
        // once, even if the reply has rows.
        m_open = IsSelect(s.sql);
        return m_lastError = 0;
    }
    int32_t Fetch(int32_t) override {
        if (!m_open)
            return m_lastError = 1;
        ++m_row;
        // Tested before the end of the rows, so with two rows a failAtFetch of 2 fails the very
        // fetch that would have reported the end.
        if (m_row == m_current.failAtFetch) {
            m_open = false;
            return m_lastError = m_current.fetchError;
        }
        if (m_row >= static_cast<int32_t>(m_current.rows.size())) {
            // The fetch that finds no more rows leaves nothing pending.
            m_open = false;
            return m_lastError = 1;
        }
        return m_lastError = 0;
    }
    int16_t GetColumnCount() override {
        return m_current.rows.empty() ? 0 : static_cast<int16_t>(m_current.rows[0].size());
    }
    int32_t GetColumnType(int16_t) override { return SQL_BIND_STRING; }
    int32_t GetColumnLength(int16_t) override { return 0; }
    int16_t GetColumnScale(int16_t) override { return 0; }
    int32_t GetValue(int16_t column, ZTNumber &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        out.Clear();
        // NULL leaves the number cleared and is no error. Other values go through their text form.
        return std::holds_alternative<std::monostate>(*v) ? 0 : out.SetTextA(Text(*v).c_str());
    }
    int32_t GetValue(int16_t column, ZTMemo &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        out.Clear();
        return std::holds_alternative<std::monostate>(*v) ? 0 : out.AppendText(Text(*v).c_str());
    }
    int32_t GetValue(int16_t column, ZTBlob &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        out.Clear();
        if (std::holds_alternative<std::monostate>(*v))
            return 0;
        // Only a ZTBinary can take the bytes; another kind of blob gets a type mismatch, unless
        // the value was NULL, which is answered above.
        auto *binary = dynamic_cast<ZTBinary *>(&out);
        const std::string bytes = Text(*v);
        return binary ? binary->SetData(bytes.data(), static_cast<uint32_t>(bytes.size())) : ZTErr::SQL_TYPMIS;
    }
    int32_t GetValue(int16_t column, ZTDatum &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        // A value that is not a date, such as a scripted text, also reads as NULL and without an
        // error.
        out.SetNull();
        if (const ZTDatum *d = std::get_if<ZTDatum>(v))
            out = *d;
        return 0;
    }
    int32_t GetValue(int16_t column, ZTString &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        out = Text(*v).c_str();
        return 0;
    }
    int32_t GetValue(int16_t column, ZTWString &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        const std::string text = Text(*v);
        out = ZTWStringFromUTF8(ZTString(text.c_str()));
        return 0;
    }
    int32_t GetValue(int16_t column, char *out, int32_t size) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        // A text that is too long is cut to size - 1 characters and still terminated, and 0 is
        // returned.
        std::snprintf(out, static_cast<size_t>(size), "%s", Text(*v).c_str());
        return 0;
    }
    int32_t GetValue(int16_t column, double &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        out = 0;
        // Whole numbers are accepted for a real as well; a text or NULL reads as 0.
        if (const double *d = std::get_if<double>(v))
            out = *d;
        else if (const int64_t *i = std::get_if<int64_t>(v))
            out = static_cast<double>(*i);
        return 0;
    }
    int32_t GetValue(int16_t column, int32_t &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        out = 0;
        if (const int64_t *i = std::get_if<int64_t>(v))
            out = static_cast<int32_t>(*i);
        return 0;
    }
    int32_t GetValue(int16_t column, int16_t &out) override {
        const Value *v = At(column);
        if (!v)
            return m_lastError;
        out = 0;
        if (const int64_t *i = std::get_if<int64_t>(v)) {
            // A number outside the range of a short is reported, not cut: 40000 gives
            // SQL_TRUNCATED and leaves 0 in the output.
            if (*i < -32768 || *i > 32767)
                return m_lastError = ZTErr::SQL_TRUNCATED;
            out = static_cast<int16_t>(*i);
        }
        return 0;
    }
    // Reading the last row does not end the select; it counts as done after the next Fetch, or
    // after EndSelect.
    int32_t IsDone() override { return m_open ? 0 : 1; }
    int32_t BeginWork() override {
        // A transaction cannot start over unread rows either, and then no BEGIN is noted. Commit
        // and Rollback do not ask.
        if (int32_t rc = Pending())
            return rc;
        events.push_back("BEGIN");
        inTransaction = true;
        return 0;
    }
    int32_t Commit() override {
        events.push_back("COMMIT");
        inTransaction = false;
        return 0;
    }
    int32_t Rollback() override {
        events.push_back("ROLLBACK");
        inTransaction = false;
        return 0;
    }
    int32_t EndSelect() override {
        ++endSelects;
        // Drops the unread rows, so the next statement is accepted.
        m_open = false;
        return 0;
    }
    int32_t IsAutoCommit() override { return inTransaction ? 0 : 1; }
    int32_t RowsAffected() override { return m_current.rowsAffected; }

private:
    static bool IsSelect(const std::string &sql) {
        // Leading blanks and opening parentheses are skipped, so "(SELECT ..." counts as a select.
        // The word must be in capitals.
        size_t i = sql.find_first_not_of(" \t\r\n(");
        return i != std::string::npos && sql.compare(i, 6, "SELECT") == 0;
    }

    // A select with unread rows refuses the next statement, as the Oracle cursor does.
    int32_t Pending() {
        // m_row is the last row read. With three rows, two fetches leave it at 1, and 2 < 3 means
        // pending; after the third fetch the next statement may start without a further Fetch.
        if (m_open && m_row + 1 < static_cast<int32_t>(m_current.rows.size())) {
            // The refusal closes the select, so it comes once and the following attempt goes
            // through.
            m_open = false;
            return m_lastError = ZTErr::SQL_RESPENDING;
        }
        m_open = false;
        return 0;
    }

    // Gives null and sets m_lastError when no row is current, before the first fetch or after the
    // last, or the column does not exist. The GetValue overloads then return that error and leave
    // their output as it was.
    const Value *At(int16_t column) {
        if (m_row < 0 || m_row >= static_cast<int32_t>(m_current.rows.size()) || column < 0 ||
            column >= static_cast<int16_t>(m_current.rows[size_t(m_row)].size())) {
            m_lastError = ZTErr::SQL_OUTIDX;
            return nullptr;
        }
        return &m_current.rows[size_t(m_row)][size_t(column)];
    }

    static std::string Text(const Value &v) {
        if (const int64_t *i = std::get_if<int64_t>(&v))
            return std::to_string(*i);
        // std::to_string writes six decimals, so 2.5 becomes "2.500000".
        if (const double *d = std::get_if<double>(&v))
            return std::to_string(*d);
        if (const std::string *s = std::get_if<std::string>(&v))
            return *s;
        // NULL and dates both end up as an empty text.
        return std::string();
    }

    static std::string Describe(const SQLBindRec *rec) {
        if (!rec || rec->type == SQL_BIND_UNDEFINED)
            return "unbound";
        // Asked before the type, so a NULL int reads "null" and not "int 0".
        if (rec->isNull)
            return "null";
        switch (rec->type) {
        case SQL_BIND_SHORT:
            return "short " + std::to_string(rec->value.s);
        case SQL_BIND_INT:
            return "int " + std::to_string(rec->value.i);
        case SQL_BIND_DOUBLE:
        case SQL_BIND_FLOAT:
            return "double " + std::to_string(rec->value.d);
        case SQL_BIND_STRING:
            return "text '" + std::string(rec->text.GetText(), size_t(rec->text.GetLength())) + "'";
        case SQL_BIND_WSTRING: {
            // Converted to UTF-8, so wide and narrow texts are described in the same form.
            const ZTString utf8 = ZTWStringToUTF8(rec->wtext);
            return "text '" + std::string(utf8.GetText(), size_t(utf8.GetLength())) + "'";
        }
        case SQL_BIND_DATE:
        case SQL_BIND_TIME:
        case SQL_BIND_DATETIME:
            return "date " + std::string(rec->text.GetText(), size_t(rec->text.GetLength()));
        case SQL_BIND_NUMBER:
            return "number " + std::string(rec->text.GetText(), size_t(rec->text.GetLength()));
        case SQL_BIND_BLOB:
            // Blobs and memos are described by length alone, read through the bound pointer, so
            // the bound object must still exist when Execute runs.
            return "blob " + std::to_string(static_cast<ZTBlob *>(rec->value.p)->GetLength()) + " bytes";
        case SQL_BIND_MEMO:
            return "memo " + std::to_string(static_cast<ZTMemo *>(rec->value.p)->GetTotalLength()) + " bytes";
        case SQL_BIND_OUTPARAM:
            return "out";
        case SQL_BIND_NULL:
            return "null";
        default:
            return "type " + std::to_string(rec->type);
        }
    }

    std::map<std::string, Reply> m_byText;
    std::deque<Reply> m_queue;
    // A copy of the chosen reply, so those kept by text stay unchanged for the next use.
    Reply m_current;
    // The row last fetched; -1 until the first Fetch.
    int32_t m_row = -1;
    bool m_open = false;
};

} // namespace mgrtest
