// JPEG headers: JFIF, Exif, Photoshop segments and frames; then the clipping polygons and a
// splice of the resources found into the same bytes taken as JPEG output.
#include "header_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > (1u << 20))
        return 0;
    IMBmp &bitmap = headerfuzz::ImageBitmap();
    ByteStream stream(static_cast<const void *>(data), static_cast<int32_t>(size));
    const int32_t rc = bitmap.ReadJpegInfo(stream);
    headerfuzz::Require(rc == 0 || rc == ZTErr::FILE_NOOPEN || rc == ZTErr::DATA_FORMUNSUPP);
    headerfuzz::CheckResources(bitmap, data, size);
    return 0;
}
