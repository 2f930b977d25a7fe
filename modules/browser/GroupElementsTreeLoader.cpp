/*
 * Builds the child nodes of a tree node on demand. LoadChildren looks at the node's key class: the
 * root goes to LoadRoot, which sorts the rows given through SetElements, and an element node goes
 * to LoadMembers, which asks the managers for its sub-elements. Both fill m_assignments anew, and
 * HasLoadedMembers answers from that array, so its answer depends on which load ran last.
 * SetElements has to run before the root is loaded, because without rows the root stays empty.
 */
#include "modules/browser/GroupElementsTreeLoader.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <set>
#include <utility>

namespace group_elements_tree {

constexpr int32_t kAllElementsText = (6 << 16) | 2350;
// The two protyps values LoadRoot knows; a row with another value gets no node of its own in its
// first pass.
constexpr int16_t kPlainElement = 0;
constexpr int16_t kGroupElement = 1;

} // namespace group_elements_tree

namespace getl = group_elements_tree;

int32_t GroupElementsTreeLoader::SetElements(const ZTObjPtrArr &elements, const LBArray2 &variantNames) {
    // The rows are borrowed, so they are only taken out of the array and not destroyed; going from
    // the end empties it without moving the remaining ones.
    while (m_elements.GetCount() > 0)
        ZTDiscard(m_elements.RemoveAt(m_elements.GetCount() - 1), "the rows are the element list's");
    // A failing Add leaves the rows added so far in place, together with the variant names of the
    // previous call.
    for (int32_t i = 0; i < elements.GetCount(); ++i)
        if (const int32_t rc = m_elements.Add(elements.GetAt(i)))
            return rc;
    m_variantNames.Clear();
    for (int32_t i = 0; i < variantNames.GetCount(); ++i)
        if (const int32_t rc = m_variantNames.Add(*variantNames.GetTextAt(i), variantNames.GetKeyAt(i)))
            return rc;
    return 0;
}

// Linear search on both keys, since one element can occur in several variants: 7/2 and 7/3 are
// different rows. With duplicates the first row wins, and null means that the search did not find
// the element.
const proData *GroupElementsTreeLoader::FindElement(int32_t element, int32_t variant) const {
    for (int32_t i = 0; i < m_elements.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(m_elements.GetAt(i));
        if (row->prokeyi == element && row->prokavkeyi == variant)
            return row;
    }
    return nullptr;
}

int32_t GroupElementsTreeLoader::LoadRoot(LBObjArr &children) {
    if (m_elements.GetCount() == 0)
        return 0;
    if (const int32_t rc = AddNode(children, GetTextById(getl::kAllElementsText), proKeyObj(kAllElements, 0)))
        return rc;
    // Group elements become nodes at once, but plain ones are collected first: whether they come
    // before or after depends on assignments that are loaded for all of them in one query.
    ZTObjArr plain;
    for (int32_t i = 0; i < m_elements.GetCount(); ++i) {
        const auto &row = *static_cast<const proData *>(m_elements.GetAt(i));
        const proKeyObj key(row.prokeyi, row.prokavkeyi);
        if (row.protyps == getl::kGroupElement) {
            if (const int32_t rc = AddNode(children, row.probezc, key))
                return rc;
        } else if (row.protyps == getl::kPlainElement) {
            if (const int32_t rc = plain.Add(key))
                return rc;
        }
    }
    // Emptied before the factory is tested, so without a factory no element counts as a member and
    // every plain element is listed as ungrouped.
    m_assignments.Reset(0);
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (factory && plain.GetCount() > 0)
        if (const int32_t rc = ClientPpzMgr(factory).LoadBySubList(plain, m_assignments))
            return rc;
    // Element and variant pairs that are the sub side of an assignment. An assignment with
    // ppzsubkeyi 7 and ppzkavkeyi 2 holds back 7/2 for the last pass, while 7/3 is still listed
    // among the ungrouped.
    std::set<std::pair<int32_t, int32_t>> members;
    for (int32_t i = 0; i < m_assignments.GetCount(); ++i) {
        const auto &row = *static_cast<const ppzData *>(m_assignments.GetAt(i));
        members.insert({row.ppzsubkeyi, row.ppzkavkeyi});
    }
    std::set<std::pair<int32_t, int32_t>> added;
    for (int32_t i = 0; i < plain.GetCount(); ++i) {
        const auto &key = static_cast<const proKeyObj &>(*plain.GetAt(i));
        if (members.count({key.prokeyi, key.prokavkeyi}))
            continue;
        // FindElement cannot return null here, because every key in plain was taken from a row of
        // m_elements.
        if (const int32_t rc = AddNode(children, FindElement(key.prokeyi, key.prokavkeyi)->probezc, key))
            return rc;
        added.insert({key.prokeyi, key.prokavkeyi});
    }
    // The members of groups follow, each once.
    for (int32_t i = 0; i < m_assignments.GetCount(); ++i) {
        const auto &row = *static_cast<const ppzData *>(m_assignments.GetAt(i));
        const proData *element = FindElement(row.ppzsubkeyi, row.ppzkavkeyi);
        // Assignments can name elements outside the search, which are skipped. An element in two
        // groups has two assignments, but the second insert reports false, so it gets one node.
        if (!element || !added.insert({row.ppzsubkeyi, row.ppzkavkeyi}).second)
            continue;
        if (const int32_t rc = AddNode(children, element->probezc, proKeyObj(row.ppzsubkeyi, row.ppzkavkeyi)))
            return rc;
    }
    return 0;
}

// The members are read by key from the database rather than from m_elements, because a group shows
// its sub-elements even when the search did not find them.
int32_t GroupElementsTreeLoader::LoadMembers(const proKeyObj &group, LBObjArr &children) {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    // This replaces the assignments of the root load; from here on HasLoadedMembers knows only
    // this group's.
    m_assignments.Reset(0);
    if (const int32_t rc = ClientPpzMgr(factory).LoadByPro(group, m_assignments))
        return rc;
    ClientProMgr elements(factory);
    for (int32_t i = 0; i < m_assignments.GetCount(); ++i) {
        const auto &assignment = *static_cast<const ppzData *>(m_assignments.GetAt(i));
        proData row;
        // A member that cannot be loaded or is marked deleted is left out without ending the load,
        // so the others still appear.
        if (elements.LoadByKey(proKeyObj(assignment.ppzsubkeyi, assignment.ppzkavkeyi), row) != 0 || row.prodels != 0)
            continue;
        if (const int32_t rc = AddNode(children, row.probezc, row))
            return rc;
    }
    return 0;
}

int32_t GroupElementsTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    LBObjArr children;
    int32_t rc = 0;
    if (key->GetClassId() == RootKeyObj::kClassId) {
        rc = LoadRoot(children);
    } else if (key->GetClassId() == proKeyObj::kClassId) {
        // A node that has its members keeps them; the "<All elements>" node has none.
        const auto &element = static_cast<const proKeyObj &>(*key);
        if (group.GetChildren().GetCount() > 0 || element.prokeyi == kAllElements)
            return 0;
        rc = LoadMembers(element, children);
    } else {
        return 0;
    }
    // What was loaded before an error is still shown.
    return TakeChildren(group, children, rc);
}

// Compares the node with the group side of each assignment. For an assignment of group 5,
// sub-element 7 and variant 2 the node 5/2 has members, but 7/2 and 5/3 do not.
int32_t GroupElementsTreeLoader::HasLoadedMembers(const ZTObjGroup &group) const {
    const ZTDataSet2 *key = group.GetKey();
    if (!key || key->GetClassId() != proKeyObj::kClassId)
        return 0;
    const auto &element = static_cast<const proKeyObj &>(*key);
    if (element.prokeyi == kAllElements)
        return 0;
    for (int32_t i = 0; i < m_assignments.GetCount(); ++i) {
        const auto &row = *static_cast<const ppzData *>(m_assignments.GetAt(i));
        if (row.ppzprokeyi == element.prokeyi && row.ppzkavkeyi == element.prokavkeyi)
            return 1;
    }
    return 0;
}
