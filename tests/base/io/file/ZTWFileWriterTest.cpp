/*
 * Writes files through ZTWFileWriter and checks what reaches the disk and which code a failure
 * gives. Output is buffered, so a write can succeed and its loss show up in a later write or in
 * Close, whose result therefore matters. A failed open or write leaves an error that later writes
 * return too.
 */
#include "base/io/file/ZTWFileWriter.h"

#include "base/core/object/ZTErrors.h"
#include "tests/base/io/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ztw_file_writer_test {

using filetest::TempDrive;
using filetest::W;

TEST(ZTWFileWriter, WritesBytesOrText) {
    TempDrive drive;
    const struct {
        int32_t binary;
        std::string expected;
    } cases[] = {
        {1, "line1\nline2\r\nend"}, {0, "line1\r\nline2\r\r\nend"}, // every LF becomes CR LF, also one after a CR
    };
    for (const auto &c : cases) {
        const std::string name = c.binary ? "bin.txt" : "text.txt";
        drive.Write(name, "old content that is longer than the new one");
        ZTWFileWriter writer(drive.Text(name), c.binary);
        // A length of 0 takes the text up to its terminating zero, here 6 bytes.
        EXPECT_EQ(writer.Write("line1\n", 0), 0); // opens on the first write, truncating
        // Seven bytes end after the LF, so XX is not written.
        EXPECT_EQ(writer.Write("line2\r\nXX", 7), 0);
        EXPECT_EQ(writer.Write("", 0), 0);
        // A null pointer is accepted and writes nothing, even with a length of 5.
        EXPECT_EQ(writer.Write(nullptr, 5), 0);
        EXPECT_EQ(writer.WriteString(ZTString("end")), 0);
        EXPECT_EQ(writer.Close(), 0);
        EXPECT_EQ(drive.Read(name), c.expected) << name;
    }
}

TEST(ZTWFileWriter, EmptyPathDiscardsEverything) {
    ZTWFileWriter writer(ZTWString(), 1);
    EXPECT_EQ(writer.Open(), 0);
    EXPECT_EQ(writer.Write("data", 4), 0);
    EXPECT_EQ(writer.WriteByte('x'), 0);
    EXPECT_EQ(writer.Close(), 0);
}

TEST(ZTWFileWriter, OpenFailures) {
    TempDrive drive;
    drive.Folder("folder");
    drive.Write("file.txt", "x");
    drive.Write("locked.txt", "x");
    drive.ReadOnly("locked.txt");
    const struct {
        std::string path;
        int32_t code;
    } cases[] = {
        {"missing/new.txt", ZTErr::FILE_NOTFOUND},
        {"folder", ZTErr::FILE_PERM},
        {"locked.txt", ZTErr::FILE_PERM},
        {"file.txt/below", ZTErr::FILE_NOOPEN}, // a number without a text of its own
    };
    for (const auto &c : cases) {
        ZTWFileWriter writer(drive.Text(c.path), 1);
        EXPECT_EQ(writer.Open(), c.code) << c.path;
        // Write returns the code of the failed open, and the locked file keeps its content.
        EXPECT_EQ(writer.Write("abc", 3), c.code) << c.path;
    }
    EXPECT_EQ(drive.Read("locked.txt"), "x");
}

TEST(ZTWFileWriter, LostOutputIsNeverReportedAsWritten) {
    TempDrive drive;
    if (!filetest::HaveFullDevice())
        GTEST_SKIP() << "no /dev/full";
    // A device that is always full: the loss shows when the buffered bytes are written.
    ZTWFileWriter small(W("C:\\dev\\full"), 1);
    ASSERT_EQ(small.Open(), 0);
    // Three bytes stay in the buffer, so the error is left for Close.
    EXPECT_EQ(small.Write("abc", 3), 0);
    EXPECT_EQ(small.Close(), ZTErr::FILE_DISKFULL);
    EXPECT_EQ(small.Close(), 0); // nothing open any more

    ZTWFileWriter large(W("C:\\dev\\full"), 1);
    // 65535 is the largest length a write takes; three blocks make 196605 bytes, enough to force
    // the buffer out before Close.
    const std::vector<char> block(65535, 'x');
    int32_t first = 0;
    for (int i = 0; i < 3 && first == 0; ++i)
        first = large.Write(block.data(), static_cast<uint16_t>(block.size()));
    EXPECT_EQ(first, ZTErr::FILE_DISKFULL);
    EXPECT_EQ(large.Write("y", 1), ZTErr::FILE_DISKFULL); // the error state stays
    EXPECT_EQ(large.Close(), ZTErr::FILE_DISKFULL);
}

} // namespace ztw_file_writer_test
