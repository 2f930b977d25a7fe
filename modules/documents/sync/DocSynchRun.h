// The documents palette's synchronisation as the documents module runs it: the dialog, then the
// run with the prices always brought along and, when equivalences are disbanded, only the
// document switches.
#pragma once

#include "modules/docpalette/PalDocumentSynch.h"

class synchronizeData;

PalDocumentSynchRoutines DocumentSynchRoutines();
[[nodiscard]] int32_t RunDocumentSynchronization(IModuleApp &app, const DocSynchRequest &request, int32_t &confirmed);
// The options as they go to the service.
void PrepareSynchOptions(synchronizeData &options);
