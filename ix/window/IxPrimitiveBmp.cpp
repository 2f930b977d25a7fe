#include "ix/window/IxPrimitiveBmp.h"

#include <new>

IxPrimitiveBmp::IxPrimitiveBmp(const ZTRealRect &frame, int32_t value) : IxPrimitive(frame), m_value(value) {
    MakeImpl(kIxPrimitiveBmp);
}

IxPrimitiveBmp::IxPrimitiveBmp(const ZTRealRect &frame, const ZTBitMapRef &bitmap, int32_t value)
    : IxPrimitive(frame), m_value(value) {
    m_bitmap.Attach(bitmap.GetBitMap());
    MakeImpl(kIxPrimitiveBmp);
}

IxPrimitiveBmp::IxPrimitiveBmp(const IxPrimitiveBmp &other)
    : IxPrimitive(other), m_settingA(other.m_settingA), m_settingB(other.m_settingB), m_tint(other.m_tint),
      m_value(other.m_value) {
    m_bitmap.Attach(other.m_bitmap.GetBitMap());
    MakeImpl(kIxPrimitiveBmp);
}

IxPrimitiveBmp::~IxPrimitiveBmp() {
    m_bitmap.Release();
    m_bitmap.Detach();
}

IxPrimitive *IxPrimitiveBmp::Clone() const {
    return new (std::nothrow) IxPrimitiveBmp(*this);
}

void IxPrimitiveBmp::SetBitmap(const ZTBitMapRef &bitmap) {
    if (bitmap.GetBitMap() == m_bitmap.GetBitMap())
        return;
    m_bitmap.Release();
    m_bitmap.Detach();
    m_bitmap.Attach(bitmap.GetBitMap());
}
