// The story walker's call stream on a recording driver, for threads made by hand.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "interchange/xp/attributes/XpAttributeHidden.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/objects/IxBinaryObj.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "interchange/ztxp/story/XpStoryReadDriver.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace XpStoryReadDriverTest {

using B = XpStoryWriteDriver;

// Puts the whole text in as one run from 0, on a thread that has no text yet. A run's end is its
// last position, so "abcdef" gives 0 to 5.
void Text(XpStoryThread &t, const std::u16string &text) {
    auto *run = psys::New<IxTextRunString>(0, static_cast<int32_t>(text.size()) - 1);
    run->SetText(testsupport::W(text));
    ASSERT_EQ(t.GetStringRuns().Add(run), 0);
    t.SetLength(static_cast<int32_t>(text.size()));
}

// Both s and e belong to the run. The attributes keep the order given here, and that order shows
// in the calls a walk makes.
void AddRun(XpTextRunAttributeArr &list, int32_t s, int32_t e, std::initializer_list<IxAttribute *> attributes) {
    auto *run = psys::New<XpTextRunAttribute>(s, e);
    for (IxAttribute *a : attributes)
        ASSERT_EQ(run->GetList().Add(a), 0);
    ASSERT_EQ(list.Add(run), 0);
}

// Makes a raw record whose first four bytes hold the type, high byte first, before one byte of
// content: type 9 gives 00 00 00 09 42. Only the low byte is filled in, so it suits types up to
// 255.
IxAttribute *MarkOf(int32_t type) {
    auto *a = new (std::nothrow) IxAttributeBuffer(type);
    ZTBuffer bytes;
    const uint8_t record[] = {0, 0, 0, static_cast<uint8_t>(type), 0x42};
    (void)bytes.SetData(record, 5);
    a->SetBuffer(bytes);
    return a;
}

// Each call has its own recorder and walker, so no state passes between walks. A test that expects
// a failure passes code and checks it itself; otherwise any result but 0 fails the test. The calls
// made up to a failure are returned either way.
std::string Walk(const XpStoryThread &t, int32_t flag = 0, int32_t *code = nullptr) {
    XpRecordingStoryDriver target;
    XpStoryReadDriver walker(&target, flag);
    const int32_t rc = walker.ReadStoryThread(t);
    if (code)
        *code = rc;
    else
        EXPECT_EQ(rc, 0);
    return target.Joined();
}

TEST(XpStoryReadDriver, AdjacentRunsChangeOnlyWhatDiffers) {
    XpStoryThread t;
    Text(t, u"abcdef");
    // The runs touch at 2 and 3, so the walker compares their lists: the font is equal and stays
    // open, and only the size changes. After the last text the ends come in list order, font
    // before size.
    AddRun(t.GetCharAttrRuns(), 0, 2, {B::NewName(1, ZTWString(u"Times")), B::NewDouble(3, 12)});
    AddRun(t.GetCharAttrRuns(), 3, 5, {B::NewName(1, ZTWString(u"Times")), B::NewDouble(3, 14)});
    EXPECT_EQ(Walk(t), "BeginDocument(0)|BeginCharFont(\"Times\")|BeginCharSize(12.000000)|WriteText(\"abc\")|"
                       "EndCharSize()|BeginCharSize(14.000000)|WriteText(\"def\")|EndCharFont()|EndCharSize()|"
                       "EndDocument(0)");
}

TEST(XpStoryReadDriver, RunsWithAGapBeginEverythingAgain) {
    XpStoryThread t;
    Text(t, u"abcde");
    AddRun(t.GetCharAttrRuns(), 0, 1, {B::NewDouble(3, 12)});
    // Position 2 lies in no run, so the size is ended before "c" and must begin again for "de",
    // although both runs hold 12.
    AddRun(t.GetCharAttrRuns(), 3, 4, {B::NewDouble(3, 12)});
    EXPECT_EQ(Walk(t), "BeginDocument(0)|BeginCharSize(12.000000)|WriteText(\"ab\")|EndCharSize()|WriteText(\"c\")|"
                       "BeginCharSize(12.000000)|WriteText(\"de\")|EndCharSize()|EndDocument(0)");
}

// The walk of style definitions, a paragraph style that changes once, and a leading whose value
// comes from the style in force.
TEST(XpStoryReadDriver, GroupedValuesComeFromTheStyleInForce) {
    XpStoryThread t;
    auto *body = psys::New<XpTextStyle>();
    body->SetName(ZTWString(u"Body"));
    ASSERT_EQ(body->AddParaAttr(B::NewDouble(29, 14)), 0);
    // The leading takes its two arguments from two ids, 29 and 3. The definition holds both and
    // gives (14,0).
    ASSERT_EQ(body->AddParaAttr(B::NewByte(3, 0)), 0);
    ASSERT_EQ(t.GetParaStyleDefs().Add(body), 0);
    Text(t, u"abcd");
    AddRun(t.GetParaStyleRuns(), 0, 1, {B::NewName(55, ZTWString(u"Body"))});
    // The name equals that of the run before, so SetParaStyle is not repeated, yet the border
    // still cuts the text into "ab" and "cd".
    AddRun(t.GetParaStyleRuns(), 2, 3, {B::NewName(55, ZTWString(u"Body"))});
    // Only id 3 is set here. The walker fills in 14 for id 29 from Body, and the run's 1 wins over
    // the style's 0, which gives (14,1).
    AddRun(t.GetParaAttrRuns(), 0, 3, {B::NewByte(3, 1)});
    EXPECT_EQ(Walk(t), "BeginDocument(0)|BeginParaStyleDef(\"Body\",\"\",\"\",\"\",0,0)|"
                       "BeginParaLeading(14.000000,0)|EndParaStyleDef(\"Body\")|SetParaStyle(\"Body\")|"
                       "BeginParaLeading(14.000000,1)|WriteText(\"ab\")|WriteText(\"cd\")|EndParaLeading()|"
                       "EndDocument(0)");
}

TEST(XpStoryReadDriver, ARuleTakesOpacityAndBlendModeAsZeroButNeedsItsOtherValues) {
    auto rule = [](bool width) {
        std::initializer_list<IxAttribute *> a = {
            B::NewByte(6, 1),     B::NewShort(33, 2),  B::NewName(34, ZTWString(u"Red")),
            B::NewDouble(35, 50), B::NewDouble(36, 1), B::NewDouble(37, 2),
            B::NewDouble(38, 3),  B::NewByte(8, 0),    B::NewByte(10, 1)};
        auto *run = psys::New<XpTextRunAttribute>(0, 1);
        for (IxAttribute *x : a)
            (void)run->GetList().Add(x);
        // Added last although the width is the call's second argument: the walker goes by the ids,
        // not by their place in the list.
        if (width)
            (void)run->GetList().Add(B::NewDouble(32, 0.25));
        return run;
    };
    XpStoryThread whole;
    Text(whole, u"ab");
    ASSERT_EQ(whole.GetParaAttrRuns().Add(rule(true)), 0);
    EXPECT_EQ(Walk(whole), "BeginDocument(0)|BeginParaRuleAbove(1,0.250000,2,\"Red\",50.000000,0.000000,0,"
                           "1.000000,2.000000,3.000000,0,1)|WriteText(\"ab\")|EndParaRuleAbove()|EndDocument(0)");
    XpStoryThread lacking;
    Text(lacking, u"ab");
    ASSERT_EQ(lacking.GetParaAttrRuns().Add(rule(false)), 0);
    int32_t code = 0;
    // The walk stops at the incomplete rule, before the text, but still ends the document and
    // returns the error.
    EXPECT_EQ(Walk(lacking, 1, &code), "BeginDocument(1)|EndDocument(1)");
    EXPECT_EQ(code, 0xB0003);
}

// An attribute stored under an id in another kind than its operation takes is never read
// through the wrong type: it is left out.
TEST(XpStoryReadDriver, AnAttributeOfAnotherKindIsSkipped) {
    XpStoryThread t;
    Text(t, u"ab");
    // Only id 9 holds the kind its call takes; id 3, for example, is a Long where BeginCharSize
    // needs a Double. The ends go by the ids in the list, not by the begins made, so the skipped
    // ones are ended too. Id 26 stands twice and gets one end.
    AddRun(t.GetCharAttrRuns(), 0, 1,
           {B::NewLong(3, 12), B::NewDouble(1, 5), B::NewDouble(26, 1), B::NewIdName(26, ZTWString(u"x"), 7),
            B::NewShort(8, 1), B::NewDouble(9, 2)});
    EXPECT_EQ(Walk(t), "BeginDocument(0)|BeginCharTrack(2.000000)|WriteText(\"ab\")|EndCharSize()|EndCharFont()|"
                       "EndCharLanguage()|EndCharKern()|EndCharTrack()|EndDocument(0)");
}

TEST(XpStoryReadDriver, MarksAndHiddenDataBeginInListOrderAndEndInReverse) {
    XpStoryThread t;
    Text(t, u"abc");
    // Both marks cover 0 to 1, so their order in the list alone decides that 9 begins before 4 and
    // ends after it.
    auto *first = psys::New<IxTextRunMark>(0, 1);
    ASSERT_EQ(first->AddAttribute(MarkOf(9)), 0);
    auto *second = psys::New<IxTextRunMark>(0, 1);
    ASSERT_EQ(second->AddAttribute(MarkOf(4)), 0);
    ASSERT_EQ(t.GetMarkRuns().Add(first), 0);
    ASSERT_EQ(t.GetMarkRuns().Add(second), 0);
    auto *range = new (std::nothrow) XpAttributeHidden(64);
    ZTBuffer open;
    ZTBuffer close;
    ASSERT_EQ(open.SetData("\x0a", 1), 0);
    ASSERT_EQ(close.SetData("\x0b\x0c", 2), 0);
    ASSERT_EQ(range->SetBeginData(open), 0);
    ASSERT_EQ(range->SetEndData(close), 0);
    // Both items begin before "c". The hidden range has data for its end and gets an EndHidden
    // after it, while the plain buffer of id 3 gets a begin only.
    AddRun(t.GetHiddenRuns(), 2, 2, {range, MarkOf(3)});
    EXPECT_EQ(Walk(t), "BeginDocument(0)|BeginMark(type=9 [00 00 00 09 42])|BeginMark(type=4 [00 00 00 04 42])|"
                       "WriteText(\"ab\")|EndMarkOfType(4)|EndMarkOfType(9)|BeginHidden(64,[0a])|"
                       "BeginHidden(3,[00 00 00 03 42])|WriteText(\"c\")|EndHidden(64,[0b 0c])|EndDocument(0)");
}

// With no layout-object driver handed out the object is left out and nothing is released; the
// text at the object's position comes after it.
TEST(XpStoryReadDriver, InlineObjectsSplitTheTextAtTheirPosition) {
    XpStoryThread t;
    Text(t, u"0123456789abcdefghijk");
    AddRun(t.GetCharAttrRuns(), 0, 9, {B::NewDouble(3, 12)});
    // The object stands at position 5 but replaces no character: "5" is still written, after it.
    // The size run from 0 to 9 stays in force across the cut.
    auto *lay = psys::New<IxTextRunInline>(2, 5, 5, static_cast<int16_t>(35));
    lay->SetInlineObj(1, new (std::nothrow) IxBinaryObj());
    ASSERT_EQ(t.GetInlineRuns().Add(lay), 0);
    EXPECT_EQ(Walk(t), "BeginDocument(0)|BeginCharSize(12.000000)|WriteText(\"01234\")|GetLayObjDriver()|"
                       "WriteText(\"56789\")|EndCharSize()|WriteText(\"abcdefghijk\")|EndDocument(0)");
    XpStoryThread b;
    Text(b, u"abcd");
    auto *binary = psys::New<IxTextRunInline>(2, 2, 2, static_cast<int16_t>(35));
    auto *bytes = new (std::nothrow) IxBinaryObj();
    ASSERT_EQ(bytes->GetBinary().SetData("xyz", 3), 0);
    // Under 3 the bytes go straight to the target, with no nested driver asked for. Under 1, as
    // above, the walker asks for one.
    binary->SetInlineObj(3, bytes);
    ASSERT_EQ(b.GetInlineRuns().Add(binary), 0);
    EXPECT_EQ(Walk(b),
              "BeginDocument(0)|WriteText(\"ab\")|InlineBinaryObject(blob 3)|WriteText(\"cd\")|EndDocument(0)");
}

TEST(XpStoryReadDriver, AFailingTargetStopsTheWalkButStillEndsTheDocument) {
    XpStoryThread t;
    Text(t, u"abc");
    AddRun(t.GetCharAttrRuns(), 0, 2, {B::NewDouble(3, 12), B::NewDouble(4, 90)});
    XpRecordingStoryDriver target;
    // The third call is BeginCharHScale, after BeginDocument and BeginCharSize. It is recorded,
    // then fails, so the text and both attribute ends are left out. Its code is the walk's result
    // although EndDocument succeeds afterwards.
    target.failAt = 3;
    target.failCode = 0x12345;
    XpStoryReadDriver walker(&target, 1);
    EXPECT_EQ(walker.ReadStoryThread(t), 0x12345);
    EXPECT_EQ(target.Joined(), "BeginDocument(1)|BeginCharSize(12.000000)|BeginCharHScale(90.000000)|EndDocument(1)");
}

TEST(XpStoryReadDriver, AStoryGivesItsFramesOnceEachAndAnEmptyFirstPieceNoBody) {
    XpStory story;
    ASSERT_EQ(story.AddFrame(5), 0);
    ASSERT_EQ(story.AddFrame(5), 0);
    // This is 2^32 + 1, which would turn into 1 if an id were cut to 32 bits. The two frames of id
    // 5 give one entry.
    ASSERT_EQ(story.AddFrame(4294967297LL), 0);
    auto *style = psys::New<XpTextStyle>();
    style->SetName(ZTWString(u"C"));
    ASSERT_EQ(story.GetThread().GetCharStyleDefs().Add(style), 0);
    // An end of -1 after a start of 0 means no characters. The walker then leaves out the body, so
    // the size run below gives no call, while frames and style definitions are still written.
    auto *empty = psys::New<IxTextRunString>(0, -1);
    ASSERT_EQ(story.GetThread().GetStringRuns().Add(empty), 0);
    AddRun(story.GetThread().GetCharAttrRuns(), 0, 0, {B::NewDouble(3, 12)});
    XpRecordingStoryDriver target;
    XpStoryReadDriver walker(&target, 0);
    EXPECT_EQ(walker.ReadStory(story), 0);
    EXPECT_EQ(target.Joined(), "BeginDocument(0)|WriteFrameIdList([5 4294967297])|"
                               "BeginCharStyleDef(\"C\",\"\",0,0)|EndCharStyleDef(\"C\")|EndDocument(0)");
}

TEST(XpStoryReadDriver, ACharacterSetBecomesAFragmentPair) {
    XpAttributeStorage set;
    ASSERT_EQ(set.GetList().Add(B::NewName(1, ZTWString(u"Times"))), 0);
    ASSERT_EQ(set.GetList().Add(B::NewDouble(3, 12)), 0);
    ztxptest::TextOut begin;
    ztxptest::TextOut end;
    // With two writers the begins go to the first and the ends to the second, so text can be put
    // between them later. No document element is written around either part.
    XpXMLStoryWriteDriver pair(&begin.writer, &end.writer);
    XpStoryReadDriver walker(&pair, 0);
    EXPECT_EQ(walker.ReadCharAttributeSet(set), 0);
    EXPECT_EQ(begin.Str(), "<ztxp:cfont name=\"Times\"/><ztxp:csize val=\"12.000000\"/>");
    EXPECT_EQ(end.Str(), "<ztxp:endattr val=\"cfont\"/><ztxp:endattr val=\"csize\"/>");
}

} // namespace XpStoryReadDriverTest

namespace XpStoryReadDriverTest {

// A layout-object driver that takes every call.
class NullLayObj : public IXpLayObjDriver {
public:
    int32_t BeginDocument(int32_t) override { return 0; }
    int32_t EndDocument(int32_t) override { return 0; }
    int32_t BeginLayObj() override { return 0; }
    int32_t EndLayObj() override { return 0; }
    int32_t BeginStory() override { return 0; }
    int32_t EndStory() override { return 0; }
    int32_t BeginBoxList() override { return 0; }
    int32_t EndBoxList() override { return 0; }
    // The pointer is set to null because the call reports success: a caller that goes on must not
    // find whatever its variable held before.
    int32_t GetBoxDriver(IXpBoxDriver *&driver) override {
        driver = nullptr;
        return 0;
    }
    int32_t ReleaseBoxDriver() override { return 0; }
    int32_t BeginColorDataList() override { return 0; }
    int32_t EndColorDataList() override { return 0; }
    int32_t GetColorDataDriver(IXpColorDataDriver *&driver) override {
        driver = nullptr;
        return 0;
    }
    int32_t ReleaseColorDataDriver() override { return 0; }
    int32_t BeginStoryList() override { return 0; }
    int32_t EndStoryList() override { return 0; }
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override {
        driver = nullptr;
        return 0;
    }
    int32_t ReleaseStoryDriver() override { return 0; }
};

// A nested driver the target handed out is always handed back, also when the walk cannot use it
// (in this build no layout-object walker can be made).
TEST(XpStoryReadDriver, ANestedDriverHandedOutIsReleasedEvenWhenTheWalkFails) {
    XpStoryThread t;
    Text(t, u"ab");
    auto *lay = psys::New<IxTextRunInline>(2, 1, 1, static_cast<int16_t>(35));
    lay->SetInlineObj(1, new (std::nothrow) IxLayObjXpImpl());
    ASSERT_EQ(t.GetInlineRuns().Add(lay), 0);
    XpRecordingStoryDriver target;
    NullLayObj nested;
    target.layObjDriver = &nested;
    XpStoryReadDriver walker(&target, 1);
    // The walk returns the code of the step that failed, not the 0 of the release that follows it,
    // and "b" is not written any more.
    EXPECT_EQ(walker.ReadStoryThread(t), ZTErr::ALLOCERR);
    EXPECT_EQ(target.Joined(), "BeginDocument(1)|WriteText(\"a\")|GetLayObjDriver()|ReleaseLayObjDriver()|"
                               "EndDocument(1)");
}

} // namespace XpStoryReadDriverTest
