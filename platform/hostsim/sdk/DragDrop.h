// The value types of the host's drag and drop: a data exchange's answer for a flavour and a drop
// target's answer to a drag.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMTypes.h"

class DataExchangeResponse {
public:
    DataExchangeResponse() = default;
    DataExchangeResponse(bool16 canDo, uint16_t flavor, int32_t flags, int32_t priority)
        : fCanDo(canDo), fFlavor(flavor), fFlags(flags), fPriority(priority) {}
    bool16 CanDo() const { return fCanDo; }
    uint16_t GetFlavor() const { return fFlavor; }
    int32_t GetPriority() const { return fPriority; }

private:
    bool16 fCanDo = 0;
    uint16_t fFlavor = 0;
    int32_t fFlags = 0;
    int32_t fPriority = 0;
};

namespace DragDrop {

class TargetResponse {
public:
    TargetResponse() = default;
    TargetResponse(const DataExchangeResponse &response, int32_t targetResponse, int32_t drawsFeedback,
                   int32_t providesCursor, int32_t trackingBehavior)
        : fResponse(response), fTargetResponse(targetResponse), fDrawsFeedback(drawsFeedback),
          fProvidesCursor(providesCursor), fTrackingBehavior(trackingBehavior) {}
    // The target takes the drag.
    bool Accepts() const { return fTargetResponse != 0 && fResponse.CanDo(); }
    const DataExchangeResponse &GetResponse() const { return fResponse; }
    int32_t WillDrawFeedback() const { return fDrawsFeedback; }
    int32_t WillProvideCursor() const { return fProvidesCursor; }

private:
    DataExchangeResponse fResponse;
    int32_t fTargetResponse = 0;
    int32_t fDrawsFeedback = 0;
    int32_t fProvidesCursor = 0;
    int32_t fTrackingBehavior = 0;
};

inline const TargetResponse kWontAcceptTargetResponse{};

} // namespace DragDrop
