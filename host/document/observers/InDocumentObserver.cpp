#include "host/document/observers/InDocumentObserver.h"

#include "host/document/commands/InInvalHandler.h"
#include "host/ui/registry/InFactory.h"

namespace in_document_observer {

const InFactory<InDocumentObserver, IObserver> gFactory(hostid::kImpl_AD049, "InDocumentObserver");

} // namespace in_document_observer

InDocumentObserver::InDocumentObserver(IPMUnknown *boss) : CObserver(boss, hostid::kInterface_AD00A) {}

InDocumentObserver::~InDocumentObserver() {
    // The observer goes with its document's database, whose handlers the host has dropped by then.
    delete m_invalHandler;
}

IDataBase *InDocumentObserver::DocumentDataBase() const {
    InterfacePtr<IHostE02> document(this, IHostE02::kDefaultIID);
    return document ? document->GetDocumentRef().GetDataBase() : nullptr;
}

void InDocumentObserver::AutoAttach() {
    CObserver::AutoAttach();
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    if (subject &&
        !subject->IsAttached(static_cast<IObserver *>(this), hostid::kProtocol_2C2A, hostid::kInterface_AD00A))
        subject->AttachObserver(static_cast<IObserver *>(this), hostid::kProtocol_2C2A, hostid::kInterface_AD00A);
    if (m_invalHandler)
        return;
    m_invalHandler = new InInvalHandler();
    if (IDataBase *db = DocumentDataBase()) {
        if (DBUtils::AttachInvalHandler(db, InInvalHandler::kHandlerId, m_invalHandler))
            m_attachedTo = db;
    }
}

void InDocumentObserver::AutoDetach() {
    CObserver::AutoDetach();
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    if (subject &&
        subject->IsAttached(static_cast<IObserver *>(this), hostid::kProtocol_2C2A, hostid::kInterface_AD00A))
        subject->DetachObserver(static_cast<IObserver *>(this), hostid::kProtocol_2C2A, hostid::kInterface_AD00A);
    if (m_attachedTo)
        DBUtils::DetachInvalHandler(m_attachedTo, InInvalHandler::kHandlerId);
    m_attachedTo = nullptr;
    delete m_invalHandler;
    m_invalHandler = nullptr;
}
