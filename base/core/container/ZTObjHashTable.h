// Map from table-record keys (compared with their own IsEqual) to objects, on a ZTHashTable
// whose entries are _ZTObjHNode nodes. The table owns the key copies and the objects.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstddef>
#include <cstdint>
#include <new>

class ZTPtrArr;
class ZTSelector2;

// One entry: an owned copy of the key and the owned object.
class _ZTObjHNode : public ZTHashObj {
public:
    _ZTObjHNode(ZTObject *key, ZTObject *obj) : m_key(key), m_obj(obj) {}
    ~_ZTObjHNode() override;

    _ZTObjHNode(const _ZTObjHNode &) = delete;
    _ZTObjHNode &operator=(const _ZTObjHNode &) = delete;

    // Nodes come from the library allocator, so that running out of memory is an error code.
    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *p) noexcept;
    static void operator delete(void *p, const std::nothrow_t &) noexcept;

    int32_t Hash() const override { return m_key ? m_key->HashValue() : 0; }

    ZTObject *GetKey() const { return m_key; }
    ZTObject *GetObject() const { return m_obj; }
    // The object leaves the node undeleted.
    ZTObject *ReleaseObject() {
        ZTObject *obj = m_obj;
        m_obj = nullptr;
        return obj;
    }

private:
    ZTObject *m_key;
    ZTObject *m_obj;
};

class ZTObjHashTable;

// Orders two keys by the inner comparator's order of the objects stored under them.
class _ZTOHNCompare : public ZTComparator {
public:
    _ZTOHNCompare(const ZTComparator *inner, ZTObjHashTable *table) : m_inner(inner), m_table(table) {}
    // 0 when either key is missing.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    const ZTComparator *m_inner;
    ZTObjHashTable *m_table;
};

class ZTObjHashTable : public ZTHashTable {
public:
    explicit ZTObjHashTable(int32_t n = 0) : ZTHashTable(n) {}

    // Stores the object under a clone of the key. On any failure (0x70020 for a present
    // key, 0x70019) nothing is stored and the object stays the caller's.
    int32_t Add(const ZTObject &key, ZTObject *obj);
    // The keyed operations walk the key's chain with the cursor.
    ZTObject *Find(const ZTObject &key);
    void Remove(const ZTObject &key);
    // Deletes the entry that holds this object (key copy and object).
    void RemoveObject(ZTObject *obj);
    // Removes the entry of this object and deletes its key copy; the object returns to
    // the caller. 1 when found.
    int32_t ReleaseObject(ZTObject *obj);
    // Iteration: the object of each entry, its key copy through the output (null at the end).
    ZTObject *FirstEntry(ZTObject **key = nullptr);
    ZTObject *NextEntry(ZTObject **key = nullptr);

    // Selections keep the cursor and stop at the first failed addition.
    int32_t SelectObjects(const ZTSelector2 &selector, ZTPtrArr &out, int32_t sort);
    // Adds the key copies (still owned by the table); with sort they are ordered by the
    // selector's order of their objects.
    int32_t SelectKeysInto(const ZTSelector2 &selector, ZTPtrArr &out, int32_t sort);
    int32_t AnyMatch(const ZTSelector2 &selector);

private:
    _ZTObjHNode *Lookup(const ZTObject &key);
    _ZTObjHNode *NodeOf(const ZTObject *obj) const;
    ZTObject *EntryOf(ZTHashObj *found, ZTObject **key);
};
