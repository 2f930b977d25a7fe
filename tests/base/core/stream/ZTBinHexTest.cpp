/*
 * Builds BinHex texts from their layers and decodes them with ZTBinHexDecode into a temporary
 * folder. A text starts as header and data with CRCs, is run-length coded, and is then written as
 * six-bit characters. One Input object travels through the decoder as the user pointer: ReadInput
 * takes the text from it, and NameTarget records the header's name in it and hands back the target
 * path. The tests then compare the returned status, the file's content and the number of entries
 * in the folder.
 */
#include "base/core/stream/ZTBinHex.h"
#include "tests/support/MacFileForms.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace zt_bin_hex_test {

namespace fs = std::filesystem;

// The writer pieces of the shared test forms, under this file's short names.
constexpr auto Crc16 = testsupport::MacCrc16;
constexpr auto Rle = testsupport::BinHexRle;
constexpr auto SixBit = testsupport::BinHexSixBit;
constexpr auto Header = testsupport::BinHexHeader;
std::string WithCrc(const std::string &bytes) { return testsupport::MacWithCrc(bytes); }

// The decoded byte stream of a file: header and data fork with their CRCs, empty resource fork.
std::string Plain(const std::string &name, const std::string &data) {
    return WithCrc(Header(name, static_cast<uint32_t>(data.size()))) + WithCrc(data) + std::string(2, '\0');
}

std::string Hqx(const std::string &name, const std::string &data) {
    // The order of the layers matters: run lengths are coded on the bytes, before they are cut
    // into six-bit characters. Tests that pass 0 for the fourth argument leave the introducing
    // line out.
    return "(This file must be converted with BinHex 4.0)\r\n" + SixBit(Rle(Plain(name, data)));
}

// Shared by both callbacks during one decode. pos persists afterwards, so decoding the same Input
// again requires setting it back to 0.
struct Input {
    std::string text;
    size_t pos = 0;
    size_t step = 4096;
    int32_t errorAt = -1; // position from which the reader fails with 99
    std::string targetPath;
    int32_t nameStatus = 0;
    std::string seenName;
};

int32_t ReadInput(uint8_t *buffer, int32_t *count, void *user) {
    Input &in = *static_cast<Input *>(user);
    // Tested only at the start of a call, so a large step can deliver text beyond errorAt. With
    // step 5 and errorAt 25, five calls succeed and the sixth fails.
    if (in.errorAt >= 0 && in.pos >= size_t(in.errorAt))
        return 99;
    if (in.pos >= in.text.size())
        return 38;
    // count holds the buffer's capacity on entry and the number of bytes delivered on return.
    const size_t n = std::min({size_t(*count), in.step, in.text.size() - in.pos});
    std::memcpy(buffer, in.text.data() + in.pos, n);
    in.pos += n;
    *count = static_cast<int32_t>(n);
    return 0;
}

int32_t NameTarget(char *nameBuffer, uint16_t *out16, uint32_t *out32, void *user) {
    Input &in = *static_cast<Input *>(user);
    // The name arrives with its length in the first byte, read as unsigned so that lengths above
    // 127 stay positive. It must be saved first, since the zero-terminated target path then
    // overwrites the buffer.
    in.seenName.assign(nameBuffer + 1, static_cast<unsigned char>(nameBuffer[0]));
    std::strcpy(nameBuffer, in.targetPath.c_str());
    *out16 = 0;
    *out32 = 0;
    return in.nameStatus;
}

std::string FileText(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    // A missing file also gives an empty string, so tests for absence count folder entries
    // instead.
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class ZTBinHexDecodeTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-binhex");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        // Without a name callback the header's name is resolved against the current folder, so the
        // test moves into its own one. TearDown goes back before the folder is removed.
        m_oldDir = fs::current_path();
        fs::current_path(m_dir);
    }
    void TearDown() override {
        fs::current_path(m_oldDir);
        m_tempFolder.reset();
    }
    size_t EntryCount() const { return size_t(std::distance(fs::directory_iterator(m_dir), {})); }

    fs::path m_dir;
    fs::path m_oldDir;
};

TEST_F(ZTBinHexDecodeTest, WritesTheDataForkThroughTheNameCallback) {
    // The run of 5000 exceeds what a one-byte count can hold, and the literal 0x90 bytes need the
    // escape form.
    const std::string data =
        "Hello, world\n" + std::string(5000, 'z') + std::string("\x90\x90\x01\x02", 4) + std::string(9000, '\0');
    for (size_t step : {size_t(4096), size_t(1), size_t(333)}) {
        Input in;
        in.text = Hqx("report.txt", data);
        in.step = step;
        in.targetPath = (m_dir / "out.bin").string();
        ASSERT_EQ(0, ZTBinHexDecode(ReadInput, NameTarget, 1, 1, &in)) << step;
        EXPECT_EQ("report.txt", in.seenName);
        EXPECT_EQ(data, FileText(m_dir / "out.bin")) << step;
    }
}

TEST_F(ZTBinHexDecodeTest, UsesAPlainHeaderNameWithoutCallback) {
    Input in;
    in.text = SixBit(Rle(Plain("plain.dat", "abc")));
    ASSERT_EQ(0, ZTBinHexDecode(ReadInput, nullptr, 0, 0, &in));
    EXPECT_EQ("abc", FileText(m_dir / "plain.dat"));
}

TEST_F(ZTBinHexDecodeTest, RefusesHeaderNamesThatLeaveTheFolder) {
    fs::create_directory(m_dir / "sub");
    // Working one level down makes a "../escape" visible: it would land in m_dir and raise the
    // entry count above the one entry, "sub".
    fs::current_path(m_dir / "sub");
    for (const char *name : {"../escape", "..", ".", "", "a/b", "a\\b", "c:x", "/tmp/abs", "bad\nname"}) {
        Input in;
        in.text = SixBit(Rle(Plain(name, "payload")));
        EXPECT_EQ(123, ZTBinHexDecode(ReadInput, nullptr, 1, 0, &in)) << name;
    }
    EXPECT_EQ(1u, EntryCount());
    EXPECT_TRUE(fs::is_empty(m_dir / "sub"));
}

TEST_F(ZTBinHexDecodeTest, FailuresLeaveNoFileBehind) {
    const std::string good = Plain("f", "some data to check");
    std::string badHeader = good;
    // Byte 0 is the name's length, so byte 1 is its single character.
    badHeader[1] ^= 1; // the name's character
    std::string badData = good;
    // The last four bytes are the two CRCs, which puts the final data byte at size - 5 and this
    // one just before it.
    badData[good.size() - 6] ^= 1; // inside the data fork
    struct Case {
        const char *what;
        std::string text;
        int32_t errorAt;
        int16_t status;
    } cases[] = {
        {"header crc", SixBit(Rle(badHeader)), -1, 2},          {"data crc", SixBit(Rle(badData)), -1, 2},
        {"truncated", SixBit(Rle(good)).substr(0, 30), -1, 38}, {"reader error", SixBit(Rle(good)), 25, 99},
        {"no header line", SixBit(Rle(good)), -1, 38},
    };
    for (const auto &c : cases) {
        Input in;
        in.text = c.text;
        in.step = 5;
        in.errorAt = c.errorAt;
        in.targetPath = (m_dir / "out.bin").string();
        // Only this case searches for the introducing line; it is never found, so the input runs
        // out and the status is the reader's 38.
        const bool scan = std::string(c.what) == "no header line";
        EXPECT_EQ(c.status, ZTBinHexDecode(ReadInput, NameTarget, 1, scan, &in)) << c.what;
        EXPECT_EQ(0u, EntryCount()) << c.what;
    }
}

TEST_F(ZTBinHexDecodeTest, NameCallbackStatusStopsBeforeWriting) {
    Input in;
    in.text = SixBit(Rle(Plain("f", "data")));
    in.targetPath = (m_dir / "out.bin").string();
    in.nameStatus = 17;
    EXPECT_EQ(17, ZTBinHexDecode(ReadInput, NameTarget, 1, 0, &in));
    EXPECT_EQ(0u, EntryCount());
}

TEST_F(ZTBinHexDecodeTest, AppendsUnlessAskedToDeleteFirst) {
    const fs::path out = m_dir / "out.bin";
    std::ofstream(out, std::ios::binary) << "old-";
    Input in;
    in.text = SixBit(Rle(Plain("f", "new")));
    in.targetPath = out.string();
    ASSERT_EQ(0, ZTBinHexDecode(ReadInput, NameTarget, 0, 0, &in));
    EXPECT_EQ("old-new", FileText(out));
    in.pos = 0;
    ASSERT_EQ(0, ZTBinHexDecode(ReadInput, NameTarget, 1, 0, &in));
    EXPECT_EQ("new", FileText(out));
}

// The byte after 0x90 is the total run length, including the byte already written: 41 90 04 gives
// four 'A', and a count of 1 adds nothing. A count of 0 means a literal 0x90, which a following
// run can repeat. In 41 90 02 90 03 the second run extends the last 'A' by two, 2 + 2 = 4.
TEST_F(ZTBinHexDecodeTest, RunLengthEscapes) {
    struct Case {
        std::string coded; // the data fork as it stands in the run-length layer
        std::string data;
    } cases[] = {
        {std::string("\x41\x90\x04", 3), "AAAA"},
        {std::string("\x90\x00", 2), "\x90"},
        {std::string("\x90\x00\x90\x03", 4), "\x90\x90\x90"},
        {std::string("B\x90\x01"
                     "C",
                     4),
         "BC"},
        {std::string("\x41\x90\x02\x90\x03", 5), "AAAA"},
    };
    for (const auto &c : cases) {
        const std::string header = WithCrc(Header("f", static_cast<uint32_t>(c.data.size())));
        // The CRC covers the decoded data, not its run-length form, and is stored high byte first.
        // Header and tail go through Rle as usual, so only the data fork is coded by hand.
        const uint16_t crc = Crc16(c.data);
        const std::string tail = std::string{char(crc >> 8), char(crc & 0xFF)} + std::string(2, '\0');
        Input in;
        in.text = SixBit(Rle(header) + c.coded + Rle(tail));
        in.targetPath = (m_dir / "rle.bin").string();
        ASSERT_EQ(0, ZTBinHexDecode(ReadInput, NameTarget, 1, 0, &in)) << c.data;
        EXPECT_EQ(c.data, FileText(m_dir / "rle.bin"));
    }
}

TEST_F(ZTBinHexDecodeTest, IgnoresTextOutsideTheColonsAndStrayCharacters) {
    const std::string body = SixBit(Rle(Plain("f", "xyz")));
    std::string noisy;
    for (char ch : body) {
        noisy += ch;
        if (ch != ':')
            noisy += "\t ~";
    }
    Input in;
    // A broken start of the line resets the search.
    in.text = "junk (This file X\r\n(This file must be converted with BinHex 4.0) junk\r\n" + noisy;
    in.targetPath = (m_dir / "n.bin").string();
    ASSERT_EQ(0, ZTBinHexDecode(ReadInput, NameTarget, 1, 1, &in));
    EXPECT_EQ("xyz", FileText(m_dir / "n.bin"));
}

} // namespace zt_bin_hex_test
