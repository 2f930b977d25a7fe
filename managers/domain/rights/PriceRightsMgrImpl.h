// Whether the user may edit prices and their fields, asked of the rights core.
#pragma once

#include "managers/impl/IPriceRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class PriceRightsMgrImpl : public MgrImplBase<IPriceRightsMgr> {
public:
    explicit PriceRightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~PriceRightsMgrImpl() override = default;

    ZTObject *Clone() const override { return new PriceRightsMgrImpl(Registry()); }

    int32_t IsPriceFieldReadOnly(const prsKeyObj &price, int32_t field) override;
    [[nodiscard]] int32_t MayEditPrice(const dokKeyObj &document, int32_t flag, int32_t *out) override;
};
