// Finding and listing: every answer comes from the hierarchy stores of the edit flag; nothing
// here reads the database. Nodes and assignments marked deleted are never found.
#include "managers/domain/catalogues/HierarchyMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "db/LongKeyObj.h"
#include "managers/domain/catalogues/HierarchyStores.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/sql/VeskNGErrors.h"

#include <set>
#include <utility>

using namespace hierarchystores;

// A missing node and a deleted one both give null. The result is the stored object itself, which
// is why MoveHierarchy can edit through it.
HierarchyTree *HierarchyMgrImpl::FindHierarchy(const hirKeyObj &key, int32_t edit) {
    HierarchyTree *node = StoredNode(Registry(), key, edit);
    return node && node->GetState() != hierarchystores::kDeleted ? node : nullptr;
}

// Same rule as FindHierarchy; callers that must reach deleted assignments use StoredAssignment
// directly.
HierarchyAssignment *HierarchyMgrImpl::FindAssignment(const ohzKeyObj &key, int32_t edit) {
    HierarchyAssignment *assignment = StoredAssignment(Registry(), key, edit);
    return assignment && assignment->GetState().GetState() != hierarchystores::kDeleted ? assignment : nullptr;
}

// The index counts only the filings of this object, in the order of the selection, starting at 0.
// A failed selection looks the same as no match.
HierarchyAssignment *HierarchyMgrImpl::FindObjectAssignment(int32_t object, int32_t edit, int32_t index) {
    ZTObjArr keys;
    if (AssignmentStore(Registry(), edit).Select(HierarchyAssignSelector(kObjectAssignment), keys, 0) != 0)
        return nullptr;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const ohzKeyObj *>(keys.GetAt(i));
        // The index is lowered only when the object matches, because the tests before it cut the
        // expression short. For rows of objects 70, 81, 70 and index 1, the first 70 lowers it to
        // 0, 81 leaves it alone and the second 70 is returned.
        if (key && key->ohzobjkeyi == object && index-- == 0)
            return FindAssignment(*key, edit);
    }
    return nullptr;
}

namespace {

// Searches all assignments under the master's nodes and takes the first for the object. The type
// constant given by the two callers serves as the detail type of the nodes; the type of the
// assignment itself is not compared here.
HierarchyAssignment *FirstOfObject(HierarchyMgrImpl &mgr, int32_t master, int32_t object, int32_t edit,
                                   int16_t detailType) {
    ZTObjArr keys;
    // Deleted assignments are left out at the selection, so that a deleted filing does not hide a
    // live one behind it. An error is reported as not found.
    if (mgr.GetAssignmentsOfMaster(master, edit, detailType, keys, 1) != 0)
        return nullptr;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const ohzKeyObj *>(keys.GetAt(i));
        if (key && key->ohzobjkeyi == object)
            return mgr.FindAssignment(*key, edit);
    }
    return nullptr;
}

} // namespace

HierarchyAssignment *HierarchyMgrImpl::FindObjectAssignmentOfType10(int32_t master, int32_t object, int32_t edit) {
    return FirstOfObject(*this, master, object, edit, HierarchyAssignSelector::kPageLayoutAssignment);
}

HierarchyAssignment *HierarchyMgrImpl::FindObjectAssignmentOfType4(int32_t master, int32_t object, int32_t edit) {
    return FirstOfObject(*this, master, object, edit, HierarchyAssignSelector::kElementLayoutAssignment);
}

int32_t HierarchyMgrImpl::HasType1Roots(int32_t master, int32_t edit) {
    // Selected like the root lists, so that master 0 asks for the master 0 and not for any.
    ZTObjArr roots;
    // A failed selection answers 0, the same as no roots, because the result has no room for an
    // error code.
    if (SelectNodes(HierarchySelector(master, kCatalogMaster, 3, 0), edit, master, true, roots) != 0)
        return 0;
    return roots.GetCount() > 0 ? 1 : 0;
}

// Answered by the store from the selector alone, without building a key list as the child lists
// do.
int32_t HierarchyMgrImpl::HasChildren(const hirKeyObj &key, int32_t edit) {
    return NodeStore(Registry(), edit).AnyMatches(HierarchySelector(key)) ? 1 : 0;
}

// --- the listing family

int32_t HierarchyMgrImpl::SelectNodes(const HierarchySelector &selector, int32_t edit, int32_t masterKey,
                                      bool rootsOfMaster, ZTObjArr &keys) {
    ZTObjArr selected;
    // Emptied before the selection, so a failed one hands out no keys from an earlier call.
    keys.Reset(0);
    int32_t rc = NodeStore(Registry(), edit).Select(selector, selected, 0);
    for (int32_t i = 0; i < selected.GetCount() && rc == 0; ++i) {
        const auto *key = dynamic_cast<const hirKeyObj *>(selected.GetAt(i));
        // Only nodes that FindHierarchy gives pass this point. ListEntries and ListNames rely on
        // that: they look the same keys up again and use the result without a null test.
        const HierarchyTree *node = key ? FindHierarchy(*key, edit) : nullptr;
        if (!node)
            continue;
        // The selector takes a master key of 0 as any master; roots of master 0 are asked for.
        if (rootsOfMaster && (node->GetData().hirmaskeyi != masterKey || node->GetData().hirhirkeyi != 0))
            continue;
        // When roots are asked for with master 0, a node of master 12 or one with parent 4 has
        // been skipped by now; without the root test both would be kept if the selector matched
        // them.
        rc = keys.Add(node->GetKey());
    }
    return rc;
}

// Pairs each node's name with its full key. The sorted flag also decides what is left after a
// failure, as the two exits below differ.
int32_t HierarchyMgrImpl::ListEntries(const HierarchySelector &selector, int32_t edit, int32_t masterKey,
                                      bool rootsOfMaster, LBObjArr &out, bool sorted) {
    out.DeleteAll();
    ZTObjArr keys;
    int32_t rc = SelectNodes(selector, edit, masterKey, rootsOfMaster, keys);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const auto &key = *static_cast<const hirKeyObj *>(keys.GetAt(i));
        rc = out.Add(FindHierarchy(key, edit)->GetData().hirbezc, key);
    }
    // The unsorted list returns here in selection order and, on an error, keeps the entries added
    // so far; the sorted one is emptied instead.
    if (!sorted)
        return rc;
    if (rc)
        out.DeleteAll();
    else
        out.SortByName(1);
    return rc;
}

// Unlike ListEntries, this list is sorted in every case and emptied on any failure. Its rows carry
// only the node number, so two variants of one node would appear as two rows with the same number.
int32_t HierarchyMgrImpl::ListNames(const HierarchySelector &selector, int32_t edit, int32_t masterKey,
                                    bool rootsOfMaster, LBArray2 &out) {
    int32_t rc = out.Reset(0);
    ZTObjArr keys;
    if (rc == 0)
        rc = SelectNodes(selector, edit, masterKey, rootsOfMaster, keys);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const hirData &row = FindHierarchy(*static_cast<const hirKeyObj *>(keys.GetAt(i)), edit)->GetData();
        rc = out.Add(row.hirbezc, row.hirkeyi);
    }
    if (rc == 0)
        rc = out.SortByText(1);
    if (rc)
        out.Reset(0);
    return rc;
}

// Keeps the selection order and does not empty the list when adding a key fails.
int32_t HierarchyMgrImpl::ListKeys(const HierarchySelector &selector, int32_t edit, int32_t masterKey,
                                   bool rootsOfMaster, ZTObjArr &out) {
    return SelectNodes(selector, edit, masterKey, rootsOfMaster, out);
}

// Deleted nodes are never listed, whatever the deleted flag says: FindHierarchy leaves them out.

int32_t HierarchyMgrImpl::GetHierarchyEntries(const HierarchySelector &selector, int32_t edit, LBObjArr &out, int32_t) {
    // The 0 and false switch the root test off, so the selector alone decides which live nodes are
    // listed.
    return ListEntries(selector, edit, 0, false, out, false);
}

// The names come out sorted, while GetHierarchyEntries leaves the same nodes in selection order.
int32_t HierarchyMgrImpl::GetHierarchyNames(const HierarchySelector &selector, int32_t edit, LBArray2 &out, int32_t) {
    return ListNames(selector, edit, 0, false, out);
}

// The selector built from a node key matches its children; ForEachChild walks the tree with the
// same one.
int32_t HierarchyMgrImpl::GetChildEntries(const hirKeyObj &key, int32_t edit, LBObjArr &out, int32_t) {
    return ListEntries(HierarchySelector(key), edit, 0, false, out, false);
}

int32_t HierarchyMgrImpl::GetChildNames(const hirKeyObj &key, int32_t edit, LBArray2 &out, int32_t) {
    return ListNames(HierarchySelector(key), edit, 0, false, out);
}

int32_t HierarchyMgrImpl::GetType3RootEntries(int32_t master, int32_t edit, int16_t detailType, LBObjArr &out,
                                              int32_t) {
    // The master goes in twice: into the selector to narrow the selection, and to SelectNodes for
    // the exact test that a master of 0 needs.
    return ListEntries(HierarchySelector(master, kCatalogTypeMaster, detailType, 0), edit, master, true, out, true);
}

int32_t HierarchyMgrImpl::GetType3RootNames(int32_t master, int32_t edit, int16_t detailType, LBArray2 &out, int32_t) {
    return ListNames(HierarchySelector(master, kCatalogTypeMaster, detailType, 0), edit, master, true, out);
}

int32_t HierarchyMgrImpl::GetType2RootEntries(int32_t master, int32_t edit, int16_t detailType, LBObjArr &out,
                                              int32_t) {
    // Differs from the type 3 list only in the master type, so both must stay alike in sorting and
    // root test.
    return ListEntries(HierarchySelector(master, kTemplateMaster, detailType, 0), edit, master, true, out, true);
}

int32_t HierarchyMgrImpl::GetType2RootNames(int32_t master, int32_t edit, int16_t detailType, LBArray2 &out, int32_t) {
    return ListNames(HierarchySelector(master, kTemplateMaster, detailType, 0), edit, master, true, out);
}

int32_t HierarchyMgrImpl::GetHierarchyKeys(const HierarchySelector &selector, int32_t edit, ZTObjArr &out, int32_t) {
    return ListKeys(selector, edit, 0, false, out);
}

int32_t HierarchyMgrImpl::GetChildKeys(const hirKeyObj &key, int32_t edit, ZTObjArr &out, int32_t) {
    return ListKeys(HierarchySelector(key), edit, 0, false, out);
}

int32_t HierarchyMgrImpl::GetType3RootKeys(int32_t master, int32_t edit, int16_t detailType, ZTObjArr &out, int32_t) {
    return ListKeys(HierarchySelector(master, kCatalogTypeMaster, detailType, 0), edit, master, true, out);
}

int32_t HierarchyMgrImpl::GetType2RootKeys(int32_t master, int32_t edit, int16_t detailType, ZTObjArr &out, int32_t) {
    return ListKeys(HierarchySelector(master, kTemplateMaster, detailType, 0), edit, master, true, out);
}

// --- paths

int32_t HierarchyMgrImpl::GetAncestorKeys(int32_t edit, const hirKeyObj &key, ZTObjArr &out) {
    out.Reset(0);
    // Walked upwards, then handed out root first; a parent key met twice is a loop in the
    // stored rows, which has no root.
    ZTObjArr upwards;
    // Number and variant together identify a node, so the same number in another variant does not
    // count as a loop.
    std::set<NodeId> seen;
    hirKeyObj current = key;
    int32_t rc = 0;
    while (rc == 0) {
        const HierarchyTree *node = FindHierarchy(current, edit);
        // A missing or deleted ancestor gives the same error as a loop. The result list is still
        // empty at this point, so no partial path gets out.
        if (!node || !seen.insert({current.hirkeyi, current.hirvarkeyi}).second)
            return VESKNGERR_HIR_NOTFOUND;
        // The starting node is part of its own path and comes last in the result. For 9 under 4
        // under 1 the walk collects 9, 4, 1 and hands out 1, 4, 9; MoveHierarchy depends on the
        // start being included.
        rc = upwards.Add(current);
        if (node->GetData().hirhirkeyi == 0)
            break;
        // The variant is read from the node found rather than from the key asked for, and holds
        // for the parent as well.
        current = hirKeyObj(node->GetData().hirhirkeyi, node->GetKey().hirvarkeyi);
    }
    for (int32_t i = upwards.GetCount() - 1; i >= 0 && rc == 0; --i)
        rc = out.Add(*upwards.GetAt(i));
    if (rc)
        out.Reset(0);
    return rc;
}

// The last entry is a LongKeyObj with the object, while those before it are node keys, so a reader
// must not cast them all alike.
int32_t HierarchyMgrImpl::PathOfAssignment(int32_t edit, const HierarchyAssignment *assignment, int32_t object,
                                           ZTObjArr &out) {
    int32_t rc = 0;
    const int32_t node = assignment->GetRow().ohzhirkeyi;
    // Node 0 means the object is filed under no node, and its path is the object alone. The
    // ancestor walk, which would empty the list, is then skipped, so callers must empty it
    // beforehand.
    if (node != 0)
        rc = GetAncestorKeys(edit, hirKeyObj(node, 0), out);
    if (rc == 0)
        rc = out.Add(LongKeyObj(object));
    return rc;
}

int32_t HierarchyMgrImpl::GetObjectPath(int32_t edit, int32_t object, ZTObjArr &out) {
    out.Reset(0);
    // Index 0 takes the first filing in selection order; GetLastObjectPath goes on to the last.
    const HierarchyAssignment *assignment = FindObjectAssignment(object, edit, 0);
    return assignment ? PathOfAssignment(edit, assignment, object, out) : VESKNGERR_OHZ_NOTFOUND;
}

int32_t HierarchyMgrImpl::GetObjectPathOfType10(int32_t edit, int32_t master, int32_t object, ZTObjArr &out) {
    out.Reset(0);
    // Restricted to nodes of the given master, while GetObjectPath looks at the object's filings
    // across all masters.
    const HierarchyAssignment *assignment = FindObjectAssignmentOfType10(master, object, edit);
    return assignment ? PathOfAssignment(edit, assignment, object, out) : VESKNGERR_OHZ_NOTFOUND;
}

int32_t HierarchyMgrImpl::GetObjectPathOfType4(int32_t edit, int32_t master, int32_t object, ZTObjArr &out) {
    out.Reset(0);
    const HierarchyAssignment *assignment = FindObjectAssignmentOfType4(master, object, edit);
    return assignment ? PathOfAssignment(edit, assignment, object, out) : VESKNGERR_OHZ_NOTFOUND;
}

int32_t HierarchyMgrImpl::GetLastObjectPath(int32_t edit, int32_t object, ZTObjArr &out) {
    out.Reset(0);
    // Stands as the answer when the loop finds no filing at all.
    int32_t rc = VESKNGERR_OHZ_NOTFOUND;
    // Runs until an index has no filing. With filings under nodes 5 and 9, index 0 writes the path
    // through 5, index 1 replaces it with the one through 9, and index 2 ends the loop with 0.
    for (int32_t index = 0;; ++index) {
        const HierarchyAssignment *assignment = FindObjectAssignment(object, edit, index);
        if (!assignment)
            break;
        // Each path replaces the one before: the ancestor walk empties the list first.
        out.Reset(0);
        // A path that fails ends the search with its error, even if an earlier filing gave a good
        // path.
        if ((rc = PathOfAssignment(edit, assignment, object, out)) != 0)
            break;
    }
    return rc;
}

// --- assignments

int32_t HierarchyMgrImpl::GetAssignmentsOfMaster(int32_t master, int32_t edit, int16_t detailType, ZTObjArr &out,
                                                 int32_t excludeDeleted) {
    out.Reset(0);
    ZTObjArr nodes;
    int32_t rc =
        NodeStore(Registry(), edit).Select(HierarchySelector(master, kTemplateMaster, detailType, 1), nodes, 0);
    // A node held in several variants lists the same assignments for each: they count once.
    std::set<AssignmentId> listed;
    for (int32_t i = 0; i < nodes.GetCount() && rc == 0; ++i) {
        // A list of its own for each node, because the call below empties the list it fills;
        // passing the result list would drop what earlier nodes gave.
        ZTObjArr found;
        rc = GetAssignmentsOfHierarchy(*static_cast<const hirKeyObj *>(nodes.GetAt(i)), edit, found, excludeDeleted);
        for (int32_t j = 0; j < found.GetCount() && rc == 0; ++j)
            if (listed.insert(IdOf(*static_cast<const ohzKeyObj *>(found.GetAt(j)))).second)
                rc = out.Add(*found.GetAt(j));
    }
    // A failure at any node empties the result, so callers get either the full list or none.
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t HierarchyMgrImpl::GetAssignmentsOfHierarchy(const hirKeyObj &key, int32_t edit, ZTObjArr &out,
                                                    int32_t excludeDeleted) {
    HierarchyAssignSelector selector(key, 0);
    // The flag is turned round here: callers say what to exclude, the selector what to include.
    selector.SetIncludeDeleted(excludeDeleted ? 0 : 1);
    return SelectAssignments(selector, edit, out);
}

// The shared end of the assignment lists: selects straight into the caller's list and empties it
// again if the store reports an error.
int32_t HierarchyMgrImpl::SelectAssignments(const HierarchyAssignSelector &selector, int32_t edit, ZTObjArr &out) {
    out.Reset(0);
    const int32_t rc = AssignmentStore(Registry(), edit).Select(selector, out, 0);
    if (rc)
        out.Reset(0);
    return rc;
}
