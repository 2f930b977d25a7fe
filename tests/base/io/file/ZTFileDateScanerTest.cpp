#include "base/io/file/ZTFileDateScaner.h"

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/io/file/DoubleArr.h"
#include "base/io/file/ZTFileDateComparator.h"
#include "base/io/file/ZTWPath.h"
#include "tests/base/io/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_file_date_scaner_test {

using filetest::TempDrive;
using filetest::U;

std::vector<std::u16string> List(const ZTWStrArr &arr) {
    std::vector<std::u16string> v;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        v.push_back(U(arr.GetAt(i)));
    return v;
}

// 2024-03-01 at the given hour, local time of the tests (Europe/Berlin, UTC+1 in March).
time_t At(int hour) {
    return 1709247600 + hour * 3600;
}

TEST(ZTFileDateScaner, NamesComeOldestFirst) {
    TempDrive drive;
    ASSERT_TRUE(drive.Ok());
    drive.Folder("d");
    const struct {
        const char *name;
        int hour;
    } files[] = {{"ten", 10}, {"nine", 9}, {"eleven", 11}};
    for (const auto &f : files) {
        drive.Write(std::string("d/") + f.name, "x");
        drive.SetTime(std::string("d/") + f.name, At(f.hour));
    }

    ZTWStrArr names;
    ASSERT_EQ(names.Add(u"stale"), 0);
    ZTFileDateScaner scaner(names);
    ASSERT_EQ(scaner.Scan(ZTWPath(drive.Text("d"), 3), 3), 0);
    EXPECT_EQ(List(names), (std::vector<std::u16string>{u"nine", u"ten", u"eleven"}));
    ASSERT_EQ(scaner.GetEntries().GetCount(), 3);
    EXPECT_EQ(scaner.GetEntries().GetAt(0).time, At(9));
}

TEST(ZTFileDateScaner, AnUnreadableTimeFailsTheScan) {
    TempDrive drive;
    ASSERT_TRUE(drive.Ok());
    drive.Folder("d");
    drive.Write("d/fine", "x");
    drive.Link(drive.Local("nowhere"), "d/dangling"); // listed, but it has no time to read

    ZTWStrArr names;
    ZTFileDateScaner scaner(names);
    EXPECT_EQ(scaner.Scan(ZTWPath(drive.Text("d"), 3), 3), -1);
    EXPECT_EQ(names.GetCount(), 0);
}

TEST(ZTFileDateComparator, OrdersByTimeEitherWay) {
    const ZTFileNameAndTime nine{u"a", 9};
    const ZTFileNameAndTime eleven{u"b", 11};
    const ZTFileNameAndTime alsoNine{u"c", 9};
    const ZTFileNameAndTime farPast{u"d", INT64_MIN};
    const ZTFileDateComparator ascending(0);
    const ZTFileDateComparator descending(1);
    const struct {
        const ZTFileDateComparator &cmp;
        const ZTFileNameAndTime &a;
        const ZTFileNameAndTime &b;
        int32_t sign;
    } cases[] = {
        {ascending, nine, eleven, -1},    {ascending, eleven, nine, 1},  {ascending, nine, alsoNine, 0},
        {descending, eleven, nine, -1},   {descending, nine, eleven, 1}, {descending, nine, alsoNine, 0},
        {ascending, farPast, eleven, -1}, // no overflow from a difference
    };
    for (const auto &c : cases) {
        const int32_t r = c.cmp.Compare(ZTItemArg(&c.a), ZTItemArg(&c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}

TEST(FileListArrays, ItemsAreKeptByValue) {
    ZTFileNameAndTimeArr times;
    ZTFileNameAndTime item{u"name", 42};
    ASSERT_EQ(times.Add(item), 0);
    item.name = u"changed";
    item.time = 7;
    EXPECT_EQ(U(times.GetAt(0).name), u"name");
    EXPECT_EQ(times.GetAt(0).time, 42);

    ZTFileNameAndTimeArr copy;
    ASSERT_EQ(copy.CopyFrom(times), 0);
    EXPECT_EQ(U(copy.GetAt(0).name), u"name");

    DoubleArr values;
    for (double v : {2.5, -1.0, 1e300})
        ASSERT_EQ(values.Add(v), 0);
    ASSERT_EQ(values.GetCount(), 3);
    EXPECT_EQ(values.GetAt(2), 1e300);
    values.RemoveAt(0);
    EXPECT_EQ(values.GetAt(0), -1.0);
}

} // namespace zt_file_date_scaner_test
