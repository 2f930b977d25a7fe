// Objects kept in groups: an outer hash table maps a group key to a group, and each group is
// a hash table of objects keyed by their own hash (the item key). One item key may occur in
// several groups. Managers use it to cache records under an owning key.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/container/ZTHashTable.h"

class _HashedHash;
class ZTHashObj;
class ZTKeyArr;
class ZTPtrArr;
class ZTSelector2;

class ZTHashedHashTable : protected ZTHashTable {
public:
    ZTHashedHashTable();
    ~ZTHashedHashTable();

    ZTHashedHashTable(const ZTHashedHashTable &) = delete;
    ZTHashedHashTable &operator=(const ZTHashedHashTable &) = delete;

    // Deletes every group with all its objects.
    void Clear();
    // Objects in all groups.
    int32_t GetTotalCount();
    // The group's table, null when there is no such group (none is made).
    ZTHashTable *FindGroup(int32_t groupKey) const;
    ZTHashObj *Find(int32_t itemKey, int32_t groupKey) const;
    int32_t CountGroupsWith(int32_t itemKey);
    int32_t ContainsItem(int32_t itemKey);
    // Adds the object of the item key from every group that has it, limited to the groups
    // in the key list when one is given; stops at the first error of the array.
    int32_t CollectItems(int32_t itemKey, ZTPtrArr &out, const ZTKeyArr *groupKeys = nullptr);
    // Replaces the output's keys with the keys of the groups that hold the item key.
    int32_t CollectGroupKeys(int32_t itemKey, ZTKeyArr &out);

    // Iteration across the groups; the walks of the counting and collecting operations above
    // use the outer table's cursor too and so end a running iteration.
    ZTHashObj *First();
    ZTHashObj *Next();

    // Adds the accepted objects of all groups (or of one group); with sorted set the output is
    // kept in the selector's order during the run and left unsorted afterwards.
    int32_t SelectAll(const ZTSelector2 &selector, ZTPtrArr &out, int32_t sorted);
    // As SelectAll, offering the selector only the candidates (objects of this table; others
    // are passed over): the same output in the same order when every object SelectAll would
    // accept is among them.
    int32_t SelectAmong(const std::vector<ZTHashObj *> &candidates, const ZTSelector2 &selector, ZTPtrArr &out,
                        int32_t sorted);
    int32_t SelectInGroup(int32_t groupKey, const ZTSelector2 &selector, ZTPtrArr &out, int32_t sorted);
    // As SelectInGroup, offering the selector only those candidates that are in the group: the
    // same output in the same order when every object SelectInGroup would accept is among them.
    int32_t SelectAmongInGroup(int32_t groupKey, const std::vector<ZTHashObj *> &candidates,
                               const ZTSelector2 &selector, ZTPtrArr &out, int32_t sorted);

    // Makes the group on first use; the group's table owns the object on success. A group
    // once made stays until Clear, also when the insertion into it failed.
    int32_t Insert(ZTHashObj *obj, int32_t groupKey);
    // Delete the object of the item key from one group, or from every group. Groups stay.
    void Remove(int32_t itemKey, int32_t groupKey);
    void RemoveEverywhere(int32_t itemKey);

private:
    _HashedHash *FirstGroup();
    _HashedHash *NextGroup();

    _HashedHash *m_cursor = nullptr;
};
