#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "managers/sql/GtaArticleSettingsKey.h"

#include <cstddef>
#include <cstdint>

class GtaArticleSettings : public ZTObject {
public:
    explicit GtaArticleSettings(int32_t keyValue) : m_keyValue(keyValue) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return GtaArticleSettingsKey::kClassId; }
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return m_keyValue; }

    char16_t GetDelimiter() const { return m_delimiter; }
    void SetDelimiter(char16_t delimiter) { m_delimiter = delimiter; }
    // 0 or 0x70019.
    int32_t AddTag(int32_t attributeKey, const ZTWString &name);
    // Empty for an attribute without a tag.
    ZTWString GetTagName(int32_t attributeKey) const;

private:
    int32_t m_keyValue;
    LBArray2 m_tags; // by key ascending from the first tag on
    char16_t m_delimiter = 0;
};
