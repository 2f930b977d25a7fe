// What the documents palette hands the documents module to synchronise the selected documents
// into other project variants: the dialog's input, the documents and their project and source
// variant. Filled at start-up; empty, the palette's button does nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class LBArray2;
class IModuleApp;
class ZTKeyArr;

struct DocSynchRequest {
    const ZTKeyArr *targets = nullptr;
    const LBArray2 *workPlans = nullptr;
    int32_t workPlan = 0, timePlan = 0;
    int32_t statusRight = 0, workflowRight = 0;
    int32_t projectFlags = 0, equivalences = 0;
    const ZTKeyArr *documents = nullptr;
    int32_t project = 0, source = 0;
};

struct PalDocumentSynchRoutines {
    // Runs the dialog and, after OK with a target variant, the synchronisation; confirmed is 1
    // after OK. 0 or the error the palette shows.
    int32_t (*synchronize)(IModuleApp &app, const DocSynchRequest &request, int32_t &confirmed) = nullptr;
};

extern ZTHookSlot<PalDocumentSynchRoutines> PalDocumentSynchSlot;
