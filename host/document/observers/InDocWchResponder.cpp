#include "host/document/observers/InDocWchResponder.h"

#include <set>

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxCommandManager.h"
#include "ix/core/IxDocCommandManager.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxSelectEventManager.h"
#include "ix/core/IxSelectEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_doc_wch_responder {

// The plug-in's file-handler class, which takes over every document after new and open.
constexpr ClassID kPluginFileHandlerClass = hostid::kClass_AD034;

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

// The session's interceptor is told that a document is being opened (installed) and that the
// opening has ended (removed); a session without one is left as it is.
void TellOpening(bool begins) {
    InterfacePtr<ICommandInterceptor> opening(GetExecutionContextSession(), ICommandInterceptor::kDefaultIID);
    if (!opening)
        return;
    if (begins)
        ZTDiscard(opening->Install(), "without a command processor there is nothing to intercept");
    else
        opening->Uninstall();
}

// The host routes the document's saves and its close through the plug-in's handler from now on;
// the class it had is kept in 0xAD01E when the document carries it.
void SwapFileHandler(const UIDRef &document) {
    ClassID previous = kInvalidClass;
    ClassID ignored = kInvalidClass;
    if (InDocData::GetClassData(document, hostid::kInterface_AD01E, ignored) &&
        InDocData::GetClassData(document, hostid::kInterface_16C, previous))
        (void)InDocData::SetClassData(document, hostid::kInterface_AD01E, previous);
    (void)InDocData::SetClassData(document, hostid::kInterface_16C, kPluginFileHandlerClass);
}

void TellDocReceivers(uint32_t signal, const IxUIDRef &doc, bool saveAsIsSave) {
    IxDocEventManager *events = IxDocEventManager::Get();
    void (IxDocEventReceiver::*operation)(const IxUIDRef &) = nullptr;
    switch (signal) {
    case hostid::kSignal_E0C:
        operation = &IxDocEventReceiver::OnNewDoc;
        break;
    case hostid::kSignal_E0F:
        operation = &IxDocEventReceiver::OnOpenDoc;
        break;
    case hostid::kSignal_E11:
        operation = &IxDocEventReceiver::OnSaveDoc;
        break;
    case hostid::kSignal_E13:
        // The plug-in's full save of an own document is a save as onto its own file.
        operation = saveAsIsSave ? &IxDocEventReceiver::OnSaveDoc : &IxDocEventReceiver::OnSaveDocAs;
        break;
    case hostid::kSignal_E19:
        operation = &IxDocEventReceiver::OnBeforeCloseDoc;
        break;
    case hostid::kSignal_E1A:
        operation = &IxDocEventReceiver::OnCloseDoc;
        break;
    default:
        return;
    }
    InTellReceivers(events, [&](IxDocEventReceiver &receiver) { (receiver.*operation)(doc); });
}

// The application's document list has a first entry while any document is open.
bool HasOpenDocument() {
    InterfacePtr<IOpenDocumentRoster> documents(GetExecutionContextSession(), IOpenDocumentRoster::kDefaultIID);
    return documents && documents->GetNthDoc(0) != nullptr;
}

bool IsOpen(IDataBase *db) {
    InterfacePtr<IOpenDocumentRoster> documents(GetExecutionContextSession(), IOpenDocumentRoster::kDefaultIID);
    for (int32_t i = 0; documents && i < documents->GetDocCount(); ++i) {
        if (documents->GetNthDoc(i) == db)
            return true;
    }
    return false;
}

// After close the document's database is gone: whether the plug-in ignored it is remembered from
// before close.
std::set<const IDataBase *> &IgnoredClosing() {
    static std::set<const IDataBase *> closing;
    return closing;
}

bool IsIgnored(uint32_t signal, const UIDRef &document) {
    if (signal == hostid::kSignal_E1A)
        return IgnoredClosing().erase(document.GetDataBase()) != 0;
    // The mark belongs to the session that saved the recovered document, but it is saved with the
    // file: a document opened from that file is heard of again (and marked anew when saved while
    // recovered).
    if (signal == hostid::kSignal_E0E && InDocData::IsFlagSet(document, InDocData::kIgnored)) {
        const bool modified = InDocData::IsModified(document);
        (void)InDocData::SetFlag(document, InDocData::kIgnored, false);
        if (!modified)
            InDocData::ClearModified(document);
    }
    const bool ignored = IsOpen(document.GetDataBase()) && InDocData::IsFlagSet(document, InDocData::kIgnored);
    if (ignored && signal == hostid::kSignal_E19)
        IgnoredClosing().insert(document.GetDataBase());
    return ignored;
}

// After the last document closed the selection is empty and there is no front document.
void LastDocumentClosed() {
    UIDRef previous;
    if (!InDocData::GetFrontDocRef(previous))
        return;
    IxSelectEventManager *selection = IxSelectEventManager::Get();
    const IxUIDRef previousHandle = previous.GetDataBase() ? UIDRefToIxUIDRef(previous) : IxUIDRef();
    IxUIDRefList none;
    InTellReceivers(selection, [&](IxSelectEventReceiver &receiver) { receiver.OnSelectionChanged(none); });
    InTellReceivers(selection,
                    [&](IxSelectEventReceiver &receiver) { receiver.OnFrontDocChanged(previousHandle, IxUIDRef()); });
    (void)InDocData::SetFrontDocRef(UIDRef());
}

} // namespace in_doc_wch_responder

void InDocWchResponder::Respond(ISignalMgr *signalMgr) {
    if (!signalMgr)
        return;
    InterfacePtr<IDocSignalData> data(signalMgr, IDocSignalData::kDefaultIID);
    if (!data)
        return;
    Respond(signalMgr->GetServiceID(), data->GetDocument());
}

void InDocWchResponder::Respond(uint32_t signal, const UIDRef &document) {
    using namespace in_doc_wch_responder;
    IxDocEventManager *events = IxDocEventManager::Get();
    if (!events || !events->IsEnabled() || !document.GetDataBase())
        return;
    // An ignored document gets no event and no bookkeeping.
    if (IsIgnored(signal, document))
        return;
    const IxUIDRef handle = UIDRefToIxUIDRef(document);
    // After close only the handle is left.
    const bool saveAsIsSave = signal == hostid::kSignal_E13 && InDocData::IsFlagSet(document, hostid::kInterface_AD028);

    switch (signal) {
    case hostid::kSignal_E0B:
    case hostid::kSignal_E0E:
        if (signal == hostid::kSignal_E0E)
            TellOpening(true);
        Observers(document, true);
        AddCommandManager(document);
        break;
    case hostid::kSignal_E0C:
    case hostid::kSignal_E0F:
        if (signal == hostid::kSignal_E0F)
            TellOpening(false);
        SwapFileHandler(document);
        break;
    case hostid::kSignal_E19:
        Observers(document, false);
        break;
    default:
        break;
    }

    TellDocReceivers(signal, handle, saveAsIsSave);

    switch (signal) {
    case hostid::kSignal_E0C:
    case hostid::kSignal_E0E:
    case hostid::kSignal_E0F:
        (void)InDocData::SetFlag(document, hostid::kInterface_AD028, false);
        if (!InDocData::IsModified(document))
            InDocData::ClearModified(document);
        break;
    case hostid::kSignal_E11:
    case hostid::kSignal_E13: {
        // Clearing the flags never marks a saved document as changed.
        const bool modified = InDocData::IsModified(document);
        (void)InDocData::SetFlag(document, hostid::kInterface_AD028, false);
        (void)InDocData::SetFlag(document, hostid::kInterface_AD010, false);
        if (!modified)
            InDocData::ClearModified(document);
        break;
    }
    case hostid::kSignal_E1A:
        if (!HasOpenDocument())
            LastDocumentClosed();
        break;
    default:
        break;
    }
}
