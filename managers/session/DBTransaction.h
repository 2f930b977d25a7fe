// The transaction guard of the session: begins on the cursor only when the cursor is not in a
// transaction already, and ends only what it began.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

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
    // What the last Begin answered: a guard whose begin the back end refused keeps the code here
    // for callers that got the guard already begun.
    int32_t GetBeginResult() const { return m_beginResult; }

    // Cache work that must follow the outcome of the writes just done on the cursor. Without an
    // open transaction the writes are committed and the action runs at once (true). In a
    // transaction a guard began, the action waits for that guard's end: true after its commit,
    // false after a rollback or a failed commit. A transaction begun on the cursor without a
    // guard cannot be followed: the action runs at once (true), as before. Answers whether the
    // action waits.
    static bool AfterEnd(SQLAccess *cursor, std::function<void(bool committed)> action);
    // Whether AfterEnd would let an action wait: a guard began the cursor's open transaction.
    static bool Follows(SQLAccess *cursor);
    // The cursor goes (logout): its guard forgets it and the actions waiting on it are dropped.
    static void ForgetCursor(SQLAccess *cursor);

private:
    void Finish(bool committed);

    SQLAccess *m_cursor;
    bool m_begun = false;
    int32_t m_beginResult = 0;
    std::vector<std::function<void(bool)>> m_afterEnd;
};
