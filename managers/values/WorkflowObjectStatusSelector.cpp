#include "managers/values/WorkflowObjectStatusSelector.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

WorkflowObjectStatusSelector::WorkflowObjectStatusSelector(const wobKeyObj &workflowObject)
    : m_object(workflowObject.wobkeyi) {}

int32_t WorkflowObjectStatusSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const wfsData *ra = SelectedRowOf<wfsData>(a);
    const wfsData *rb = SelectedRowOf<wfsData>(b);
    if (!ra || !rb || ra->wfsstakeys == rb->wfsstakeys)
        return 0;
    return ra->wfsstakeys < rb->wfsstakeys ? -1 : 1;
}

int32_t WorkflowObjectStatusSelector::Match(const ZTObject *obj) const {
    const wfsData *row = SelectedRowOf<wfsData>(obj);
    return row && AnyOrEqual(m_object, row->wfswobkeyi) && (status == 0 || status == row->wfsstakeys);
}
