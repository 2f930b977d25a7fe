/*
 * Checks the Base64 writer, the reader and the pair of text functions that use a different
 * alphabet. Encode sends bytes through a ZTBase64Writer into a PieceWriter, which keeps the
 * individual WriteText calls so that line breaks can be checked as well as content. The reader
 * tests take that text, or hand-written text, from a DripReader or StringReader and compare both
 * the bytes and the final status. Writers must be closed before their output is complete, since a
 * partial line is held back until then.
 */
#include "base/core/stream/ZTBase64.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/StringReader.h"
#include "base/core/stream/TextWriter.h"
#include "base/core/stream/ZTBase64Reader.h"
#include "base/core/stream/ZTBase64Writer.h"
#include "base/core/stream/ZTReader.h"
#include "tests/base/core/stream/TestStreams.h"

namespace zt_base64_test {

// Collects every WriteText call; can fail from one call on.
class PieceWriter : public TextWriter {
public:
    explicit PieceWriter(int32_t error = 0, int failAt = -1) : m_error(error), m_failAt(failAt) {}
    int32_t Open() override {
        ++opens;
        return 0;
    }
    int32_t Close() override {
        ++closes;
        return 0;
    }
    int32_t WriteChar(char ch) override {
        pieces.emplace_back(1, ch);
        return 0;
    }
    int32_t WriteText(const char *text, uint16_t) override {
        // The limit is compared with the number of stored pieces, and a failing call stores none,
        // so once the writer fails its later WriteText calls fail too.
        if (m_failAt >= 0 && int(pieces.size()) >= m_failAt)
            return m_error;
        pieces.emplace_back(text);
        return 0;
    }
    std::string All() const {
        std::string s;
        for (const auto &p : pieces)
            s += p;
        return s;
    }
    std::vector<std::string> pieces;
    int opens = 0;
    int closes = 0;

private:
    int32_t m_error;
    int m_failAt;
};

// Also checks that opening and closing the writer opens and closes the target exactly once. The
// length is passed as 16 bits, so bytes may hold at most 65535.
std::string Encode(const std::string &bytes, int32_t lineMode, std::vector<std::string> *pieces = nullptr) {
    PieceWriter target;
    ZTBase64Writer writer(&target, lineMode);
    EXPECT_EQ(0, writer.Open());
    EXPECT_EQ(0, writer.Write(bytes.data(), static_cast<uint16_t>(bytes.size())));
    EXPECT_EQ(0, writer.Close());
    EXPECT_EQ(1, target.opens);
    EXPECT_EQ(1, target.closes);
    if (pieces)
        *pieces = target.pieces;
    return target.All();
}

// Line mode adds both the padding and the CR LF; without it neither appears, and empty input gives
// no line in either mode. The bytes FF FE 00 split into the six-bit values 63, 63, 56 and 0, which
// gives "//4A"; their length is given explicitly because of the zero byte.
TEST(ZTBase64Writer, EncodesWithAndWithoutLineMode) {
    const std::string line76 = std::string(76, 'x');
    struct Case {
        std::string input;
        int32_t lineMode;
        std::string expected;
    } cases[] = {
        {"Ma", 1, "TWE=\r\n"},  {"Ma", 0, "TWE"}, {"M", 1, "TQ==\r\n"}, {"M", 0, "TQ"},
        {"Man", 1, "TWFu\r\n"}, {"", 1, ""},      {"", 0, ""},          {std::string("\xff\xfe\x00", 3), 0, "//4A"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, Encode(c.input, c.lineMode)) << c.input << " mode " << c.lineMode;
}

TEST(ZTBase64Writer, BreaksLinesAfter76Characters) {
    const std::string bytes57 = streamtest::Pattern(57);
    std::vector<std::string> pieces;
    const std::string one = Encode(bytes57, 1, &pieces);
    ASSERT_EQ(1u, pieces.size());
    // 57 bytes are 19 groups of three, so 19 * 4 = 76 characters, plus CR LF.
    EXPECT_EQ(78u, one.size());
    EXPECT_EQ("\r\n", one.substr(76));

    const std::string two = Encode(streamtest::Pattern(58), 1, &pieces);
    ASSERT_EQ(2u, pieces.size());
    EXPECT_EQ(pieces[0], one);
    // The 58th byte alone gives two characters, two padding signs and CR LF.
    EXPECT_EQ(6u, pieces[1].size());
    EXPECT_EQ("==\r\n", pieces[1].substr(2));

    // Without line mode: 76-character pieces, no breaks, no padding.
    const std::string plain = Encode(streamtest::Pattern(58), 0, &pieces);
    ASSERT_EQ(2u, pieces.size());
    EXPECT_EQ(76u, pieces[0].size());
    EXPECT_EQ(2u, pieces[1].size());
    EXPECT_EQ(one.substr(0, 76), pieces[0]);
}

TEST(ZTBase64Writer, PassesOnTheTargetsError) {
    // A full line fails while writing.
    PieceWriter target(0x70019, 0);
    ZTBase64Writer writer(&target, 0);
    ASSERT_EQ(0, writer.Open());
    // 60 bytes exceed one 57-byte line, so the first piece goes out, and fails, during Write
    // itself.
    const std::string bytes = streamtest::Pattern(60);
    EXPECT_EQ(0x70019, writer.Write(bytes.data(), static_cast<uint16_t>(bytes.size())));

    // The last line fails on closing, and the target is not closed.
    PieceWriter late(0x70019, 0);
    ZTBase64Writer second(&late, 1);
    ASSERT_EQ(0, second.Open());
    // Ten bytes do not fill a line, so Write succeeds and the target's error can only surface in
    // Close.
    EXPECT_EQ(0, second.Write(bytes.data(), 10));
    EXPECT_EQ(0x70019, second.Close());
    EXPECT_EQ(0, late.closes);
}

// Round trip through the reader over many lengths, in both modes, in small read pieces.
TEST(ZTBase64Reader, DecodesWhatTheWriterEncodes) {
    // The lengths lie around the three-byte group and the 57-byte line, where leftover bytes are
    // handled differently.
    const std::pair<size_t, int32_t> cases[] = {{1, 0},   {2, 0},    {3, 0}, {56, 0}, {57, 0},  {58, 0},
                                                {200, 0}, {1000, 0}, {3, 1}, {57, 1}, {114, 1}, {999, 1}};
    for (const auto &[n, mode] : cases) {
        {
            const std::string bytes = streamtest::Pattern(n);
            const std::string text = Encode(bytes, mode);
            // Seven characters per delivery do not match the groups of four, and 13-byte reads do
            // not match the groups of three, so the reader has to carry partial groups from one
            // call to the next.
            streamtest::DripReader source(text, 7);
            ZTBase64Reader reader(&source);
            ASSERT_EQ(0, reader.Open());
            std::string out;
            char buf[13];
            int16_t got;
            while ((got = reader.Read(buf, sizeof(buf))) > 0)
                out.append(buf, size_t(got));
            EXPECT_EQ(bytes, out) << n << " mode " << mode;
            EXPECT_EQ(1, reader.GetStatus());
        }
    }
}

// A byte is delivered as soon as its eight bits are known. In "TW=u", T and W are 19 and 22, whose
// 12 bits already hold 'M', so it comes out before the bad 'u' is met. Line ends may split a
// group, but a blank may not; after the padding, blanks, line ends and more padding are accepted.
TEST(ZTBase64Reader, ByteByByteAndErrors) {
    struct Case {
        std::string text;
        std::string bytes; // delivered by ReadByte before the failure
        int32_t status;
    } cases[] = {
        {"TWFu", "Man", 1},
        {"TW=u", "M", ZTErr::FLT_SYNTAX},
        {"TWE=\r\n", "Ma", 1},
        {"TWE= \t\r\n=", "Ma", 1},
        {"TWE=\r\nTQ==", "Ma", ZTErr::FLT_SYNTAX},
        {"TWE==", "Ma", 1},
        {"TW\r\nFu", "Man", 1},
        {"TW$u", "M", ZTErr::FLT_SYNTAX},
        {"TW\xc3\xa4u", "M", ZTErr::FLT_SYNTAX},
        {"TW Fu", "M", ZTErr::FLT_SYNTAX},
        {"", "", 1},
    };
    for (const auto &c : cases) {
        ZTString text(c.text.c_str());
        StringReader source(text);
        ZTBase64Reader reader(&source);
        ASSERT_EQ(0, reader.Open());
        std::string out;
        int32_t b;
        while ((b = reader.ReadByte()) >= 0)
            out += static_cast<char>(b);
        EXPECT_EQ(c.bytes, out) << c.text;
        EXPECT_EQ(c.status, reader.GetStatus()) << c.text;
        // The end or the error is lasting: a further call gives -1 again.
        EXPECT_EQ(-1, reader.ReadByte()) << c.text;
    }
}

TEST(ZTBase64Reader, ReadReportsNothingAfterAnError) {
    ZTString bad("TW=u");
    StringReader badSource(bad);
    ZTBase64Reader reader(&badSource);
    ASSERT_EQ(0, reader.Open());
    char buf[3];
    // Unlike ReadByte, a Read that meets the error drops the 'M' it could have decoded.
    EXPECT_EQ(-1, reader.Read(buf, 3));
    EXPECT_EQ(ZTErr::FLT_SYNTAX, reader.GetStatus());

    ZTString padded("TWE=\r\nTQ==");
    StringReader source(padded);
    ZTBase64Reader second(&source);
    ASSERT_EQ(0, second.Open());
    // Asking for exactly two bytes stops before the text behind the padding, so the error waits
    // for the next read.
    ASSERT_EQ(2, second.Read(buf, 2));
    EXPECT_EQ("Ma", std::string(buf, 2));
    EXPECT_EQ(-1, second.Read(buf, 1));
    EXPECT_EQ(ZTErr::FLT_SYNTAX, second.GetStatus());

    // Open starts over; a Read that runs into the error reports nothing.
    ASSERT_EQ(0, second.Open());
    EXPECT_EQ(-1, second.Read(buf, 3));
    ASSERT_EQ(0, second.Open());
    EXPECT_EQ(2, second.Read(buf, 2));
}

TEST(ZTBase64Reader, PassesOnTheSourcesError) {
    // The source gives three characters, then two, then fails. The first group "TWFu" is complete
    // by then, yet the read of six bytes reports just the error.
    streamtest::DripReader source("TWFuTWFu", 3, 0x70035, 5);
    ZTBase64Reader reader(&source);
    ASSERT_EQ(0, reader.Open());
    char buf[6];
    EXPECT_EQ(-1, reader.Read(buf, 6));
    EXPECT_EQ(0x70035, reader.GetStatus());
}

// The values 62 and 63 are written as '*' and '-', and '!' pads. For example, FB FF BF splits into
// 62, 63, 62, 63 and gives "*-*-".
TEST(ZTBase64Text, EncodesAndDecodesWithItsOwnSymbols) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"Man", "TWFu"}, {"M", "TQ!!"}, {"Ma", "TWE!"}, {"", ""}, {"\xfb\xff\xbf", "*-*-"}, {"\xfa\xdb", "*ts!"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.text, ZTBase64EncodeText(ZTString(c.bytes.c_str())).GetText()) << c.bytes;
        EXPECT_EQ(c.bytes, ZTBase64DecodeText(ZTString(c.text.c_str())).GetText()) << c.text;
    }
    // Trailing padding may be missing; at most two are dropped.
    EXPECT_STREQ("M", ZTBase64DecodeText(ZTString("TQ")).GetText());
}

// Refusal shows as an empty string, which is also the result for empty input, so a caller can't
// tell the two apart by the result. In "TQ!!!" one '!' remains after two are dropped, and it is no
// symbol.
TEST(ZTBase64Text, RefusesCharactersOutsideItsAlphabet) {
    for (const char *text : {"TW+u", "TW/u", "TW=u", "T!Fu", "TQ!!!", "TW u"})
        EXPECT_TRUE(ZTBase64DecodeText(ZTString(text)).IsEmpty()) << text;
}

} // namespace zt_base64_test
