#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

// A value class made from ValueObject: class id and clone by the copy constructor.
template <class Self, int32_t ClassId, class Key, class Row> class ValueObjectOf : public ValueObject<Key, Row> {
public:
    static constexpr int32_t kClassId = ClassId;
    using ValueObject<Key, Row>::ValueObject;

    int32_t GetClassId() const override { return ClassId; }
    // Null when memory runs out.
    ZTObject *Clone() const override { return new Self(static_cast<const Self &>(*this)); }
};
