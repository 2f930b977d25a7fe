// TIFF, JPEG, PSD and PDF header reading: resolution, Photoshop resources, bits per pixel
// and the creating application as the file itself states them.
#include "base/geometry/bitmap/IMBmp.h"

#include <climits>
#include <cstring>
#include <string>

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ByteBlock.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "base/geometry/bitmap/MemBlockArr.h"
#include "base/geometry/bitmap/_HeaderReadSupport.h"
#include "platform/sys/Memory.h"

namespace {

// Takes resolution, resources, bits per pixel and creator into the bitmap's members without
// decoding pixels. The TIFF reader walks a chain of directories and follows their entries to data
// elsewhere; the JPEG reader walks segments by length, calls the TIFF reader for Exif data and
// joins the resource payloads before parsing them. TIFF offsets count from where the stream stood
// on entry, which lets such a structure sit inside a JPEG. The PSD and PDF readers set just the
// creator. None of these methods restores the stream position.
constexpr uint16_t kTagBitsPerSample = 258;
constexpr uint16_t kTagXResolution = 282;
constexpr uint16_t kTagYResolution = 283;
constexpr uint16_t kTagResolutionUnit = 296;
constexpr uint16_t kTagSoftware = 305;
constexpr uint16_t kTagExtraSamples = 338;
// Also serves as the end mark within a directory: TIFF sorts entries by ascending tag, and no tag
// handled here is higher.
constexpr uint16_t kTagPhotoshop = 34377;

// Directories walked at most; more only come from a damaged or hostile file.
constexpr int32_t kMaxDirectories = 1024;
// Sample sizes gathered at most over all directories.
constexpr int32_t kMaxSamples = 1024;
constexpr int32_t kMaxPdfCreator = 255;
// Compared with the absolute stream position, not with the distance from where reading began.
constexpr int32_t kPdfCreatorWindow = 10240;

// Type 3 gives 2 and type 5 gives 8. Type 0 and types above 12 give 0, which makes the callers
// leave the values unread.
int32_t TypeSize(uint16_t type) {
    static const int32_t sizes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type <= 12 ? sizes[type] : 0;
}

// Numbers in the byte order of one TIFF file.
struct TiffOrder {
    // Set for files that open with MM, where 42 is stored as 00 2A; in the other order it is 2A
    // 00.
    bool big = false;
    uint16_t U16(const uint8_t *p) const {
        return big ? static_cast<uint16_t>((p[0] << 8) | p[1]) : static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    uint32_t U32(const uint8_t *p) const {
        return big ? (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                         (static_cast<uint32_t>(p[2]) << 8) | p[3]
                   : p[0] | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
                         (static_cast<uint32_t>(p[3]) << 24);
    }
};

// Moves to an offset from the start of the TIFF structure.
bool SeekFrom(ByteStream &stream, int32_t base, uint32_t offset) {
    return offset <= static_cast<uint32_t>(INT32_MAX - base) && stream.Seek(base + static_cast<int32_t>(offset));
}

// Whether `count` bytes can still be read (a stream that cannot tell is believed).
bool HasBytes(const ByteStream &stream, uint64_t count) {
    const int64_t left = stream.Remaining();
    return left < 0 || count <= static_cast<uint64_t>(left);
}

struct SampleSizes {
    int32_t values[kMaxSamples];
    int32_t count = 0;
    void Add(int32_t v) {
        // Further values are dropped without an error, so the array cannot overrun however many
        // directories add to it.
        if (count < kMaxSamples)
            values[count++] = v;
    }
};

int16_t ToShort(double value) {
    // The negated range test also catches NaN; casting that or an out-of-range double to int32_t
    // is undefined. Otherwise the fraction is cut off and the low 16 bits are kept, so 70000
    // becomes 4464.
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return 0;
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(value)));
}

int32_t ToInt(double value) {
    // Saturates where ToShort gives 0; NaN becomes INT32_MIN because it is not greater than 0.
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return value > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(value);
}

uint16_t Be16(const uint8_t *p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// A zero-terminated identifier, read at most up to `end`.
std::string ReadIdentifier(ByteStream &stream, int64_t end) {
    std::string id;
    uint8_t c = 0;
    // The zero is consumed but not stored. Bytes past 256 are read and dropped, so the stream
    // still stops behind the identifier.
    while (stream.position < end && stream.ReadBytes(&c, 1) == 1 && c != 0)
        if (id.size() < 256)
            id.push_back(static_cast<char>(c));
    return id;
}

} // namespace

// The flags cover just resources and resolution; bits per pixel and creator are taken either way.
// Values stored before an error stay in the members.
int32_t IMBmp::ReadTiffInfo(ByteStream &stream, bool readResources, bool readResolution) {
    const int32_t base = stream.position;
    uint8_t header[8];
    if (stream.ReadBytes(header, 8) < 8)
        return ZTErr::FILE_NOOPEN;
    TiffOrder order;
    if (header[0] == 'M' && header[1] == 'M')
        order.big = true;
    else if (header[0] != 'I' || header[1] != 'I')
        return ZTErr::FILE_NOOPEN;
    if (order.U16(header + 2) != 42)
        return ZTErr::FILE_NOOPEN;

    SampleSizes samples;
    uint32_t extraSamples = 0;
    int32_t error = 0;
    uint32_t visited[kMaxDirectories];
    int32_t directories = 0;
    uint32_t offset = order.U32(header + 4);
    HeaderBytes directory;
    while (error == 0 && offset != 0 && directories < kMaxDirectories) {
        // A chain that comes back to a directory already read ends here.
        bool seen = false;
        for (int32_t i = 0; i < directories && !seen; ++i)
            seen = visited[i] == offset;
        if (seen)
            break;
        visited[directories++] = offset;

        uint8_t countBytes[2];
        if (!SeekFrom(stream, base, offset) || stream.ReadBytes(countBytes, 2) != 2) {
            error = ZTErr::FILE_NOOPEN;
            break;
        }
        const int32_t entries = order.U16(countBytes);
        // An entry takes 12 bytes, and the four bytes behind the last one give the next
        // directory's offset: 10 entries make 124 bytes, with that offset at 120. Even 65535
        // entries make only 786424.
        const int32_t size = entries * 12 + 4;
        if (!HasBytes(stream, static_cast<uint64_t>(size))) {
            error = ZTErr::FILE_NOOPEN;
            break;
        }
        // The whole directory is copied first because the entries below seek away to their values.
        if (int32_t rc = HeaderReadUpTo(stream, size, directory)) {
            error = rc;
            break;
        }
        if (directory.length != size) {
            error = ZTErr::FILE_NOOPEN;
            break;
        }
        // Taken before the entries are handled, so leaving their loop early does not lose the
        // chain.
        offset = order.U32(directory.data + entries * 12);

        for (int32_t e = 0; e < entries && error == 0; ++e) {
            const uint8_t *entry = directory.data + e * 12;
            const uint16_t tag = order.U16(entry);
            const uint16_t type = order.U16(entry + 2);
            const uint32_t count = order.U32(entry + 4);
            const uint32_t value = order.U32(entry + 8);
            const int32_t typeSize = TypeSize(type);

            if ((tag == kTagXResolution || tag == kTagYResolution) && readResolution) {
                uint8_t rational[8];
                if (!SeekFrom(stream, base, value) || stream.ReadBytes(rational, 8) != 8) {
                    error = ZTErr::FILE_NOOPEN;
                    break;
                }
                const uint32_t numerator = order.U32(rational);
                const uint32_t denominator = order.U32(rational + 4);
                // A zero denominator states no resolution.
                if (denominator != 0) {
                    // 3000000 / 10000 + 0.5 is 300.5, cut to 300. A later directory overwrites the
                    // value of an earlier one.
                    const int16_t dpi = ToShort(static_cast<double>(numerator) / denominator + 0.5);
                    (tag == kTagXResolution ? m_resolutionX : m_resolutionY) = dpi;
                }
            } else if (tag == kTagResolutionUnit && readResolution) {
                // A 16-bit value fills the first two bytes of the field in either byte order,
                // hence U16 here and not `value`. Unit 3 is the centimetre: 118 becomes 299.72,
                // cut to 299. The stored members are rescaled, so both resolution tags must come
                // first, as ascending tag order provides.
                if (order.U16(entry + 8) == 3) {
                    m_resolutionX = ToInt(m_resolutionX * 2.54);
                    m_resolutionY = ToInt(m_resolutionY * 2.54);
                }
            } else if (tag == kTagPhotoshop && readResources) {
                ReleaseResources();
                if (typeSize > 0) {
                    if (!SeekFrom(stream, base, value)) {
                        error = ZTErr::FILE_NOOPEN;
                        break;
                    }
                    // Only the bytes that are really there are parsed; a block said to run
                    // past the end of the file fails as reading there would.
                    const uint64_t length = static_cast<uint64_t>(typeSize) * count;
                    HeaderBytes block;
                    error = HeaderReadUpTo(stream, static_cast<int64_t>(length), block);
                    if (error == 0)
                        error = HeaderParseResources(m_resources, block.data, block.length, ZTErr::FILE_NOOPEN, nullptr,
                                                     nullptr);
                    if (error == 0 && static_cast<uint64_t>(block.length) < length)
                        error = ZTErr::FILE_NOOPEN;
                }
            } else if (tag == kTagBitsPerSample && (typeSize == 1 || typeSize == 2 || typeSize == 4)) {
                const uint64_t bytes = static_cast<uint64_t>(typeSize) * count;
                uint8_t inEntry[4];
                std::memcpy(inEntry, entry + 8, 4);
                const uint8_t *values = inEntry;
                HeaderBytes outside;
                uint64_t n = count;
                // Up to four bytes lie in the entry itself; beyond that the field holds an offset.
                // Two 16-bit sizes take 4 bytes and stay inside, three take 6 and are fetched.
                if (bytes >= 5) {
                    if (!SeekFrom(stream, base, value) || !HasBytes(stream, bytes)) {
                        error = ZTErr::FILE_NOOPEN;
                        break;
                    }
                    if (n > kMaxSamples)
                        n = kMaxSamples;
                    if ((error = HeaderReadUpTo(stream, static_cast<int64_t>(n * typeSize), outside)) != 0)
                        break;
                    if (static_cast<uint64_t>(outside.length) != n * typeSize) {
                        error = ZTErr::FILE_NOOPEN;
                        break;
                    }
                    values = outside.data;
                }
                for (uint64_t i = 0; i < n; ++i) {
                    if (typeSize == 1)
                        samples.Add(values[i]);
                    else if (typeSize == 2)
                        samples.Add(order.U16(values + 2 * i));
                    else if (typeSize == 4)
                        samples.Add(static_cast<int32_t>(order.U32(values + 4 * i)));
                }
            } else if (tag == kTagExtraSamples) {
                // The field's count is itself the number of extra samples, so its values are not
                // read.
                extraSamples = count;
            } else if (tag == kTagSoftware && count > 0) {
                HeaderBytes outside;
                const uint8_t *text = entry + 8;
                if (count > 4) {
                    if (!SeekFrom(stream, base, value) || !HasBytes(stream, count)) {
                        error = ZTErr::FILE_NOOPEN;
                        break;
                    }
                    const uint32_t wanted = count > 65535 ? 65535 : count;
                    if ((error = HeaderReadUpTo(stream, wanted, outside)) != 0)
                        break;
                    if (static_cast<uint32_t>(outside.length) != wanted) {
                        error = ZTErr::FILE_NOOPEN;
                        break;
                    }
                    text = outside.data;
                }
                // The last byte gives way to the terminating zero.
                const uint32_t held = count > 65535 ? 65535 : count - 1;
                SetCreator(HeaderText(reinterpret_cast<const char *>(text), held));
            }
            // Leaves this directory only; the outer loop goes on with the next offset.
            if (tag >= kTagPhotoshop)
                break;
        }
    }

    if (samples.count > 0) {
        int64_t sum = 0;
        // Extra samples are taken off the end: four samples of 8 bits with one extra give 24. If
        // the extras outnumber the samples, `used` is negative, the loop does not run and the sum
        // is 0.
        const int64_t used = static_cast<int64_t>(samples.count) - extraSamples;
        for (int64_t i = 0; i < used; ++i)
            sum += samples.values[i];
        m_bitsPerPixel = static_cast<int16_t>(static_cast<uint16_t>(sum));
    }
    return error;
}

int32_t IMBmp::ReadJpegInfo(ByteStream &stream) {
    uint8_t soi[2];
    if (stream.ReadBytes(soi, 2) != 2 || soi[0] != 0xFF || soi[1] != 0xD8)
        return ZTErr::FILE_NOOPEN;
    ReleaseResources();
    MemBlockArr payloads;

    int32_t error = 0;
    int32_t length = 1;
    while (error == 0 && length > 0) {
        uint8_t marker = 0;
        // Running out of bytes here or in the segment head ends the walk without an error, and the
        // payloads collected so far are still parsed.
        if (stream.ReadBytes(&marker, 1) != 1)
            break;
        if (marker != 0xFF) {
            error = ZTErr::DATA_FORMUNSUPP;
            break;
        }
        uint8_t head[3];
        if (stream.ReadBytes(head, 3) != 3)
            break;
        const uint8_t code = head[0];
        length = Be16(head + 1);
        // Every segment ends where its length says, measured from behind the length; so the
        // walk always moves forward, however short a segment claims to be.
        const int64_t start = stream.position;
        // The length counts its own two bytes, which are already read: length 16 with start 20
        // ends at 34.
        const int64_t end = start + length - 2;

        if (code == 0xE0) {
            uint8_t jfif[10];
            if (stream.ReadBytes(jfif, 10) == 10) {
                // Byte 7 of a JFIF header is the density unit, 1 for inch and 2 for centimetre;
                // unit 0 states just an aspect ratio and is ignored. The horizontal density serves
                // both axes, and 118 per centimetre rounds to 300 per inch.
                const uint8_t units = jfif[7];
                if (units == 1 || units == 2) {
                    int32_t density = Be16(jfif + 8);
                    if (units == 2)
                        density = static_cast<int32_t>(density * 2.54 + 0.5);
                    m_resolutionX = m_resolutionY = static_cast<int16_t>(density);
                }
            }
        } else if (code == 0xE1) {
            // ReadIdentifier consumes the first zero behind Exif and Skip passes the second, so
            // the TIFF structure begins at the current position. The returned error is dropped:
            // unreadable Exif data does not stop the segment walk.
            if (ReadIdentifier(stream, end) == "Exif" && stream.Skip(1))
                ReadTiffInfo(stream, false, false);
        } else if (code == 0xED) {
            const std::string id = ReadIdentifier(stream, end);
            if (id.find("Photoshop 3.0") != std::string::npos)
                SetCreator(ZTWString(u"Photoshop"));
            const int64_t size = end - stream.position;
            if (size > 0) {
                HeaderBytes payload;
                if ((error = HeaderReadUpTo(stream, size, payload)) != 0)
                    break;
                // A payload cut short by the end of the stream is left out without an error, while
                // a failed copy ends the walk.
                if (payload.length == size && (error = payloads.AddCopy(payload.data, payload.length)) != 0)
                    break;
            }
        } else if (code >= 0xC0 && code <= 0xC3) {
            // The sixth byte is the number of components, so 3 give 24 bits. The walk ends here,
            // and resource segments behind the frame are not collected.
            uint8_t frame[6];
            if (stream.ReadBytes(frame, 6) == 6)
                m_bitsPerPixel = static_cast<int16_t>(frame[5] * 8);
            length = 0;
            break;
        }
        // Seeks to the stored end because the branches above may have read less or more than the
        // segment holds. Length 1 is an error; length 0 ends the loop through its condition.
        if (length >= 2 && end <= INT32_MAX)
            stream.Seek(static_cast<int32_t>(end));
        else if (length == 1)
            error = ZTErr::DATA_FORMUNSUPP;
    }

    // Resources may run on from one segment into the next: the payloads are parsed as one.
    const int64_t total = payloads.GetTotalLength();
    if (error == 0 && total > 0) {
        if (total > INT32_MAX)
            return ZTErr::ALLOCERR;
        HeaderBytes joined;
        joined.data = static_cast<uint8_t *>(psys::Alloc(static_cast<size_t>(total)));
        if (!joined.data)
            return ZTErr::ALLOCERR;
        for (int32_t i = 0; i < payloads.GetCount(); ++i) {
            const ByteBlock *block = payloads.GetAt(i);
            // joined.length is both the number of bytes filled so far and the next write position,
            // which keeps the blocks in file order.
            if (block->length > 0)
                std::memcpy(joined.data + joined.length, block->bytes, static_cast<size_t>(block->length));
            joined.length += block->length;
        }
        // Unlike the TIFF reader, this passes the resolution members along, and it does so after
        // any JFIF density was stored.
        error = HeaderParseResources(m_resources, joined.data, joined.length, ZTErr::FILE_NOOPEN, &m_resolutionX,
                                     &m_resolutionY);
    }
    return error;
}

int32_t IMBmp::ReadPsdCreator(ByteStream &stream) {
    uint8_t head[4];
    if (stream.ReadBytes(head, 4) != 4 || std::memcmp(head, "8BPS", 4) != 0)
        return ZTErr::FILE_NOOPEN;
    SetCreator(ZTWString(u"Photoshop"));
    return 0;
}

int32_t IMBmp::ReadPdfCreator(ByteStream &stream) {
    uint8_t head[4];
    if (stream.ReadBytes(head, 4) != 4 || std::memcmp(head, "%PDF", 4) != 0)
        return ZTErr::FILE_NOOPEN;
    static const char kMarker[] = "%%Creator: ";
    size_t matched = 0;
    uint8_t c = 0;
    // The marker test comes first, so nothing is read beyond a complete match and the text starts
    // at the next byte.
    while (kMarker[matched] != '\0' && stream.position < kPdfCreatorWindow && stream.ReadBytes(&c, 1) == 1)
        matched = c == static_cast<uint8_t>(kMarker[matched]) ? matched + 1 : 0;
    // A missing marker is not an error: 0 is returned and the creator stays as it was.
    if (kMarker[matched] != '\0')
        return 0;
    std::string text;
    // Stops at a percent sign, at 255 bytes or at the end of the stream; line breaks before that
    // become part of the text.
    while (static_cast<int32_t>(text.size()) < kMaxPdfCreator && stream.ReadBytes(&c, 1) == 1 && c != '%')
        text.push_back(static_cast<char>(c));
    SetCreator(HeaderText(text.data(), static_cast<int64_t>(text.size())));
    return 0;
}
