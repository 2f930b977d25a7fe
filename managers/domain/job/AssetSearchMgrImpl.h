// The asset search of the standard picture connector: one call on the server's asset service
// gives the keys of the found assets (images), which the manager keeps until the next search.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "managers/impl/IAssetSearchMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class AssetSearchMgrImpl : public MgrImplBase<IAssetSearchMgr> {
public:
    // context: the object-model factory; not owned.
    explicit AssetSearchMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~AssetSearchMgrImpl() override = default;

    // A new manager on the same context, without found keys.
    ZTObject *Clone() const override { return new AssetSearchMgrImpl(Registry()); }

    // With descending set, more than one found key come in reverse reply order. After a failure
    // the counts are 0 and no key is kept.
    [[nodiscard]] int32_t SearchAssets(const ZTObjArr &criteria, int32_t sortItem, int32_t descending,
                                       int32_t ignoreCase, int32_t &count, int32_t &pageSize,
                                       int32_t &requestId) override;
    [[nodiscard]] int32_t GetFoundAssetKeys(int32_t requestId, int32_t page, ZTKeyArr &keys) override;

private:
    ZTKeyArr m_found;
};
