// What other subsystems call on the automation module (module id 1022).
#pragma once

#include <cstdint>

class IModAutomatOld {
public:
    virtual ~IModAutomatOld() = default;

    // 1 when the application runs as an unattended automation client.
    virtual int32_t IsAutomationMode() = 0;
    // 1 while a job cycle is working (state 21, or 25 with its pending flag set).
    virtual int32_t IsBusy() = 0;
    // The automat's active flag.
    virtual int32_t IsActive() = 0;
    // Writes the code's text to the automation log.
    [[nodiscard]] virtual int32_t LogError(int32_t code, int32_t withText, int32_t withDetail, int32_t flags) = 0;
};
