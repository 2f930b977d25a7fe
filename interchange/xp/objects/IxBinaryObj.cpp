/*
 * Keeps uninterpreted bytes in a ZTBinary and offers them for storage through m_value, a struct
 * bound to the object it sits in. The factory routines create, copy and compare such objects.
 */
#include "interchange/xp/objects/IxBinaryObj.h"

#include <cstring>
#include <new>

IxBinaryObj::IxBinaryObj() : m_value(*this) {}

// m_value is bound to the new object; taking over the other's would read and write the other's
// bytes.
IxBinaryObj::IxBinaryObj(const IxBinaryObj &other) : IIxInlineObj(), m_value(*this) {
    m_data.Assign(&other.m_data);
}

IxBinaryObj::~IxBinaryObj() = default;

int32_t IxBinaryObj::Clear() {
    return m_data.Clear();
}

bool IxBinaryObj::IsEmpty() const {
    return m_data.GetSize() == 0;
}

bool IxBinaryObj::IsEqual(const IxBinaryObj &other) const {
    const uint32_t n = m_data.GetSize();
    if (n != other.m_data.GetSize())
        return false;
    // Two empty objects are equal without asking memcmp, which must not be given a null pointer
    // even for a length of 0.
    return n == 0 || std::memcmp(m_data.GetData(), other.m_data.GetData(), n) == 0;
}

IxInlineObjFactory::Routines IxBinaryObjInlineRoutines() {
    IxInlineObjFactory::Routines routines;
    routines.create = []() -> IIxInlineObj * { return new (std::nothrow) IxBinaryObj(); };
    routines.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
        return new (std::nothrow) IxBinaryObj(static_cast<const IxBinaryObj &>(source));
    };
    routines.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
        return static_cast<const IxBinaryObj &>(a).IsEqual(static_cast<const IxBinaryObj &>(b));
    };
    return routines;
}
