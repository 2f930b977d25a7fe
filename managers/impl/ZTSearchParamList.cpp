/*
 * Keeps an owned list of search criteria that can be searched by field id, deep-copied and
 * compared regardless of order. Copying and assignment both go through AppendCopies, so two lists
 * never share an entry.
 */
#include "managers/impl/ZTSearchParamList.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <vector>

ZTSearchParamList::ZTSearchParamList(const ZTSearchParamList &other) : ZTSearchParamArr() {
    AppendCopies(other);
}

ZTSearchParamList::~ZTSearchParamList() = default;

// Takes ownership even on failure: after a non-zero code the entry is already deleted.
int32_t ZTSearchParamList::Add(ZTSearchParam *entry, int32_t replace) {
    if (!entry)
        return ZTErr::ALLOCERR;
    if (replace)
        RemoveById(entry->GetFieldId());
    const int32_t rc = ZTPtrArr::Add(entry);
    if (rc)
        delete entry;
    return rc;
}

void ZTSearchParamList::RemoveById(int32_t fieldId) {
    // Runs backwards so that a removal does not shift entries still to be visited.
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (GetParam(i)->GetFieldId() == fieldId)
            RemoveParamAt(i);
}

ZTSearchParam *ZTSearchParamList::FindById(int32_t fieldId, int32_t *index) const {
    for (int32_t i = 0; i < GetCount(); ++i) {
        if (GetParam(i)->GetFieldId() == fieldId) {
            if (index)
                *index = i;
            return GetParam(i);
        }
    }
    return nullptr;
}

int32_t ZTSearchParamList::IsEqual(const ZTSearchParamList &other) const {
    if (GetCount() != other.GetCount())
        return 0;
    // Each entry of the other list may be matched once: A, A against A, B fails at the second A. A
    // full-text criterion makes a list unequal even to itself.
    std::vector<bool> used(static_cast<size_t>(other.GetCount()), false);
    for (int32_t i = 0; i < GetCount(); ++i) {
        bool found = false;
        for (int32_t j = 0; j < other.GetCount() && !found; ++j) {
            if (!used[j] && GetParam(i)->IsEqual(*other.GetParam(j))) {
                used[j] = true;
                found = true;
            }
        }
        if (!found)
            return 0;
    }
    return 1;
}

void ZTSearchParamList::Assign(const ZTSearchParamList &other) {
    // Without this check, DeleteAll would empty the source before it is copied.
    if (&other == this)
        return;
    DeleteAll(0);
    AppendCopies(other);
}

void ZTSearchParamList::AppendCopies(const ZTSearchParamList &other) {
    for (int32_t i = 0; i < other.GetCount(); ++i) {
        auto *copy = new ZTSearchParam(*other.GetParam(i));
        if (copy && ZTPtrArr::Add(copy) != 0)
            delete copy;
    }
}
