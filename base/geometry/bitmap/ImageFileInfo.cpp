/*
 * Finds the size, resolution and depth of an image file without keeping a bitmap. ImageMagick
 * pings the file's bytes first; if that fails, a scratch IMBmp tries the EPS header and then
 * either a Photoshop conversion or the DOS EPS preview. All outputs are zeroed before the file is
 * opened, so the early exits leave defined values.
 */
#include "base/geometry/bitmap/ImageFileInfo.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/BitmapFileCloser.h"
#include "base/geometry/bitmap/BitmapSupport.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/EpsImageInfo.h"
#include "base/geometry/bitmap/IMBmp.h"
#include "platform/sys/Memory.h"

#include <Magick++.h>

#include <cstring>
#include <memory>

namespace {

// Millimetres of a pixel count; 0 without a resolution to go by.
double Millimetres(int32_t pixels, int32_t resolution) {
    // The cast comes first so that the division keeps its fraction: 100 pixels at 300 dots per
    // inch give 0.333 inch, or about 8.47 mm.
    return resolution > 0 ? static_cast<double>(pixels) / resolution * 25.4 : 0.0;
}

} // namespace

bool IsPdfStream(ByteStream &stream) {
    const int32_t position = stream.position;
    char head[4] = {};
    const int32_t got = stream.ReadBytes(head, 4);
    // Put back even after a short read, so that the caller's next reader sees the same bytes.
    stream.Seek(position);
    return got == 4 && std::memcmp(head, "%PDF", 4) == 0;
}

bool IsPostScriptFile(const char *path) {
    BitmapFileCloser file{BitmapOpenFile(path, "rb")};
    if (!file.file)
        return false;
    char head[11] = {};
    // A file shorter than the 11 bytes fails on the count, before the comparison.
    return std::fread(head, 1, sizeof head, file.file) == sizeof head && std::memcmp(head, "%!PS-Adobe-", 11) == 0;
}

int32_t GetImageFileInfo(const char *path, int32_t &width, int32_t &height, int32_t &resolutionX, int32_t &resolutionY,
                         int16_t &bitsPerPixel, double &widthMM, double &heightMM, int32_t allowPhotoshop,
                         int32_t skipPdf) {
    width = height = resolutionX = resolutionY = 0;
    bitsPerPixel = 0;
    widthMM = heightMM = 0;

    // A file that does not open gives 0 with all outputs 0, so callers have to look at the size as
    // well as the result.
    BitmapFileCloser file{BitmapOpenFile(path, "rb")};
    if (!file.file)
        return 0;

    bool read = false;
    try {
        uint8_t *bytes = nullptr;
        int32_t length = 0;
        const int32_t rc = BitmapReadOpenFile(file.file, bytes, length);
        // Freed on every way out: ImageMagick throws on a damaged header.
        const std::unique_ptr<uint8_t, void (*)(void *)> held(bytes, psys::Free);
        Magick::Image image;
        read = rc == 0 && BitmapPing(image, bytes, static_cast<std::size_t>(length));
        if (read) {
            if (image.columns() == 0 || image.rows() == 0)
                return ZTErr::ALLOCERR;
            BitmapImageDensity(image, resolutionX, resolutionY);
            width = static_cast<int32_t>(image.columns());
            height = static_cast<int32_t>(image.rows());
            widthMM = Millimetres(width, resolutionX);
            heightMM = Millimetres(height, resolutionY);
            bitsPerPixel = BitmapImageBitsPerPixel(image);
            return 0;
        }
    } catch (...) {
        read = false;
    }

    // Not an image ImageMagick reads for the system: the system's own readers decide.
    ByteStream stream(file.file);
    // The whole file was read through this same handle above, so it has to be rewound.
    stream.Seek(0);
    if (skipPdf && IsPdfStream(stream))
        return 0;
    IMBmp scratch;
    EpsImageInfo info{};
    int32_t r = scratch.ReadEpsHeader(stream, &info);
    // The header reader has moved the stream, and the preview reader below needs it at the start.
    stream.Seek(0);
    if (r == 0) {
        width = info.width;
        height = info.height;
        resolutionX = info.resolutionX;
        resolutionY = info.resolutionY;
        bitsPerPixel = info.bitsPerPixel;
    } else {
        // The flag picks one way, not an order: with allowPhotoshop the embedded preview is not
        // read here, even when the conversion fails.
        r = allowPhotoshop ? scratch.ConvertWithPhotoshop(path) : scratch.ReadDosEpsPreview(stream);
        if (r == 0) {
            scratch.GetSize(width, height);
            scratch.GetResolution(resolutionX, resolutionY);
            scratch.GetBitsPerPixel(bitsPerPixel);
        }
    }
    // Serves both fallbacks; after a failure the size and resolution are still 0, and so are the
    // millimetres.
    widthMM = Millimetres(width, resolutionX);
    heightMM = Millimetres(height, resolutionY);
    return r;
}
