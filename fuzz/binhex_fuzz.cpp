// BinHex 4.0: arbitrary text decoded (with and without the header scan, read in pieces of any
// size), and arbitrary bytes encoded as a BinHex file (run-length coding, CRCs, six-bit
// characters) and decoded again, which must give the bytes back. A failed decoding leaves no
// output file; without a name callback the header's name stays inside the current folder.
#include "base/core/stream/ZTBinHex.h"
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

using fuzzsupport::Require;

// Sixty-four characters, indexed by a six-bit value. The colon is not among them, so it can mark
// both ends of the encoded text.
const char kAlphabet[] = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";

// Bitwise CRC with polynomial 0x1021, high bit first, starting from zero. The CRC of no bytes is
// therefore 0, which Encode uses for its empty last part.
uint16_t Crc16(const std::string &bytes) {
    uint16_t crc = 0;
    for (unsigned char b : bytes) {
        crc ^= static_cast<uint16_t>(b << 8);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

std::string WithCrc(const std::string &bytes) {
    const uint16_t crc = Crc16(bytes);
    return bytes + static_cast<char>(crc >> 8) + static_cast<char>(crc & 0xFF);
}

std::string Be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// 0x90 is the repeat marker. A run of three or more becomes the byte, the marker and the total
// count, so five A's give 41 90 05; a pair stays plain because coding it would take three bytes.
std::string Rle(const std::string &bytes) {
    std::string out;
    for (size_t k = 0; k < bytes.size();) {
        const char b = bytes[k];
        size_t run = 1;
        // The count must fit one byte, so 300 equal bytes become runs of 255 and 45.
        while (k + run < bytes.size() && bytes[k + run] == b && run < 255)
            ++run;
        if (b == '\x90') {
            out += "\x90";
            out += '\0';
            // Each literal 0x90 is escaped by itself as 90 00, so one byte is consumed however
            // long the run was.
            run = 1;
        } else if (run >= 3) {
            out += b;
            out += '\x90';
            out += static_cast<char>(run);
        } else {
            out.append(run, b);
        }
        k += run;
    }
    return out;
}

std::string SixBit(const std::string &bytes) {
    std::string out = ":";
    uint32_t acc = 0;
    int bits = 0;
    // The opening colon already fills the first column, so the first line is also broken at 64
    // characters.
    size_t column = 1;
    auto put = [&](char c) {
        out += c;
        if (++column == 64) {
            out += "\r\n";
            column = 0;
        }
    };
    for (unsigned char b : bytes) {
        acc = (acc << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            put(kAlphabet[(acc >> bits) & 0x3F]);
        }
    }
    // Two or four bits may be left over; they are padded with zeros on the right. A lone 0xFF
    // gives index 63, then index 48.
    if (bits > 0)
        put(kAlphabet[(acc << (6 - bits)) & 0x3F]);
    return out + ":\r\n";
}

std::string Encode(const std::string &name, const std::string &data) {
    std::string header;
    header += static_cast<char>(name.size());
    header += name;
    header += '\0';
    header += "TEXTMACS";
    header += std::string(2, '\0');
    header += Be32(static_cast<uint32_t>(data.size())) + Be32(0);
    // The last two zero bytes are the CRC of the empty resource fork, whose length in the header
    // is 0.
    const std::string plain = WithCrc(header) + WithCrc(data) + std::string(2, '\0');
    return "(This file must be converted with BinHex 4.0)\r\n" + SixBit(Rle(plain));
}

struct Source {
    const std::string *text;
    size_t pos;
    size_t step;
    std::string target;
};

// On entry count holds the room in the buffer, on return the bytes delivered. At most step bytes
// go out per call, so the decoder meets piece boundaries anywhere in the text.
int32_t Read(uint8_t *buffer, int32_t *count, void *user) {
    Source &in = *static_cast<Source *>(user);
    if (in.pos >= in.text->size())
        return 38;
    const size_t n = std::min({static_cast<size_t>(*count), in.step, in.text->size() - in.pos});
    std::memcpy(buffer, in.text->data() + in.pos, n);
    in.pos += n;
    *count = static_cast<int32_t>(n);
    return 0;
}

// Answers with the fixed target whatever name the header carried, so arbitrary name bytes cannot
// move the output that Decode looks for.
int32_t Name(char *nameBuffer, uint16_t *out16, uint32_t *out32, void *user) {
    const Source &in = *static_cast<Source *>(user);
    std::strcpy(nameBuffer, in.target.c_str());
    *out16 = 0;
    *out32 = 0;
    return 0;
}

// The first call creates the folder and makes it current, later calls only return it. Decode must
// call it before decoding, since output without a name callback lands in the current folder. The
// process id keeps parallel runs apart.
const fs::path &Folder() {
    static const fs::path folder = [] {
        const fs::path p = "/tmp/vesk_binhex_fuzz_" + std::to_string(getpid());
        fs::create_directories(p / "named");
        Require(chdir(p.c_str()) == 0);
        return p;
    }();
    return folder;
}

std::string FileText(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs one decoding; the status, with the output file checked and removed.
int16_t Decode(const std::string &text, size_t step, bool named, bool scan, std::string *output) {
    const fs::path target = Folder() / "named" / "out.bin";
    Source source{&text, 0, step, target.string()};
    const int16_t status = ZTBinHexDecode(Read, named ? Name : nullptr, 1, scan ? 1 : 0, &source);
    if (named) {
        Require(status == 0 || !fs::exists(target));
        if (status == 0 && output)
            *output = FileText(target);
        // Removed after every run, so a leftover cannot pass for the output of the next one;
        // removing a missing file is harmless.
        fs::remove(target);
    }
    // Whatever the header names, the current folder holds at most that one plain file.
    int entries = 0;
    for (const fs::directory_entry &e : fs::directory_iterator(Folder())) {
        if (e.path().filename() == "named")
            continue;
        ++entries;
        // A file here is accepted only after a successful decoding.
        Require(status == 0 && e.is_regular_file());
        fs::remove(e.path());
    }
    Require(entries <= 1);
    return status;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2 || size > 20000)
        return 0;
    // Bit 0 chooses the round trip and bit 1 the header scan; bit 2 counts only when bit 0 is
    // clear, and then drops the name callback.
    const uint8_t mode = data[0];
    // The product is reduced before 1 is added, so step is never 0: a byte of 1 gives 18, and 241
    // gives 4097 % 4096 + 1 = 2.
    const size_t step = 1 + data[1] * 17 % 4096;
    const std::string rest(reinterpret_cast<const char *>(data + 2), size - 2);
    if (mode & 1) {
        // Bytes as a file: the first byte gives the length of the name taken from the rest.
        const size_t nameLength = std::min<size_t>(rest.empty() ? 0 : static_cast<uint8_t>(rest[0]) % 64, rest.size());
        // The length byte is itself part of the name: if it is 69, the name is the first five
        // bytes of rest, that byte included.
        const std::string name = rest.substr(0, nameLength);
        const std::string body = rest.substr(nameLength);
        std::string output;
        Require(Decode(Encode(name, body), step, true, (mode & 2) != 0, &output) == 0);
        Require(output == body);
    } else {
        Decode(rest, step, (mode & 4) == 0, (mode & 2) != 0, nullptr);
    }
    return 0;
}
