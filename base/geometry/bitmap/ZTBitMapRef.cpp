#include "base/geometry/bitmap/ZTBitMapRef.h"

#include "base/geometry/bitmap/ZTBitMap.h"

void ZTBitMapRef::Attach(ZTBitMap *bitmap) {
    m_bitmap = bitmap;
    if (bitmap)
        ++bitmap->m_refCount;
}

void ZTBitMapRef::Release() {
    if (!m_bitmap)
        return;
    if (m_bitmap->m_refCount > 0)
        --m_bitmap->m_refCount;
    if (m_bitmap->m_refCount == 0)
        delete m_bitmap;
}

IZentBitmap *ZTBitMapRef::GetImage() const {
    return m_bitmap ? m_bitmap->GetImage() : nullptr;
}

void ZTBitMapRef::GetSize(int32_t &width, int32_t &height) const {
    width = 0;
    height = 0;
    if (m_bitmap)
        m_bitmap->GetSize(width, height);
}

bool ZTBitMapRef::IsEmpty() const {
    int32_t w = 0, h = 0;
    GetSize(w, h);
    return w == 0 || h == 0;
}
