#include "host/document/commands/InNewGuideCmd.h"

#include "host/core/InCmdRunner.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InNewGuideCmd::Do() {
    InterfacePtr<IHost3302> guideData(this, IHost3302::kDefaultIID);
    InterfacePtr<IHost1002> value(this, IHost1002::kDefaultIID);
    if (!guideData || !value)
        return;
    InterfacePtr<ICommand> newGuide(CmdUtils::CreateCommand(hostid::kClass_3303));
    InterfacePtr<IHost3302> hostData(newGuide.get(), IHost3302::kDefaultIID);
    if (!newGuide || !hostData)
        return;
    // The seven values as a whole, in the order the host's setter takes them.
    hostData->Set(guideData->GetParentLayer(), guideData->IsHorizontal(), guideData->GetPosition(),
                  guideData->GetOwner(), guideData->IsFitToPage(), guideData->GetViewThreshold(),
                  guideData->GetColorIndex());
    // The host's command works on this command's document.
    newGuide->SetTarget(GetTarget());
    newGuide->SetItemList(GetItemListReference(0));
    if (InCmdRunner::Process(newGuide.get(), 0) != 0)
        return;
    InterfacePtr<ICommand> setData(CmdUtils::CreateCommand(hostid::kClass_AD04B));
    if (!setData)
        return;
    setData->SetItemList(newGuide->GetItemListReference(0));
    InterfacePtr<IHost1002> setValue(setData.get(), IHost1002::kDefaultIID);
    if (!setValue)
        return;
    setValue->Set(value->Get());
    (void)InCmdRunner::Process(setData.get(), 0);
}

PMString InNewGuideCmd::CreateName() {
    return PMString("0xAD000kInNewGuideCmdKey", PMString::kNoTranslate);
}
