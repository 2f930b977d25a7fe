// The host's document routines behind the document facades (IxDocUtils). They belong to the host
// utilities above this library, which fill the slot at start-up; while it is empty the facades
// see no host and nothing prints.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxPsExportSettings;
class IxUIDRef;
class ZTWPath;
class ZTWString;

struct IxDocHostRoutines {
    // Printing: with the document's settings (out: non-zero when printed), with the print
    // service's; the print-in-progress flag; PostScript through a print preset.
    int32_t (*printWithDocumentSettings)(const IxUIDRef &doc, int16_t *out);
    int32_t (*printWithServiceSettings)(const IxUIDRef &doc);
    int32_t (*isPrinting)(const IxUIDRef &doc);
    // Printed or exported right now.
    int32_t (*isOutputRunning)(const IxUIDRef &doc);
    int32_t (*writePostScriptFile)(const IxUIDRef &doc, const IxPsExportSettings &settings);
    // The format number of one of the host's own saved files: 0 for the running release.
    int32_t (*savedFileFormat)(const ZTWPath &path);
};

extern ZTHookSlot<IxDocHostRoutines> IxDocHostRoutinesSlot;
