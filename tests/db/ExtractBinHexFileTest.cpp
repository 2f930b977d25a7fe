#include "db/ExtractBinHexFile.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/MacFileForms.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace extract_bin_hex_file_test {

namespace fs = std::filesystem;

// --- a BinHex 4.0 writer after the published format ---

// Only the escape of 0x90 itself; runs stay as they are.
std::string Escape(const std::string &bytes) {
    std::string out;
    for (char b : bytes) {
        out += b;
        if (b == '\x90')
            out += '\0';
    }
    return out;
}

std::string Hqx(const std::string &name, const std::string &data) {
    using namespace testsupport;
    const std::string plain =
        MacWithCrc(BinHexHeader(name, static_cast<uint32_t>(data.size()))) + MacWithCrc(data) + std::string(2, '\0');
    return "Downloaded from the file server\r\n(This file must be converted with BinHex 4.0)\r\n" +
           BinHexSixBit(Escape(plain));
}

// --- the fixture ---

class Details : public testsupport::ErrorRecorder {
public:
    int32_t LookupText(int32_t, ZTString &out) override {
        out = "text";
        return 0;
    }
};

class ExtractBinHexFileTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-binhex");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        fs::create_directory(m_dir / "downloads");
        fs::create_directory(m_dir / "work");
        // A header name must never land in the process's current folder either.
        m_oldCwd = fs::current_path();
        fs::current_path(m_dir / "work");
    }
    void TearDown() override {
        fs::current_path(m_oldCwd);
        m_tempFolder.reset();
    }

    static ZTWPath Path(const fs::path &local) {
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(local.string(), text)) << local;
        return ZTWPath(ZTWString(text.c_str(), static_cast<int32_t>(text.size())), ZTWPath::PLATFORM_PATH_TYPE);
    }

    fs::path Download(const std::string &hqx) const {
        const fs::path file = m_dir / "downloads" / "file.hqx";
        std::ofstream(file, std::ios::binary) << hqx;
        return file;
    }

    static std::string Read(const fs::path &file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every file below the test folder, as paths relative to it.
    std::set<std::string> Files() const {
        std::set<std::string> out;
        for (const auto &entry : fs::recursive_directory_iterator(m_dir))
            if (entry.is_regular_file())
                out.insert(fs::relative(entry.path(), m_dir).string());
        return out;
    }

    Details m_details;
    fs::path m_dir;
    fs::path m_oldCwd;
};

TEST_F(ExtractBinHexFileTest, DataForkReplacesTheFileAtTheTargetPath) {
    const std::string data = std::string("layout\x90 data\r\n", 15) + std::string(5000, 'x');
    const fs::path source = Download(Hqx("Stored Name.indd", data));
    const fs::path target = m_dir / "work" / "page 1.indd";
    std::ofstream(target, std::ios::binary) << std::string(9000, 'o');

    ASSERT_EQ(ExtractBinHexFile(Path(source), Path(target)), 0);
    EXPECT_EQ(Read(target), data);
    EXPECT_EQ(Files(), (std::set<std::string>{"downloads/file.hqx", "work/page 1.indd"}));
}

TEST_F(ExtractBinHexFileTest, EmptyTargetUsesTheHeaderNameBesideTheDownload) {
    const fs::path source = Download(Hqx("Katalog 2024.pdf", "%PDF-1.4 body"));
    ASSERT_EQ(ExtractBinHexFile(Path(source), ZTWPath()), 0);
    EXPECT_EQ(Read(m_dir / "downloads" / "Katalog 2024.pdf"), "%PDF-1.4 body");
    EXPECT_EQ(Files(), (std::set<std::string>{"downloads/file.hqx", "downloads/Katalog 2024.pdf"}));
}

// The header comes with the download: it may name the file, never the folder.
TEST_F(ExtractBinHexFileTest, HeaderNameThatLeavesTheFolderIsRefused) {
    const std::string names[] = {"../escaped",
                                 "..",
                                 ".",
                                 "sub/file",
                                 "sub\\file",
                                 "C:\\Windows\\evil",
                                 "D:file.txt",
                                 "/tmp/abs",
                                 "   ",
                                 "a\x01"
                                 "b",
                                 "what?.txt",
                                 "pipe|name"};
    for (const std::string &name : names) {
        const fs::path source = Download(Hqx(name, "payload"));
        EXPECT_EQ(ExtractBinHexFile(Path(source), ZTWPath()), ZTErr::FILE_INVALID) << name;
        EXPECT_EQ(Files(), (std::set<std::string>{"downloads/file.hqx"})) << name;
    }
    EXPECT_FALSE(fs::exists(m_dir / "escaped"));
}

TEST_F(ExtractBinHexFileTest, MissingSourceCreatesNothing) {
    const fs::path target = m_dir / "work" / "out.bin";
    EXPECT_EQ(ExtractBinHexFile(Path(m_dir / "downloads" / "none.hqx"), Path(target)), ZTErr::FILE_NOOPEN);
    EXPECT_EQ(ExtractBinHexFile(Path(m_dir / "downloads" / "none.hqx"), ZTWPath()), ZTErr::FILE_NOOPEN);
    EXPECT_TRUE(Files().empty());
}

TEST_F(ExtractBinHexFileTest, DamagedOrShortInputLeavesNoOutput) {
    const std::string good = Hqx("n.txt", std::string(300, 'q'));
    // A changed character in the data fork breaks its CRC.
    std::string damaged = good;
    size_t middle = good.size() / 2;
    while (damaged[middle] == '\r' || damaged[middle] == '\n')
        ++middle;
    damaged[middle] = damaged[middle] == 'A' ? 'B' : 'A';
    const fs::path target = m_dir / "work" / "n.txt";
    const fs::path source = Download(damaged);
    EXPECT_NE(ExtractBinHexFile(Path(source), Path(target)), 0);
    EXPECT_FALSE(fs::exists(target));

    // Input that ends inside the data: the decoder's end status is no library code.
    Download(good.substr(0, good.size() / 2));
    EXPECT_EQ(ExtractBinHexFile(Path(source), Path(target)), ZTErr::SYSTEM_ERR);
    ZTString detail;
    m_details.GetErrorText(ZTErr::SYSTEM_ERR, detail);
    EXPECT_STREQ(detail.GetText(), "38");
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ExtractBinHexFileTest, ReadFailureOfTheSourceIsAnIoError) {
    // Reading the process's own memory at offset 0 fails with an I/O error.
    const fs::path target = m_dir / "work" / "out.bin";
    EXPECT_EQ(ExtractBinHexFile(Path("/proc/self/mem"), Path(target)), ZTErr::FILE_IOERR);
    EXPECT_FALSE(fs::exists(target));
}

// The decoder names its output in Western 8-bit text: a target it cannot name exactly is
// refused rather than written under another name.
TEST_F(ExtractBinHexFileTest, TargetTheDecoderCannotNameIsRefused) {
    const fs::path source = Download(Hqx("n.txt", "payload"));
    const fs::path cyrillic = m_dir / "work" / "\xD0\x96urnal.txt";
    EXPECT_EQ(ExtractBinHexFile(Path(source), Path(cyrillic)), ZTErr::FILE_INVALID);
    const fs::path deep = m_dir / "work" /
                          (std::string(250, 'd') + "/" + std::string(250, 'e') + "/" + std::string(250, 'f') + "/" +
                           std::string(250, 'g') + ".txt");
    EXPECT_EQ(ExtractBinHexFile(Path(source), Path(deep)), ZTErr::FILE_INVALID);
    EXPECT_EQ(Files(), (std::set<std::string>{"downloads/file.hqx"}));

    // Western letters come back unchanged.
    const fs::path western = m_dir / "work" / "M\xC3\xBCnchen.txt";
    ASSERT_EQ(ExtractBinHexFile(Path(source), Path(western)), 0);
    EXPECT_EQ(Read(western), "payload");
}

} // namespace extract_bin_hex_file_test
