// The payload of several objects dragged at once: a copy of their keys, then an extra value.
// A key array travels as its count and then each key.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class KeyArrMessage : public IxStorageData {
public:
    explicit KeyArrMessage(int32_t type) : IxStorageData(type) {}
    KeyArrMessage(int32_t type, const ZTKeyArr &keys, int32_t extra);
    KeyArrMessage(const KeyArrMessage &) = delete;
    KeyArrMessage &operator=(const KeyArrMessage &) = delete;

    // Appends the keys read; the payload is read fresh.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    // A key array on the stream, for every payload that carries one. Reading appends; a negative
    // count is a broken stream (0x70035).
    [[nodiscard]] static int32_t ReadKeys(IxReader &reader, ZTKeyArr &keys);
    [[nodiscard]] static int32_t WriteKeys(IxWriter &writer, const ZTKeyArr &keys);

    ZTKeyArr m_keys;
    int32_t m_extra = 0;
};
