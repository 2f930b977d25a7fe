/*
 * Handles the host's signals before and after an export and lets through only a whole document in
 * a format other than a snippet. The before branch changes document state and tells the receivers;
 * the after branch takes that state back. m_wasSuppressed carries the observer flag's old value
 * between them, so both signals of an export have to reach the same object.
 */
#include "host/document/observers/InPDFWchResponder.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/common/InReceiverLoop.h"
#include "host/document/observers/InPdfmarkText.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxDocEventReceiver.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_pdf_wch_responder {

// The class of a document's root object in this host.
constexpr ClassID kDocumentClass = hostid::kClass_7F0003;

} // namespace in_pdf_wch_responder

void InPDFWchResponder::Respond(ISignalMgr *signalMgr) {
    IxDocEventManager *events = IxDocEventManager::Get();
    if (!signalMgr || !events || !events->IsEnabled())
        return;
    InterfacePtr<IExportSignalData> data(signalMgr, IExportSignalData::kDefaultIID);
    if (!data || data->GetFormatName() == PMString("InDesignSnippetFile"))
        return;
    IPMUnknown *object = data->GetExportedObject();
    // An exported object that is not a document's root leaves here, before a flag is touched or a
    // receiver told.
    if (!object || GetClass(object) != in_pdf_wch_responder::kDocumentClass)
        return;
    const UIDRef exported(GetDataBase(object), GetUID(object));
    const uint32_t signal = signalMgr->GetServiceID();
    const IxUIDRef document = UIDRefToIxUIDRef(exported);
    if (signal == hostid::kSignal_16305) {
        bool suppressed = false;
        // The old value has to be read before the flag is raised. If it was already true, 1 is
        // saved and the after branch leaves it true; a plain reset to false would lose that.
        if (InDocData::GetFlag(exported, InDocData::kObserverSuppressed, suppressed)) {
            m_wasSuppressed = suppressed ? 1 : 0;
            (void)InDocData::SetFlag(exported, InDocData::kObserverSuppressed, true);
        }
        ZTWString text;
        InTellReceivers(events, [&](IxDocEventReceiver &r) { r.OnBeforeOutputDoc(document, text); });
        // The receivers' pdfmark text goes into the exported file; other text is not for it.
        if (InPdfmarkText::Holds(text))
            data->AddPdfMarks(InTextUtils::ToPMString(text));
        // Set after the receivers' call and before the link update, so the update runs with the
        // document marked as exporting.
        InDocUtils::SetExporting(document, true);
        // The respond operation reports nothing: a link left out of date shows in the output.
        ZTDiscard(InDocUtils::UpdateAllImageLinks(exported),
                  "the respond operation reports nothing; a link left out of date shows in the output");
    } else if (signal == hostid::kSignal_16306) {
        // Cleared before the receivers are told, so they hear of the end with this mark already
        // taken back.
        InDocUtils::SetExporting(document, false);
        InTellReceivers(events, [&](IxDocEventReceiver &r) { r.OnAfterOutputDoc(document); });
        // The value read here is not used; the read only tests that the document has the flag, as
        // the before branch did.
        if (bool ignored = false; InDocData::GetFlag(exported, InDocData::kObserverSuppressed, ignored))
            (void)InDocData::SetFlag(exported, InDocData::kObserverSuppressed, m_wasSuppressed != 0);
    }
}
