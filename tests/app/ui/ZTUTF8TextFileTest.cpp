// The UTF-8 line file on files in a temporary folder: the bytes written (mark only at the start,
// CR LF line ends, UTF-8 from UTF-16 and from the 8-bit code page, the stamp), appending, the
// line reader's numbering, pieces and range, and deleting while open and closed.
#include "app/ui/ZTUTF8TextFile.h"

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTMapError.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ztutf8_text_file_test {

using testsupport::PathOf;

const std::string kMark = "\xEF\xBB\xBF";

// (key, UTF-8 text) of every entry.
std::vector<std::pair<int32_t, std::string>> Entries(const LBArray2 &lines) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        out.emplace_back(lines.GetKeyAt(i), testsupport::S(ZTWStringToUTF8(*lines.GetTextAt(i))));
    return out;
}

class ZTUTF8TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }
    std::string Bytes(const std::string &name) { return testsupport::FileBytes(folder.Local(name)); }
    // Reads the file's lines in the range through a fresh object.
    std::vector<std::pair<int32_t, std::string>> Read(const std::string &name, int32_t first = -1, int32_t last = -1) {
        ZTUTF8TextFile file;
        EXPECT_EQ(file.OpenForReading(PathOf(folder.Local(name))), 0);
        LBArray2 lines;
        EXPECT_EQ(file.ReadLines(lines, first, last), 0);
        return Entries(lines);
    }

    testsupport::TempFolder folder{"vesk-utf8-lines"};
    testsupport::ErrorRecorder errors;
};

TEST_F(ZTUTF8TextFileTest, AFolderThatIsNotThereGivesDirectoryNotFoundAndMakesNothing) {
    ZTUTF8TextFile file;
    const std::string missing = folder.Local("none/log.txt");
    for (int32_t truncate : {0, 1})
        EXPECT_EQ(file.OpenForWriting(PathOf(missing), truncate), ZTErr::FILE_DIRNOTF);
    EXPECT_EQ(file.OpenForReading(PathOf(missing)), ZTErr::FILE_DIRNOTF);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(folder.Local("none")));
    EXPECT_EQ(file.GetPartCount(), 0) << "the path is set only by a successful open";
}

TEST_F(ZTUTF8TextFileTest, AFileThatCannotBeOpenedLeavesItsPathWithTheMappedCode) {
    ZTUTF8TextFile file;
    const int32_t code = file.OpenForReading(PathOf(folder.Local("absent.txt")));
    EXPECT_EQ(code, ZTMapErrno(ENOENT));
    EXPECT_NE(code, 0);
    EXPECT_NE(errors.Detail(code).find("absent.txt"), std::string::npos) << errors.Detail(code);
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(ZTUTF8TextFileTest, ANewFileGetsTheMarkAndEachLineItsCrLfInUtf8) {
    {
        ZTUTF8TextFile file;
        ASSERT_EQ(file.OpenForWriting(PathOf(folder.Local("log.txt")), 1), 0);
        EXPECT_TRUE(file.IsOpen());
        file.WriteLine(ZTWString(u"Gr\u00FC\u00DFe \u20AC"), 0);
        file.WriteLine(ZTWString(u"two\nparts \U0001F600"), 0);
        // Flushed at once: a reader sees the line while the file is still open.
        EXPECT_EQ(Bytes("log.txt"), kMark + "Gr\xC3\xBC\xC3\x9F"
                                            "e \xE2\x82\xAC\r\n"
                                            "two\r\nparts \xF0\x9F\x98\x80\r\n");
        file.WriteLineA(ZTString("K\xE4se"), 0);
    }
    EXPECT_EQ(Bytes("log.txt").substr(Bytes("log.txt").size() - 7), "K\xC3\xA4se\r\n");
}

TEST_F(ZTUTF8TextFileTest, AppendingPutsTheMarkOnlyAtTheStartOfTheFile) {
    struct Case {
        const char *name;
        const char *before; // null: no file there
        int32_t truncate;
        std::string after;
    };
    const Case cases[] = {
        {"new file, appending", nullptr, 0, kMark + "x\r\n"},
        {"empty file, appending", "", 0, kMark + "x\r\n"},
        {"text there, appending", "old\r\n", 0, "old\r\nx\r\n"},
        {"marked text there, appending",
         "\xEF\xBB\xBF"
         "old\r\n",
         0, kMark + "old\r\nx\r\n"},
        {"text there, truncating", "old\r\n", 1, kMark + "x\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name).substr(0, 4) + std::to_string(c.truncate) + ".txt";
        if (c.before)
            folder.Write(name, c.before);
        ZTUTF8TextFile file;
        ASSERT_EQ(file.OpenForWriting(PathOf(folder.Local(name)), c.truncate), 0);
        file.WriteLine(ZTWString(u"x"), 0);
        file.Close();
        EXPECT_EQ(Bytes(name), c.after);
    }
}

TEST_F(ZTUTF8TextFileTest, TwoAppendingOpensWithALineEachLeaveTwoLines) {
    for (const char16_t *text : {u"first", u"second"}) {
        ZTUTF8TextFile file;
        ASSERT_EQ(file.OpenForWriting(PathOf(folder.Local("jobs.txt")), 0), 0);
        file.WriteLine(ZTWString(text), 0);
    }
    EXPECT_EQ(Bytes("jobs.txt"), kMark + "first\r\nsecond\r\n");
    const std::vector<std::pair<int32_t, std::string>> expected = {{1, "first"}, {2, "second"}};
    EXPECT_EQ(Read("jobs.txt"), expected);
}

TEST_F(ZTUTF8TextFileTest, AStampedLineStartsWithTheLocalDateAndTime) {
    ZTDatum before;
    before.SetNow();
    {
        ZTUTF8TextFile file;
        ASSERT_EQ(file.OpenForWriting(PathOf(folder.Local("stamp.txt")), 1), 0);
        file.WriteLine(ZTWString(u"job done"), 1);
    }
    ZTDatum after;
    after.SetNow();
    std::vector<std::string> accepted;
    for (const ZTDatum *when : {&before, &after}) {
        ZTString text;
        ASSERT_EQ(when->Format(text, "%x %X"), 0);
        accepted.push_back(kMark + testsupport::S(text) + " job done\r\n");
    }
    const std::string written = Bytes("stamp.txt");
    EXPECT_TRUE(written == accepted[0] || written == accepted[1]) << written;
}

TEST_F(ZTUTF8TextFileTest, ReadingNumbersEveryLineAndKeepsThoseOfTwoCharactersInTheRange) {
    using Lines = std::vector<std::pair<int32_t, std::string>>;
    const std::string long300(300, 'L');
    const std::string exact254(254, 'E');
    struct Case {
        const char *name;
        std::string bytes;
        int32_t first, last;
        Lines expected;
    };
    const Case cases[] = {
        {"a short line and an empty one are skipped but counted", kMark + "a\r\n\r\nbc\r\n", -1, -1, {{3, "bc"}}},
        {"first and last bound the numbers", kMark + "ab\r\ncd\r\nef\r\n", 2, 2, {{2, "cd"}}},
        {"only a lower bound", "ab\r\ncd\r\nef", 2, -1, {{2, "cd"}, {3, "ef"}}},
        {"only an upper bound", "ab\r\ncd\r\nef\r\n", -1, 2, {{1, "ab"}, {2, "cd"}}},
        {"plain line feeds and no mark", "ab\ncd\n", -1, -1, {{1, "ab"}, {2, "cd"}}},
        {"a long line comes in pieces of 254",
         long300 + "\r\nzz\r\n",
         -1,
         -1,
         {{1, std::string(254, 'L')}, {2, std::string(46, 'L')}, {3, "zz"}}},
        {"a line of exactly 254 leaves its line end as a line of its own",
         exact254 + "\r\nzz\r\n",
         -1,
         -1,
         {{1, exact254}, {3, "zz"}}},
        {"UTF-8 beyond ASCII", kMark + "\xC3\xA4\xC3\xB6\r\n", -1, -1, {{1, "\xC3\xA4\xC3\xB6"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("read.txt", c.bytes);
        EXPECT_EQ(Read("read.txt", c.first, c.last), c.expected);
    }
}

TEST_F(ZTUTF8TextFileTest, APieceNeverSplitsACharacterOfTwoUnits) {
    // 253 units, then a character of two: it would straddle the cut.
    const std::string line = std::string(253, 'a') + "\xF0\x9F\x98\x80" + "b";
    folder.Write("pairs.txt", kMark + line + "\r\n");
    const auto entries = Read("pairs.txt");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], std::make_pair(1, std::string(253, 'a')));
    EXPECT_EQ(entries[1], std::make_pair(2, std::string("\xF0\x9F\x98\x80") + "b"));
}

TEST_F(ZTUTF8TextFileTest, WithoutAnOpenFileWritingAndReadingDoNothing) {
    ZTUTF8TextFile file;
    file.WriteLine(ZTWString(u"lost"), 1);
    file.WriteLineA(ZTString("lost"), 0);
    LBArray2 lines;
    EXPECT_EQ(file.ReadLines(lines, -1, -1), 0);
    EXPECT_EQ(lines.GetCount(), 0);
    // A file opened for reading takes no lines.
    folder.Write("ro.txt", kMark + "kept\r\n");
    ASSERT_EQ(file.OpenForReading(PathOf(folder.Local("ro.txt"))), 0);
    file.WriteLine(ZTWString(u"more"), 0);
    file.Close();
    EXPECT_EQ(Bytes("ro.txt"), kMark + "kept\r\n");
}

TEST_F(ZTUTF8TextFileTest, DeleteRemovesTheFileOnlyWhenItIsClosed) {
    const std::string path = folder.Local("del.txt");
    ZTUTF8TextFile file;
    ASSERT_EQ(file.OpenForWriting(PathOf(path), 1), 0);
    EXPECT_EQ(file.Delete(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << "an open file is not deleted";
    EXPECT_EQ(file.GetPartCount(), 0);
    file.Close();

    ASSERT_EQ(file.OpenForWriting(PathOf(path), 0), 0);
    file.Close();
    EXPECT_EQ(file.Delete(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(file.GetPartCount(), 0);

    // Nothing there to delete: the error comes back and the path stays.
    ASSERT_EQ(file.OpenForWriting(PathOf(path), 0), 0);
    file.Close();
    std::filesystem::remove(path);
    EXPECT_NE(file.Delete(), 0);
    EXPECT_GT(file.GetPartCount(), 0);
}

} // namespace ztutf8_text_file_test
