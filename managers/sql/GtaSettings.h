// What article tagging keeps in the object cache between writes: the tagging attributes named
// by the central configuration (one list for the session: attribute key to a value, the
// attribute's project type, with the attributes' names) and, per value, the tags its articles
// are tagged by. Both are no table rows; each lives under a key of its own class, which shares
// class id and hash value with it so that the cache finds it under a key object.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>

// Every instance is the same key: there is one attribute list.
class GtaAttributeListKey : public ZTObject {
public:
    static constexpr int32_t kClassId = 4590;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    // The class ids' difference, at equal ids the hash values'.
    int32_t Compare(const ZTObject &other) const override;
    ZTObject *Clone() const override { return new GtaAttributeListKey; }
    int32_t HashValue() const override { return 31; }
};

class GtaAttributeList : public ZTObject {
public:
    GtaAttributeList();

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return GtaAttributeListKey::kClassId; }
    // Never copied: the cache holds the one list.
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return 31; }

    char16_t GetDelimiter() const { return m_delimiter; }
    void SetDelimiter(char16_t delimiter) { m_delimiter = delimiter; }
    // Sets the attribute's value (a key already present gets the new one) and appends its name.
    int32_t AddAttribute(int32_t attributeKey, int32_t value, const ZTWString &name);
    // 0 for an attribute that is not in the list.
    int32_t GetValue(int32_t attributeKey) const;
    // Empties out, then the key and name of every named attribute of the value, by key (a key
    // named more than once with the name it was first given).
    int32_t GetAttributesOfValue(int32_t value, LBArray2 &out) const;

private:
    ZTKeyValueMap m_values;
    LBArray2 m_names; // by key ascending
    char16_t m_delimiter = 0;
};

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

// The class ids' difference, at equal ids the hash values' (clamped to 32 bits).
int32_t CompareGtaKeys(const ZTObject &a, const ZTObject &b);
