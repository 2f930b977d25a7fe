// Brackets the export of a document (any format but a snippet) for the document receivers: before
// it the document observer is silenced (0xAD02A), the document counts as being output, the
// receivers hear that output starts and the document's links are brought up to date; after it
// they hear that output has ended and the observer flag gets back the value it had.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"

class InPDFWchResponder : public CResponder {
public:
    explicit InPDFWchResponder(IPMUnknown *boss) : CResponder(boss) {}

    void Respond(ISignalMgr *signalMgr) override;

private:
    bool16 m_wasSuppressed = 0;
};
