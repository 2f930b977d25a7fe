#include "base/io/file/ZTFileNameScaner.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/container/ZTWStringArrCompare.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTDirFileNameScaner.h"
#include "base/io/file/ZTWPath.h"
#include "tests/base/io/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zt_file_scaner_test {

using filetest::NameSet;
using filetest::TempDrive;
using filetest::U;
using Names = std::set<std::u16string>;

class FileScanerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(drive.Ok());
        psys::SetSettingOverride("USER_LOCALE", "de_DE");
    }
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }

    ZTWPath Path(const std::string &rel) const { return ZTWPath(drive.Text(rel), 3); }

    TempDrive drive;
};

// Records every reported entry with its kind; can fail after a number of entries.
class RecordingScaner : public ZTFileScaner {
public:
    int32_t OnEntry(const ZTWPath &, const ZTWString &name, int32_t kind) override {
        entries.push_back({U(name), kind});
        return static_cast<int32_t>(entries.size()) == failAfter ? failCode : 0;
    }
    int32_t Begin() override { return beginCode; }
    int32_t End(int32_t result) override {
        endArgument = result;
        return result;
    }

    struct Entry {
        std::u16string name;
        int32_t kind;
    };
    std::vector<Entry> entries;
    int32_t failAfter = -1;
    int32_t failCode = 0;
    int32_t beginCode = 0;
    int32_t endArgument = -99;
};

TEST_F(FileScanerTest, FlagsSelectWhatIsReported) {
    drive.Folder("d");
    drive.Write("d/a.txt", "a");
    drive.Write("d/B.txt", "b");
    drive.Folder("d/sub");
    drive.Write("d/.h", "hidden");
    drive.Folder("d/.hd");
    drive.Write("d/ro.txt", "read-only");
    drive.ReadOnly("d/ro.txt");
    drive.Folder("d/rodir");
    drive.ReadOnly("d/rodir");
    drive.Write("d/..x", "never");
    // Names the original platform cannot hold would address another entry once appended.
    for (const char *odd : {"back\\slash", "blank ", "point.", "col:on", "star*", " "})
        drive.Write(std::string("d/") + odd, "x");
    drive.Folder("d/...");

    const struct {
        int32_t flags;
        Names folders;
        Names files;
    } cases[] = {
        {15, {u"sub", u".hd", u"rodir"}, {u"a.txt", u"B.txt", u".h"}},
        {7, {u"sub", u"rodir"}, {u"a.txt", u"B.txt"}},
        {3, {}, {u"a.txt", u"B.txt"}},
        {5, {u"sub"}, {u"a.txt", u"B.txt"}},
        {6, {u"sub", u"rodir"}, {}},
        {4, {u"sub"}, {}},
        {12, {u"sub", u".hd"}, {}},
        {9, {}, {u"a.txt", u"B.txt", u".h"}},
        {0, {}, {}},
    };
    for (const auto &c : cases) {
        ZTWStrArr folders;
        ZTWStrArr files;
        ZTDirFileNameScaner scaner(folders, files);
        EXPECT_EQ(scaner.Scan(Path("d"), c.flags), 0) << c.flags;
        EXPECT_EQ(NameSet(folders), c.folders) << "folders, flags " << c.flags;
        EXPECT_EQ(NameSet(files), c.files) << "files, flags " << c.flags;

        RecordingScaner kinds;
        EXPECT_EQ(kinds.Scan(Path("d"), c.flags), 0);
        for (const auto &e : kinds.entries)
            EXPECT_EQ(e.kind, c.folders.count(e.name) ? 1 : 2) << std::string(e.name.begin(), e.name.end());
    }
}

TEST_F(FileScanerTest, NameScanerSortsOnlyWhenAsked) {
    drive.Folder("d");
    for (const char *name : {"b.txt", "a.txt", "C.txt", "\xC3\xA4.txt"}) // the last one is "ä.txt"
        drive.Write(std::string("d/") + name, "x");

    ZTWStrArr names;
    ZTFileNameScaner sorted(names, 1);
    ASSERT_EQ(sorted.Scan(Path("d"), 3), 0);
    std::vector<std::u16string> got;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        got.push_back(U(names.GetAt(i)));
    EXPECT_EQ(got, (std::vector<std::u16string>{u"a.txt", u"ä.txt", u"b.txt", u"C.txt"}));

    // A target in sorted mode keeps its own order; the scan does not sort it again.
    ZTWStringArrCompare descending(1);
    ZTWStrArr kept;
    kept.SetSorted(1, &descending);
    ZTFileNameScaner own(kept, 1);
    ASSERT_EQ(own.Scan(Path("d"), 3), 0);
    got.clear();
    for (int32_t i = 0; i < kept.GetCount(); ++i)
        got.push_back(U(kept.GetAt(i)));
    EXPECT_EQ(got, (std::vector<std::u16string>{u"C.txt", u"b.txt", u"ä.txt", u"a.txt"}));

    // Without the flag the names come as listed, all of them.
    ZTWStrArr plain;
    ZTFileNameScaner unsorted(plain);
    ASSERT_EQ(unsorted.Scan(Path("d"), 3), 0);
    EXPECT_EQ(NameSet(plain), (Names{u"a.txt", u"ä.txt", u"b.txt", u"C.txt"}));
}

TEST_F(FileScanerTest, FailedScansLeaveTheTargetsEmpty) {
    drive.Write("file.txt", "x");
    const struct {
        std::string folder;
        int32_t code;
    } cases[] = {
        {"missing", ZTErr::FILE_DIRNOTF},
        {"missing/deeper", ZTErr::FILE_DIRNOTF},
        {"file.txt", ZTErr::FILE_INVALID},
    };
    for (const auto &c : cases) {
        ZTWStrArr folders;
        ZTWStrArr files;
        ASSERT_EQ(folders.Add(u"stale"), 0);
        ASSERT_EQ(files.Add(u"stale"), 0);
        ZTDirFileNameScaner scaner(folders, files, 1);
        EXPECT_EQ(scaner.Scan(Path(c.folder), 15), c.code) << c.folder;
        EXPECT_EQ(folders.GetCount(), 0);
        EXPECT_EQ(files.GetCount(), 0);

        ZTWStrArr names;
        ASSERT_EQ(names.Add(u"stale"), 0);
        ZTFileNameScaner nameScaner(names);
        EXPECT_EQ(nameScaner.Scan(Path(c.folder), 15), c.code);
        EXPECT_EQ(names.GetCount(), 0);
    }
}

TEST_F(FileScanerTest, EntryAndBeginResultsEndTheScan) {
    drive.Folder("d");
    for (const char *name : {"1", "2", "3", "4"})
        drive.Write(std::string("d/") + name, "x");

    RecordingScaner stops;
    stops.failAfter = 2;
    stops.failCode = ZTErr::FILE_IOERR;
    EXPECT_EQ(stops.Scan(Path("d"), 3), ZTErr::FILE_IOERR);
    EXPECT_EQ(stops.entries.size(), 2u);
    EXPECT_EQ(stops.endArgument, ZTErr::FILE_IOERR);

    RecordingScaner refused;
    refused.beginCode = ZTErr::CMDCANC;
    EXPECT_EQ(refused.Scan(Path("d"), 3), ZTErr::CMDCANC);
    EXPECT_TRUE(refused.entries.empty());
    EXPECT_EQ(refused.endArgument, ZTErr::CMDCANC);

    RecordingScaner empty;
    drive.Folder("e");
    EXPECT_EQ(empty.Scan(Path("e"), 15), 0);
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_EQ(empty.endArgument, 0);
}

} // namespace zt_file_scaner_test
