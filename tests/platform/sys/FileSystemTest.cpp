/*
 * Checks the psys file system layer: Windows path text is mapped to local paths and back through a
 * configurable drive map, and file, folder, environment and known-folder calls build on that
 * mapping. The fixture sets up drives T: and N: inside a temporary folder, and tests compare each
 * call's result with what direct system calls see on disk. Drive map, clock, environment and
 * current folder are shared by the whole process, so TearDown puts them back before the next test.
 * Most calls return the system numbers from psys::fserr, while the status and touch calls return
 * errno values.
 */
#include "platform/sys/FileSystem.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <ftw.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace file_system_test {

using psys::fserr::kAccessDenied;
using psys::fserr::kAlreadyExists;
using psys::fserr::kBadNetworkPath;
using psys::fserr::kFileExists;
using psys::fserr::kFileNotFound;
using psys::fserr::kFolderNotEmpty;
using psys::fserr::kInvalidName;
using psys::fserr::kNotAFolder;
using psys::fserr::kPathNotFound;
using psys::fserr::kSharingViolation;

// Callback for nftw. remove deletes files and empty folders alone, so the walk has to visit
// children before their folder; a nonzero result ends the walk.
int RemoveEntry(const char *path, const struct stat *, int, struct FTW *) {
    return ::remove(path);
}

// A temporary folder mapped as drive T: (label TESTVOL), with its subfolder "net" as the network
// drive N: of the share \\files\images. C: stays the whole file system.
class FileSystemTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-fs");
        ASSERT_TRUE(m_tempFolder->Ok());
        root = m_tempFolder->Path();
        ASSERT_EQ(mkdir((root + "/net").c_str(), 0777), 0);
        // N: lies inside T:, and both lie inside C:, so a local path can belong to three drives at
        // once. The reverse mapping tests depend on this nesting.
        psys::SetSettingOverride("DRIVES", "C:=/;T:=" + root + "|TESTVOL;N:=" + root + "/net|\\\\files\\images\\");
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        oldCwd = cwd;
    }
    void TearDown() override {
        // Comes first because a test may have made a subfolder of the temporary folder current,
        // and that folder is removed at the end.
        EXPECT_EQ(chdir(oldCwd.c_str()), 0);
        for (auto &[name, value] : savedEnv) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // Overrides are cleared here and not in the tests, since a failed ASSERT leaves a test
        // body early. The list covers each override the tests of this fixture set, whichever of
        // them ran.
        psys::ClearSettingOverride("DRIVES");
        psys::ClearSettingOverride("PROGRAM_DATA");
        psys::ClearSettingOverride("ROAMING_APPDATA");
        psys::ClearSettingOverride("ROAMING_FOLDERS");
        psys::ClearWallClockOverride();
        m_tempFolder.reset();
    }

    // Sets (or with nullptr removes) an environment variable until the test ends.
    void SetEnv(const std::string &name, const char *value) {
        // Only the first call for a name saves the old value. A test that sets TMP twice would
        // otherwise have its own first value restored.
        if (!savedEnv.count(name)) {
            // The value is copied into a string because the pointer from getenv may no longer hold
            // after setenv.
            const char *old = std::getenv(name.c_str());
            savedEnv[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

    std::string Local(const std::string &rel) const { return root + "/" + rel; }
    void WriteFile(const std::string &rel, const std::string &content) const {
        std::ofstream(Local(rel), std::ios::binary) << content;
    }
    std::string ReadFile(const std::string &rel) const {
        std::ifstream in(Local(rel), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Exact in case and blind to links: a dangling link counts as existing, and after a rename
    // from "new.txt" to "NEW.TXT" the old spelling is gone.
    bool ExistsLocal(const std::string &rel) const {
        struct stat st;
        return lstat(Local(rel).c_str(), &st) == 0;
    }

    std::string root;
    std::string oldCwd;
    // An empty optional means the variable was unset, which differs from one set to empty text:
    // the first is removed again, the second restored as empty.
    std::map<std::string, std::optional<std::string>> savedEnv;
};

TEST(DriveMap, ParsesEntriesAndSkipsMalformedOnes) {
    std::vector<psys::DriveMapping> map;
    // Seven entries, of which three survive. Blanks are trimmed, the letter is raised to upper
    // case and the colon may be missing. Dropped are the entry without "=", the one whose drive is
    // a digit, the one with a relative folder and the second D:.
    ASSERT_TRUE(psys::ParseDriveMap(" c:=/ ; D=/srv/data/|DATA;bad;1:=/x;E:=relative;D:=/other;"
                                    "N:=/mnt/img|\\\\srv\\images\\\\",
                                    map));
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0].letter, u'C');
    EXPECT_EQ(map[0].root, "/");
    EXPECT_EQ(map[1].letter, u'D');
    EXPECT_EQ(map[1].root, "/srv/data") << "trailing slash dropped, the first D: counts";
    EXPECT_EQ(map[1].label, u"DATA");
    EXPECT_TRUE(map[1].share.empty());
    EXPECT_EQ(map[2].share, u"\\\\srv\\images") << "a name starting with \\\\ is a share";
    EXPECT_TRUE(map[2].label.empty());

    // The vector still holds three entries from the first call, so this also shows that a failed
    // parse empties it.
    EXPECT_FALSE(psys::ParseDriveMap("nothing;here", map));
    EXPECT_TRUE(map.empty());
}

TEST(DriveMap, DefaultsToTheRootAsC) {
    psys::ClearSettingOverride("DRIVES");
    if (std::getenv("VESK_DRIVES"))
        GTEST_SKIP() << "the environment sets a drive map";
    const std::vector<psys::DriveMapping> map = psys::GetDriveMap();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].letter, u'C');
    EXPECT_EQ(map[0].root, "/");
    // Bit 0 stands for A:, so C: is bit 2 and the mask is 4.
    EXPECT_EQ(psys::LogicalDriveMask(), 1u << 2);
}

TEST_F(FileSystemTest, DriveMaskLabelsAndShares) {
    // Bits 2, 19 and 13 for C:, T: and N:.
    EXPECT_EQ(psys::LogicalDriveMask(), (1u << 2) | (1u << ('T' - 'A')) | (1u << ('N' - 'A')));
    std::u16string text;
    EXPECT_TRUE(psys::GetVolumeLabel(u"t:\\", text));
    EXPECT_EQ(text, u"TESTVOL");
    EXPECT_FALSE(psys::GetVolumeLabel(u"Q:\\", text));

    // Three outcomes: a drive with a share gives its name, a mapped drive without one is "not
    // connected", and an unmapped letter is "path not found".
    EXPECT_EQ(psys::GetUniversalName(u"N:\\", text), 0u);
    EXPECT_EQ(text, u"\\\\files\\images\\");
    EXPECT_EQ(psys::GetUniversalName(u"T:\\", text), psys::fserr::kNotConnected);
    EXPECT_EQ(psys::GetUniversalName(u"Q:\\", text), kPathNotFound);
}

TEST_F(FileSystemTest, WindowsTextMapsThroughTheDrives) {
    struct Case {
        const char16_t *text;
        uint32_t rc;
        const char *local; // below root; "/..." absolute
    };
    // For share text, ".." stops at the share's folder, so it cannot remove the server or share
    // name: "\\\\files\\images\\..\\..\\x" still ends in net/x. A server without a share is a bad
    // network path. Empty text counts as a path not found, not as an invalid name.
    const Case cases[] = {
        {u"T:\\a\\b.txt", 0, "a/b.txt"},
        {u"t:/a/b", 0, "a/b"},
        {u"T:\\a\\.\\b\\..\\c", 0, "a/c"},
        {u"T:\\..\\..\\..\\etc\\passwd", 0, "etc/passwd"}, // ".." stops at the drive's folder
        {u"T:\\", 0, ""},
        {u"T:\\name.  ", 0, "name"}, // trailing points and blanks do not count
        {u"\\\\files\\images\\x\\y", 0, "net/x/y"},
        {u"\\\\FILES\\Images", 0, "net"},
        {u"\\\\files\\images\\..\\..\\x", 0, "net/x"},
        {u"N:\\x", 0, "net/x"},
        {u"C:\\usr", 0, "/usr"},
        {u"\\\\other\\share\\x", kBadNetworkPath, nullptr},
        {u"\\\\files", kBadNetworkPath, nullptr},
        {u"\\\\?\\T:\\x", kInvalidName, nullptr},
        {u"Q:\\x", kPathNotFound, nullptr},
        {u"1:\\x", kInvalidName, nullptr},
        {u"T:\\a*b", kInvalidName, nullptr},
        {u"T:\\a?b", kInvalidName, nullptr},
        {u"T:\\a:b", kInvalidName, nullptr},
        {u"T:\\a\"b", kInvalidName, nullptr},
        {u"T:\\a|b", kInvalidName, nullptr},
        {u"T:\\a\x01", kInvalidName, nullptr},
        {u"", kPathNotFound, nullptr},
    };
    for (const Case &c : cases) {
        std::string local;
        EXPECT_EQ(psys::MapToLocalPath(c.text, local), c.rc) << std::string(c.text, c.text + 4);
        if (c.rc == 0) {
            // An expected path with a leading slash is complete, as for C:. Empty text stands for
            // the drive's folder itself, without a trailing slash; anything else is joined below
            // root.
            const std::string want = c.local[0] == '/' ? c.local : (*c.local ? root + "/" + c.local : root);
            EXPECT_EQ(local, want);
        }
    }
    std::string local;
    // 256 characters are one more than the 255 bytes Linux allows for a single name.
    EXPECT_EQ(psys::MapToLocalPath(u"T:\\" + std::u16string(256, u'x'), local), psys::fserr::kNameTooLong);
    // The length 6 is given so that the string keeps its embedded null and the "b" after it. Built
    // from the bare literal it would end at "a" and be a valid path.
    EXPECT_EQ(psys::MapToLocalPath(std::u16string(u"T:\\a\0b", 6), local), kInvalidName);
}

TEST_F(FileSystemTest, RelativeTextUsesTheCurrentFolderAndItsDrive) {
    ASSERT_EQ(mkdir(Local("sub").c_str(), 0777), 0);
    ASSERT_EQ(chdir(Local("sub").c_str()), 0);
    std::u16string current;
    ASSERT_TRUE(psys::GetCurrentFolder(current));
    // The folder also lies below C:, but the drive with the deeper folder gives the name.
    EXPECT_EQ(current, u"T:\\sub");

    // The current folder is T:\sub. Going up three levels from there stops at T:'s folder. "N:x"
    // cannot use the current folder, since that lies on another drive.
    const struct {
        const char16_t *text;
        const char *local;
    } cases[] = {
        {u"x\\y", "sub/x/y"}, {u"..\\x", "x"}, {u"..\\..\\..\\x", "x"}, {u"\\x", "x"}, // rooted: the current drive
        {u"T:x", "sub/x"}, // relative to the drive: its current folder
        {u"N:x", "net/x"}, // another drive: its root
    };
    for (const auto &c : cases) {
        std::string local;
        EXPECT_EQ(psys::MapToLocalPath(c.text, local), 0u);
        EXPECT_EQ(local, root + "/" + c.local);
    }
}

TEST_F(FileSystemTest, RelativeTextOutsideEveryDriveReachesNothing) {
    // Without C: in the map, the folder "/" made current below belongs to no drive, so relative
    // text has nothing to start from.
    psys::SetSettingOverride("DRIVES", "T:=" + root);
    ASSERT_EQ(chdir("/"), 0);
    std::string local;
    EXPECT_EQ(psys::MapToLocalPath(u"x", local), kPathNotFound);
    std::u16string current;
    EXPECT_FALSE(psys::GetCurrentFolder(current));
    // Rooted text falls back to the first drive.
    EXPECT_EQ(psys::MapToLocalPath(u"\\x", local), 0u);
    EXPECT_EQ(local, root + "/x");
}

TEST_F(FileSystemTest, NamesMatchWithoutRegardToCase) {
    ASSERT_EQ(mkdir(Local("Docs").c_str(), 0777), 0);
    WriteFile("Docs/Page.PDF", "x");
    std::string local;
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\docs\\page.pdf", local), 0u);
    EXPECT_EQ(local, Local("Docs/Page.PDF"));
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\DOCS\\New.txt", local), 0u);
    EXPECT_EQ(local, Local("Docs/New.txt")) << "a missing name keeps its case";
    // Once a component is missing, the rest is taken as written: "page.pdf" keeps its spelling
    // although Docs holds "Page.PDF", because the missing folder has no entries to match.
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\docs\\missing\\page.pdf", local), 0u);
    EXPECT_EQ(local, Local("Docs/missing/page.pdf"));
    // Below a folder written exactly, only the names under it are searched.
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\Docs\\PAGE.pdf", local), 0u);
    EXPECT_EQ(local, Local("Docs/Page.PDF"));
    ASSERT_EQ(mkdir(Local("Docs/Sub").c_str(), 0777), 0);
    WriteFile("Docs/Sub/Deep.txt", "z");
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\Docs\\sub\\deep.TXT", local), 0u);
    EXPECT_EQ(local, Local("Docs/Sub/Deep.txt"));

    // An exact name wins over one that differs in case.
    WriteFile("Docs/page.pdf", "y");
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\Docs\\page.pdf", local), 0u);
    EXPECT_EQ(local, Local("Docs/page.pdf"));
}

// The drive map is read again when its setting changes, and every mapping looks at the disk:
// a name created, renamed or removed after one mapping is seen by the next.
TEST_F(FileSystemTest, MappingSeesNewDrivesAndNamesAtOnce) {
    ASSERT_EQ(mkdir(Local("Cache").c_str(), 0777), 0);
    std::string local;
    // Clears the result first, so a path left by the previous mapping cannot satisfy the next
    // check.
    auto map = [&](const std::u16string &text) {
        local.clear();
        EXPECT_EQ(psys::MapToLocalPath(text, local), 0u);
        return local;
    };
    // The folder's case is corrected from the disk, while the file does not exist yet and keeps
    // the spelling asked for.
    EXPECT_EQ(map(u"T:\\cache\\K1V1.dku"), Local("Cache/K1V1.dku"));
    WriteFile("Cache/k1v1.dku", "x");
    EXPECT_EQ(map(u"T:\\cache\\K1V1.dku"), Local("Cache/k1v1.dku"));
    WriteFile("Cache/K1V1.dku", "y");
    // Both spellings exist now and the exact one wins. Moving it away below brings the lower-case
    // file back, and deleting that one returns the mapping to the text as written.
    EXPECT_EQ(map(u"T:\\cache\\K1V1.dku"), Local("Cache/K1V1.dku"));
    ASSERT_EQ(rename(Local("Cache/K1V1.dku").c_str(), Local("Cache/moved.dku").c_str()), 0);
    EXPECT_EQ(map(u"T:\\cache\\K1V1.dku"), Local("Cache/k1v1.dku"));
    EXPECT_EQ(map(u"T:\\Cache\\MOVED.DKU"), Local("Cache/moved.dku"));
    ASSERT_EQ(unlink(Local("Cache/k1v1.dku").c_str()), 0);
    EXPECT_EQ(map(u"T:\\cache\\K1V1.dku"), Local("Cache/K1V1.dku"));

    psys::SetSettingOverride("DRIVES", "C:=/;T:=" + root + "/Cache");
    EXPECT_EQ(map(u"T:\\moved.dku"), Local("Cache/moved.dku"));
    ASSERT_EQ(psys::GetDriveMap().size(), 2u);
    EXPECT_EQ(psys::GetDriveMap()[1].root, root + "/Cache");
    psys::SetSettingOverride("DRIVES", "garbage");
    // A setting without one usable entry falls back to the default map of C: on "/", so T: is gone
    // as well.
    EXPECT_EQ(map(u"C:\\tmp"), "/tmp");
    EXPECT_NE(psys::MapToLocalPath(u"T:\\moved.dku", local), 0u);
}

// A name looked up in a listing taken once reaches the entry the look-up on disk reaches.
TEST_F(FileSystemTest, ListedNamesMatchAsTheLookUpOnDisk) {
    ASSERT_EQ(mkdir(Local("Cache").c_str(), 0777), 0);
    const std::vector<std::string> entries = {"Page.PDF", "page.pdf",         "ZETA.txt",
                                              "Zeta.TXT", "\xc3\x84rger.dku", "k1v1"};
    for (const std::string &name : entries)
        WriteFile("Cache/" + name, "x");
    // Where only case differs, the smallest name by byte value is taken: "Page.PDF" comes before
    // "page.pdf" because "P" is 0x50 and "p" is 0x70. "ZETA.txt" beats "Zeta.TXT" in the same way
    // at the second letter. The umlaut case needs folding beyond ASCII.
    const struct {
        std::u16string name;
        const char *expected; // nullptr: no entry
    } cases[] = {
        {u"page.pdf", "page.pdf"}, // as written, although "Page.PDF" sorts first
        {u"PAGE.PDF", "Page.PDF"}, // the smallest of the names differing in case
        {u"zeta.txt", "ZETA.txt"}, {u"\u00e4RGER.DKU", "\xc3\x84rger.dku"},
        {u"K1V1", "k1v1"},         {u"k1v2", nullptr},
        {u"k1v1.dku", nullptr},    {u".", nullptr},
    };
    // A raw folder listing also holds these two entries, and the case "." checks that they do not
    // match as names.
    std::vector<std::string> listed = {".", ".."};
    for (const std::string &name : entries)
        listed.push_back(name);
    for (const auto &c : cases) {
        const std::string label(c.name.begin(), c.name.end());
        std::string found;
        const bool matched = psys::MatchLocalName(listed, c.name, found);
        ASSERT_EQ(matched, c.expected != nullptr) << label;
        std::string onDisk;
        // Asked for unmatched names as well: a missing name still maps without error, so only the
        // result of MatchLocalName tells whether an entry was found.
        ASSERT_EQ(psys::MapToLocalPath(u"T:\\Cache\\" + c.name, onDisk), 0u) << label;
        if (matched) {
            EXPECT_EQ(found, c.expected) << label;
            EXPECT_EQ(Local("Cache/" + found), onDisk) << label;
        }
    }
}

TEST_F(FileSystemTest, LocalPathsMapBackThroughTheDeepestDrive) {
    // root + "/net/x" lies below N:, T: and C:, and the drive with the longest folder gives the
    // text. Points are resolved before the drive is chosen, and a relative path is refused.
    const struct {
        std::string local;
        bool ok;
        const char16_t *text;
    } cases[] = {
        {root + "/a/b", true, u"T:\\a\\b"},  {root, true, u"T:\\"},
        {root + "/net/x", true, u"N:\\x"},   {root + "/./a/../b", true, u"T:\\b"},
        {"/usr/lib", true, u"C:\\usr\\lib"}, {"relative", false, nullptr},
    };
    for (const auto &c : cases) {
        std::u16string text;
        EXPECT_EQ(psys::MapToWindowsPath(c.local, text), c.ok) << c.local;
        if (c.ok) {
            EXPECT_EQ(text, c.text) << c.local;
        }
    }
    psys::SetSettingOverride("DRIVES", "T:=" + root);
    std::u16string text;
    EXPECT_FALSE(psys::MapToWindowsPath("/usr/lib", text)) << "no drive covers it";
}

TEST(LocalNames, EveryByteSequenceHasATextThatComesBack) {
    // The later names are not valid UTF-8: stray bytes, a sequence cut short, an encoded surrogate
    // and an overlong null. Decoding them as ordinary characters would lose the original bytes.
    // U+D800, for one, is refused on the way back, and a plain null would return as one byte in
    // place of two.
    const std::string names[] = {
        "plain", "\xC3\xA4rger", "\xF0\x9F\x98\x80", "bad\xFF\xFE", "\xC3", "\xED\xA0\x80", "\xC0\x80",
    };
    for (const std::string &name : names) {
        const std::u16string text = psys::DecodeLocalName(name);
        std::string back;
        ASSERT_TRUE(psys::EncodeLocalName(text, back)) << name;
        EXPECT_EQ(back, name);
    }
    EXPECT_EQ(psys::DecodeLocalName("\xC3\xA4"), u"\u00E4");
    EXPECT_EQ(psys::DecodeLocalName("\xF0\x9F\x98\x80"), u"\U0001F600");
    // A byte that fits no sequence becomes the unit 0xDC00 plus its value, so 0xFF gives 0xDCFF.
    // Valid UTF-8 does not decode to a lone low surrogate, which keeps the two apart.
    EXPECT_EQ(psys::DecodeLocalName("a\xFF"), u"a\xDCFF");

    std::string out;
    EXPECT_FALSE(psys::EncodeLocalName(u"a\xD800", out)) << "a lone high surrogate has no bytes";
    // U+DC10 would stand for byte 0x10, but bytes below 0x80 are plain ASCII and need no such
    // unit.
    EXPECT_FALSE(psys::EncodeLocalName(u"\xDC10", out)) << "only U+DC80 to U+DCFF stand for bytes";
}

TEST(FileErrors, PlatformNumbersBecomeSystemNumbers) {
    // ENOENT alone cannot tell a missing file from a missing folder above it, so the caller passes
    // that in as parentMissing. A number without a counterpart, such as EPROTO, is kept and marked
    // with kPlatformBit, so it stays recognisable.
    const struct {
        int errnum;
        bool parentMissing;
        uint32_t want;
    } cases[] = {
        {0, false, 0},
        {ENOENT, false, kFileNotFound},
        {ENOENT, true, kPathNotFound},
        {ENOTDIR, false, kPathNotFound},
        {EACCES, false, kAccessDenied},
        {EPERM, false, kAccessDenied},
        {EEXIST, false, kAlreadyExists},
        {ENOTEMPTY, false, kFolderNotEmpty},
        {ENOSPC, false, psys::fserr::kDiskFull},
        {ENAMETOOLONG, false, psys::fserr::kNameTooLong},
        {EBUSY, false, kSharingViolation},
        {EROFS, false, psys::fserr::kWriteProtected},
        {EMFILE, false, psys::fserr::kTooManyOpen},
        {ENOMEM, false, psys::fserr::kNoMemory},
        {EXDEV, false, psys::fserr::kNotSameDevice},
        {EPROTO, false, psys::fserr::kPlatformBit | EPROTO},
    };
    for (const auto &c : cases)
        EXPECT_EQ(psys::FileErrorFromErrno(c.errnum, c.parentMissing), c.want) << c.errnum;
}

TEST_F(FileSystemTest, AttributesComeFromNameAndMode) {
    WriteFile(".hidden", "");
    WriteFile("locked", "");
    // Mode 0444 has no write bit, and that is what counts as read-only here.
    ASSERT_EQ(chmod(Local("locked").c_str(), 0444), 0);
    ASSERT_EQ(mkdir(Local("folder").c_str(), 0777), 0);
    const struct {
        const char16_t *text;
        bool folder, readOnly, hidden;
    } cases[] = {
        {u"T:\\.hidden", false, false, true},
        {u"T:\\locked", false, true, false},
        {u"T:\\folder", true, false, false},
        {u"T:\\", true, false, false},
    };
    for (const auto &c : cases) {
        psys::FileAttributes a;
        ASSERT_EQ(psys::QueryFileAttributes(c.text, a), 0u);
        EXPECT_EQ(a.folder, c.folder);
        EXPECT_EQ(a.readOnly, c.readOnly);
        EXPECT_EQ(a.hidden, c.hidden);
    }
    psys::FileAttributes a;
    // A missing last name is "file not found", and a missing folder on the way is "path not
    // found". The last check uses a file as a folder and also gives "path not found".
    EXPECT_EQ(psys::QueryFileAttributes(u"T:\\missing", a), kFileNotFound);
    EXPECT_EQ(psys::QueryFileAttributes(u"T:\\missing\\x", a), kPathNotFound);
    EXPECT_EQ(psys::QueryFileAttributes(u"T:\\locked\\x", a), kPathNotFound);
}

TEST_F(FileSystemTest, FolderCallsReportTheSystemNumbers) {
    EXPECT_EQ(psys::CreateFolder(u"T:\\a"), 0u);
    EXPECT_TRUE(ExistsLocal("a"));
    EXPECT_EQ(psys::CreateFolder(u"T:\\A"), kAlreadyExists) << "another case names the same folder";
    EXPECT_EQ(psys::CreateFolder(u"T:\\x\\y"), kPathNotFound);
    // The steps from here build on each other: the file keeps the folder from being removed, then
    // serves for the wrong-kind and read-only refusals, and has to be gone before the folder can
    // go.
    WriteFile("a/f", "data");
    EXPECT_EQ(psys::RemoveFolder(u"T:\\a"), kFolderNotEmpty);
    EXPECT_EQ(psys::RemoveFolder(u"T:\\a\\f"), kNotAFolder);
    EXPECT_EQ(psys::RemoveFile(u"T:\\a"), kAccessDenied);
    ASSERT_EQ(chmod(Local("a/f").c_str(), 0444), 0);
    // Linux lets a file be unlinked whatever its own mode, as long as its folder is writable. The
    // refusal therefore has to come from RemoveFile looking at the mode.
    EXPECT_EQ(psys::RemoveFile(u"T:\\a\\f"), kAccessDenied) << "read-only files stay";
    EXPECT_TRUE(ExistsLocal("a/f"));
    ASSERT_EQ(chmod(Local("a/f").c_str(), 0644), 0);
    EXPECT_EQ(psys::RemoveFile(u"T:\\a\\F"), 0u);
    EXPECT_FALSE(ExistsLocal("a/f"));
    EXPECT_EQ(psys::RemoveFile(u"T:\\a\\f"), kFileNotFound);
    EXPECT_EQ(psys::RemoveFolder(u"T:\\a"), 0u);
    EXPECT_EQ(psys::RemoveFolder(u"T:\\a"), kFileNotFound);
}

TEST_F(FileSystemTest, CopyKeepsContentModeAndTime) {
    WriteFile("src", "payload");
    ASSERT_EQ(chmod(Local("src").c_str(), 0444), 0);
    // The first entry is the access time and the second the modification time. A moment far in the
    // past cannot be mistaken for the time of the copy.
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Local("src").c_str(), times, 0), 0);

    // The last argument says whether an existing target is an error: with true the repeated copy
    // below gives kFileExists.
    ASSERT_EQ(psys::CopyFileTo(u"T:\\src", u"T:\\dst", true), 0u);
    EXPECT_EQ(ReadFile("dst"), "payload");
    struct stat st;
    ASSERT_EQ(stat(Local("dst").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);

    EXPECT_EQ(psys::CopyFileTo(u"T:\\src", u"T:\\dst", true), kFileExists);
    // The copy took over mode 0444 from its source, so even a permitted replacement is refused
    // until chmod lifts it further down.
    EXPECT_EQ(psys::CopyFileTo(u"T:\\src", u"T:\\dst", false), kAccessDenied) << "the copy is read-only";
    // "SRC" finds the existing "src", so source and target are one file. This has to be noticed
    // before the target is opened for writing, or the content would be lost.
    EXPECT_EQ(psys::CopyFileTo(u"T:\\src", u"T:\\SRC", false), kSharingViolation);
    EXPECT_EQ(ReadFile("src"), "payload") << "copying a file onto itself must not empty it";
    EXPECT_EQ(psys::CopyFileTo(u"T:\\missing", u"T:\\x", false), kFileNotFound);
    // A folder as the source is refused like a file without access.
    EXPECT_EQ(psys::CopyFileTo(u"T:\\", u"T:\\x", false), kAccessDenied);

    ASSERT_EQ(chmod(Local("dst").c_str(), 0644), 0);
    WriteFile("src2", "second");
    EXPECT_EQ(psys::CopyFileTo(u"T:\\src2", u"T:\\dst", false), 0u);
    EXPECT_EQ(ReadFile("dst"), "second");
}

// A copy appears under its name only whole: a reader that opened the old file keeps reading it
// whole, never a file being cut and written again, and no working file is left beside it.
TEST_F(FileSystemTest, ACopyReplacesItsTargetInOneStepAndLeavesNothingElse) {
    ASSERT_EQ(mkdir(Local("c").c_str(), 0777), 0);
    WriteFile("c/old", "old content");
    WriteFile("c/new", "the new content");
    // The descriptor stays tied to the file it opened. Replacing the name with another file leaves
    // that one intact, while writing into it in place would show through the descriptor.
    const int reader = open(Local("c/old").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(psys::CopyFileTo(u"T:\\c\\new", u"T:\\c\\old", false), 0u);
    char seen[64] = {};
    // Reads from offset 0 and leaves one byte of the array unused. A failed read gives -1, which
    // the check below turns into an empty string.
    const ssize_t n = pread(reader, seen, sizeof seen - 1, 0);
    close(reader);
    EXPECT_EQ(std::string(seen, n > 0 ? static_cast<size_t>(n) : 0), "old content");
    EXPECT_EQ(ReadFile("c/old"), "the new content");

    // Refused because the name is taken: the taken file is untouched.
    WriteFile("c/third", "third");
    EXPECT_EQ(psys::CopyFileTo(u"T:\\c\\third", u"T:\\c\\old", true), kFileExists);
    EXPECT_EQ(ReadFile("c/old"), "the new content");
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(Local("c")))
        names.push_back(entry.path().filename().string());
    // The iterator gives no particular order, so the names are sorted before comparing. The full
    // list is compared, so a leftover working file of any name would show.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"new", "old", "third"}));
}

TEST_F(FileSystemTest, MoveNeverReplacesAnotherEntry) {
    WriteFile("old.txt", "1");
    WriteFile("other.txt", "2");
    // The system's plain rename would replace the target silently, so MoveFileOrFolder has to
    // refuse a taken name itself.
    EXPECT_EQ(psys::MoveFileOrFolder(u"T:\\old.txt", u"T:\\other.txt"), kAlreadyExists);
    EXPECT_EQ(ReadFile("other.txt"), "2");
    EXPECT_EQ(psys::MoveFileOrFolder(u"T:\\old.txt", u"T:\\new.txt"), 0u);
    EXPECT_EQ(ReadFile("new.txt"), "1");
    EXPECT_FALSE(ExistsLocal("old.txt"));
    // The target text matches "new.txt", the source itself. It must neither count as another entry
    // in the way nor be mapped back to the old spelling, or the rename would change nothing.
    EXPECT_EQ(psys::MoveFileOrFolder(u"T:\\new.txt", u"T:\\NEW.TXT"), 0u) << "a change of case is allowed";
    EXPECT_TRUE(ExistsLocal("NEW.TXT"));
    EXPECT_FALSE(ExistsLocal("new.txt"));
    EXPECT_EQ(psys::MoveFileOrFolder(u"T:\\missing", u"T:\\x"), kFileNotFound);
    EXPECT_EQ(psys::MoveFileOrFolder(u"T:\\NEW.TXT", u""), kPathNotFound);
    EXPECT_EQ(psys::MoveFileOrFolder(u"T:\\NEW.TXT", u"T:\\nofolder\\x"), kPathNotFound);

    ASSERT_EQ(mkdir(Local("dir").c_str(), 0777), 0);
    // N: is a folder inside T:, so both drives share one file system and the folder can simply be
    // renamed.
    EXPECT_EQ(psys::MoveFileOrFolder(u"T:\\dir", u"N:\\dir"), 0u) << "folders move too";
    EXPECT_TRUE(ExistsLocal("net/dir"));
}

TEST_F(FileSystemTest, MoveCrossesFileSystemsForFiles) {
    struct stat a, b;
    // Differing device numbers prove that the two folders are on separate file systems. If they
    // were the same, a simple rename would do and the test would show nothing.
    if (stat("/dev/shm", &b) != 0 || stat(root.c_str(), &a) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system to move to";
    char pattern[] = "/dev/shm/vesk-fs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string other = pattern;
    psys::SetSettingOverride("DRIVES", "T:=" + root + ";S:=" + other);
    WriteFile("f", "across");
    // A rename between file systems fails with EXDEV, so the content has to be copied and the
    // source removed. The checks look at both halves.
    EXPECT_EQ(psys::MoveFileOrFolder(u"T:\\f", u"S:\\f"), 0u);
    EXPECT_FALSE(ExistsLocal("f"));
    // Read directly, because the fixture's helpers reach only files below root.
    std::ifstream in(other + "/f");
    std::string content;
    in >> content;
    EXPECT_EQ(content, "across");
    // This folder lies outside the temporary folder, so the fixture does not remove it. FTW_DEPTH
    // visits the content before the folder, as RemoveEntry needs, and FTW_PHYS keeps the walk from
    // following links.
    nftw(other.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

TEST_F(FileSystemTest, ListingIsOrderedAndDescribesEntries) {
    WriteFile("b.txt", "12345");
    WriteFile("A.txt", "1");
    WriteFile(".dot", "");
    ASSERT_EQ(mkdir(Local("c").c_str(), 0777), 0);
    std::vector<psys::FolderEntry> entries;
    ASSERT_EQ(psys::ListFolder(u"T:\\", entries), 0u);
    std::vector<std::u16string> names;
    for (const auto &e : entries)
        names.push_back(e.name);
    // "net" comes from SetUp. The checks below use fixed positions and so depend on this order: 2
    // is "b.txt" with 5 bytes, 3 is the folder "c".
    EXPECT_EQ(names, (std::vector<std::u16string>{u".dot", u"A.txt", u"b.txt", u"c", u"net"}));
    EXPECT_TRUE(entries[0].attributes.hidden);
    EXPECT_EQ(entries[2].size, 5u);
    EXPECT_TRUE(entries[3].attributes.folder);
    // A folder reports size 0, whatever its own record on disk takes.
    EXPECT_EQ(entries[3].size, 0u);

    // A missing folder is "path not found" here, while QueryFileAttributes reports the same text
    // as "file not found". The entries of the earlier listing must be gone after the failure.
    EXPECT_EQ(psys::ListFolder(u"T:\\missing", entries), kPathNotFound);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(psys::ListFolder(u"T:\\b.txt", entries), kNotAFolder);
}

TEST_F(FileSystemTest, StatusAndTouch) {
    WriteFile("f", "abc");
    psys::FileStatus st;
    ASSERT_EQ(psys::ReadFileStatus(u"T:\\F", st), 0);
    EXPECT_EQ(st.size, 3u);
    EXPECT_FALSE(st.folder);
    // These calls speak errno: a missing file and an unmapped drive both give ENOENT.
    EXPECT_EQ(psys::ReadFileStatus(u"T:\\missing", st), ENOENT);
    EXPECT_EQ(psys::ReadFileStatus(u"Q:\\x", st), ENOENT);

    // TouchFile takes its time from the overridable clock, so the exact second can be compared.
    psys::SetWallClockOverride(1234567890, 0);
    ASSERT_EQ(psys::TouchFile(u"T:\\f"), 0);
    ASSERT_EQ(psys::ReadFileStatus(u"T:\\f", st), 0);
    EXPECT_EQ(st.modifyTime, 1234567890);

    ASSERT_EQ(chmod(Local("f").c_str(), 0444), 0);
    // Both a read-only file and a folder refuse the touch with EACCES.
    EXPECT_EQ(psys::TouchFile(u"T:\\f"), EACCES);
    EXPECT_EQ(psys::TouchFile(u"T:\\"), EACCES);
    EXPECT_EQ(psys::TouchFile(u"T:\\missing"), ENOENT);
}

// The temporary folder is never empty: an empty TMP or TEMP counts as unset, and a TMPDIR that
// no drive shows gives way to the system's temporary folder.
TEST_F(FileSystemTest, TheTemporaryFolderIsNeverEmpty) {
    // C: is left out on purpose: with it, "/not/on/a/drive" would be covered and the fallback to
    // /tmp not reached.
    psys::SetSettingOverride("DRIVES", "T:=" + root + ";U:=/tmp");
    // The folder "scratch" is not created, so the answer does not depend on its being there. An
    // empty tmpdir means that TMPDIR is removed.
    const struct {
        const char *tmp;
        std::string tmpdir;
        const char16_t *want;
    } cases[] = {
        {"", root + "/scratch", u"T:\\scratch"},
        {nullptr, root + "/scratch", u"T:\\scratch"},
        {"", "/not/on/a/drive", u"U:\\"},
        {nullptr, "", u"U:\\"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tmpdir);
        SetEnv("TMP", c.tmp);
        // TEMP gets the same value as TMP, so neither can supply the answer for the other.
        SetEnv("TEMP", c.tmp);
        SetEnv("TMPDIR", c.tmpdir.empty() ? nullptr : c.tmpdir.c_str());
        for (const char *name : {"TMP", "TEMP"}) {
            std::u16string value;
            ASSERT_TRUE(psys::GetEnvironmentText(name, value)) << name;
            EXPECT_EQ(value, c.want) << name;
        }
    }
}

TEST_F(FileSystemTest, EnvironmentDefinesTheWindowsFolders) {
    SetEnv("TMP", nullptr);
    SetEnv("TEMP", nullptr);
    SetEnv("HOMEDRIVE", nullptr);
    SetEnv("HOMEPATH", nullptr);
    SetEnv("USERPROFILE", nullptr);
    // With the five Windows variables removed, their values must be derived from TMPDIR and HOME.
    // HOME maps to T:\home\me, which is then split into the drive "T:" and the path "\home\me".
    SetEnv("TMPDIR", (root + "/tmp").c_str());
    SetEnv("HOME", (root + "/home/me").c_str());
    const struct {
        const char *name;
        const char16_t *want;
    } defaults[] = {
        {"TMP", u"T:\\tmp"},
        {"TEMP", u"T:\\tmp"},
        {"HOMEDRIVE", u"T:"},
        {"HOMEPATH", u"\\home\\me"},
        {"USERPROFILE", u"T:\\home\\me"},
    };
    for (const auto &c : defaults) {
        std::u16string value;
        ASSERT_TRUE(psys::GetEnvironmentText(c.name, value)) << c.name;
        EXPECT_EQ(value, c.want) << c.name;
    }
    // Without TMPDIR the folder is /tmp, which only C: covers in the fixture's map.
    SetEnv("TMPDIR", nullptr);
    std::u16string value;
    ASSERT_TRUE(psys::GetEnvironmentText("TMP", value));
    EXPECT_EQ(value, u"C:\\tmp");

    // Values the environment gives win; local folders become Windows text.
    SetEnv("TMP", (root + "/given").c_str());
    ASSERT_TRUE(psys::GetEnvironmentText("TMP", value));
    EXPECT_EQ(value, u"T:\\given");
    // Text that is already in Windows form comes back unchanged.
    SetEnv("HOMEPATH", "\\Users\\x");
    ASSERT_TRUE(psys::GetEnvironmentText("HOMEPATH", value));
    EXPECT_EQ(value, u"\\Users\\x");
    // C: would cover this path, yet it is returned as it stands: a variable outside the known
    // folder names is not translated.
    SetEnv("VESK_TEST_PLAIN", "/not/a/path/value");
    ASSERT_TRUE(psys::GetEnvironmentText("VESK_TEST_PLAIN", value));
    EXPECT_EQ(value, u"/not/a/path/value");
    SetEnv("VESK_TEST_PLAIN", nullptr);
    EXPECT_FALSE(psys::GetEnvironmentText("VESK_TEST_PLAIN", value));

    // A home outside every drive defines no home folder.
    psys::SetSettingOverride("DRIVES", "T:=" + root);
    SetEnv("HOMEPATH", nullptr);
    SetEnv("HOME", "/elsewhere");
    EXPECT_FALSE(psys::GetEnvironmentText("HOMEPATH", value));
}

TEST_F(FileSystemTest, KnownFoldersFollowTheDesktopConventions) {
    // Desktop and roaming data have no variable of their own here and are derived from HOME, while
    // local data follows XDG_DATA_HOME. ProgramData comes from the setting.
    SetEnv("HOME", (root + "/home").c_str());
    SetEnv("XDG_CONFIG_HOME", nullptr);
    SetEnv("XDG_DATA_HOME", (root + "/data").c_str());
    SetEnv("XDG_DESKTOP_DIR", nullptr);
    psys::SetSettingOverride("PROGRAM_DATA", root + "/common");
    const struct {
        psys::KnownFolder which;
        const char16_t *want;
    } cases[] = {
        {psys::KnownFolder::Desktop, u"T:\\home\\Desktop"},
        {psys::KnownFolder::RoamingAppData, u"T:\\home\\.config"},
        {psys::KnownFolder::LocalAppData, u"T:\\data"},
        {psys::KnownFolder::ProgramData, u"T:\\common"},
    };
    for (const auto &c : cases) {
        std::u16string text;
        ASSERT_TRUE(psys::GetKnownFolder(c.which, text));
        EXPECT_EQ(text, c.want);
    }
    // A relative folder in this variable is ignored, so the default below HOME is used again.
    SetEnv("XDG_CONFIG_HOME", "relative/ignored");
    std::u16string text;
    ASSERT_TRUE(psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, text));
    EXPECT_EQ(text, u"T:\\home\\.config");
}

// A profile folder as the maker's folder of the roaming data: text below "<roaming>\\Maker" (in
// any case) reaches the profile, the rest of the roaming folder stays below it, and local paths
// read back as the text they came from.
TEST_F(FileSystemTest, TheRoamingMapSendsAMakersFolderToItsOwnFolder) {
    ASSERT_EQ(mkdir(Local("profile").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(Local("profile/roaming").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(Local("profile/CS").c_str(), 0700), 0);
    WriteFile("profile/CS/VeskCS.ini", "new");
    SetEnv("XDG_CONFIG_HOME", (root + "/xdg").c_str());
    psys::SetSettingOverride("ROAMING_APPDATA", root + "/profile/roaming");
    // Entries are "name=folder" with blanks trimmed. Only "maker" is valid: "bad" has no folder,
    // "x/y" is not a single name and "rel" points to a relative folder. The cases with "x\y" and
    // "rel" show that such entries send nothing anywhere.
    psys::SetSettingOverride("ROAMING_FOLDERS", " maker = " + root + "/profile ;bad;x/y=/z;rel=relative");
    std::u16string roaming;
    ASSERT_TRUE(psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, roaming));
    EXPECT_EQ(roaming, u"T:\\profile\\roaming");
    // The name has to match a whole component, so "makers" stays in the roaming folder, and only
    // directly below that folder, so "elsewhere\maker" is left alone. ".." is resolved first:
    // "maker\..\Vesk" does not count as being below "maker". After the switch, the remaining names
    // are looked up in the profile without regard to case.
    const struct {
        const char16_t *text;
        std::string local;
    } cases[] = {
        {u"T:\\profile\\roaming\\maker\\CS\\VeskCS.ini", root + "/profile/CS/VeskCS.ini"},
        {u"t:\\PROFILE\\Roaming\\MAKER\\cs\\veskcs.INI", root + "/profile/CS/VeskCS.ini"},
        {u"T:\\profile\\roaming\\maker", root + "/profile"},
        {u"T:\\profile\\roaming\\maker\\VESK CS\\Default_Palette_Set.xml",
         root + "/profile/VESK CS/Default_Palette_Set.xml"},
        {u"T:\\profile\\roaming\\maker\\..\\Vesk\\VeskCS.ini", root + "/profile/roaming/Vesk/VeskCS.ini"},
        {u"T:\\profile\\roaming\\Vesk\\VeskCS.ini", root + "/profile/roaming/Vesk/VeskCS.ini"},
        {u"T:\\profile\\roaming\\makers\\a", root + "/profile/roaming/makers/a"},
        {u"T:\\profile\\roaming\\x\\y", root + "/profile/roaming/x/y"},
        {u"T:\\profile\\roaming\\rel", root + "/profile/roaming/rel"},
        {u"T:\\elsewhere\\maker\\a", root + "/elsewhere/maker/a"},
    };
    for (const auto &c : cases) {
        std::string local;
        ASSERT_EQ(psys::MapToLocalPath(c.text, local), 0u);
        EXPECT_EQ(local, c.local);
    }
    EXPECT_EQ(ReadFile("profile/CS/VeskCS.ini"), "new");
    std::u16string text;
    // The way back has to undo the redirection. Plain drive mapping would give "T:\profile\CS",
    // which names the same file but is not the text the caller started from.
    ASSERT_TRUE(psys::MapToWindowsPath(root + "/profile/CS/VeskCS.ini", text));
    EXPECT_EQ(text, u"T:\\profile\\roaming\\maker\\CS\\VeskCS.ini");
    ASSERT_TRUE(psys::MapToWindowsPath(root + "/profile", text));
    EXPECT_EQ(text, u"T:\\profile\\roaming\\maker");
    // The roaming folder lies inside the mapped one: its own paths stay its own.
    ASSERT_TRUE(psys::MapToWindowsPath(root + "/profile/roaming/Vesk", text));
    EXPECT_EQ(text, u"T:\\profile\\roaming\\Vesk");
    ASSERT_TRUE(psys::MapToWindowsPath(root + "/other", text));
    EXPECT_EQ(text, u"T:\\other");
    // Files made through the text land in the profile.
    EXPECT_EQ(psys::CreateFolder(u"T:\\profile\\roaming\\maker\\New"), 0u);
    EXPECT_TRUE(ExistsLocal("profile/New"));
    // Proves that the folder went to the profile alone and that no twin was made at the place the
    // text seems to name.
    EXPECT_FALSE(ExistsLocal("profile/roaming/maker"));

    // Without the roaming folder the map sends nothing anywhere.
    psys::ClearSettingOverride("ROAMING_APPDATA");
    ASSERT_TRUE(psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, roaming));
    EXPECT_EQ(roaming, u"T:\\xdg");
    std::string local;
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\profile\\roaming\\maker\\CS", local), 0u);
    EXPECT_EQ(local, root + "/profile/roaming/maker/CS");
    // A path mapped before, that exists at both places, follows the map of now.
    ASSERT_EQ(psys::CreateFolder(u"T:\\profile\\roaming\\maker"), 0u);
    ASSERT_EQ(psys::CreateFolder(u"T:\\profile\\roaming\\maker\\CS"), 0u);
    WriteFile("profile/roaming/maker/CS/VeskCS.ini", "plain");
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\profile\\roaming\\maker\\CS\\VeskCS.ini", local), 0u);
    EXPECT_EQ(local, root + "/profile/roaming/maker/CS/VeskCS.ini");
    // Turning the map on again must send the same text back to the profile, although the file
    // below "roaming" still exists.
    psys::SetSettingOverride("ROAMING_APPDATA", root + "/profile/roaming");
    ASSERT_EQ(psys::MapToLocalPath(u"T:\\profile\\roaming\\maker\\CS\\VeskCS.ini", local), 0u);
    EXPECT_EQ(local, root + "/profile/CS/VeskCS.ini");
}

TEST_F(FileSystemTest, ShellExportsServeTheFolders) {
    SetEnv("HOME", (root + "/home").c_str());
    SetEnv("XDG_CONFIG_HOME", nullptr);
    SetEnv("XDG_DESKTOP_DIR", nullptr);
    char16_t *text = nullptr;
    // The call hands out a text that the caller owns and has to give back through FreeFolderText.
    ASSERT_EQ(psys::KnownFolderExport(static_cast<int32_t>(psys::KnownFolder::RoamingAppData), 0, nullptr, &text), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text), u"T:\\home\\.config");
    psys::FreeFolderText(text);
    EXPECT_NE(psys::KnownFolderExport(99, 0, nullptr, &text), 0);
    // text still holds the freed address from above, so the failed call itself must have set it to
    // null.
    EXPECT_EQ(text, nullptr);

    // This call gets no length, so the buffer has to hold kFolderPathUnits units, the size agreed
    // for it.
    char16_t buffer[psys::kFolderPathUnits];
    ASSERT_EQ(psys::FolderPathExport(nullptr, psys::kFolderNumberDesktop, nullptr, 0, buffer), 0);
    EXPECT_EQ(std::u16string(buffer), u"T:\\home\\Desktop");
    EXPECT_NE(psys::FolderPathExport(nullptr, 5, nullptr, 0, buffer), 0);

    // The size is in bytes, goes in as the room available and comes back as the room needed. The
    // share name has 15 units plus the ending null, so 4 bytes are too few and 32 are reported.
    uint32_t bytes = 4;
    char16_t small[2];
    EXPECT_EQ(psys::UniversalNameExport(u"N:\\", 1, small, &bytes), psys::fserr::kMoreData);
    EXPECT_EQ(bytes, sizeof(u"\\\\files\\images\\"));
    char16_t name[64];
    // Set again because the failed call has overwritten it with the needed size.
    bytes = sizeof name;
    ASSERT_EQ(psys::UniversalNameExport(u"N:\\", 1, name, &bytes), 0u);
    EXPECT_EQ(std::u16string(name), u"\\\\files\\images\\");
    EXPECT_EQ(psys::UniversalNameExport(u"T:\\", 1, name, &bytes), psys::fserr::kNotConnected);
}

} // namespace file_system_test
