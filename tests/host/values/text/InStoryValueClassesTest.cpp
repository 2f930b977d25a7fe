// The footnote options, text on a path, the attribute values of tab stops, table gradients and
// gradient stops, and the box names of a page item tree.
#include "host/values/graphics/InAttributeGradientStops.h"
#include "host/values/graphics/InAttributeTableGradient.h"
#include "host/values/layout/InBoxNameInfoArr.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/InTextOnPath.h"
#include "host/values/text/InAttributeTabs.h"
#include "host/values/text/InFootnoteRuleSettings.h"
#include "host/values/text/InFootnoteSettings.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

namespace in_story_value_classes_test {

using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

TEST(InStoryValueClasses, FreshValuesWriteNothingAndReadBackEqual) {
    InFootnoteSettings settings;
    InFootnoteRuleSettings rule;
    InTextOnPath path;
    EXPECT_TRUE(settings.IsEmpty());
    EXPECT_TRUE(rule.IsEmpty());
    EXPECT_TRUE(path.IsEmpty());
    // A value with only defaults writes nothing but the two closing bytes, the same for all three
    // classes.
    EXPECT_EQ(WriteHex(settings), "6f ff");
    EXPECT_EQ(WriteHex(rule), "6f ff");
    EXPECT_EQ(WriteHex(path), "6f ff");
    int32_t rc = -1;
    EXPECT_TRUE(RoundTrip(settings, &rc) == settings);
    EXPECT_EQ(rc, 0);
}

TEST(InStoryValueClasses, MembersWhoseDefaultIsMinusOneAreWrittenWhenZero) {
    InFootnoteSettings settings;
    // The default is -1, so 0 is a real setting. If the writer skipped zeros, it would come back
    // as -1.
    settings.numberingStyle = 0;
    EXPECT_EQ(WriteHex(settings), "25 79 00 00 6f ff");
    InFootnoteRuleSettings rule;
    rule.ruleType = 0;
    EXPECT_NE(WriteHex(rule), "6f ff");
    EXPECT_FALSE(rule.IsEmpty());

    // Every member, the nested rules among them, reads back.
    settings.prefix = ZTWString(u"(");
    settings.restart = 2;
    settings.spaceBetween = 3.5;
    settings.allowSplit = 1;
    // The rule is copied in, so the colour and tint set next belong to the nested rule and leave
    // the local one as it was.
    settings.continuedRule = rule;
    settings.continuedRule.colorName = ZTWString(u"Black");
    settings.continuedRule.gapTint = 40.0;
    int32_t rc = -1;
    InFootnoteSettings back = RoundTrip(settings, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(back == settings);
    // Two nested rules of one type are easy to mix up in a stream; the first must stay empty when
    // only the continued one was set.
    EXPECT_TRUE(back.firstRule.IsEmpty());
    back.continuedRule.gapOverprint = 1;
    EXPECT_FALSE(back == settings);
}

TEST(InStoryValueClasses, AForeignTagIsSkippedAndAFailedReadLeavesDefaults) {
    InFootnoteSettings settings;
    // A member the class does not know, then the numbering style.
    ASSERT_EQ(ReadHex(settings, "25 00 00 07 25 79 00 02 6f ff"), 0);
    // The unknown member's value has to be consumed as well, or the reader would lose its place
    // and miss the style that follows.
    EXPECT_EQ(settings.numberingStyle, 2);
    // The numbering style, then a value of a kind the stream does not have.
    EXPECT_NE(ReadHex(settings, "25 79 00 03 f5 7a 00 00 6f ff"), 0);
    // The object held 2 from the read above, and this stream sets 3 before it breaks off. Neither
    // may survive: a failed read leaves the whole object at its defaults.
    EXPECT_TRUE(settings == InFootnoteSettings());
}

TEST(InStoryValueClasses, TextOnAPathComparesWithoutItsHandlesAndKeepsItsFrame) {
    InTextOnPath path;
    path.values[1] = 4;
    path.flags[0] = 1;
    ASSERT_EQ(path.points.Add(ZTRealPoint(1.0, 2.0)), 0);
    ASSERT_EQ(path.points.Add(ZTRealPoint(3.0, 4.0)), 0);
    InTextOnPath other = path;
    other.SetFrameRef(IxUIDRef(0, 99));
    other.SetSecondRef(IxUIDRef(0, 5));
    // Both references differ here and the paths are still equal, so code that cares about the
    // frame has to compare it separately.
    EXPECT_TRUE(other == path);
    // The UID does not change the checksum.
    path.SetFrameRef(IxUIDRef(0, 1));
    EXPECT_EQ(path.GetChecksum(), other.GetChecksum());

    int32_t rc = -1;
    InTextOnPath back = RoundTrip(other, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(back == other);
    // The frame reference is streamed although equality ignores it, while the second reference is
    // not and comes back null.
    EXPECT_EQ(back.GetFrameRef(), IxUIDRef(0, 99));
    EXPECT_TRUE(back.GetSecondRef().IsNull());

    // A frame alone is content, so that a stored page item keeps it.
    InTextOnPath frameOnly;
    frameOnly.SetFrameRef(IxUIDRef(0, 7));
    // Being empty and being equal to a default path are two different questions: this path equals
    // a default one but is not empty, so neither test can replace the other.
    EXPECT_FALSE(frameOnly.IsEmpty());
    EXPECT_TRUE(frameOnly == InTextOnPath());
}

TEST(InStoryValueClasses, AYWithoutAnXAppendsAPoint) {
    InTextOnPath source;
    ASSERT_EQ(source.points.Add(ZTRealPoint(5.0, 6.0)), 0);
    ASSERT_EQ(source.points.Add(ZTRealPoint(5.0, 8.0)), 0);
    // Both points written, then the second x dropped: the y still makes a point with the first x.
    std::string hex = WriteHex(source);
    const std::string secondX = " 40 08 00 02 35 2e";
    // Both points have x 5.0, so the search from the end picks the second. The check has to come
    // before the erase, which throws when the position is npos.
    ASSERT_NE(hex.rfind(secondX), std::string::npos) << hex;
    hex.erase(hex.rfind(secondX), secondX.size());
    InTextOnPath back;
    ASSERT_EQ(ReadHex(back, hex), 0);
    ASSERT_EQ(back.points.GetCount(), 2);
    // The x is carried over from the first point, and the y is the second point's own 8.0.
    EXPECT_EQ(back.points[1].x, 5.0);
    EXPECT_EQ(back.points[1].y, 8.0);
}

TEST(InStoryValueClasses, AttributeValuesReadBackAndCompareByIdFirst) {
    InAttributeTableGradient gradient(0xB6CD);
    EXPECT_TRUE(gradient.IsEmpty());
    gradient.SetPoint(ZTRealPoint(1.0, 0.0));
    gradient.SetValue3(7.5);
    // The id starts as 0 and must come from the stream, as the check for 0xB6CD below shows.
    InAttributeTableGradient back(0);
    ASSERT_EQ(ReadHex(back, WriteHex(gradient)), 0);
    EXPECT_EQ(back.Compare(gradient), 0);
    EXPECT_EQ(back.GetId(), 0xB6CD);
    EXPECT_EQ(back.GetValue3(), 7.5);

    InAttributeTabs tabs(0x1B29);
    InTabStopArr stops;
    InTabStop *stop = psys::New<InTabStop>();
    stop->position = 12.0;
    ASSERT_EQ(stops.Add(stop), 0);
    ASSERT_EQ(tabs.SetStops(stops), 0);
    // The clone is a separate object owned by the test, which deletes it through the base class.
    IxAttribute *clone = tabs.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Compare(tabs), 0);
    InAttributeTabs read(0);
    ASSERT_EQ(ReadHex(read, WriteHex(tabs)), 0);
    EXPECT_EQ(read.Compare(tabs), 0);
    delete clone;

    InAttributeGradientStops first(5), second(5), third(9);
    ASSERT_EQ(first.GetStops().AddStop(0.0, 50.0, 1.0), 0);
    ASSERT_EQ(second.GetStops().AddStop(0.0, 50.0, 1.0), 0);
    EXPECT_EQ(first.Compare(second), 0);
    // Id 5 sorts before id 9 whatever the values are: the first attribute has a stop and the third
    // has none.
    EXPECT_LT(first.Compare(third), 0);
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_TRUE(third.IsEmpty());
    InAttributeGradientStops readStops(0);
    ASSERT_EQ(ReadHex(readStops, WriteHex(first)), 0);
    EXPECT_EQ(readStops.Compare(first), 0);
}

TEST(InStoryValueClasses, BoxNamesAreCollectedFromTheTreeByKind) {
    InPageItem group;
    group.ref = IxUIDRef(0, 1);
    for (int64_t id : {2, 3}) {
        InPageItem member;
        member.ref = IxUIDRef(0, id);
        // The array takes a copy, so the local member may go out of scope at the end of each pass.
        ASSERT_EQ(group.members.AddCopy(member), 0);
    }
    InBoxNameInfoArr names;
    ASSERT_EQ(CollectBoxNames(group, names, InPageItem::kAllItems), 0);
    // Items without a name are left out of the result, even when the filter admits every kind.
    EXPECT_EQ(names.GetCount(), 0);

    ASSERT_EQ(group.SetBoxName(ZTWString(u"Group")), 0);
    ASSERT_EQ(group.members.GetAt(1)->SetBoxName(ZTWString(u"Second")), 0);
    ASSERT_EQ(CollectBoxNames(group, names, InPageItem::kAllItems), 0);
    // The group comes before its members, so index 1 is the named member with id 3.
    ASSERT_EQ(names.GetCount(), 2);
    EXPECT_EQ(names.GetAt(0).name, ZTWString(u"Group"));
    EXPECT_EQ(names.GetAt(1).ref, IxUIDRef(0, 3));
    ASSERT_EQ(CollectBoxNames(group, names, InPageItem::kGroups), 0);
    // The array held two names before this call and holds one now, so collecting replaces earlier
    // content and the array can be reused.
    ASSERT_EQ(names.GetCount(), 1);
    // The page item's own lookup is the same routine.
    InBoxNameInfoArr again;
    // The group is no leaf, so this filter leaves just the named member.
    ASSERT_EQ(group.GetBoxNames(again, InPageItem::kOtherLeaves), 0);
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(again.GetAt(0).name, ZTWString(u"Second"));
}

} // namespace in_story_value_classes_test
