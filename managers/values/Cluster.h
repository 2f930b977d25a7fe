// A cluster (a clt row: a group of users of a catalogue type), held by the catalogue-type
// manager in store 4710. It carries no change state: clusters are only read.
#pragma once

#include "datamodel/cltData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

class Cluster : public ValueObjectOf<Cluster, 4588, cltKeyObj, cltData> {
public:
    static constexpr int32_t kStoreId = 4710;

    using ValueObjectOf::ValueObjectOf;

    // Key and row only.
    void Assign(const Cluster &other) {
        if (&other == this)
            return;
        m_key = other.m_key;
        m_row = other.m_row;
    }

    const ZTState *SelectedState() const override { return nullptr; }
};
