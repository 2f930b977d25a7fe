/*
 * Makes the guide with two host commands in a row: the first creates it from seven copied values,
 * the second writes the extra 32-bit value onto it. They are linked by the first command's item
 * list, which the second takes over after the first has run. A missing interface or a failed first
 * command ends the work before the next step.
 */
#include "host/document/commands/InNewGuideCmd.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InCmdRunner.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InNewGuideCmd::Do() {
    InterfacePtr<IGuideCmdValues> guideData(this, IGuideCmdValues::kDefaultIID);
    InterfacePtr<IInt32Value> value(this, IInt32Value::kDefaultIID);
    // Both inputs are checked before anything is created, so a command that lacks the value makes
    // no guide at all.
    if (!guideData || !value)
        return;
    InterfacePtr<ICommand> newGuide(CmdUtils::CreateCommand(hostid::kClass_3303));
    InterfacePtr<IGuideCmdValues> hostData(newGuide.get(), IGuideCmdValues::kDefaultIID);
    if (!newGuide || !hostData)
        return;
    // The seven values as a whole, in the order the host's setter takes them.
    hostData->Set(guideData->GetParentLayer(), guideData->IsHorizontal(), guideData->GetPosition(),
                  guideData->GetOwner(), guideData->IsFitToPage(), guideData->GetViewThreshold(),
                  guideData->GetColorIndex());
    // The host's command works on this command's document.
    newGuide->SetTarget(GetTarget());
    newGuide->SetItemList(GetItemListReference(0));
    // Any result other than 0 is a failure, and then there is no new guide to carry the value.
    if (InCmdRunner::Process(newGuide.get(), 0) != 0)
        return;
    InterfacePtr<ICommand> setData(CmdUtils::CreateCommand(hostid::kClass_AD04B));
    if (!setData)
        return;
    // Read only after the run: before it, this list holds the items passed in above; afterwards it
    // names the guide that the second command has to change.
    setData->SetItemList(newGuide->GetItemListReference(0));
    InterfacePtr<IInt32Value> setValue(setData.get(), IInt32Value::kDefaultIID);
    if (!setValue)
        return;
    setValue->Set(value->Get());
    ZTDiscard(InCmdRunner::Process(setData.get(), 0), "the runner logs a failure; the command has no one to tell");
}

PMString InNewGuideCmd::CreateName() {
    return PMString("0xAD000kInNewGuideCmdKey", PMString::kNoTranslate);
}
