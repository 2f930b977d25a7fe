// Device-dependent bitmaps as the system's drawing code hands them around: a handle to a block
// of pixels with its size and depth. The pixels are always kept as 32-bit B, G, R, A samples,
// rows top down, whatever depth the bitmap reports.
#pragma once

#include <cstdint>
#include <vector>

namespace psys {

struct BitmapHandle {
    int32_t width = 0;
    int32_t height = 0;
    int32_t planes = 1;
    int32_t bitsPerPixel = 32;   // the depth the bitmap reports
    std::vector<uint8_t> pixels; // width * height * 4 bytes, B G R A
};

// A new handle; `bgra` (width * height * 4 bytes) may be null for black, fully opaque pixels.
// Null for a size that is not positive or too large, or when memory runs out.
BitmapHandle *CreateBitmapHandle(int32_t width, int32_t height, int32_t bitsPerPixel, const uint8_t *bgra);
// A copy of the handle's bitmap; null for a null handle or when memory runs out.
BitmapHandle *CopyBitmapHandle(const BitmapHandle *handle);
// Frees the handle (null is allowed).
void FreeBitmapHandle(BitmapHandle *handle);

// The bitmap's description; false for a null or malformed handle.
struct BitmapInfo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t planes = 0;
    int32_t bitsPerPixel = 0;
};
bool GetBitmapInfo(const BitmapHandle *handle, BitmapInfo &info);

// Copies the pixels into a top-down 32-bit B, G, R, A block of width * height * 4 bytes, as
// drawing the bitmap into such a block does; false for a null or malformed handle.
bool CopyBitmapPixels(const BitmapHandle *handle, uint8_t *bgra);

} // namespace psys
