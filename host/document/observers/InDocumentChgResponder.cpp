#include "host/document/observers/InDocumentChgResponder.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxSelectEventManager.h"
#include "ix/core/IxSelectEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InDocumentChgResponder::Respond(ISignalMgr *signalMgr) {
    if (!signalMgr || signalMgr->GetServiceID() != hostid::kSignal_16302)
        return;
    InterfacePtr<IDocSignalData> data(signalMgr, IDocSignalData::kDefaultIID);
    if (data)
        Respond(signalMgr->GetServiceID(), data->GetDocument());
}

void InDocumentChgResponder::Respond(uint32_t signal, const UIDRef &document) {
    if (signal != hostid::kSignal_16302 || !document.GetDataBase())
        return;
    UIDRef previous;
    if (!InDocData::GetFrontDocRef(previous))
        return;
    IxSelectEventManager *selection = IxSelectEventManager::Get();
    if (!selection)
        return;
    const IxUIDRef previousHandle = previous.GetDataBase() ? UIDRefToIxUIDRef(previous) : IxUIDRef();
    const IxUIDRef currentHandle = UIDRefToIxUIDRef(document);
    InTellReceivers(
        selection, [&](IxSelectEventReceiver &receiver) { receiver.OnFrontDocChanged(previousHandle, currentHandle); });
    (void)InDocData::SetFrontDocRef(document);
    // The layout selection of the new front document comes with the host's selection; until then
    // it is empty, and a single text frame under the text tool cannot be told.
    IxUIDRefList items;
    InTellReceivers(selection, [&](IxSelectEventReceiver &receiver) { receiver.OnSelectionChanged(items); });
}
