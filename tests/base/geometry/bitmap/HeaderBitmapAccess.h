// The caches that the header readers fill (resolution, bits per pixel) are private to the
// bitmap and only reach callers through later steps of a load. The tests read them directly,
// through member pointers named in explicit instantiations (where access rules do not apply).
#pragma once

#include "base/geometry/bitmap/IMBmp.h"
#include "base/geometry/bitmap/IRBList.h"
#include "base/geometry/bitmap/ImageResource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hdrtest {

template <typename Tag, typename Tag::type Member> struct ExposeMember {
    friend typename Tag::type Pointer(Tag) { return Member; }
};

struct ResolutionXTag {
    using type = int32_t IMBmp::*;
    friend type Pointer(ResolutionXTag);
};
struct ResolutionYTag {
    using type = int32_t IMBmp::*;
    friend type Pointer(ResolutionYTag);
};
struct BitsPerPixelTag {
    using type = int16_t IMBmp::*;
    friend type Pointer(BitsPerPixelTag);
};

template struct ExposeMember<ResolutionXTag, &IMBmp::m_resolutionX>;
template struct ExposeMember<ResolutionYTag, &IMBmp::m_resolutionY>;
template struct ExposeMember<BitsPerPixelTag, &IMBmp::m_bitsPerPixel>;

inline int32_t &CachedResolutionX(IMBmp &b) {
    return b.*Pointer(ResolutionXTag{});
}
inline int32_t &CachedResolutionY(IMBmp &b) {
    return b.*Pointer(ResolutionYTag{});
}
inline int16_t &CachedBitsPerPixel(IMBmp &b) {
    return b.*Pointer(BitsPerPixelTag{});
}

// The ids of the resources the bitmap kept, in order.
inline std::vector<uint16_t> ResourceIds(const IMBmp &bmp) {
    std::vector<uint16_t> ids;
    const IRBList *list = bmp.GetResources();
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        ids.push_back(list->GetAt(i)->GetId());
    return ids;
}

// The kept resources' blocks, one after the other.
inline std::vector<uint8_t> ResourceBytes(const IMBmp &bmp) {
    std::vector<uint8_t> all;
    const IRBList *list = bmp.GetResources();
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        all.insert(all.end(), list->GetAt(i)->block, list->GetAt(i)->block + list->GetAt(i)->totalLength);
    return all;
}

// The creator text, each UTF-16 unit taken as one 8-bit character (the tests use ASCII).
inline std::string Creator(const IMBmp &bmp) {
    std::string out;
    const ZTWString &c = bmp.GetCreator();
    for (int32_t i = 0; i < c.GetLength(); ++i)
        out.push_back(static_cast<char>(c.GetAt(i)));
    return out;
}

} // namespace hdrtest
