// The contract of ModStrikeUI: what other subsystems call on it.
#pragma once

#include <cstdint>

class IModStrikeUI {
public:
    virtual ~IModStrikeUI() = default;

    // The strikes palette brought up to date while it is shown (after a language change); 0 or
    // the first error.
    [[nodiscard]] virtual int32_t RefreshPalette() = 0;
};
