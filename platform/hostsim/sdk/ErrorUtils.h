// The host's global error code and text.
#pragma once

#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

class ErrorUtils {
public:
    [[nodiscard]] static ErrorCode PMGetGlobalErrorCode();
    static void PMSetGlobalErrorCode(ErrorCode code, const PMString *text = nullptr);
    static PMString PMGetGlobalErrorString();
};
