// Tab lines measured on the headless host's composer with its attribute-aware fixed metrics:
// letters 6 ('m' and 'w' 9), digits 5 and the comma 2.5 points wide at the default 10 points, tabs
// reaching the paragraph's stops as they align. Positions count from the column's left edge and
// are worked out by hand from those widths.
#include "tables/creator/TabTxt.h"

#include "base/core/string/ZTWString.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextTabArr.h"
#include "platform/hostsim/model/text/HostTabMetrics.h"
#include "platform/hostsim/model/common/HostText.h"
#include "tables/document/DocTabLine.h"
#include "tables/document/_DTabLineArr.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tab_txt_geometry_host_test {

constexpr uint16_t kLeft = 0, kRight = 2, kOnCharacter = 3;

struct Field {
    int32_t pos, count;
    double x, align, width; // x from the column's left edge
};

class TabTxtGeometryHost : public testing::Test {
protected:
    void SetUp() override { hostsim::HostTabMetrics::Enabled() = true; }
    void TearDown() override { hostsim::HostTabMetrics::Enabled() = false; }

    // A text frame at (100, 100) of the width, with the columns and a gutter of 10.
    IxUIDRef Story(double width, int32_t columns, const std::u16string &text) {
        doc = driver.NewDocument("tabs");
        const UID frame = driver.TextFrame(doc, driver.LayerOf(doc), PMRect(100, 100, 100 + width, 300));
        EXPECT_TRUE(hostsim::HostText::SetColumns(doc, frame, columns, 10));
        const UID story = driver.StoryOf(doc, frame);
        EXPECT_TRUE(driver.SetStoryText(doc, story, text));
        return UIDRefToIxUIDRef(UIDRef(doc, story));
    }
    static IxTextTabulator Tab(double position, uint16_t alignment, char16_t on = u'.') {
        IxTextTabulator tab;
        tab.Set(alignment, on, ZTWString(), position, 0);
        return tab;
    }
    // A left stop at 60, one on the comma at 150 and a right one at 220.
    static const IxTextTabArr &TableTabs() {
        static IxTextTabArr tabs;
        if (tabs.GetCount() == 0) {
            EXPECT_EQ(tabs.Add(Tab(60, kLeft)), 0);
            EXPECT_EQ(tabs.Add(Tab(150, kOnCharacter, u',')), 0);
            EXPECT_EQ(tabs.Add(Tab(220, kRight)), 0);
        }
        return tabs;
    }
    static void Expect(const DocTabLine &line, double left, const std::vector<Field> &fields, const char *what) {
        ASSERT_EQ(line.GetCount(), static_cast<int32_t>(fields.size())) << what;
        for (size_t i = 0; i < fields.size(); ++i) {
            const DocTabFld &f = line[static_cast<int32_t>(i)];
            EXPECT_EQ(f.CharPos, fields[i].pos) << what << " field " << i;
            EXPECT_EQ(f.CharCount, fields[i].count) << what << " field " << i;
            EXPECT_NEAR(f.XPos - left, fields[i].x, 1e-9) << what << " field " << i;
            EXPECT_NEAR(f.AlignPos, fields[i].align, 1e-9) << what << " field " << i;
            EXPECT_NEAR(f.Width, fields[i].width, 1e-9) << what << " field " << i;
        }
    }

    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxTextFacadeHost> slot{IxTextFacadeSlot, InTextFacadeRoutines};
    IDataBase *doc = nullptr;
};

// "ab\tcd\t12,5\tx" and "abc\tw\t7\tyy": line 2 starts at 13.
const std::u16string kTable = u"ab\tcd\t12,5\tx\rabc\tw\t7\tyy";
constexpr int32_t kTableEnd = 24;

TEST_F(TabTxtGeometryHost, TabLinesGiveTheHandComputedPositionsWidthsAndAlignmentOffsets) {
    const IxUIDRef story = Story(300, 1, kTable);
    ASSERT_EQ(TabTxt::ApplyTabStops(story, 0, kTableEnd, TableTabs()), 0);
    _DTabLineArr lines;
    ASSERT_EQ(TabTxt::SplitTabLines(story, 0, kTableEnd, lines), 0);
    ASSERT_EQ(lines.GetCount(), 2);
    const double left = 0;
    for (int32_t i = 0; i < 2; ++i) {
        const DocTabLine &line = *lines.GetLine(i);
        ASSERT_EQ(line.Tabs.GetCount(), 3);
        EXPECT_DOUBLE_EQ(line.Tabs[0].position, 60);
        EXPECT_DOUBLE_EQ(line.Tabs[1].position, 150);
        EXPECT_EQ(line.Tabs[1].alignment, kOnCharacter);
        EXPECT_EQ(line.Tabs[1].alignChar, u',');
        EXPECT_DOUBLE_EQ(line.Tabs[2].position, 220);
    }
    // The comma field starts 10 before its stop; the right field ends on 220.
    Expect(*lines.GetLine(0), left, {{0, 2, 0, 0, 12}, {3, 2, 60, 0, 12}, {6, 4, 140, 10, 17.5}, {11, 1, 214, 0, 6}},
           "first line");
    // A field without the comma ends on the comma's stop; its offset is its width.
    Expect(*lines.GetLine(1), left, {{13, 3, 0, 0, 18}, {17, 1, 60, 0, 9}, {19, 1, 145, 5, 5}, {21, 2, 208, 0, 12}},
           "second line");

    double width = -1;
    EXPECT_EQ(TabTxt::GetParcelWidth(story, 0, kTableEnd, width), 0);
    EXPECT_DOUBLE_EQ(width, 300);
}

TEST_F(TabTxtGeometryHost, AHorizontalScaleOfEightTenthsShrinksTheMeasuredWidthsByAFifth) {
    const IxUIDRef story = Story(300, 1, kTable);
    ASSERT_EQ(TabTxt::ApplyTabStops(story, 0, kTableEnd, TableTabs()), 0);
    _DTabLineArr before;
    ASSERT_EQ(TabTxt::SplitTabLines(story, 0, kTableEnd, before), 0);
    ASSERT_EQ(TabTxt::ApplyHorizontalScale(story, 0, kTableEnd, 0.8), 0);
    _DTabLineArr after;
    ASSERT_EQ(TabTxt::SplitTabLines(story, 0, kTableEnd, after), 0);
    ASSERT_EQ(after.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_EQ(after.GetLine(i)->GetCount(), before.GetLine(i)->GetCount());
        for (int32_t f = 0; f < before.GetLine(i)->GetCount(); ++f) {
            EXPECT_NEAR((*after.GetLine(i))[f].Width, 0.8 * (*before.GetLine(i))[f].Width, 1e-9)
                << "line " << i << " field " << f;
            EXPECT_NEAR((*after.GetLine(i))[f].AlignPos, 0.8 * (*before.GetLine(i))[f].AlignPos, 1e-9)
                << "line " << i << " field " << f;
        }
    }
    // The stops stay: the comma field now starts 8 before 150, the right one 4.8 before 220.
    const double left = 0;
    Expect(*after.GetLine(0), left, {{0, 2, 0, 0, 9.6}, {3, 2, 60, 0, 9.6}, {6, 4, 142, 8, 14}, {11, 1, 215.2, 0, 4.8}},
           "scaled");
    // A range the host's command refuses.
    EXPECT_EQ(TabTxt::ApplyHorizontalScale(story, 100, 120, 0.8), 0x90002);
}

TEST_F(TabTxtGeometryHost, EachAlignmentPlacesTheFieldAfterItsTabAsTheStopSays) {
    constexpr uint16_t kCentre = 1;
    struct Case {
        const char *what;
        std::u16string text;
        uint16_t alignment;
        double x, align;
    } cases[] = {
        {"left: starts on the stop", u"a\tbb", kLeft, 100, 0},
        {"centre: 12 wide about the stop", u"a\tbb", kCentre, 94, 0},
        {"right: ends on the stop", u"a\tbb", kRight, 88, 0},
        {"on the full stop: 6 before it", u"a\tb.b", kOnCharacter, 94, 6},
        {"on the full stop without one: ends on the stop", u"a\tbb", kOnCharacter, 88, 12},
    };
    for (const Case &c : cases) {
        const IxUIDRef story = Story(300, 1, c.text);
        IxTextTabArr tabs;
        ASSERT_EQ(tabs.Add(Tab(100, c.alignment, u'.')), 0);
        const int32_t end = static_cast<int32_t>(c.text.size());
        ASSERT_EQ(TabTxt::ApplyTabStops(story, 0, end, tabs), 0) << c.what;
        _DTabLineArr lines;
        ASSERT_EQ(TabTxt::SplitTabLines(story, 0, end, lines), 0) << c.what;
        ASSERT_EQ(lines.GetCount(), 1) << c.what;
        ASSERT_EQ(lines.GetLine(0)->GetCount(), 2) << c.what;
        const DocTabFld &field = (*lines.GetLine(0))[1];
        EXPECT_NEAR(field.XPos, c.x, 1e-9) << c.what;
        EXPECT_NEAR(field.AlignPos, c.align, 1e-9) << c.what;
        EXPECT_NEAR(field.Width, end == 4 ? 12 : 14.5, 1e-9) << c.what;
    }
}

TEST_F(TabTxtGeometryHost, DefaultStopsFollowTheLastStopAndALineBreaksOnlyWhereItPassesItsColumn) {
    // No stops of its own: every 36 points. Fourteen letters in a 60-point column: 10 and 4.
    const IxUIDRef story = Story(60, 1, u"a\tb\rmmmmmmmmmmmmmm");
    _DTabLineArr lines;
    ASSERT_EQ(TabTxt::SplitTabLines(story, 0, 3, lines), 0);
    ASSERT_EQ(lines.GetCount(), 1);
    const double left = 0;
    Expect(*lines.GetLine(0), left, {{0, 1, 0, 0, 6}, {2, 1, 36, 0, 6}}, "default stop");

    ASSERT_EQ(TabTxt::SplitTabLines(story, 4, 18, lines), 0);
    ASSERT_EQ(lines.GetCount(), 1);
    // One field over three composed lines: six of the 9-point letters fit 60; the field's end is
    // measured on the axis the lines continue, 14 letters wide.
    Expect(*lines.GetLine(0), left, {{4, 14, 0, 0, 14 * 9}}, "wrapped");
    const std::vector<hostsim::ComposedLineData> composed =
        hostsim::HostText::GetLines(doc, IxUIDRefToUIDRef(story).GetUID());
    ASSERT_GE(composed.size(), 3u);
    EXPECT_EQ(composed[1].start, 4);
    EXPECT_EQ(composed[1].count, 6);
    EXPECT_EQ(composed[2].start, 10);
    EXPECT_EQ(composed[2].count, 6);
}

TEST_F(TabTxtGeometryHost, TheParcelWidthIsThatOfOneColumnAndZeroAcrossColumns) {
    // Two columns of 60 in a frame of 130: ten letters a line, 25 lines a column of 300 - 100.
    std::u16string text;
    for (int i = 0; i < 20; ++i)
        text += u"abcdefghi\r";
    const IxUIDRef story = Story(130, 2, text);
    const int32_t lastOfFirstColumn = 16 * 10; // 16 lines of 12 in 200
    struct Case {
        const char *what;
        int32_t start, end;
        double width;
    } cases[] = {
        {"inside the first column", 0, 50, 60},
        {"inside the second column", lastOfFirstColumn + 10, lastOfFirstColumn + 30, 60},
        {"into the second column", 100, lastOfFirstColumn + 5, 0},
        {"only the last line in the second column", lastOfFirstColumn - 5, lastOfFirstColumn + 5, 0},
    };
    for (const Case &c : cases) {
        double width = -1;
        EXPECT_EQ(TabTxt::GetParcelWidth(story, c.start, c.end, width), 0) << c.what;
        EXPECT_DOUBLE_EQ(width, c.width) << c.what;
    }
}

} // namespace tab_txt_geometry_host_test
