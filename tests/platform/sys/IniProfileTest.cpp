/*
 * Tests reading and writing INI files through psys::ReadIniText and psys::WriteIniText, which
 * behave like the Windows profile functions. Each test owns a temporary folder and sees one file
 * under two names: the host path, used to prepare and inspect raw bytes, and the mapped Windows
 * path, given to the functions under test. Comparing the two sides shows which bytes a write
 * leaves and whether a read notices changes made directly on disk. The later tests cover
 * permissions, links, changes from outside and writes that must leave the file alone.
 */
#include "platform/sys/IniProfile.h"

#include "platform/sys/FileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace ini_profile_test {

class IniProfileTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    // Only the paths are prepared; test.ini itself is not created, because several tests start
    // from a missing file.
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-iniprofile");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        m_local = m_dir + "/test.ini";
        ASSERT_TRUE(psys::MapToWindowsPath(m_local, m_file));
    }
    void TearDown() override { m_tempFolder.reset(); }

    // Replaces the whole content. Binary mode keeps the line ends as given, which matters because
    // tests tell LF from CRLF.
    void WriteRaw(const std::string &content) {
        std::ofstream out(m_local, std::ios::binary);
        out << content;
    }
    // Gives an empty string for a missing file as well as for an empty one, so tests that care
    // about the difference also ask FileExists.
    std::string ReadRaw() const {
        std::ifstream in(m_local, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool FileExists() const { return std::filesystem::exists(m_local); }

    std::string m_dir;
    // Host path of the test file; m_file below is the same file as a Windows path.
    std::string m_local;
    std::u16string m_file;
};

// Holds the awkward cases the read tests ask for: a key before any section, a key repeated in
// another case, paired and unpaired quotes, a line without an equals sign, a comment that looks
// like a key, blanks inside the brackets and a second section that differs from the first only in
// case. CRLF and LF line ends are mixed on purpose.
const char kSample[] = "; settings\r\n"
                       "orphan=before any section\r\n"
                       "[General]\r\n"
                       "Name = Alpha  \r\n"
                       "name=second wins never\r\n"
                       "Quoted=\"  spaced  \"\r\n"
                       "Single='x'\r\n"
                       "Half=\"open\r\n"
                       "Flag\r\n"
                       "Empty=\r\n"
                       "; Hidden=comment\r\n"
                       "\r\n"
                       "[ Other ]\n"
                       "Key=other value\n"
                       "[general]\n"
                       "Late=from the second section\n";

struct ReadCase {
    const char *what;
    const char *section;
    const char *key;
    const char *fallback;
    // Room in the buffer, including the terminator; result below counts without it. With size 4,
    // Alpha is cut to Alp and the result is 3.
    uint32_t size;
    std::string expected;
    uint32_t result;
};

// Lookup ignores case and stops at the first match. That is why name=second wins never is not
// returned, and why Late, which stands in the second general section, gives the fallback. A key
// without an equals sign is treated as missing here, while one with nothing after the sign has an
// empty value and does not use the fallback.
TEST_F(IniProfileTest, ReadsValuesLikeThePlatform) {
    WriteRaw(kSample);
    const ReadCase cases[] = {
        {"plain value, trimmed", "General", "Name", "", 64, "Alpha", 5},
        {"section and key ignore case", "GENERAL", "nAmE", "", 64, "Alpha", 5},
        {"first section of a name wins", "General", "Late", "dflt", 64, "dflt", 4},
        {"blanks around the section name", "Other", "key", "", 64, "other value", 11},
        {"double quotes removed", "General", "Quoted", "", 64, "  spaced  ", 10},
        {"single quotes removed", "General", "Single", "", 64, "x", 1},
        {"unpaired quote stays", "General", "Half", "", 64, "\"open", 5},
        {"key without '=' reads the fallback", "General", "Flag", "fb", 64, "fb", 2},
        {"empty value", "General", "Empty", "fb", 64, "", 0},
        {"comment is no key", "General", "Hidden", "fb", 64, "fb", 2},
        {"missing key, fallback loses trailing blanks", "General", "Nope", "dflt  ", 64, "dflt", 4},
        {"null fallback", "General", "Nope", nullptr, 64, "", 0},
        {"missing section", "Nope", "Name", "d", 64, "d", 1},
        {"keys before any section belong to none", "", "orphan", "d", 64, "d", 1},
        {"value cut to the buffer", "General", "Name", "", 4, "Alp", 3},
        {"fallback cut to the buffer", "General", "Nope", "fallback", 3, "fa", 2},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Filled with # so that a missing terminator shows up: c_str() would then run on into the
        // filler and the comparison would fail.
        std::string buffer(c.size, '#');
        const uint32_t n = psys::ReadIniText(c.section, c.key, c.fallback, buffer.data(), c.size, m_file);
        EXPECT_EQ(n, c.result);
        EXPECT_EQ(std::string(buffer.c_str()), c.expected);
    }
}

// A null key asks for the names of the keys in a section, a null section for the names of the
// sections. Each name ends in a zero and one more zero closes the list. The result counts the
// former but not the latter: Key gives five bytes and the result 4. Repeated names and the key
// without an equals sign are listed too.
TEST_F(IniProfileTest, ListsKeysAndSections) {
    WriteRaw(kSample);
    struct Case {
        const char *what;
        const char *section;
        uint32_t size;
        // Built with an explicit length, since a plain literal would end at its first zero.
        std::string expected; // including the terminators
        // A list that does not fit returns the size less 2, as both closing zeros must fit: size 4
        // leaves room for Ke. A fallback has one terminator, like an ordinary value.
        uint32_t result;
    } cases[] = {
        {"keys of a section", "Other", 64, std::string("Key\0\0", 5), 4},
        {"keys in file order, comments left out", "general", 64,
         std::string("Name\0name\0Quoted\0Single\0Half\0Flag\0Empty\0\0", 41), 40},
        {"list cut with two terminators", "Other", 4, std::string("Ke\0\0", 4), 2},
        {"section names", nullptr, 64, std::string("General\0Other\0general\0\0", 23), 22},
        {"missing section gives the fallback", "Nope", 64, std::string("fb\0", 3), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string buffer(c.size, '#');
        EXPECT_EQ(psys::ReadIniText(c.section, nullptr, "fb", buffer.data(), c.size, m_file), c.result);
        // Compares just the expected bytes, closing zeros included; the filler behind them is not
        // looked at.
        EXPECT_EQ(buffer.substr(0, c.expected.size()), c.expected);
    }
}

// A read must not create the file, only hand back the fallback.
TEST_F(IniProfileTest, MissingFileReadsAsEmpty) {
    char buffer[16] = "#";
    EXPECT_EQ(psys::ReadIniText("S", "K", "dflt", buffer, sizeof buffer, m_file), 4u);
    EXPECT_STREQ(buffer, "dflt");
    EXPECT_FALSE(FileExists());
}

TEST_F(IniProfileTest, FirstWriteCreatesTheFileWithCrLf) {
    ASSERT_FALSE(FileExists());
    EXPECT_TRUE(psys::WriteIniText("General", "Name", "Alpha", m_file));
    EXPECT_TRUE(psys::WriteIniText("General", "Size", "12", m_file));
    EXPECT_TRUE(psys::WriteIniText("Second", "A", "b", m_file));
    EXPECT_EQ(ReadRaw(), "[General]\r\nName=Alpha\r\nSize=12\r\n[Second]\r\nA=b\r\n");
}

// Each row starts from the same LF file. A write that changes something turns the line ends of the
// whole file into CRLF, so the row with LF left in its expected text proves that the file was not
// rewritten. A new key goes before the blank line that closes its section, and deleting a section
// also removes that blank line.
TEST_F(IniProfileTest, WritesIntoExistingContent) {
    struct Case {
        const char *what;
        const char *section;
        const char *key;
        const char *value;
        std::string expected;
    } cases[] = {
        {"replace keeps the stored spelling of the key", "a", "KEY", "new",
         "[A]\r\nKey=new\r\nOther=2\r\n\r\n[B]\r\nX=1\r\n"},
        {"new key after the last line of its section", "A", "Added", "3",
         "[A]\r\nKey=1\r\nOther=2\r\nAdded=3\r\n\r\n[B]\r\nX=1\r\n"},
        {"delete key", "A", "other", nullptr, "[A]\r\nKey=1\r\n\r\n[B]\r\nX=1\r\n"},
        // Only a null value deletes: an empty text is written as the key with nothing after "=".
        {"empty value kept", "A", "Other", "", "[A]\r\nKey=1\r\nOther=\r\n\r\n[B]\r\nX=1\r\n"},
        {"empty value added", "B", "Y", "", "[A]\r\nKey=1\r\nOther=2\r\n\r\n[B]\r\nX=1\r\nY=\r\n"},
        {"delete section", "a", nullptr, nullptr, "[B]\r\nX=1\r\n"},
        {"delete missing key leaves the file untouched", "B", "Nope", nullptr, "[A]\nKey=1\nOther=2\n\n[B]\nX=1\n"},
        {"new section at the end", "C", "Z", "9", "[A]\r\nKey=1\r\nOther=2\r\n\r\n[B]\r\nX=1\r\n[C]\r\nZ=9\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the starting content, since the previous row has changed the file.
        WriteRaw("[A]\nKey=1\nOther=2\n\n[B]\nX=1\n");
        EXPECT_TRUE(psys::WriteIniText(c.section, c.key, c.value, m_file));
        EXPECT_EQ(ReadRaw(), c.expected);
    }
}

TEST_F(IniProfileTest, WrittenValueReadsBack) {
    ASSERT_TRUE(psys::WriteIniText("S", "Path", "C:\\a b\\c.ini", m_file));
    char buffer[64];
    EXPECT_EQ(psys::ReadIniText("s", "path", "", buffer, sizeof buffer, m_file), 12u);
    EXPECT_STREQ(buffer, "C:\\a b\\c.ini");

    // A line break in a value reads back as the file has it: two lines.
    ASSERT_TRUE(psys::WriteIniText("S", "Multi", "one\ntwo", m_file));
    EXPECT_EQ(psys::ReadIniText("S", "Multi", "", buffer, sizeof buffer, m_file), 3u);
    EXPECT_STREQ(buffer, "one");
    const uint32_t listed = psys::ReadIniText("S", nullptr, "", buffer, sizeof buffer, m_file);
    // The stray line is now listed as a key without a value. The three names take 5, 6 and 4 bytes
    // with their zeros, 15 in all.
    EXPECT_EQ(std::string(buffer, listed), std::string("Path\0Multi\0two\0", 15));
}

// With a null value, a given key is deleted; with a null key as well, the whole section is.
// Neither creates a missing file, and both report success because there is nothing left to remove.
TEST_F(IniProfileTest, DeletingOrFlushingAMissingFile) {
    EXPECT_TRUE(psys::WriteIniText("S", "K", nullptr, m_file));
    EXPECT_TRUE(psys::WriteIniText("S", nullptr, nullptr, m_file));
    EXPECT_FALSE(FileExists());
    // Writing out the cached copy of a file that was never written gives an empty file.
    EXPECT_TRUE(psys::WriteIniText(nullptr, nullptr, nullptr, m_file));
    ASSERT_TRUE(FileExists());
    EXPECT_EQ(ReadRaw(), "");
    // A key without a section names no place to write to, so the call fails.
    EXPECT_FALSE(psys::WriteIniText(nullptr, "K", "v", m_file));
}

// Mapping the path works although its folder does not exist. The write and the flush must then
// report failure, as a missing parent folder is not created for them.
TEST_F(IniProfileTest, WriteFailsWithoutItsFolder) {
    std::u16string file;
    ASSERT_TRUE(psys::MapToWindowsPath(m_dir + "/missing/x.ini", file));
    EXPECT_FALSE(psys::WriteIniText("S", "K", "v", file));
    EXPECT_FALSE(psys::WriteIniText(nullptr, nullptr, nullptr, file));
}

TEST_F(IniProfileTest, RewriteKeepsPermissionsAndFollowsLinks) {
    WriteRaw("[S]\r\nK=1\r\n");
    // A mode the test sets itself, so that the check below shows it was carried over by the
    // rewrite.
    ASSERT_EQ(chmod(m_local.c_str(), 0600), 0);
    const std::string link = m_dir + "/link.ini";
    std::filesystem::create_symlink(m_local, link);
    std::u16string linkFile;
    ASSERT_TRUE(psys::MapToWindowsPath(link, linkFile));

    ASSERT_TRUE(psys::WriteIniText("S", "K", "2", linkFile));
    // The new content has to reach the link's target. Replacing the link by a regular file would
    // leave test.ini with its old value.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadRaw(), "[S]\r\nK=2\r\n");
    struct stat st;
    ASSERT_EQ(stat(m_local.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // No temporary file is left behind.
    int entries = 0;
    for (const auto &e : std::filesystem::directory_iterator(m_dir)) {
        (void)e;
        ++entries;
    }
    // The two entries are test.ini and link.ini.
    EXPECT_EQ(entries, 2);
}

TEST_F(IniProfileTest, NewFileIsReadableByItsOwnerOnly) {
    // With this umask a file created with the common mode 0666 would end up as 0644, so 0600 can't
    // come from the environment by chance.
    const mode_t previous = umask(022);
    const bool written = psys::WriteIniText("S", "K", "v", m_file);
    // Put back before the first ASSERT: the umask belongs to the whole process, and an early
    // return would carry it into later tests.
    umask(previous);
    ASSERT_TRUE(written);
    struct stat st;
    ASSERT_EQ(stat(m_local.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadRaw(), "[S]\r\nK=v\r\n");
}

// A read after the file was changed by other means (in place, at the same size and with its
// old modification time, replaced, removed) sees the change.
TEST_F(IniProfileTest, ReadsSeeTheFileChangedByOtherMeans) {
    char buffer[64];
    // Reads K again through the functions under test, with none as the fallback that marks a
    // missing value.
    auto read = [&] {
        psys::ReadIniText("S", "K", "none", buffer, sizeof buffer, m_file);
        return std::string(buffer);
    };
    WriteRaw("[S]\r\nK=aaaa\r\n");
    EXPECT_EQ(read(), "aaaa");
    struct stat before;
    ASSERT_EQ(stat(m_local.c_str(), &before), 0);
    {
        // Opening for both in and out changes the file in place; out alone would truncate it
        // first.
        std::fstream out(m_local, std::ios::in | std::ios::out | std::ios::binary);
        // [S] with its CRLF takes five bytes and K= two more, so the value starts at offset 7.
        // Four bytes replace four, which keeps the size the same.
        out.seekp(7);
        out << "bbbb";
    }
    // The stream was closed at the end of the block above, so its data is written before the old
    // times are put back. Done the other way round, the late write would set a new modification
    // time.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, m_local.c_str(), times, 0), 0);
    EXPECT_EQ(read(), "bbbb");

    ASSERT_TRUE(psys::WriteIniText("S", "K", "cccc", m_file));
    EXPECT_EQ(read(), "cccc");
    WriteRaw("[S]\r\nK=dddd\r\n");
    EXPECT_EQ(read(), "dddd");
    // The write has to start from the file as it is now. Starting from the content of the last
    // write would bring cccc back and lose dddd.
    ASSERT_TRUE(psys::WriteIniText("S", "Other", "1", m_file));
    EXPECT_EQ(ReadRaw(), "[S]\r\nK=dddd\r\nOther=1\r\n");

    const std::string moved = m_dir + "/moved.ini";
    {
        std::ofstream out(moved, std::ios::binary);
        out << "[S]\r\nK=eeee\r\n";
    }
    // rename puts a different file under the same name, unlike the change in place above.
    ASSERT_EQ(std::rename(moved.c_str(), m_local.c_str()), 0);
    EXPECT_EQ(read(), "eeee");
    ASSERT_EQ(std::remove(m_local.c_str()), 0);
    EXPECT_EQ(read(), "none");
}

// A value the file already holds in the same line is not written again (the file stays the one
// it was); a line spelt otherwise, another value and a file changed by other means since the last
// read are written.
TEST_F(IniProfileTest, AValueTheFileAlreadyHoldsLeavesTheFileAlone) {
    WriteRaw("[S]\r\nK=same\r\nL = spaced\r\n");
    // Identifies the file behind the path; 0 stands for a failed stat.
    auto inode = [&] {
        struct stat st {};
        return stat(m_local.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const ino_t first = inode();
    // Without this check, two failed lookups would compare as equal further down.
    ASSERT_NE(first, 0u);
    // Section and key are matched without regard to case, so this asks for the line K=same that is
    // already there.
    ASSERT_TRUE(psys::WriteIniText("s", "k", "same", m_file));
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(ReadRaw(), "[S]\r\nK=same\r\nL = spaced\r\n");

    // The value is the same, but the stored line has blanks around the equals sign, so the line
    // differs and is rewritten without them.
    ASSERT_TRUE(psys::WriteIniText("S", "L", "spaced", m_file));
    EXPECT_EQ(ReadRaw(), "[S]\r\nK=same\r\nL=spaced\r\n");
    ASSERT_TRUE(psys::WriteIniText("S", "K", "other", m_file));
    EXPECT_EQ(ReadRaw(), "[S]\r\nK=other\r\nL=spaced\r\n");

    // Known as "same", then changed behind the profile's back (same length, same file): "same"
    // is written again.
    ASSERT_TRUE(psys::WriteIniText("S", "K", "same", m_file));
    char buffer[16];
    // This read comes after the write so that same is the last value seen before the file changes
    // on disk.
    psys::ReadIniText("S", "K", "", buffer, sizeof buffer, m_file);
    EXPECT_STREQ(buffer, "same");
    {
        std::fstream out(m_local, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(7);
        out << "else";
    }
    // The last known content says same while the disk says else. Skipping the write on the
    // strength of the former would leave else in the file.
    ASSERT_TRUE(psys::WriteIniText("S", "K", "same", m_file));
    EXPECT_EQ(ReadRaw(), "[S]\r\nK=same\r\nL=spaced\r\n");
}

} // namespace ini_profile_test
