/*
 * Keeps one Photoshop image resource as a single owned block, from the 8BIM signature to the
 * padded data, and decodes its fields on request. ReadNext finds the next record in a stream and
 * hands the bytes to Adopt, which replaces the old contents; ReadUnbounded takes over for large
 * records when the stream cannot tell its length. The path getters go through FindSubpath, which
 * remembers where it last stopped, so that position has to be dropped by Free whenever the block
 * changes.
 */
#include "base/geometry/bitmap/ImageResource.h"

#include <climits>
#include <cstring>

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "platform/sys/Memory.h"

namespace {

constexpr int32_t kPathRecordSize = 26;
// Bytes of the fixed part around name and data: signature, id, name length, size field.
constexpr int32_t kFixedSize = 11;
// Largest block taken on trust from a stream that cannot tell its size.
constexpr int64_t kTrustedChunk = 1 << 20;

uint16_t Be16(const uint8_t *p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// The bytes are widened to unsigned before the shift; as int, a first byte of 0x80 or more would
// be shifted into the sign bit.
uint32_t Be32(const uint8_t *p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// A path point: vertical value first, then horizontal, both 8.24 fixed point.
ZTPair PathPoint(const uint8_t *p) {
    // The pair is built horizontal value first, the reverse of the stored order.
    return ZTPair(static_cast<int32_t>(Be32(p + 4)), static_cast<int32_t>(Be32(p)));
}

// Consumes the rest of the stream; returns the bytes passed over.
int64_t SkipToEnd(ByteStream &stream) {
    // A negative value means that the stream does not know how much is left.
    const int64_t left = stream.Remaining();
    if (left >= 0 && left <= INT32_MAX) {
        // Seeking to the very end of a block reports false but lands there all the same.
        stream.Skip(static_cast<int32_t>(left));
        return left;
    }
    // A stream that cannot say how much is left is read out.
    int64_t total = 0;
    uint8_t scratch[4096];
    int32_t got;
    while ((got = stream.ReadBytes(scratch, sizeof scratch)) > 0)
        total += got;
    return total;
}

// Byte counts are summed in 64 bits and cut to the largest int32_t only when returned.
int32_t ClampCount(int64_t n) {
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

} // namespace

// An allocation failure cannot be returned from here: the new record is then empty, and callers
// compare its block with the source's.
ImageResource::ImageResource(const ImageResource &other) {
    CopyBlock(other);
}

ImageResource &ImageResource::operator=(const ImageResource &other) {
    // Assigning a record to itself must not reach Free, which would destroy the bytes about to be
    // copied.
    if (this != &other) {
        Free();
        CopyBlock(other);
    }
    return *this;
}

ImageResource::~ImageResource() {
    Free();
}

void ImageResource::Free() {
    // The remembered subpath position belongs to the old block and would point to the wrong record
    // in a new one.
    m_lastSubpath = -1;
    psys::Free(block);
    block = nullptr;
    totalLength = 0;
    dataOffset = 0;
}

// Expects this record to hold no block, since the pointer is overwritten without being freed. An
// empty source counts as success; false means out of memory, with the record still empty.
bool ImageResource::CopyBlock(const ImageResource &other) {
    if (!other.block || other.totalLength <= 0)
        return true;
    block = static_cast<uint8_t *>(psys::Alloc(static_cast<size_t>(other.totalLength)));
    if (!block)
        return false;
    std::memcpy(block, other.block, static_cast<size_t>(other.totalLength));
    totalLength = other.totalLength;
    dataOffset = other.dataOffset;
    return true;
}

// Reads the next resource and returns the number of bytes consumed, including those passed over
// before the signature. The return value does not tell success: after a resource that is cut short
// or has an impossible size, the record is empty.
int32_t ImageResource::ReadNext(ByteStream &stream) {
    static const uint8_t kSignature[4] = {'8', 'B', 'I', 'M'};
    int64_t consumed = 0;
    int matched = 0;
    uint8_t byte = 0;
    while (matched < 4) {
        if (stream.ReadBytes(&byte, 1) != 1)
            return ClampCount(consumed);
        ++consumed;
        matched = byte == kSignature[matched] ? matched + 1 : 0;
    }

    // Room for the longest name: 7 bytes up to the name length, at most 255 for the padded name
    // and 4 for the size field make 266 of the 268 bytes.
    uint8_t head[kFixedSize + 256 + 1];
    std::memcpy(head, kSignature, 4);
    int32_t got = stream.ReadBytes(head + 4, 3);
    consumed += got;
    if (got != 3) {
        Free();
        return ClampCount(consumed);
    }
    const int32_t nameLength = head[6];
    // The length byte and the name together take an even number of bytes, so an even length gets
    // one more: 0 becomes 1, 4 becomes 5, 5 stays 5.
    const int32_t padded = (nameLength & 1) ? nameLength : nameLength + 1;
    got = stream.ReadBytes(head + 7, padded + 4);
    consumed += got;
    if (got != padded + 4) {
        Free();
        return ClampCount(consumed);
    }
    const uint32_t size = Be32(head + 7 + padded);
    // Data is padded to an even length as well. An empty name and a size of 5 give padded 1,
    // sizePadded 6 and a total of 11 + 1 + 6 = 18, with the data starting at offset 12.
    const int64_t sizePadded = static_cast<int64_t>(size) + (size & 1);
    const int64_t total = kFixedSize + padded + sizePadded;

    // Stored sizes are only believed as far as the bytes are really there.
    const int64_t left = stream.Remaining();
    if (total > INT32_MAX || (left >= 0 && sizePadded > left)) {
        Free();
        // With a size that cannot be right, the start of the next resource is unknown, so the rest
        // of the stream is given up.
        return ClampCount(consumed + SkipToEnd(stream));
    }

    // Smaller records from such a stream are allocated in full below, as a wrong size costs at
    // most about a megabyte.
    if (left < 0 && sizePadded > kTrustedChunk)
        return ReadUnbounded(stream, head, padded, sizePadded, consumed);

    uint8_t *fresh = static_cast<uint8_t *>(psys::Alloc(static_cast<size_t>(total)));
    if (!fresh) {
        // Passed over, so that the caller's count of bytes still adds up.
        Free();
        const int64_t skipped = stream.Skip(static_cast<int32_t>(sizePadded)) ? sizePadded : 0;
        return ClampCount(consumed + skipped);
    }
    std::memcpy(fresh, head, static_cast<size_t>(kFixedSize + padded));
    got = stream.ReadBytes(fresh + kFixedSize + padded, static_cast<int32_t>(sizePadded));
    consumed += got;
    return Adopt(fresh, got == sizePadded, total, padded, consumed);
}

int32_t ImageResource::ReadUnbounded(ByteStream &stream, const uint8_t *head, int32_t padded, int64_t sizePadded,
                                     int64_t consumed) {
    // A stream of unknown size: the block grows with the bytes that really arrive.
    const int64_t total = kFixedSize + padded + sizePadded;
    // ReadNext comes here only with more than kTrustedChunk bytes of data, so this first capacity
    // is below the total.
    int64_t capacity = kFixedSize + padded + kTrustedChunk;
    int64_t filled = kFixedSize + padded;
    uint8_t *fresh = static_cast<uint8_t *>(psys::Alloc(static_cast<size_t>(capacity)));
    if (!fresh) {
        Free();
        return ClampCount(consumed + SkipToEnd(stream));
    }
    std::memcpy(fresh, head, static_cast<size_t>(filled));
    while (filled < total) {
        if (filled == capacity) {
            // Doubles up to the exact total. With padded 1 and 3145728 data bytes, the capacity
            // goes from 1048588 to 2097176 and then to 3145740.
            const int64_t grown = capacity * 2 < total ? capacity * 2 : total;
            uint8_t *bigger = static_cast<uint8_t *>(psys::Realloc(fresh, static_cast<size_t>(grown)));
            if (!bigger) {
                // A failed Realloc leaves the old block allocated, so it is freed here.
                psys::Free(fresh);
                Free();
                return ClampCount(consumed + SkipToEnd(stream));
            }
            fresh = bigger;
            capacity = grown;
        }
        const int64_t want = (capacity < total ? capacity : total) - filled;
        const int32_t got = stream.ReadBytes(fresh + filled, static_cast<int32_t>(want));
        // The stream ended before the stored size was reached; filled then differs from total, and
        // Adopt discards the block.
        if (got <= 0)
            break;
        filled += got;
        consumed += got;
    }
    return Adopt(fresh, filled == total, total, padded, consumed);
}

// Takes ownership of fresh in both cases: it becomes the record's block or is freed, and callers
// must not touch it afterwards.
int32_t ImageResource::Adopt(uint8_t *fresh, bool complete, int64_t total, int32_t padded, int64_t consumed) {
    // A resource cut short by the end of the stream leaves the record empty.
    Free();
    if (!complete) {
        psys::Free(fresh);
        return ClampCount(consumed);
    }
    block = fresh;
    totalLength = static_cast<int32_t>(total);
    dataOffset = kFixedSize + padded;
    return ClampCount(consumed);
}

uint16_t ImageResource::GetId() const {
    return block ? Be16(block + 4) : 0;
}

ZTString ImageResource::GetName() const {
    if (!block)
        return ZTString();
    // The name has no terminating zero; its length is the byte in front of it.
    return ZTString(reinterpret_cast<const char *>(block + 7), block[6]);
}

uint16_t ImageResource::FixedToInt(const uint8_t *bytes) {
    // Rounds a big-endian 16.16 value to the nearest integer by the top bit of its fraction: 00 48
    // 80 is 72.5 and gives 73.
    return static_cast<uint16_t>(bytes[0] * 256 + bytes[1] + (bytes[2] >= 128 ? 1 : 0));
}

uint16_t ImageResource::GetHorizontalResolution() const {
    if (!block || GetId() != IMAGE_RESOURCE_RESOLUTION || totalLength - 16 < dataOffset)
        return 0;
    // The offsets count back from the end of the block, where the 16 bytes of resolution data lie:
    // the horizontal value opens them and the vertical one follows 8 bytes later. The test above
    // makes sure that all 16 belong to the data.
    return FixedToInt(block + totalLength - 16);
}

uint16_t ImageResource::GetVerticalResolution() const {
    if (!block || GetId() != IMAGE_RESOURCE_RESOLUTION || totalLength - 16 < dataOffset)
        return 0;
    return FixedToInt(block + totalLength - 8);
}

int32_t ImageResource::GetDataSize() const {
    if (!block)
        return 0;
    // The size field is the 4 bytes just before the data. It leaves out the pad byte that the
    // block holds: a stored 5 with 6 bytes held gives 5.
    const uint32_t stored = Be32(block + dataOffset - 4);
    const int64_t held = static_cast<int64_t>(totalLength) - dataOffset;
    return static_cast<int32_t>(stored < held ? stored : held);
}

bool ImageResource::IsPath() const {
    const uint16_t id = GetId();
    return id >= IMAGE_RESOURCE_FIRST_PATH && id <= IMAGE_RESOURCE_LAST_PATH;
}

// Returns the offset of the subpath's length record and sets knots to its count, or returns -1
// with knots 0. The search resumes at the last subpath found when the wanted one is not before it,
// so a walk in rising order does not start over each time; an earlier index starts from the
// beginning.
int32_t ImageResource::FindSubpath(int32_t subpath, int32_t &knots) const {
    knots = 0;
    if (!IsPath() || subpath < 0)
        return -1;
    int32_t index = 0;
    // The first record of the data is passed over; with the data at offset 12 the search starts at
    // 38.
    int64_t p = static_cast<int64_t>(dataOffset) + kPathRecordSize;
    if (m_lastSubpath >= 0 && m_lastSubpath <= subpath) {
        index = m_lastSubpath;
        p = m_lastSubpathOffset;
    }
    // Only whole records inside the block are looked at.
    while (p + kPathRecordSize <= totalLength) {
        const uint16_t selector = Be16(block + p);
        // Selectors 0 and 3 open a closed and an open subpath, with the number of knots in the
        // next two bytes.
        if (selector == 0 || selector == 3) {
            const int32_t count = Be16(block + p + 2);
            if (index == subpath) {
                knots = count;
                m_lastSubpath = index;
                m_lastSubpathOffset = static_cast<int32_t>(p);
                return static_cast<int32_t>(p);
            }
            ++index;
            // Steps over the length record and its knots together: with 4 knots, from offset 38 to
            // 38 + 26 * 5 = 168. The count is not checked here; one that is too large takes p past
            // the end, which stops the loop.
            p += static_cast<int64_t>(kPathRecordSize) * (count + 1);
        } else {
            p += kPathRecordSize;
        }
    }
    return -1;
}

int32_t ImageResource::CountSubpaths() const {
    int32_t count = 0;
    int32_t knots = 0;
    // Each step resumes at the subpath found before, so the whole count passes through the records
    // about once.
    while (FindSubpath(count, knots) >= 0)
        ++count;
    return count;
}

int32_t ImageResource::GetSegmentCount(int32_t subpath) const {
    int32_t knots = 0;
    const int32_t p = FindSubpath(subpath, knots);
    if (p < 0)
        return 0;
    // A closed subpath has one segment per knot, as the last one leads back to the first knot; an
    // open one has one fewer. Four knots give 4 or 3.
    if (Be16(block + p) == 0)
        return knots;
    return knots > 0 ? knots - 1 : 0;
}

bool ImageResource::GetSegment(int32_t subpath, int32_t segment, ZTPair &start, ZTPair &end, ZTPair &control1,
                               ZTPair &control2) const {
    int32_t knots = 0;
    const int32_t p = FindSubpath(subpath, knots);
    if (p < 0 || segment < 0 || segment >= knots)
        return false;
    const int64_t first = static_cast<int64_t>(p) + kPathRecordSize;
    const int64_t knot = first + static_cast<int64_t>(kPathRecordSize) * segment;
    // The last knot is joined to the first. This happens for open subpaths too, so callers keep
    // their index below GetSegmentCount.
    const int64_t next = segment < knots - 1 ? knot + kPathRecordSize : first;
    // A knot count that claims more records than the block holds gives nothing.
    if (knot + kPathRecordSize > totalLength || next + kPathRecordSize > totalLength)
        return false;
    // Behind its 2-byte selector a knot record holds three points of 8 bytes: the incoming control
    // point at 2, the anchor at 10 and the outgoing control point at 18. A segment uses the last
    // two of its own knot and the first two of the next.
    start = PathPoint(block + knot + 10);
    control1 = PathPoint(block + knot + 18);
    control2 = PathPoint(block + next + 2);
    end = PathPoint(block + next + 10);
    return true;
}
