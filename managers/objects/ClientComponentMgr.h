// The proxy of the component manager (4776); detached, every operation gives 0 or null.
#pragma once

#include "managers/impl/IComponentMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class ClientComponentMgr : public ProxyBase<IComponentMgr, ClientComponentMgr> {
public:
    using ProxyBase::ProxyBase;

    LComponent *FindComponent(const komKeyObj &key, int32_t includeDeleted) override;
    CompZOrder *FindComponentZOrder(int32_t komkeyi, int32_t kavkeyi) override;
    int32_t SelectComponents(const ZTSelector2 &selector, ZTObjArr &keys, int32_t ordered, int32_t skip) override;
    int32_t RegisterComponentZOrder(const gkoData &row) override;
};
