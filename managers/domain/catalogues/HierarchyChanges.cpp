// Editing: new, moved and deleted nodes and assignments, all in the editing stores and all as
// change states on the stored objects; the save writes them. Only a new node's key comes from
// the database.
#include "managers/domain/catalogues/HierarchyMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "managers/domain/catalogues/HierarchyStores.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/sql/VeskNGErrors.h"

using namespace hierarchystores;

namespace {

// Clears the whole row first, so that fields not set here do not carry stray values into the
// store. The variant key is 0, so the assignment is filed under the node number alone, whatever
// variant the node key names.
ohzData NewAssignmentRow(const hirKeyObj &node, int32_t object, int16_t type) {
    ohzData row;
    row.Clear();
    row.ohzhirkeyi = node.hirkeyi;
    row.ohzvarkeyi = 0;
    row.ohzobjkeyi = object;
    row.ohztyps = type;
    return row;
}

// Both the current and the saved state go to ApplyDeletion. Deleting and undeleting share this one
// way, so MoveAssignment and the delete and undelete calls change states alike.
void MarkAssignment(HierarchyAssignment &assignment, int32_t deleted) {
    ApplyDeletion(assignment.GetState(), assignment.GetSavedState(), deleted);
}

} // namespace

int32_t HierarchyMgrImpl::CreateAssignment(const ohzData &row) {
    auto *assignment = new HierarchyAssignment(Registry(), row, 1);
    if (!assignment)
        return ZTErr::ALLOCERR;
    // The store key is taken from the same row the object was built from, so later lookups by
    // ohzKeyObj meet this object.
    return AddToStore(Registry(), HierarchyAssignment::kEditingStore, AssignmentKeyOf(row), assignment, 0,
                      &assignment->GetState());
}

int32_t HierarchyMgrImpl::CreateAssignmentOfType4(const hirKeyObj &node, int32_t object) {
    return CreateAssignment(NewAssignmentRow(node, object, HierarchyAssignSelector::kElementLayoutAssignment));
}

int32_t HierarchyMgrImpl::CreateAssignmentOfType10(const hirKeyObj &node, int32_t object) {
    return CreateAssignment(NewAssignmentRow(node, object, HierarchyAssignSelector::kPageLayoutAssignment));
}

int32_t HierarchyMgrImpl::AddAssignment(const ohzData &row) {
    return CreateAssignment(row);
}

// Moving is a filing at the target plus a deletion mark on the old one, because the node is part
// of the assignment's key. Moving object 70 from node 5 to node 9 creates the row at 9 and marks
// the one at 5; moving it back finds the marked row at 5, revives it and marks the one at 9.
int32_t HierarchyMgrImpl::MoveAssignment(const hirKeyObj &target, const ohzKeyObj &key) {
    if (!FindHierarchy(target, 1))
        return VESKNGERR_HIR_NOTFOUND;
    HierarchyAssignment *moved = FindAssignment(key, 1);
    if (!moved)
        return VESKNGERR_OHZ_NOTFOUND;
    // Without this exit the row would be found as its own target, revived and then marked deleted
    // below, and the filing would be lost.
    if (key.ohzhirkeyi == target.hirkeyi)
        return 0;
    // Variant, object and type stay as they were; only the node changes.
    ohzKeyObj there(target.hirkeyi, key.ohzvarkeyi, key.ohzobjkeyi, key.ohztyps);
    if (HierarchyAssignment *present = StoredAssignment(Registry(), there, 1)) {
        // The object is filed there already: that filing comes back instead of a second one.
        MarkAssignment(*present, 0);
    } else {
        ohzData row(moved->GetRow());
        row.ohzhirkeyi = target.hirkeyi;
        if (const int32_t rc = CreateAssignment(row))
            return rc;
    }
    // Marked last, so that a failed creation leaves the object filed where it was.
    MarkAssignment(*moved, 1);
    return 0;
}

// Files the object under the node, whether or not it was filed before. Matches at nodes 5 and 6
// that differ only in the node become one at node 9: the first move creates it, the second finds
// it there, and both old ones end up marked deleted.
int32_t HierarchyMgrImpl::MoveObjectAssignments(const ZTSelector2 &assignments, const hirKeyObj &node, int32_t object,
                                                int16_t type) {
    ZTObjArr keys;
    int32_t rc = AssignmentStore(Registry(), 1).Select(assignments, keys, 0);
    if (rc)
        return rc;
    if (keys.GetCount() == 0)
        return CreateAssignment(NewAssignmentRow(node, object, type));
    // The first failure ends the loop; moves made before it stay in the store.
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        rc = MoveAssignment(node, *static_cast<const ohzKeyObj *>(keys.GetAt(i)));
    return rc;
}

int32_t HierarchyMgrImpl::MoveObjectToHierarchyType10(const hirKeyObj &node, int32_t object) {
    return MoveObjectAssignments(HierarchyAssignSelector(rasKeyObj(object)), node, object,
                                 HierarchyAssignSelector::kPageLayoutAssignment);
}

int32_t HierarchyMgrImpl::MoveObjectToHierarchyType4(const hirKeyObj &node, int32_t object) {
    return MoveObjectAssignments(HierarchyAssignSelector(rafKeyObj(object)), node, object,
                                 HierarchyAssignSelector::kElementLayoutAssignment);
}

// Works on a copy, since the caller's row is const and the new key must be written into the row.
// The caller's key is reset at the start and filled only once the store has taken the node, so
// after a failure it never names a node that was not stored.
int32_t HierarchyMgrImpl::CreateHierarchy(const hirData &row, hirKeyObj *key) {
    if (key)
        *key = hirKeyObj();
    hirData copy;
    int32_t rc = (copy = row);
    // The new key goes into the copy; its variant stays the caller's.
    if (rc == 0)
        rc = ClientHirMgr(Registry()).NewKey(copy);
    if (rc)
        return rc;
    const hirKeyObj made(copy.hirkeyi, copy.hirvarkeyi);
    auto *node = new HierarchyTree(Registry(), copy, 1);
    if (!node)
        return ZTErr::ALLOCERR;
    rc = AddToStore(Registry(), HierarchyTree::kEditingNodeStore, made, node, 0, &node->State());
    if (rc == 0 && key)
        *key = made;
    return rc;
}

// GetAncestorKeys includes the parent itself, so moving a node under itself is caught by the same
// test as moving it under a descendant. With the chain 1, 4, 9, moving 4 under 9 finds 4 among the
// ancestors of 9 and returns 0 with nothing changed.
int32_t HierarchyMgrImpl::MoveHierarchy(const hirKeyObj &node, const hirKeyObj &parent) {
    ZTObjArr ancestors;
    if (const int32_t rc = GetAncestorKeys(1, parent, ancestors))
        return rc;
    // Under itself or under one of its own descendants the tree would become a loop.
    for (int32_t i = 0; i < ancestors.GetCount(); ++i)
        if (static_cast<const hirKeyObj *>(ancestors.GetAt(i))->hirkeyi == node.hirkeyi)
            return 0;
    HierarchyTree *moved = FindHierarchy(node, 1);
    const HierarchyTree *target = FindHierarchy(parent, 1);
    if (!moved || !target)
        return VESKNGERR_HIR_NOTFOUND;
    // A node stores only its parent's number, and the ancestor walk pairs that number with the
    // child's own variant. A parent of another variant could not be reached that way, so such a
    // move changes nothing and still returns 0.
    if (moved->GetKey().hirvarkeyi == target->GetKey().hirvarkeyi)
        moved->SetParent(target->GetKey().hirkeyi);
    return 0;
}

// --- deletion and its undo

namespace {

template <class Visit> void ForEachChild(ZTUnknown *context, const hirKeyObj &node, Visit visit) {
    HierarchySelector children(node);
    // UndeleteBelow looks for deleted children, so they must be selected too; DeleteBelow skips
    // them itself.
    children.SetIncludeDeleted(1);
    ZTObjArr keys;
    // A failed selection is not reported: the walk covers what was selected.
    NodeStore(context, 1).Select(children, keys, 0);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (HierarchyTree *child = StoredNode(context, *static_cast<const hirKeyObj *>(keys.GetAt(i)), 1))
            visit(child);
}

} // namespace

// Marks the children before the node. The visited set is filled before descending, so a loop in
// the parent keys ends the recursion instead of repeating it.
void HierarchyMgrImpl::DeleteBelow(HierarchyTree *node, uint32_t mark, std::set<NodeId> &visited) {
    const NodeId id{node->GetKey().hirkeyi, node->GetKey().hirvarkeyi};
    if (!visited.insert(id).second)
        return;
    ForEachChild(Registry(), node->GetKey(), [&](HierarchyTree *child) {
        // A node deleted before keeps its own deletion, and so does what lies below it.
        if (child->GetState() != hierarchystores::kDeleted)
            DeleteBelow(child, mark, visited);
    });
    node->MarkDeleted(1);
    m_deletedBy[id] = mark;
}

// Mirrors DeleteBelow, but descends only into children of the same mark. If node 7 was deleted
// with mark 1 and its parent 3 later with mark 2, undeleting 3 leaves 7 deleted.
void HierarchyMgrImpl::UndeleteBelow(HierarchyTree *node, uint32_t mark, std::set<NodeId> &visited) {
    const NodeId id{node->GetKey().hirkeyi, node->GetKey().hirvarkeyi};
    if (!visited.insert(id).second)
        return;
    // A node without an entry counts as mark 0, which DeleteHierarchy does not hand out at first,
    // as it counts up before use.
    auto markOf = [this](const NodeId &of) {
        const auto found = m_deletedBy.find(of);
        return found == m_deletedBy.end() ? 0u : found->second;
    };
    ForEachChild(Registry(), node->GetKey(), [&](HierarchyTree *child) {
        if (child->GetState() == hierarchystores::kDeleted &&
            markOf({child->GetKey().hirkeyi, child->GetKey().hirvarkeyi}) == mark)
            UndeleteBelow(child, mark, visited);
    });
    node->MarkDeleted(0);
    m_deletedBy.erase(id);
}

int32_t HierarchyMgrImpl::DeleteHierarchy(const hirKeyObj &key) {
    HierarchyTree *node = StoredNode(Registry(), key, 1);
    // A second deletion must stop here: it would give the node a new mark while its children kept
    // the old one, and undeleting the node would then leave them deleted.
    if (!node || node->GetState() == hierarchystores::kDeleted)
        return 0;
    std::set<NodeId> visited;
    DeleteBelow(node, ++m_deletions, visited);
    return 0;
}

int32_t HierarchyMgrImpl::UndeleteHierarchy(const hirKeyObj &key) {
    // Looked up with StoredNode, because FindHierarchy hides the deleted nodes wanted here.
    HierarchyTree *node = StoredNode(Registry(), key, 1);
    if (!node || node->GetState() != hierarchystores::kDeleted)
        return 0;
    const auto found = m_deletedBy.find({key.hirkeyi, key.hirvarkeyi});
    std::set<NodeId> visited;
    // The mark goes in by value, so it stays usable while the recursion erases entries from the
    // map.
    UndeleteBelow(node, found == m_deletedBy.end() ? 0u : found->second, visited);
    return 0;
}

// A key that is not stored counts as done and gives 0, unlike in MoveAssignment, which reports it.
int32_t HierarchyMgrImpl::DeleteAssignment(const ohzKeyObj &key) {
    if (HierarchyAssignment *assignment = StoredAssignment(Registry(), key, 1))
        MarkAssignment(*assignment, 1);
    return 0;
}

// StoredAssignment also gives assignments marked deleted, which FindAssignment would hold back.
int32_t HierarchyMgrImpl::UndeleteAssignment(const ohzKeyObj &key) {
    if (HierarchyAssignment *assignment = StoredAssignment(Registry(), key, 1))
        MarkAssignment(*assignment, 0);
    return 0;
}
