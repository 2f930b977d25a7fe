// The responder to the front-document signal 0x16302: the selection receivers hear of the previous
// and the new front document and of the new document's selection, and the application's 0xAD025
// remembers the new front document.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InDocumentChgResponder : public CResponder {
public:
    explicit InDocumentChgResponder(IPMUnknown *boss) : CResponder(boss) {}
    void Respond(ISignalMgr *signalMgr) override;
    // Any signal but 0x16302 is ignored.
    static void Respond(uint32_t signal, const UIDRef &document);
};
