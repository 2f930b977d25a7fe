// Colour usage of a host story "Hello snapshot world": colours set on words, in styles, in a
// table's cells, and in the story of a frame anchored in the text.
#include <gtest/gtest.h>

#include "base/core/container/LBArray2.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Memory.h"
#include "tests/host/StoryRangeDoc.h"

namespace in_text_utils_color_usage_test {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;
constexpr int32_t kFillColour = 0x1B01;
constexpr int32_t kFillTint = 0x1B41;

// Blue and Black are in names, red is not, so blue is a listed colour and red a foreign one. The
// levels the tests expect are 0 for no colour, 1 for listed colours alone and 2 as soon as
// something foreign counts. The swatches are made in doc, which comes from the base class and
// therefore exists before these members are initialised.
struct ColourDoc : hosttest::StoryRangeDoc {
    UID red = hostsim::Swatches::AddColor(doc, u"Red", 5, {1.0, 0.0, 0.0});
    UID blue = hostsim::Swatches::AddColor(doc, u"Blue", 5, {0.0, 0.0, 1.0});
    LBArray2 names;
    ColourDoc() {
        EXPECT_EQ(names.Add(u"Black", 0), 0);
        EXPECT_EQ(names.Add(u"Blue", 0), 0);
    }
    // The level starts at -1, so a call that succeeds without writing it cannot pass for level 0.
    // Leaving out s means the fixture's own story.
    int32_t Level(UID s = kInvalidUID) {
        int32_t level = -1;
        EXPECT_EQ(InTextDocUtils::GetStoryColorUsage(Ref(s == kInvalidUID ? story : s), names, level), 0);
        return level;
    }
    // Hands out a heap object: a caller that keeps the pointer has to delete it, as ApplyColour
    // does. It stays null if the read writes nothing.
    IxAttribute *Colour(UID swatch) {
        IxAttribute *a = nullptr;
        EXPECT_EQ(InDocUtils::ReadSwatch(UIDRef(doc, swatch), a, kFillColour), 0);
        return a;
    }
    // Turns the framework attribute into a host attribute list and applies that by command to
    // start..end, with end exclusive. A failed ASSERT leaves just this function, so ApplyColour
    // still gets to its delete.
    void Apply(UID s, int32_t start, int32_t end, const IxAttribute &a, ClassID strand) {
        InterfacePtr<IStyleTablesHolder> prefs(
            static_cast<IStyleTablesHolder *>(doc->Instantiate(doc->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
        AttributeBossList list;
        ASSERT_EQ(InTextDocUtils::ApplyTextAttributes(list, a, doc, prefs.get(), nullptr, nullptr), 0);
        // One framework attribute has to become exactly one host attribute; with an empty list the
        // command would have no colour to set and the level checks would mislead.
        ASSERT_EQ(list.CountBosses(), 1);
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(doc->Instantiate(s, ITextCommandMaker::kDefaultIID)));
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(RangeData(start, end), list, strand));
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    }
    void ApplyColour(int32_t start, int32_t end, UID swatch, UID s = kInvalidUID) {
        IxAttribute *a = Colour(swatch);
        ASSERT_NE(a, nullptr);
        Apply(s == kInvalidUID ? story : s, start, end, *a, kCharacterStrand);
        delete a;
    }
    // The tint is a percentage here, unlike SetCellFill below, which takes a fraction.
    void ApplyTint(int32_t start, int32_t end, double tint) {
        IxAttributeDouble a(kFillTint);
        a.SetValue(tint);
        Apply(story, start, end, a, kCharacterStrand);
    }
};

TEST(InTextUtilsColorUsageTest, TheStorysLevelFollowsTheColoursOfItsWords) {
    ColourDoc d;
    // No coloured attribute anywhere.
    EXPECT_EQ(d.Level(), 0);
    // A listed colour on "snapshot".
    d.ApplyColour(6, 14, d.blue);
    EXPECT_EQ(d.Level(), 1);
    // A full tint changes nothing; half a tint on "world" counts as foreign.
    d.ApplyTint(15, 20, 100.0);
    EXPECT_EQ(d.Level(), 1);
    // "world" has no colour of its own, so the tint alone lifts the level. Blue on "snapshot"
    // would still give 1, and the highest level found is the story's.
    d.ApplyTint(15, 20, 50.0);
    EXPECT_EQ(d.Level(), 2);
}

TEST(InTextUtilsColorUsageTest, AForeignColourOfAParagraphStyleHiddenByTheOverridesDoesNotCount) {
    ColourDoc d;
    InTextStyle style;
    style.name = u"Alarm";
    style.baseStyleName = InStyleUtils::GetNoParagraphStyleName();
    style.isParagraphStyle = 1;
    ASSERT_EQ(style.charAttributes.Add(d.Colour(d.red)), 0);
    // Only the database is known at first; PutTextStyle fills in the UID of the new style, which
    // the command below applies.
    UIDRef alarm(d.doc, kInvalidUID);
    ASSERT_EQ(InStyleUtils::PutTextStyle(UIDRef(d.doc, d.doc->GetRootUID()), style, 1, 0, nullptr, alarm), 0);
    InterfacePtr<ITextCommandMaker> commands(
        static_cast<ITextCommandMaker *>(d.doc->Instantiate(d.story, ITextCommandMaker::kDefaultIID)));
    InterfacePtr<ICommand> apply(commands->CreateApplyStyleCommand(0, 20, alarm.GetUID(), kParagraphStrand, 1, 0, 0));
    ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    // No character has an override yet, so this 2 comes from the style alone.
    EXPECT_EQ(d.Level(), 2);
    // Blue over the whole paragraph hides the style's red.
    d.ApplyColour(0, 21, d.blue);
    EXPECT_EQ(d.Level(), 1);
}

TEST(InTextUtilsColorUsageTest, ATablesCellsCountForTheStoryAndTheTableAlone) {
    ColourDoc d;
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 12};
    spec.colWidths = {30, 30};
    spec.cellTexts = {u"a1", u"b1", u"a2", u"b2"};
    const UID table = hostsim::HostTables::CreateTable(d.doc, d.story, 6, spec);
    ASSERT_NE(table, kInvalidUID);
    int32_t status = -1;
    ASSERT_EQ(InTableDocUtils::ScanTableAttributes(d.Ref(table), d.names, status), 0);
    // A new table has no colours of its own that count, neither for its own scan nor for the story
    // around it.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(d.Level(), 0);

    IxUIDRef cellStory;
    int32_t first = 0, last = 0, length = 0;
    // Cell text lies in the story's own index space, so first can be passed on as a story position
    // to SetCellFill and to ApplyColour.
    ASSERT_EQ(InTableDocUtils::GetCellTextRange(d.Ref(table), 1, 1, cellStory, first, last, length), 0);
    // A listed fill at full tint, then the same fill at 40 %.
    ASSERT_EQ(InTableDocUtils::SetCellFill(d.Ref(d.story), first, ZTWString(u"Blue"), 1.0), 0);
    ASSERT_EQ(InTableDocUtils::ScanTableAttributes(d.Ref(table), d.names, status), 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(d.Level(), 1);
    ASSERT_EQ(InTableDocUtils::SetCellFill(d.Ref(d.story), first, ZTWString(u"Blue"), 0.4), 0);
    ASSERT_EQ(InTableDocUtils::ScanTableAttributes(d.Ref(table), d.names, status), 0);
    // Blue is still a listed name; it is the partial tint that turns 1 into 2.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(d.Level(), 2);

    // A foreign colour in a cell's text counts for the table, not through the cell's attributes.
    ColourDoc e;
    // A second document keeps the cell fill set above out of the result, so a status of 2 can come
    // just from the text colour.
    const UID other = hostsim::HostTables::CreateTable(e.doc, e.story, 6, spec);
    ASSERT_EQ(InTableDocUtils::GetCellTextRange(e.Ref(other), 0, 1, cellStory, first, last, length), 0);
    // All cell texts of the spec are two characters long, so first + 2 covers the whole text of
    // whichever cell was asked for.
    e.ApplyColour(first, first + 2, e.red);
    ASSERT_EQ(InTableDocUtils::ScanTableAttributes(e.Ref(other), e.names, status), 0);
    EXPECT_EQ(status, 2);
}

TEST(InTextUtilsColorUsageTest, AnOwnedItemRunIsOneItemTakingTheWholeRun) {
    ColourDoc d;
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 12};
    spec.colWidths = {30};
    spec.cellTexts = {u"x", u"y"};
    ASSERT_NE(hostsim::HostTables::CreateTable(d.doc, d.story, 6, spec), kInvalidUID);
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(d.doc->Instantiate(d.story, IStoryTextStore::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> owned(
        static_cast<IOwnedItemRuns *>(model->QueryStrand(0x208, IOwnedItemRuns::kDefaultIID)));
    // Without the strand the cases below would check nothing about the anchor, so the test stops
    // here.
    ASSERT_TRUE(owned);
    // The anchor takes its two row characters at 6 and 7.
    struct Case {
        int32_t start, end, result;
    } cases[] = {{6, 8, 1}, {6, 7, 0}, {5, 8, 0}, {0, 5, 0}, {6, 9, 0}};
    // The range must match the anchor's run exactly: 6..7 cuts it short, 5..8 and 6..9 each take
    // one character too many, and 0..5 holds no anchor.
    for (const Case &c : cases)
        EXPECT_EQ(InTextDocUtils::IsOwnedItemRun(d.doc, c.start, c.end, owned.get()), c.result)
            << c.start << ".." << c.end;
}

} // namespace in_text_utils_color_usage_test
