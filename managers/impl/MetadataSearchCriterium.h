// One condition of the image search on the metadata tags of images: a tag pattern, a value
// and how the tag's value compares with it.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class MetadataSearchCriterium : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4569;
    // The comparisons; any other value compares nothing.
    enum : int32_t { kEqual = 1, kContains = 2, kBeginsWith = 3, kEndsWith = 4, kGreater = 5, kLess = 6 };

    MetadataSearchCriterium(ZTUnknown *context, const ZTWString &tagName, const ZTWString &value, int32_t op,
                            int32_t ignoreCase)
        : m_context(context), m_tagName(tagName), m_value(value), m_operator(op), m_ignoreCase(ignoreCase) {}
    MetadataSearchCriterium(const MetadataSearchCriterium &other) = default;
    MetadataSearchCriterium &operator=(const MetadataSearchCriterium &other) = default;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    // Everything but the context, which stays the target's own.
    void Assign(const MetadataSearchCriterium &other) {
        if (&other == this)
            return;
        m_tagName = other.m_tagName;
        m_value = other.m_value;
        m_operator = other.m_operator;
        m_ignoreCase = other.m_ignoreCase;
    }

    int32_t GetClassId() const override { return kClassId; }
    // All criteria hash alike.
    int32_t HashValue() const override { return kClassId; }
    ZTObject *Clone() const override { return new MetadataSearchCriterium(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context ? m_context->QueryInterface(id) : nullptr; }

    const ZTWString &GetTagName() const { return m_tagName; }
    const ZTWString &GetValue() const { return m_value; }
    int32_t GetOperator() const { return m_operator; }
    int32_t GetIgnoreCase() const { return m_ignoreCase; }

private:
    ZTUnknown *m_context; // not owned
    ZTWString m_tagName;
    ZTWString m_value;
    int32_t m_operator;
    int32_t m_ignoreCase;
};
