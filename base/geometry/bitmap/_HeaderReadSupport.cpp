/*
 * Loads stretches of an image header into HeaderBytes buffers and turns bytes in memory into
 * resources or text. The raw reader and the hex decoder share one growth helper, so a buffer whose
 * final size is unknown grows only as data arrives. Both first free whatever the buffer held, so
 * it must come in either empty or with a block of the same allocator. When an allocation fails
 * midway, the bytes gathered so far stay in the buffer and remain the caller's to free.
 */
#include "base/geometry/bitmap/_HeaderReadSupport.h"

#include <cstring>

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/IRBList.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "platform/sys/Memory.h"

namespace {

// First piece taken on trust when the stream cannot tell its size.
constexpr int64_t kFirstPiece = 64 * 1024;

// Sizes run 65536, 131072 and so on, cut at the limit: with a limit of 150000 the third size is
// 150000. Data and capacity change only after the reallocation has succeeded, so on failure they
// still describe the old block.
int32_t Grow(HeaderBytes &out, int64_t &capacity, int64_t limit) {
    int64_t grown = capacity == 0 ? kFirstPiece : capacity * 2;
    if (grown > limit)
        grown = limit;
    uint8_t *bigger = static_cast<uint8_t *>(psys::Realloc(out.data, static_cast<size_t>(grown)));
    if (!bigger)
        return ZTErr::ALLOCERR;
    out.data = bigger;
    capacity = grown;
    return 0;
}

int HexValue(uint8_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

int32_t HeaderReadUpTo(ByteStream &stream, int64_t count, HeaderBytes &out) {
    psys::Free(out.data);
    out.data = nullptr;
    out.length = 0;
    if (count <= 0)
        return 0;
    const int64_t left = stream.Remaining();
    int64_t limit = count > INT32_MAX ? INT32_MAX : count;
    // A negative value means that the stream cannot tell its size. Otherwise the smaller of the
    // two sizes is known beforehand and one allocation is enough.
    if (left >= 0) {
        if (left < limit)
            limit = left;
        if (limit == 0)
            return 0;
        out.data = static_cast<uint8_t *>(psys::Alloc(static_cast<size_t>(limit)));
        if (!out.data)
            return ZTErr::ALLOCERR;
        out.length = stream.ReadBytes(out.data, static_cast<int32_t>(limit));
        return 0;
    }
    int64_t capacity = 0;
    for (;;) {
        if (out.length == capacity) {
            // Must come before Grow, which could add nothing at the limit and would leave the read
            // below asking for zero bytes.
            if (capacity == limit)
                return 0;
            if (int32_t rc = Grow(out, capacity, limit))
                return rc;
        }
        const int32_t got = stream.ReadBytes(out.data + out.length, static_cast<int32_t>(capacity - out.length));
        if (got <= 0)
            return 0;
        out.length += got;
    }
}

int32_t HeaderDecodeHex(ByteStream &stream, int64_t count, HeaderBytes &out) {
    psys::Free(out.data);
    out.data = nullptr;
    out.length = 0;
    const int64_t limit = count > INT32_MAX ? INT32_MAX : count;
    int64_t capacity = 0;
    int accumulator = 0;
    bool half = false;
    uint8_t piece[4096];
    while (out.length < limit) {
        const int32_t got = stream.ReadBytes(piece, sizeof piece);
        if (got <= 0)
            return 0;
        for (int32_t i = 0; i < got; ++i) {
            const int value = HexValue(piece[i]);
            if (value < 0)
                continue;
            // A pair survives skipped characters and the border between two pieces: '4', a line
            // break and 'F' give 4 and then 4 * 16 + 15 = 79. A lone digit at the end of the
            // stream is dropped.
            accumulator = accumulator * 16 + value;
            if (!half) {
                half = true;
                continue;
            }
            half = false;
            if (out.length == capacity)
                if (int32_t rc = Grow(out, capacity, limit))
                    return rc;
            out.data[out.length++] = static_cast<uint8_t>(accumulator);
            accumulator = 0;
            // A piece usually reaches past the last digit needed. With got 4096 and i 9, ten bytes
            // were used and the stream moves by 10 - 4096 = -4086.
            if (out.length == limit) {
                // The bytes behind the last digit belong to the caller again.
                stream.Skip(i + 1 - got);
                return 0;
            }
        }
    }
    return 0;
}

int32_t HeaderParseResources(IRBList *&list, const uint8_t *bytes, int32_t length, int32_t readError,
                             int32_t *resolutionX, int32_t *resolutionY) {
    ByteStream stream(static_cast<const void *>(bytes), length);
    int64_t remaining = length;
    while (remaining > 0) {
        ImageResource *resource = psys::New<ImageResource>();
        if (!resource)
            return ZTErr::ALLOCERR;
        const int32_t consumed = resource->ReadNext(stream);
        // Zero counts as a failure too, because remaining would not shrink and the loop would not
        // end. Resources added earlier stay in the list.
        if (consumed < 1) {
            psys::Delete(resource);
            return readError;
        }
        remaining -= consumed;
        const uint16_t id = resource->GetId();
        if (id == IMAGE_RESOURCE_RESOLUTION && resolutionX && resolutionY) {
            *resolutionX = resource->GetHorizontalResolution();
            *resolutionY = resource->GetVerticalResolution();
        }
        if (id < IMAGE_RESOURCE_FIRST_PATH || id > IMAGE_RESOURCE_CLIPPING_PATH_NAME) {
            psys::Delete(resource);
            continue;
        }
        if (!list && !(list = psys::New<IRBList>())) {
            psys::Delete(resource);
            return ZTErr::ALLOCERR;
        }
        // The list takes the resource over only when Add returns 0; on every other way out it has
        // to be deleted here.
        if (list->Add(resource) != 0) {
            psys::Delete(resource);
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

ZTWString HeaderText(const char *text, int64_t length) {
    // The cut comes before the narrowing to 16 bits, where 70000 would wrap to 4464. A negative
    // length counts as 0.
    const uint16_t n = static_cast<uint16_t>(length > 65534 ? 65534 : (length < 0 ? 0 : length));
    ZTWString out;
    out.AssignFromString(ZTString(text, n), 0);
    return out;
}
