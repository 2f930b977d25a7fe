// Tab stops of paragraphs: read from the paragraph or its style, written onto a range of
// paragraphs, and the character-aligned stop's character carried to the stops after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/values/text/InTabStopArr.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextAttributeTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"
#include "tests/support/HostDriver.h"

namespace in_text_utils_tab_stops_test {

// A stop written as a brace list, in the order Fill copies the fields: {u".", 20, 2, '.', 0} is
// leader ".", position 20, alignment 2, character '.' and extra 0, which ends up in tbidef.
struct Stop {
    const char16_t *leader;
    double position;
    int16_t alignment;
    int32_t character;
    int16_t extra;
};

// Replaces whatever the list held. It returns void because ASSERT_EQ leaves the function with a
// plain return; a failed Add therefore ends Fill but not the test that called it.
void Fill(InTabStopArr &list, const std::vector<Stop> &stops) {
    list.DeleteAll();
    for (const Stop &s : stops) {
        auto *stop = psys::New<InTabStop>();
        stop->leader = s.leader;
        stop->position = s.position;
        stop->alignment = s.alignment;
        stop->alignOnChar = s.character;
        stop->tbidef = s.extra;
        ASSERT_EQ(list.Add(stop), 0);
    }
}

// Reduces a list to its positions in list order, so that a whole read can be compared with one
// vector and an empty list compares equal to {}.
std::vector<double> Positions(const InTabStopArr &list) {
    std::vector<double> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(list.GetAt(i)->position);
    return out;
}

// Two paragraphs, "abc\rdef", the default alignment character put back after each test.
struct TabStory {
    // The text has seven characters: "abc" at 0 to 2, the paragraph break at 3 and "def" at 4 to
    // 6. That is why the tests read at 1 for the first paragraph and at 5 for the second. EXPECT
    // is used because the ASSERT macros cannot return from a constructor.
    TabStory() {
        story = host.StoryOf(db, host.TextFrame(db, host.LayerOf(db), PMRect(0, 0, 60, 36)));
        EXPECT_TRUE(hostsim::HostText::SetPrimaryText(db, story, u"abc\rdef"));
    }
    ~TabStory() { TabStop::tl_DefaultAlignChar = defaultChar; }
    // A paragraph style holding the stops, applied to the whole text.
    UID StyleWithStops(const std::vector<Stop> &stops, UID basedOn = kInvalidUID, bool apply = true) {
        // The stops change form three times on their way into the style: Stop entries to an
        // InTabStopArr, that to a TabStopTable, and the table to an attribute value put into the
        // attribute list the style is made from.
        InTabStopArr list;
        Fill(list, stops);
        TabStopTable table;
        EXPECT_EQ(InTextDocUtils::MakeTabStopTable(list, table), 0);
        AttributeBossList attributes;
        InterfacePtr<IAttrTabStopsValue> tabs(static_cast<IAttrTabStopsValue *>(
            GetObjectModelInstance()->CreateObject(0x1B29, IAttrTabStopsValue::kDefaultIID)));
        tabs->SetTabStops(table);
        // With no stops the attribute is left out, so the new style has no table of its own.
        // Adding an empty table instead would be a different case, because an empty table hides
        // stops found further along.
        if (!stops.empty())
            attributes.ApplyAttribute(tabs.get(), 0x1B29);
        InterfacePtr<IStyleTablesHolder> workspace(
            static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
        InterfacePtr<ITextStyleRoutines> maker(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
        // Receives the new style's id. The counter goes up before use, so the names run "Tabs1",
        // "Tabs2" and stay distinct within one story; adding to u'0' yields a digit up to nine
        // styles.
        UID made = kInvalidUID;
        EXPECT_EQ(
            maker->CreateParagraphStyle(&attributes, workspace.get(),
                                        PMString(std::u16string(u"Tabs") + static_cast<char16_t>(u'0' + ++styles)),
                                        basedOn, kInvalidUID, 0, 0, 0, 0, kInvalidUID, made, -1),
            0);
        // A style made with apply off exists in the document without touching the text, which lets
        // it serve purely as the base of another style.
        if (apply) {
            InterfacePtr<ITextCommandMaker> commands(
                static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)));
            InterfacePtr<ICommand> command(commands->CreateApplyStyleCommand(0, 7, made, 0x236, 1, 0, 0));
            EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
        }
        return made;
    }
    // Reads the positions that hold at a text position. The list starts with a stop at 999, so an
    // empty answer shows that GetTabStops cleared it; a call that left the list alone would give
    // {999}.
    std::vector<double> Read(int32_t position) {
        InTabStopArr list;
        Fill(list, {{u"", 999, 0, 0, 0}});
        EXPECT_EQ(InTextDocUtils::GetTabStops(UIDRef(db, story), position, 0, list), 0);
        return Positions(list);
    }

    // Member order matters here. The default character is saved before the host and document are
    // made, host must exist before db asks it for a document, and the destructor body writes the
    // character back before any of them is destroyed.
    const int32_t defaultChar = TabStop::tl_DefaultAlignChar;
    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("tabs");
    UID story = kInvalidUID;
    int styles = 0;
};

TEST(InTextUtilsTabStopsTest, TheParagraphsOwnStopsComeBeforeItsStylesAndBasedOnStylesDoNotCount) {
    {
        TabStory t;
        EXPECT_EQ(t.Read(1), std::vector<double>{});
        t.StyleWithStops({{u"", 36, 0, '.', 0}, {u"", 72, 1, '.', 0}});
        EXPECT_EQ(t.Read(1), (std::vector<double>{36, 72}));
        InTabStopArr own;
        Fill(own, {{u".", 20, 2, '.', 0}});
        // The range 0 to 3 touches the first paragraph alone. Position 1 goes from {36, 72} to
        // {20}, so the paragraph's own table replaces the style's stops and is not merged with
        // them, while position 5 still reads the style's.
        ASSERT_EQ(InTextDocUtils::ApplyTabStops(UIDRef(t.db, t.story), 0, 3, own), 0);
        EXPECT_EQ(t.Read(1), std::vector<double>{20});
        EXPECT_EQ(t.Read(5), (std::vector<double>{36, 72}));
        // An empty list is an empty table of the paragraph's own, hiding the style's.
        InTabStopArr none;
        ASSERT_EQ(InTextDocUtils::ApplyTabStops(UIDRef(t.db, t.story), 4, 7, none), 0);
        EXPECT_EQ(t.Read(5), std::vector<double>{});
    }
    // The block above has already ended the first story, so this one begins with its own document
    // and the default character restored.
    TabStory t;
    // The stop at 50 exists just in the base style. The applied style is based on it but holds no
    // stops, and the read comes back empty, so the lookup ends at the applied style and does not
    // climb to its base.
    const UID base = t.StyleWithStops({{u"", 50, 0, '.', 0}}, kInvalidUID, false);
    t.StyleWithStops({}, base);
    EXPECT_EQ(t.Read(1), std::vector<double>{});
}

TEST(InTextUtilsTabStopsTest, AppliedStopsReadBackUnchangedAndTheCharacterAlignedOnesCharacterCarriesOver) {
    TabStory t;
    InTabStopArr list;
    Fill(list, {{u"", 12.5, 3, ',', 4}, {u"-.", 40.25, 1, '.', 0}, {u"", 80, 3, ':', 0}, {u"_", 90, 2, '.', 7}});
    ASSERT_EQ(InTextDocUtils::ApplyTabStops(UIDRef(t.db, t.story), 0, 7, list), 0);
    InTabStopArr read;
    ASSERT_EQ(InTextDocUtils::GetTabStops(UIDRef(t.db, t.story), 5, 0, read), 0);
    ASSERT_EQ(read.GetCount(), 4);
    // Alignment 3 marks the stops whose character carries on. The first sets ',', so the second,
    // applied with '.', reads back as ','. The third sets ':', and the fourth turns from '.' to
    // ':'. Leader, position, alignment and extra come back as they were applied.
    const Stop expected[] = {
        {u"", 12.5, 3, ',', 4}, {u"-.", 40.25, 1, ',', 0}, {u"", 80, 3, ':', 0}, {u"_", 90, 2, ':', 7}};
    for (int32_t i = 0; i < 4; ++i) {
        const InTabStop *s = read.GetAt(i);
        EXPECT_EQ(s->leader, ZTWString(expected[i].leader)) << i;
        EXPECT_EQ(s->position, expected[i].position) << i;
        EXPECT_EQ(s->alignment, expected[i].alignment) << i;
        EXPECT_EQ(s->alignOnChar, expected[i].character) << i;
        EXPECT_EQ(s->tbidef, expected[i].extra) << i;
    }
    // Applying what was read changes nothing.
    ASSERT_EQ(InTextDocUtils::ApplyTabStops(UIDRef(t.db, t.story), 0, 7, read), 0);
    // The carried characters are now in the applied list itself, so a second round has nothing
    // left to alter. This read is at 1, in the first paragraph, where the earlier one was at 5, so
    // both paragraphs are covered.
    InTabStopArr again;
    ASSERT_EQ(InTextDocUtils::GetTabStops(UIDRef(t.db, t.story), 1, 0, again), 0);
    ASSERT_EQ(again.GetCount(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(*again.GetAt(i), *read.GetAt(i)) << i;
}

TEST(InTextUtilsTabStopsTest, ARefusedCommandGivesItsCodeAndAMissingStoryChangesNothing) {
    TabStory t;
    InTabStopArr list;
    Fill(list, {{u"", 10, 0, '.', 0}});
    // Makes the command of this class report failure. The expected code is built from two halves:
    // (9 << 16) | 5 is 589829, or 0x90005.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_7F136B, kFailure);
    EXPECT_EQ(InTextDocUtils::ApplyTabStops(UIDRef(t.db, t.story), 0, 3, list), (9 << 16) | 5);
    // The result is set on the processor that Get returns, not on this story, so it has to be put
    // back before other commands of the class run. The read after it shows that the refused
    // command left no stops behind.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_7F136B, kSuccess);
    EXPECT_EQ(t.Read(1), std::vector<double>{});
    // A story id or database that is missing counts as nothing to do: the call answers 0 and not
    // an error code.
    EXPECT_EQ(InTextDocUtils::ApplyTabStops(UIDRef(t.db, kInvalidUID), 0, 3, list), 0);
    EXPECT_EQ(InTextDocUtils::ApplyTabStops(UIDRef(nullptr, t.story), 0, 3, list), 0);
}

} // namespace in_text_utils_tab_stops_test
