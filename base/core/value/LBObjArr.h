// List of named entries, each a wide name and its own copy of a data set (usually a key
// object): the name lists of list boxes, choice lists and tree levels. The entry array is made
// by the first addition, so an empty list costs one pointer.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTDataSet2;
class ZTObjArr;

// One entry: the name and the key clone it owns.
class LBObjEntry {
public:
    // Takes the key over (null allowed).
    LBObjEntry(const ZTWString &name, ZTDataSet2 *key) : m_name(name), m_key(key) {}
    ~LBObjEntry();
    LBObjEntry(const LBObjEntry &) = delete;
    LBObjEntry &operator=(const LBObjEntry &) = delete;

    // An entry with a clone of the key; null when memory runs out.
    static LBObjEntry *Make(const ZTWString &name, const ZTDataSet2 &key);

    const ZTWString &GetName() const { return m_name; }
    ZTWString &GetName() { return m_name; }
    ZTDataSet2 *GetKey() const { return m_key; }

private:
    ZTWString m_name;
    ZTDataSet2 *m_key;
};

// The entry pointers; removing or resetting deletes the entries.
class LBObjPtrArr : public ZTPtrArr {
public:
    explicit LBObjPtrArr(int32_t capacity = 0) : ZTPtrArr(capacity) {}
    ~LBObjPtrArr() override { Reset(0); }

    LBObjEntry *GetEntry(int32_t i) const { return static_cast<LBObjEntry *>(GetAt(i)); }
    // An index outside the array changes nothing.
    void DeleteEntry(int32_t i);
    // Deletes every entry; the array keeps room for n.
    void Reset(int32_t n);
};

// The comparators see the entries through the pointer array's object pointers.
class LBCompareByName : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};
class LBCompareByNameCase : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};
// b's key against a's: sorting with it gives descending keys.
class LBCompareByKeyAsc : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};
// a's key against b's: sorting with it gives ascending keys.
class LBCompareByKeyDesc : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

class LBObjArr {
public:
    LBObjArr() = default;
    // A copy that runs out of memory is left empty.
    LBObjArr(const LBObjArr &other);
    LBObjArr &operator=(const LBObjArr &) = delete;
    virtual ~LBObjArr();

    int32_t GetCount() const { return m_entries ? m_entries->GetCount() : 0; }
    // An index outside the list gives null, an empty name and a null data set.
    LBObjEntry *GetEntryAt(int32_t i) const;
    const ZTWString &GetName(int32_t i) const;
    const ZTDataSet2 *GetDataSet(int32_t i) const;
    // An index outside the list changes nothing.
    void SetName(int32_t i, const ZTWString &name);
    // Appends the name with a clone of the key; 0x70019 leaves the list as it was.
    int32_t Add(const ZTWString &name, const ZTDataSet2 &key);
    // The same at the index; an index at or beyond the count appends.
    int32_t InsertAt(int32_t i, const ZTWString &name, const ZTDataSet2 &key);
    // Replaces the entries with copies of the other list's; 0x70019 leaves it empty.
    int32_t Assign(const LBObjArr &other);
    // The last entry with an equal name (case-sensitive), -1 when none.
    int32_t FindName(const ZTWString &name) const;
    // The last entry whose key compares equal, -1 when none.
    int32_t FindKey(const ZTDataSet2 &key) const;
    // The first entry whose key the comparator finds equal; -1 when none or without comparator.
    int32_t FindKeyWith(const ZTDataSet2 &key, const ZTComparator *comparator) const;
    // Empties the array, then adds a copy of every entry's key; the first error is returned.
    int32_t GetKeys(ZTObjArr &keys) const;
    // Deletes the entry (name and key); an index outside the list changes nothing.
    void DeleteAt(int32_t i);
    // Deletes every entry; an existing array keeps room for the capacity.
    void DeleteAll(int32_t capacity = 0);
    // Exchanges two entries; indexes outside the list change nothing.
    int32_t Swap(int32_t i, int32_t j);
    // Orders the entries by name, without regard to case when asked; equal names in no set order.
    void SortByName(int32_t ignoreCase);
    // Ascending keys for 0, descending for non-zero; equal keys in no set order.
    void SortByKey(int32_t descending);
    // Takes over the other's entries without copying; the other is left without array. 0.
    int32_t AdoptFrom(LBObjArr &other);

private:
    // The array, made when missing; null when memory runs out.
    LBObjPtrArr *Entries();
    int32_t Put(int32_t i, const ZTWString &name, const ZTDataSet2 &key);

    LBObjPtrArr *m_entries = nullptr;
};
