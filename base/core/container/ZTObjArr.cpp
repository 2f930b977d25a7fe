#include "base/core/container/ZTObjArr.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

ZTObjArr::ZTObjArr(int32_t capacity) : m_items(capacity) {}

ZTObjArr::ZTObjArr(const ZTObject &obj) {
    Add(obj);
}

ZTObjArr::ZTObjArr(const ZTObjArr &other) {
    CopyFrom(other);
}

ZTObjArr::ZTObjArr(const ZTPtrArr &ptrs) {
    CopyFromPtrs(ptrs);
}

ZTObjArr::~ZTObjArr() {
    DeleteElements();
}

void ZTObjArr::DeleteElements() {
    const int32_t n = m_items.GetCount();
    for (int32_t i = 0; i < n; ++i)
        delete m_items.GetAt(i);
}

void ZTObjArr::Reset(int32_t n) {
    DeleteElements();
    m_items.SetSize(n);
}

int32_t ZTObjArr::Add(const ZTObject &obj, int32_t *outIndex) {
    ZTObject *copy = obj.Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    int32_t err = m_items.Add(copy, outIndex);
    if (err)
        delete copy;
    return err;
}

int32_t ZTObjArr::AddOwned(ZTObject *obj, int32_t *outIndex) {
    int32_t err = m_items.Add(obj, outIndex);
    if (err)
        delete obj;
    return err;
}

int32_t ZTObjArr::AddIfMissing(const ZTObject &obj, const ZTComparator *c, int32_t *outIndex) {
    int32_t found = FindWith(obj, c);
    if (found >= 0) {
        if (outIndex)
            *outIndex = found;
        return 0;
    }
    return Add(obj, outIndex);
}

int32_t ZTObjArr::InsertAt(int32_t i, const ZTObject &obj) {
    ZTObject *copy = obj.Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    int32_t err = m_items.InsertAt(i, copy);
    if (err)
        delete copy;
    return err;
}

void ZTObjArr::DeleteAt(int32_t i) {
    m_items.DeleteAt(i);
}

ZTObject *ZTObjArr::Detach(int32_t i) {
    return static_cast<ZTObject *>(m_items.RemoveAt(i));
}

void ZTObjArr::Reverse() {
    const int32_t n = m_items.GetCount();
    for (int32_t i = 0; i < n / 2; ++i)
        m_items.Swap(i, n - 1 - i);
}

// A null cell is copied as a null cell.
int32_t ZTObjArr::AddCopyOf(const ZTObject *obj) {
    return obj ? Add(*obj) : m_items.Add(nullptr);
}

int32_t ZTObjArr::CopyFrom(const ZTObjArr &other) {
    if (&other == this)
        return 0;
    return CopyFromPtrs(other.m_items);
}

int32_t ZTObjArr::CopyFromPtrs(const ZTPtrArr &ptrs) {
    if (&ptrs == &m_items)
        return 0;
    DeleteElements();
    m_items.SetSize(0);
    const int32_t n = ptrs.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        int32_t err = AddCopyOf(static_cast<const ZTObject *>(ptrs.GetAt(i)));
        if (err) {
            DeleteElements();
            m_items.SetSize(0);
            return err;
        }
    }
    return 0;
}

int32_t ZTObjArr::AddCopies(const ZTObjArr &other) {
    // Taken once, so that adding an array to itself ends.
    const int32_t n = other.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        int32_t err = AddCopyOf(other.GetAt(i));
        if (err)
            return err;
    }
    return 0;
}

int32_t ZTObjArr::AddMissing(const ZTObjArr &other, const ZTComparator *c) {
    const int32_t n = other.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        const ZTObject *obj = other.GetAt(i);
        if (obj && FindWith(*obj, c) == -1) {
            int32_t err = Add(*obj);
            if (err)
                return err;
        }
    }
    return 0;
}

int32_t ZTObjArr::TakeAll(ZTObjArr &other) {
    if (&other == this)
        return 0;
    for (int32_t i = other.GetCount() - 1; i >= 0; --i) {
        ZTObject *obj = other.Detach(i);
        int32_t err = m_items.Add(obj);
        if (err) {
            delete obj;
            return err;
        }
    }
    return 0;
}
