// The export module (id 1016) as the application core calls it.
#pragma once

#include <cstdint>

class ZTWString;

class IModExport {
public:
    virtual ~IModExport() = default;

    // Its two export-running flags: an export of its own, and one run for another module.
    virtual int32_t IsExportRunning() const = 0;
    virtual int32_t IsExternalExportRunning() const = 0;
    // Appends a line to the export log.
    virtual void AddToLog(const ZTWString &text, int32_t flag) = 0;
};
