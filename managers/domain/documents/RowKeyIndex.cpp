/*
 * Finds the first row with a given key in a growing list without comparing against every row. Find
 * first lets CatchUp hash the rows appended since the last lookup, then compares the key with the
 * candidates of one bucket and with the entries that could not be hashed. The index stores
 * positions and refers to the caller's list, so the list must outlive it, and a row replaced or
 * moved in place goes unnoticed.
 */
#include "managers/domain/documents/RowKeyIndex.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/_CDSKeyInfo.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"

#include <algorithm>

namespace {

const ZTDataSetKeyComparator &KeyComparator() {
    static const ZTDataSetKeyComparator comparator;
    return comparator;
}

// Shifting the running hash makes the order of the columns count, so keys (1, 2) and (2, 1)
// normally land in different buckets.
void Mix(std::size_t &hash, std::size_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

} // namespace

RowKeyIndex::RowKeyIndex(const ZTObjArr &rows) : m_rows(rows) {}

std::size_t RowKeyIndex::KeyHash(const ZTDataSet2 &record) {
    std::size_t hash = 0;
    const _CDSKeyInfo *info = record.GetKeyInfo();
    if (!info)
        return hash;
    const ZTKeyArr &columns = info->GetKeyColumnList();
    for (int32_t n = 0; n < columns.GetCount(); ++n) {
        const int32_t column = columns.GetAt(n);
        const int32_t type = record.ColumnType(column);
        Mix(hash, static_cast<std::size_t>(type));
        const void *address = record.ColumnAddress(column);
        // A column without an address adds just its type. A weak hash costs extra comparisons,
        // whereas one that differs for equal keys would make Find miss a row.
        if (!address)
            continue;
        // Whole numbers compare by value; other types add only their type, the comparison
        // that confirms a candidate settles them.
        if (type == 1)
            Mix(hash, static_cast<std::size_t>(*static_cast<const int16_t *>(address)));
        else if (type == 2)
            Mix(hash, static_cast<std::size_t>(*static_cast<const int32_t *>(address)));
    }
    return hash;
}

// m_indexed is the number of leading rows already taken in, so a list grown from 100 to 103 rows
// has only positions 100, 101 and 102 hashed.
void RowKeyIndex::CatchUp() {
    // A list that shrank was changed otherwise than by appending: index it anew.
    if (m_rows.GetCount() < m_indexed) {
        m_buckets.clear();
        m_others.clear();
        m_indexed = 0;
    }
    for (; m_indexed < m_rows.GetCount(); ++m_indexed) {
        const ZTObject *row = m_rows.GetAt(m_indexed);
        const ZTDataSet2 *record = row ? row->AsDataSet() : nullptr;
        if (record)
            m_buckets[KeyHash(*record)].push_back(m_indexed);
        else
            m_others.push_back(m_indexed);
    }
}

int32_t RowKeyIndex::Find(const ZTObject &key) {
    CatchUp();
    const ZTComparator &comparator = KeyComparator();
    int32_t found = -1;
    auto consider = [&](int32_t index) {
        // Testing the position first saves the comparison for rows that could not improve the
        // result, and makes the order in which candidates arrive irrelevant.
        if ((found < 0 || index < found) && comparator.Compare(&key, m_rows.GetAt(index)) == 0)
            found = index;
    };
    if (const ZTDataSet2 *record = key.AsDataSet()) {
        if (auto bucket = m_buckets.find(KeyHash(*record)); bucket != m_buckets.end())
            for (const int32_t index : bucket->second) {
                consider(index);
                if (found >= 0)
                    break; // indexes in a bucket ascend
            }
    } else {
        // A probe without key columns compares by the comparator's rule for such entries.
        for (int32_t index = 0; index < m_indexed; ++index)
            consider(index);
        return found;
    }
    // Needed even after a hit in the bucket: with a hit at 8, an equal entry at 3 is the first one
    // and must win.
    for (const int32_t index : m_others)
        consider(index);
    return found;
}

int32_t RowKeyIndex::AddIfMissing(ZTObjArr &rows, const ZTObject &key) {
    if (Find(key) >= 0)
        return 0;
    // The new row is not indexed here; the CatchUp of the next lookup takes it in.
    return rows.Add(key);
}
