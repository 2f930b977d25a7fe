// What other subsystems call on the export module (module id 1016).
#pragma once

#include <cstdint>

class ZTWString;

class IModExport {
public:
    virtual ~IModExport() = default;

    // 1 while either of the module's two export flags is set.
    virtual int32_t IsExporting() = 0;
    // Appends a line to the export log.
    [[nodiscard]] virtual int32_t AddToLog(const ZTWString &text, int32_t flag) = 0;
};
