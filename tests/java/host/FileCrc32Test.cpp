/*
 * Checks the CRC-32 of the media bridge at two levels, the update over memory blocks and the
 * reading of a whole file, against zlib as the independent reference. Test data comes from a fixed
 * generator, so a failure repeats with the same bytes. The file tests write into a temporary
 * folder and also pin the result and the checksum for a missing file.
 */
#include "services/java/FileCrc32.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace file_crc32_test {

using testsupport::PathOf;

// The start value is fixed, so a shorter result is a prefix of a longer one.
std::string Bytes(std::size_t count) {
    std::string out(count, '\0');
    uint32_t x = 12345;
    for (char &c : out) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

uint32_t Zlib(const std::string &bytes) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(bytes.size())));
}

TEST(FileCrc32, BlockwiseUpdatesEqualOneUpdateOverAll) {
    // 0xCBF43926 is the published check value of CRC-32 for these nine digits.
    EXPECT_EQ(Crc32Update("123456789", 9, 0), 0xCBF43926u);
    const std::string data = Bytes(1000);
    const uint32_t whole = Crc32Update(data.data(), data.size(), 0);
    // The checksum of the first 300 bytes is the start value for the other 700.
    EXPECT_EQ(Crc32Update(data.data() + 300, 700, Crc32Update(data.data(), 300, 0)), whole);
    EXPECT_EQ(whole, Zlib(data));
}

TEST(FileCrc32, FilesAroundTheBlockSizeGiveTheChecksumOfTheirWholeContent) {
    testsupport::ErrorRecorder log;
    testsupport::TempFolder folder("vesk-crc");
    ASSERT_TRUE(folder.Ok());
    for (std::size_t size :
         {std::size_t(0), std::size_t(1), std::size_t(32767), std::size_t(32768), std::size_t(100000)}) {
        SCOPED_TRACE(size);
        const std::string bytes = Bytes(size);
        const std::string file = folder.Write("f" + std::to_string(size) + ".bin", bytes);
        // Prefilled so that the empty file, whose checksum is 0, proves the value was written.
        uint32_t crc = 0xDEADBEEF;
        EXPECT_EQ(CalcFileCrc32(PathOf(file), crc), 0);
        EXPECT_EQ(crc, Zlib(bytes));
    }
}

TEST(FileCrc32, AMissingFileGivesTheReadersErrorAndNoChecksum) {
    testsupport::ErrorRecorder log;
    testsupport::TempFolder folder("vesk-crc");
    ASSERT_TRUE(folder.Ok());
    uint32_t crc = 0xDEADBEEF;
    const int32_t rc = CalcFileCrc32(PathOf(folder.Local("missing.jpg")), crc);
    EXPECT_EQ(rc, ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(crc, 0u);
    EXPECT_NE(log.Detail(rc).find("missing.jpg"), std::string::npos) << log.Detail(rc);
}

} // namespace file_crc32_test
