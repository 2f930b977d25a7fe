// The key manager of a connection: hands out new integer keys per table so that concurrent
// clients never receive the same key. It is attached to the connection under key 101; the
// strategies (counter table, sequences) derive from it.
#pragma once

#include <cstddef>
#include <cstdint>

class SQLAccess;
class ZTDb;

class ZTKeyMgr {
public:
    ZTKeyMgr() = default;
    ZTKeyMgr(const ZTKeyMgr &) = delete;
    ZTKeyMgr &operator=(const ZTKeyMgr &) = delete;

    // Managers come from the library allocator, so that running out of memory is a result code.
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    virtual ~ZTKeyMgr();                                                                // slot 0
    virtual int32_t IsTableBased() const;                                               // slot 1
    virtual const char *GetKeyMgrName() const = 0;                                      // slot 2
    [[nodiscard]] virtual int32_t GetCounter(SQLAccess *cursor, const char *table, int32_t &out) = 0; // slot 3
    // Slot 4: the first of count keys (one when count is null); 0x7004A when the table has
    // no counter yet.
    [[nodiscard]] virtual int32_t GetNextKey(SQLAccess *cursor, const char *table, int32_t &out, int16_t *count,
                                             const char *keyColumn) = 0;
    // Slot 5: the counter set from the largest key in use.
    [[nodiscard]] virtual int32_t InitCounter(SQLAccess *cursor, const char *table, const char *keyColumn);
    [[nodiscard]] virtual int32_t SetCounter(SQLAccess *cursor, const char *table, int32_t value) = 0; // slot 6
    // Slot 7: registers this manager with the connection.
    [[nodiscard]] virtual int32_t AttachTo(ZTDb *connection);
};

// The manager of that name ("svw" or "seq", any case). Without a name it is detected: "seq" on
// a connection whose dbms name is exactly "Oracle", else "svw" when table svw can be read.
// 0x7004B when there is no name, 0x7004C for an unknown one (detail: the name), 0x70019.
int32_t CreateKeyMgrByName(ZTKeyMgr *&out, SQLAccess *cursor, const char *name);
// After login: creates the manager that the database-held setting "KeyMgr" of section
// "Database" names (configuration "Global" when null) and attaches it to the connection. A
// configuration that cannot be read is an error, not an empty setting.
int32_t SetupSessionKeyMgr(ZTDb *connection, const char *configName);
// Detaches and deletes the connection's key manager, if any.
void ReleaseSessionKeyMgr(ZTDb *connection);

// Counters must not wait for the caller's transaction: while the cursor has one open, a
// second connection logged in like the first is opened and its cursor replaces the caller's.
// Any failure keeps the caller's cursor; the result is always 0. Whatever it opened goes back
// through CloseKeyCursor.
int32_t OpenKeyCursor(SQLAccess *&cursor, ZTDb *&sibling);
// Deletes the cursor of a second connection, logs that connection out and deletes it; nothing
// without one.
void CloseKeyCursor(SQLAccess *cursor, ZTDb *sibling);

// "SELECT max( column ) FROM table" read as int32; 0 when no row comes back.
int32_t MaxKeyQuery(SQLAccess *cursor, const char *table, const char *column, int32_t &out);
// The key manager attached to the connection, or null.
ZTKeyMgr *GetKeyMgr(const ZTDb *connection);
ZTKeyMgr *GetKeyMgr(const SQLAccess *cursor);
