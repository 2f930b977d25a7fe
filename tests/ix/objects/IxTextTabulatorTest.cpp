// A tab stop's stored form: the alignment always, the rest when it differs from its default;
// the older fixed-point position; tags outside the tab stop's range.
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "ix/objects/IxTextTabArr.h"
#include "ix/objects/IxTextTabulator.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ix_text_tabulator_test {

using testsupport::Narrow;

std::string WriteHex(IxTextTabulator &tab) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    writer.Open();
    const int32_t rc = tab.Write(writer);
    if (rc != 0)
        return "error " + std::to_string(rc);
    std::string out;
    char two[4];
    for (int64_t i = 0; i < writer.GetPosition(); ++i) {
        std::snprintf(two, sizeof two, "%02x", buffer.GetData()[i]);
        out += (out.empty() ? "" : " ") + std::string(two);
    }
    return out;
}

int32_t ReadHex(IxTextTabulator &tab, const std::string &hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 3)
        bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    PtrReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    reader.Open();
    return tab.Read(reader);
}

IxTextTabulator Tab(uint16_t alignment, uint16_t alignChar, const char16_t *leader, double position, uint8_t flag) {
    IxTextTabulator tab;
    tab.Set(alignment, alignChar, ZTWString(leader), position, flag);
    return tab;
}

TEST(IxTextTabulatorTest, TheAlignmentIsAlwaysWrittenAndTheRestWhenNotDefault) {
    const struct {
        const char *what;
        IxTextTabulator tab;
        const char *hex;
    } cases[] = {
        {"default", IxTextTabulator(), "20 5c 00 00 6f ff"},
        {"comma is the default character", Tab(3, ',', u"", 0.0, 0), "20 5c 00 03 6f ff"},
        {"every field", Tab(2, '.', u".", 1.5, 1),
         "20 5c 00 02 20 5d 00 2e 90 5e 00 00 00 01 00 2e 40 60 00 03 31 2e 35 10 61 01 6f ff"},
        {"position only", Tab(0, ',', u"", 6.0, 0), "20 5c 00 00 40 60 00 02 36 2e 6f ff"},
        {"high alignment character", Tab(1, 0x2022, u"", 0.0, 0), "20 5c 00 01 20 5d 20 22 6f ff"},
    };
    for (const auto &c : cases) {
        IxTextTabulator tab(c.tab);
        EXPECT_EQ(WriteHex(tab), c.hex) << c.what;
        IxTextTabulator back = Tab(9, 'x', u"junk", 99.0, 7);
        ASSERT_EQ(ReadHex(back, c.hex), 0) << c.what;
        EXPECT_TRUE(back == c.tab) << c.what;
    }
}

TEST(IxTextTabulatorTest, TheFixedPointPositionIsDividedBy65536) {
    IxTextTabulator tab;
    // 0x00048000 is 4.5, 0xfffe0000 is -2.
    ASSERT_EQ(ReadHex(tab, "20 5c 00 01 30 5f 00 04 80 00 6f ff"), 0);
    EXPECT_EQ(tab.position, 4.5);
    EXPECT_EQ(tab.alignment, 1);
    ASSERT_EQ(ReadHex(tab, "30 5f ff fe 00 00 6f ff"), 0);
    EXPECT_EQ(tab.position, -2.0);
    // Written back, it is a real.
    EXPECT_EQ(WriteHex(tab), "20 5c 00 00 40 60 00 03 2d 32 2e 6f ff");
}

TEST(IxTextTabulatorTest, UnknownTabTagsAreSkippedAndOthersRefused) {
    IxTextTabulator tab;
    ASSERT_EQ(ReadHex(tab, "20 62 00 07 20 5c 00 02 90 64 00 00 00 01 00 41 6f ff"), 0);
    EXPECT_EQ(tab.alignment, 2);
    for (const char *hex : {"20 5b 00 01 6f ff", "20 65 00 01 6f ff", "20 5c 00 02 20 01 00 01 6f ff"})
        EXPECT_EQ(ReadHex(tab, hex), 0x70035) << hex;
}

TEST(IxTextTabulatorTest, ClearRestoresTheDefaults) {
    IxTextTabulator tab = Tab(2, '.', u"-", 3.0, 1);
    EXPECT_EQ(tab.Clear(), 0);
    EXPECT_TRUE(tab == IxTextTabulator());
    EXPECT_EQ(tab.alignChar, 44);
}

TEST(IxTextTabArrTest, AppendAllAddsEveryStopInOrder) {
    IxTextTabArr target, source;
    ASSERT_EQ(target.Add(Tab(1, ',', u"", 10.0, 0)), 0);
    ASSERT_EQ(source.Add(Tab(2, '.', u".", 20.0, 1)), 0);
    ASSERT_EQ(source.Add(Tab(3, ',', u"", 30.0, 0)), 0);
    ASSERT_EQ(IxTextTabArr::AppendAll(target, source), 0);
    ASSERT_EQ(target.GetCount(), 3);
    EXPECT_EQ(target[1].position, 20.0);
    EXPECT_EQ(Narrow(target[1].leader), ".");
    EXPECT_EQ(target[2].alignment, 3);
    // An array appended to itself doubles once.
    ASSERT_EQ(IxTextTabArr::AppendAll(source, source), 0);
    ASSERT_EQ(source.GetCount(), 4);
    EXPECT_TRUE(source[2] == source[0]);
    EXPECT_TRUE(source[3] == source[1]);
}

TEST(IxTextTabArrTest, AppendAllStopsAtTheFirstFailure) {
    IxTextTabArr target, source;
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(source.Add(Tab(0, ',', u"", i, 0)), 0);
    int32_t rc = 0;
    {
        psys::ScopedAllocFailure failure(0);
        rc = IxTextTabArr::AppendAll(target, source);
    }
    EXPECT_EQ(rc, 0x70019);
    EXPECT_EQ(target.GetCount(), 0);
}

} // namespace ix_text_tabulator_test
