// The stored bytes of a record as spaced hex ("30 01 00 00 00 07 6F FF"), and reading a record
// back from such text: the byte tables of the model's record tests.
#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTStruct.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace xp_stream_bytes {

inline std::string Hex(ZTStruct &value) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    EXPECT_EQ(0, value.Write(writer));
    std::string out;
    char byte[4];
    for (int32_t i = 0; i < buffer.GetSize(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

inline int32_t ReadHex(ZTStruct &value, const std::string &hex) {
    ZTBuffer buffer;
    int32_t n = 0;
    for (size_t i = 0; i + 1 < hex.size(); i += 3) {
        const auto byte = static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16));
        EXPECT_EQ(0, buffer.Write(&byte, n++, 1));
    }
    ZTBufferReader reader(buffer);
    return value.Read(reader);
}

// Writes the record and reads the bytes into another: the stored bytes of both must match.
template <class Record> void ExpectRoundTrip(Record &written, Record &read) {
    const std::string bytes = Hex(written);
    ASSERT_EQ(0, ReadHex(read, bytes));
    EXPECT_EQ(bytes, Hex(read));
}

} // namespace xp_stream_bytes
