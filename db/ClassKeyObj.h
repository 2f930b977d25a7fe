// The hash key that stands for one class id or interface id: it keys the object factory and
// the manager registry of the data layer.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstddef>
#include <cstdint>

class ClassKeyObj : public ZTObject {
public:
    static constexpr int32_t kClassId = 16;

    explicit ClassKeyObj(int32_t id = 0) : m_id(id) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    // Keys of other classes order by class id first, equal keys by the held id.
    int32_t Compare(const ZTObject &other) const override;
    ClassKeyObj *Clone() const override;
    int32_t HashValue() const override { return m_id; }

    int32_t GetId() const { return m_id; }

private:
    int32_t m_id;
};
