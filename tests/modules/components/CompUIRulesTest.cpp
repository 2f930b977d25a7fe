// The interactive components' rules without a host: which arrange moves keep every component's
// page items together, where dropped components and templates go, the settings read at login, and
// the enable and OK rules of the edit dialog's general page.
#include "app/contracts/IModCompUI.h"
#include "app/core/ModuleMakerSlots.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/compui/CompArtAssignListBoxData.h"
#include "modules/compui/CompDropPoints.h"
#include "modules/compui/CompGeneralRules.h"
#include "modules/compui/CompZOrderCheck.h"
#include "modules/compui/ModCompUI.h"
#include "plugin/VeskStartup.h"
#include "tests/modules/support/CentralConfigFixture.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace comp_ui_rules_test {

using Key = CompZOrderCheck::Key;

// Siblings from the back written as letters: '.' an item without slug, 'a'..'z' the component
// with that key; upper case marks a moved item.
struct Stack {
    // Index 0 is the backmost item. Items of one component carry equal keys, and a default Key
    // stands for an item that belongs to none.
    std::vector<Key> keys;
    // Parallel to keys: moved[i] belongs to keys[i], so both need the same length and order.
    std::vector<bool> moved;
};

// Each character adds one entry to both vectors, which keeps them aligned. For example ",aA" gives
// the keys unset, {1, 7}, {1, 7} and the moved flags true, false, true.
Stack Parse(const std::string &text) {
    Stack stack;
    for (char c : text) {
        const bool moved = c >= 'A' && c <= 'Z';
        const char lower = moved ? static_cast<char>(c - 'A' + 'a') : c;
        // Both '.' and ',' give an unset key; they differ only in the moved flag below. Letters
        // count from 1, so 'a' is {1, 7} and 'b' is {2, 7}. The second part is the same for every
        // letter, so two letters differ by the first part alone.
        stack.keys.push_back(lower == '.' || lower == ',' ? Key{} : Key{lower - 'a' + 1, 7});
        // A comma has no upper case, so it needs its own test to count as moved.
        stack.moved.push_back(moved || c == ',');
    }
    return stack;
}

// One arrange command applied to one stack, with the verdict and the item that the check is
// expected to blame.
struct ZCase {
    const char *name;
    const char *stack; // ',' is a moved item without slug
    // As the case names use it: 1 to the front, 2 one step forward, 3 to the back, 4 one step
    // backward.
    int32_t code;
    int32_t allowed;
    // Index from the back of the item that is blamed, or -1 when the move is allowed. In every
    // refused case here it is a moved item; for "AAbb" it is 1, the upper of the two moved ones.
    int32_t offending;
};

// A move is refused when the resulting order would tear a component apart, be it the moved one or
// one that is crossed. Forward, "aAb" would become a, b, a and split the moved component, while
// ",aa." would put the plain item between the two a's. ",a." is fine because a component of one
// item has no inside. Plain items may be separated freely.
TEST(CompZOrderCheckTest, OnlyMovesThatKeepAComponentsRunWholeAreAllowed) {
    const std::vector<ZCase> cases = {
        {"one frame of a three-frame component to the front, another component above", "aAabb", 1, 0, 1},
        {"the same frame to the front while its component is the top run", "bbaAa", 1, 1, -1},
        {"the whole component to the front", "AAAbb", 1, 1, -1},
        {"a plain item to the front over a component", ",aab", 1, 1, -1},
        {"a plain item forward across a one-item component", ",a.", 2, 1, -1},
        {"a plain item forward across a two-item component", ",aa.", 2, 0, 0},
        {"forward inside its own component", "Aab", 2, 1, -1},
        {"the top frame of a component forward, out of it", "aAb", 2, 0, 1},
        {"the whole component forward over a plain item", "AA.", 2, 1, -1},
        {"the whole component forward into another component", "AAbb", 2, 0, 1},
        {"backward inside its own component", "baA", 4, 1, -1},
        {"the bottom frame of a component backward, out of it", "bAa", 4, 0, 1},
        {"a plain item backward across a two-item component", "aa,", 4, 0, 2},
        {"a plain item backward across a one-item component", ".a,", 4, 1, -1},
        {"one frame of a component to the back above another", "bbAa", 3, 0, 2},
        {"one frame of the bottom component to the back", "aAbb", 3, 1, -1},
        {"plain items that form one run count as one", "..,a", 1, 1, -1},
    };
    for (const ZCase &c : cases) {
        const Stack stack = Parse(c.stack);
        // 99 is neither an index in these stacks nor -1, so a check that leaves the output
        // untouched fails in allowed and refused cases alike.
        int32_t offending = 99;
        EXPECT_EQ(CompZOrderCheck::CheckComponentZOrder(stack.keys, stack.moved, c.code, offending), c.allowed)
            << c.name;
        EXPECT_EQ(offending, c.offending) << c.name;
    }
}

// A run is a stretch of neighbours with the same key. The step from {3, 1} to {3, 2} starts a new
// run although the first part stays the same, and the last {3, 1} does not join the earlier one,
// because other items lie between them. Neighbours without a key form a run as well.
TEST(CompZOrderCheckTest, RunsSplitAtEveryChangeOfKeyAndVariant) {
    const std::vector<Key> keys = {{}, {}, {3, 1}, {3, 1}, {3, 2}, {}, {3, 1}};
    const std::vector<CompZOrderCheck::Run> runs = CompZOrderCheck::SplitRuns(keys);
    // This has to stop the test on a mismatch, since the loop below indexes the five rows of
    // bounds by the number of runs.
    ASSERT_EQ(runs.size(), 5u);
    // First and last index of each run, both inclusive, so a run of one item has the same number
    // twice.
    const int32_t bounds[5][2] = {{0, 1}, {2, 3}, {4, 4}, {5, 5}, {6, 6}};
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, bounds[i][0]) << i;
        EXPECT_EQ(runs[i].last, bounds[i][1]) << i;
    }
    EXPECT_FALSE(runs[0].key.IsSet());
    EXPECT_EQ(runs[2].key.kavkey, 2);
}

TEST(CompDropPointsTest, DropsAreCentredOnThePointAndTemplatesStaggered) {
    // A stored layout of 200 x 100 and none at all, dropped at (300, 400).
    const ZTRealPoint stored = CompDropPoints::Centred(ZTRealPoint(300, 400), ZTRealRect(40, 60, 240, 160));
    // Half of the 200 x 100 size is taken off the point: 300 - 100 and 400 - 50. The rectangle's
    // own position, 40 and 60, has no influence.
    EXPECT_DOUBLE_EQ(stored.x, 200.0);
    EXPECT_DOUBLE_EQ(stored.y, 350.0);
    const ZTRealPoint none = CompDropPoints::Centred(ZTRealPoint(300, 400), ZTRealRect());
    // An empty rectangle is treated like a layout of 100 x 100, hence 300 - 50 and 400 - 50.
    EXPECT_DOUBLE_EQ(none.x, 250.0);
    EXPECT_DOUBLE_EQ(none.y, 350.0);

    // Three templates with an offset of 25: the outline grows by the offset of the last one.
    const std::vector<ZTRealPoint> sizes = {ZTRealPoint(100, 40), ZTRealPoint(60, 80), ZTRealPoint(50, 30)};
    // The expected outline reaches to the furthest edge once each template is shifted by its index
    // times 25. Across that is the largest of 100, 60 + 25 and 50 + 50, so 100; down it is the
    // largest of 40, 80 + 25 and 30 + 50, so 105.
    const ZTRealPoint size = CompDropPoints::StaggeredSize(sizes, 25);
    EXPECT_DOUBLE_EQ(size.x, 100.0);
    EXPECT_DOUBLE_EQ(size.y, 105.0);
    for (int32_t i = 0; i < 3; ++i) {
        // The outline as a whole is centred on the point, 300 - 50 and 400 - 52.5, and template i
        // then moves 25 * i along both axes from that corner. The size must therefore be the one
        // computed for the whole set, not that of a single template.
        const ZTRealPoint at = CompDropPoints::StaggeredPoint(ZTRealPoint(300, 400), size, 25, i);
        EXPECT_DOUBLE_EQ(at.x, 250.0 + 25 * i) << i;
        EXPECT_DOUBLE_EQ(at.y, 347.5 + 25 * i) << i;
    }
}

// Free fields sort by their field type: whole numbers by their digits alone, decimal numbers as
// numbers, dates as dates, the rest as texts.
TEST(CompArtAssignSortTest, FreeFieldsCompareByTheirFieldType) {
    // The same pair can sort differently by type: 2.5 comes before 10 as a decimal number (type 3)
    // but after it as text (type 1), where '2' is compared with '1'. Under type 4 the first of
    // February follows the fifteenth of January, which a text comparison would turn around. For
    // the types 2 and 3 an empty field equals 0.
    const struct {
        int32_t type;
        const char16_t *a;
        const char16_t *b;
        int32_t order; // the sign of the result
    } cases[] = {
        {2, u"1.200", u"1200", 0},
        {2, u"12a", u"12", 0},
        {6, u"9", u"10", -1},
        {2, u"", u"0", 0},
        {3, u"2.5", u"10", -1},
        {3, u"10", u"2.5", 1},
        {3, u"", u"0", 0},
        {1, u"2.5", u"10", 1},
        {4, u"01.02.2026", u"15.01.2026", 1},
        {5, u"15.01.2026", u"15.01.2026", 0},
        {0, u"Apple", u"Pear", -1},
    };
    for (const auto &c : cases) {
        const int32_t result = CompArtAssignListBoxData::CompareFieldTexts(c.type, ZTWString(c.a), ZTWString(c.b));
        // Only the sign of the result is fixed, not its size, so it is reduced to -1, 0 or 1
        // before the comparison.
        const int32_t sign = result < 0 ? -1 : result > 0 ? 1 : 0;
        EXPECT_EQ(sign, c.order) << "type " << c.type << ": " << ZTWString(c.a).GetLength() << " chars vs "
                                 << ZTWString(c.b).GetLength();
    }
    const ZTWString digits = CompArtAssignListBoxData::KeepDigits(ZTWString(u"No. 1.2-3a"));
    EXPECT_EQ(std::u16string(digits.GetText(), static_cast<size_t>(digits.GetLength())), u"123");
}

// The tolerance is a percentage of the diameter and is added once per side, then millimetres
// become points at 72 / 25.4. For "12.5 mm" and 10 that is 12.5 + 2 * 1.25 = 15 mm. Text without a
// leading number, or with the number 0, gives the error code.
TEST(ModCompUIRulesTest, AnArticlesDiameterGivesTheFrameSizeWithTheToleranceOnBothSides) {
    struct Case {
        const char16_t *value;
        int32_t tolerance;
        int32_t rc;
        double size;
    };
    const std::vector<Case> cases = {
        {u"4", 50, 0, 8 * 72 / 25.4},        // (4 + 4) mm, about 22.677 points
        {u"4", 0, 0, 4 * 72 / 25.4},         // no tolerance
        {u"12.5 mm", 10, 0, 15 * 72 / 25.4}, // the number at the start of the text
        {u"0", 50, 0x100037, 0.0},           // no size
        {u"", 50, 0x100037, 0.0},            // an empty field
        {u"about 4", 50, 0x100037, 0.0},     // no number at the start
    };
    for (const Case &c : cases) {
        // Starting at -1 shows that a refused value also sets the size to 0 instead of leaving the
        // caller's number in place.
        double size = -1;
        EXPECT_EQ(ModCompUI::ArticleFrameSize(ZTWString(c.value), c.tolerance, size), c.rc) << c.tolerance;
        EXPECT_NEAR(size, c.size, 1e-9);
    }
    // Checks one result against a written-out number, independent of the formula that the table
    // shares with the calculation.
    double size = 0;
    ASSERT_EQ(ModCompUI::ArticleFrameSize(ZTWString(u"4"), 50, size), 0);
    EXPECT_NEAR(size, 22.677, 0.001);
}

TEST(ModCompUIStartupTest, StartUpMakesTheModuleWithItsContract) {
    VeskStartup();
    // The slot is read between start-up and shutdown; the maker taken from it is still called
    // afterwards.
    ModuleMaker maker = ModCompUIMakerSlot.Get();
    VeskShutdown();
    ASSERT_NE(maker, nullptr);
    // The maker hands over a new module that the caller owns, so the smart pointer deletes it
    // through the base class.
    std::unique_ptr<ModVeskLayoutBase> made(maker());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetModuleId(), 1005);
    // The contract is reached from the base pointer by a run-time cast, which gives null if the
    // module does not implement it.
    EXPECT_NE(dynamic_cast<IModCompUI *>(made.get()), nullptr);
}

using ModCompUISettingsTest = modtest::CentralConfigFixture;

TEST_F(ModCompUISettingsTest, WithoutTheKeysTheStackingIsCheckedAndNothingSelected) {
    // Rows are section, key and value. One unrelated row is enough to make the configuration
    // readable while both keys are missing; with no rows at all, reading fails.
    Configure({{u"Other", u"x", u"1"}});
    ModCompUI module(&factory);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.IsSelectAfterPlacement(), 0);
    EXPECT_EQ(module.IsZOrderChecking(), 1);
    EXPECT_EQ(module.GetStickerCategories().GetCount(), 0);
}

TEST_F(ModCompUISettingsTest, SelectingAfterPlacementAndTheStackingCheckAreSwitchedByTheirKeys) {
    // Both values are the opposite of the defaults 0 and 1, so a setting that is not read at all
    // shows up.
    Configure(
        {{u"Components", u"SelectInDocumentAfterPlacement", u"1"}, {u"Components", u"EnableZOrderChecking", u"0"}});
    ModCompUI configured(&factory);
    ASSERT_EQ(configured.ReadConfiguration(), 0);
    EXPECT_EQ(configured.IsSelectAfterPlacement(), 1);
    EXPECT_EQ(configured.IsZOrderChecking(), 0);
}

TEST_F(ModCompUISettingsTest, BothSwitchesAreFlagsReadByTheirFirstLetter) {
    struct Case {
        const char16_t *value;
        int32_t select, zOrder;
    };
    // 0/N off, 1/J/Y on, any other text keeps the default (off and on).
    const Case cases[] = {{u"Y", 1, 1},  {u"J", 1, 1}, {u"yes", 1, 1}, {u"N", 0, 0},
                          {u"no", 0, 0}, {u"0", 0, 0}, {u"1", 1, 1},   {u"x", 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.value)));
        Configure({{u"Components", u"SelectInDocumentAfterPlacement", c.value},
                   {u"Components", u"EnableZOrderChecking", c.value}});
        ModCompUI module(&factory);
        ASSERT_EQ(module.ReadConfiguration(), 0);
        EXPECT_EQ(module.IsSelectAfterPlacement(), c.select);
        EXPECT_EQ(module.IsZOrderChecking(), c.zOrder);
    }
}

} // namespace comp_ui_rules_test

namespace comp_ui_rules_test {

TEST_F(ModCompUISettingsTest, AConfigurationThatCannotBeReadGivesTheManagersOwnCode) {
    // No rows: the central configuration is read from the session, which has none.
    ModCompUI module(&factory);
    const int32_t rc = module.ReadConfiguration();
    ZTWConfig *central = nullptr;
    const int32_t direct = ClientCentralConfigMgr(&factory).GetSection("VESK", central, 0);
    // Without this, two successful calls would also compare equal and the test would prove nothing
    // about how an error is passed on.
    ASSERT_NE(direct, 0);
    EXPECT_EQ(rc, direct);
    EXPECT_NE(rc, ZTErr::ALLOCERR);
}

} // namespace comp_ui_rules_test

namespace comp_ui_rules_test {

using Rules = CompGeneralRules;

// A new asset component showing image 5, named and with a category.
Rules::State NewAsset() {
    // The base state of the dialog tests: it passes every OK rule, so a case that changes one
    // thing shows the effect of that thing alone.
    Rules::State state;
    state.mode = Rules::ModeCreate;
    state.komtyps = 3;
    state.komlf1i = 5;
    state.komrakkeyi = 12;
    state.name = ZTWString(u"Roses");
    // "Tulips" is the taken name that the cases use to provoke or to excuse a duplicate; "Roses"
    // is free.
    state.existingNames = {ZTWString(u"Tulips")};
    state.typeButton = Rules::Asset;
    return state;
}

TEST(CompGeneralRulesTest, OkNeedsANameOfOneTo80CharactersASourceAFreeNameAndACategory) {
    struct Case {
        const char *name;
        // Changes a fresh copy of the base state, so the cases do not depend on each other or on
        // their order.
        void (*change)(Rules::State &);
        int32_t ok;
    };
    const std::vector<Case> cases = {
        {"as made", [](Rules::State &) {}, 1},
        {"empty name", [](Rules::State &s) { s.name = ZTWString(u""); }, 0},
        {"80 characters", [](Rules::State &s) { s.name = ZTWString(std::u16string(80, u'x').c_str()); }, 1},
        {"81 characters", [](Rules::State &s) { s.name = ZTWString(std::u16string(81, u'x').c_str()); }, 0},
        {"category <all>", [](Rules::State &s) { s.komrakkeyi = -1; }, 0},
        {"category <none>", [](Rules::State &s) { s.komrakkeyi = 0; }, 1},
        {"an asset without image or template", [](Rules::State &s) { s.komlf1i = 0; }, 0},
        {"a layout object with a template", [](Rules::State &s) { s.komtyps = 2, s.komlf1i = 0, s.komkypkeyi = 34; },
         1},
        {"the name of another component", [](Rules::State &s) { s.name = ZTWString(u"Tulips"); }, 0},
        {"editing keeps its own name",
         [](Rules::State &s) { s.mode = Rules::ModeEdit, s.name = s.openedName = ZTWString(u"Tulips"); }, 1},
        {"the asset button locked away", [](Rules::State &s) { s.locked = {Rules::LockType}; }, 0},
        {"limit texts without an asset template", [](Rules::State &s) { s.useLimitText = 1; }, 0},
        {"limit texts with an asset template",
         [](Rules::State &s) { s.useLimitText = 1, s.templateCounts[Rules::Asset] = 1; }, 1},
        {"read from the document onto the assigned component's own name",
         [](Rules::State &s) {
             // The duplicate is excused because komkeyi 9 picks the entry of assignList that bears
             // the same name, just as openedName excuses it while editing.
             s.mode = Rules::ModeReadFromDocument, s.komkeyi = 9, s.name = ZTWString(u"Tulips");
             s.assignList = {{0, ZTWString(u"<New component>")}, {9, ZTWString(u"Tulips")}};
         },
         1},
    };
    for (const Case &c : cases) {
        Rules::State state = NewAsset();
        c.change(state);
        EXPECT_EQ(Rules::IsOkEnabled(state), c.ok) << c.name;
        // The OK button asked for as a control has to give the same answer as the direct question.
        EXPECT_EQ(Rules::IsControlEnabled(state, Rules::Ok), c.ok) << c.name;
    }
}

TEST(CompGeneralRulesTest, ControlsFollowTheLockedFieldsTheModeAndTheElement) {
    struct Case {
        const char *name;
        void (*change)(Rules::State &);
        int32_t widget;
        int32_t enabled;
    };
    const std::vector<Case> cases = {
        {"copy text on an element of kind 2", [](Rules::State &s) { s.elementKindTwo = 1; }, Rules::CopyText, 0},
        {"copy text box elsewhere", [](Rules::State &) {}, Rules::CopyTextBox, 0},
        {"copy text box at every element", [](Rules::State &s) { s.copytextBoxesAtEveryElement = 1; },
         Rules::CopyTextBox, 1},
        {"logo not allowed",
         [](Rules::State &s) {
             // The kind of a logo is 5, which is not in this list, so its button is disabled.
             s.allowedTypes = {1, 2, 3};
         },
         Rules::Logo, 0},
        {"name locked", [](Rules::State &s) { s.locked = {Rules::LockName}; }, Rules::Name, 0},
        {"template while editing", [](Rules::State &s) { s.mode = Rules::ModeEdit; }, Rules::Template, 0},
        {"template while editing with limit texts",
         [](Rules::State &s) { s.mode = Rules::ModeEdit, s.useLimitText = 1; }, Rules::Template, 1},
        {"template of a logo while editing",
         [](Rules::State &s) { s.mode = Rules::ModeEdit, s.allowChangeTemplate = 1, s.komtyps = 5; }, Rules::Template,
         0},
        {"template read onto an existing component",
         [](Rules::State &s) { s.mode = Rules::ModeReadFromDocument, s.komkeyi = 9; }, Rules::Template, 0},
        {"local read onto an existing component",
         [](Rules::State &s) { s.mode = Rules::ModeReadFromDocument, s.komkeyi = 9; }, Rules::Local, 0},
        {"create in all variants without local", [](Rules::State &) {}, Rules::CreateInAllVariants, 0},
        {"create in all variants when local", [](Rules::State &s) { s.localChecked = 1; }, Rules::CreateInAllVariants,
         1},
        {"place in all variants from a template", [](Rules::State &s) { s.mode = Rules::ModeNewFromTemplate; },
         Rules::PlaceInAllVariants, 0},
        {"place in all variants of a copy text, its own lock",
         [](Rules::State &s) { s.komtyps = 1, s.komlf1i = 0, s.locked = {Rules::LockPlaceInAllVariants}; },
         Rules::PlaceInAllVariants, 1},
        {"place in all variants without the layout right",
         [](Rules::State &s) { s.mayModifyLayout = 0, s.layoutRightResult = 1; }, Rules::PlaceInAllVariants, 0},
        {"assign with one entry", [](Rules::State &s) { s.mode = Rules::ModeReadFromDocument; }, Rules::Assign, 0},
        {"an unknown control", [](Rules::State &) {}, 0xAD600, 0},
    };
    for (const Case &c : cases) {
        Rules::State state = NewAsset();
        c.change(state);
        EXPECT_EQ(Rules::IsControlEnabled(state, c.widget), c.enabled) << c.name;
    }
}

TEST(CompGeneralRulesTest, ARememberedKindOutOfRangeFallsBackToTheAssetAndFiltersTurnAroundTheSpecialKeys) {
    // Pairs of the remembered value and the kind it yields. Values from 0 to 5 that appear here
    // are kept, while 6, -1 and 1000 become 3, the kind of an asset.
    const std::vector<std::pair<int32_t, int32_t>> kinds = {{0, 0}, {5, 5}, {2, 2}, {6, 3}, {-1, 3}, {1000, 3}};
    for (const auto &[value, kind] : kinds)
        EXPECT_EQ(Rules::KindOfRemembered(value), kind) << value;
    EXPECT_EQ(Rules::CategoryFilter(-1), 0);
    EXPECT_EQ(Rules::CategoryFilter(0), -1);
    EXPECT_EQ(Rules::CategoryFilter(12), 12);
    EXPECT_EQ(Rules::KindOfButton(Rules::CopyText), 0);
    EXPECT_EQ(Rules::KindOfButton(Rules::Logo), 5);
    // The name field is not one of the type buttons, and -1 says so, since 0 is already a valid
    // kind.
    EXPECT_EQ(Rules::KindOfButton(Rules::Name), -1);
}

} // namespace comp_ui_rules_test
