// The object through which the host's command of the plug-in's command class (and the undo
// records) call a framework command. It holds nothing of the host, so it lives beside the command;
// the host command keeps it once the command has been handed over. A command and its
// implementation own each other: deleting either deletes the other once.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxCommand;

class IxCommandImpl {
public:
    explicit IxCommandImpl(IxCommand *command) : m_command(command) {}
    // Slot 0: deletes the command when it is still attached.
    virtual ~IxCommandImpl();
    IxCommandImpl(const IxCommandImpl &) = delete;
    IxCommandImpl &operator=(const IxCommandImpl &) = delete;

    // Slots 1 to 3: 0 when detached, else the command's Do, Undo or Redo; a non-zero result is
    // also stored in the command's error field.
    [[nodiscard]] virtual int32_t Do();
    [[nodiscard]] virtual int32_t Undo();
    [[nodiscard]] virtual int32_t Redo();

    // The command's name; empty when detached.
    ZTWString GetName() const;
    IxCommand *GetCommand() const { return m_command; }
    // Forgets the command without deleting it (the command is being deleted).
    void Detach() { m_command = nullptr; }

private:
    IxCommand *m_command;
};
