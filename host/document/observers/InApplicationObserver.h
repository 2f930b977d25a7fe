// Watches the application. When the user quits the host, the layout receivers may veto it; when
// nobody objects, the posted messages are delivered and the plug-in saves its module states and
// prepares to quit.
#pragma once

#include "platform/hostsim/sdk/CObserver.h"

class InApplicationObserver : public CObserver {
public:
    explicit InApplicationObserver(IPMUnknown *boss);
    void Update(ClassID theChange, ISubject *theSubject, PMIID protocol, void *changedBy) override;
    // Attaches to the application's subject (the session's 0x119) for the application protocol.
    void AutoAttach() override;
    void AutoDetach() override;
};
