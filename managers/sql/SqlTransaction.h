#pragma once

#include <cstdint>

class SQLAccess;

// The bracket of the operations that must be atomic on their own: a transaction is begun only
// when none is open, committed when the result is 0 and rolled back otherwise.
class SqlTransaction {
public:
    explicit SqlTransaction(SQLAccess *access) : m_access(access) {}
    // A bracket left by an early return rolls back what it began.
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    int32_t Begin();
    // Commit on 0 (its code becomes the result), rollback otherwise (the first code stays).
    int32_t End(int32_t result);
    // Begin found a transaction open that someone else ends: what is written here may still be
    // rolled back after End, so it must not be cached yet.
    bool JoinedOpen() const { return m_joined; }

private:
    SQLAccess *m_access;
    bool m_begun = false;
    bool m_joined = false;
};
