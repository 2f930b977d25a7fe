/*
 * Writes a box into a document and reads one back by way of the layout object and page item
 * routines. Writing wraps a copy of the box's page item in a temporary layout object, while
 * reading fills the box's page item in place.
 */
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxUIDRefList.h"

int32_t InLayObjDocUtils::PutBoxIntoDoc(const IxUIDRef &document, IxBoxInImpl &box, int32_t layerMode,
                                        int32_t pageIndex, const ZTRealPoint *point, IxLayObjErrHandler *errors,
                                        IxUIDRef *created, IxLayObjReplaceHandler *names) {
    // A box of another library type counts as success: nothing is written and the created
    // reference is left untouched.
    if (box.GetLibType() != IxHostKind::Host)
        return 0;
    IxLayObjInImpl layObj;
    if (layObj.pageItems.AddCopy(box.GetPageItem()) != 0)
        return ZTErr::ALLOCERR;
    IxUIDRefList items;
    const int32_t rc = PutLayObjIntoDoc(document, layObj, layerMode, pageIndex, point, nullptr, errors, &items, names);
    // Success without any item gives an empty reference; after a failure the caller's value stays
    // as it was.
    if (rc == 0 && created)
        *created = items.GetCount() > 0 ? *items.GetAt(0) : IxUIDRef();
    return rc;
}

int32_t InLayObjDocUtils::ReadBox(const IxUIDRef &item, IxBoxInImpl &box, int32_t pageIndex) {
    (void)box.Clear();
    const int32_t rc = ReadPageItem(item, box.GetPageItem(), pageIndex, 0, 0, nullptr, nullptr);
    // A partly read page item is not left in the box.
    if (rc != 0)
        (void)box.Clear();
    return rc;
}
