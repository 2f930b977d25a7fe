// Finds the rows of a change list by their key columns. A save collects thousands of rows and
// asks per element and component whether one of a key is already there; a walk over the list
// made that quadratic. The hash covers the key-column values only, so a row and a key object
// of another class of the same table land together, and every candidate is confirmed by the
// records' own key comparison, which decides whether the classes are compatible.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class ZTObjArr;
class ZTObject;
class ZTDataSet2;

class RowKeyIndex {
public:
    // The list is only read; rows appended to it after a lookup are taken in by the next one.
    explicit RowKeyIndex(const ZTObjArr &rows);

    // Index of the first row whose key equals that of `key`, -1 when there is none.
    int32_t Find(const ZTObject &key);
    // Adds a copy of `key` to `rows` (the indexed list) unless a row of that key is there.
    [[nodiscard]] int32_t AddIfMissing(ZTObjArr &rows, const ZTObject &key);

    // Hash of the key-column values; equal for records whose key comparison finds them equal.
    static std::size_t KeyHash(const ZTDataSet2 &record);

private:
    void CatchUp();

    const ZTObjArr &m_rows;
    int32_t m_indexed = 0;
    std::unordered_map<std::size_t, std::vector<int32_t>> m_buckets;
    // Entries that are no records (no key columns to hash), walked at every lookup.
    std::vector<int32_t> m_others;
};

// The lookups of one save: the changed rows and deleted keys it collects and the component
// keys of the document it saves. Made by the save that owns the lists, for that save only.
struct SaveKeyIndexes {
    SaveKeyIndexes(const ZTObjArr &changedRows, const ZTObjArr &deletedKeys, const ZTObjArr &documentComponents)
        : changed(changedRows), deleted(deletedKeys), components(documentComponents) {}
    RowKeyIndex changed;
    RowKeyIndex deleted;
    RowKeyIndex components;
};
