/*
 * Carries a box's name and count as one storage record. IxBoxNameUtils fills it in SetBoxName and
 * reads it back in GetBoxName and FindBoxByName; the record itself moves through ReadMembers and
 * WriteMembers.
 */
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IxReader;
class IxWriter;

// A box's name and its count. Only the name decides whether the slug carries anything.
class IxBoxNameSlug : public IxStorageData {
public:
    IxBoxNameSlug();
    IxBoxNameSlug(const ZTWString &name, int16_t count);
    IxBoxNameSlug(const IxBoxNameSlug &other) = default;
    IxBoxNameSlug &operator=(const IxBoxNameSlug &other) = default;
    ~IxBoxNameSlug() override;

    bool IsDefault() const override;
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int16_t GetCount() const { return m_count; }
    void SetCount(int16_t count) { m_count = count; }

private:
    ZTWString m_name;
    // Sixteen bits wide, so SetBoxName narrows its 32-bit count to this and GetBoxName widens it
    // again.
    int16_t m_count = 0;
};
