#include "platform/server/dbgateway/WireWriter.h"

#include "platform/server/dbgateway/GatewayWire.h"

namespace pgate {

void WireWriter::U16(uint16_t v) {
    out_ += static_cast<char>(v >> 8);
    out_ += static_cast<char>(v & 0xFF);
}

void WireWriter::U32(uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out_ += static_cast<char>((v >> shift) & 0xFF);
}

bool WireWriter::Str(std::string_view bytes) {
    if (bytes.size() >= 0xFFFF)
        return false;
    U16(static_cast<uint16_t>(bytes.size()));
    out_.append(bytes);
    return true;
}

void WireWriter::Bin(std::string_view bytes) {
    U32(static_cast<uint32_t>(bytes.size()));
    out_.append(bytes);
}

void WireWriter::LongStr(std::string_view utf8) {
    // Pieces of at most 16000 bytes never hold more than 32767 UTF-16 units.
    std::string body;
    uint32_t count = 0;
    while (!utf8.empty()) {
        size_t cut = Utf8Cut(utf8, 16000);
        if (cut == 0)
            cut = utf8.size() < 16000 ? utf8.size() : 16000;
        body += static_cast<char>(cut >> 8);
        body += static_cast<char>(cut & 0xFF);
        body.append(utf8.substr(0, cut));
        utf8.remove_prefix(cut);
        ++count;
    }
    U32(count);
    out_ += body;
}

} // namespace pgate
