#include "managers/registry/DBTransaction.h"

#include "db/SQLAccess.h"
#include "platform/sys/Memory.h"

DBTransaction::~DBTransaction() {
    if (m_begun)
        m_cursor->Rollback();
}

void *DBTransaction::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DBTransaction::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t DBTransaction::Begin() {
    if (!m_cursor || m_begun || !m_cursor->IsAutoCommit())
        return 0;
    const int32_t rc = m_cursor->BeginWork();
    m_begun = rc == 0;
    return rc;
}

int32_t DBTransaction::End(int32_t rollback) {
    if (!m_begun)
        return 0;
    m_begun = false;
    return rollback ? m_cursor->Rollback() : m_cursor->Commit();
}
