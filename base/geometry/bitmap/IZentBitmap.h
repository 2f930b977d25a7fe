// IZentBitmap: the class library's image object. One raster image with its file format,
// resolution, JPEG quality and bit depth; it loads from a file or from memory, scales, encodes
// and hands out raw pixels. A bitmap value (ZTBitMap) owns exactly one of them.
#pragma once

#include <cstddef>
#include <cstdint>

class ZTBinary;

// Format ids of GetFormat, SetFormat, GetEncodedSize, Encode and SaveFile. 1 writes as 0, 7 to
// 10 write as 6; 12, 13 and unknown ids write as PNG.
constexpr int32_t ZENTBITMAP_FORMAT_BMP = 0;
constexpr int32_t ZENTBITMAP_FORMAT_BMP2 = 1;
constexpr int32_t ZENTBITMAP_FORMAT_GIF = 2;
constexpr int32_t ZENTBITMAP_FORMAT_JPEG = 3;
constexpr int32_t ZENTBITMAP_FORMAT_PICT = 4;
constexpr int32_t ZENTBITMAP_FORMAT_PNG = 5;
constexpr int32_t ZENTBITMAP_FORMAT_TIFF = 6;
constexpr int32_t ZENTBITMAP_FORMAT_EPS = 11;
constexpr int32_t ZENTBITMAP_FORMAT_EPS_PREVIEW = 13;
constexpr int32_t ZENTBITMAP_FORMAT_RGBA = 14;
constexpr int32_t ZENTBITMAP_FORMAT_PNG8 = 15;
constexpr int32_t ZENTBITMAP_FORMAT_PNG24 = 16;
constexpr int32_t ZENTBITMAP_FORMAT_PNG32 = 17;

class IZentBitmap {
public:
    IZentBitmap() = default;
    IZentBitmap(const IZentBitmap &) = delete;
    IZentBitmap &operator=(const IZentBitmap &) = delete;
    virtual ~IZentBitmap();

    // Image objects come from the library's allocator: `new` gives null when memory runs out
    // (or a test injects a failure) instead of throwing.
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    // Pixels; 0 and 0 for an empty image. Result 0.
    virtual int32_t GetSize(int32_t &width, int32_t &height) = 0;
    // Fits the image into the box, keeping its aspect ratio, always from the loaded pixels.
    [[nodiscard]] virtual int32_t Resize(int32_t width, int32_t height) = 0;
    virtual int32_t GetSizeMM(double &width, double &height) = 0;
    virtual int32_t Clear() = 0;
    virtual bool IsValid() = 0;
    [[nodiscard]] virtual int32_t CopyFrom(IZentBitmap *source) = 0;
    [[nodiscard]] virtual int32_t LoadMemory(const void *bytes, int32_t length) = 0;
    // Length of the image encoded in its current format.
    virtual int32_t GetDataLength() = 0;
    [[nodiscard]] virtual int32_t GetEncodedSize(int32_t &length, int32_t format, int32_t resolution,
                                                 int32_t quality) = 0;
    // Encodes into the buffer; `written` is the full encoded length, also when the capacity
    // was too small for it (then at most `capacity` bytes are copied).
    [[nodiscard]] virtual int32_t Encode(void *buffer, int32_t capacity, int32_t format, int32_t &written,
                                         int32_t resolution) = 0;
    // 8-bit samples, rows top down: R G B, or A R G B with alpha.
    [[nodiscard]] virtual int32_t GetPixels(ZTBinary &out, bool withAlpha) = 0;
    virtual bool HasAlpha() = 0;
    // The path is UTF-8 Windows path text.
    [[nodiscard]] virtual int32_t LoadFile(const char *path, bool allowPhotoshop) = 0;
    virtual int32_t GetBitsPerPixel(int16_t &bitsPerPixel) = 0;
    virtual int32_t GetFormat(int32_t &format) = 0;
    [[nodiscard]] virtual int32_t SetFormat(int32_t format) = 0;
    // Dots per inch.
    virtual int32_t GetResolution(int32_t &x, int32_t &y) = 0;
    virtual int32_t SetResolution(int32_t x, int32_t y) = 0;
    virtual int32_t GetQuality(int16_t &quality) = 0;
    virtual int32_t SetQuality(int16_t quality) = 0;
};
