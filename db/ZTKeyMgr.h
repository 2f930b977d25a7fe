// The key manager of a connection: hands out new integer keys per table so that concurrent
// clients never receive the same key. It is attached to the connection under key 101; the
// strategies (counter table, sequences) derive from it.
#pragma once

#include <cstdint>

class SQLAccess;
class ZTDb;

class ZTKeyMgr {
public:
    ZTKeyMgr() = default;
    ZTKeyMgr(const ZTKeyMgr &) = delete;
    ZTKeyMgr &operator=(const ZTKeyMgr &) = delete;

    virtual ~ZTKeyMgr();                                                                // slot 0
    virtual int32_t IsTableBased() const;                                               // slot 1
    virtual const char *GetKeyMgrName() const = 0;                                      // slot 2
    virtual int32_t GetCounter(SQLAccess *cursor, const char *table, int32_t &out) = 0; // slot 3
    // Slot 4: the first of count keys (one when count is null); 0x7004A when the table has
    // no counter yet.
    virtual int32_t GetNextKey(SQLAccess *cursor, const char *table, int32_t &out, int16_t *count,
                               const char *keyColumn) = 0;
    // Slot 5: the counter set from the largest key in use.
    virtual int32_t InitCounter(SQLAccess *cursor, const char *table, const char *keyColumn);
    virtual int32_t SetCounter(SQLAccess *cursor, const char *table, int32_t value) = 0; // slot 6
    // Slot 7: registers this manager with the connection.
    virtual int32_t AttachTo(ZTDb *connection);
};

// "SELECT max( column ) FROM table" read as int32; 0 when no row comes back.
int32_t MaxKeyQuery(SQLAccess *cursor, const char *table, const char *column, int32_t &out);
// The key manager attached to the connection, or null.
ZTKeyMgr *GetKeyMgr(const ZTDb *connection);
ZTKeyMgr *GetKeyMgr(const SQLAccess *cursor);
