// Base64 (streams and the text form with its own symbols), the zlib streams, the RC4 variant
// and CRC-32. Arbitrary text goes into each decoder, which must end with a result or a status,
// never a fault; and arbitrary bytes go through each encoder and back, which must give them
// unchanged.
#include "base/core/stream/ZTRC4.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/RC4Reader.h"
#include "base/core/stream/StringWriter.h"
#include "base/core/stream/TextWriter.h"
#include "base/core/stream/ZTBase64.h"
#include "base/core/stream/ZTBase64Reader.h"
#include "base/core/stream/ZTBase64Writer.h"
#include "base/core/stream/ZTCrc32.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTZipReader.h"
#include "base/core/value/ZTZipWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using fuzzsupport::Require;

std::string Base64Encode(const uint8_t *data, size_t size, int32_t lineMode) {
    ZTString text;
    StringWriter target(text);
    ZTBase64Writer writer(&target, lineMode);
    Require(writer.Open() == 0);
    Require(writer.Write(data, static_cast<uint16_t>(size)) == 0);
    Require(writer.Close() == 0);
    return std::string(text.GetText(), text.GetLength());
}

// Everything the reader gives in reads of `step` bytes; its final status.
std::string Base64Decode(const void *text, size_t size, int16_t step, int32_t &status) {
    PtrReader source(text, static_cast<uint32_t>(size));
    ZTBase64Reader reader(&source);
    Require(reader.Open() == 0);
    std::string out;
    char buffer[512];
    int16_t got = 0;
    while ((got = reader.Read(buffer, step)) > 0) {
        Require(got <= step);
        out.append(buffer, static_cast<size_t>(got));
    }
    status = reader.GetStatus();
    return out;
}

void Base64(const uint8_t *data, size_t size, int16_t step) {
    // Decoding arbitrary text: the end (1) or a syntax error, and the bytes read one by one
    // are those of the first read up to any error.
    int32_t status = 0;
    const std::string decoded = Base64Decode(data, size, step, status);
    Require(status == 1 || status == ZTErr::FLT_SYNTAX);
    PtrReader source(data, static_cast<uint32_t>(size));
    ZTBase64Reader single(&source);
    Require(single.Open() == 0);
    std::string bytes;
    for (int32_t b; (b = single.ReadByte()) >= 0;)
        bytes += static_cast<char>(b);
    Require(single.GetStatus() == status);
    Require(status != 1 || bytes == decoded);
    Require(bytes.compare(0, decoded.size(), decoded) == 0);

    // Encoding and decoding in both modes gives the bytes back.
    for (int32_t mode : {0, 1}) {
        const std::string text = Base64Encode(data, size, mode);
        int32_t back = 0;
        Require(Base64Decode(text.data(), text.size(), step, back) ==
                std::string(reinterpret_cast<const char *>(data), size));
        Require(back == 1);
    }
}

void TextForm(const uint8_t *data, size_t size) {
    const ZTString input(reinterpret_cast<const char *>(data), static_cast<uint16_t>(size));
    ZTBase64DecodeText(input);
    // The decoded form ends at a 0 byte, so only texts without one come back whole.
    if (std::memchr(data, 0, size) || size > 3000)
        return;
    const ZTString encoded = ZTBase64EncodeText(input);
    const ZTString back = ZTBase64DecodeText(encoded);
    Require(back.GetLength() == size && std::memcmp(back.GetText(), data, size) == 0);
}

void Zip(const uint8_t *data, size_t size) {
    // Inflating arbitrary bytes ends in an error or the end, within the bytes asked for.
    ZTBinary packed;
    Require(packed.SetData(data, static_cast<uint32_t>(size)) == 0);
    {
        ZTZipReader reader(packed);
        if (reader.Open() == 0) {
            char buffer[700];
            for (int guard = 0; guard < 10000; ++guard) {
                const int16_t got = reader.Read(buffer, sizeof buffer);
                Require(got <= static_cast<int16_t>(sizeof buffer));
                if (got <= 0)
                    break;
            }
            reader.Close();
        }
    }
    // Deflating and inflating gives the bytes back.
    ZTBinary target;
    {
        ZTZipWriter writer(target);
        Require(writer.Open() == 0);
        Require(writer.Write(data, static_cast<uint16_t>(size)) == 0);
        Require(writer.Close() == 0);
    }
    ZTZipReader reader(target);
    Require(reader.Open() == 0);
    std::string out;
    char buffer[333];
    int16_t got = 0;
    while ((got = reader.Read(buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<size_t>(got));
    reader.Close();
    Require(out == std::string(reinterpret_cast<const char *>(data), size));
}

// The key is the first bytes of the input. Enciphering twice from the same key gives the
// bytes back, also through the reader over a source in pieces; the CRC of the whole equals
// the CRC continued over two halves.
void Rc4AndCrc(const uint8_t *data, size_t size, size_t split) {
    const size_t keyLength = std::min<size_t>(size, 1 + split % 32);
    ZTRC4State state;
    if (ZTRC4SetKey(state, data, static_cast<int32_t>(keyLength)) == 0) {
        std::vector<uint8_t> once(size), twice(size);
        ZTRC4State copy = state;
        Require(ZTRC4Transform(state, data, static_cast<int32_t>(size), once.data()) == 0);
        Require(ZTRC4Transform(copy, once.data(), static_cast<int32_t>(size), twice.data()) == 0);
        Require(std::memcmp(twice.data(), data, size) == 0);

        PtrReader source(once.data(), static_cast<uint32_t>(size));
        RC4Reader reader(&source, data, static_cast<uint16_t>(keyLength));
        Require(reader.Open() == 0);
        std::string out;
        char buffer[97];
        int16_t got = 0;
        while ((got = reader.Read(buffer, static_cast<int16_t>(1 + split % sizeof buffer))) > 0)
            out.append(buffer, static_cast<size_t>(got));
        Require(out == std::string(reinterpret_cast<const char *>(data), size));
    }
    const size_t half = size == 0 ? 0 : split % (size + 1);
    Require(ZTCrc32(data + half, size - half, ZTCrc32(data, half, 0)) == ZTCrc32(data, size, 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 8192)
        return 0;
    // The first byte sets the read size of the stream decoders.
    const int16_t step = static_cast<int16_t>(1 + data[0] % 200);
    ++data;
    --size;
    Base64(data, size, step);
    TextForm(data, size);
    Zip(data, size);
    Rc4AndCrc(data, size, static_cast<size_t>(step) * 7);
    return 0;
}
