// Registers the export responder for the host's export signals 0x16305 (before) and 0x16306 (after).
#pragma once

#include "platform/hostsim/sdk/CResponder.h"

class InPDFWchServiceProvider : public CServiceProvider {
public:
    explicit InPDFWchServiceProvider(IPMUnknown *boss);

    void GetName(PMString *name) override;
    uint32_t GetServiceID() override { return m_ids.front(); }
    bool16 HasMultipleIDs() const override { return 1; }
    void GetServiceIDs(ServiceIDList &ids) override;

    static constexpr uint32_t kBeforeExport = 0x16305;
    static constexpr uint32_t kAfterExport = 0x16306;

private:
    ServiceIDList m_ids;
};
