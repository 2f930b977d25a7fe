/*
 * Selects template folders by document template, parent and own key, leaving the deleted-state
 * test to IsSelectedLive, and orders them by their hash value.
 */
#include "managers/objects/CompTemplateTreeSelector.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/values/ValueSelectors.h"

int32_t CompTemplateTreeSelector::Match(const ZTObject *obj) const {
    if (!obj || obj->GetClassId() != CompTemplateTree::kClassId)
        return 0;
    const auto *folder = dynamic_cast<const CompTemplateTree *>(obj);
    if (!folder)
        return 0;
    const thiData &row = folder->GetData();
    if (m_template && m_template != row.thivgbkeyi)
        return 0;
    // With parent 0 the test is skipped unless m_matchParentAlways is set; then only rows whose
    // thithikeyi is 0 pass.
    if ((m_parent || m_matchParentAlways) && m_parent != row.thithikeyi)
        return 0;
    if (m_node && m_node != folder->HashValue())
        return 0;
    return IsSelectedLive(obj, m_includeDeleted) ? 1 : 0;
}

int32_t CompTemplateTreeSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    // HashValue of a folder is its key, which makes this the ascending key order.
    return CompareObjectsByHash(a, b);
}
