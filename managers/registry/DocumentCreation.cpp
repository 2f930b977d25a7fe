/*
 * Two free functions that reach the data model without keeping anything of it: one goes through
 * the current factory, the other through the manager its caller's context supplies.
 */
#include "managers/registry/DocumentCreation.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "managers/impl/IProMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/registry/DataModelFactory.h"

void ClearCurrentObjectCache() {
    if (DataModelFactory *factory = DataModelFactory::GetCurrent())
        factory->ClearCache();
}

int32_t CopyElementRowToVariants(ZTUnknown *context, const proData &row, const ZTKeyArr &variants, ZTObjArr &out) {
    MgrRef<IProMgr> elements(context);
    if (!elements)
        return ZTErr::SQL_NOTIMPL;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        // Copied anew on each pass, so the caller's row keeps its own variant; a list of 4 and 7
        // leads to at most two inserts.
        proData copy(row);
        copy.prokavkeyi = variants.GetAt(i);
        rc = elements->InsertChecked(copy);
        if (rc == 0)
            rc = out.Add(copy);
    }
    return rc;
}
