/*
 * Runs ZTWPath against real files: kinds, creating and removing, copying, renaming, sizes, times
 * and special folders. The fixture maps a temporary folder to drive T: through a settings
 * override, so Windows text given to ZTWPath and local names given to the helper meet at the same
 * file. Drive map, clock, environment and built-in libraries can be replaced by a test and have to
 * be put back afterwards. The code a call returns and the error stored in the path are checked
 * separately, as they do not always agree.
 */
#include "base/io/file/ZTWPath.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/SharedLibrary.h"
#include "tests/base/io/file/PathTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ztw_path_file_test {

using pathtest::U;

// A temporary folder as drive T: (label TESTVOL); C: is the whole file system.
class ZTWPathFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp.Path().empty());
        // Semicolons separate the drives and a bar introduces the label. A path in the temporary
        // folder lies on both drives and comes out as T:, which later tests rely on.
        psys::SetSettingOverride("DRIVES", "C:=/;T:=" + tmp.Path() + "|TESTVOL");
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // One test makes the temporary folder the working directory; TearDown goes back to this
        // one before the folder object is destroyed.
        oldCwd = cwd;
    }
    void TearDown() override {
        EXPECT_EQ(chdir(oldCwd.c_str()), 0);
        psys::ClearSettingOverride("DRIVES");
        psys::ClearSettingOverride("PROGRAM_DATA");
        psys::ClearWallClockOverride();
        psys::RestoreBuiltinLibraries();
    }
    // The Windows text of a name in the temporary folder.
    static ZTWString T(const char16_t *rel) { return ZTWString(u"T:\\") + ZTWString(rel); }
    // The temporary folder's own path as rooted text on C: ("\tmp\vesk-path-...").
    std::u16string RootedOnC() const {
        std::u16string text;
        for (char c : tmp.Path())
            text.push_back(c == '/' ? u'\\' : static_cast<char16_t>(c));
        return text;
    }

    pathtest::TempFolder tmp;
    pathtest::RecordingHandler handler;
    pathtest::ScopedEnv env;
    std::string oldCwd;
};

TEST_F(ZTWPathFiles, KindIsCachedUntilThePartsChange) {
    tmp.Write("f.txt", "x");
    ASSERT_EQ(mkdir(tmp.Local("dir").c_str(), 0777), 0);
    ZTWPath missing(T(u"none"), 3);
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.GetKind(), 0);
    tmp.Write("none", "");
    EXPECT_EQ(missing.GetKind(), 2) << "a missing entry is not cached";

    // Lookup ignores case, so DIR finds the folder dir. Kind 1 is a folder, 2 a file and 0
    // nothing.
    ZTWPath folder(T(u"DIR"), 3);
    EXPECT_EQ(folder.GetKind(), 1);

    ZTWPath file(T(u"f.txt"), 3);
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(file.GetKind(), 2);
    ASSERT_EQ(unlink(tmp.Local("f.txt").c_str()), 0);
    // Exists asks the disk, while GetKind answers from its cache.
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.GetKind(), 2) << "the cache outlives the file";
    // The extension is the one the path already had; the call resets the cache even though the
    // text stays the same.
    file.SetExtension(u"txt");
    EXPECT_EQ(file.GetKind(), 0) << "a part operation resets it";
}

TEST_F(ZTWPathFiles, FoldersAreCreatedWithTheirParents) {
    // The rows run in order on one disk and build on each other: the second T:\a fails because the
    // first made it, and p\q\r\s lacks nothing but its last folder. CreateDirectory does not make
    // parents; CreateFolders does, but still reports a folder that is already there.
    const struct {
        const char16_t *text;
        bool many;
        int32_t rc;
    } cases[] = {
        {u"T:\\a", false, 0},
        {u"T:\\a", false, ZTErr::FILE_EXISTS},
        {u"T:\\x\\y", false, ZTErr::FILE_DIRNOTF},
        {u"T:\\p\\q\\r", true, 0},
        {u"T:\\p\\q\\r", true, ZTErr::FILE_EXISTS},
        {u"T:\\p\\q\\r\\s", true, 0},
        {u"T:\\p\\bad*name\\s", true, ZTErr::FILE_INVALID},
    };
    for (const auto &c : cases) {
        const ZTWPath p(c.text, 3);
        EXPECT_EQ(c.many ? p.CreateFolders() : p.CreateDirectory(), c.rc) << U(p.GetPathText(3)).size();
    }
    EXPECT_TRUE(tmp.IsFolder("a"));
    EXPECT_TRUE(tmp.IsFolder("p/q/r/s"));

    // A relative path whose first folder is missing has no existing ancestor.
    ASSERT_EQ(chdir(tmp.Path().c_str()), 0);
    EXPECT_EQ(ZTWPath(u"zz\\yy", 3).CreateFolders(), ZTErr::FILE_NOTFOUND);
    EXPECT_FALSE(tmp.Exists("zz"));
    EXPECT_EQ(ZTWPath(u"a\\yy", 3).CreateFolders(), 0);
    EXPECT_TRUE(tmp.IsFolder("a/yy"));
}

TEST_F(ZTWPathFiles, RemoveTakesFilesAndEmptyFolders) {
    ASSERT_EQ(mkdir(tmp.Local("full").c_str(), 0777), 0);
    tmp.Write("full/f", "x");
    ASSERT_EQ(mkdir(tmp.Local("empty").c_str(), 0777), 0);
    tmp.Write("locked", "x");
    // POSIX decides unlinking by the folder's mode and would allow it here; Remove follows the
    // Windows rule that a read-only file stays.
    ASSERT_EQ(chmod(tmp.Local("locked").c_str(), 0444), 0);

    EXPECT_EQ(ZTWPath(T(u"full"), 3).Remove(), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(handler.Detail(ZTErr::SYSTEM_ERR), "145") << "folder not empty has no code of its own";
    EXPECT_EQ(ZTWPath(T(u"locked"), 3).Remove(), ZTErr::FILE_PERM);
    EXPECT_EQ(ZTWPath(T(u"full\\F"), 3).Remove(), 0);
    EXPECT_EQ(ZTWPath(T(u"full"), 3).Remove(), 0);
    EXPECT_EQ(ZTWPath(T(u"empty"), 3).Remove(), 0);
    EXPECT_EQ(ZTWPath(T(u"empty"), 3).Remove(), ZTErr::FILE_NOTFOUND);
    EXPECT_FALSE(tmp.Exists("full"));
    EXPECT_FALSE(tmp.Exists("empty"));
    EXPECT_TRUE(tmp.Exists("locked"));
}

TEST_F(ZTWPathFiles, CopyFileRespectsOverwrite) {
    tmp.Write("a", "first");
    tmp.Write("b", "second");
    const ZTWPath a(T(u"a"), 3);
    const ZTWPath b(T(u"b"), 3);
    EXPECT_EQ(a.CopyFile(b, 0), ZTErr::FILE_EXISTS);
    EXPECT_EQ(a.CopyFile(b, 1), 0);
    std::string content;
    // This reads one word. "first" is shorter than "second", so a leftover tail would show as
    // "firstd".
    std::ifstream(tmp.Local("b")) >> content;
    EXPECT_EQ(content, "first");
    EXPECT_EQ(a.CopyFile(ZTWPath(T(u"c"), 3), 0), 0);
    EXPECT_TRUE(tmp.Exists("c"));
    EXPECT_EQ(ZTWPath(T(u"missing"), 3).CopyFile(b, 1), ZTErr::FILE_NOTFOUND);
}

TEST_F(ZTWPathFiles, RenameStaysBesideTheOriginal) {
    ASSERT_EQ(mkdir(tmp.Local("d").c_str(), 0777), 0);
    tmp.Write("d/old.txt", "x");
    tmp.Write("d/taken.txt", "y");
    const ZTWPath old(T(u"d\\old.txt"), 3);
    // A new name has to be exactly one ordinary part, otherwise Rename returns FILE_DIRNOTF. A
    // name that passes this can still clash with an existing file or hold a forbidden character.
    const struct {
        const char16_t *name;
        int32_t rc;
    } refused[] = {
        {u"sub\\new.txt", ZTErr::FILE_DIRNOTF}, // more than one part: no target
        {u"..\\escaped.txt", ZTErr::FILE_DIRNOTF},
        {u"..", ZTErr::FILE_DIRNOTF}, // the parent is not a sibling
        {u".", ZTErr::FILE_DIRNOTF},
        {u"", ZTErr::FILE_DIRNOTF},
        {u"1:\\x", ZTErr::FILE_DIRNOTF},
        {u"taken.txt", ZTErr::FILE_EXISTS},
        {u"bad?.txt", ZTErr::FILE_INVALID},
    };
    for (const auto &c : refused)
        EXPECT_EQ(old.Rename(c.name), c.rc) << std::u16string(c.name).size();
    EXPECT_TRUE(tmp.Exists("d/old.txt"));
    EXPECT_FALSE(tmp.Exists("escaped.txt"));

    EXPECT_EQ(old.Rename(u"new.txt"), 0);
    EXPECT_TRUE(tmp.Exists("d/new.txt"));
    EXPECT_FALSE(tmp.Exists("d/old.txt"));
    EXPECT_EQ(U(old.GetName()), u"old.txt") << "Rename leaves the path as it was";
}

TEST_F(ZTWPathFiles, RenameToFollowsTheFile) {
    tmp.Write("old.txt", "x");
    ZTWPath p(T(u"old.txt"), 3);
    EXPECT_EQ(p.RenameTo(u"x\\y.txt"), ZTErr::FILE_DIRNOTF);
    EXPECT_EQ(p.GetError(), ZTErr::FILE_DIRNOTF);
    // An equal name returns early without clearing anything, so the code is the one left by the
    // failed call above.
    EXPECT_EQ(p.RenameTo(u"old.txt"), ZTErr::FILE_DIRNOTF) << "the same name returns the stored error";
    // Names are compared by case here, although file lookup ignores it, and the successful rename
    // clears the stored error.
    EXPECT_EQ(p.RenameTo(u"OLD.TXT"), 0) << "another case is another name";
    EXPECT_EQ(p.GetError(), 0);
    EXPECT_EQ(U(p.GetName()), u"OLD.TXT");
    EXPECT_TRUE(tmp.Exists("OLD.TXT"));
    EXPECT_EQ(p.RenameTo(u"new.txt"), 0);
    EXPECT_TRUE(p.Exists());
    EXPECT_EQ(U(p.GetPathText(3)), U(T(u"new.txt")));
}

TEST_F(ZTWPathFiles, SizeOfFilesAndFolders) {
    tmp.Write("five", "12345");
    ASSERT_EQ(mkdir(tmp.Local("dir").c_str(), 0777), 0);
    int32_t size = -7;
    ZTWPath missing(T(u"missing"), 3);
    EXPECT_EQ(missing.GetSize(size), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(size, -7);
    EXPECT_EQ(missing.GetError(), 0) << "a missing file is not stored";

    ZTWPath five(T(u"five"), 3);
    EXPECT_EQ(five.GetSize(size), 0);
    EXPECT_EQ(size, 5);
    ZTWPath dir(T(u"dir"), 3);
    EXPECT_EQ(dir.GetSize(size), 0);
    EXPECT_EQ(size, 0);
}

TEST_F(ZTWPathFiles, SizeBeyondThirtyTwoBitsIsRefusedNotCut) {
    const int fd = open(tmp.Local("huge").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // The file gets 2^32 + 5 bytes by length alone, so that hardly any disk space is used. Cut to
    // 32 bits, the size would read as 5.
    const bool sparse = ftruncate(fd, (off_t{1} << 32) + 5) == 0;
    close(fd);
    if (!sparse)
        GTEST_SKIP() << "no sparse files here";
    ZTWPath huge(T(u"huge"), 3);
    int32_t size = -1;
    EXPECT_EQ(huge.GetSize(size), ZTErr::SYSTEM_ERR);
    // Unlike the missing file, this failure writes 0 to the output and stores its error in the
    // path.
    EXPECT_EQ(size, 0) << "not the low 32 bits (5)";
    EXPECT_EQ(huge.GetError(), ZTErr::SYSTEM_ERR);
}

TEST_F(ZTWPathFiles, ModifyTimeIsLocalAndTouchSetsNow) {
    env.Set("TZ", "Europe/Berlin");
    tmp.Write("f", "x");
    const struct timespec times[2] = {{1625133600, 0}, {1625133600, 0}}; // 2021-07-01 10:00:00 UTC
    ASSERT_EQ(utimensat(AT_FDCWD, tmp.Local("f").c_str(), times, 0), 0);
    const ZTWPath f(T(u"f"), 3);
    ZTDatum date;
    ASSERT_EQ(f.GetModifyTime(date), 0);
    EXPECT_EQ(date.GetYear(), 2021);
    // Months count from 0, so 6 is July. 10:00 UTC plus two hours gives the 12 below.
    EXPECT_EQ(date.GetMonth(), 6);
    EXPECT_EQ(date.GetDay(), 1);
    EXPECT_EQ(date.GetHour(), 12) << "summer time in Berlin";
    EXPECT_EQ(date.GetMinute(), 0);

    psys::SetWallClockOverride(1577880000, 0); // 2020-01-01 12:00:00 UTC
    // Touch takes the time from the overridden clock: 12:00 UTC plus one hour gives 13.
    // GetModifyTime must read the disk again and not keep the July value.
    EXPECT_EQ(f.Touch(), 0);
    ASSERT_EQ(f.GetModifyTime(date), 0);
    EXPECT_EQ(date.GetYear(), 2020);
    EXPECT_EQ(date.GetHour(), 13) << "winter time in Berlin";

    // Puts in a valid date first, so that the failed call below can be seen to set it to null.
    date.SetFromTm(100, 1, 2, 3, 4, 5);
    const ZTWPath missing(T(u"missing"), 3);
    EXPECT_EQ(missing.GetModifyTime(date), -1);
    EXPECT_TRUE(date.IsNull());
    EXPECT_EQ(missing.Touch(), -1);
}

TEST_F(ZTWPathFiles, TemporaryFolderFromTheEnvironment) {
    // An empty value stands for an unset variable. TMP is always defined (as on Windows), so
    // TEMP is never needed.
    const struct {
        std::string tmpValue;
        std::string tempValue;
        std::string tmpdir;
        std::u16string want;
    } cases[] = {
        {"T:\\given", "T:\\other", "", u"T:\\given"},
        {"", "", tmp.Path() + "/deflt", u"T:\\deflt"},
        {tmp.Path() + "/local", "", "", u"T:\\local"},
    };
    auto orUnset = [](const std::string &v) { return v.empty() ? nullptr : v.c_str(); };
    // TMP wins over TEMP, and without TMP the value of TMPDIR is used. The third row gives TMP as
    // a local path, which is turned into its T: form. The folders need not exist.
    for (const auto &c : cases) {
        env.Set("TMP", orUnset(c.tmpValue));
        env.Set("TEMP", orUnset(c.tempValue));
        env.Set("TMPDIR", orUnset(c.tmpdir));
        ZTWPath p(u"x\\y", 3);
        EXPECT_EQ(p.SetTempFolder(), 0);
        EXPECT_EQ(U(p.GetPathText(3)), c.want);
    }
    // A value that is no valid path is an error and does not lead on to another folder.
    env.Set("TMP", "1:\\bad");
    ZTWPath p;
    EXPECT_EQ(p.SetTempFolder(), ZTErr::FILE_INVALID);
}

TEST_F(ZTWPathFiles, HomeFolderFallsBackToTheTemporaryFolder) {
    // The home folder has to exist to be accepted, hence this mkdir. T:\temp is never made, so the
    // fallback is taken without that check.
    ASSERT_EQ(mkdir(tmp.Local("home").c_str(), 0777), 0);
    env.Set("TMP", "T:\\temp");
    const std::u16string home = RootedOnC() + u"\\home";
    const std::string homeText(home.begin(), home.end());
    const struct {
        const char *homePath;
        const char *homeDrive;
        std::u16string want;
    } cases[] = {
        {homeText.c_str(), "C:", home}, // on the current drive
        {"\\no\\such\\folder", "C:", u"T:\\temp"},
        {"1:\\refused", nullptr, u"T:\\temp"},
    };
    for (const auto &c : cases) {
        env.Set("HOMEPATH", c.homePath);
        env.Set("HOMEDRIVE", c.homeDrive);
        ZTWPath p;
        EXPECT_EQ(p.SetHomeFolder(), 0);
        EXPECT_EQ(U(p.GetPathText(3)), c.want);
        EXPECT_TRUE(p.IsAbsolute());
        // A folder from HOMEPATH stays rooted without a volume and starts with a backslash;
        // HOMEDRIVE does not enter the text. The fallback begins with T.
        EXPECT_EQ(p.HasVolume(), c.want[0] == u'T');
    }

    // Without HOMEPATH in the environment it comes from $HOME.
    psys::SetSettingOverride("DRIVES", "C:=/");
    // The drive list now lacks T:, so the local home folder is reached through C: and comes out as
    // the same rooted text.
    env.Set("HOMEPATH", nullptr);
    env.Set("HOME", tmp.Local("home"));
    ZTWPath p;
    EXPECT_EQ(p.SetHomeFolder(), 0);
    EXPECT_EQ(U(p.GetPathText(3)), home);
}

TEST_F(ZTWPathFiles, ApplicationDataFolders) {
    env.Set("HOME", tmp.Path() + "/home");
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("XDG_DATA_HOME", tmp.Path() + "/data");
    psys::SetSettingOverride("PROGRAM_DATA", tmp.Path() + "/common");
    ZTWPath p(u"x", 3);
    // 0 asks for the user's folder, 1 for the common one. With XDG_CONFIG_HOME unset, the user's
    // folder is .config under HOME.
    EXPECT_EQ(p.SetAppDataFolder(0), 0);
    EXPECT_EQ(U(p.GetPathText(3)), u"T:\\home\\.config");
    EXPECT_EQ(p.SetAppDataFolder(1), 0);
    EXPECT_EQ(U(p.GetPathText(3)), u"T:\\common");
    EXPECT_EQ(p.SetLocalAppDataFolder(), 0);
    EXPECT_EQ(U(p.GetPathText(3)), u"T:\\data");
}

int32_t OlderFolderLookup(void *, int32_t number, void *, uint32_t flags, char16_t *text) {
    // Answers for one folder number with flags 0 and fails with 1 for the rest, leaving the text
    // unwritten.
    const std::u16string found = number == psys::kFolderNumberAppData && flags == 0 ? u"T:\\older" : u"";
    if (found.empty())
        return 1;
    std::memcpy(text, found.c_str(), (found.size() + 1) * sizeof(char16_t));
    return 0;
}

TEST_F(ZTWPathFiles, ShellFunctionsFallBackAndFailCleanly) {
    psys::RegisterBuiltinLibrary("Shell32", {{"SHGetFolderPathW", reinterpret_cast<void *>(&OlderFolderLookup)}});
    ZTWPath p;
    EXPECT_EQ(p.SetAppDataFolder(0), 0);
    EXPECT_EQ(U(p.GetPathText(3)), u"T:\\older") << "the older function when the newer is missing";
    EXPECT_EQ(p.SetLocalAppDataFolder(), ZTErr::FILE_DIRNOTF) << "the older function fails too";
    // A failed call leaves the path empty, not with the folder set before.
    EXPECT_EQ(p.GetPartCount(), 0);

    // The library now opens but has no functions; further down it does not open either. The
    // returned code is the same, and the handler's record tells the two cases apart.
    psys::RegisterBuiltinLibrary("Shell32", {});
    EXPECT_EQ(p.SetAppDataFolder(1), ZTErr::FILE_DIRNOTF);
    EXPECT_EQ(handler.Detail(ZTErr::SHLIB_FUNCNOTFOUND), "Shell32 SHGetFolderPathW");

    psys::RemoveBuiltinLibrary("Shell32");
    EXPECT_EQ(p.SetAppDataFolder(0), ZTErr::FILE_DIRNOTF);
    EXPECT_EQ(handler.Detail(ZTErr::SHLIB_OPENERR), "Shell32");
}

TEST_F(ZTWPathFiles, UserProfileComponentIsTheDesktopsParent) {
    env.Set("HOME", tmp.Path() + "/home");
    env.Set("XDG_DESKTOP_DIR", nullptr);
    const ZTWPath p(u"%USERPROFILE%\\docs\\a.txt", 3);
    ASSERT_EQ(p.GetError(), 0);
    EXPECT_EQ(U(p.GetPartText(0, 1)), u"T:\\home") << "one part, backslashes and all";
    EXPECT_EQ(U(p.GetPathText(3)), u"T:\\home\\docs\\a.txt");
    const ZTWPath lower(u"%userprofile%\\x", 3);
    EXPECT_EQ(U(lower.GetPartText(0, 1)), u"%userprofile%") << "the name is case-sensitive";

    psys::RemoveBuiltinLibrary("Shell32");
    const ZTWPath none(u"%USERPROFILE%\\docs", 3);
    EXPECT_EQ(none.GetError(), 0);
    // The count stays 2: the name that could not be resolved is kept as an empty part, and
    // GetError does not show it.
    ASSERT_EQ(none.GetPartCount(), 2);
    EXPECT_EQ(U(none.GetPartText(0, 1)), u"") << "no desktop folder: an empty part";
}

TEST_F(ZTWPathFiles, VolumeNamesReachTheDrive) {
    tmp.Write("f", "x");
    // The label names the drive in three path notations, in upper or lower case, and the last row
    // uses the letter; they lead to the same file f.
    const struct {
        const char16_t *text;
        int32_t type;
    } cases[] = {
        {u"\\\\TESTVOL\\f\\", 0},
        {u"\\\\testvol\\f", 3},
        {u"TESTVOL:f", 2},
        {u"T:\\F", 3},
    };
    for (const auto &c : cases) {
        const ZTWPath p(c.text, c.type);
        ASSERT_EQ(p.GetError(), 0);
        EXPECT_TRUE(p.Exists()) << c.type;
    }
}

} // namespace ztw_path_file_test
