#include "host/document/inval/InInvalCommandCramp.h"

#include "host/core/InCommandHandover.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxCommandImpl.h"

namespace in_inval_command_cramp {

// The host's undo or redo of the step reaches the command here: its state follows, and a failure
// is shown at once while the rest of the step goes on.
void Run(IxCommand *command, bool undo) {
    if (!command || !command->GetImpl())
        return;
    IxCommandImpl *impl = command->GetImpl();
    const int32_t result = undo ? impl->Undo() : impl->Redo();
    command->SetUndoState(undo ? IxCommand::Undone : IxCommand::Redone);
    command->SetNotified(1);
    if (result != 0)
        IxErrorAlert(result);
}

} // namespace in_inval_command_cramp

InInvalCommandCramp::~InInvalCommandCramp() {
    if (m_command) {
        InCommandHandover::NoteGone(m_command);
        delete m_command;
    }
}

void InInvalCommandCramp::Undo() {
    in_inval_command_cramp::Run(m_command, true);
}

void InInvalCommandCramp::Redo() {
    in_inval_command_cramp::Run(m_command, false);
}
