// The payload of a list-box list: its entries, each a key and a text, written as the entry
// count and then each key with its text.
#pragma once

#include "base/core/container/LBArray2.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class LBArrayMessage : public IxStorageData {
public:
    explicit LBArrayMessage(int32_t type) : IxStorageData(type) {}
    LBArrayMessage(int32_t type, const LBArray2 &list);
    LBArrayMessage(const LBArrayMessage &) = delete;
    LBArrayMessage &operator=(const LBArrayMessage &) = delete;

    // Appends the entries read; the payload is read fresh.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    LBArray2 m_list;
};
