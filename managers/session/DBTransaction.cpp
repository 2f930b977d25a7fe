#include "managers/session/DBTransaction.h"

#include "db/SQLAccess.h"
#include "platform/sys/Memory.h"

#include <utility>

namespace db_transaction {

// The guard that began the open transaction of each cursor (main thread only).
std::vector<std::pair<SQLAccess *, DBTransaction *>> &Owners() {
    static std::vector<std::pair<SQLAccess *, DBTransaction *>> owners;
    return owners;
}

DBTransaction *OwnerOf(SQLAccess *cursor) {
    for (const auto &[owned, guard] : Owners())
        if (owned == cursor)
            return guard;
    return nullptr;
}

void Disown(const DBTransaction *guard) {
    auto &owners = Owners();
    for (size_t i = 0; i < owners.size(); ++i)
        if (owners[i].second == guard) {
            owners.erase(owners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

} // namespace db_transaction

using namespace db_transaction;

DBTransaction::~DBTransaction() {
    if (m_begun) {
        m_begun = false;
        m_cursor->Rollback();
        Finish(false);
    }
    Disown(this);
}

void *DBTransaction::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DBTransaction::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t DBTransaction::Begin() {
    m_beginResult = 0;
    if (!m_cursor || m_begun || !m_cursor->IsAutoCommit())
        return 0;
    const int32_t rc = m_cursor->BeginWork();
    m_begun = rc == 0;
    if (m_begun)
        Owners().emplace_back(m_cursor, this);
    return m_beginResult = rc;
}

int32_t DBTransaction::End(int32_t rollback) {
    if (!m_begun)
        return 0;
    m_begun = false;
    const int32_t rc = rollback ? m_cursor->Rollback() : m_cursor->Commit();
    Finish(!rollback && rc == 0);
    return rc;
}

void DBTransaction::Finish(bool committed) {
    Disown(this);
    // Taken first: an action may begin and end guards of its own.
    std::vector<std::function<void(bool)>> actions;
    actions.swap(m_afterEnd);
    for (auto &action : actions)
        action(committed);
}

bool DBTransaction::Follows(SQLAccess *cursor) {
    return cursor && !cursor->IsAutoCommit() && OwnerOf(cursor) != nullptr;
}

bool DBTransaction::AfterEnd(SQLAccess *cursor, std::function<void(bool committed)> action) {
    if (!action)
        return false;
    DBTransaction *owner = Follows(cursor) ? OwnerOf(cursor) : nullptr;
    if (!owner) {
        action(true);
        return false;
    }
    owner->m_afterEnd.push_back(std::move(action));
    return true;
}

void DBTransaction::ForgetCursor(SQLAccess *cursor) {
    while (DBTransaction *owner = OwnerOf(cursor)) {
        Disown(owner);
        owner->m_afterEnd.clear();
        owner->m_begun = false;
        owner->m_cursor = nullptr;
    }
}
