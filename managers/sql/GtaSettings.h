// What article tagging keeps in the object cache between writes: the tagging attributes named
// by the central configuration (one list for the session) and, per project type, the settings
// its articles are tagged by. Both are no table rows; each lives under a key of its own class.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>
#include <map>

// Every instance is the same key: there is one attribute list.
class GtaAttributeListKey : public ZTObject {
public:
    static constexpr int32_t kClassId = 4590;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t Compare(const ZTObject &other) const override;
    ZTObject *Clone() const override { return new GtaAttributeListKey; }
    int32_t HashValue() const override { return 31; }
};

class GtaAttributeList : public ZTObject {
public:
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return GtaAttributeListKey::kClassId; }
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return 31; }

    char16_t GetDelimiter() const { return m_delimiter; }
    void SetDelimiter(char16_t delimiter) { m_delimiter = delimiter; }
    // Records the field type's project type and name.
    int32_t AddAttribute(int32_t fieldType, int32_t projectType, const ZTWString &name);
    // 0 when the field type is no tagging attribute.
    int32_t ProjectTypeOf(int32_t fieldType) const;
    // Empties out, then the key and name of every field type of the project type, by key.
    int32_t AttributesOfType(int32_t projectType, LBArray2 &out) const;

private:
    struct Attribute {
        int32_t projectType;
        ZTWString name;
    };
    char16_t m_delimiter = 0;
    std::map<int32_t, Attribute> m_attributes;
};

class GtaArticleSettingsKey : public ZTObject {
public:
    static constexpr int32_t kClassId = 4589;

    explicit GtaArticleSettingsKey(int32_t projectType) : m_projectType(projectType) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t Compare(const ZTObject &other) const override;
    ZTObject *Clone() const override { return new GtaArticleSettingsKey(m_projectType); }
    int32_t HashValue() const override { return m_projectType; }

private:
    int32_t m_projectType;
};

class GtaArticleSettings : public ZTObject {
public:
    explicit GtaArticleSettings(int32_t projectType) : m_projectType(projectType) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return GtaArticleSettingsKey::kClassId; }
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_projectType; }

    char16_t GetDelimiter() const { return m_delimiter; }
    void SetDelimiter(char16_t delimiter) { m_delimiter = delimiter; }
    int32_t AddAttribute(int32_t fieldType, const ZTWString &name);
    // Empty when the field type is not one of the project type's tagging attributes.
    ZTWString GetAttributeName(int32_t fieldType) const;

private:
    int32_t m_projectType;
    char16_t m_delimiter = 0;
    std::map<int32_t, ZTWString> m_names;
};
