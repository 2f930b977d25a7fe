// What an active-selection observer is told of a change: its kind and the suites it affected.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"

class ISelectionMessage {
public:
    enum : int32_t { kSelectionChanged = 0, kFrequentSelectionChanged = 1, kSelectionAttributeChanged = 2 };

    ISelectionMessage(int32_t type, std::vector<PMIID> suites) : fType(type), fSuites(std::move(suites)) {}
    int32_t GetMessageType() const { return fType; }
    // Non-zero in the low 16 bits when the change affected the suite.
    int32_t WasSuiteAffected(PMIID suite) const {
        return std::find(fSuites.begin(), fSuites.end(), suite) != fSuites.end() ? 1 : 0;
    }

private:
    int32_t fType;
    std::vector<PMIID> fSuites;
};
