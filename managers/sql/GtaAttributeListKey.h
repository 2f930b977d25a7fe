#pragma once

#include "base/core/object/ZTObject.h"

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
