// The working plans of an image type's catalogue types, composed by the proxy.
#include "managers/proxies/ClientAbpMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/btyData.h"
#include "managers/proxies/ClientBkzMgr.h"

int32_t ClientAbpMgr::LoadByImageType(int32_t imageType, ZTObjArr &keys) {
    ClientBkzMgr assignments(Factory());
    ZTObjArr catalogTypes;
    const int32_t rc = assignments.LoadCatalogTypeKeys(btyKeyObj(imageType), catalogTypes);
    const int32_t listed = LoadKeysForKtys(catalogTypes, keys);
    // The plans are the answer: their failure is reported as well as the lookup's.
    return rc ? rc : listed;
}
