/*
 * Creates, copies, describes and frees heap-allocated pixel blocks. One size calculation serves
 * both creation and the check that the copying and reading functions make first, so a handle whose
 * size and pixel buffer disagree is refused. Handles from the create and copy functions belong to
 * the caller until freed here.
 */
#include "platform/sys/BitmapHandle.h"

#include <cstring>
#include <new>

namespace psys {

namespace {

// The byte count of width x height pixels; 0 when it is not positive or does not fit.
std::size_t PixelBytes(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return 0;
    // Widened before multiplying: even two maximal int32_t sides times 4 stay below 2^64. The
    // limit is inclusive, so 32768 x 16384 (exactly 2^31 bytes) passes.
    const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4u;
    return bytes > (1ull << 31) ? 0 : static_cast<std::size_t>(bytes);
}

bool IsWellFormed(const BitmapHandle *handle) {
    // The empty test matters because a bad size gives 0 bytes, which would match an empty buffer.
    return handle && PixelBytes(handle->width, handle->height) == handle->pixels.size() && !handle->pixels.empty();
}

} // namespace

BitmapHandle *CreateBitmapHandle(int32_t width, int32_t height, int32_t bitsPerPixel, const uint8_t *bgra) {
    const std::size_t bytes = PixelBytes(width, height);
    if (bytes == 0)
        return nullptr;
    auto *handle = new (std::nothrow) BitmapHandle;
    if (!handle)
        return nullptr;
    try {
        handle->pixels.resize(bytes);
    } catch (const std::bad_alloc &) {
        delete handle;
        return nullptr;
    }
    handle->width = width;
    handle->height = height;
    handle->bitsPerPixel = bitsPerPixel;
    if (bgra) {
        std::memcpy(handle->pixels.data(), bgra, bytes);
    } else {
        // resize has already zeroed the colours, so only each fourth byte, the alpha, is set.
        for (std::size_t i = 3; i < bytes; i += 4)
            handle->pixels[i] = 255;
    }
    return handle;
}

BitmapHandle *CopyBitmapHandle(const BitmapHandle *handle) {
    if (!IsWellFormed(handle))
        return nullptr;
    BitmapHandle *copy = CreateBitmapHandle(handle->width, handle->height, handle->bitsPerPixel, handle->pixels.data());
    // The plane count is not a parameter of the creation and would otherwise stay at its default
    // of 1.
    if (copy)
        copy->planes = handle->planes;
    return copy;
}

void FreeBitmapHandle(BitmapHandle *handle) {
    delete handle;
}

bool GetBitmapInfo(const BitmapHandle *handle, BitmapInfo &info) {
    if (!IsWellFormed(handle))
        return false;
    info.width = handle->width;
    info.height = handle->height;
    info.planes = handle->planes;
    info.bitsPerPixel = handle->bitsPerPixel;
    return true;
}

bool CopyBitmapPixels(const BitmapHandle *handle, uint8_t *bgra) {
    if (!IsWellFormed(handle) || !bgra)
        return false;
    std::memcpy(bgra, handle->pixels.data(), handle->pixels.size());
    return true;
}

} // namespace psys
