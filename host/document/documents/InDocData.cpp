#include "host/document/documents/InDocData.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

// The host's generic boolean, class-id and document-reference data are not carried by the host's
// documents and application yet: the getters answer "absent" and the callers skip their step, as
// they do for a document without the data.

bool InDocData::GetFlag(const UIDRef &, PMIID, bool &value) {
    value = false;
    return false;
}

bool InDocData::SetFlag(const UIDRef &, PMIID, bool) {
    return false;
}

bool InDocData::GetClassData(const UIDRef &, PMIID, ClassID &value) {
    value = kInvalidClass;
    return false;
}

bool InDocData::SetClassData(const UIDRef &, PMIID, ClassID) {
    return false;
}

bool InDocData::GetFrontDocRef(UIDRef &value) {
    value = UIDRef();
    return false;
}

bool InDocData::SetFrontDocRef(const UIDRef &) {
    return false;
}

bool InDocData::IsModified(const UIDRef &doc) {
    IDataBase *db = doc.GetDataBase();
    if (!db)
        return false;
    InterfacePtr<IHostE02> document(static_cast<IHostE02 *>(db->Instantiate(db->GetRootUID(), IHostE02::kDefaultIID)));
    return document && document->IsModified();
}

void InDocData::ClearModified(const UIDRef &) {}
