// The hierarchy manager's stores: nodes in 4658 (read only) and 4659 (editing), assignments in
// 4670 and 4671; an edit flag that is not 0 picks the editing store. Lookups here see deleted
// objects too; the manager's own lookups leave them out.
#pragma once

#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/HierarchyAssignment.h"

#include <cstdint>
#include <tuple>

namespace hierarchystores {

constexpr int32_t kUnchanged = 1;
constexpr int32_t kModified = 2;
constexpr int32_t kNew = 3;
constexpr int32_t kDeleted = 4;

[[nodiscard]] inline int32_t NodeStoreId(int32_t edit) {
    return edit ? HierarchyTree::kEditingNodeStore : HierarchyTree::kNodeStore;
}

[[nodiscard]] inline int32_t AssignmentStoreId(int32_t edit) {
    return edit ? HierarchyAssignment::kEditingStore : HierarchyAssignment::kReadOnlyStore;
}

inline ObjectMgr NodeStore(ZTUnknown *context, int32_t edit) {
    return ObjectMgr(context, NodeStoreId(edit));
}

inline ObjectMgr AssignmentStore(ZTUnknown *context, int32_t edit) {
    return ObjectMgr(context, AssignmentStoreId(edit));
}

inline HierarchyTree *StoredNode(ZTUnknown *context, const hirKeyObj &key, int32_t edit) {
    return dynamic_cast<HierarchyTree *>(NodeStore(context, edit).Find(key));
}

inline HierarchyAssignment *StoredAssignment(ZTUnknown *context, const ohzKeyObj &key, int32_t edit) {
    return dynamic_cast<HierarchyAssignment *>(AssignmentStore(context, edit).Find(key));
}

inline ohzKeyObj AssignmentKeyOf(const ohzData &row) {
    return ohzKeyObj(row.ohzhirkeyi, row.ohzvarkeyi, row.ohzobjkeyi, row.ohztyps);
}

// An assignment key as a value, for sets of keys already met.
using AssignmentId = std::tuple<int32_t, int32_t, int32_t, int16_t>;

inline AssignmentId IdOf(const ohzKeyObj &key) {
    return {key.ohzhirkeyi, key.ohzvarkeyi, key.ohzobjkeyi, key.ohztyps};
}

} // namespace hierarchystores
