// The position-font map (pfm): the texts that stand for a position of a font, read once into
// their object cache and looked up by key.
#pragma once

#include "managers/impl/IPosFontMapMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class PosFontMapMgrImpl : public MgrImplBase<IPosFontMapMgr> {
public:
    static constexpr int32_t kCache = 4690;

    explicit PosFontMapMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~PosFontMapMgrImpl() override = default;

    ZTObject *Clone() const override { return new PosFontMapMgrImpl(Registry()); }

    [[nodiscard]] int32_t LoadPositionFontMap() override;
    pfmData *GetPositionFontEntry(const pfmKeyObj &key) override;
};
