// The host's document routines behind the document facades (IxDocUtils). They belong to the host
// utilities above this library, which fill the slot at start-up; while it is empty the facades
// see no host: no document state, view or layer, and nothing to close or show.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxPsExportSettings;
class IxUIDRef;
class ZTWString;

struct IxDocHostRoutines {
    // Closes the document by host command; the command's result.
    int32_t (*closeDocument)(const IxUIDRef &doc);
    // The document's state value (front document when the handle is null); 0 without document.
    int32_t (*getFrontDocState)(const IxUIDRef &doc);
    // The document's active layer's name; empty without one.
    void (*getActiveLayerName)(ZTWString &name, const IxUIDRef &doc);
    // 1 and the spread, or the page, the front layout view shows; 0 and an empty handle without.
    int32_t (*getCurrentSpread)(IxUIDRef &spread);
    int32_t (*getCurrentPage)(IxUIDRef &page);
    // Brings the page into the front view; 1 when that worked, else 0.
    int32_t (*showPage)(const IxUIDRef &page);
    // The first non-zero answer of the host's item test for the front view's items; 0.
    int32_t (*testFrontItems)(const IxUIDRef &ignored);
    // Printing: with the document's settings (out: non-zero when printed), with the print
    // service's; the print-in-progress flag; PostScript through a print preset.
    int32_t (*printWithDocumentSettings)(const IxUIDRef &doc, int16_t *out);
    int32_t (*printWithServiceSettings)(const IxUIDRef &doc);
    int32_t (*isPrinting)(const IxUIDRef &doc);
    int32_t (*writePostScriptFile)(const IxUIDRef &doc, const IxPsExportSettings &settings);
};

extern ZTHookSlot<IxDocHostRoutines> IxDocHostRoutinesSlot;
