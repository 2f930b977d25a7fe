// ImageResource: one Photoshop image resource ("8BIM", id, name, size, data) kept as one
// block of bytes as read, with the questions the image importer asks of it. IRBList holds
// the resources of one image.
#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTPair.h"

struct ByteStream;

// Resource ids the importer interprets.
constexpr uint16_t IMAGE_RESOURCE_RESOLUTION = 1005;
constexpr uint16_t IMAGE_RESOURCE_FIRST_PATH = 2000;
constexpr uint16_t IMAGE_RESOURCE_LAST_PATH = 2998;
constexpr uint16_t IMAGE_RESOURCE_CLIPPING_PATH_NAME = 2999;

class ImageResource {
public:
    int32_t totalLength = 0;  // bytes in block
    uint8_t *block = nullptr; // the whole resource as read (psys::Alloc)
    int32_t dataOffset = 0;   // offset of the data within block

    ImageResource() = default;
    // A copy that runs out of memory is empty.
    ImageResource(const ImageResource &other);
    ImageResource &operator=(const ImageResource &other);
    ~ImageResource();

    // Finds and reads the next resource; returns the bytes consumed (the signature search
    // included). When no signature is left the record keeps what it held; a resource cut
    // short by the end of the stream leaves the record empty.
    int32_t ReadNext(ByteStream &stream);

    uint16_t GetId() const;
    ZTString GetName() const;
    // Whole dots per inch of a resolution resource (1005); 0 for any other.
    uint16_t GetHorizontalResolution() const;
    uint16_t GetVerticalResolution() const;
    // 16.16 fixed point (its first three bytes) rounded on the top fraction bit.
    static uint16_t FixedToInt(const uint8_t *bytes);

    bool IsPath() const;
    int32_t CountSubpaths() const;
    // Knots of a closed subpath, knots - 1 of an open one; 0 when there is no such subpath.
    int32_t GetSegmentCount(int32_t subpath) const;
    // Bezier segment `segment` of a subpath in raw 8.24 fractions of width (x) and height
    // (y); the last segment of a subpath runs back to its first knot. Writes nothing for a
    // subpath or segment that does not exist (false).
    bool GetSegment(int32_t subpath, int32_t segment, ZTPair &start, ZTPair &end, ZTPair &control1,
                    ZTPair &control2) const;

    // The data bytes as stored (without the pad byte), cut to what the block holds.
    const uint8_t *GetData() const { return block ? block + dataOffset : nullptr; }
    int32_t GetDataSize() const;

private:
    void Free();
    bool CopyBlock(const ImageResource &other);
    int32_t ReadUnbounded(ByteStream &stream, const uint8_t *head, int32_t padded, int64_t sizePadded,
                          int64_t consumed);
    // Takes the block just read when it is complete (else frees it); the record is emptied
    // either way first. Returns the bytes consumed.
    int32_t Adopt(uint8_t *fresh, bool complete, int64_t total, int32_t padded, int64_t consumed);
    // Offset within block of the length record of a subpath, or -1; its knot count in knots.
    int32_t FindSubpath(int32_t subpath, int32_t &knots) const;

    // The last subpath found, so that walking the subpaths in order stays linear.
    mutable int32_t m_lastSubpath = -1;
    mutable int32_t m_lastSubpathOffset = 0;
};
