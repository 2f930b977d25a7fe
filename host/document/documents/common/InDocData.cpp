/*
 * Reads and writes small values kept on a document's root object, and one document reference kept
 * on the session. Each call queries its interface afresh and holds no state between calls. Getters
 * write their output even when they answer false.
 */
#include "host/document/documents/common/InDocData.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_doc_data {

// The cast is unchecked: iid must name the interface I. A reference without a database gives null,
// which the callers treat like missing data.
template <class I> I *QueryOnRoot(const UIDRef &doc, PMIID iid) {
    IDataBase *db = doc.GetDataBase();
    return db ? static_cast<I *>(db->Instantiate(db->GetRootUID(), iid)) : nullptr;
}

} // namespace in_doc_data

bool InDocData::GetFlag(const UIDRef &doc, PMIID flag, bool &value) {
    InterfacePtr<IBooleanValue> data(in_doc_data::QueryOnRoot<IBooleanValue>(doc, flag));
    // An absent flag also gives false here; only the return value tells it from one that is
    // present and off.
    value = data && data->Get();
    return data.get() != nullptr;
}

bool InDocData::SetFlag(const UIDRef &doc, PMIID flag, bool value) {
    InterfacePtr<IBooleanValue> data(in_doc_data::QueryOnRoot<IBooleanValue>(doc, flag));
    if (data)
        data->Set(value ? 1 : 0);
    return data.get() != nullptr;
}

bool InDocData::GetClassData(const UIDRef &doc, PMIID iid, ClassID &value) {
    InterfacePtr<IClassIdValue> data(in_doc_data::QueryOnRoot<IClassIdValue>(doc, iid));
    value = data ? data->Get() : kInvalidClass;
    return data.get() != nullptr;
}

bool InDocData::SetClassData(const UIDRef &doc, PMIID iid, ClassID value) {
    InterfacePtr<IClassIdValue> data(in_doc_data::QueryOnRoot<IClassIdValue>(doc, iid));
    if (data)
        data->Set(value);
    return data.get() != nullptr;
}

bool InDocData::GetFrontDocRef(UIDRef &value) {
    InterfacePtr<ICmdItemRefData> data(GetExecutionContextSession(), hostid::kInterface_AD025);
    // Without the data the caller's old reference is replaced by an empty one.
    value = data ? data->GetRef() : UIDRef();
    return data.get() != nullptr;
}

bool InDocData::SetFrontDocRef(const UIDRef &value) {
    InterfacePtr<ICmdItemRefData> data(GetExecutionContextSession(), hostid::kInterface_AD025);
    if (data)
        data->Set(value);
    return data.get() != nullptr;
}

bool InDocData::IsModified(const UIDRef &doc) {
    InterfacePtr<IDocumentState> document(in_doc_data::QueryOnRoot<IDocumentState>(doc, IDocumentState::kDefaultIID));
    return document && document->IsModified();
}

void InDocData::ClearModified(const UIDRef &doc) {
    InterfacePtr<IDocumentState> document(in_doc_data::QueryOnRoot<IDocumentState>(doc, IDocumentState::kDefaultIID));
    // SetModified is called only on a document that is modified, so repeated calls do nothing
    // further.
    if (document && document->IsModified())
        document->SetModified(0);
}
