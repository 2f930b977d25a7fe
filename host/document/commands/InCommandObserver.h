// The document's command observer. The host's undo and redo reach each command through the undo
// record of its step, which also keeps the command's undo state and shows its errors; running
// them again from a notification would undo every command twice. So it attaches to nothing and
// hears nothing; the document responder attaches and detaches it with the document.
#pragma once

#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/HostIds.h"

class InCommandObserver : public CObserver {
public:
    explicit InCommandObserver(IPMUnknown *boss) : CObserver(boss, hostid::kInterface_AD029) {}
    void AutoAttach() override { CObserver::AutoAttach(); }
    void AutoDetach() override { CObserver::AutoDetach(); }
};
