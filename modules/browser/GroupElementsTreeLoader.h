// Loads the nodes of the element browser's group tree: below the root "<All elements>", the
// group elements of a search, its plain elements outside groups and then those inside groups;
// below a group element its sub-elements that are not deleted.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/list/ZTNodeTableLoader.h"

#include <cstdint>

class LBObjArr;
class IModuleApp;
class ZTObjHashTable;
class proData;
class proKeyObj;

class GroupElementsTreeLoader : public ZTNodeTableLoader {
public:
    // The key of the "<All elements>" node.
    static constexpr int32_t kAllElements = -1;

    // The node table is the tree controller's, not owned.
    GroupElementsTreeLoader(IModuleApp &app, ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes), m_app(app) {}

    // The element rows of the search (not owned) and the variant names.
    [[nodiscard]] int32_t SetElements(const ZTObjPtrArr &elements, const LBArray2 &variantNames);

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // 1 for a group element of the last load's assignments.
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override { return HasLoadedMembers(group); }
    [[nodiscard]] int32_t HasLoadedMembers(const ZTObjGroup &group) const;

    const ZTObjArr &GetAssignments() const { return m_assignments; }

private:
    [[nodiscard]] int32_t LoadRoot(LBObjArr &children);
    [[nodiscard]] int32_t LoadMembers(const proKeyObj &group, LBObjArr &children);
    const proData *FindElement(int32_t element, int32_t variant) const;

    IModuleApp &m_app;
    LBArray2 m_variantNames;
    ZTObjPtrArr m_elements;
    ZTObjArr m_assignments;
};
