// Reference-counted interface root: objects found by interface id.
#pragma once

#include <cstdint>

#include "base/core/object/ZTObject.h"

class ZTUnknown : public ZTObject {
public:
    virtual ZTUnknown* QueryInterface(int32_t id) = 0;
    virtual void AddRef() { ++m_count; }
    virtual int Release() { return DecrementCount(1); }

    // Never deletes: the creator owns the object. The count never goes below 0.
    int DecrementCount(int32_t n) {
        m_count -= n;
        if (m_count < 0)
            m_count = 0;
        return m_count == 0 ? 1 : 0;
    }
};
