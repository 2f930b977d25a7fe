// Owning array of ZTObject pointers: it stores clones, deletes its elements when they are
// removed or when it is destroyed, and copies, merges and moves whole arrays.
#pragma once

#include "base/core/container/ZTObjPtrArr.h"

#include <cstdint>

class ZTComparator;
class ZTObject;

class ZTObjArr {
public:
    explicit ZTObjArr(int32_t capacity = 0);
    explicit ZTObjArr(const ZTObject &obj);
    ZTObjArr(const ZTObjArr &other);
    // The elements of `ptrs` must be ZTObjects.
    explicit ZTObjArr(const ZTPtrArr &ptrs);
    virtual ~ZTObjArr();
    // Deletes every element and resizes the storage to n cells.
    virtual void Reset(int32_t n);

    ZTObjArr &operator=(const ZTObjArr &) = delete;

    int32_t GetCount() const { return m_items.GetCount(); }
    // No range check.
    ZTObject *GetAt(int32_t i) const { return m_items.GetAt(i); }
    const ZTObjPtrArr &GetPtrArr() const { return m_items; }

    int32_t SetSorted(int32_t flag, const ZTComparator *c) { return m_items.SetSorted(flag, c); }
    bool IsSorted() const { return m_items.IsSorted(); }

    // Adds a clone; 0x70019 when the clone cannot be made (index output untouched then).
    int32_t Add(const ZTObject &obj, int32_t *outIndex = nullptr);
    // Adds the object itself. From the call on the array owns it: when the addition fails
    // the object is deleted.
    int32_t AddOwned(ZTObject *obj, int32_t *outIndex = nullptr);
    // An element equal under c gives its index and 0; otherwise as Add.
    int32_t AddIfMissing(const ZTObject &obj, const ZTComparator *c, int32_t *outIndex = nullptr);
    int32_t InsertAt(int32_t i, const ZTObject &obj);
    void DeleteAt(int32_t i);
    // The element leaves the array undeleted; the caller owns it.
    ZTObject *Detach(int32_t i);
    int32_t Swap(int32_t i, int32_t j) { return m_items.Swap(i, j); }
    void Sort(const ZTComparator *c = nullptr) { m_items.Sort(c); }
    int32_t FindWith(const ZTObject &obj, const ZTComparator *c) const { return m_items.FindWith(&obj, c); }
    // In sorted mode every exchange is refused and the order stays.
    void Reverse();

    // Replace the contents by clones of the source; on an error the array is left empty.
    int32_t CopyFrom(const ZTObjArr &other);
    int32_t CopyFromPtrs(const ZTPtrArr &ptrs);
    // Appends clones in order; stops at the first error (earlier additions stay).
    int32_t AddCopies(const ZTObjArr &other);
    int32_t AddMissing(const ZTObjArr &other, const ZTComparator *c);
    // Moves the elements of other without cloning, from its last element to its first.
    int32_t TakeAll(ZTObjArr &other);

private:
    void DeleteElements();
    int32_t AddCopyOf(const ZTObject *obj);

    ZTObjPtrArr m_items;
};
