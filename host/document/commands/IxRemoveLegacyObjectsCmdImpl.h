// The work behind "Delete all legacy objects": its parameters, a creator code kept with its bytes
// in reading order and five flags. On this host there are no legacy objects to remove.
#pragma once

#include <array>
#include <cstdint>

class IxRemoveLegacyObjectsCmd;

class IxRemoveLegacyObjectsCmdImpl {
public:
    explicit IxRemoveLegacyObjectsCmdImpl(IxRemoveLegacyObjectsCmd *command) : m_command(command) {}
    IxRemoveLegacyObjectsCmdImpl(const IxRemoveLegacyObjectsCmdImpl &) = delete;
    IxRemoveLegacyObjectsCmdImpl &operator=(const IxRemoveLegacyObjectsCmdImpl &) = delete;
    virtual ~IxRemoveLegacyObjectsCmdImpl() = default;

    virtual int32_t Do() { return 0; }
    virtual int32_t Undo() { return 0; }
    virtual int32_t Redo() { return 0; }

    // 'ABCD' keeps the bytes 'A', 'B', 'C', 'D' in that order whatever the machine's byte order.
    void SetCreatorCode(int32_t code);
    const std::array<uint8_t, 4> &GetCreatorBytes() const { return m_creator; }
    // Options 1 to 5; others are ignored.
    void SetOption(int32_t which, int32_t value);
    int32_t GetOption(int32_t which) const;
    IxRemoveLegacyObjectsCmd *GetCommand() const { return m_command; }

private:
    IxRemoveLegacyObjectsCmd *m_command;
    std::array<uint8_t, 4> m_creator{};
    std::array<int32_t, 5> m_options{};
};
