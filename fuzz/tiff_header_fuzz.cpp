// TIFF headers: directories, resolution, samples, software and Photoshop resources, then the
// clipping polygons and a JPEG splice of the resources found.
#include "header_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > (1u << 20))
        return 0;
    static const uint8_t jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0,  16, 'J', 'F', 'I', 'F',  0,
                                   1,    2,    1,    0,    72, 0,  72,  0,   0,   0xFF, 0xD9};
    IMBmp &bitmap = headerfuzz::ImageBitmap();
    ByteStream stream(static_cast<const void *>(data), static_cast<int32_t>(size));
    const int32_t rc = bitmap.ReadTiffInfo(stream, true, true);
    headerfuzz::Require(rc == 0 || rc == ZTErr::FILE_NOOPEN);
    headerfuzz::CheckResources(bitmap, jpeg, sizeof jpeg);
    return 0;
}
