/*
 * Writes row sets as a stream of big-endian tags and values and reads such streams back,
 * compressed or plain. A row starts with its list number and class name; each column then follows
 * as name, bind type and value, under the ids 4, 5 and 6. The reading side depends on that order
 * and gathers a column until its value arrives. The type in a value's tag says how it is encoded,
 * the bind type says what the column is, and the two can differ.
 */
#include "platform/server/standin/StandinRowSet.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/TagReader.h"
#include "platform/sys/Utf8.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pstand {

namespace {

// Value types of the stream and the bind types of the columns, as the clients number them.
constexpr uint16_t kShort = 2, kLong = 3, kDoubleText = 4, kChars = 5, kStructEnd = 6, kBytes = 7, kWide = 9,
                   kEmpty = 13;
constexpr int16_t kBindShort = 1, kBindInt = 2, kBindDouble = 4, kBindDateTime = 8, kBindBlob = 9, kBindWide = 14;

// A big-endian tag word: the value type in bits 12-15, the member id below.
void PutTag(std::string &out, uint16_t id, uint16_t type) {
    // Id 6 with type 3 becomes 0x3006, sent as the bytes 30 06. An id above 0x0FFF would run into
    // the type bits, hence the mask.
    const uint16_t word = static_cast<uint16_t>((id & 0x0FFF) | (type << 12));
    out += static_cast<char>(word >> 8);
    out += static_cast<char>(word & 0xFF);
}

// Sends the lowest bytes of value, the highest of them first: 0x0102 in 2 bytes is 01 02. The
// writers cast signed numbers to unsigned beforehand, so -1 goes out as all ones.
void PutBig(std::string &out, uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// An 8-bit text with a 16-bit byte count; longer texts are cut.
void PutText(std::string &out, uint16_t id, const std::string &text) {
    // The cut keeps the text in step with its count: 65535 is the largest 16-bit count, and a
    // larger size would lose its upper bits and make the reader take text for tags.
    const std::string cut = text.substr(0, 0xFFFF);
    PutTag(out, id, kChars);
    PutBig(out, static_cast<uint32_t>(cut.size()), 2);
    out += cut;
}

} // namespace

void RowSetWriter::BeginRow(uint16_t list, const std::string &className) {
    PutText(out_, list, className);
}

// Writes the name and bind type that have to precede each value. Every caller must follow it with
// exactly one value under id 6.
void RowSetWriter::Column(const std::string &name, int16_t bindType) {
    PutText(out_, 4, name);
    PutTag(out_, 5, kShort);
    PutBig(out_, static_cast<uint16_t>(bindType), 2);
}

void RowSetWriter::Short(const std::string &column, int16_t value) {
    Column(column, kBindShort);
    PutTag(out_, 6, kShort);
    PutBig(out_, static_cast<uint16_t>(value), 2);
}

void RowSetWriter::Int(const std::string &column, int32_t value) {
    Column(column, kBindInt);
    PutTag(out_, 6, kLong);
    PutBig(out_, static_cast<uint32_t>(value), 4);
}

void RowSetWriter::Double(const std::string &column, double value) {
    Column(column, kBindDouble);
    char text[40];
    // Seventeen significant digits bring the same double back when read. The longest result has 24
    // characters, such as a negative number with a three-digit exponent, so the buffer suffices.
    const int n = std::snprintf(text, sizeof(text), "%.17g", value);
    PutTag(out_, 6, kDoubleText);
    PutBig(out_, static_cast<uint32_t>(n), 2);
    out_.append(text, static_cast<size_t>(n));
}

// A 32-bit unit count, then the UTF-16 units big-endian.
void RowSetWriter::WideText(const std::string &column, const std::u16string &value) {
    Column(column, kBindWide);
    PutTag(out_, 6, kWide);
    // Counts UTF-16 units, not bytes or characters: a character outside the basic plane counts as
    // two and takes four bytes.
    PutBig(out_, static_cast<uint32_t>(value.size()), 4);
    for (char16_t unit : value)
        PutBig(out_, unit, 2);
}

void RowSetWriter::DateTime(const std::string &column, const std::string &isoUtc) {
    Column(column, kBindDateTime);
    PutText(out_, 6, isoUtc);
}

void RowSetWriter::Bytes(const std::string &column, const std::string &bytes) {
    Column(column, kBindBlob);
    PutTag(out_, 6, kBytes);
    PutBig(out_, static_cast<uint32_t>(bytes.size()), 4);
    out_ += bytes;
}

// Writes a column back out from the form ReadRowSet fills: integer, real or text is used depending
// on the bind type.
void RowSetWriter::Sent(const RowSetColumn &column) {
    // A null keeps its name and bind type, and its value is the bare tag 0xD006 with no bytes
    // after it.
    if (column.null) {
        Column(column.name, column.bindType);
        PutTag(out_, 6, kEmpty);
        return;
    }
    switch (column.bindType) {
    case kBindShort:
        Short(column.name, static_cast<int16_t>(column.integer));
        return;
    case kBindInt:
        Int(column.name, static_cast<int32_t>(column.integer));
        return;
    case 3:
    case kBindDouble: {
        // Written out here rather than through Double, which would turn bind type 3 into 4.
        Column(column.name, column.bindType);
        char text[40];
        const int n = std::snprintf(text, sizeof(text), "%.17g", column.real);
        PutTag(out_, 6, kDoubleText);
        PutBig(out_, static_cast<uint32_t>(n), 2);
        out_.append(text, static_cast<size_t>(n));
        return;
    }
    case kBindBlob:
        Bytes(column.name, column.text);
        return;
    case kBindWide:
        WideText(column.name, psys::Utf8ToUtf16(column.text));
        return;
    // Bind types without a case of their own, date and time among them, travel as 8-bit text under
    // their own number.
    default:
        Column(column.name, column.bindType);
        PutText(out_, 6, column.text);
        return;
    }
}

// The end tag, 0x6FFF, goes onto a copy, so the writer can take further rows and be finished
// again.
std::string RowSetWriter::Finish() {
    std::string done = out_;
    PutTag(done, 0x0FFF, kStructEnd);
    return done;
}

// Unpacks one zlib stream and succeeds only if its end is reached, so truncated input returns
// false. On failure out may hold a partial result.
bool Inflate(const std::string &in, std::string &out, size_t limit) {
    out.clear();
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    char block[4096];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(block);
        z.avail_out = sizeof block;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(block, sizeof block - z.avail_out);
        // Checked after each block of at most 4096 bytes, so a small input that expands enormously
        // is stopped at most one block past the limit.
        if (out.size() > limit)
            rc = Z_DATA_ERROR;
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}


bool PlainRowSet(const std::string &attachment, std::string &plain, size_t limit) {
    // 78 9C is the zlib header for default compression. A plain row set as written above starts
    // with a class name tag such as 50 01, so the two cannot be confused.
    if (attachment.size() >= 3 && static_cast<uint8_t>(attachment[0]) == 0x78 &&
        static_cast<uint8_t>(attachment[1]) == 0x9C)
        return Inflate(attachment, plain, limit);
    plain = attachment;
    return true;
}

// Accepts each encoding of a fractional number and gives 0.0 for the empty type 13. An unknown
// type or a count beyond the bytes left clears ok_, which makes the whole stream count as damaged.
bool TagReader::Double(int32_t type, double &value) {
    uint64_t v = 0, n = 0;
    value = 0.0;
    switch (type) {
    case 13:
        return true;
    case 11:
        if (!Big(4, v))
            return false;
        // Fixed point with 16 fractional bits, signed: 0x00018000 is 98304, and divided by 65536
        // gives 1.5.
        value = static_cast<int32_t>(static_cast<uint32_t>(v)) / 65536.0;
        return true;
    case 4: {
        if (!Big(2, n) || n > bytes_.size() - at_)
            return ok_ = false;
        value = std::strtod(bytes_.substr(at_, n).c_str(), nullptr);
        at_ += n;
        return true;
    }
    case 12: {
        static const char kCodes[] = "0123456789.-+e";
        if (!Big(1, n) || n > bytes_.size() - at_)
            return ok_ = false;
        std::string text;
        // Two characters per byte, upper half first, each half an index into kCodes. Halves 14 and
        // 15 have no character and are passed over: 1A 5F reads as "1.5".
        for (uint64_t i = 0; i < n; ++i) {
            const uint8_t byte = static_cast<uint8_t>(bytes_[at_++]);
            for (int half : {byte >> 4, byte & 0xF})
                if (half < 14)
                    text += kCodes[half];
        }
        value = std::strtod(text.c_str(), nullptr);
        return true;
    }
    default:
        return ok_ = false;
    }
}

bool TagReader::Wide(int32_t type, std::string &utf8) {
    uint64_t n = 0;
    utf8.clear();
    if (type == 13)
        return true;
    // This type carries 8-bit text with a 16-bit count, and its bytes are passed on unconverted.
    if (type == 10) {
        if (!Big(2, n) || n > bytes_.size() - at_)
            return ok_ = false;
        utf8 = bytes_.substr(at_, n);
        at_ += n;
        return true;
    }
    // The count is in units of two bytes, so it is compared with half of what is left. After this
    // test the reads in the loop cannot run out of bytes.
    if (type != 9 || !Big(4, n) || n > (bytes_.size() - at_) / 2)
        return ok_ = false;
    std::u16string units;
    for (uint64_t i = 0; i < n; ++i) {
        uint64_t unit = 0;
        Big(2, unit);
        units += static_cast<char16_t>(unit);
    }
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        // Joins a surrogate pair into one code point and steps over its second half: D83D DE00
        // becomes 0x1F600, which is written below as F0 9F 98 80.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | cp >> 6);
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            utf8 += static_cast<char>(0xE0 | cp >> 12);
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | cp >> 18);
            utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return true;
}

bool TagReader::Blob(int32_t type, std::string &bytes) {
    uint64_t n = 0;
    bytes.clear();
    if (type == 13)
        return true;
    if (type != 7 || !Big(4, n) || n > bytes_.size() - at_)
        return ok_ = false;
    bytes = bytes_.substr(at_, n);
    at_ += n;
    return true;
}

// Fills rows in stream order. When it returns false, rows still holds what was read before the
// error, so callers must not use it without checking the result.
bool ReadRowSet(const std::string &plain, std::vector<RowSetRow> &rows, std::string &error) {
    rows.clear();
    TagReader reader(plain);
    int32_t id = 0, type = 0;
    RowSetColumn column;
    bool named = false, typed = false;
    while (reader.Next(id, type)) {
        bool read = true;
        if (id >= 1 && id <= 3) {
            rows.emplace_back();
            rows.back().list = static_cast<uint16_t>(id);
            read = reader.Text(type, rows.back().className);
            // A new row drops a half-read column, so a name from one row cannot attach itself to a
            // value of the next.
            named = typed = false;
        } else if (id == 4) {
            column = RowSetColumn();
            read = reader.Text(type, column.name);
            named = true;
            typed = false;
        } else if (id == 5) {
            int64_t bind = 0;
            read = reader.Integer(type, bind);
            column.bindType = static_cast<int16_t>(bind);
            typed = true;
        } else if (id == 6) {
            if (rows.empty() || !named || !typed) {
                error = "a value without its row, column name or type";
                return false;
            }
            // Recorded separately because an empty value otherwise reads like a zero or an empty
            // text. Sent uses this flag to write the column back as empty.
            column.null = type == kEmpty;
            switch (column.bindType) {
            case kBindShort:
            case kBindInt:
                // 40000 sent in 16 bits is 9C40, which taken as signed would be -25536; the mask
                // below makes it 40000 again.
                read = reader.Integer(type, column.integer);
                // A compact 32-bit value below 0x10000 travels in 16 bits, unsigned.
                if (column.bindType == kBindInt && type == 2)
                    column.integer &= 0xFFFF;
                break;
            case 3:
            case 4:
                read = reader.Double(type, column.real);
                break;
            case kBindBlob:
                read = reader.Blob(type, column.text);
                break;
            case kBindWide:
                read = reader.Wide(type, column.text);
                break;
            default:
                read = reader.Text(type, column.text);
                break;
            }
            if (read)
                rows.back().columns.push_back(column);
            // Each value uses up its name and type, so a second value without new ones is refused
            // above.
            named = typed = false;
        } else {
            read = reader.Skip(type);
        }
        if (!read)
            break;
    }
    // Next also returns false at a regular end, so only this test tells a complete stream from a
    // broken one.
    if (!reader.Ok()) {
        error = "the attachment is no row set";
        return false;
    }
    return true;
}

// Clears rows before inflating, so a failure there does not leave the rows of an earlier call
// behind.
bool ReadAttachedRowSet(const std::string &attachment, size_t limit, std::vector<RowSetRow> &rows,
                        std::string &error) {
    rows.clear();
    std::string plain;
    if (!PlainRowSet(attachment, plain, limit)) {
        error = "the attachment does not inflate";
        return false;
    }
    return ReadRowSet(plain, rows, error);
}

} // namespace pstand
