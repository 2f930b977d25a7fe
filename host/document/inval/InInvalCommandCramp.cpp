#include "host/document/inval/InInvalCommandCramp.h"

#include "host/core/InCommandHandover.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxCommandImpl.h"

InInvalCommandCramp::~InInvalCommandCramp() {
    if (m_command) {
        InCommandHandover::NoteGone(m_command);
        delete m_command;
    }
}

void InInvalCommandCramp::Undo() {
    if (m_command && m_command->GetImpl())
        (void)m_command->GetImpl()->Undo();
}

void InInvalCommandCramp::Redo() {
    if (m_command && m_command->GetImpl())
        (void)m_command->GetImpl()->Redo();
}
