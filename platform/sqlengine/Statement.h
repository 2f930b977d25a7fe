// One prepared statement of a session: binds by placeholder name, runs, and keeps every result
// row, read in full when it runs (the server's reads are consistent as of the statement's start).
#pragma once

#include "platform/sqlengine/Error.h"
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
    Error Execute(bool commitOnSuccess);

    int64_t RowsAffected() const { return rowsAffected_; }
    const std::vector<Column> &Columns() const { return columns_; }
    const std::vector<Row> &Rows() const { return rows_; }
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
    Statement() = default;
    Error ExecuteSql(bool commitOnSuccess);
    Error ExecuteNative(bool commitOnSuccess);
    Error CallProcedure(const std::vector<Value> &args);
    Error ExecuteSybase(bool commitOnSuccess);
    Error CallSybase(const std::vector<Value> &args);
    Error RunStoredBody(const std::string &body, const std::vector<Value> &args, std::vector<Column> &columns,
                        std::vector<Row> &rows);
    void BuildColumns();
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
    std::vector<Row> rows_;
    std::vector<std::pair<std::string, Value>> outValues_;
    bool hasReturnStatus_ = false;
    int32_t returnStatus_ = 0;
    std::vector<Error> notices_;
};

} // namespace psql
