/*
 * Checks how styles and local attributes are kept as runs along the strands of a story, and how
 * those runs follow inserts, deletes, undo, redo and saving. StyledStory makes a document with one
 * story and sends it style and text commands, each of which is one undo step. Runs and FontRuns
 * read a strand back by asking at a position and jumping ahead by the remaining length they get,
 * so a test can compare the whole story with a short list. Positions count from 0 and include the
 * story's end character.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace text_style_strands_test {

using hostsim::HostText;
using testsupport::HostDriver;

// Owns the host together with the document, so each test works on a story of its own. After the
// document is closed doc must not be used, but story still names the same story in the reopened
// file.
struct StyledStory {
    explicit StyledStory(const char16_t *text = u"abcdefgh") {
        doc = host.NewDocument("strands");
        story = host.StoryOf(doc, host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 60, 36)));
        // A fatal assertion can't be used in a constructor, so a failure here is recorded and the
        // test goes on.
        EXPECT_TRUE(HostText::SetPrimaryText(doc, story, text));
    }
    // Takes a start and a count, unlike Run, which takes a start and an end. A maker that gives no
    // command counts as kFailure, so callers see a refusal the same way whether it comes when the
    // command is made or when it is processed.
    ErrorCode Apply(int32_t start, int32_t count, UID style, ClassID strand) {
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(doc->Instantiate(story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> command(
            commands ? commands->CreateApplyStyleCommand(start, count, style, strand, 1, 0, 0) : nullptr);
        return command ? CmdUtils::ProcessCommand(command.get()) : kFailure;
    }
    // The (style, remaining length) at every position of the story's text on the strand.
    static std::vector<std::pair<UID, int32_t>> Runs(IDataBase *db, UID story, ClassID strand) {
        // The database is a parameter and the function static so that a reopened document can be
        // read as well as the one in doc.
        InterfacePtr<IStoryTextStore> text(
            static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
        InterfacePtr<IStoryStyleRuns> reader(
            static_cast<IStoryStyleRuns *>(text->QueryStrand(strand, IStoryStyleRuns::kDefaultIID)));
        std::vector<std::pair<UID, int32_t>> runs;
        // Without a reader for the strand the loop doesn't start and the list is empty.
        for (int32_t p = 0; reader && p < text->TotalLength();) {
            int32_t length = 0;
            const UID style = reader->GetStyleAt(p, length);
            runs.emplace_back(style, length);
            // A length of 0 would leave p where it is and loop forever. The pair is already in the
            // list, so the comparison in the test shows where the reading stopped.
            if (length <= 0)
                break;
            p += length;
        }
        return runs;
    }
    // Inserts when start equals end and text is given; deletes the characters from start up to but
    // not including end when inserted is null, in which case the text data of the command is left
    // alone.
    ErrorCode Run(ClassID cls, int32_t start, int32_t end, const char16_t *inserted) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        cmd->SetItemList(HostDriver::List(doc, {story}));
        InterfacePtr<ITextSpanValue>(cmd.get(), ITextSpanValue::kDefaultIID)->Set(start, end, 0);
        if (inserted)
            InterfacePtr<ITextInsertCmdData>(cmd.get(), ITextInsertCmdData::kDefaultIID)
                ->SetText(WideStringConstPtr(new WideString(inserted, -1)));
        return CmdUtils::ProcessCommand(cmd.get());
    }
    HostDriver host;
    IDataBase *doc = nullptr;
    UID story = kInvalidUID;
};

using RunList = std::vector<std::pair<UID, int32_t>>;

TEST(TextStyleStrandsTest, StylesOfEachStrandGiveTheirRunsAndRefuseRangesOutsideTheText) {
    StyledStory t; // "abcdefgh" and the end character: 9 characters
    // Text without a style is still a run: one of kInvalidUID over all 9 characters.
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_235), (RunList{{kInvalidUID, 9}}));
    ASSERT_EQ(t.Apply(2, 3, 40, hostid::kClass_235), kSuccess);
    // The range may cover the end character, and the style on this strand leaves the runs of the
    // other one as they were.
    ASSERT_EQ(t.Apply(0, 9, 50, hostid::kClass_236), kSuccess);
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_235),
              (RunList{{kInvalidUID, 2}, {40, 3}, {kInvalidUID, 4}}));
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_236), (RunList{{50, 9}}));
    // The remaining length is counted from the position asked, not from the run's start.
    InterfacePtr<IStoryTextStore> text(
        static_cast<IStoryTextStore *>(t.doc->Instantiate(t.story, IStoryTextStore::kDefaultIID)));
    InterfacePtr<IStoryStyleRuns> reader(
        static_cast<IStoryStyleRuns *>(text->QueryStrand(hostid::kClass_235, IStoryStyleRuns::kDefaultIID)));
    int32_t length = -1;
    // The run covers positions 2 to 4, so from position 3 there are 5 - 3 = 2 characters left.
    EXPECT_EQ(reader->GetStyleAt(3, length), 40u);
    EXPECT_EQ(length, 2);
    // Position 9 is just past the last character, and asking there gives no style and length 0
    // rather than the last run.
    EXPECT_EQ(reader->GetStyleAt(9, length), kInvalidUID);
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(InterfacePtr<IPMUnknown>(text->QueryStrand(hostid::kClass_234, IStoryStyleRuns::kDefaultIID)));
    // Each entry breaks one rule: 8 + 2 = 10 goes past the 9 characters, the start is negative,
    // the count is 0, or the strand has no style runs. The runs are compared afterwards to show
    // that a refused command leaves nothing behind.
    struct Bad {
        int32_t start, count;
        ClassID strand;
    } bad[] = {{8, 2, hostid::kClass_235},
               {-1, 2, hostid::kClass_235},
               {0, 0, hostid::kClass_235},
               {0, 2, hostid::kClass_234}};
    for (const Bad &b : bad)
        EXPECT_NE(t.Apply(b.start, b.count, 60, b.strand), kSuccess) << b.start << " " << b.count;
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_235),
              (RunList{{kInvalidUID, 2}, {40, 3}, {kInvalidUID, 4}}));
}

TEST(TextStyleStrandsTest, StylesMoveWithInsertsAndDeletesAreUndoneAndComeBackSaved) {
    StyledStory t;
    testsupport::TempFolder folder("strands");
    ASSERT_EQ(t.Apply(2, 3, 40, hostid::kClass_235), kSuccess); // "cde"
    // Inserted text takes the style before it; at the start the one after it.
    ASSERT_EQ(t.Run(hostid::kClass_21A, 3, 3, u"XY"), kSuccess); // "abcXYdefgh"
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_235),
              (RunList{{kInvalidUID, 2}, {40, 5}, {kInvalidUID, 4}}));
    ASSERT_EQ(t.Run(hostid::kClass_21A, 2, 2, u"-"), kSuccess); // "ab-cXYdefgh": before it "b"
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_235),
              (RunList{{kInvalidUID, 3}, {40, 5}, {kInvalidUID, 4}}));
    // Takes "b-cX" out of "ab-cXYdefgh". The unstyled run shrinks from 3 to 1 and the styled one
    // from 5 to 3, leaving "Yde" in style 40.
    ASSERT_EQ(t.Run(hostid::kClass_217, 1, 5, nullptr), kSuccess); // "aYdefgh"
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"aYdefgh\r");
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_235),
              (RunList{{kInvalidUID, 1}, {40, 3}, {kInvalidUID, 4}}));
    // The first undo brings back the deleted characters with their styles, not just the text.
    ASSERT_TRUE(t.host.Undo(t.doc));
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_235),
              (RunList{{kInvalidUID, 3}, {40, 5}, {kInvalidUID, 4}}));
    // Two undos take back the inserts of "-" and "XY", the third the style, so four commands need
    // four undos in all.
    ASSERT_TRUE(t.host.Undo(t.doc));
    ASSERT_TRUE(t.host.Undo(t.doc));
    ASSERT_TRUE(t.host.Undo(t.doc)); // the style itself
    EXPECT_EQ(StyledStory::Runs(t.doc, t.story, hostid::kClass_235), (RunList{{kInvalidUID, 9}}));
    // Only the style is redone, so the saved story is "abcdefgh" with "cde" in style 40.
    ASSERT_TRUE(t.host.Redo(t.doc));
    const std::string path = folder.Local("strands.vdoc");
    ASSERT_TRUE(t.host.SaveAs(t.doc, path));
    ASSERT_TRUE(t.host.Close(t.doc));
    std::string error;
    IDataBase *back = t.host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(StyledStory::Runs(back, t.story, hostid::kClass_235),
              (RunList{{kInvalidUID, 2}, {40, 3}, {kInvalidUID, 4}}));
}

// Text inserted without attributes of its own takes those at the insertion point: inside a
// paragraph the character's before it, at a paragraph's start (the story's or after a paragraph
// end, whose own attributes may be another paragraph's) the paragraph's first character's. A
// placeholder's text replaced from its start so keeps its face.
TEST(TextStyleStrandsTest, InsertedTextTakesTheAttributesAtTheInsertionPoint) {
    // The positions refer to the story before the insert: 3 is "c", the first character after the
    // paragraph end, 5 is "e", and 2 is the paragraph end itself. In the first case the character
    // before has no style, so 40 can only come from the one after.
    struct Case {
        const char *name;
        int32_t at;
        UID taken;
    } cases[] = {{"AtAParagraphsStart", 3, 40},
                 {"InsideAParagraph", 5, 40},
                 {"AtTheStorysStart", 0, 50},
                 {"AfterAParagraphsLastCharacter", 2, 50}};
    for (const Case &c : cases) {
        // A new story for each case keeps one insert from shifting the positions of the next.
        StyledStory t(u"ab\rcdef"); // and the end character: 8 characters
        // "ab" in 50, the paragraph end in none, "cdef" in 40.
        ASSERT_EQ(t.Apply(0, 2, 50, hostid::kClass_235), kSuccess);
        ASSERT_EQ(t.Apply(3, 4, 40, hostid::kClass_235), kSuccess);
        ASSERT_EQ(t.Run(hostid::kClass_21A, c.at, c.at, u"XY"), kSuccess) << c.name;
        InterfacePtr<IStoryTextStore> text(
            static_cast<IStoryTextStore *>(t.doc->Instantiate(t.story, IStoryTextStore::kDefaultIID)));
        InterfacePtr<IStoryStyleRuns> reader(
            static_cast<IStoryStyleRuns *>(text->QueryStrand(hostid::kClass_235, IStoryStyleRuns::kDefaultIID)));
        ASSERT_TRUE(reader);
        // The new text stands in front of what was at c.at, so "X" is at c.at and "Y" right after
        // it. Both are checked, since a style could reach only one of them.
        for (int32_t p = c.at; p < c.at + 2; ++p) {
            int32_t length = 0;
            EXPECT_EQ(reader->GetStyleAt(p, length), c.taken) << c.name << " at " << p;
        }
    }
}

// A font attribute of the class naming the family UID, in a list of its own.
AttributeBossList FontList(ClassID cls, UID family) {
    InterfacePtr<IAttrResourceUIDValue> font(static_cast<IAttrResourceUIDValue *>(
        GetObjectModelInstance()->CreateObject(cls, IAttrResourceUIDValue::kDefaultIID)));
    // A function that returns a value can't use a fatal assertion, so a failed creation is
    // recorded here and an empty list is returned.
    EXPECT_TRUE(font);
    AttributeBossList list;
    if (font) {
        font->SetUIDValue(family);
        list.ApplyAttribute(font.get(), cls);
    }
    return list;
}

// (length, the family UID of each of the two classes, kInvalidUID when absent) run by run.
std::vector<std::vector<int32_t>> FontRuns(IDataBase *db, UID story) {
    InterfacePtr<IStoryTextStore> text(
        static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)));
    InterfacePtr<IStoryStyleRuns> reader(
        static_cast<IStoryStyleRuns *>(text->QueryStrand(hostid::kClass_235, IStoryStyleRuns::kDefaultIID)));
    std::vector<std::vector<int32_t>> runs;
    for (int32_t p = 0; reader && p < text->TotalLength();) {
        int32_t length = 0;
        // Stops without adding a row when there is no list, so a gap shows as fewer runs than
        // expected.
        const AttributeBossList *list = reader->GetOverridesAt(p, length);
        if (!list || length <= 0)
            break;
        std::vector<int32_t> run{length};
        // The order of the classes fixes the columns: a row {2, 70, 80} is 2 characters with
        // family 70 for 0x1B2B and 80 for 0x4233.
        for (const ClassID cls : {ClassID(0x1B2B), ClassID(0x4233)}) {
            InterfacePtr<IAttrResourceUIDValue> font(
                static_cast<IAttrResourceUIDValue *>(list->QueryByClassID(cls, IAttrResourceUIDValue::kDefaultIID)));
            run.push_back(font ? static_cast<int32_t>(font->GetUIDValue()) : 0);
        }
        runs.push_back(run);
        p += length;
    }
    return runs;
}

TEST(TextStyleStrandsTest, LocalAttributesAddToWhatEachCharacterHasAndMoveWithTheText) {
    StyledStory t; // 9 characters
    testsupport::TempFolder folder("overrides");
    // The range runs from start up to but not including end, so (1, 5) covers 4 characters. A
    // maker that gives no command is reported as kFailure, like in Apply.
    auto command = [&](int32_t start, int32_t end, const AttributeBossList &list, ClassID strand) {
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(t.doc->Instantiate(t.story, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(start, end), list, strand));
        return apply ? CmdUtils::ProcessCommand(apply.get()) : kFailure;
    };
    using Runs = std::vector<std::vector<int32_t>>;
    EXPECT_EQ(FontRuns(t.doc, t.story), (Runs{{9, 0, 0}}));
    ASSERT_EQ(command(1, 5, FontList(0x1B2B, 70), hostid::kClass_235), kSuccess);
    // 70 lies on positions 1 to 4 and this puts 80 on 3 to 6. The two classes don't displace each
    // other, so positions 3 and 4 carry both and the story falls into five runs.
    ASSERT_EQ(command(3, 7, FontList(0x4233, 80), hostid::kClass_235), kSuccess);
    EXPECT_EQ(FontRuns(t.doc, t.story), (Runs{{1, 0, 0}, {2, 70, 0}, {2, 70, 80}, {2, 0, 80}, {2, 0, 0}}));
    // The same class replaces the one there.
    ASSERT_EQ(command(0, 2, FontList(0x1B2B, 71), hostid::kClass_235), kSuccess);
    EXPECT_EQ(FontRuns(t.doc, t.story), (Runs{{2, 71, 0}, {1, 70, 0}, {2, 70, 80}, {2, 0, 80}, {2, 0, 0}}));
    // The first range ends past the 9 characters, the second is empty and the third starts before
    // the text.
    for (const auto &[start, end] : {std::pair{8, 10}, std::pair{3, 3}, std::pair{-1, 2}})
        EXPECT_NE(command(start, end, FontList(0x1B2B, 72), hostid::kClass_235), kSuccess) << start;
    EXPECT_NE(command(0, 2, FontList(0x1B2B, 72), hostid::kClass_234), kSuccess);
    ASSERT_EQ(t.Run(hostid::kClass_217, 2, 4, nullptr), kSuccess); // one run of "70" goes, half of "70, 80"
    EXPECT_EQ(FontRuns(t.doc, t.story), (Runs{{2, 71, 0}, {1, 70, 80}, {2, 0, 80}, {2, 0, 0}}));
    // Two undos take back the delete and the attribute 71. The refused commands between them left
    // no undo step, or the runs would not be back at the five of before.
    ASSERT_TRUE(t.host.Undo(t.doc));
    ASSERT_TRUE(t.host.Undo(t.doc));
    EXPECT_EQ(FontRuns(t.doc, t.story), (Runs{{1, 0, 0}, {2, 70, 0}, {2, 70, 80}, {2, 0, 80}, {2, 0, 0}}));
    const std::string path = folder.Local("overrides.vdoc");
    ASSERT_TRUE(t.host.SaveAs(t.doc, path));
    ASSERT_TRUE(t.host.Close(t.doc));
    std::string error;
    IDataBase *back = t.host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    // The attributes are found under the old story UID in the reopened document, with both classes
    // still on the shared run.
    EXPECT_EQ(FontRuns(back, t.story), (Runs{{1, 0, 0}, {2, 70, 0}, {2, 70, 80}, {2, 0, 80}, {2, 0, 0}}));
}

} // namespace text_style_strands_test
