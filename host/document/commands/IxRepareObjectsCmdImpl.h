// The work behind "Repair all objects": storage of deleted page items, registry entries of
// deleted objects and mark items that sit in no text, removed from the command's document.
#pragma once

#include <cstdint>

class IxRepareObjectsCmd;

class IxRepareObjectsCmdImpl {
public:
    explicit IxRepareObjectsCmdImpl(IxRepareObjectsCmd *command) : m_command(command) {}
    IxRepareObjectsCmdImpl(const IxRepareObjectsCmdImpl &) = delete;
    IxRepareObjectsCmdImpl &operator=(const IxRepareObjectsCmdImpl &) = delete;
    virtual ~IxRepareObjectsCmdImpl() = default;

    // The first failing host command's code.
    virtual int32_t Do();
    virtual int32_t Undo() { return 0; }
    virtual int32_t Redo() { return 0; }

private:
    IxRepareObjectsCmd *m_command;
};
