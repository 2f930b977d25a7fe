// Registers the document signals with the host: the seventeen ids 0xE0A to 0xE1A in ascending
// order, answered by the document responder.
#pragma once

#include <vector>

#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

class InDocWchServiceProvider {
public:
    InDocWchServiceProvider();

    PMString GetName() const;
    // The first id, 0xE0A.
    uint32_t GetServiceID() const { return m_ids.front(); }
    bool16 IsDefaultServiceProvider() const { return 0; }
    int32_t GetInstantiationPolicy() const { return 0; }
    bool16 HasMultipleIDs() const { return 1; }
    // Appends every id this provider answers.
    void GetServiceIDs(std::vector<uint32_t> &ids) const;

    static constexpr uint32_t kFirstSignal = 0xE0A;
    static constexpr uint32_t kLastSignal = 0xE1A;

private:
    std::vector<uint32_t> m_ids;
};
