/*
 * Deletes, searches, copies and compares the owned entries. Copying makes new entries, so source
 * and target share none.
 */
#include "ix/core/IxControlConfigArr.h"

#include "base/core/object/ZTErrors.h"
#include "ix/core/IxControlConfig.h"

#include <new>

IxControlConfigArr::~IxControlConfigArr() {
    DeleteEntries();
}

void IxControlConfigArr::DeleteEntries() {
    // Each entry leaves the array before it is deleted, last one first.
    while (GetCount() > 0)
        delete static_cast<IxControlConfig *>(RemoveAt(GetCount() - 1));
}

IxControlConfig *IxControlConfigArr::Find(int32_t id) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Get(i)->GetId() == id)
            return Get(i);
    return nullptr;
}

// The old entries go before copying starts, so a failure leaves the copies made up to then, not
// the former contents.
int32_t IxControlConfigArr::CopyEntries(const IxControlConfigArr &other) {
    DeleteEntries();
    for (int32_t i = 0; i < other.GetCount(); ++i) {
        auto *copy = new (std::nothrow) IxControlConfig(*other.Get(i));
        if (!copy)
            return ZTErr::ALLOCERR;
        // A copy the list refused has no owner yet and must be deleted here.
        if (const int32_t rc = Add(copy)) {
            delete copy;
            return rc;
        }
    }
    return 0;
}

// Order counts: ids 1, 2 and ids 2, 1 are unequal.
int32_t IxControlConfigArr::Equals(const IxControlConfigArr &other) const {
    if (GetCount() != other.GetCount())
        return 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (!Get(i)->Equals(*other.Get(i)))
            return 0;
    return 1;
}
