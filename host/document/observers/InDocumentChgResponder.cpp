/*
 * Turns a change of front document into calls on the selection receivers. The overload for the
 * signal manager unpacks the document and hands it to the static one, which tells the receivers of
 * the old and the new front, stores the new one and then reports one selection, of text or of
 * items. The stored reference is this call's previous document and the next call's too, so it is
 * read before it is replaced.
 */
#include "host/document/observers/InDocumentChgResponder.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxSelectEventManager.h"
#include "ix/core/IxSelectEventReceiver.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_document_chg_responder {
// The kind of the host's text tool (0x1D303).
constexpr int16_t kTextToolKind = 2;
} // namespace in_document_chg_responder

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
    // A failed read ends the call with no event. A reference that was read but has no database
    // goes on, with a null handle as the previous document.
    if (!InDocData::GetFrontDocRef(previous))
        return;
    IxSelectEventManager *selection = IxSelectEventManager::Get();
    // Leaving here also keeps the stored front document as it was.
    if (!selection)
        return;
    const IxUIDRef previousHandle = previous.GetDataBase() ? UIDRefToIxUIDRef(previous) : IxUIDRef();
    const IxUIDRef currentHandle = UIDRefToIxUIDRef(document);
    InTellReceivers(
        selection, [&](IxSelectEventReceiver &receiver) { receiver.OnFrontDocChanged(previousHandle, currentHandle); });
    (void)InDocData::SetFrontDocRef(document);
    IxUIDRefList items;
    (void)IxLayoutUtils::GetSelection(&items, 0);
    // Under the text tool a single frame is a text selection: its story and the frame's range.
    if (IxLayoutUtils::IsToolActive(in_document_chg_responder::kTextToolKind) && items.GetCount() == 1) {
        const IxUIDRef frame = *items.GetAt(0);
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(frame, story, start, end, length),
                  "a frame without a story leaves the outputs cleared");
        InTellReceivers(selection, [&](IxSelectEventReceiver &receiver) {
            receiver.OnTextSelectionChanged(frame, story, start, end, length);
        });
        // The text event stands in for the item event, so receivers get one of the two for each
        // signal.
        return;
    }
    InTellReceivers(selection, [&](IxSelectEventReceiver &receiver) { receiver.OnSelectionChanged(items); });
}
