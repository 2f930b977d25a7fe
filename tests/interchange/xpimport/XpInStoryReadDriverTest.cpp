/*
 * Runs the story reader over small text threads built in memory and compares the calls it makes
 * with the text log of a recording driver. Text and AddRun fill a thread with string and attribute
 * runs, and Walk sends the thread through a fresh reader and recorder and returns the log. Report
 * and Marks are sinks that a test hangs into an XpImportContext; the context holds only their
 * addresses, so they must outlive the walk. Attributes are made on the heap by one-letter helpers
 * and then added to a run's list.
 */
#include "interchange/xpimport/XpInStoryReadDriver.h"

#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTCodePage.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxTextRunInline.h"
#include "interchange/xp/attributes/XpAttributeTabSpec.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/records/XpTabAttrib.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xpimport/IXpImportReport.h"
#include "interchange/xpimport/IXpMarkObserver.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxFontFaceConverter.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <new>
#include <string>
#include <vector>

namespace XpInStoryReadDriverTest {

std::string U8(const ZTWString &text) {
    return std::string(ZTWideToString(text, 1000).GetText());
}

// Writes each report as one line with its kind in front, in call order, so that comparing one
// vector checks kind, text, count and order together. ReportFont with "Unknown" and 2 gives "font
// Unknown 2".
class Report : public IXpImportReport {
public:
    void ReportFont(const ZTWString &font, int32_t style) override {
        lines.push_back("font " + U8(font) + " " + std::to_string(style));
    }
    void ReportConversion(const ZTWString &text) override { lines.push_back("conversion " + U8(text)); }
    void ReportWarning(const ZTWString &text) override { lines.push_back("warning " + U8(text)); }
    std::vector<std::string> lines;
};

class Marks : public IXpMarkObserver {
public:
    void OnMark(const IxStorageData &data) override { types.push_back(data.GetType()); }
    std::vector<int32_t> types;
};

// Nothing in these tests deletes the result; it has to go into a run's list. An id has its meaning
// only within its list: id 3 is a double in the character runs (the type size) but a byte in the
// paragraph runs (the switch for relative leading).
IxAttribute *D(int32_t id, double v) {
    auto *a = new (std::nothrow) IxAttributeDouble(id);
    a->SetValue(v);
    return a;
}
IxAttribute *C(int32_t id, uint8_t v) {
    auto *a = new (std::nothrow) IxAttributeChar(id);
    a->SetValue(v);
    return a;
}
IxAttribute *S(int32_t id, int16_t v) {
    auto *a = new (std::nothrow) IxAttributeShort(id);
    a->SetValue(v);
    return a;
}
IxAttribute *N(int32_t id, const char16_t *name, int32_t number = 0) {
    auto *a = new (std::nothrow) IxAttributeIdName(id);
    a->SetName(ZTWString(name));
    a->SetNumber(number);
    return a;
}
IxAttribute *Mark(int32_t type) {
    auto *a = new (std::nothrow) IxAttributeBuffer(type);
    ZTBuffer bytes;
    // The record begins with its type in four bytes, highest first, and then has one byte of
    // content. Only the last type byte is filled, so type must be 0 to 255; Mark(9) gives 00 00 00
    // 09 42.
    const uint8_t record[] = {0, 0, 0, static_cast<uint8_t>(type), 0x42};
    (void)bytes.SetData(record, 5);
    a->SetBuffer(bytes);
    return a;
}

// Appends text as one string run at the end of the thread. Run ends are inclusive: "ab" and then
// "cd" give the runs 0..1 and 2..3 and a length of 4. The text must not be empty, or the end would
// lie before the start.
void Text(XpStoryThread &t, const std::u16string &text) {
    const int32_t start = t.GetLength();
    auto *run = psys::New<IxTextRunString>(start, start + static_cast<int32_t>(text.size()) - 1);
    run->SetText(ZTWString(text.c_str()));
    ASSERT_EQ(t.GetStringRuns().Add(run), 0);
    // The next Text call takes its start from this length, so without the update its run would lie
    // over this one.
    t.SetLength(start + static_cast<int32_t>(text.size()));
}

// Both s and e are positions within the run, so 0, 1 covers two characters. The function is void
// because ASSERT_EQ returns from the function it stands in; a failure here ends the helper, not
// the test that called it.
void AddRun(XpTextRunAttributeArr &list, int32_t s, int32_t e, std::initializer_list<IxAttribute *> attributes) {
    auto *run = psys::New<XpTextRunAttribute>(s, e);
    for (IxAttribute *a : attributes)
        ASSERT_EQ(run->GetList().Add(a), 0);
    ASSERT_EQ(list.Add(run), 0);
}

// The calls between BeginDocument and EndDocument, one a line.
std::string Walk(const XpStoryThread &t, const XpImportContext &context = {}, int32_t expected = 0) {
    InRecordingStoryDriver recorded;
    XpInStoryReadDriver reader(&recorded, 0);
    reader.SetContext(context);
    // EXPECT_EQ is used since ASSERT_EQ cannot stand in a function that returns a value. The log
    // is returned after a mismatch too.
    EXPECT_EQ(reader.ReadRuns(t), expected);
    return recorded.GetText();
}

// ReadStory adds the document calls and the frame list that ReadRuns leaves out, and the 1 given
// to the constructor comes back in both document lines. Frame 7 is added twice but sent once. The
// two string runs touch and have equal attributes, yet each stays an AddText of its own.
TEST(XpInStoryReadDriver, PlainStoryGetsFramesAndOneTextPerStringRun) {
    XpStory story;
    Text(story.GetThread(), u"ab");
    Text(story.GetThread(), u"cd");
    ASSERT_EQ(story.GetFrames().Add(IxUIDRef(0, 7)), 0);
    ASSERT_EQ(story.GetFrames().Add(IxUIDRef(0, 9)), 0);
    ASSERT_EQ(story.GetFrames().Add(IxUIDRef(0, 7)), 0);
    InRecordingStoryDriver recorded;
    XpInStoryReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadStory(story), 0);
    EXPECT_EQ(recorded.GetText(),
              "BeginDocument 1\nSetFrameidlist keys(7 9)\nAddText \"ab\"\nAddText \"cd\"\nEndDocument 1\n");
}

// The size 10 holds over the first two pieces, so it is sent once, while the scale of 90 ends
// after "ab" and is cleared before "cd". Characters 4 and 5 have no character attribute run, which
// clears the size as well. A character style is ended by setting "[None]", not by a Clear call.
TEST(XpInStoryReadDriver, AdjacentRunsSendOnlyWhatChanges) {
    XpStoryThread t;
    Text(t, u"abcdef");
    AddRun(t.GetCharAttrRuns(), 0, 1, {D(3, 10.0), D(4, 90.0)});
    AddRun(t.GetCharAttrRuns(), 2, 3, {D(3, 10.0)});
    AddRun(t.GetParaStyleRuns(), 0, 5, {N(55, u"Body")});
    AddRun(t.GetCharStyleRuns(), 4, 5, {N(20, u"Em")});
    EXPECT_EQ(Walk(t), "SetPstyle \"Body\"\nSetCsize 10\nSetChscale 90\nAddText \"ab\"\nClearChscale\n"
                       "AddText \"cd\"\nClearCsize\nSetCstyle \"Em\"\nAddText \"ef\"\nSetCstyle \"[None]\"\n");
}

TEST(XpInStoryReadDriver, RelativeLeadingIsMadeAbsoluteAndReported) {
    const struct {
        bool withSize;
        bool relative;
        double leading;
        const char *calls;
        const char *line;
    } cases[] = {
        {true, true, 2.0, "SetClead 12\n", "conversion XPress text relative leading: converted"},
        {false, true, 2.0, "SetClead 10.5\n", "conversion XPress text relative leading: estimated"},
        {false, false, 0.0, "SetPautolp 1.2\n", nullptr},
        {false, false, 14.0, "SetClead 14\n", nullptr},
    };
    for (const auto &c : cases) {
        XpStoryThread t;
        Text(t, u"ab");
        AddRun(t.GetParaAttrRuns(), 0, 1, {C(3, c.relative ? 1 : 0), D(29, c.leading)});
        if (c.withSize)
            AddRun(t.GetCharAttrRuns(), 0, 1, {D(3, 10.0)});
        Report report;
        XpImportContext context;
        context.report = &report;
        const std::string text = Walk(t, context);
        EXPECT_NE(text.find(c.calls), std::string::npos) << text;
        // Fixed and automatic leading exclude each other, so the two calls must not both be in one
        // log.
        EXPECT_EQ(text.find("SetClead") != std::string::npos && text.find("SetPautolp") != std::string::npos, false);
        if (c.line)
            EXPECT_EQ(report.lines, std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(report.lines.empty());
        // Without a sink the calls are the same.
        EXPECT_EQ(Walk(t), text);
    }
}

// The value a call passed, read from the recorded calls; -1 when the call is not there.
double Value(const std::string &calls, const std::string &call) {
    // The space after the name keeps a longer call name from matching, and std::stod stops at the
    // end of the line. The expected offsets are positive, so -1 cannot be taken for one of them.
    const size_t at = calls.find(call + " ");
    return at == std::string::npos ? -1.0 : std::stod(calls.substr(at + call.size() + 1));
}

// The expected offset is 0.18 of the type size, plus 0.2 of it when the relative offset is 1: at
// size 10 that is 1.8 + 2.0 = 3.8. At the default size of 8.5 it is 1.53 + 1.7 = 3.23. A size of 0
// gives no basis, so no offset is sent and the report says "lost".
TEST(XpInStoryReadDriver, RelativeRuleOffsetsAndLeadingFollowTheTypeSize) {
    const struct {
        const char *name;
        int32_t below;
        double typeSize; // < 0: the character attributes carry none
        double offset;   // relative to the type size
        double expected; // < 0: no offset is passed
        const char *word;
    } cases[] = {
        {"offset 0 at size 10", 0, 10.0, 0.0, 1.8, "converted"},
        {"offset 1 at size 10", 0, 10.0, 1.0, 3.8, "converted"},
        {"offset 1 at size 10, rule below", 1, 10.0, 1.0, 3.8, "converted"},
        {"no size: the default type size", 0, -1.0, 1.0, 8.5 * 0.18 + 8.5 * 0.2, "estimated"},
        {"size 0: no offset", 1, 0.0, 1.0, -1.0, "lost"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t base = c.below ? 7 : 6;
        // Both lists have the same slots, so one AddRun call builds either rule and the value type
        // belongs to the slot. Slot 6, id 45 or 38, is the offset. All ten attributes are given
        // because a rule with only some of them ends the walk with an error, as the last test
        // shows.
        const int32_t ids[] = {39, 40, 41, 42, 9, 11, 45, 43, 44};
        const int32_t above[] = {32, 33, 34, 35, 8, 10, 38, 36, 37};
        const int32_t *id = c.below ? ids : above;
        XpStoryThread t;
        Text(t, u"ab");
        AddRun(t.GetParaAttrRuns(), 0, 1,
               {C(base, 1), D(id[0], 1.0), S(id[1], 1), N(id[2], u"Rot"), D(id[3], 1.0), C(id[4], 0), C(id[5], 0),
                D(id[6], c.offset), D(id[7], 0.0), D(id[8], 0.0)});
        // A negative size leaves out the whole character run, which leads to the default size. A
        // size of 0 is still added, since a size that is there but zero has a different result.
        if (c.typeSize >= 0)
            AddRun(t.GetCharAttrRuns(), 0, 1, {D(3, c.typeSize)});
        Report report;
        XpImportContext context;
        context.report = &report;
        const std::string text = Walk(t, context);
        const std::string call = c.below ? "SetPrboff" : "SetPraoff";
        if (c.expected < 0)
            EXPECT_EQ(text.find(call), std::string::npos) << text;
        else
            EXPECT_NEAR(Value(text, call), c.expected, 1e-9) << text;
        const std::string line = std::string("conversion XPress text relative rule ") + (c.below ? "below" : "above") +
                                 " offset: " + c.word;
        EXPECT_EQ(report.lines, std::vector<std::string>{line});
        // Without a report the values are the same and nothing is written.
        EXPECT_EQ(Walk(t), text);
    }
    // Relative leading at type size 0 is the leading alone, reported lost.
    XpStoryThread t;
    Text(t, u"ab");
    AddRun(t.GetParaAttrRuns(), 0, 1, {C(3, 1), D(29, 2.0)});
    AddRun(t.GetCharAttrRuns(), 0, 1, {D(3, 0.0)});
    Report report;
    XpImportContext context;
    context.report = &report;
    EXPECT_NE(Walk(t, context).find("SetClead 2\n"), std::string::npos);
    EXPECT_EQ(report.lines, std::vector<std::string>{"conversion XPress text relative leading: lost"});
}

TEST(XpInStoryReadDriver, SpecialCharactersSplitThePieces) {
    XpStoryThread t;
    Text(t, u"ab\u000Ccd\u0002e");
    const std::string text = Walk(t);
    EXPECT_EQ(text.find("AddText \"ab\"\nSetCnextxc 3\n"), 0u) << text;
    EXPECT_NE(text.find("ClearCnextxc\nAddText \"cd"), std::string::npos) << text;
}

// Under flag 0x80 the letters get the no-break attribute, while a space is replaced by U+00A0.
// That character does not break by itself, so the attribute is cleared before it.
TEST(XpInStoryReadDriver, NoBreakRunsUseNoBreakCharactersOrTheAttribute) {
    XpStoryThread t;
    Text(t, u"a b c");
    AddRun(t.GetCharAttrRuns(), 0, 4, {S(2, 0x80)});
    const std::string text = Walk(t);
    EXPECT_NE(text.find("SetCnbrk 1\nAddText \"a\"\nClearCnbrk\nAddText \"\\u00a0\""), std::string::npos) << text;
    // The first SetCnbrk after the first clear must be the one right before "b"; an earlier one
    // would mean that the space had the attribute too.
    EXPECT_EQ(text.find("SetCnbrk", text.find("ClearCnbrk")), text.find("SetCnbrk 1\nAddText \"b\""));
}

// A mark inside a no-break run splits its text; the piece after the mark keeps the no-break
// attribute (only the piece where the run began would otherwise get it).
TEST(XpInStoryReadDriver, NoBreakHoldsOnEveryPieceOfTheRun) {
    XpStoryThread t;
    Text(t, u"abcd");
    AddRun(t.GetCharAttrRuns(), 0, 3, {S(2, 0x80)});
    // The mark covers only character 1, so "abcd" falls into "a", "b" and "cd".
    auto *mark = psys::New<IxTextRunMark>(1, 1);
    ASSERT_EQ(mark->AddAttribute(Mark(9)), 0);
    ASSERT_EQ(t.GetMarkRuns().Add(mark), 0);
    const std::string text = Walk(t);
    EXPECT_NE(text.find("EndMark 9\nSetCnbrk 1\nAddText \"cd\"\nClearCnbrk\n"), std::string::npos) << text;
}

// An inline table goes out before the text piece at its position, which holds its anchor.
TEST(XpInStoryReadDriver, InlineTablesComeBeforeTheirAnchor) {
    XpStoryThread t;
    Text(t, u"abcde#fg");
    auto *object = new (std::nothrow) IxTabObjXpImpl();
    ASSERT_EQ(object->GetTable().Init(1, 1, 10.0, 10.0), 0);
    // The anchor is character 5 of "abcde#fg". The string run is cut on both sides of it, so "#"
    // becomes a piece of its own and the table calls can go out right before it.
    auto *run = psys::New<IxTextRunInline>(2, 5, 5, static_cast<int16_t>(u'#'));
    run->SetInlineObj(IxInlineObjType::Table, object);
    ASSERT_EQ(t.GetInlineRuns().Add(run), 0);
    InRecordingStoryDriver recorded;
    InRecordingTableDriver table;
    // The table has its own log: the story log shows only that the table driver was fetched and
    // given back, and what happened in between is read from table.
    recorded.SetTableDriver(&table);
    XpInStoryReadDriver reader(&recorded, 0);
    ASSERT_EQ(reader.ReadRuns(t), 0);
    EXPECT_EQ(recorded.GetText(),
              "AddText \"abcde\"\nGetTableDriver\nReleaseTableDriver\nAddText \"#\"\nAddText \"fg\"\n");
    EXPECT_NE(table.GetText().find("BeginTable 1 1 0 0\n"), std::string::npos) << table.GetText();
}

TEST(XpInStoryReadDriver, FontsGoThroughTheConverter) {
    IxFontFaceConverter fonts;
    ASSERT_EQ(fonts.Init(), 0);
    ASSERT_EQ(fonts.AddFace(ZTWString(u"Helv"), ZTWString(u"Helvetica"), ZTWString(u"Regular"), ZTWString(u"Bold"),
                            ZTWString(u"Oblique"), ZTWString(u"Bold Oblique")),
              0);
    XpStoryThread t;
    Text(t, u"abcd");
    // "Helv" is found under its short name and comes out as "Helvetica" with the style name
    // "Bold", and the same style word also leads to SetCund 1. "Unknown" has no face in the
    // converter and is reported along with its style word.
    AddRun(t.GetCharAttrRuns(), 0, 1, {N(1, u"Helv"), S(2, 0x1 | 0x4)});
    AddRun(t.GetCharAttrRuns(), 2, 3, {N(1, u"Unknown"), S(2, 0x2)});
    Report report;
    XpImportContext context;
    context.fonts = &fonts;
    context.report = &report;
    const std::string text = Walk(t, context);
    EXPECT_NE(
        text.find("SetCfont \"Helvetica\" \"Bold\"\nSetCund 1\nSetCsthru 0\nSetCpos 0\nSetCcase 0\nAddText \"ab\"\n"),
        std::string::npos)
        << text;
    EXPECT_EQ(report.lines, std::vector<std::string>{"font Unknown 2"});
    // Without a converter in the context no font call is made at all.
    EXPECT_EQ(Walk(t).find("SetCfont"), std::string::npos);
}

TEST(XpInStoryReadDriver, MarksAreObservedBegunAndEnded) {
    XpStoryThread t;
    Text(t, u"abc");
    auto *mark = psys::New<IxTextRunMark>(1, 1);
    ASSERT_EQ(mark->AddAttribute(Mark(9)), 0);
    ASSERT_EQ(t.GetMarkRuns().Add(mark), 0);
    Marks marks;
    XpImportContext context;
    context.marks = &marks;
    const std::string text = Walk(t, context);
    EXPECT_EQ(marks.types, std::vector<int32_t>{9});
    // The log must start with this text, so the mark opens directly before the character it
    // covers, and nothing is sent ahead of "a".
    EXPECT_EQ(text.find("AddText \"a\"\nBeginMark "), 0u) << text;
    EXPECT_NE(text.find("AddText \"b\"\nEndMark 9\nAddText \"c\"\n"), std::string::npos) << text;
}

TEST(XpInStoryReadDriver, RulesTabsAndIncompleteGroups) {
    XpStoryThread t;
    Text(t, u"ab");
    // A complete rule group. Stroke style 1 becomes 23095, which is 0x5A37, the colour "Rot"
    // becomes its CMYK name, and the share 0.5 becomes 50 percent. The offset of 3 goes out
    // unchanged, unlike the relative offsets tested above.
    AddRun(t.GetParaAttrRuns(), 0, 1,
           {C(6, 1), D(32, 2.0), S(33, 1), N(34, u"Rot"), D(35, 0.5), C(8, 0), C(10, 1), D(38, 3.0), D(36, 1.0),
            D(37, 4.0)});
    auto *tabs = new (std::nothrow) XpAttributeTabSpec(54);
    ASSERT_EQ(tabs->GetTabSpec().AddTab(XpTabAttrib(3, u',', u'.', 0, 72.0)), 0);
    // Item 0 is the run that AddRun made above, so tabs and rule belong to the same two characters
    // and are both cleared after them.
    ASSERT_EQ(t.GetParaAttrRuns().GetItem(0)->GetList().Add(tabs), 0);
    const std::string text = Walk(t);
    EXPECT_NE(text.find("SetPrulea 1\nSetPrastroke 2\nSetTprast 23095\nSetPraclr \"C=15 M=100 Y=100 K=0\" -1\n"
                        "SetPratint 50\nSetPramode 1\nSetPraoff 3\nSetPralefti 1\nSetPrarighti 4\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("SetPtabr "), std::string::npos);
    EXPECT_NE(text.find("ClearPrulea\nClearPrastroke\n"), std::string::npos);
    EXPECT_NE(text.find("ClearPtabr"), std::string::npos);

    XpStoryThread broken;
    Text(broken, u"ab");
    // Only the first two attributes of the rule group are there. Walk itself checks the error
    // code, so the log is not needed.
    AddRun(broken.GetParaAttrRuns(), 0, 1, {C(6, 1), D(32, 2.0)});
    (void)Walk(broken, {}, 0xB0003);
}

} // namespace XpInStoryReadDriverTest
