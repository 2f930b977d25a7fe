// What the standard and the customer edition's logo trees do alike, whatever their node keys:
// the loaders' search-mode groups and failed loads, the controllers' walks over the list box.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class LBObjArr;
class ZTKeyArr;
class ZTObjArr;
class ZTObjGroup;
class ZTObjGroupLoader;
class ZTObjHashTable;
class ZTObjTreeCtrl;
class ZTTreeLB2;
class ZTWString;
class lgoKeyObj;
class lvaKeyObj;

namespace logo_tree_shared {

// Loaders.

// A search-mode group outside the root: the children the search build stored for its key.
[[nodiscard]] int32_t CopyStoredChildren(ZTObjHashTable *nodes, ZTObjGroup &group);
// Whether the search build stored children for the group (the group itself when not stored).
[[nodiscard]] int32_t StoredHasChildren(ZTObjHashTable *nodes, ZTObjGroup &group);
// The group takes the loaded children; after a failed load (rc) neither they nor the group's
// branch stay, and rc is returned.
[[nodiscard]] int32_t AdoptLoaded(ZTObjGroupLoader &loader, ZTObjHashTable *nodes, ZTObjGroup &group,
                                  LBObjArr &children, int32_t rc);
// 1 when both lists hold the same keys.
[[nodiscard]] int32_t SameSearchResults(const ZTObjArr &found, const ZTObjArr &logos);
// The variants sorted by name, each named with its variant type's suffix and given to add; the
// first failure ends the walk.
[[nodiscard]] int32_t AddNamedVariants(LBObjArr &variants,
                                       const std::function<int32_t(const lvaKeyObj &, const ZTWString &)> &add);
// Of the selected paths, those that go on through the logo at the depth.
std::vector<size_t> PathsThrough(const std::vector<std::vector<int32_t>> &paths, size_t depth, int32_t logo,
                                 const std::vector<size_t> &selected);

// Controllers.

// The one selected item, else -1.
[[nodiscard]] int32_t SingleSelected(ZTTreeLB2 *tree);
// Expands the item (not the root) unless it is expanded.
void Expand(ZTTreeLB2 *tree, int32_t item);
// The children below start (recursive: at any depth) that match, each once.
void CollectItems(ZTTreeLB2 &tree, int32_t start, int32_t recursive, ZTKeyArr &items,
                  const std::function<bool(int32_t)> &matches);
// Reloads the branch of each item that find reports for a logo (lgoKeyObj) of the list.
void ReloadLogos(ZTObjTreeCtrl &ctrl, const ZTObjArr &logos,
                 const std::function<void(const lgoKeyObj &, ZTKeyArr &)> &find);

} // namespace logo_tree_shared
