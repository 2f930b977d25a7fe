#include "host/core/InErrors.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

int32_t InLayoutUtils::UpdateDocumentImages(const IxUIDRef &document) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()))
        return InErr::COMMAND_FAILED;
    InterfacePtr<IHostE02> data(static_cast<IHostE02 *>(db->Instantiate(ref.GetUID(), IHostE02::kDefaultIID)));
    return data ? 0 : InErr::COMMAND_FAILED;
}
