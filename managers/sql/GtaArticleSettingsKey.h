#pragma once

#include "base/core/object/ZTObject.h"

#include <cstddef>
#include <cstdint>

class GtaArticleSettingsKey : public ZTObject {
public:
    static constexpr int32_t kClassId = 4589;

    explicit GtaArticleSettingsKey(int32_t keyValue) : m_keyValue(keyValue) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    // As GtaAttributeListKey::Compare.
    int32_t Compare(const ZTObject &other) const override;
    ZTObject *Clone() const override { return new GtaArticleSettingsKey(m_keyValue); }
    int32_t HashValue() const override { return m_keyValue; }

private:
    int32_t m_keyValue;
};
