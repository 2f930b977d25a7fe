// The document's command observer. It attaches to nothing and hears nothing; the document
// responder attaches and detaches it with the document.
#pragma once

#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/HostIds.h"

class InCommandObserver : public CObserver {
public:
    explicit InCommandObserver(IPMUnknown *boss) : CObserver(boss, hostid::kInterface_AD029) {}
    void AutoAttach() override { CObserver::AutoAttach(); }
    void AutoDetach() override { CObserver::AutoDetach(); }
};
