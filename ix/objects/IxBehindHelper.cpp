/*
 * Groups placed items by parent and keeps each group sorted by stacking value, so that the
 * neighbour for a later item is found by a simple scan. Add creates a parent's group on its first
 * item, and GetBehind only reads what Add has filed.
 */
#include "ix/objects/IxBehindHelper.h"

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxLayObjUtils.h"
#include "platform/sys/Memory.h"

// One parent's items and their (value, name) entries, kept in step, values descending.
struct IxBehindHelper::Entries {
    IxUIDRefList items;
    LBArray2 values;
};

IxBehindHelper::IxBehindHelper() = default;
IxBehindHelper::~IxBehindHelper() = default;

int32_t IxBehindHelper::Add(const IxUIDRef &item, int32_t value) {
    if (item.IsNull())
        return 0;
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    IxUIDRef parent;
    if (host.getParentItem)
        host.getParentItem(parent, item);
    int32_t at = m_parents.Find(parent);
    if (at < 0) {
        Entries *fresh = psys::New<Entries>();
        if (!fresh)
            return ZTErr::ALLOCERR;
        int32_t rc = m_parents.Add(parent);
        // The handle list grows first, and its last element is taken off again if the entry cannot
        // be added, because both lists are read with the same index.
        if (rc == 0) {
            rc = m_entries.Add(fresh);
            if (rc != 0)
                m_parents.RemoveAt(m_parents.GetCount() - 1);
        }
        if (rc != 0) {
            psys::Delete(fresh);
            return rc;
        }
        at = m_parents.GetCount() - 1;
    }
    ZTWString name;
    if (host.getBoxName) {
        const int32_t rc = host.getBoxName(item, nullptr, name);
        if (rc != 0)
            return rc;
    }
    Entries &entries = *m_entries.GetAt(at);
    int32_t before = 0;
    // Equal values do not stop the new item from going first: adding 20 to 30, 20, 10 puts it at
    // index 1, before the older 20.
    while (before < entries.values.GetCount() && entries.values.GetKeyAt(before) > value)
        ++before;
    int32_t rc = entries.items.InsertAt(before, item);
    if (rc != 0)
        return rc;
    rc = entries.values.InsertAt(before, name, value);
    // The two lists stay in step.
    if (rc != 0)
        entries.items.RemoveAt(before);
    return rc;
}

IxUIDRef IxBehindHelper::GetBehind(const IxUIDRef &parent, int32_t value) const {
    const int32_t at = m_parents.Find(parent);
    if (at < 0)
        return IxUIDRef();
    const Entries &entries = *m_entries.GetAt(at);
    // Scanning from the small end makes the first hit the smallest sufficient value: with 30, 20,
    // 10 and a given 15, 10 is passed over and the item of 20 is returned. Among equal values the
    // one added earliest is found.
    for (int32_t i = entries.values.GetCount() - 1; i >= 0; --i)
        if (entries.values.GetKeyAt(i) >= value)
            return *entries.items.GetAt(i);
    return IxUIDRef();
}
