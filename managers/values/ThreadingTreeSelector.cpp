#include "managers/values/ThreadingTreeSelector.h"

#include "datamodel/hirData.h"
#include "datamodel/thrData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

ThreadingTreeSelector::ThreadingTreeSelector(const hirKeyObj &hierarchy, int32_t allLevels)
    : m_hierarchyKey(hierarchy.hirkeyi), m_allLevels(allLevels) {}

ThreadingTreeSelector::ThreadingTreeSelector(const thrKeyObj &parent, int32_t allLevels)
    : m_parentKey(parent.thrkeyi), m_allLevels(allLevels) {}

int32_t ThreadingTreeSelector::Match(const ZTObject *obj) const {
    if (!obj || obj->GetClassId() != kThreadingTreeClassId)
        return 0;
    const thrData *row = SelectedRowOf<thrData>(obj);
    if (!row)
        return 0;
    if (!AnyOrEqual(m_parentKey, row->thrthrkeyi) || !AnyOrEqual(m_hierarchyKey, row->thrhirkeyi))
        return 0;
    return m_allLevels || row->thrthrkeyi == m_parentKey;
}
