/*
 * Picks and orders the component-article assignments of a store selection. Match tests the
 * object's type, the two keys and the state, and Compare sorts objects of that type by their rows.
 */
#include "managers/objects/CompArtAssignmentSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/komData.h"
#include "managers/objects/CompArtAssignment.h"

CompArtAssignmentSelector::CompArtAssignmentSelector(const komKeyObj &component) : componentKey(component.komkeyi) {}

int32_t CompArtAssignmentSelector::Match(const ZTObject *obj) const {
    const auto *assignment = dynamic_cast<const CompArtAssignment *>(obj);
    if (!assignment)
        return 0;
    const kazData &row = assignment->GetData();
    // A key of 0 switches its own test off, so with both keys 0 the assignments of all components
    // pass.
    if ((componentKey && componentKey != row.kazkomkeyi) || (articleKey && articleKey != row.kazartkeyi))
        return 0;
    return includeDeleted || assignment->GetState() != 4 ? 1 : 0;
}

// The casts are unchecked, so both objects must be assignments, as those accepted by Match are.
int32_t CompArtAssignmentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const kazData &x = static_cast<const CompArtAssignment *>(a)->GetData();
    const kazData &y = static_cast<const CompArtAssignment *>(b)->GetData();
    if (int32_t c = ZTSortAlgo::CompareValues(x.kazkomkeyi, y.kazkomkeyi))
        return c;
    if (int32_t c = ZTSortAlgo::CompareValues(x.kaznums, y.kaznums))
        return c;
    return ZTSortAlgo::CompareValues(x.kazartkeyi, y.kazartkeyi);
}
