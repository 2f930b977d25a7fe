// The right tree of the recipients dialog: the chosen users and work groups as one flat list,
// ordered by name ignoring case in the user's locale. A name is held once per kind, compared
// exactly, so "anna" may stand beside "Anna".
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class LBArray2;
class ZTObjHashTable;

class JobRecipientTreeLoader : public ZTNodeTableLoader {
public:
    // The table is not owned.
    explicit JobRecipientTreeLoader(ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes) {}

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    bool Contains(const ZTWString &name, int32_t kind) const;
    [[nodiscard]] int32_t AddUser(const ZTWString &name);
    [[nodiscard]] int32_t AddGroup(const ZTWString &name, int32_t groupKey);
    void Remove(const ZTWString &name, int32_t nodeKey, int32_t kind);
    // Users as (0, name), groups as (key, name), both in list order.
    [[nodiscard]] int32_t GetRecipients(LBArray2 &users, LBArray2 &groups) const;

    const ZTObjArr &GetList() const { return m_list; }

private:
    [[nodiscard]] int32_t Insert(int32_t key, const ZTWString &name, int32_t kind);

    ZTObjArr m_list; // ZTNodeDataSet
    int32_t m_counter = 0;
};
