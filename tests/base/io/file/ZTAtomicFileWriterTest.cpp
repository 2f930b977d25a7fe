// Files written whole or not at all: the target keeps its old content until the new one is
// complete, and no temporary file outlives its writer.
#include "base/io/file/ZTAtomicFileWriter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace atomic_file_writer_test {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::string &folder) {
    std::vector<std::string> out;
    for (const auto &entry : fs::directory_iterator(folder))
        out.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so the names are sorted to compare with fixed lists.
    std::sort(out.begin(), out.end());
    return out;
}

class AtomicFileWriter : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"vesk-atomic"};
};

TEST_F(AtomicFileWriter, TheTargetChangesOnlyWithTheCommit) {
    const std::string target = folder.Write("data.bin", "old content");
    ZTAtomicFileWriter file(target);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(fs::path(file.TemporaryPath()).parent_path(), fs::path(folder.Path()));
    EXPECT_TRUE(ZTAtomicFileWriter::IsTemporaryName(fs::path(file.TemporaryPath()).filename().string()));
    ASSERT_TRUE(file.Write("new ", 4));
    ASSERT_TRUE(file.Write("content", 7));
    // Written but not committed: a reader, or a crash now, finds the old file.
    EXPECT_EQ(folder.Read("data.bin"), "old content");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(folder.Read("data.bin"), "new content");
    // The full listing is compared, so a temporary file left beside the target would show here.
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"data.bin"});
}

TEST_F(AtomicFileWriter, AWriterDroppedOrCutOffLeavesTheOldFileAndNoRest) {
    const std::string target = folder.Write("data.bin", "old content");
    {
        ZTAtomicFileWriter file(target);
        ASSERT_TRUE(file.Open());
        // The block ends without a Commit, so the writer's destructor has to discard the
        // half-written file.
        ASSERT_TRUE(file.Write("half", 4));
    }
    EXPECT_EQ(folder.Read("data.bin"), "old content");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"data.bin"});

    const std::string big(256 * 1024, 'x');
    {
        // The limit holds until the block ends. The 256 KiB text exceeds its 64 KiB, so that write
        // is cut off, while the 1000-byte files still fit.
        testsupport::FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.Ok());
        EXPECT_FALSE(ZTAtomicFileWriter::WriteFile(target, big));
        const std::string source = folder.Local("source.bin");
        ZTAtomicFileWriter::WriteFile(source, std::string(1000, 's'));
        EXPECT_TRUE(ZTAtomicFileWriter::CopyFile(source, folder.Local("small.bin")));
    }
    EXPECT_EQ(folder.Read("data.bin"), "old content");
    EXPECT_EQ(folder.Read("small.bin"), std::string(1000, 's'));

    // A failed copy of a big file, or of none, leaves nothing under the target's name.
    const std::string bigSource = folder.Write("big.bin", big);
    {
        testsupport::FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(ZTAtomicFileWriter::CopyFile(bigSource, folder.Local("copy.bin")));
    }
    EXPECT_FALSE(ZTAtomicFileWriter::CopyFile(folder.Local("missing.bin"), folder.Local("copy.bin")));
    // There is no copy.bin in the list: neither the copy that was cut off nor the one without a
    // source left anything.
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"big.bin", "data.bin", "small.bin", "source.bin"}));
    // The same copy succeeds once the limit is gone, which shows that the limit caused the earlier
    // failure.
    ASSERT_TRUE(ZTAtomicFileWriter::CopyFile(bigSource, folder.Local("copy.bin")));
    EXPECT_EQ(folder.Read("copy.bin"), big);
}

TEST_F(AtomicFileWriter, CommitAsStaysInTheFolderAndOpenFailsWhereNothingCanBeMade) {
    fs::create_directories(folder.Local("other"));
    ZTAtomicFileWriter file(folder.Local("pic"));
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("png", 3));
    // The new name lies in another folder than the one the writer was opened for, so the commit is
    // refused.
    EXPECT_FALSE(file.CommitAs(folder.Local("other/pic.png")));
    EXPECT_TRUE(fs::is_empty(folder.Local("other")));
    // The writer is still alive at this point, so the refused commit itself, and not the
    // destructor, has removed the temporary file.
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"other"});

    ZTAtomicFileWriter again(folder.Local("pic"));
    ASSERT_TRUE(again.Open());
    ASSERT_TRUE(again.Write("png", 3));
    // Within the same folder the final name may differ from the one given at construction, here by
    // an added extension.
    ASSERT_TRUE(again.CommitAs(folder.Local("pic.png")));
    EXPECT_EQ(folder.Read("pic.png"), "png");

    ZTAtomicFileWriter nowhere(folder.Local("missing/file"));
    // The parent folder does not exist and is not created. After the failed Open, Write and Commit
    // return false too.
    EXPECT_FALSE(nowhere.Open());
    EXPECT_FALSE(nowhere.Write("x", 1));
    EXPECT_FALSE(nowhere.Commit());
}

TEST_F(AtomicFileWriter, TemporaryNamesAreRecognised) {
    // A temporary name has a leading dot, some name, then ".part-" and six characters. The refused
    // ones each break one part of this: no suffix at all, only three characters after it, no
    // leading dot, or nothing between the dot and the suffix.
    const struct {
        const char *name;
        bool temporary;
    } cases[] = {
        {".k12v3.dku.part-a1B2c3", true},
        {".x.part-abcdef", true},
        {"k12v3.dku", false},
        {".k12v3.dku.part-abc", false},
        {"k12v3.part-abcdef", false},
        {".part-abcdef", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZTAtomicFileWriter::IsTemporaryName(c.name), c.temporary) << c.name;
}

} // namespace atomic_file_writer_test
