// The key under which the raster scanners file what they find: one instance number (a layout
// instance or a raster instance, as the scanner reads).
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class LayoutInstance : public ZTObject {
public:
    static constexpr int32_t kClassId = 9038;

    LayoutInstance() = default;
    explicit LayoutInstance(int32_t number) : m_number(number) {}
    LayoutInstance(const LayoutInstance &other) : ZTObject(other), m_number(other.m_number) {}
    LayoutInstance &operator=(const LayoutInstance &other) {
        m_number = other.m_number;
        return *this;
    }
    ~LayoutInstance() override = default;

    int32_t GetClassId() const override { return kClassId; }
    // By class id first, then by the number.
    int32_t Compare(const ZTObject &other) const override;
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_number; }

    int32_t GetNumber() const { return m_number; }

private:
    int32_t m_number = 0;
};
