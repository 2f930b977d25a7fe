// The list of actions whose enabled states the host asks an action component for. Not a host
// object: no query or counting, the destructor comes first; the plug-in has a list of its own.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

class IActionStateList {
public:
    virtual ~IActionStateList() = default;
    virtual int32_t GetCount() const = 0;
    virtual ActionID GetActionAt(int32_t index) const = 0;
    virtual void SetStateAt(int32_t index, int16_t state) = 0;
    virtual int16_t GetStateAt(int32_t index) const = 0;
    virtual void SetNameAt(int32_t index, const PMString &name) = 0;
    virtual PMString GetNameAt(int32_t index) const = 0;
};

// Enabling states an action component reports.
inline constexpr int16_t kDisabled_Unselected = 0;
inline constexpr int16_t kEnabledAction = 1;
