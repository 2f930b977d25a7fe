// The document's identity property as the host keeps it.
#include "host/document/documents/common/InDocUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

// The identity is looked up on the database's root object; no database or no such interface gives
// UNKNOWN_ERROR. *value is written only for option 1 with a non-null pointer and otherwise keeps
// the caller's number.
int32_t InDocUtils::ReadDocProperty(const IxUIDRef &doc, int32_t *value, int32_t option) {
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    InterfacePtr<IDocIdentity> identity(
        db ? static_cast<IDocIdentity *>(db->Instantiate(db->GetRootUID(), IDocIdentity::kDefaultIID)) : nullptr);
    if (!identity)
        return InErr::UNKNOWN_ERROR;
    if (option == 1 && value)
        *value = identity->GetDocumentId();
    return 0;
}

int32_t InDocUtils::GetDocID(const IxUIDRef &doc, int32_t &id) {
    return ReadDocProperty(doc, &id, 1);
}

// Option 0 with a null pointer leaves just the lookup, so 0 means the identity is present.
int32_t InDocUtils::CheckDocProperty(const IxUIDRef &doc) {
    return ReadDocProperty(doc, nullptr, 0);
}
