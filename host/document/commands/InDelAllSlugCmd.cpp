#include "host/document/commands/InDelAllSlugCmd.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_del_all_slug_cmd {

const InFactory<InDelAllSlugCmd, ICommand> gFactory(hostid::kImpl_AD06D, "InDelAllSlugCmd");

} // namespace in_del_all_slug_cmd

void InDelAllSlugCmd::Do() {
    m_storage = FindWholeStorage();
    if (m_storage != kInvalidUID)
        Apply();
}

void InDelAllSlugCmd::Apply() {
    RemoveStorageObject(m_storage);
}

PMString InDelAllSlugCmd::CreateName() {
    return PMString("0xAD000kDelAllSlugCmdKey", PMString::kNoTranslate);
}
