#include "platform/server/standin/StandinRowSet.h"

namespace pstand {

namespace {

// Value types of the stream and the bind types of the columns, as the clients number them.
constexpr uint16_t kShort = 2, kLong = 3, kChars = 5, kStructEnd = 6, kBytes = 7, kWide = 9;
constexpr int16_t kBindShort = 1, kBindInt = 2, kBindDateTime = 8, kBindBlob = 9, kBindWide = 14;

// A big-endian tag word: the value type in bits 12-15, the member id below.
void PutTag(std::string &out, uint16_t id, uint16_t type) {
    const uint16_t word = static_cast<uint16_t>((id & 0x0FFF) | (type << 12));
    out += static_cast<char>(word >> 8);
    out += static_cast<char>(word & 0xFF);
}

void PutBig(std::string &out, uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// An 8-bit text with a 16-bit byte count; longer texts are cut.
void PutText(std::string &out, uint16_t id, const std::string &text) {
    const std::string cut = text.substr(0, 0xFFFF);
    PutTag(out, id, kChars);
    PutBig(out, static_cast<uint32_t>(cut.size()), 2);
    out += cut;
}

} // namespace

void RowSetWriter::BeginRow(uint16_t list, const std::string &className) {
    PutText(out_, list, className);
}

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

// A 32-bit unit count, then the UTF-16 units big-endian.
void RowSetWriter::WideText(const std::string &column, const std::u16string &value) {
    Column(column, kBindWide);
    PutTag(out_, 6, kWide);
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

std::string RowSetWriter::Finish() {
    std::string done = out_;
    PutTag(done, 0x0FFF, kStructEnd);
    return done;
}

} // namespace pstand
