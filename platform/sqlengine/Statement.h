// One prepared statement of a session: binds by placeholder name, runs, and gives its result rows
// as the server would, consistent as of the statement's start: read in full when it runs, or for
// a large select streamed from SQLite until the session changes something.
#pragma once

#include "platform/sqlengine/Error.h"
#include "platform/sqlengine/CellView.h"
#include "platform/sqlengine/Column.h"
#include "platform/sqlengine/SqlText.h"
#include "platform/sqlengine/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace psql {

class Connection;

class Statement {
public:
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Prepares `sql` on `conn`; null with `error` set on failure.
    static std::unique_ptr<Statement> Prepare(const std::shared_ptr<Connection> &conn, std::string_view sql,
                                              Error &error);

    StatementKind Kind() const { return kind_; }
    // Placeholder names, upper-cased, without the colon.
    const std::vector<std::string> &Parameters() const { return parameters_; }

    // `name` with or without the colon, in any case. The server's empty string is NULL.
    Error Bind(std::string_view name, const Value &value);
    void ClearBinds();

    // Runs the statement. With `commitOnSuccess` the session's work is committed when it succeeds.
    // With `stream` a select whose columns all have declared types reads its rows from the database
    // as they are fetched with Next; a statement of the session that writes, a commit or a
    // rollback first reads the rest of a pending stream, so that the rows stay those of the start.
    Error Execute(bool commitOnSuccess, bool stream = false);

    // The result row by row: Next moves to the next row (false at the end, or with `error` set
    // when reading fails); Current reads a value of the row Next moved to.
    bool Next(Error &error);
    CellView Current(size_t column) const;
    // The rows not yet fetched are not needed.
    void Close();
    // Reads the rest of a pending stream into the statement.
    void Settle();

    int64_t RowsAffected() const { return rowsAffected_; }
    const std::vector<Column> &Columns() const { return columns_; }
    // The result rows; made from the compact form on first use.
    const std::vector<Row> &Rows() const;
    // The result row by row without copying values out.
    size_t RowCount() const;
    CellView Cell(size_t row, size_t column) const;
    // Output values of a procedure call, by the placeholder name of the argument.
    const std::vector<std::pair<std::string, Value>> &OutValues() const { return outValues_; }
    // Sybase: a procedure call answers with a return status (0 for success).
    bool HasReturnStatus() const { return hasReturnStatus_; }
    int32_t ReturnStatus() const { return returnStatus_; }
    // Sybase: informational server messages (severity 10) of the last execution.
    const std::vector<Error> &Notices() const { return notices_; }

    // A statement the engine carries out itself (user and sequence administration, procedure calls,
    // transaction control); defined where it is parsed.
    struct Native;

private:
    struct StoredCell {
        int64_t number = 0; // the integer, the bits of the double, or the offset of the bytes
        uint32_t size = 0;
        Value::Type type = Value::Type::Null;
    };

    Statement() = default;
    Error ExecuteSql(bool commitOnSuccess, bool stream);
    Error ExecuteNative(bool commitOnSuccess);
    Error CallProcedure(const std::vector<Value> &args);
    Error ExecuteSybase(bool commitOnSuccess);
    Error CallSybase(const std::vector<Value> &args);
    Error RunStoredBody(const std::string &body, const std::vector<Value> &args, std::vector<Column> &columns,
                        std::vector<Row> &rows);
    void BuildColumns();
    bool CanStream(bool commitOnSuccess) const;
    void EndStream();
    StoredCell ReadCell(int column);
    void FinishCell(StoredCell &cell, const Column &col);
    const Value *FindBind(const std::string &name) const;

    std::shared_ptr<Connection> conn_;
    StatementKind kind_ = StatementKind::Other;
    std::vector<std::string> parameters_;
    std::vector<std::pair<std::string, Value>> binds_;
    RewrittenSql sql_;
    sqlite3_stmt *stmt_ = nullptr;
    std::unique_ptr<Native> native_;

    int64_t rowsAffected_ = 0;
    std::vector<Column> columns_;
    // A SQL result is kept as one cell per value, its bytes in one buffer (both keep their
    // capacity from run to run); results the engine makes itself are rows of values.
    bool streaming_ = false; // rows come from stmt_ as they are fetched
    bool stepping_ = false;
    size_t next_ = 0;                         // index of the row Next moves to in a stored result
    mutable std::vector<std::string> padded_; // CHAR values of the current streamed row
    bool compact_ = false;
    size_t width_ = 0;
    std::vector<StoredCell> cells_;
    std::string bytes_;
    mutable std::vector<Row> rows_;
    mutable bool rowsMade_ = true;
    std::vector<std::pair<std::string, Value>> outValues_;
    bool hasReturnStatus_ = false;
    int32_t returnStatus_ = 0;
    std::vector<Error> notices_;
};

} // namespace psql
