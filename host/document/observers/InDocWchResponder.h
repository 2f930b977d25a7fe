// The document responder's bookkeeping of a document's life: while a document is made or opened
// its observers attach and it gets its command manager; before it closes they detach. The host's
// signals reach it with the documents' signals.
#pragma once

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InDocWchResponder {
public:
    // The document signal (hostid::kSignal_...) for the document (its root object).
    static void Respond(uint32_t signal, const UIDRef &document);
};
