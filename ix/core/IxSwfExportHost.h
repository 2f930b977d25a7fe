// What the framework's SWF export asks of the host. The host library fills the slot with its
// export functions; without them an export fails and the bleed reads 0.
#pragma once

#include <cstdint>

class IxSwfExportSettings;
class IxUIDRef;

struct IxSwfExportHost {
    int32_t (*exportSwf)(const IxUIDRef &document, const IxSwfExportSettings &settings) = nullptr;
    double (*getExportBleedLeft)() = nullptr;
    double (*getExportBleedTop)() = nullptr;
};
