/*
 * Feeds a tree of group elements and their members from a list of rows, and translates between
 * tree nodes and elements in both directions. SetElements passes the list to the loader and keeps
 * the same pointers in m_elements, which other methods use to know what is listed. Two kinds of
 * node key matter here, a full proData row and a bare proKeyObj; the class of a key decides how a
 * selection is read and which key SelectElements has to look for. Until SetElements is called the
 * list is empty.
 */
#include "modules/browser/GroupElementsTreeCtrlData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/GroupElementsTreeLoader.h"

namespace group_elements_tree_ctrl {

constexpr int16_t kGroupElement = 1;

// Compares element and variant together: the same element in another variant counts as a different
// row.
bool Holds(const ZTObjArr &rows, int32_t element, int32_t variant) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(rows.GetAt(i));
        if (row->prokeyi == element && row->prokavkeyi == variant)
            return true;
    }
    return false;
}

} // namespace group_elements_tree_ctrl

namespace getcd = group_elements_tree_ctrl;

GroupElementsTreeCtrlData::GroupElementsTreeCtrlData(IModuleApp &app, ZTObjHashTable *nodes,
                                                     GroupElementsTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_app(app), m_loader(loader) {}

int32_t GroupElementsTreeCtrlData::SetElements(const ZTObjPtrArr &elements, const LBArray2 &variantNames,
                                               int32_t rebuild) {
    if (!m_loader)
        return 0;
    // m_elements borrows its pointers, so entries are removed without being deleted, and the rows
    // have to outlive their stay here.
    while (m_elements.GetCount() > 0)
        ZTDiscard(m_elements.RemoveAt(m_elements.GetCount() - 1), "the rows are the element list's");
    for (int32_t i = 0; i < elements.GetCount(); ++i)
        if (const int32_t rc = m_elements.Add(elements.GetAt(i)))
            return rc;
    if (const int32_t rc = m_loader->SetElements(elements, variantNames))
        return rc;
    return rebuild ? Rebuild(0, 1) : 0;
}

int32_t GroupElementsTreeCtrlData::GetElements(ZTObjArr &rows) const {
    rows.Reset(0);
    for (int32_t i = 0; i < m_elements.GetCount(); ++i)
        if (const int32_t rc = rows.Add(*m_elements.GetAt(i)))
            return rc;
    return 0;
}

// Adds to rows without clearing it, so pass it empty: rows already in it would also switch off the
// fallback at the end. With a group 10 of members 11 and 12 selected, followed by the row node of
// 11, withMembers gives 10, 11 and 12, as 11 is already held when its own turn comes.
int32_t GroupElementsTreeCtrlData::GetSelectedElements(ZTObjArr &rows, int32_t withMembers) {
    ZTTreeLB2 *tree = GetTree();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!tree || !factory)
        return 0;
    ClientProMgr elements(factory);
    const int32_t selected = tree->GetSelectedNodeCount();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < selected; ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        if (!key)
            continue;
        // A node keyed by a row needs no load and is not expanded into members, whatever
        // withMembers says.
        if (key->GetClassId() == proData::kClassId) {
            const auto &row = static_cast<const proData &>(*key);
            if (row.prodels == 0 && !getcd::Holds(rows, row.prokeyi, row.prokavkeyi))
                rc = rows.Add(row);
            continue;
        }
        if (key->GetClassId() != proKeyObj::kClassId)
            continue;
        const auto &element = static_cast<const proKeyObj &>(*key);
        // The all-elements node carries a marker instead of a real element key, so there is
        // nothing to load; the fallback after the loop answers for it.
        if (element.prokeyi == GroupElementsTreeLoader::kAllElements)
            continue;
        proData row;
        // A failed load is not put in rc, so an element that cannot be read is left out and the
        // loop goes on.
        if (elements.LoadByKey(element, row) == 0 && row.prodels == 0)
            rc = rows.Add(row);
        if (rc || !withMembers)
            continue;
        ZTObjArr assignments;
        rc = ClientPpzMgr(factory).LoadByPro(element, assignments);
        for (int32_t a = 0; rc == 0 && a < assignments.GetCount(); ++a) {
            const auto &assignment = *static_cast<const ppzData *>(assignments.GetAt(a));
            proData member;
            if (elements.LoadByKey(proKeyObj(assignment.ppzsubkeyi, assignment.ppzkavkeyi), member) == 0 &&
                member.prodels == 0 && !getcd::Holds(rows, member.prokeyi, member.prokavkeyi))
                rc = rows.Add(member);
        }
    }
    // Answers for the all-elements node when members are wanted: the loop added nothing for it, so
    // the whole list is returned, less the rows with a nonzero prodels. Of three listed rows with
    // one such, two come back.
    if (rc == 0 && withMembers && selected == 1 && rows.GetCount() == 0)
        for (int32_t i = 0; rc == 0 && i < m_elements.GetCount(); ++i) {
            const auto &row = *static_cast<const proData *>(m_elements.GetAt(i));
            if (row.prodels == 0)
                rc = rows.Add(row);
        }
    return rc;
}

int32_t GroupElementsTreeCtrlData::GetSelectedElementKeys(ZTObjArr &keys, int32_t withMembers) {
    ZTObjArr rows;
    if (const int32_t rc = GetSelectedElements(rows, withMembers))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const proData *>(rows.GetAt(i));
        if (const int32_t rc = keys.Add(proKeyObj(row.prokeyi, row.prokavkeyi)))
            return rc;
    }
    return 0;
}

int32_t GroupElementsTreeCtrlData::IsAllElementsSelected() {
    const ZTDataSet2 *key = SingleSelectedKey();
    return key && key->GetClassId() == proKeyObj::kClassId &&
                   static_cast<const proKeyObj &>(*key).prokeyi == GroupElementsTreeLoader::kAllElements
               ? 1
               : 0;
}

// Collects all keys first and touches the tree only at the end, so an error on the way, including
// an element that cannot be loaded, leaves the selection and the open groups as they were.
int32_t GroupElementsTreeCtrlData::SelectElements(const ZTObjArr &keys) {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory || !GetTree())
        return 0;
    ClientProMgr elements(factory);
    ZTObjArr select, expand;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const proKeyObj &>(*keys.GetAt(i));
        proData row;
        if ((rc = elements.LoadByKey(key, row)) != 0)
            break;
        if (row.protyps == getcd::kGroupElement) {
            rc = select.Add(proKeyObj(row.prokeyi, row.prokavkeyi));
            continue;
        }
        rc = select.Add(row);
        // LoadBySub goes from a member to its groups, the reverse of LoadByPro in
        // GetSelectedElements, so one element can open several groups.
        ZTObjArr assignments;
        if (rc == 0)
            rc = ClientPpzMgr(factory).LoadBySub(key, assignments);
        bool inGroup = false;
        for (int32_t a = 0; rc == 0 && a < assignments.GetCount(); ++a) {
            const auto &assignment = *static_cast<const ppzData *>(assignments.GetAt(a));
            bool listed = false;
            for (int32_t e = 0; e < m_elements.GetCount() && !listed; ++e) {
                const auto *element = static_cast<const proData *>(m_elements.GetAt(e));
                listed = element->prokeyi == assignment.ppzsubkeyi && element->prokavkeyi == assignment.ppzkavkeyi;
            }
            if (listed) {
                inGroup = true;
                rc = expand.Add(proKeyObj(assignment.ppzprokeyi, assignment.ppzkavkeyi));
            }
        }
        // An element of no listed group has only its node below the root, which is keyed by the
        // element's key, not by its row: without it the tree would not follow the list.
        if (rc == 0 && !inGroup)
            rc = select.Add(proKeyObj(row.prokeyi, row.prokavkeyi));
    }
    if (rc)
        return rc;
    // Groups are opened before the selection is set, so that the member nodes below them are there
    // to be found.
    if (expand.GetCount() > 0)
        ZTDiscard(ExpandKeys(expand), "a group that is not shown is not opened");
    GetTree()->DeselectAll();
    ZTDiscard(SelectKeys(select), "elements that are not shown are not selected");
    return 0;
}
