#include "host/document/observers/InDocWchResponder.h"

#include "host/core/InUIDRefConvert.h"
#include "ix/core/IxCommandManager.h"
#include "ix/core/IxDocCommandManager.h"
#include "ix/core/IxDocEventManager.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_doc_wch_responder {

void Observers(const UIDRef &document, bool attach) {
    IDataBase *db = document.GetDataBase();
    if (!db)
        return;
    for (PMIID iid : {PMIID(hostid::kInterface_AD00A), PMIID(hostid::kInterface_AD029)}) {
        InterfacePtr<IObserver> observer(static_cast<IObserver *>(db->Instantiate(document.GetUID(), iid)));
        if (!observer)
            continue;
        if (attach)
            observer->AutoAttach();
        else
            observer->AutoDetach();
    }
}

void AddCommandManager(const UIDRef &document) {
    IxDocCommandManager *managers = IxDocCommandManager::Get();
    const IxUIDRef handle = UIDRefToIxUIDRef(document);
    if (managers && !managers->FindManager(handle))
        (void)managers->AddManager(new IxCommandManager(handle));
}

} // namespace in_doc_wch_responder

void InDocWchResponder::Respond(uint32_t signal, const UIDRef &document) {
    using namespace in_doc_wch_responder;
    IxDocEventManager *events = IxDocEventManager::Get();
    if (!events || !events->IsEnabled())
        return;
    switch (signal) {
    case hostid::kSignal_E0B:
    case hostid::kSignal_E0E:
        Observers(document, true);
        AddCommandManager(document);
        break;
    case hostid::kSignal_E19:
        Observers(document, false);
        break;
    default:
        break;
    }
}
