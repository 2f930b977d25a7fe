/*
 * Wraps the key of one price as a change info object, hashed by the price number alone, so prices
 * of different articles with equal numbers share a hash.
 */
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "datamodel/prsData.h"
#include "managers/objects/ChangeInfoObject.h"

#include <cstdint>

class PriceChangeInfo : public ChangeInfoObject<PriceChangeInfo, prsKeyObj, 4565> {
public:
    static constexpr int32_t kStoreId = 4688;

    PriceChangeInfo(ZTUnknown *context, const prsKeyObj &price) : ChangeInfoObject(context, price) {}
    PriceChangeInfo(const PriceChangeInfo &other) = default;

    // The price number, sign-extended.
    int32_t HashValue() const override { return m_key.prsnums; }
};
