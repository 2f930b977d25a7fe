// The payload of the messages that name one object by its key and a second key (a catalogue
// variant, or 0 where the key alone names the object): two int32 values, in this order. The
// storage type is the message number.
#pragma once

#include "ix/storage/IxStorageData.h"

#include <cstdint>

class KeyMessage : public IxStorageData {
public:
    explicit KeyMessage(int32_t type, int32_t key = 0, int32_t secondKey = 0)
        : IxStorageData(type), m_key(key), m_secondKey(secondKey) {}

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    int32_t m_key;
    int32_t m_secondKey;
};
