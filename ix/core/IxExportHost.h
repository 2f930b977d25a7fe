// What the framework's export operations ask of the host. The host library fills the slot with its
// export functions; without them an export fails and the queries answer nothing.
#pragma once

#include <cstdint>

class IxPdfExportSettings;
class IxPsExportSettings;
class IxUIDRef;
class ZTWString;

struct IxExportHost {
    int32_t (*exportPdf)(const IxUIDRef &document, const IxPdfExportSettings &settings) = nullptr;
    void (*getLastPdfExportText)(ZTWString &out) = nullptr;
    double (*getLastPdfBleedLeft)() = nullptr;
    double (*getLastPdfBleedTop)() = nullptr;
    int32_t (*ensurePdfStyle)(const ZTWString &name) = nullptr;
    int32_t (*hasPdfStyle)(const ZTWString &name) = nullptr;
    // PostScript through a print preset of the host.
    int32_t (*exportPostScript)(const IxUIDRef &document, const IxPsExportSettings &settings) = nullptr;
};
