// The element browser's group tree: it holds the search's element rows, rebuilds the tree over
// its loader and turns the tree's selection into elements (with the members of selected groups
// when asked) and elements into a selection, opening the groups of selected members.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/list/ZTObjTreeCtrl.h"

#include <cstdint>

class GroupElementsTreeLoader;
class LBArray2;
class IModuleApp;
class ZTObjHashTable;

class GroupElementsTreeCtrlData : public ZTObjTreeCtrl {
public:
    GroupElementsTreeCtrlData(IModuleApp &app, ZTObjHashTable *nodes, GroupElementsTreeLoader *loader);

    // The rows handed to the loader; with rebuild the tree is built again from the root.
    [[nodiscard]] int32_t SetElements(const ZTObjPtrArr &elements, const LBArray2 &variantNames, int32_t rebuild);
    // Copies of the rows.
    [[nodiscard]] int32_t GetElements(ZTObjArr &rows) const;
    // The rows (proData) of the selected nodes, with the members of selected groups when asked;
    // "<All elements>" alone with members gives every live element of the search.
    [[nodiscard]] int32_t GetSelectedElements(ZTObjArr &rows, int32_t withMembers);
    [[nodiscard]] int32_t GetSelectedElementKeys(ZTObjArr &keys, int32_t withMembers);
    int32_t IsAllElementsSelected();
    // The nodes of the given elements (proKeyObj) selected, the groups of members opened.
    [[nodiscard]] int32_t SelectElements(const ZTObjArr &keys);

private:
    IModuleApp &m_app;
    GroupElementsTreeLoader *m_loader;
    ZTObjPtrArr m_elements;
};
