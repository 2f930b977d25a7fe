// Registers the document signals with the host: the seventeen ids 0xE0A to 0xE1A in ascending
// order, answered by the document responder.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"

class InDocWchServiceProvider : public CServiceProvider {
public:
    explicit InDocWchServiceProvider(IPMUnknown *boss);

    void GetName(PMString *name) override;
    // The first id, 0xE0A.
    uint32_t GetServiceID() override { return m_ids.front(); }
    bool16 IsDefaultServiceProvider() override { return 0; }
    int32_t GetInstantiationPolicy() override { return 0; }
    bool16 HasMultipleIDs() const override { return 1; }
    // Appends every id this provider answers.
    void GetServiceIDs(ServiceIDList &ids) override;

    static constexpr uint32_t kFirstSignal = 0xE0A;
    static constexpr uint32_t kLastSignal = 0xE1A;

private:
    ServiceIDList m_ids;
};
