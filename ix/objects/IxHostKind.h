// The session's host kind (library type): which layout model a new layout object gets and
// which catalogue names attributes. The application's start-up sets it once from the host
// implementation's answer, in the session's settings (IxSessionSettings::hostKind).
#pragma once

#include <cstdint>

class IxHostKind {
public:
    static constexpr int32_t None = 0;
    static constexpr int32_t Host = 1;   // "INDESIGN"
    static constexpr int32_t XPress = 2; // "XPRESS"

    static int32_t GetCurrent();
};
