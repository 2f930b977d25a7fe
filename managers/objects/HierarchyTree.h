// A node of a hierarchy (table hir): a user-defined tree under which templates, catalogue
// types, images and logos and component threads are filed. Nodes live in the stores 4658 (read
// only) and 4659 (editing), their assignments (ohz) in 4670 and 4671; the editing flag chooses
// the stores a node looks its children and assignments up in. HierarchySelector picks nodes by
// master object and type, detail type, parent and owner.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/hirData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"
#include "managers/values/HashOrderedSelector.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

#include <cstdint>
#include <set>

class ZTObjArr;
class katKeyObj;
class ktyKeyObj;
class vgbKeyObj;

class HierarchyTree : public SetTrackedObject<HierarchyTree, hirKeyObj, hirData, 4540> {
public:
    static constexpr int32_t kNodeStore = 4658;
    static constexpr int32_t kEditingNodeStore = 4659;
    static constexpr int32_t kAssignmentStore = 4670;
    static constexpr int32_t kEditingAssignmentStore = 4671;

    // editing: non-zero for a node of the editing stores.
    HierarchyTree(ZTUnknown *context, const hirData &row, int32_t editing)
        : SetTrackedObject(context, hirKeyObj(row.hirkeyi, row.hirvarkeyi), row, editing) {}
    HierarchyTree(const HierarchyTree &other) : SetTrackedObject(other) {}
    HierarchyTree &operator=(const HierarchyTree &) = delete;

    int32_t GetEditingFlag() const { return m_set; }

    // Each takes a differing value and, tracked, marks the node modified.
    void SetName(const ZTWString &name);
    void SetParent(int32_t parent);

    // Copies of the keys (hirKeyObj) of the node's children in the node's store, by key.
    [[nodiscard]] int32_t GetChildren(ZTObjArr &keys) const;
    // The number of the node's assignments in its variant (variant 0: in every variant) in
    // the node's assignment store.
    int32_t CountAssignments() const;
    // The node's assignments, without deleted ones, as the hierarchy manager gives them.
    [[nodiscard]] int32_t GetAssignments(ZTObjArr &assignments) const;

    // Marks the node and, first, every node below it in the editing store deleted (non-zero)
    // or brings their states from before the deletion back (0). A node that is already
    // deleted keeps the state it had before, and a loop in the stored parent keys is walked
    // once, so that the walk always ends.
    void SetDeleted(int32_t flag);
    // The same rule for this node alone, for walks that choose the nodes themselves.
    void MarkDeleted(int32_t flag) { ApplyDeletion(m_state, m_saved, flag); }
    // The state the node had when it was marked deleted (3: it was never stored).
    int32_t GetStateBeforeDeletion() const { return m_saved.GetState(); }

private:
    void SetDeletedBelow(int32_t flag, std::set<const HierarchyTree *> &visited);
};
