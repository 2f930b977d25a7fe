/*
 * Counts an item's children and finds the spread that holds a page, both by way of other methods
 * of the class.
 */
#include "host/core/InLayObjUtils.h"

#include "host/core/InSpreadUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

int32_t InLayObjUtils::GetHierarchyValue(const IxUIDRef &item) {
    IxUIDRefList children;
    GetChildItems(item, children);
    return children.GetCount();
}

// An item that is not a group gives 0 even when it has children, such as a frame with a placed
// graphic.
int32_t InLayObjUtils::GetContentMeasure(const IxUIDRef &item) {
    return IsGroup(item) ? GetHierarchyValue(item) : 0;
}

// The output is cleared before item is read, so the two must be different objects.
int32_t InLayObjUtils::GetGeometryChildOf(const IxUIDRef &item, int32_t index, IxUIDRef &object) {
    object.Clear();
    IxUIDRef page;
    InSpreadUtils::GetSpreadPage(page, item, index);
    if (IxUIDRefToUIDRef(page).GetUID() == kInvalidUID)
        return InErr::UNKNOWN_ERROR;
    // The page's own hierarchy says which spread holds it (a master spread for a master page).
    GetParentItem(object, page);
    return object.IsNull() ? InErr::UNKNOWN_ERROR : 0;
}
