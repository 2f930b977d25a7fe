/*
 * Copies the command's draw options to the session's, after making sure that both ends exist, so a
 * missing interface cannot leave the options half changed.
 */
#include "host/document/commands/InSetDrawOptionsCmd.h"

#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

void InSetDrawOptionsCmd::Do() {
    // The session is the workspace whose preferences the options belong to.
    InterfacePtr<IWorkspaceDrawOptions> options(GetExecutionContextSession(), IWorkspaceDrawOptions::kDefaultIID);
    if (!options)
        return;
    InterfacePtr<ISetDrawOptionsCmdData> data(this, ISetDrawOptionsCmdData::kDefaultIID);
    if (!data)
        return;
    options->SetSecondFlag(data->GetSecondFlag());
    options->SetThirdFlag(data->GetThirdFlag());
    DrawOptionsRecord record{};
    // One call yields both the record and the flag that decides the last step.
    const uint8_t applyFirstValue = data->Get(&record);
    options->SetOptions(record);
    // Set after the whole record, so the separate setter has the last word on this value.
    if (applyFirstValue)
        options->SetFirstValue(record.first);
}

PMString InSetDrawOptionsCmd::CreateName() {
    return PMString("0xAD000kInSetDrawOptionsCmdKey", PMString::kNoTranslate);
}
