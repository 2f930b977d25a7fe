// Photoshop image resources read one after another from raw bytes, every path segment asked
// for; then the PSD and PDF creator readers on the same bytes.
#include "header_fuzz_support.h"

// Walks the input as a chain of image resources, querying and copying each one, then hands the
// same bytes to two creator readers. An empty input skips the walk but still reaches those
// readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > (1u << 20))
        return 0;
    ByteStream stream(static_cast<const void *>(data), static_cast<int32_t>(size));
    int64_t remaining = static_cast<int64_t>(size);
    while (remaining > 0) {
        ImageResource resource;
        const int32_t consumed = resource.ReadNext(stream);
        // At least one byte must be consumed each time, or the loop would not end.
        headerfuzz::Require(consumed >= 1 && consumed <= remaining);
        remaining -= consumed;
        headerfuzz::Require(!resource.block ||
                            (resource.dataOffset >= 12 && resource.dataOffset <= resource.totalLength));
        resource.GetName();
        resource.GetHorizontalResolution();
        resource.GetVerticalResolution();
        const int32_t subpaths = resource.CountSubpaths();
        // Runs one past the last subpath on purpose, so an index out of range is asked for even
        // when there are none.
        for (int32_t k = 0; k <= subpaths; ++k) {
            const int32_t segments = resource.GetSegmentCount(k);
            for (int32_t l = 0; l < segments; ++l) {
                ZTPair a, b, c, d;
                if (!resource.GetSegment(k, l, a, b, c, d))
                    break;
            }
        }
        ImageResource copy(resource);
        headerfuzz::Require(copy.totalLength == resource.totalLength || !copy.block);
    }
    IMBmp &bitmap = headerfuzz::ImageBitmap();
    ByteStream again(static_cast<const void *>(data), static_cast<int32_t>(size));
    headerfuzz::Require(bitmap.ReadPsdCreator(again) != ZTErr::ALLOCERR);
    // The PSD reader may have moved the position, so the stream is rewound for the PDF reader.
    again.Seek(0);
    headerfuzz::Require(bitmap.ReadPdfCreator(again) != ZTErr::ALLOCERR);
    return 0;
}
