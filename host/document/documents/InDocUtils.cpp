#include "host/document/documents/InDocUtils.h"

#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

int32_t InDocUtils::GetFrontDocument(IxUIDRef &doc) {
    doc = IxUIDRef();
    InterfacePtr<IUtils1D03E> layout(static_cast<IUtils1D03E *>(UtilsBoss::QueryUtils(IUtils1D03E::kDefaultIID)));
    IDataBase *front = layout ? layout->GetFrontDocument() : nullptr;
    if (!front)
        return 0;
    doc = UIDRefToIxUIDRef(UIDRef(front, front->GetRootUID()));
    return 1;
}

int32_t InDocUtils::IsDocRecovered(const IxUIDRef &doc) {
    const UIDRef ref = IxUIDRefToUIDRef(doc);
    if (!ref.GetDataBase())
        return 0;
    InterfacePtr<IHostE02> document(static_cast<IHostE02 *>(
        ref.GetDataBase()->Instantiate(ref.GetDataBase()->GetRootUID(), IHostE02::kDefaultIID)));
    return document && document->IsRecovered() ? 1 : 0;
}

int32_t InDocUtils::IsSessionDatabase(const IDataBase *db) {
    InterfacePtr<IHost7514> session(
        static_cast<IHost7514 *>(QueryHostInterface(GetExecutionContextSession(), IHost7514::kDefaultIID)));
    IDataBase *own = session ? session->GetDataBase() : nullptr;
    return own && own == db ? 1 : 0;
}

IxEventHostRoutines InDocEventHostRoutines() {
    IxEventHostRoutines routines{};
    routines.getFrontDocument = &InDocUtils::GetFrontDocument;
    routines.isDocRecovered = &InDocUtils::IsDocRecovered;
    return routines;
}
