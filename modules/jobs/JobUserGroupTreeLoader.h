// The left tree of the recipients dialog: the folders "User" and "Groups", below them every
// user and every work group of the database, sorted by name ignoring case. Users are known by
// name; their node keys only count the nodes of this tree.
#pragma once

#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class LBObjArr;
class IModuleApp;
class ZTObjHashTable;

class JobUserGroupTreeLoader : public ZTNodeTableLoader {
public:
    // Neither is owned.
    JobUserGroupTreeLoader(IModuleApp *app, ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes), m_app(app) {}

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

private:
    [[nodiscard]] int32_t AddEntry(LBObjArr &children, int32_t key, const ZTWString &name, int32_t kind);
    [[nodiscard]] int32_t LoadFolders(LBObjArr &children);
    [[nodiscard]] int32_t LoadUsers(LBObjArr &children);
    [[nodiscard]] int32_t LoadGroups(LBObjArr &children);

    IModuleApp *m_app;
    int32_t m_counter = 0;
};
