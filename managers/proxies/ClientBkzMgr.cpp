// The catalogue types of an image type, composed by the proxy from the key list and the rows.
#include "managers/proxies/ClientBkzMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/bkzData.h"
#include "datamodel/ktyData.h"
#include "managers/sql/VeskNGErrors.h"

int32_t ClientBkzMgr::LoadCatalogTypeKeys(const btyKeyObj &type, ZTObjArr &keys) {
    if (!Impl())
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ZTObjArr found;
    const int32_t rc = Impl()->LoadKeysByBty(type, found);
    for (int32_t i = 0; i < found.GetCount(); ++i) {
        bkzData row;
        // A row that cannot be read adds nothing: catalogue type 0 would widen every query
        // that takes the list.
        if (Impl()->LoadByKey(*static_cast<const bkzKeyObj *>(found.GetAt(i)), row) != 0 || row.bkzktykeyi == 0)
            continue;
        keys.Add(ktyKeyObj(row.bkzktykeyi));
    }
    return rc;
}
