/*
 * Brackets statements in a transaction only when auto-commit is on; otherwise the work joins the
 * open one, which End and the destructor leave alone.
 */
#include "managers/sql/SqlTransaction.h"

#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"

SqlTransaction::~SqlTransaction() {
    if (m_begun)
        m_access->Rollback();
}

int32_t SqlTransaction::Begin() {
    if (!m_access)
        return 0;
    if (!m_access->IsAutoCommit()) {
        m_joined = true;
        return 0;
    }
    int32_t rc = m_access->BeginWork();
    m_begun = rc == 0;
    return rc;
}

int32_t SqlTransaction::End(int32_t result) {
    if (!m_begun)
        return result;
    // Cleared first, so the destructor cannot roll back after End.
    m_begun = false;
    if (result == 0)
        return m_access->Commit();
    m_access->Rollback();
    return result;
}
