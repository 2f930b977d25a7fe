// The process-wide host kind (library type): which layout model a new layout object gets and
// which catalogue names attributes. The application's start-up sets it once from the host
// implementation's answer; a plain value, like every process-wide setting of the framework.
#pragma once

#include <cstdint>

class IxHostKind {
public:
    static constexpr int32_t None = 0;
    static constexpr int32_t Host = 1;   // "INDESIGN"
    static constexpr int32_t XPress = 2; // "XPRESS"

    static int32_t GetCurrent();
    static void SetCurrent(int32_t kind);
};
