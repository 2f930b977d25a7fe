// What the image header fuzz targets share: a bitmap that holds an image (so that clipping
// paths are computed), and the checks that follow every read of resources.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/IMBmp.h"
#include "base/geometry/bitmap/IRBList.h"
#include "base/geometry/bitmap/ImageResource.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace headerfuzz {

// One worker thread: the fuzzer's process stays single-threaded.
inline IMBmp &ImageBitmap() {
    static IMBmp *bitmap = [] {
        setenv("MAGICK_THREAD_LIMIT", "1", 0);
        setenv("OMP_NUM_THREADS", "1", 0);
        return new IMBmp(64, 48, 65535, 65535, 65535);
    }();
    return *bitmap;
}

inline void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Clipping polygons of whatever resources the bitmap holds, and a splice of them into a JPEG,
// which must add exactly the segments' size.
inline void CheckResources(IMBmp &bitmap, const uint8_t *jpeg, size_t jpegSize) {
    PolygonArr polygons;
    bitmap.GetClippingPolygons(polygons);
    for (int32_t i = 0; i < polygons.GetCount(); ++i)
        Require(polygons.GetAt(i)->GetCount() >= 3);

    const IRBList *resources = bitmap.GetResources();
    const int64_t s = resources ? resources->GetTotalLength() : 0;
    const int64_t capacity = static_cast<int64_t>(jpegSize) + s + 18 * ((s + 31999) / 32000);
    std::vector<uint8_t> target(static_cast<size_t>(capacity) + 1);
    ByteStream in(static_cast<const void *>(jpeg), static_cast<int32_t>(jpegSize));
    ByteStream out(static_cast<void *>(target.data()), static_cast<int32_t>(target.size()));
    const int32_t rc = bitmap.InsertPhotoshopResources(in, out);
    Require(rc == 0 || rc == ZTErr::FILE_NOOPEN);
    Require(rc != 0 || out.position == capacity);
}

} // namespace headerfuzz
