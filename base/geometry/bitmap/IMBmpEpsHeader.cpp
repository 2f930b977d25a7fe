// EPS header reading: bounding box, Photoshop image data and resources, the DOS EPS preview
// and the creating application.
#include "base/geometry/bitmap/IMBmp.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/EpsImageInfo.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "base/geometry/bitmap/_HeaderReadSupport.h"

namespace {

// Reads what an EPS file states in its comment lines, moving forward through a ByteStream and
// rewinding where two comments may stand in either order. The methods share the test for a DOS
// EPS, whose binary header holds offsets counted from where the stream stood on entry. The full
// header read takes the boxes, the image data line and the resources in that order, then derives a
// resolution if none was stored. It fills the caller's info or, without one, also checks the image
// rows. The other methods fetch resources, preview or creator alone.
constexpr char kPostScriptSignature[] = "%!PS-Adobe-";
// Leaves out the array's terminating zero, so memcmp over this size tests just the eleven
// characters.
constexpr int32_t kSignatureSize = 11;
constexpr int32_t kDosHeaderSize = 28;
// Longest comment value kept; the rest of an endless line is passed over.
constexpr size_t kMaxValueLine = 4096;
constexpr size_t kMaxCreator = 1023;

uint32_t Le32(const uint8_t *p) {
    return p[0] | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

bool IsDosEps(const uint8_t *head) {
    return head[0] == 0xC5 && head[1] == 0xD0 && head[2] == 0xD3 && head[3] == 0xC6;
}

bool IsLineEnd(uint8_t c) {
    return c == '\r' || c == '\n';
}

// Moves to the PostScript section of a DOS EPS header that starts at base.
bool SeekPostScript(ByteStream &stream, int32_t base, const uint8_t *head) {
    // Needs eight bytes in head. Comparing the offset with INT32_MAX - base first keeps the sum
    // below from overflowing.
    const uint32_t offset = Le32(head + 4);
    return offset <= static_cast<uint32_t>(INT32_MAX - base) && stream.Seek(base + static_cast<int32_t>(offset));
}

// The text behind a comment marker up to and including the first line end.
std::string ReadValueLine(ByteStream &stream) {
    std::string line;
    uint8_t c = 0;
    while (stream.ReadBytes(&c, 1) == 1) {
        // Bytes beyond the limit are still consumed, so the stream ends up behind the line and not
        // in its middle. Of a CR LF pair only the CR is taken; the LF stays unread.
        if (line.size() < kMaxValueLine)
            line.push_back(static_cast<char>(c));
        if (IsLineEnd(c))
            break;
    }
    return line;
}

// Tokens split at single blanks.
std::vector<std::string> SplitBlanks(const std::string &line) {
    // Starting with one token means the result is never empty. Blanks are not merged: "10  20"
    // gives "10", "" and "20", which moves later values up one position.
    std::vector<std::string> tokens(1);
    for (char c : line) {
        if (c == ' ')
            tokens.emplace_back();
        else
            tokens.back().push_back(c);
    }
    return tokens;
}

std::string Token(const std::vector<std::string> &tokens, size_t i) {
    return i < tokens.size() ? tokens[i] : std::string();
}

// A missing token and text such as "(atend)" both give 0, since strtod converts nothing there.
double RealToken(const std::vector<std::string> &tokens, size_t i) {
    return std::strtod(Token(tokens, i).c_str(), nullptr);
}

// `missing` stands in just for a position past the last token; an empty or non-numeric token gives
// 0. strtoll saturates at its own limits, so the clamp holds for overlong digit runs too.
int32_t IntToken(const std::vector<std::string> &tokens, size_t i, int32_t missing = 0) {
    if (i >= tokens.size())
        return missing;
    const long long v = std::strtoll(tokens[i].c_str(), nullptr, 10);
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}

struct BoundingBox {
    double llx = 0, lly = 0, urx = 0, ury = 0;
};

// True means that the marker was found, not that four numbers followed it. The stream is not put
// back, so the caller has to seek before the next search.
bool ReadBox(ByteStream &stream, const char *marker, BoundingBox &box) {
    if (!stream.FindText(marker))
        return false;
    const std::vector<std::string> t = SplitBlanks(ReadValueLine(stream));
    box.llx = RealToken(t, 0);
    box.lly = RealToken(t, 1);
    box.urx = RealToken(t, 2);
    box.ury = RealToken(t, 3);
    return true;
}

struct ImageData {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    int32_t mode = 3;
    int32_t padChannels = 0;
    int32_t blockSize = 0;
    int32_t encoding = 0;
    std::string begin;

    int32_t Channels() const { return mode == 2 ? 3 : mode; }
    int16_t BitsPerPixel() const {
        // Depth 8 in mode 3 gives 24. The product is formed in 64 bits because both factors can be
        // any int32_t, then cut to its low 16 bits.
        return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(depth) * Channels()));
    }
};

// For example, 1200 800 8 3 1 1200 2 "beginimage" gives width 1200, height 800, depth 8, mode 3,
// one pad channel, block size 1200, encoding 2 and the start text, still in the quotes that
// WalkImageData strips.
ImageData ParseImageData(const std::string &line) {
    const std::vector<std::string> t = SplitBlanks(line);
    ImageData d;
    d.width = IntToken(t, 0);
    d.height = IntToken(t, 1);
    d.depth = IntToken(t, 2);
    d.mode = IntToken(t, 3, 3);
    d.padChannels = IntToken(t, 4);
    d.blockSize = IntToken(t, 5);
    d.encoding = IntToken(t, 6);
    d.begin = Token(t, 7);
    // The last token still carries the line end kept by ReadValueLine; left on, it would spoil the
    // byte comparison in FindOnOwnLine.
    while (!d.begin.empty() && IsLineEnd(static_cast<uint8_t>(d.begin.back())))
        d.begin.pop_back();
    return d;
}

// The decimal count behind "%BeginPhotoshop: ", up to the line end.
int64_t ReadDecimalCount(ByteStream &stream) {
    int64_t count = 0;
    uint8_t c = 0;
    while (stream.ReadBytes(&c, 1) == 1 && !IsLineEnd(c)) {
        // Other characters are passed over and do not end the number. The test on count comes
        // before the multiplication, so the value stays at or below 21474836479 and fits in
        // int64_t.
        if (c >= '0' && c <= '9' && count <= INT32_MAX)
            count = count * 10 + (c - '0');
    }
    return count;
}

// Finds text that stands on a line of its own and moves behind its line end.
bool FindOnOwnLine(ByteStream &stream, const std::string &text) {
    if (text.empty())
        return false;
    size_t matched = 0;
    int before = -1; // the byte in front of the current match
    int last = -1;
    uint8_t c = 0;
    while (stream.ReadBytes(&c, 1) == 1) {
        // The mismatching byte is not tried as a new start: after a partial match it follows a
        // character of the text and not a line end, so a match beginning there would be refused
        // anyway.
        if (c != static_cast<uint8_t>(text[matched])) {
            matched = 0;
            last = c;
            continue;
        }
        if (matched == 0)
            before = last;
        last = c;
        if (++matched < text.size())
            continue;
        matched = 0;
        // A match at the very first byte read has no line end seen before it and does not count.
        if (before < 0 || !IsLineEnd(static_cast<uint8_t>(before)))
            continue;
        uint8_t after = 0;
        if (stream.ReadBytes(&after, 1) != 1)
            return false;
        // Put back so that the loop reads this byte itself and `last` stays in step with the
        // stream.
        if (!IsLineEnd(after)) {
            stream.Skip(-1);
            continue;
        }
        uint8_t second = 0;
        // Takes the second byte of a CR LF pair; a byte that is no line end already belongs to the
        // data and is put back.
        if (stream.ReadBytes(&second, 1) == 1 && !IsLineEnd(second))
            stream.Skip(-1);
        return true;
    }
    return false;
}

// Passes over the image data rows; nothing reads them, but their layout is checked.
int32_t WalkImageData(ByteStream &stream, const ImageData &d) {
    std::string begin = d.begin;
    while (!begin.empty() && begin.front() == '"')
        begin.erase(0, 1);
    while (!begin.empty() && begin.back() == '"')
        begin.pop_back();
    if (!FindOnOwnLine(stream, begin))
        return ZTErr::DATA_FORMUNSUPP;

    const bool supported =
        (d.depth == 8 && (d.mode == 4 || d.mode == 3 || d.mode == 1)) || (d.depth == 1 && d.mode == 1);
    if (!supported || d.blockSize == 1)
        return ZTErr::DATA_FORMUNSUPP;

    // With 3 channels, 1 pad channel and block size 1200 a row has 4800 bytes, and 800 rows make
    // 3840000. The 64-bit product and the cap at INT64_MAX keep large header numbers from
    // overflowing.
    const int64_t rowSamples = (static_cast<int64_t>(d.Channels()) + d.padChannels) * d.blockSize;
    if (rowSamples <= 0 || d.height <= 0)
        return 0;
    const int64_t total = rowSamples > INT64_MAX / d.height ? INT64_MAX : rowSamples * d.height;

    uint8_t piece[4096];
    // Encoding 2 is counted as hex text: two digits make one byte, and line ends between them do
    // not count. Other encodings count raw bytes. Data that ends early still returns 0 in both
    // cases.
    if (d.encoding == 2) {
        int64_t digits = 0;
        int32_t got;
        while (digits / 2 < total && (got = stream.ReadBytes(piece, sizeof piece)) > 0)
            for (int32_t i = 0; i < got && digits / 2 < total; ++i)
                if (std::isxdigit(piece[i]))
                    ++digits;
        return 0;
    }
    int64_t left = total;
    int32_t got;
    while (left > 0 && (got = stream.ReadBytes(piece, static_cast<int32_t>(left < 4096 ? left : 4096))) > 0)
        left -= got;
    return 0;
}

} // namespace

// A failure in here does not return at once: `result` holds the latest one while reading goes on,
// so `info` can be filled even when an error comes back.
int32_t IMBmp::ReadEpsHeader(ByteStream &stream, EpsImageInfo *info) {
    int32_t result = Clear();
    const int32_t base = stream.position;
    uint8_t head[kSignatureSize] = {};
    const int32_t got = stream.ReadBytes(head, kSignatureSize);
    if (got < kSignatureSize)
        result = ZTErr::FILE_IOERR;
    bool isEps = false;
    if (got == kSignatureSize && std::memcmp(head, kPostScriptSignature, kSignatureSize) == 0) {
        isEps = true;
    } else if (got >= 8 && IsDosEps(head)) {
        isEps = true;
        if (!SeekPostScript(stream, base, head))
            result = ZTErr::FILE_IOERR;
    }
    // The searches for both boxes and for the image data begin here, behind the signature or at
    // the PostScript section.
    int32_t start = stream.position;

    BoundingBox box;
    bool haveBox = false;
    if (isEps) {
        haveBox = ReadBox(stream, "%%BoundingBox: ", box);
        stream.Seek(start);
        BoundingBox hiRes;
        if (ReadBox(stream, "%%HiResBoundingBox: ", hiRes))
            box = hiRes;
        stream.Seek(start);
    }

    const bool found = isEps && stream.FindText("%ImageData: ");
    if (!found)
        result = ZTErr::DATA_FORMUNSUPP;
    ImageData data;
    if (found) {
        data = ParseImageData(ReadValueLine(stream));
        m_bitsPerPixel = data.BitsPerPixel();
        if (info) {
            info->width = data.width;
            info->height = data.height;
            info->bitsPerPixel = data.BitsPerPixel();
        }
    }

    start = stream.position;
    if (found) {
        if (stream.FindText("%BeginPhotoshop: ")) {
            HeaderBytes bytes;
            int32_t rc = HeaderDecodeHex(stream, ReadDecimalCount(stream), bytes);
            if (rc == 0)
                rc = HeaderParseResources(m_resources, bytes.data, bytes.length, ZTErr::FILE_IOERR, &m_resolutionX,
                                          &m_resolutionY);
            if (rc != 0)
                result = rc;
        } else {
            stream.Seek(start);
            // This error also keeps WalkImageData from running, while the resolution is still
            // derived from the box.
            result = ZTErr::DATA_FORMUNSUPP;
        }
    }

    // Without a resolution resource the box and the pixel size give one; a box without
    // extent (or "(atend)", read as zeros) gives none.
    if (m_resolutionX == 0 && m_resolutionY == 0 && haveBox) {
        const double boxWidth = box.urx - box.llx;
        const double boxHeight = box.ury - box.lly;
        // 600 pixels across a box 144 points wide give 600 / 144 * 72 + 0.5 = 300.5, stored as
        // 300. A zero extent gives infinity or NaN, which the test below turns away before the
        // cast to int32_t.
        const double x = data.width / boxWidth * 72 + 0.5;
        const double y = data.height / boxHeight * 72 + 0.5;
        if (boxWidth > 0 && boxHeight > 0 && x >= 0 && x < INT32_MAX && y >= 0 && y < INT32_MAX) {
            m_resolutionX = static_cast<int32_t>(x);
            m_resolutionY = static_cast<int32_t>(y);
        }
    }

    if (info) {
        // A zero is not copied, so a value the caller had already put into info survives.
        if (m_resolutionX != 0)
            info->resolutionX = m_resolutionX;
        if (m_resolutionY != 0)
            info->resolutionY = m_resolutionY;
    } else if (result == 0 && found) {
        result = WalkImageData(stream, data);
        if (result == 0) {
            SetResolution(m_resolutionX, m_resolutionY);
            if (data.mode == 4)
                m_bitsPerPixel = 32;
        }
    }
    return result;
}

int32_t IMBmp::ReadEpsResources(ByteStream &stream) {
    const int32_t position = stream.position;
    ReleaseResources();
    int32_t result = 0;
    uint8_t head[kSignatureSize] = {};
    const int32_t got = stream.ReadBytes(head, kSignatureSize);
    if (got < kSignatureSize)
        result = ZTErr::FILE_IOERR;
    // Four bytes are enough for a DOS EPS because no offset is used: the search simply runs on
    // from behind the bytes just read.
    const bool isEps = (got == kSignatureSize && std::memcmp(head, kPostScriptSignature, kSignatureSize) == 0) ||
                       (got >= 4 && IsDosEps(head));
    if (isEps && stream.FindText("%BeginPhotoshop: ")) {
        HeaderBytes bytes;
        int32_t rc = HeaderDecodeHex(stream, ReadDecimalCount(stream), bytes);
        if (rc == 0)
            rc = HeaderParseResources(m_resources, bytes.data, bytes.length, ZTErr::FILE_IOERR, nullptr, nullptr);
        if (rc != 0)
            result = rc;
    }
    // The caller's position is restored on success and failure alike. An EPS without the resource
    // comment returns 0 and is left with its old resources released.
    stream.Seek(position);
    return result;
}

int32_t IMBmp::ReadDosEpsPreview(ByteStream &stream) {
    int32_t result = Clear();
    if (result != 0)
        return result;
    const int32_t base = stream.position;
    uint8_t head[kDosHeaderSize];
    if (stream.ReadBytes(head, kDosHeaderSize) < kDosHeaderSize)
        return ZTErr::FILE_IOERR;
    if (!IsDosEps(head))
        return ZTErr::DATA_FORMUNSUPP;

    // The header holds two offset and length pairs; the second is used just when the first has
    // length 0.
    uint32_t offset = Le32(head + 12);
    uint32_t length = Le32(head + 16);
    if (length == 0) {
        offset = Le32(head + 20);
        length = Le32(head + 24);
    }
    if (length == 0)
        return ZTErr::FILE_NOOPEN;
    // The preview must lie inside the file; its length alone decides nothing.
    if (offset > static_cast<uint32_t>(INT32_MAX - base) || !stream.Seek(base + static_cast<int32_t>(offset)))
        return ZTErr::FILE_IOERR;
    HeaderBytes preview;
    if (int32_t rc = HeaderReadUpTo(stream, length, preview))
        return rc;
    // HeaderReadUpTo can return 0 with fewer bytes than asked for, so a preview that is cut off
    // shows up here.
    if (preview.length != static_cast<int64_t>(length))
        return ZTErr::FILE_IOERR;
    return LoadMemory(preview.data, preview.length);
}

int32_t IMBmp::ReadEpsCreator(ByteStream &stream) {
    const int32_t base = stream.position;
    uint8_t head[kSignatureSize] = {};
    if (stream.ReadBytes(head, kSignatureSize) < kSignatureSize)
        return ZTErr::FILE_NOOPEN;
    // SeekPostScript moves the stream, so it must run only for a DOS header; a plain file stays
    // just behind its signature.
    if (std::memcmp(head, kPostScriptSignature, kSignatureSize) != 0 &&
        (!IsDosEps(head) || !SeekPostScript(stream, base, head)))
        return ZTErr::FILE_NOOPEN;
    if (!stream.FindText("%%Creator: "))
        return ZTErr::FILE_NOOPEN;

    std::string text;
    uint8_t c = 0;
    // The text ends at the next percent sign or at the size limit, not at the line end, so it can
    // contain line breaks.
    while (text.size() < kMaxCreator && stream.ReadBytes(&c, 1) == 1 && c != '%')
        text.push_back(static_cast<char>(c));
    const ZTWString creator = HeaderText(text.data(), static_cast<int64_t>(text.size()));
    SetCreator(creator);
    // Upper makes the test ignore case. For this creator a resolution read earlier is discarded.
    if (creator.Upper().Find(u"FREEHAND") >= 0) {
        m_resolutionX = 0;
        m_resolutionY = 0;
        SetResolution(0, 0);
    }
    return 0;
}
