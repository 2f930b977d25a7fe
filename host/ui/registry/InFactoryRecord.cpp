/*
 * Links static factory records into two lists, one for the table and one for the rest, and hands
 * both to the session's registry. The constructors do the linking, so RegisterAll reaches only
 * records constructed before it runs.
 */
#include "host/ui/registry/InFactoryRecord.h"

#include "base/core/misc/ZTDiscard.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_factory_record {

// Constant-initialised, so records made by any static constructor find it ready.
constinit const InFactoryRecord *gHead = nullptr;
constinit const InFactoryRecord *gBeyondHead = nullptr;

} // namespace in_factory_record

// m_next takes the old head before the body replaces it. Records built in the order A, B, C are
// therefore walked as C, B, A.
InFactoryRecord::InFactoryRecord(const FactoryRecord &record) : m_record(record), m_next(in_factory_record::gHead) {
    in_factory_record::gHead = this;
}

InFactoryRecord::InFactoryRecord(const FactoryRecord &record, BeyondTable)
    : m_record(record), m_next(in_factory_record::gBeyondHead) {
    in_factory_record::gBeyondHead = this;
}

const InFactoryRecord *InFactoryRecord::GetBeyondTableHead() {
    return in_factory_record::gBeyondHead;
}

const InFactoryRecord *InFactoryRecord::GetHead() {
    return in_factory_record::gHead;
}

// Does nothing when the session has no factory registry.
void InFactoryRecord::RegisterAll(IPMUnknown *session) {
    InterfacePtr<IPlugInFactoryRegistry> registry(session);
    if (!registry)
        return;
    for (const InFactoryRecord *head : {in_factory_record::gHead, in_factory_record::gBeyondHead})
        for (const InFactoryRecord *r = head; r; r = r->m_next)
            ZTDiscard(registry->AddFactory(r->m_record), "the registry's index of the record is not needed");
}
