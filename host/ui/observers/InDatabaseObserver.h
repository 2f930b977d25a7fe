// Watches documents' databases for new page items: the first new page item of the class of the
// document's pending storage source (document-reference data 0xAD025, set when the host copied a
// storage object into the document) gets the source's records, one add command per record, and
// the pending source is cleared. So the records follow a page item that the host creates as a copy.
#pragma once

#include "platform/hostsim/sdk/CDatabaseObserver.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"

class InDatabaseObserver : public CPMUnknown<CDatabaseObserver> {
public:
    explicit InDatabaseObserver(IPMUnknown *boss) : CPMUnknown<CDatabaseObserver>(boss) {}

    void NewUID(IDataBase *db, UID uid, ClassID cls) override;
};
