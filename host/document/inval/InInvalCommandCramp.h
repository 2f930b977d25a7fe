// Undoes and redoes one framework command through its implementation; owns the command.
#pragma once

#include "host/document/inval/IInInvalCramp.h"

class IxCommand;

class InInvalCommandCramp : public IInInvalCramp {
public:
    explicit InInvalCommandCramp(IxCommand *command) : m_command(command) {}
    // Deletes the command.
    ~InInvalCommandCramp() override;
    InInvalCommandCramp(const InInvalCommandCramp &) = delete;
    InInvalCommandCramp &operator=(const InInvalCommandCramp &) = delete;

    // The command's state becomes undone or redone; a failure stays in its error field and is
    // shown at once.
    void Undo() override;
    void Redo() override;
    void AfterUndo() override {}
    void AfterRedo() override {}

    IxCommand *GetCommand() const { return m_command; }

private:
    IxCommand *m_command;
};
