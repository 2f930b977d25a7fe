#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInMultyStorageList.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_doc_utils_unpaired {

constexpr ClassID kStorageClass = hostid::kClass_AD02F;
constexpr ClassID kDeleteCommand = 0x13F;

} // namespace in_doc_utils_unpaired

void InDocUtils::DeleteUnpairedItems(IPMUnknown *document) {
    using namespace in_doc_utils_unpaired;
    if (!document)
        return;
    HostInterfacePtr<IInMultyStorageList> storage(QueryHostInterface(document, IInMultyStorageList::kDefaultIID));
    IDataBase *db = ::GetDataBase(document);
    if (!storage || !db)
        return;
    UIDList unpaired(db);
    for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid)) {
        if (db->GetClass(uid) != kStorageClass)
            continue;
        HostInterfacePtr<IPartnerUIDData> partner(db, uid);
        if (!partner)
            continue;
        const UID other = partner->Get();
        if (other != kInvalidUID && db->IsValidUID(other))
            continue;
        storage->Remove(uid);
        unpaired.Append(uid);
    }
    if (unpaired.Length() == 0)
        return;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteCommand));
    if (!command)
        return;
    command->SetItemList(unpaired);
    // The runner logs a failure; the caller has nothing to do about it.
    ZTDiscard(InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED),
              "the runner logs a failure; the caller has nothing to do about it");
}

void HandlePluginDocumentData(IPMUnknown *document) {
    InDocUtils::DeleteUnpairedItems(document);
}

InDocDataRoutine InPluginDocumentDataRoutine() {
    return &HandlePluginDocumentData;
}
