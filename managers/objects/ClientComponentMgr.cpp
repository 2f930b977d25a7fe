#include "managers/objects/ClientComponentMgr.h"

LComponent *ClientComponentMgr::FindComponent(const komKeyObj &key, int32_t includeDeleted) {
    return Impl() ? Impl()->FindComponent(key, includeDeleted) : nullptr;
}

CompZOrder *ClientComponentMgr::FindComponentZOrder(int32_t komkeyi, int32_t kavkeyi) {
    return Impl() ? Impl()->FindComponentZOrder(komkeyi, kavkeyi) : nullptr;
}

int32_t ClientComponentMgr::SelectComponents(const ZTSelector2 &selector, ZTObjArr &keys, int32_t ordered,
                                             int32_t skip) {
    return Impl() ? Impl()->SelectComponents(selector, keys, ordered, skip) : 0;
}

int32_t ClientComponentMgr::RegisterComponentZOrder(const gkoData &row) {
    return Impl() ? Impl()->RegisterComponentZOrder(row) : 0;
}
