/*
 * Takes each statement of a list through the same steps: before hook, compile, bind, execute,
 * after hook. The first step with a non-zero code skips the others and goes to OnStatementError,
 * whose answer becomes the result and decides whether the list goes on. The base hooks pass the
 * error through, which ends the list.
 */
#include "db/ZTSqlExecutor.h"

#include "db/SQLAccess.h"
#include "db/ZTDbValue.h"

ZTSqlExecutor::~ZTSqlExecutor() = default;

int32_t ZTSqlExecutor::BeforeStatement(int32_t, int32_t) {
    return 0;
}

int32_t ZTSqlExecutor::AfterStatement(int32_t, int32_t, int32_t) {
    return 0;
}

int32_t ZTSqlExecutor::OnStatementError(int32_t, int32_t, int32_t error) {
    return error;
}

int32_t ZTSqlExecutor::RunStatements(SQLAccess *cursor, const ZTSqlStatement *statements, const ZTDbValue *values) {
    int32_t valueCount = 0;
    while (values && values[valueCount].GetType() != 0)
        ++valueCount;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && statements && statements[i].sql; ++i) {
        const ZTSqlStatement &st = statements[i];
        int32_t step = BeforeStatement(i, st.userData);
        if (step == 0)
            step = cursor->Compile(st.sql);
        if (step == 0) {
            const int32_t positions = cursor->GetBindCount();
            // Stops at the smaller count: three values for a statement with two markers bind
            // positions 0 and 1.
            for (int32_t j = 0; step == 0 && j < valueCount && j < positions; ++j)
                step = values[j].Bind(static_cast<int16_t>(j), cursor);
        }
        if (step == 0)
            step = cursor->Execute(0);
        if (step == 0)
            step = AfterStatement(i, st.userData, cursor->RowsAffected());
        if (step != 0)
            step = OnStatementError(i, st.userData, step);
        rc = step;
    }
    return rc;
}

int32_t ZTSqlExecutor::RunStatementsWithValue(SQLAccess *cursor, const ZTSqlStatement *statements, int32_t value) {
    // The second value stays untyped and ends the list for RunStatements.
    ZTDbValue values[2];
    values[0].SetLongRef(&value);
    return RunStatements(cursor, statements, values);
}
