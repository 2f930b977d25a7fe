// Base of every per-table SQL class, also used directly: the session cursor and the session's
// object cache, and the operations every generated row class supports through its column
// description (load by parent or key, insert, update, versioned update, deletes) with the
// cache kept in step. An object lives for one call on its caller's stack.
#pragma once

#include <cstdint>

class SQLAccess;
class ZTDataSet2;
class ZTObjArr;
class ZTObjHashTable;

class GenericDBMgr {
public:
    GenericDBMgr(SQLAccess *access, ZTObjHashTable *cache) : access(access), cache(cache) {}
    GenericDBMgr(const GenericDBMgr &) = delete;
    GenericDBMgr &operator=(const GenericDBMgr &) = delete;

    // Slot 0: puts row in place of the cached object; the base drops the entry and adds a copy.
    virtual int32_t CacheReplace(ZTDataSet2 *cached, const ZTDataSet2 &row);
    virtual ~GenericDBMgr() = default; // slot 1

    SQLAccess *GetAccess() const { return access; }
    ZTObjHashTable *GetCache() const { return cache; }

    // Reads without a cursor answer 0 with empty results; writes without one give 0x70032.

    // Every row whose parent columns (flag 4) equal the pattern's, of the pattern's class.
    int32_t LoadMatching(const ZTDataSet2 &pattern, ZTObjArr &out);
    // 0 also when there is no row (row cleared); a key of another table leaves row untouched.
    int32_t LoadByKey(const ZTDataSet2 &key, ZTDataSet2 &row);
    int32_t Insert(ZTDataSet2 &row, int32_t generateKey, int32_t addToCache);
    // Only while the stored version column equals expected; 0x7002F otherwise.
    int32_t UpdateWithVersion(const ZTDataSet2 &row, int16_t versionColumn, int16_t expected);
    int32_t Update(const ZTDataSet2 &row);
    int32_t DeleteMatching(const ZTDataSet2 &pattern);
    int32_t DeleteByKey(const ZTDataSet2 &key);
    // gotKey (may be null) receives 1 when a key was drawn.
    int32_t NewKey(ZTDataSet2 &row, int16_t *gotKey, int32_t addToCache);
    // Key objects of any tables, table by table in order of first appearance.
    int32_t DeleteMany(const ZTObjArr &keys, int32_t useInLists);

    int32_t CacheMerge(const ZTDataSet2 &row);
    int32_t CacheAdd(const ZTDataSet2 &row);
    // Entries of the key objects of the array; always 0.
    int32_t CacheDropAll(const ZTObjArr &keys);

protected:
    SQLAccess *access;     // not owned; may be null
    ZTObjHashTable *cache; // not owned; may be null
};
