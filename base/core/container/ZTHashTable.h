// Chained hash table of ZTHashObj objects keyed by their own Hash (or Hash64). It owns the
// objects, grows its buckets when the chains get long, and has one built-in cursor.
#pragma once

#include <cstdint>

class ZTHashObj;
class ZTKeyArr;
class ZTObject;
class ZTPtrArr;
class ZTSelector2;

class ZTHashTable {
public:
    // n <= 0 gives the default of 101 buckets. The bucket array is made on first insertion.
    explicit ZTHashTable(int32_t n = 0);
    ~ZTHashTable();

    ZTHashTable(const ZTHashTable &) = delete;
    ZTHashTable &operator=(const ZTHashTable &) = delete;

    int32_t GetCount() const { return m_count; }
    int32_t GetBucketCount() const { return m_bucketCount; }
    // When set, Insert refuses a second object with the same key.
    void SetUnique(int32_t flag) { m_unique = flag ? 1 : 0; }
    int32_t IsUnique() const { return m_unique; }

    // Deletes every object. n > 0 different from the bucket count frees the bucket array
    // and becomes the bucket count of the next insertion.
    void Clear(int32_t n = 0);
    // The table owns the object on success; after a failure it is still the caller's.
    int32_t Insert(ZTHashObj *obj);
    // 0x70020 when the key exists, whatever the unique flag. Never grows the table.
    int32_t AddUnique(ZTHashObj *obj);
    ZTHashObj *Find(int32_t key) const;
    // Walk all objects of one key; each call moves the cursor.
    ZTHashObj *FindFirst(int32_t key);
    ZTHashObj *FindNext(int32_t key);
    // Iteration by ascending bucket, newest first inside a chain. The object just returned
    // may be removed during the iteration.
    ZTHashObj *First();
    ZTHashObj *Next();
    void SaveCursor();
    void RestoreCursor();
    // Deletes the object of the first node with this key.
    void Remove(int32_t key);
    // Unlinks exactly this object without deleting it; 1 when found.
    int32_t Detach(ZTHashObj *obj);
    void RemoveObject(ZTHashObj *obj);
    int32_t SetBucketCount(int32_t n);
    // Where the walk of First/Next meets exactly this object: its bucket and its place in the
    // chain; false when it is not in the table. The cursor stays.
    bool Locate(const ZTHashObj *obj, int32_t &bucket, int32_t &place) const;

    // Adds the accepted objects to the array; with sort the array is in sorted mode with
    // the selector during the walk. The cursor is kept. Objects that are not ZTObjects
    // cannot be offered to a selector and are skipped.
    int32_t SelectInto(const ZTSelector2 &selector, ZTPtrArr &out, int32_t sort);
    // Replaces the key array's keys with the Hash of each accepted object.
    int32_t SelectKeys(const ZTSelector2 &selector, ZTKeyArr &out, int32_t sort);

    // Forms keyed by Hash64; a table uses either these or the 32-bit operations.
    int32_t Insert64(ZTHashObj *obj);
    ZTHashObj *Find64(int64_t key) const;

protected:
    struct Node {
        ZTHashObj *obj;
        Node *next;
        Node *prev;
    };
    struct Cursor {
        Node *node;
        int32_t bucket;
    };

    Cursor GetCursor() const { return {m_cursor, m_cursorBucket}; }
    void SetCursor(const Cursor &c) {
        m_cursor = c.node;
        m_cursorBucket = c.bucket;
    }
    // The chain node of an object, found by pointer without touching the cursor.
    Node *FindNode(const ZTHashObj *obj) const;
    // The first object, in iteration order, that pred accepts; the cursor stays.
    template <class Pred> ZTHashObj *FindObjectWhere(Pred pred) const {
        if (!m_buckets)
            return nullptr;
        for (int32_t b = 0; b < m_bucketCount; ++b)
            for (Node *node = m_buckets[b]; node; node = node->next)
                if (pred(node->obj))
                    return node->obj;
        return nullptr;
    }
    // The accepted object as seen by a selector, null when it is not a ZTObject.
    static const ZTObject *AsObject(const ZTHashObj *obj);
    void Unlink(Node *node);

private:
    uint32_t BucketOf(const ZTHashObj *obj) const;
    uint32_t BucketOf(int32_t key) const { return uint32_t(key) % uint32_t(m_bucketCount); }
    uint32_t BucketOf64(int64_t key) const { return uint32_t(uint64_t(key) % uint64_t(m_bucketCount)); }
    int32_t Link(ZTHashObj *obj);
    void GrowAfterInsert();
    int32_t Rehash(int32_t n);
    void Advance(Node *&node, int32_t &bucket, bool crossBuckets) const;

    int32_t m_count = 0;
    int32_t m_bucketCount = 101;
    Node **m_buckets = nullptr;
    Node *m_cursor = nullptr;
    Node *m_savedCursor = nullptr;
    int32_t m_cursorBucket = 0;
    int32_t m_savedBucket = 0;
    int32_t m_unique = 0;
    // Set by Insert64: buckets are chosen by Hash64 from then on.
    bool m_keyed64 = false;
};
