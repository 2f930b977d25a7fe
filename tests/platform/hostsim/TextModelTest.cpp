// The headless host's text model: the fixed-metrics composer, threads and their terminators, the
// text commands, and stories kept through undo and the saved file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/TextHitTest.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace text_model_test {

using hostsim::HostText;
using testsupport::HostDriver;

// A frame of one 60-point column and three lines: ten characters a line.
struct OneFrame {
    OneFrame() {
        doc = host.NewDocument("text");
        frame = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 60, 36));
        story = host.StoryOf(doc, frame);
    }
    std::vector<std::pair<int32_t, int32_t>> Lines() {
        std::vector<std::pair<int32_t, int32_t>> lines;
        for (const hostsim::ComposedLineData &l : HostText::GetLines(doc, story))
            lines.emplace_back(l.start, l.count);
        return lines;
    }
    HostDriver host;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID;
    UID story = kInvalidUID;
};

TEST(TextModelTest, ANewTextFrameHasAStoryOfItsEndCharacterOnly) {
    OneFrame t;
    ASSERT_NE(t.story, kInvalidUID);
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"\r");
    EXPECT_EQ(HostText::GetStories(t.doc), std::vector<UID>{t.story});
    EXPECT_EQ(HostText::GetColumnCount(t.doc, t.frame), 1);
    // Undoing the frame takes its story with it.
    ASSERT_TRUE(t.host.Undo(t.doc));
    EXPECT_FALSE(t.doc->IsValidUID(t.story));
    EXPECT_TRUE(HostText::GetStories(t.doc).empty());
}

TEST(TextModelTest, TheComposerBreaksAfterWhiteSpaceAtLineEndsAndInsideLongWords) {
    struct Case {
        std::u16string text;
        std::vector<std::pair<int32_t, int32_t>> lines;
    };
    const std::vector<Case> cases = {
        {u"aaaa bbbb cccc", {{0, 10}, {10, 5}}},
        // A paragraph end closes its line; an empty paragraph is a line of its own.
        {u"ab\r\rcd", {{0, 3}, {3, 1}, {4, 3}}},
        // Fourteen letters: ten fit, the rest goes on.
        {u"abcdefghijklmn", {{0, 10}, {10, 5}}},
        // Trailing spaces hang in the line.
        {u"aaaaaaaaa    b", {{0, 13}, {13, 2}}},
        // What the three lines cannot hold is overset.
        {u"aaaa bbbb cccc dddd eeee ffff gggg", {{0, 10}, {10, 10}, {20, 10}}},
    };
    for (const Case &c : cases) {
        OneFrame t;
        ASSERT_TRUE(HostText::SetPrimaryText(t.doc, t.story, c.text));
        EXPECT_EQ(t.Lines(), c.lines) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(TextModelTest, ColumnsAndThreadedFramesShareTheStory) {
    OneFrame t;
    const UID second = t.host.TextFrame(t.doc, t.host.LayerOf(t.doc), PMRect(0, 100, 130, 112));
    const UID secondStory = t.host.StoryOf(t.doc, second);
    ASSERT_TRUE(HostText::SetPrimaryText(t.doc, t.story, u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii"));
    // A story with text cannot follow another.
    ASSERT_TRUE(HostText::SetPrimaryText(t.doc, secondStory, u"x"));
    EXPECT_FALSE(t.host.ThreadFrames(t.doc, t.frame, second));
    ASSERT_TRUE(HostText::SetPrimaryText(t.doc, secondStory, u""));
    ASSERT_TRUE(t.host.ThreadFrames(t.doc, t.frame, second));
    EXPECT_FALSE(t.doc->IsValidUID(secondStory));
    EXPECT_EQ(t.host.StoryOf(t.doc, second), t.story);
    ASSERT_TRUE(HostText::SetColumns(t.doc, second, 2, 10));
    const auto spans = HostText::GetColumnSpans(t.doc, t.story);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].start, 0);
    EXPECT_EQ(spans[0].span, 30);
    EXPECT_EQ(spans[1].start, 30);
    EXPECT_EQ(spans[1].span, 10);
    EXPECT_EQ(spans[2].start, 40);
    EXPECT_EQ(spans[2].span, 5);
    // An inset narrows the column: eight characters a line, so one word.
    ASSERT_TRUE(HostText::SetInset(t.doc, t.frame, 4));
    EXPECT_EQ(HostText::GetLines(t.doc, t.story).front().count, 5);
}

// A resize scales the frame; its text is composed again for the size it shows, so what was
// overset flows into the taller frame, and back out when it shrinks.
TEST(TextModelTest, AResizedFrameComposesItsTextForItsNewSize) {
    OneFrame t;
    ASSERT_TRUE(HostText::SetPrimaryText(t.doc, t.story, u"aaaa bbbb cccc dddd eeee ffff gggg"));
    ASSERT_EQ(t.Lines().size(), 3u);
    UIDList items(t.doc);
    items.Append(t.frame);
    ASSERT_EQ(hostsim::ResizeItemsToBounds(items, PMRect(0, 0, 60, 72), PMMatrix()), kSuccess);
    EXPECT_EQ(t.Lines(), (std::vector<std::pair<int32_t, int32_t>>{{0, 10}, {10, 10}, {20, 10}, {30, 5}}));
    ASSERT_EQ(hostsim::ResizeItemsToBounds(items, PMRect(0, 0, 60, 24), PMMatrix()), kSuccess);
    EXPECT_EQ(t.Lines(), (std::vector<std::pair<int32_t, int32_t>>{{0, 10}, {10, 10}}));
}

TEST(TextModelTest, TheTextCommandsWorkWithinOneThreadAndFailOtherwise) {
    OneFrame t;
    ASSERT_TRUE(HostText::SetPrimaryText(t.doc, t.story, u"abc"));
    ASSERT_TRUE(HostText::AddThread(t.doc, t.story, u"xy"));
    auto run = [&](ClassID cls, int32_t start, int32_t end, const char16_t *text) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        cmd->SetItemList(HostDriver::List(t.doc, {t.story}));
        InterfacePtr<ITextSpanValue>(cmd.get(), ITextSpanValue::kDefaultIID)->Set(start, end, 0);
        if (text)
            InterfacePtr<ITextInsertCmdData>(cmd.get(), ITextInsertCmdData::kDefaultIID)
                ->SetText(WideStringConstPtr(new WideString(text, -1)));
        return CmdUtils::ProcessCommand(cmd.get());
    };
    EXPECT_EQ(run(hostid::kClass_21A, 1, 2, u"--"), kSuccess);
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"a--bc\rxy\r");
    EXPECT_EQ(HostText::GetThreads(t.doc, t.story), (std::vector<std::pair<int32_t, int32_t>>{{0, 6}, {6, 3}}));
    // A range over two threads, one beyond the text: refused, nothing changes.
    EXPECT_NE(run(hostid::kClass_217, 4, 8, nullptr), kSuccess);
    EXPECT_NE(run(hostid::kClass_21A, 9, 10, u"z"), kSuccess);
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"a--bc\rxy\r");
    // Up to the thread's end: its terminator stays.
    EXPECT_EQ(run(hostid::kClass_217, 6, 9, nullptr), kSuccess);
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"a--bc\r\r");
    ASSERT_TRUE(t.host.Undo(t.doc));
    ASSERT_TRUE(t.host.Undo(t.doc));
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"abc\rxy\r");
}

// Keys typed at the text focus go in one text command each at the caret, which moves after them;
// a selected range is replaced; each key is its own undo step; without a text focus nothing is
// typed.
TEST(TextModelTest, KeysTypedAtTheTextFocusGoInAtTheCaret) {
    OneFrame t;
    ASSERT_TRUE(HostText::SetPrimaryText(t.doc, t.story, u"abc"));
    hostsim::ui::SelectText(UIDRef(t.doc, t.story), 1, 1);
    ASSERT_TRUE(hostsim::ui::TypeAtTextFocus(u"XY"));
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"aXYbc\r");
    UIDRef story;
    int32_t start = -1, end = -1;
    const auto focus = [&] {
        const std::vector<IPMUnknown *> parts = [] {
            std::vector<IPMUnknown *> found;
            InterfacePtr<IConcreteSuiteSource> suites(hostsim::ui::ActiveSelection(),
                                                      IConcreteSuiteSource::kDefaultIID);
            if (suites)
                suites->GetConcreteSuites(ITextFocusTarget::kDefaultIID, found);
            return found;
        }();
        InterfacePtr<ITextFocusTarget> target(parts.size() == 1 ? parts[0] : nullptr, ITextFocusTarget::kDefaultIID);
        return target && target->GetTextFocus(story, start, end);
    };
    ASSERT_TRUE(focus());
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 3);
    hostsim::ui::SelectText(UIDRef(t.doc, t.story), 0, 2);
    ASSERT_TRUE(hostsim::ui::TypeAtTextFocus(u"Z"));
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"ZYbc\r");
    ASSERT_TRUE(focus());
    EXPECT_EQ(start, 1);
    ASSERT_TRUE(t.host.Undo(t.doc));
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"Ybc\r") << "the key alone";
    hostsim::ui::SelectText(UIDRef(nullptr, kInvalidUID), 0, 0);
    EXPECT_FALSE(hostsim::ui::TypeAtTextFocus(u"Q"));
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"Ybc\r");
}

TEST(TextModelTest, StoriesAndTheirFramesComeBackFromTheSavedFile) {
    testsupport::TempFolder folder("hosttext");
    std::string dump;
    {
        OneFrame t;
        const UID second = t.host.TextFrame(t.doc, t.host.LayerOf(t.doc), PMRect(0, 100, 130, 112));
        ASSERT_TRUE(t.host.ThreadFrames(t.doc, t.frame, second));
        ASSERT_TRUE(HostText::SetColumns(t.doc, second, 2, 10));
        ASSERT_TRUE(HostText::SetPrimaryText(t.doc, t.story, u"Saved text\nwith a break \U0001F600"));
        ASSERT_TRUE(t.host.SaveAs(t.doc, folder.Local("text.vdoc")));
        dump = t.host.Dump(t.doc);
        EXPECT_NE(dump.find("text \"Saved text\\nwith a break \\xD83D\\xDE00\\r\""), std::string::npos) << dump;
    }
    HostDriver host;
    IDataBase *doc = host.Open(folder.Local("text.vdoc"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(host.Dump(doc), dump);
    const auto stories = HostText::GetStories(doc);
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_EQ(HostText::GetColumnSpans(doc, stories[0]).size(), 3u);
}

// A text index goes to the point of its character on its line, which the hit test reads back as
// that index: at a line's start, inside it, at its last character and on the next line; an
// index that no line shows has no point.
TEST(TextModelTest, ATextIndexMapsToThePointThatHitsItAgain) {
    OneFrame t;
    ASSERT_TRUE(HostText::SetPrimaryText(t.doc, t.story, u"aaaa bbbb cccc"));
    const UID content = HostText::ContentOfFrame(t.doc, t.frame);
    for (const int32_t index : {0, 3, 9, 10, 12, 13}) {
        PMPoint point;
        ASSERT_TRUE(hostsim::TextHitTest::PointAt(t.doc, t.frame, index, point)) << index;
        const double hit = hostsim::TextHitTest::IndexAt(t.doc, content, point, false);
        EXPECT_EQ(static_cast<int32_t>(hit + 0.5), index) << index << " at " << point.X() << "," << point.Y();
    }
    PMPoint first, next;
    ASSERT_TRUE(hostsim::TextHitTest::PointAt(t.doc, t.frame, 2, first));
    ASSERT_TRUE(hostsim::TextHitTest::PointAt(t.doc, t.frame, 12, next));
    EXPECT_DOUBLE_EQ(next.Y() - first.Y(), hostsim::kLeading) << "the second line";
    PMPoint none;
    EXPECT_FALSE(hostsim::TextHitTest::PointAt(t.doc, t.frame, 40, none));
    EXPECT_FALSE(hostsim::TextHitTest::PointAt(t.doc, t.frame, -1, none));
}

} // namespace text_model_test
