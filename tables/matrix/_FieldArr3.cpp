/*
 * Keeps field entries in display order, with NewLine flags cutting the sequence into lines. Lines
 * and cells are not stored but counted afresh from the flags on each call, so reordering entries
 * also moves the line breaks they carry.
 */
#include "tables/matrix/_FieldArr3.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"

// Searches from the end, so the last of several equal ids is found.
int16_t _FieldArr3::FindField(int32_t fieldId) const {
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (GetAt(i).FieldId == fieldId)
            return static_cast<int16_t>(i);
    return -1;
}

int32_t _FieldArr3::GetIds(ZTKeyArr &keys) const {
    keys.FreeBlock();
    for (int32_t i = 0; i < GetCount(); ++i)
        if (int32_t rc = keys.Add(GetAt(i).FieldId))
            return rc;
    return 0;
}

int32_t _FieldArr3::SetIds(const ZTKeyArr &ids) {
    const int32_t n = ids.GetCount();
    if (n > kMaxEntries)
        return ZTErr::ARR_OVERFL;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t key = ids.GetAt(i);
        int32_t found = -1;
        // Looks only from i on, so placed entries stay put and a repeated id gets an entry of its
        // own. Setting 9, 5 on the list 5, 7, 9 swaps to 9, 7, 5, then 9, 5, 7, and the 7 is cut
        // off below.
        for (int32_t j = i; j < GetCount(); ++j)
            if (GetAt(j).FieldId == key) {
                found = j;
                break;
            }
        int32_t rc = 0;
        if (found >= 0) {
            if (found != i)
                rc = Swap(i, found);
        } else {
            rc = InsertAt(i, _FieldEntry3{key, 0, 0});
        }
        if (rc != 0)
            return rc;
    }
    while (GetCount() > n)
        RemoveAt(GetCount() - 1);
    return 0;
}

void _FieldArr3::GetLayout(uint16_t &lines, uint16_t &longest) const {
    lines = 0;
    longest = 0;
    uint16_t run = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        if (i == 0 || (GetAt(i).Flags & _FieldEntry3::NewLine) != 0) {
            ++lines;
            run = 0;
        }
        ++run;
        if (run > longest)
            longest = run;
    }
}

int32_t _FieldArr3::GetFieldAtCell(int16_t line, int16_t position, int16_t *index) const {
    int32_t l = 0;
    int32_t p = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        if (i > 0 && (GetAt(i).Flags & _FieldEntry3::NewLine) != 0) {
            ++l;
            p = 0;
        }
        if (l == line && p == position) {
            if (index)
                *index = static_cast<int16_t>(i);
            return GetAt(i).FieldId;
        }
        ++p;
    }
    // A cell that does not exist yields the entry count as index, which tells it apart from an
    // existing cell holding field 0.
    if (index)
        *index = static_cast<int16_t>(GetCount());
    return 0;
}

int32_t _FieldArr3::Append(const _FieldEntry3 &entry) {
    if (GetCount() >= kMaxEntries)
        return ZTErr::ARR_OVERFL;
    return Add(entry);
}
