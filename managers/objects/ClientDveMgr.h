// The proxy of the document-equivalence manager (4906); detached, nothing is found and 0
// returned.
#pragma once

#include "managers/impl/IDveMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class ClientDveMgr : public ProxyBase<IDveMgr, ClientDveMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t EquivalentVariant(const dokKeyObj &document, const kavKeyObj &variant, int16_t level,
                              kavKeyObj &out) override {
        return Impl() ? Impl()->EquivalentVariant(document, variant, level, out) : 0;
    }
};
