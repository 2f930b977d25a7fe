// The transaction guard of the session: begins on the cursor only when the cursor is not in a
// transaction already, and ends only what it began.
#pragma once

#include <cstddef>
#include <cstdint>

class SQLAccess;

class DBTransaction {
public:
    explicit DBTransaction(SQLAccess *cursor) : m_cursor(cursor) {}
    // Rolls back what was begun and not ended.
    ~DBTransaction();
    DBTransaction(const DBTransaction &) = delete;
    DBTransaction &operator=(const DBTransaction &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    // 0 also when a transaction is running already (nothing is begun then).
    int32_t Begin();
    // Commit (rollback 0) or rollback of what Begin began; 0 when nothing was begun.
    int32_t End(int32_t rollback);
    bool HasBegun() const { return m_begun; }

private:
    SQLAccess *m_cursor;
    bool m_begun = false;
};
