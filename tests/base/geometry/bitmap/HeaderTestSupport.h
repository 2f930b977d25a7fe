// Byte builders for the image header tests: Photoshop resources and paths, TIFF directories,
// JPEG segments, EPS texts; a private temporary folder; deterministic damage of inputs.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ftw.h>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace hdrtest {

using Bytes = std::vector<uint8_t>;

// High byte first; bits above the low 16 are dropped, which Be32 relies on for neither half since
// it splits the value itself.
inline void Be16(Bytes &b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
inline void Be32(Bytes &b, uint32_t v) {
    Be16(b, v >> 16);
    Be16(b, v & 0xFFFF);
}
inline void Le16(Bytes &b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Le32(Bytes &b, uint32_t v) {
    Le16(b, v & 0xFFFF);
    Le16(b, v >> 16);
}
// Appends the characters alone, with no length and no terminator.
inline void Put(Bytes &b, const std::string &text) {
    b.insert(b.end(), text.begin(), text.end());
}
inline void Put(Bytes &b, const Bytes &more) {
    b.insert(b.end(), more.begin(), more.end());
}
// A literal passed here ends at its first zero byte; text with zeros inside needs a std::string
// built with an explicit length.
inline Bytes B(const std::string &text) {
    return Bytes(text.begin(), text.end());
}

// One Photoshop image resource with the pads of the format.
inline Bytes Resource(uint16_t id, const std::string &name, const Bytes &data) {
    Bytes b;
    Put(b, "8BIM");
    Be16(b, id);
    b.push_back(static_cast<uint8_t>(name.size()));
    Put(b, name);
    // The length byte and the name together must fill an even number of bytes: Path 1 takes 1 + 6
    // and gets a pad, and an empty name is a zero length plus a pad.
    if (name.size() % 2 == 0)
        b.push_back(0);
    // The stored size leaves out the pad that follows odd data: 11 bytes are stored as 11 but take
    // up 12.
    Be32(b, static_cast<uint32_t>(data.size()));
    Put(b, data);
    if (data.size() % 2)
        b.push_back(0);
    return b;
}

// Resolution resource data: 16.16 fixed horizontal and vertical values as four raw bytes each.
inline Bytes ResolutionData(std::initializer_list<uint8_t> h, std::initializer_list<uint8_t> v) {
    // Both lists must have four bytes for the data to get its 16 bytes.
    Bytes b(h);
    Be16(b, 1); // unit: inches
    Be16(b, 1);
    b.insert(b.end(), v.begin(), v.end());
    Be16(b, 1);
    Be16(b, 1);
    return b;
}

// Whole values only, the fraction stays zero: 300 is 0x012C and becomes 01 2C 00 00 for both
// directions.
inline Bytes Resolution(uint16_t dpi) {
    const uint8_t hi = static_cast<uint8_t>(dpi >> 8), lo = static_cast<uint8_t>(dpi);
    return Resource(1005, "", ResolutionData({hi, lo, 0, 0}, {hi, lo, 0, 0}));
}

// A path point as fractions (8.24 fixed point) of width (x) and height (y).
struct Pt {
    int32_t x;
    int32_t y;
};
// An anchor with its two Bezier handles: the curve arrives by way of before and leaves by way of
// after.
struct Knot {
    Pt before, anchor, after;
};
// Both handles lie on the anchor, so the edge between two corners is straight.
inline Knot Corner(int32_t x, int32_t y) {
    return Knot{{x, y}, {x, y}, {x, y}};
}
struct Subpath {
    bool closed;
    std::vector<Knot> knots;
};

// The format stores the vertical value first, the reverse of the order in Pt. Negative values keep
// their bits through the cast.
inline void PathPoint(Bytes &b, Pt p) {
    Be32(b, static_cast<uint32_t>(p.y));
    Be32(b, static_cast<uint32_t>(p.x));
}

// Path resource data: the fill-rule record first, then a length record and knots per subpath.
inline Bytes PathData(const std::vector<Subpath> &subpaths) {
    Bytes b;
    Be16(b, 6);
    // Path records are 26 bytes each; the rest of this one is zero.
    b.resize(26, 0);
    for (const Subpath &s : subpaths) {
        // The selector tells closed from open: 0 and 3 start a subpath, 1 and 4 are its knots. The
        // count must match the knots that follow, as a reader uses it to find the next subpath.
        Be16(b, s.closed ? 0 : 3);
        Be16(b, static_cast<uint32_t>(s.knots.size()));
        // Selector 2, count 2 and 22 zeros make 26; a knot gets there with its selector and three
        // points of 8 bytes.
        b.resize(b.size() + 22, 0);
        for (const Knot &k : s.knots) {
            Be16(b, s.closed ? 1 : 4);
            PathPoint(b, k.before);
            PathPoint(b, k.anchor);
            PathPoint(b, k.after);
        }
    }
    return b;
}

// Data of the clipping-path name resource: the length-prefixed name, then flatness.
inline Bytes ClipNameData(const std::string &name) {
    Bytes b;
    b.push_back(static_cast<uint8_t>(name.size()));
    Put(b, name);
    Be16(b, 0);
    Be16(b, 0);
    return b;
}

constexpr int32_t kFull = 16777216; // 1.0 in 8.24 fixed point

// A closed rectangle subpath from (x0, y0) to (x1, y1) in fractions of 1000.
inline Subpath Rect(int x0, int y0, int x1, int y1) {
    // The product needs 64 bits: 900 times kFull is 15099494400, and the division brings it back
    // to 15099494.
    auto f = [](int v) { return static_cast<int32_t>(static_cast<int64_t>(v) * kFull / 1000); };
    // The corners go round the rectangle and the first is not repeated, since a closed subpath
    // joins its last knot to the first.
    return Subpath{true, {Corner(f(x0), f(y0)), Corner(f(x1), f(y0)), Corner(f(x1), f(y1)), Corner(f(x0), f(y1))}};
}

// Resources of an image with one clipping path named `name`.
inline Bytes ClippingResources(const std::string &name, const std::vector<Subpath> &subpaths,
                               const std::string &pathName = "") {
    // A different pathName gives a clipping name that matches no path resource.
    Bytes b = Resource(2000, pathName.empty() ? name : pathName, PathData(subpaths));
    Put(b, Resource(2999, "", ClipNameData(name)));
    return b;
}

// --- TIFF ---

struct TiffEntry {
    uint16_t tag;
    uint16_t type;
    // Counts values, not bytes: two shorts are a count of 2 and 4 bytes.
    uint32_t count;
    Bytes value; // raw bytes in file order; <= 4 stay in the entry
};

// Indexed by the TIFF type number; 0 and types above 12 have no size and give 0.
inline int TiffTypeSize(uint16_t type) {
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type <= 12 ? sizes[type] : 0;
}

// Makes entries and joins them into a file in one byte order. The entry helpers encode their
// values at once, so entries must go to a builder of the same order as the one that made them.
class TiffBuilder {
public:
    explicit TiffBuilder(bool bigEndian) : m_big(bigEndian) {}

    void U16(Bytes &b, uint32_t v) const { m_big ? Be16(b, v) : Le16(b, v); }
    void U32(Bytes &b, uint32_t v) const { m_big ? Be32(b, v) : Le32(b, v); }

    TiffEntry Short(uint16_t tag, std::initializer_list<uint16_t> values) const {
        TiffEntry e{tag, 3, static_cast<uint32_t>(values.size()), {}};
        for (uint16_t v : values)
            U16(e.value, v);
        return e;
    }
    TiffEntry Long(uint16_t tag, uint32_t value) const {
        TiffEntry e{tag, 4, 1, {}};
        U32(e.value, value);
        return e;
    }
    TiffEntry Rational(uint16_t tag, uint32_t num, uint32_t den) const {
        TiffEntry e{tag, 5, 1, {}};
        U32(e.value, num);
        U32(e.value, den);
        return e;
    }
    TiffEntry Ascii(uint16_t tag, const std::string &text) const {
        // The count includes the terminator: ab is stored with a count of 3.
        TiffEntry e{tag, 2, static_cast<uint32_t>(text.size() + 1), B(text)};
        e.value.push_back(0);
        return e;
    }
    // Takes the bytes as they are, so they must already be in file order. The count is rounded
    // down to whole values, 10 bytes of type 4 giving 2; for a type without a size it is the
    // number of bytes.
    TiffEntry Undefined(uint16_t tag, const Bytes &data, uint16_t type = 7) const {
        const int size = TiffTypeSize(type);
        return TiffEntry{tag, type, static_cast<uint32_t>(data.size() / (size ? size : 1)), data};
    }

    // The file: header, then each directory followed by its out-of-line values.
    Bytes Build(const std::vector<std::vector<TiffEntry>> &directories) const {
        Bytes b;
        Put(b, m_big ? "MM" : "II");
        U16(b, 42);
        // The first directory follows the 8-byte header directly.
        U32(b, 8);
        for (size_t d = 0; d < directories.size(); ++d) {
            const auto &entries = directories[d];
            const size_t dirStart = b.size();
            // An entry count of 2 bytes, 12 per entry and 4 for the next offset. Seven entries
            // take 90 bytes, so in a directory at 8 the out-of-line values start at 98.
            const size_t dirSize = 2 + 12 * entries.size() + 4;
            size_t extra = dirStart + dirSize;
            Bytes out;
            U16(b, static_cast<uint32_t>(entries.size()));
            // Entries are written in the order given; nothing here sorts them by tag.
            for (const TiffEntry &e : entries) {
                U16(b, e.tag);
                U16(b, e.type);
                U32(b, e.count);
                if (e.value.size() <= 4) {
                    Bytes v = e.value;
                    // Short values sit at the front of the field in both byte orders: a big-endian
                    // short 3 becomes 00 03 00 00.
                    v.resize(4, 0);
                    Put(b, v);
                } else {
                    U32(b, static_cast<uint32_t>(extra + out.size()));
                    Put(out, e.value);
                    // Keeps the next value, and the next directory, at an even offset; the entry's
                    // count does not include this pad.
                    if (out.size() % 2)
                        out.push_back(0);
                }
            }
            // The next directory starts right behind this one's values, and 0 ends the chain.
            const size_t next = d + 1 < directories.size() ? extra + out.size() : 0;
            U32(b, static_cast<uint32_t>(next));
            Put(b, out);
        }
        return b;
    }

private:
    bool m_big;
};

// --- JPEG ---

inline Bytes Segment(uint8_t code, const Bytes &payload) {
    Bytes b{0xFF, code};
    // The length counts its own two bytes but not the marker: 414 resource bytes behind the
    // 14-byte id give 430. A payload above 65533 bytes would not fit the field.
    Be16(b, static_cast<uint32_t>(payload.size() + 2));
    Put(b, payload);
    return b;
}

// Units 1 means dots per inch and 2 dots per centimetre, so 118 with units 2 is about 300 dpi. The
// thumbnail is raw RGB, 3 bytes per pixel: 1 by 1 adds A0 A1 A2.
inline Bytes Jfif(uint8_t units, uint16_t xDensity, uint16_t yDensity, uint8_t thumbW = 0, uint8_t thumbH = 0) {
    Bytes p = B(std::string("JFIF", 4));
    p.push_back(0);
    p.push_back(1);
    p.push_back(2);
    p.push_back(units);
    Be16(p, xDensity);
    Be16(p, yDensity);
    p.push_back(thumbW);
    p.push_back(thumbH);
    for (int i = 0; i < 3 * thumbW * thumbH; ++i)
        p.push_back(static_cast<uint8_t>(0xA0 + i));
    return Segment(0xE0, p);
}

// The zero byte after the id belongs to the signature; the resources start right behind it.
inline Bytes App13(const Bytes &resources, const std::string &id = "Photoshop 3.0") {
    Bytes p = B(id);
    p.push_back(0);
    Put(p, resources);
    return Segment(0xED, p);
}

// Height is stored before width. Each component adds three bytes: an id counted from 1, sampling 1
// by 1, and table 0.
inline Bytes StartOfFrame(uint8_t components, uint16_t width = 8, uint16_t height = 8) {
    Bytes p{8};
    Be16(p, height);
    Be16(p, width);
    p.push_back(components);
    for (uint8_t c = 0; c < components; ++c) {
        p.push_back(static_cast<uint8_t>(c + 1));
        p.push_back(0x11);
        p.push_back(0);
    }
    return Segment(0xC0, p);
}

// Puts the start and end markers around the segments. There is no scan data, so the result suits
// header readers and not a decoder.
inline Bytes Jpeg(std::initializer_list<Bytes> segments) {
    Bytes b{0xFF, 0xD8};
    for (const Bytes &s : segments)
        Put(b, s);
    Put(b, Bytes{0xFF, 0xD9});
    return b;
}

// --- EPS ---

inline std::string Hex(const Bytes &bytes, size_t perLine = 32, const std::string &linePrefix = "") {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % perLine == 0)
            out += linePrefix;
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
        // Ends a full line or the last, shorter one, but not both: 414 bytes at 32 per line give
        // 12 full lines and one of 30 bytes. Empty input gives no line at all.
        if (i % perLine == perLine - 1 || i + 1 == bytes.size())
            out += "\n";
    }
    return out;
}

// DOS EPS: 30-byte header, PostScript, then the previews.
inline Bytes DosEps(const std::string &postscript, const Bytes &wmf, const Bytes &tiff) {
    Bytes b{0xC5, 0xD0, 0xD3, 0xC6};
    // Signature 4, six fields of 4 and a checksum of 2 make the 30 bytes. With 15 bytes of
    // PostScript and no WMF, the TIFF starts at 45.
    const uint32_t psPos = 30;
    const uint32_t wmfPos = psPos + static_cast<uint32_t>(postscript.size());
    const uint32_t tiffPos = wmfPos + static_cast<uint32_t>(wmf.size());
    Le32(b, psPos);
    Le32(b, static_cast<uint32_t>(postscript.size()));
    // A missing preview has position 0 as well as length 0, not the place where it would have
    // been.
    Le32(b, wmf.empty() ? 0 : wmfPos);
    Le32(b, static_cast<uint32_t>(wmf.size()));
    Le32(b, tiff.empty() ? 0 : tiffPos);
    Le32(b, static_cast<uint32_t>(tiff.size()));
    Le16(b, 0xFFFF);
    Put(b, postscript);
    Put(b, wmf);
    Put(b, tiff);
    return b;
}

// --- Files ---

// A private temporary folder, removed with everything in it.
class TempFolder : public testsupport::TempFolder {
public:
    TempFolder() : testsupport::TempFolder("vesk-headers") {}

    const std::string &Root() const { return Path(); }

    // Returns the full local path. Empty bytes still create the file, which the tests of
    // extensions alone need.
    std::string Write(const std::string &name, const Bytes &bytes) const {
        const std::string path = Local(name);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

// A missing file gives the same empty result as an empty one; FileExists tells them apart.
inline Bytes ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool FileExists(const std::string &path) {
    return ::access(path.c_str(), F_OK) == 0;
}

using testsupport::W;

// The Windows path of a local absolute path under the default drive map (C: is /).
inline ZTWPath WinPath(const std::string &local) {
    // For example, /tmp/a.zip becomes C:\tmp\a.zip.
    std::string text = "C:" + local;
    for (char &c : text)
        if (c == '/')
            c = '\\';
    return ZTWPath(W(text), ZTWPath::PLATFORM_PATH_TYPE);
}

// --- Damage ---

// Deterministic damage of an input: bytes flipped, set to extremes, cut, duplicated or
// removed, so that every length and offset field gets hit sooner or later.
class Mutator {
public:
    // The raw generator output is reduced with a modulo: the standard fixes that sequence, while
    // the library's distributions may differ between implementations.
    explicit Mutator(uint32_t seed) : m_rng(seed) {}

    // Works on a copy and leaves the seed intact. Each call moves the generator on, so the damage
    // depends on the calls before it as well as on the input.
    Bytes Mutate(const Bytes &input) {
        Bytes b = input;
        const int rounds = 1 + static_cast<int>(m_rng() % 4);
        // A cut or removal can leave nothing, and then the rounds must stop, as the next line
        // takes a modulo by the size.
        for (int r = 0; r < rounds && !b.empty(); ++r) {
            const size_t at = m_rng() % b.size();
            switch (m_rng() % 7) {
            case 0:
                b[at] ^= static_cast<uint8_t>(1u << (m_rng() % 8));
                break;
            case 1:
                b[at] = static_cast<uint8_t>(m_rng() % 2 ? 0xFF : 0x00);
                break;
            case 2:
                b[at] = static_cast<uint8_t>(m_rng());
                break;
            case 3:
                b.resize(at);
                break;
            case 4: {
                // A 32-bit field made huge or zero, in either byte order.
                const uint32_t values[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0, 0x00010000u};
                const uint32_t v = values[m_rng() % 5];
                // Stops at the end of the data, so a field near the end is written in part. The
                // byte order is drawn again for each byte.
                for (int i = 0; i < 4 && at + i < b.size(); ++i)
                    b[at + i] = static_cast<uint8_t>(m_rng() % 2 ? v >> (8 * i) : v >> (24 - 8 * i));
                break;
            }
            case 5: {
                const size_t n = 1 + m_rng() % 16;
                const size_t end = at + n < b.size() ? at + n : b.size();
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at),
                         b.begin() + static_cast<std::ptrdiff_t>(end));
                break;
            }
            default: {
                const size_t n = 1 + m_rng() % 16;
                // The range is clipped to the data: in 20 bytes, 16 from position 15 remove just
                // the last 5.
                const size_t end = at + n < b.size() ? at + n : b.size();
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(end));
                break;
            }
            }
        }
        return b;
    }

private:
    std::mt19937 m_rng;
};

} // namespace hdrtest
