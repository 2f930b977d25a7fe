/*
 * Keeps IxUIDRef values in the block of the base array and leaves sorting to it, using a
 * comparator that the list owns. SetSorted creates or drops that comparator, and its presence
 * decides how Find searches, which RemoveList in turn relies on. The base array merely borrows the
 * pointer, so it has to let go before the comparator is deleted.
 */
#include "ix/objects/IxUIDRefList.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRefComparator.h"

#include <new>

IxUIDRefList::IxUIDRefList() : ZTDynArr(static_cast<int32_t>(sizeof(IxUIDRef)), 0) {}

IxUIDRefList::IxUIDRefList(const IxUIDRef &handle) : IxUIDRefList() {
    ZTDiscard(Add(handle), "a constructor cannot fail; without memory the list stays empty");
}

IxUIDRefList::~IxUIDRefList() {
    // The array must not keep a comparator that is gone.
    ZTDynArr::SetSorted(0, nullptr);
    delete m_ownComparator;
}

int32_t IxUIDRefList::Add(const IxUIDRef &handle) {
    return ZTDynArr::Add(&handle);
}

int32_t IxUIDRefList::InsertAt(int32_t i, const IxUIDRef &handle) {
    return ZTDynArr::InsertAt(i, &handle);
}

int32_t IxUIDRefList::Find(const IxUIDRef &handle) const {
    if (m_ownComparator)
        return FindWith(&handle, m_ownComparator);
    // Scanned from the end: in [A, B, A] a search for A gives 2.
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (GetAt(i)->Compare(handle) == 0)
            return i;
    return -1;
}

int32_t IxUIDRefList::Append(const IxUIDRefList &other) {
    // Fixed before the loop: other may be this list.
    const int32_t count = other.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        // Copied out first, because Add may move the block that holds the item when other is this
        // list.
        const IxUIDRef handle = *other.GetAt(i);
        const int32_t rc = Add(handle);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t IxUIDRefList::RemoveList(const IxUIDRefList &other) {
    const int32_t count = other.GetCount();
    if (&other == this) {
        SetSize(GetCapacity());
        return count;
    }
    for (int32_t i = 0; i < count; ++i) {
        // Looked up afresh for each item, since a removal shifts the indexes behind it.
        const int32_t at = Find(*other.GetAt(i));
        if (at >= 0)
            RemoveAt(at);
    }
    return count;
}

int32_t IxUIDRefList::SetSorted(int32_t flag) {
    if (flag == 0) {
        ZTDynArr::SetSorted(0, nullptr);
        delete m_ownComparator;
        // Null sends Find back to the plain scan and lets a later SetSorted(1) create a new
        // comparator.
        m_ownComparator = nullptr;
        return 0;
    }
    if (!m_ownComparator) {
        m_ownComparator = new (std::nothrow) IxUIDRefComparator;
        if (!m_ownComparator)
            return ZTErr::ALLOCERR;
    }
    return ZTDynArr::SetSorted(1, m_ownComparator);
}
