// Host stories read back into interchange threads: text without the characters owned items take,
// marks as mark runs, styles and attributes as style runs, inline frames as inline runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InFootnote.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/InTextStyle.h"
#include "host/values/text/IxTextVariableImpl.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostOwnedItems.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Memory.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"

namespace in_story_utils_read_runs_test {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;
constexpr int32_t kSize = 0x1B03;       // point size, a character attribute
constexpr int32_t kLeftIndent = 0x1B16; // a paragraph attribute

std::u16string Text(const InStoryThread &thread) {
    const ZTWString text = thread.GetText();
    return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
}

// The string runs follow each other from 0 without gap; the thread counts their characters.
void ExpectContiguous(const InStoryThread &thread) {
    int32_t next = 0;
    for (int32_t i = 0; i < thread.GetStringRunCount(); ++i) {
        const IxTextRunString *run = thread.GetStringRunAt(i);
        EXPECT_EQ(run->start, next) << "run " << i;
        next = run->end + 1;
    }
    EXPECT_EQ(thread.start, 0);
    EXPECT_EQ(thread.length, next);
}

double SizeIn(const InTextRunStyle *run, bool paragraph, int32_t id) {
    const IxAttribute *a = paragraph ? run->FindParaAttribute(id) : run->FindCharAttribute(id);
    return a ? static_cast<const IxAttributeDouble *>(a)->GetValue() : -1;
}

// A document of the host with the plug-in's classes and one frame whose story holds the text.
struct StoryHost {
    explicit StoryHost(const std::u16string &text) { db = marks.Document(text, &story); }

    UIDRef Story() const { return UIDRef(db, story); }
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    testsupport::HostDriver &Driver() { return marks.host.driver; }

    UID MakeStyle(const char16_t *name, int32_t paragraph, std::vector<std::pair<int32_t, double>> attributes) {
        InTextStyle style;
        style.name = name;
        style.baseStyleName =
            paragraph ? InStyleUtils::GetNoParagraphStyleName() : InStyleUtils::GetNoCharacterStyleName();
        style.isParagraphStyle = paragraph;
        for (const auto &[id, value] : attributes) {
            auto *a = psys::New<IxAttributeDouble>(id);
            a->SetValue(value);
            EXPECT_EQ((id == kLeftIndent ? style.paraAttributes : style.charAttributes).Add(a), 0);
        }
        UIDRef made(db, kInvalidUID);
        EXPECT_EQ(InStyleUtils::PutTextStyle(UIDRef(db, db->GetRootUID()), style, paragraph, 0, nullptr, made), 0);
        EXPECT_NE(made.GetUID(), kInvalidUID);
        return made.GetUID();
    }
    void ApplyStyle(int32_t start, int32_t count, UID style, ClassID strand) {
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> command(commands->CreateApplyStyleCommand(start, count, style, strand, 1, 0, 0));
        ASSERT_TRUE(command);
        ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    }
    void ApplyLocal(int32_t start, int32_t end, int32_t id, double value, ClassID strand) {
        IxAttributeDouble a(id);
        a.SetValue(value);
        InterfacePtr<IStyleTablesHolder> prefs(
            static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
        AttributeBossList list;
        ASSERT_EQ(InTextDocUtils::ApplyTextAttributes(list, a, db, prefs.get(), nullptr, nullptr), 0);
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(start, end), list, strand));
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    }
    // A page item anchored at the position through the host's plain inline anchor.
    void Anchor(int32_t position, UID item) {
        const UID anchor = hostsim::HostText::AddOwnedItem(db, story, position, hostsim::kInlineAnchorClass);
        ASSERT_NE(anchor, kInvalidUID);
        ASSERT_TRUE(hostsim::HostLayout::Restructure(db, anchor, testsupport::HostDriver::List(db, {item})));
    }

    markhost::MarkHost marks;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

TEST(InStoryUtilsReadRunsTest, ARangeReadsItsCharactersAndLeavesTheThreadsEndOut) {
    // 20 characters and the terminator in the first thread, a second thread after it.
    StoryHost t(u"Hello snapshot world");
    ASSERT_TRUE(hostsim::HostText::AddThread(t.db, t.story, u"cell text"));
    struct Case {
        int32_t start, length;
        std::u16string text;
    };
    const Case cases[] = {
        {6, 8, u"snapshot"},
        {0, 0, u""},
        {0, -1, u"Hello snapshot world"},
        {0, 20, u"Hello snapshot world"}, // a length of the thread's length less one: the span is the thread
        {0, 19, u"Hello snapshot worl"},
        // From inside the thread to its end, the next thread stays out.
        {15, -1, u"world"},
        {18, 10, u"ld"},
        {21, -1, u"cell text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ", " << c.length);
        InStoryThread thread;
        ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(t.Story(), thread, c.start, c.length, 0, nullptr), 0);
        EXPECT_EQ(Text(thread), c.text);
        ExpectContiguous(thread);
    }
    // The story value gets the frames that show it and no anchored items; no database reads nothing.
    InStory value;
    ASSERT_EQ(InStoryDocUtils::ReadStory(t.Story(), value, 6, 8, 0, nullptr), 0);
    EXPECT_EQ(Text(value.GetThread()), u"snapshot");
    ASSERT_EQ(value.frames.GetCount(), 1);
    EXPECT_EQ(value.inlineItems.GetCount(), 0);
    InStory none;
    EXPECT_EQ(InStoryDocUtils::ReadStory(UIDRef(), none, 0, -1, 0, nullptr), 0);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(InStoryUtilsReadRunsTest, ARangeCarriesNoStyleOfTheLastParagraphItDoesNotReach) {
    // Two styled paragraphs; the story's last paragraph is its terminator alone, unstyled, with an
    // indent of its own.
    StoryHost t(u"ab\rcd\r");
    const UID heading = t.MakeStyle(u"Heading", 1, {});
    t.ApplyStyle(0, 6, heading, kParagraphStrand);
    t.ApplyLocal(6, 7, kLeftIndent, 9.0, kParagraphStrand);
    struct Case {
        int32_t start, length;
        std::u16string text;
        std::vector<std::u16string> styles; // the paragraph style runs' names in order
    };
    const Case cases[] = {
        // Lengths of TL - 1 and more span the whole thread, its terminator too.
        {0, 6, u"ab\rcd\r", {u"Heading"}},
        {0, -1, u"ab\rcd\r", {u"Heading"}},
        {3, 3, u"cd\r", {u"Heading"}},
        {3, -1, u"cd\r", {u"Heading"}},
        // A range of the terminator alone still has its paragraph's style, as an empty story does.
        {6, -1, u"", {u""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ", " << c.length);
        InStoryThread thread;
        ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(t.Story(), thread, c.start, c.length, 0, nullptr), 0);
        EXPECT_EQ(Text(thread), c.text);
        std::vector<std::u16string> names;
        for (int32_t i = 0; i < thread.GetStyleRunCount(InStoryThread::kParaStyle); ++i) {
            const ZTWString &name = thread.GetStyleRunAt(InStoryThread::kParaStyle, i)->paraStyle.name;
            names.emplace_back(name.GetText() ? name.GetText() : u"", size_t(name.GetLength()));
        }
        EXPECT_EQ(names, c.styles);
        // No run of any kind starts past the range's last character.
        const int32_t last = std::max<int32_t>(0, int32_t(c.text.size()) - 1);
        for (InStoryThread::StyleKind kind :
             {InStoryThread::kParaStyle, InStoryThread::kParaAttr, InStoryThread::kCharStyle, InStoryThread::kCharAttr})
            for (int32_t i = 0; i < thread.GetStyleRunCount(kind); ++i)
                EXPECT_LE(thread.GetStyleRunAt(kind, i)->start, last) << "kind " << int(kind) << " run " << i;
        const InTextRunStyle *indent = thread.FindStyleRunAt(InStoryThread::kParaAttr, 0);
        EXPECT_EQ(indent ? SizeIn(indent, true, kLeftIndent) : -1, c.text.empty() ? 9.0 : -1);
    }
}

TEST(InStoryUtilsReadRunsTest, CharactersOwnedItemsTakeLeaveTheTextAndTheLaterRunsMoveUpByThem) {
    // The host hands the text out in chunks of eight: the items of the second chunk take it whole.
    struct Case {
        const char *name;
        std::u16string text;
        std::vector<int32_t> items; // positions of items without owned-item interface: one character each
        std::u16string read;
        std::vector<std::pair<int32_t, int32_t>> runs;
        int32_t sizedFrom, sizedTo;   // host range of a local size attribute
        int32_t sizedStart, sizedEnd; // where its run lies in the thread
    };
    const Case cases[] = {
        {"a chunk of owned items only",
         u"abcdefghIJKLMNOPqrst",
         {8, 9, 10, 11, 12, 13, 14, 15},
         u"abcdefghqrst",
         {{0, 7}, {8, 11}},
         16,
         20,
         8,
         11},
        {"items inside chunks", u"abXcdefghYij", {2, 9}, u"abcdefghij", {{0, 6}, {7, 9}}, 10, 12, 8, 9},
        {"control characters",
         u"ab\x16"
         u"cd\x17"
         u"efghij",
         {},
         u"abcdefghij",
         {{0, 5}, {6, 9}},
         0,
         2,
         0,
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoryHost t(c.text);
        for (int32_t at : c.items)
            ASSERT_NE(hostsim::HostText::AddOwnedItem(t.db, t.story, at, hostid::kClass_401), kInvalidUID);
        t.ApplyLocal(c.sizedFrom, c.sizedTo, kSize, 12.0, kCharacterStrand);
        InStoryThread thread;
        ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(t.Story(), thread, 0, -1, 0, nullptr), 0);
        EXPECT_EQ(Text(thread), c.read);
        ExpectContiguous(thread);
        std::vector<std::pair<int32_t, int32_t>> runs;
        for (int32_t i = 0; i < thread.GetStringRunCount(); ++i)
            runs.emplace_back(thread.GetStringRunAt(i)->start, thread.GetStringRunAt(i)->end);
        EXPECT_EQ(runs, c.runs);
        ASSERT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 1);
        const InTextRunStyle *sized = thread.GetStyleRunAt(InStoryThread::kCharAttr, 0);
        EXPECT_EQ(sized->start, c.sizedStart);
        EXPECT_EQ(sized->end, c.sizedEnd);
        EXPECT_EQ(SizeIn(sized, false, kSize), 12.0);
    }
}

TEST(InStoryUtilsReadRunsTest, MarksBecomeMarkRunsOverTheirCharactersEnclosingOnesFirst) {
    StoryHost t(u"alpha beta gamma");
    using markhost::MarkHost;
    ASSERT_EQ(MarkHost::CreateMark(t.db, t.story, 0, 6, 4, MarkHost::Record({1, 2})), 0); // "beta"
    ASSERT_EQ(MarkHost::CreateMark(t.db, t.story, 1, 6, 4, MarkHost::Record({3})), 0);    // "beta" again
    ASSERT_EQ(MarkHost::CreateMark(t.db, t.story, 2, 6, 10, MarkHost::Record({4})), 0);   // "beta gamma"
    ASSERT_EQ(MarkHost::CreateMark(t.db, t.story, 0, 0, 5, MarkHost::Record({5, 6})), 0); // "alpha"
    struct Case {
        int32_t start, length;
        std::u16string text;
        // start, end and the classes and first bytes of the marks of each run
        std::vector<std::tuple<int32_t, int32_t, std::vector<std::pair<int32_t, uint8_t>>>> runs;
    };
    const Case cases[] = {
        {0,
         -1,
         u"alpha beta gamma",
         {{0, 4, {{0xAD1A0, 5}}}, {6, 15, {{0xAD1A2, 4}}}, {6, 9, {{0xAD1A0, 1}, {0xAD1A1, 3}}}}},
        {6, -1, u"beta gamma", {{0, 9, {{0xAD1A2, 4}}}, {0, 3, {{0xAD1A0, 1}, {0xAD1A1, 3}}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        InStoryThread thread;
        ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(t.Story(), thread, c.start, c.length, 0, nullptr), 0);
        EXPECT_EQ(Text(thread), c.text);
        ASSERT_EQ(thread.GetMarkRunCount(), static_cast<int32_t>(c.runs.size()));
        for (int32_t i = 0; i < thread.GetMarkRunCount(); ++i) {
            const IxTextRunMark *run = thread.GetMarkRunAt(i);
            const auto &[start, end, marks] = c.runs[size_t(i)];
            EXPECT_EQ(run->start, start) << i;
            EXPECT_EQ(run->end, end) << i;
            std::vector<std::pair<int32_t, uint8_t>> got;
            for (int32_t m = 0; m < run->GetAttributeCount(); ++m) {
                const auto *buffer = static_cast<const IxAttributeBuffer *>(run->GetAttribute(m));
                const auto *bytes = static_cast<const uint8_t *>(buffer->GetBuffer().GetData());
                got.emplace_back(buffer->GetId(), bytes ? bytes[0] : 0);
            }
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, marks) << i;
        }
    }
}

TEST(InStoryUtilsReadRunsTest, StylesAndAttributesBecomeRunsAsTheOptionsSay) {
    StoryHost t(u"abcdefgh");
    const UID heading = t.MakeStyle(u"Heading", 1, {{kLeftIndent, 4.0}});
    const UID emphasis = t.MakeStyle(u"Emphasis", 0, {{kSize, 9.0}});
    t.ApplyStyle(0, 9, heading, kParagraphStrand);
    t.ApplyStyle(2, 3, emphasis, kCharacterStrand);    // "cde"
    t.ApplyLocal(3, 4, kSize, 12.0, kCharacterStrand); // "d"
    t.ApplyLocal(0, 9, kLeftIndent, 6.0, kParagraphStrand);
    struct Case {
        int32_t options;
        bool styleRuns;
        double sizeAt2, sizeAt3; // -1: no size in the run at the position
        double indentAt0;
    };
    const Case cases[] = {
        {0, true, -1, 12.0, 6.0},
        {1, true, -1, 12.0, 6.0},
        {4, true, -1, 12.0, 6.0},
        // With value 2 the styles' attributes come first and the local ones replace them.
        {2, false, 9.0, 12.0, 6.0},
        {6, true, 9.0, 12.0, 6.0},
        {8, false, -1, 12.0, 6.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options);
        InStoryThread thread;
        ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(t.Story(), thread, 0, -1, c.options, nullptr), 0);
        EXPECT_EQ(Text(thread), u"abcdefgh");
        const int32_t paragraphRuns = thread.GetStyleRunCount(InStoryThread::kParaStyle);
        const int32_t characterRuns = thread.GetStyleRunCount(InStoryThread::kCharStyle);
        if (!c.styleRuns) {
            EXPECT_EQ(paragraphRuns + characterRuns, 0);
        } else {
            ASSERT_EQ(paragraphRuns, 1);
            const InTextRunStyle *p = thread.GetStyleRunAt(InStoryThread::kParaStyle, 0);
            EXPECT_EQ(p->start, 0);
            EXPECT_EQ(p->end, 7);
            EXPECT_EQ(p->paraStyle.name, ZTWString(u"Heading"));
            const InTextRunStyle *e = thread.FindStyleRunAt(InStoryThread::kCharStyle, 2);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->start, 2);
            EXPECT_EQ(e->end, 4);
            EXPECT_EQ(e->charStyle.name, ZTWString(u"Emphasis"));
            // The details come with value 1 only: the style's own attributes.
            EXPECT_EQ(e->charStyle.FindCharAttribute(kSize) != nullptr, (c.options & 1) != 0);
        }
        const InTextRunStyle *at2 = thread.FindStyleRunAt(InStoryThread::kCharAttr, 2);
        EXPECT_EQ(at2 ? SizeIn(at2, false, kSize) : -1, c.sizeAt2);
        const InTextRunStyle *at3 = thread.FindStyleRunAt(InStoryThread::kCharAttr, 3);
        ASSERT_TRUE(at3);
        EXPECT_EQ(SizeIn(at3, false, kSize), c.sizeAt3);
        const InTextRunStyle *at0 = thread.FindStyleRunAt(InStoryThread::kParaAttr, 0);
        ASSERT_TRUE(at0);
        EXPECT_EQ(SizeIn(at0, true, kLeftIndent), c.indentAt0);
    }
}

TEST(InStoryUtilsReadRunsTest, AnInlineFrameIsAnInlineRunHoldingTheFramedItem) {
    StoryHost t(u"abcdefghij");
    const UID framed = t.Driver().TextFrame(t.db, t.Driver().LayerOf(t.db), PMRect(0, 0, 20, 20));
    t.Anchor(4, framed);
    InStory value;
    ASSERT_EQ(InStoryDocUtils::ReadStory(t.Story(), value, 0, -1, 0, nullptr), 0);
    const InStoryThread &thread = value.GetThread();
    // The plain anchor takes no character of its own: its placeholder comes in addition.
    EXPECT_EQ(Text(thread), u"abcd#efghij");
    ExpectContiguous(thread);
    ASSERT_EQ(thread.GetInlineRunCount(), 1);
    const IxTextRunInline *run = thread.GetInlineRunAt(0);
    EXPECT_EQ(run->start, 4);
    EXPECT_EQ(run->end, 4);
    EXPECT_EQ(run->placeholder, IxTextRunInline::kPlaceholder);
    ASSERT_EQ(run->type, 1);
    const auto *layObj = static_cast<const IxLayObjInImpl *>(run->GetInlineObj());
    ASSERT_TRUE(layObj);
    EXPECT_EQ(layObj->pageItems.GetCount(), 1);
    EXPECT_EQ(layObj->stories.GetCount(), 1); // the framed item's own story
    ASSERT_EQ(value.inlineItems.GetCount(), 1);
    EXPECT_EQ(*value.inlineItems.GetAt(0), t.Handle(framed));
}

TEST(InStoryUtilsReadRunsTest, InlineObjectsKeepOnePlaceholderOfTheCharacterTheyTake) {
    StoryHost t(u"xy");
    ASSERT_TRUE(hostsim::HostOwnedItems::DefineTextVariable(t.db, u"Page", u"7"));
    // "ab#cd#ef#gh": a variable, a frame and a footnote without text put at 1.
    InStoryThread put;
    auto *text = psys::New<IxTextRunString>(0, 10);
    text->SetText(ZTWString(u"ab#cd#ef#gh"));
    ASSERT_EQ(put.AddStringRun(text), 0);
    put.length = 11;
    const auto addInline = [&](int32_t at, int16_t kind, IIxInlineObj *object) {
        auto *run = psys::New<IxTextRunInline>(1, at, at, IxTextRunInline::kPlaceholder);
        run->SetInlineObj(kind, object);
        ASSERT_EQ(put.AddInlineRun(run), 0);
    };
    auto *variable = new (std::nothrow) IxTextVariableImpl();
    variable->variableName = u"Page";
    addInline(2, IxInlineObjType::TextVariable, variable);
    auto *frame = new (std::nothrow) IxLayObjInImpl();
    ASSERT_EQ(frame->AddItemWithStory(pageitemfixtures::TextFrame(0, 0, 0, 0, 80, 40),
                                      pageitemfixtures::Story(u"framed", {})),
              0);
    addInline(5, IxInlineObjType::LayObj, frame);
    addInline(8, IxInlineObjType::Footnote, new (std::nothrow) InFootnote());
    ASSERT_EQ(InStoryDocUtils::PutIntoDoc(put, t.Story(), 1, nullptr, nullptr, nullptr), 0);

    InStoryThread back;
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(t.Story(), back, 0, -1, 0, nullptr), 0);
    EXPECT_EQ(Text(back), u"xab#cd#ef#ghy");
    ExpectContiguous(back);
    std::vector<std::pair<int32_t, int16_t>> inlines;
    for (int32_t i = 0; i < back.GetInlineRunCount(); ++i)
        inlines.emplace_back(back.GetInlineRunAt(i)->start, back.GetInlineRunAt(i)->type);
    EXPECT_EQ(inlines,
              (std::vector<std::pair<int32_t, int16_t>>{
                  {3, IxInlineObjType::TextVariable}, {6, IxInlineObjType::LayObj}, {9, IxInlineObjType::Footnote}}));
    // A footnote of its first character and the terminator only reads with an empty thread.
    const auto *footnote = static_cast<const InFootnote *>(back.GetInlineRunAt(2)->GetInlineObj());
    ASSERT_TRUE(footnote);
    EXPECT_TRUE(footnote->thread.IsEmpty());

    // Each object takes its one character; adjusted, its placeholder stays and nothing is counted.
    InterfacePtr<IOwnedItemRuns> strand(markhost::MarkHost::Strand(t.db, t.story));
    struct Case {
        int32_t from, to, adjust, count;
    };
    for (const Case &c : {Case{0, 14, 0, 3}, Case{0, 14, 1, 0}, Case{3, 4, 0, 1}, Case{4, 7, 0, 1}, Case{4, 7, 1, 0},
                          Case{0, 3, 0, 0}, Case{6, 6, 0, 0}}) {
        EXPECT_EQ(InStoryDocUtils::CountOwnedItemChars(t.Story(), c.from, c.to, strand.get(), c.adjust), c.count)
            << c.from << ".." << c.to << " adjusted " << c.adjust;
    }
}

TEST(InStoryUtilsReadRunsTest, ATableAnchorTakesItsRowCharactersAndTheRunsAfterItStayInPlace) {
    // The anchor's row characters become the one placeholder of an inline table run; the cells'
    // threads stay out of the story's first thread.
    StoryHost t(u"before|after");
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 12, 12};
    spec.colWidths = {40, 40};
    spec.cellTexts = {u"a1", u"b1", u"a2", u"b2", u"a3", u"b3"};
    ASSERT_NE(hostsim::HostTables::CreateTable(t.db, t.story, 6, spec), kInvalidUID);
    // "after" sits behind the three anchor characters in the host text.
    t.ApplyLocal(10, 15, kSize, 12.0, kCharacterStrand);
    InStoryThread thread;
    ASSERT_EQ(InStoryDocUtils::ReadStoryRuns(t.Story(), thread, 0, -1, 0, nullptr), 0);
    EXPECT_EQ(Text(thread), u"before#|after");
    ExpectContiguous(thread);
    EXPECT_EQ(thread.GetInlineRunCount(), 1);
    ASSERT_EQ(thread.GetStyleRunCount(InStoryThread::kCharAttr), 1);
    const InTextRunStyle *sized = thread.GetStyleRunAt(InStoryThread::kCharAttr, 0);
    EXPECT_EQ(sized->start, 8);
    EXPECT_EQ(sized->end, 12);
}

} // namespace in_story_utils_read_runs_test
