// The story builder: the runs, marks, hidden data and definitions it makes of driver calls.
#include "base/core/container/ZTKey64Arr.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeHidden.h"
#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace XpStoryWriteDriverTest {

// "start-end:id=value,..." for each run of the list.
std::string Runs(const XpTextRunAttributeArr &list) {
    // Shows a whole list as one string, so a test can compare borders, ids and their order at
    // once. A run without attributes ends in its colon, as in "9-9:".
    std::string s;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const XpTextRunAttribute &r = *list.GetItem(i);
        s += (i ? " " : "") + std::to_string(r.GetStart()) + "-" + std::to_string(r.GetEnd()) + ":";
        for (int32_t j = 0; j < r.GetList().GetCount(); ++j) {
            const IxAttribute &a = *r.GetList().GetAttribute(j);
            s += (j ? "," : "") + std::to_string(a.GetId());
            // Doubles are cut to whole numbers, so tests must use whole values. Kinds other than
            // Double and IdName show their id only.
            if (a.GetType() == IxAttributeType::Double)
                s += "=" + std::to_string(static_cast<int>(static_cast<const IxAttributeDouble &>(a).GetValue()));
            if (a.GetType() == IxAttributeType::IdName)
                s += "=" + testsupport::Narrow(static_cast<const IxAttributeIdName &>(a).GetName());
        }
    }
    return s;
}

struct Built {
    // Declared before the builder, so it is destroyed after the builder that was given its
    // address.
    XpStory story;
    XpStoryWriteDriver builder;
    Built() {
        builder.SetStory(&story);
        // EXPECT_EQ is used because ASSERT_EQ can't stand in a constructor.
        EXPECT_EQ(builder.BeginDocument(1), 0);
    }
    XpStoryThread &T() { return story.GetThread(); }
    void Text(const char16_t *text) { ASSERT_EQ(builder.WriteText(ZTWString(text)), 0); }
};

TEST(XpStoryWriteDriver, TextPiecesExtendTheRunsAndChangesStartNewOnes) {
    Built b;
    ASSERT_EQ(b.builder.SetParaStyle(ZTWString(u"Body")), 0);
    b.Text(u"abc");
    b.Text(u"de");
    // Each piece of text stays a string run of its own, 0-2 and 3-4, while the style run is
    // stretched over both.
    ASSERT_EQ(b.T().GetStringRuns().GetCount(), 2);
    EXPECT_EQ(b.T().GetStringRuns().GetAt(1)->start, 3);
    EXPECT_EQ(b.T().GetStringRuns().GetAt(1)->end, 4);
    EXPECT_EQ(Runs(b.T().GetParaStyleRuns()), "0-4:55=Body");
    // An empty piece changes nothing, not even a pending change.
    ASSERT_EQ(b.builder.BeginCharSize(12), 0);
    // A second begin before any text does not replace the first: both values go into the run, as
    // 3=12,3=14.
    ASSERT_EQ(b.builder.BeginCharSize(14), 0);
    b.Text(u"");
    EXPECT_EQ(b.T().GetCharAttrRuns().GetCount(), 0);
    b.Text(u"fg");
    ASSERT_EQ(b.builder.EndCharSize(), 0);
    b.Text(u"h");
    // An end of an id not in force still splits the run.
    ASSERT_EQ(b.builder.EndCharKern(), 0);
    b.Text(u"i");
    ASSERT_EQ(b.builder.EndCharSize(), 0);
    b.Text(u"j");
    // The first EndCharSize takes away the older entry, 12, and leaves 14 at 7. The end of the
    // kern splits the run at 8 with the same content, and the second EndCharSize leaves an empty
    // run at 9.
    EXPECT_EQ(Runs(b.T().GetCharAttrRuns()), "5-6:3=12,3=14 7-7:3=14 8-8:3=14 9-9:");
    ASSERT_EQ(b.builder.EndDocument(1), 0);
    // EndDocument drops the empty run at the end.
    EXPECT_EQ(Runs(b.T().GetCharAttrRuns()), "5-6:3=12,3=14 7-7:3=14 8-8:3=14");
    EXPECT_EQ(b.T().GetLength(), 10);
}

TEST(XpStoryWriteDriver, EndsWithoutATemplateChangeNothingAndEmptyStyleRunsStay) {
    Built b;
    ASSERT_EQ(b.builder.EndCharSize(), 0);
    ASSERT_EQ(b.builder.EndCharStyle(), 0);
    b.Text(u"a");
    EXPECT_EQ(b.T().GetCharAttrRuns().GetCount(), 0);
    ASSERT_EQ(b.builder.BeginCharStyle(ZTWString(u"Em")), 0);
    b.Text(u"b");
    ASSERT_EQ(b.builder.EndCharStyle(), 0);
    b.Text(u"c");
    ASSERT_EQ(b.builder.EndDocument(1), 0);
    // Unlike character attribute runs, the empty style run at 2 is still there after EndDocument.
    EXPECT_EQ(Runs(b.T().GetCharStyleRuns()), "1-1:20=Em 2-2:");
}

TEST(XpStoryWriteDriver, GroupedBeginsAddTheirIdsAndEndsRemoveThem) {
    Built b;
    ASSERT_EQ(b.builder.BeginParaKeepTogether(2, 1, 3), 0);
    ASSERT_EQ(b.builder.BeginParaDropCap(4, 2), 0);
    ASSERT_EQ(b.builder.BeginParaLanguage(1031, ZTWString(u"Deutsch")), 0);
    b.Text(u"a");
    // Three begins give seven ids. Once the first two groups are ended, only 25, the language, is
    // left, so an end removes its whole group.
    EXPECT_EQ(Runs(b.T().GetParaAttrRuns()), "0-0:4,5,21,22,20,19,25=Deutsch");
    ASSERT_EQ(b.builder.EndParaKeepTogether(), 0);
    ASSERT_EQ(b.builder.EndParaDropCap(), 0);
    b.Text(u"b");
    EXPECT_EQ(Runs(b.T().GetParaAttrRuns()), "0-0:4,5,21,22,20,19,25=Deutsch 1-1:25=Deutsch");
}

TEST(XpStoryWriteDriver, StyleDefinitionsTakeTheBeginsButNotTheEnds) {
    Built b;
    ASSERT_EQ(b.builder.BeginParaStyleDef(ZTWString(u"Body"), ZTWString(u"Base"), ZTWString(u"Next"),
                                          ZTWString(u"Char"), 3, -1),
              0);
    ASSERT_EQ(b.builder.BeginParaLeftIndent(6), 0);
    ASSERT_EQ(b.builder.BeginCharFont(ZTWString(u"Times")), 0);
    ASSERT_EQ(b.builder.EndParaStyleDef(ZTWString()), 0);
    ASSERT_EQ(b.T().GetParaStyleDefs().GetCount(), 1);
    const XpTextStyle &s = *b.T().GetParaStyleDefs().GetItem(0);
    EXPECT_EQ(testsupport::Narrow(s.GetNextStyleName()), "Next");
    // The -1 passed in comes back as an unsigned 16-bit value.
    EXPECT_EQ(s.GetModifiers(), 0xFFFF);
    EXPECT_EQ(s.GetParaAttrCount(), 1);
    EXPECT_EQ(s.GetCharAttrCount(), 1);
    b.Text(u"x");
    // The definition was closed before the text, so its indent does not carry over to "x".
    EXPECT_EQ(b.T().GetParaAttrRuns().GetCount(), 0);
}

TEST(XpStoryWriteDriver, MarksBegunTogetherShareARunAndEndWhereTheyEnd) {
    Built b;
    IxBoxNameSlug four(ZTWString(u"n"), 1);
    IxStorageData typed = ztxptest::Written(four);
    IxStorageData nine(9);
    // The length is passed because the record starts with zero bytes, which would end a C string.
    ASSERT_EQ(nine.GetBuffer().SetData("\0\0\0\x09\x01", 5), 0);
    b.Text(u"ab");
    ASSERT_EQ(b.builder.BeginMark(typed), 0);
    ASSERT_EQ(b.builder.BeginMark(nine), 0);
    b.Text(u"cde");
    // Both marks begin at 2. Type 9 ends after "cde", at 4, and type 4 one character later, at 5.
    // The longer mark comes first in the list although it is ended last.
    ASSERT_EQ(b.builder.EndMarkOfType(9), 0);
    b.Text(u"f");
    ASSERT_EQ(b.builder.EndMarkOfType(4), 0);
    ASSERT_EQ(b.T().GetMarkRuns().GetCount(), 2);
    const IxTextRunMark &outer = *b.T().GetMarkRuns().GetAt(0);
    const IxTextRunMark &inner = *b.T().GetMarkRuns().GetAt(1);
    EXPECT_EQ(outer.start, 2);
    EXPECT_EQ(outer.end, 5);
    ASSERT_NE(outer.FindAttribute(4), nullptr);
    EXPECT_EQ(inner.end, 4);
    ASSERT_NE(inner.FindAttribute(9), nullptr);
    // A second end of the same range and type keeps the mark the thread has.
    ASSERT_EQ(b.builder.BeginMark(nine), 0);
    ASSERT_EQ(b.builder.EndMarkOfType(9), 0);
    ASSERT_EQ(b.T().GetMarkRuns().GetCount(), 3);
    // A record of another type than its bytes say is refused.
    IxStorageData wrong(5);
    wrong.GetBuffer().Assign(nine.GetBuffer());
    EXPECT_EQ(b.builder.BeginMark(wrong), ZTErr::SQL_BLSTRUCT);
}

TEST(XpStoryWriteDriver, HiddenRangesAndPointsBecomeHiddenRuns) {
    Built b;
    b.Text(u"01234");
    const uint8_t open[] = {1, 2};
    const uint8_t close[] = {3};
    ASSERT_EQ(b.builder.BeginHidden(0x40, open, 2), 0);
    // Both items begin at 5 in the same way. The first is ended with data and becomes one
    // attribute holding both its begin and end bytes, from 5 to 7.
    ASSERT_EQ(b.builder.BeginHidden(7, close, 1), 0);
    b.Text(u"567");
    ASSERT_EQ(b.builder.EndHidden(0x40, close, 1), 0);
    // An end for the point item is accepted but does not stretch it: it stays at 5-5 as a plain
    // buffer, despite the three characters written since.
    ASSERT_EQ(b.builder.EndHidden(7, nullptr, 0), 0);
    ASSERT_EQ(b.T().GetHiddenRuns().GetCount(), 2);
    const XpTextRunAttribute &range = *b.T().GetHiddenRuns().GetItem(0);
    EXPECT_EQ(range.GetStart(), 5);
    EXPECT_EQ(range.GetEnd(), 7);
    const auto *hidden = static_cast<const XpAttributeHidden *>(XpAttributeList::FindById(range, 0x40));
    ASSERT_NE(hidden, nullptr);
    // The kind is checked before the getters that only a hidden attribute has.
    ASSERT_EQ(hidden->GetType(), IxAttributeType::XpHidden);
    EXPECT_EQ(hidden->GetBeginData().GetSize(), 2);
    EXPECT_EQ(hidden->GetEndData().GetSize(), 1);
    const XpTextRunAttribute &point = *b.T().GetHiddenRuns().GetItem(1);
    EXPECT_EQ(point.GetStart(), 5);
    EXPECT_EQ(point.GetEnd(), 5);
    ASSERT_NE(XpAttributeList::FindById(point, 7), nullptr);
    EXPECT_EQ(XpAttributeList::FindById(point, 7)->GetType(), IxAttributeType::Buffer);
}

TEST(XpStoryWriteDriver, FramesNeedAStoryAndNothingIsBuiltWithoutAThread) {
    ZTKey64Arr ids;
    ASSERT_EQ(ids.Add(5), 0);
    ASSERT_EQ(ids.Add(5), 0);
    XpStoryThread thread;
    XpStoryWriteDriver onThread;
    onThread.SetThread(&thread);
    // A thread has no place for frames, so the list is passed over with 0.
    EXPECT_EQ(onThread.WriteFrameIdList(ids), 0);
    Built b;
    ASSERT_EQ(b.builder.WriteFrameIdList(ids), 0);
    // The builder keeps both entries of id 5; it is the walker that gives an id once.
    EXPECT_EQ(b.story.GetFrames().GetCount(), 2);
    XpStoryWriteDriver none;
    // With neither story nor thread set, the calls do nothing and report success.
    EXPECT_EQ(none.BeginCharSize(12), 0);
    EXPECT_EQ(none.WriteText(ZTWString(u"x")), 0);
    EXPECT_EQ(none.EndDocument(0), 0);
}

} // namespace XpStoryWriteDriverTest
