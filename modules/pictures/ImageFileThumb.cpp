/*
 * Keeps a file's name and owner with a counted bitmap reference; clones and callers get references
 * of their own to the same bitmap.
 */
#include "modules/pictures/ImageFileThumb.h"

#include <cstdint>
#include <new>

ImageFileThumb::ImageFileThumb(const void *owner, const ZTWString &fileName, const ZTBitMapRef &thumbnail)
    : m_owner(owner), m_fileName(fileName) {
    m_thumbnail.Attach(thumbnail.GetBitMap());
}

ImageFileThumb::~ImageFileThumb() {
    m_thumbnail.Release();
    m_thumbnail.Detach();
}

ZTObject *ImageFileThumb::Clone() const {
    return new (std::nothrow) ImageFileThumb(m_owner, m_fileName, m_thumbnail);
}

// The owner's address folded to 32 bits: a key in memory only, never stored.
int32_t ImageFileThumb::HashValue() const {
    // The two halves of the address are XORed: 0x100000010 gives 0x11, so different owners can
    // share a value.
    const auto address = reinterpret_cast<uintptr_t>(m_owner);
    return static_cast<int32_t>(static_cast<uint32_t>(address ^ (address >> 32)));
}

void ImageFileThumb::GetThumbnail(ZTBitMapRef &out) const {
    // What out held before is given up first.
    out.Release();
    out.Detach();
    out.Attach(m_thumbnail.GetBitMap());
}
