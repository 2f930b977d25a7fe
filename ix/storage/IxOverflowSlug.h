#pragma once

#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IxReader;
class IxWriter;

// The text-overflow marker of a text frame. Its presence is the information: the record is
// the type alone, and the state given at construction is not stored (a slug read back keeps
// its own).
class IxOverflowSlug : public IxStorageData {
public:
    explicit IxOverflowSlug(int32_t state = 0);
    IxOverflowSlug(const IxOverflowSlug &other) = default;
    IxOverflowSlug &operator=(const IxOverflowSlug &other) = default;
    ~IxOverflowSlug() override;

    bool IsDefault() const override;
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    int32_t GetState() const { return m_state; }

private:
    int32_t m_state;
};
