// Runs a fixed list of statements over one cursor, binding the same values to each; a
// derived class observes and steers the steps through three hooks.
#pragma once

#include "db/ZTSqlStatement.h"

#include <cstdint>

class SQLAccess;
class ZTDbValue;

class ZTSqlExecutor {
public:
    ZTSqlExecutor() = default;
    virtual ~ZTSqlExecutor();
    virtual int32_t BeforeStatement(int32_t index, int32_t userData);
    virtual int32_t AfterStatement(int32_t index, int32_t userData, int32_t rowsAffected);
    // 0 lets the list go on with the next statement; any other code ends it.
    virtual int32_t OnStatementError(int32_t index, int32_t userData, int32_t error);

    // values: ended by a value of type 0, or null. Surplus values are not bound.
    int32_t RunStatements(SQLAccess *cursor, const ZTSqlStatement *statements, const ZTDbValue *values);
    int32_t RunStatementsWithValue(SQLAccess *cursor, const ZTSqlStatement *statements, int32_t value);
};
