// Base64 written by the writer in each mode and read back by the reader, with reads of every
// size, also longer than what is left. Expected texts are Python's base64.b64encode.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/StringReader.h"
#include "base/core/stream/StringWriter.h"
#include "base/core/stream/TextWriter.h"
#include "base/core/stream/ZTBase64Reader.h"
#include "base/core/stream/ZTBase64Writer.h"
#include "base/core/stream/ZTReader.h"
#include "tests/base/core/stream/TestStreams.h"

#include <gtest/gtest.h>

#include <string>

namespace base64_roundtrip_test {

std::string Write(const std::string &bytes, int32_t lineMode) {
    ZTString text;
    StringWriter target(text);
    ZTBase64Writer writer(&target, lineMode);
    EXPECT_EQ(0, writer.Open());
    EXPECT_EQ(0, writer.Write(bytes.data(), static_cast<uint16_t>(bytes.size())));
    EXPECT_EQ(0, writer.Close());
    return std::string(text.GetText(), text.GetLength());
}

// Everything the reader gives in reads of `step` bytes; the status it ends with.
std::string ReadAll(const std::string &text, int16_t step, int32_t &status) {
    ZTString source(text.c_str(), static_cast<uint16_t>(text.size()));
    StringReader in(source);
    ZTBase64Reader reader(&in);
    EXPECT_EQ(0, reader.Open());
    std::string out;
    char buffer[2048];
    int16_t got = 0;
    while ((got = reader.Read(buffer, step)) > 0) {
        EXPECT_LE(got, step);
        out.append(buffer, static_cast<size_t>(got));
    }
    status = reader.GetStatus();
    return out;
}

TEST(ZTBase64RoundTrip, KnownTextsInBothModes) {
    struct Case {
        std::string bytes, lineText, plainText;
    } const cases[] = {
        {"abcde", "YWJjZGU=\r\n", "YWJjZGU"},
        {"M", "TQ==\r\n", "TQ"},
        {"Ma", "TWE=\r\n", "TWE"},
        {"Man", "TWFu\r\n", "TWFu"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Write(c.bytes, 1), c.lineText);
        EXPECT_EQ(Write(c.bytes, 0), c.plainText);
        for (const std::string &text : {c.lineText, c.plainText}) {
            int32_t status = 0;
            EXPECT_EQ(ReadAll(text, 100, status), c.bytes) << text;
            EXPECT_EQ(status, 1);
        }
    }
}

TEST(ZTBase64RoundTrip, EveryLengthInEveryModeWithEveryReadSize) {
    const int16_t steps[] = {1, 2, 3, 4, 57, 100, 2048};
    for (size_t n = 0; n <= 240; ++n) {
        const std::string bytes = streamtest::Pattern(n);
        for (int32_t mode : {0, 1}) {
            const std::string text = Write(bytes, mode);
            // Lines of 76 characters (57 bytes) ending in CR LF, the last one padded.
            if (mode == 1) {
                ASSERT_TRUE(n == 0 || text.size() >= 2);
                EXPECT_EQ(text.size(), (n + 2) / 3 * 4 + 2 * ((n + 56) / 57)) << n;
            } else {
                EXPECT_EQ(text.find_first_of("=\r\n"), std::string::npos) << n;
            }
            for (int16_t step : steps) {
                int32_t status = 0;
                EXPECT_EQ(ReadAll(text, step, status), bytes) << n << " mode " << mode << " step " << step;
                EXPECT_EQ(status, 1) << n << " mode " << mode << " step " << step;
            }
        }
    }
}

// A read that asks for more than is left gets what is left, also when line ends, blanks and
// further padding follow the padding; text after the end of the data is still an error.
TEST(ZTBase64RoundTrip, ReadPastTheEndGivesWhatIsLeft) {
    struct Case {
        const char *text;
        int16_t firstRead;
        std::string first;
        int32_t status;
    } const cases[] = {
        {"YWJjZGU=\r\n", 10, "abcde", 1},
        {"YWJjZGU=\r\n", 5, "abcde", 1},
        {"YWJj\r\nZGU=  \t\r\n\r\n", 64, "abcde", 1},
        {"TQ==\n", 3, "M", 1},
        {"TQ=\r\n=", 3, "M", 1},
        {"TQ==\r\nTQ==", 3, "", ZTErr::FLT_SYNTAX},
        {"TQ== x", 3, "", ZTErr::FLT_SYNTAX},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ZTString source(c.text);
        StringReader in(source);
        ZTBase64Reader reader(&in);
        ASSERT_EQ(0, reader.Open());
        char buffer[64];
        const int16_t got = reader.Read(buffer, c.firstRead);
        EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<size_t>(got) : 0), c.first);
        if (c.first.empty()) {
            EXPECT_EQ(got, -1);
        }
        EXPECT_EQ(-1, reader.Read(buffer, 1));
        EXPECT_EQ(reader.GetStatus(), c.status);
    }
}

} // namespace base64_roundtrip_test
