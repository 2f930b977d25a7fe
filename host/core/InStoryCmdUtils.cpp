/*
 * Chains story items by handing the host one link command per neighbouring pair, so a list of n
 * items runs n - 1 commands in list order.
 */
#include "host/core/InStoryCmdUtils.h"

#include "host/core/InCmdRunner.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UIDList.h"

int32_t InStoryCmdUtils::LinkItems(const IxUIDRef &first, const IxUIDRef &second) {
    ICommand *command = CmdUtils::CreateCommand(hostid::kClass_213);
    if (!command)
        return InErr::UNKNOWN_ERROR;
    const UIDRef a = IxUIDRefToUIDRef(first);
    const UIDRef b = IxUIDRefToUIDRef(second);
    // The list takes its database from the first item and only the UID of the second, so both must
    // lie in the same document.
    UIDList items(a.GetDataBase());
    items.Append(a.GetUID());
    items.Append(b.GetUID());
    // The link command's undoability stays as the host made it.
    command->SetItemList(items);
    const int32_t rc = InCmdRunner::Process(command, 0);
    // No smart pointer holds the command, so it is released here whatever the runner returned.
    command->Release();
    return rc;
}

int32_t InStoryCmdUtils::LinkItemList(const IxUIDRefList &items) {
    // Starting at 1 makes a list of zero or one item a success with nothing run. Pairs linked
    // before a failure stay linked.
    for (int32_t i = 1; i < items.GetCount(); ++i) {
        if (const int32_t rc = LinkItems(*items.GetAt(i - 1), *items.GetAt(i)); rc != 0)
            return rc;
    }
    return 0;
}
