// The element-layout editor without windows: number texts and units, the fixed-point offsets,
// the name rule, the remapping of temporary component keys, and the Basic page's arrangement
// and check boxes.
#include "app/ui/ConvertUnit.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/kypData.h"
#include "datamodel/pruData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "modules/raster/editing/RasterEditTexts.h"
#include "modules/raster/editors/RasterEditorPages.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/editing/RkpBasicOptions.h"
#include "modules/raster/rkp/RkpPageParts.h"
#include "modules/raster/rkp/RuleListData.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/support/TestText.h"

#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace raster_editor_core_test {

// Keeps the low byte of each UTF-16 unit, so it suits ASCII results only. A null text gives an
// empty string.
std::string EditText(const ZTWString &text) {
    std::string out;
    for (const char16_t *c = text.GetText(); c && *c; ++c)
        out.push_back(static_cast<char>(*c));
    return out;
}

// Widens byte by byte, which is right for ASCII only: a multi-byte UTF-8 character would turn into
// several wrong units.
ZTWString EditWide(const std::string &text) {
    std::u16string out(text.begin(), text.end());
    return ZTWString(out.c_str());
}

// Type 0 means not arranged. Key 0 marks a component without a key, to which RasterElementEdit
// gives a temporary one from its place in the list.
rkpData Component(int32_t key, int16_t type = 0, int32_t flags = 0) {
    rkpData row;
    row.rkpkeyi = key;
    row.rkpftys = type;
    row.rkpflgi = flags;
    return row;
}

// The template key is derived from the rule key, so a test can tell which row a template came
// from: rule 4 goes with template 1004.
rozData Assignment(int32_t component, int32_t rule, int16_t type) {
    rozData row;
    row.rozmaskeyi = component;
    row.rozprukeyi = rule;
    row.rozobjkeyi = rule + 1000;
    row.rozmtys = type;
    return row;
}

// Fills the two columns that hold component keys, because these are the ones a remapping has to
// rewrite.
rkrData Relation(int32_t component, int32_t other) {
    rkrData row;
    row.rkrrkpkeyi = component;
    row.rkrrefi = other;
    return row;
}

} // namespace raster_editor_core_test

using namespace raster_editor_core_test;

TEST(RasterEditTextsTest, NumbersReadWithAPointOrTheFirstCommaWhateverTheLocale) {
    struct Case {
        const char *text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number. In "1,5,5" the first
    // comma is the decimal sign and the second ends the number, in "1.2,5" the point has already
    // taken that role, and "1e3" gives 1 because exponents are not read. Text without a number
    // gives 0, not an error.
    const Case cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"  -3,25 mm", -3.25}, {"1,5,5", 1.5}, {"1.2,5", 1.2},
                          {"abc", 0.0},   {"", 0.0},      {"+7", 7.0},           {"-", 0.0},     {".5", 0.5},
                          {"nan", 0.0},   {"1e3", 1.0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(RasterEditTexts::ReadNumber(EditWide(c.text)), c.value) << c.text;
    // A process that reads numbers with a decimal comma changes neither reading nor writing.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The locale is process-wide, and setlocale may reuse the storage of the string it returns,
    // hence the std::string copy above. Where neither locale name is installed, this part is
    // skipped and the test still passes.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE")) {
        EXPECT_DOUBLE_EQ(RasterEditTexts::ReadNumber(u"12.5"), 12.5);
        EXPECT_EQ(EditText(RasterEditTexts::WriteNumber(12.5, 3)), "12.500");
    }
    // Put back for the tests that run later in the same process. The checks above are EXPECT and
    // not ASSERT, so a failure there still reaches this line.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(EditText(RasterEditTexts::WriteNumber(10.0, 6)), "10.000000");
}

// ConvertUnit reports by its result: 0 for converted, 1 for beyond the upper limit, -1 for beyond
// the lower one. In both failing cases the value is set to 0, so a caller has to look at the
// result to tell this from a real 0.
TEST(RasterEditTextsTest, UnitsConvertThroughPointsAndOffsetsBeyondTheFixedRangeHaveNoForm) {
    double value = 25.4;
    EXPECT_EQ(ConvertUnit(DialogUnits::kMillimetre, DialogUnits::kInch, value), 0);
    // A tolerance is used because the factors between units are rounded: 25.4 times 2.83464567 is
    // slightly more than 72 points.
    EXPECT_NEAR(value, 1.0, 1e-6);
    // The limit holds even when both units are the same and there is nothing to convert.
    value = 3e9;
    EXPECT_EQ(ConvertUnit(DialogUnits::kPoint, DialogUnits::kPoint, value), 1);
    EXPECT_EQ(value, 0.0);
    value = -1e9;
    EXPECT_EQ(ConvertUnit(DialogUnits::kInch, DialogUnits::kPoint, value), -1);
    EXPECT_EQ(value, 0.0);

    EXPECT_EQ(EditText(RasterEditTexts::ConvertText(u"25.400", DialogUnits::kMillimetre, DialogUnits::kInch)), "1.000");
    EXPECT_EQ(EditText(RasterEditTexts::ConvertText(u"1.000", DialogUnits::kInch, DialogUnits::kPoint)), "72.000");
    // A fixed value holds the points times 65536, so 655360 is 10 points, and 10 / 2.83464567
    // gives 3.528 mm.
    EXPECT_EQ(EditText(RasterEditTexts::FixedToText(655360, DialogUnits::kMillimetre)), "3.528");
    EXPECT_EQ(EditText(RasterEditTexts::FixedToText(655360, DialogUnits::kPoint)), "10.000");

    struct Case {
        const char *text;
        int32_t unit;
        bool ok;
        double points;
    };
    // A signed 16.16 value runs from -32768 to just below 32768 points, so the lower limit itself
    // is accepted and the upper one is not. The check is made after conversion: 11600 mm look
    // small enough but are about 32882 points. Letters read as 0 and are accepted.
    const Case cases[] = {
        {"12,5", DialogUnits::kMillimetre, true, 12.5 * 2.83464567},
        {"5,5", DialogUnits::kInch, true, 396.0},
        {"letters", DialogUnits::kMillimetre, true, 0.0},
        {"32767.99", DialogUnits::kPoint, true, 32767.99},
        {"-32768", DialogUnits::kPoint, true, -32768.0},
        {"32768", DialogUnits::kPoint, false, 0.0},
        {"-32769", DialogUnits::kPoint, false, 0.0},
        {"11600", DialogUnits::kMillimetre, false, 0.0},
        {"1000000000000", DialogUnits::kInch, false, 0.0},
    };
    for (const Case &c : cases) {
        // 77 is a marker: after a refused text it must still be there, which shows that the output
        // is written only on success.
        int32_t fixed = 77;
        EXPECT_EQ(RasterEditTexts::TextToFixed(EditWide(c.text), c.unit, fixed), c.ok) << c.text;
        EXPECT_EQ(fixed, c.ok ? DoubleToFixed(c.points) : 77) << c.text;
    }
}

// Lengths of 1 and 80 are the accepted ends of the range. The comparison with the other names is
// exact in case, so "Zebra" is allowed beside "zebra".
TEST(RasterElementEditTest, TheNameTakesOneToEightyCharactersAndNoOtherLayoutsName) {
    ZTObjArr none;
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), none);
    LBArray2 others;
    ASSERT_EQ(others.Add(ZTWString(u"zebra"), 14700201), 0);
    ASSERT_EQ(others.Add(ZTWString(u"Apple"), 14700202), 0);
    // The other names must be handed over before validation; the editor compares against this
    // list.
    ASSERT_EQ(edit.SetOtherNames(others), 0);
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {{"", false},
                          {"Offer", true},
                          {std::string(80, 'n'), true},
                          {std::string(81, 'n'), false},
                          {"zebra", false},
                          {"Zebra", true},
                          {"Apple", false},
                          {"apple", true}};
    for (const Case &c : cases) {
        // Both offsets are a valid 0, so the result of Validate depends on the name alone and has
        // to agree with IsNameValid.
        edit.SetTexts(EditWide(c.name), u"0", u"0");
        EXPECT_EQ(edit.IsNameValid(), c.valid) << c.name;
        EXPECT_EQ(edit.Validate(false, false), c.valid) << c.name;
    }
}

TEST(RasterElementEditTest, OffsetsAreTakenInTheirUnitsAndOneBeyondTheFixedRangeKeepsOkOff) {
    // The stored offsets are 10 and -1 points, which the editor shows as 3.528 and -0.353 mm.
    rafData stored;
    stored.rafkeyi = 14700201;
    stored.rafvgbkeyi = 14700100;
    stored.rafbezc = u"zebra";
    stored.rafhofi = 655360;
    stored.rafvofi = -65536;
    stored.rafrszkeyi = 3;
    stored.rafbfls = 1;
    stored.rafbrei = 40;
    ZTObjArr none;
    RasterElementEdit edit(nullptr, stored, none, rkpKeyObj(0));
    // An existing layout opens with its offsets in millimetres.
    EXPECT_EQ(EditText(edit.GetXText()), "3.528");
    EXPECT_EQ(EditText(edit.GetYText()), "-0.353");
    EXPECT_EQ(edit.GetTemplateKey().vgbkeyi, 14700100);

    edit.SetTexts(u"Offer", u"12,5", u"2");
    // Changing the unit does not rewrite the text: the "2" entered before is now read as 2 inches,
    // which makes 144 points.
    edit.SetUnits(DialogUnits::kMillimetre, DialogUnits::kInch);
    edit.SetSizeKey(0);
    edit.SetLayoutProtectedOnly(true);
    EXPECT_TRUE(edit.Validate(false, false));
    // The target row differs from the opened one in a column the editor does not own. A 99 that
    // survives shows that TakeElementLayout writes single columns and does not copy the whole row
    // it was opened with.
    rafData taken = stored;
    taken.rafbrei = 99;
    ASSERT_EQ(edit.TakeElementLayout(taken), 0);
    EXPECT_EQ(EditText(taken.rafbezc), "Offer");
    EXPECT_EQ(taken.rafhofi, DoubleToFixed(12.5 * 2.83464567));
    EXPECT_EQ(taken.rafvofi, 144 * 65536);
    EXPECT_EQ(taken.rafrszkeyi, 0);
    // The stored 1 becomes 3: the option adds the value 2 and leaves the bit that was already set.
    EXPECT_EQ(taken.rafbfls, 3);
    EXPECT_EQ(taken.rafbrei, 99) << "not the editor's column";

    // 2000 inches are 144000 points: no 16.16 value, so OK stays off and nothing is taken.
    edit.SetTexts(u"Offer", u"12,5", u"2000");
    EXPECT_FALSE(edit.AreOffsetsValid());
    EXPECT_FALSE(edit.Validate(false, false));
    rafData untouched = stored;
    // The name and the X offset are valid here, yet neither may reach the row. The offsets
    // therefore have to be checked before the first column is written, or a refused layout would
    // be left half changed.
    EXPECT_EQ(edit.TakeElementLayout(untouched), ZTErr::NUM_CONVERR);
    EXPECT_EQ(untouched.rafvofi, -65536);
    EXPECT_EQ(EditText(untouched.rafbezc), "zebra");
}

// The stored key of the first new row is the old key of the second, stored row: every reference
// must take its own row's key once, not be carried on to the other row's.
TEST(RasterElementEditTest, TemporaryKeysAreReplacedByTheStoredKeysInEveryRuleAndRelation) {
    // A temporary key is the negative of the place counted from 1, and stored rows use up a place
    // too. The third row is therefore -3, and -2 is not given out.
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Component(0)), 0);  // new: -1
    ASSERT_EQ(rows.Add(Component(50)), 0); // stored
    ASSERT_EQ(rows.Add(Component(0)), 0);  // new: -3
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), rows);
    ASSERT_EQ(edit.GetList().GetComponentCount(), 3);
    EXPECT_EQ(edit.GetList().GetComponent(0)->rkpkeyi, -1);
    EXPECT_EQ(edit.GetList().GetComponent(2)->rkpkeyi, -3);

    ZTObjArr &assignments = edit.GetRuleAssignmentArray();
    // Component -1 has two rows with others between them, so the lookup below has to collect them
    // across the array in order.
    ASSERT_EQ(assignments.Add(Assignment(-1, 1, 410)), 0);
    ASSERT_EQ(assignments.Add(Assignment(50, 2, 411)), 0);
    ASSERT_EQ(assignments.Add(Assignment(-3, 3, 412)), 0);
    ASSERT_EQ(assignments.Add(Assignment(-1, 4, 411)), 0);
    ZTObjArr &relations = edit.GetRelationArray();
    // These rows cover a component key in either column as well as the partners kNoRelation and 0,
    // which are no component keys and must come through the remapping unchanged.
    ASSERT_EQ(relations.Add(Relation(-1, -3)), 0);
    ASSERT_EQ(relations.Add(Relation(50, -1)), 0);
    ASSERT_EQ(relations.Add(Relation(-3, RasterElementEdit::kNoRelation)), 0);
    ASSERT_EQ(relations.Add(Relation(-3, 0)), 0);

    ZTObjArr rules, templates;
    ZTKeyArr types;
    // The three results are parallel: index i of rules, templates and types describes one
    // assignment. For index 1 that is rule 4, template 1004 and type 411.
    ASSERT_EQ(edit.GetRuleAssignments(rkpKeyObj(-1), rules, templates, types), 0);
    ASSERT_EQ(rules.GetCount(), 2);
    EXPECT_EQ(static_cast<const pruKeyObj *>(rules.GetAt(1))->prukeyi, 4);
    EXPECT_EQ(static_cast<const kypKeyObj *>(templates.GetAt(1))->kypkeyi, 1004);
    EXPECT_EQ(types.GetAt(0), 410);
    EXPECT_EQ(types.GetAt(1), 411);
    ZTObjArr related;
    // Component -3 has two relation rows, but the one with kNoRelation is left out. The partner 0
    // is a real relation and stays.
    ASSERT_EQ(edit.GetRelations(rkpKeyObj(-3), related), 0);
    ASSERT_EQ(related.GetCount(), 1) << "\"<None>\" is no relation";
    EXPECT_EQ(static_cast<const rkrData *>(related.GetAt(0))->rkrrefi, 0);

    // Stored rows are matched to list rows by position, not by key: -1 becomes 50, the old 50
    // becomes 60 and -3 becomes 70. The order of this array must therefore be that of the list.
    ZTObjArr stored;
    ASSERT_EQ(stored.Add(Component(50)), 0);
    ASSERT_EQ(stored.Add(Component(60)), 0);
    ASSERT_EQ(stored.Add(Component(70)), 0);
    ASSERT_EQ(edit.RemapComponentKeys(stored), 0);
    const auto mas = [&](int32_t i) { return static_cast<const rozData *>(assignments.GetAt(i))->rozmaskeyi; };
    // The first and last rows show the hazard: replacing key after key in place would turn -1 into
    // 50 and then that 50 into 60.
    EXPECT_EQ(std::vector<int32_t>({mas(0), mas(1), mas(2), mas(3)}), (std::vector<int32_t>{50, 60, 70, 50}));
    const auto rel = [&](int32_t i) {
        const auto *r = static_cast<const rkrData *>(relations.GetAt(i));
        return std::vector<int32_t>{r->rkrrkpkeyi, r->rkrrefi};
    };
    EXPECT_EQ(rel(0), (std::vector<int32_t>{50, 70}));
    // Both columns of one row are mapped from their old values: component 50 becomes 60, and its
    // partner -1 becomes 50.
    EXPECT_EQ(rel(1), (std::vector<int32_t>{60, 50}));
    EXPECT_EQ(rel(2), (std::vector<int32_t>{70, RasterElementEdit::kNoRelation}));
    EXPECT_EQ(rel(3), (std::vector<int32_t>{70, 0}));
    // The list rows carry the new keys as well, so references and components still agree after the
    // remapping.
    ZTObjArr components;
    ASSERT_EQ(edit.GetComponents(components), 0);
    ASSERT_EQ(components.GetCount(), 3);
    EXPECT_EQ(static_cast<const rkpData *>(components.GetAt(2))->rkpkeyi, 70);

    // Fewer stored rows than list rows: the references follow as far as they go, the list keeps
    // its keys.
    ZTObjArr more;
    ASSERT_EQ(more.Add(Component(0)), 0);
    ASSERT_EQ(more.Add(Component(0)), 0);
    // Two new rows, -1 and -2, meet a single stored row. The assignment belongs to the second,
    // which has no counterpart, so its key must stay -2.
    RasterElementEdit short_(nullptr, vgbKeyObj(14700100), more);
    ASSERT_EQ(short_.GetRuleAssignmentArray().Add(Assignment(-2, 1, 410)), 0);
    ZTObjArr one;
    ASSERT_EQ(one.Add(Component(80)), 0);
    // The short array is reported as -1. Even the first list row, for which a stored key was at
    // hand, keeps its temporary key.
    EXPECT_EQ(short_.RemapComponentKeys(one), -1);
    EXPECT_EQ(short_.GetList().GetComponent(0)->rkpkeyi, -1);
    EXPECT_EQ(static_cast<const rozData *>(short_.GetRuleAssignmentArray().GetAt(0))->rozmaskeyi, -2);
}

// A component's rule rows are named by their place among its rows of the kind: after a removal
// two rows can carry one number, and an edit still changes only the row edited; moving keeps the
// other components' and kinds' rows where they are.
TEST(RasterElementEditTest, RuleRowsAreEditedByTheirPlaceAmongTheComponentsRowsOfTheKind) {
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), ZTObjArr());
    constexpr int16_t kRules = RasterElementEdit::kPlacementRules;
    ZTObjArr &all = edit.GetRuleAssignmentArray();
    // This row lies in front of all others in the shared array, so a place among component -1's
    // rows is never the same as an index into the array.
    ASSERT_EQ(all.Add(Assignment(7, 90, kRules)), 0); // another component's
    // A placement row gets the number of rows already there plus 1, an asset row the plain count.
    // The count is taken per component and kind, so the row of component 7 does not raise it.
    for (int32_t rule : {1, 2, 3})
        ASSERT_EQ(edit.AddRuleRow(-1, kRules, rule, 1000), 0);
    ASSERT_EQ(edit.AddRuleRow(-1, RasterElementEdit::kAssetRules, 8, 0), 0);
    ASSERT_EQ(edit.AddRuleRow(-1, RasterElementEdit::kAssetRules, 9, 0), 0);
    const auto rows = [&](int32_t component, int16_t kind) {
        std::vector<std::pair<int32_t, int16_t>> out;
        for (int32_t i = 0; i < edit.CountRuleRows(component, kind); ++i)
            out.emplace_back(edit.GetRuleRow(component, kind, i)->rozprukeyi,
                             edit.GetRuleRow(component, kind, i)->roznums);
        return out;
    };
    using Rows = std::vector<std::pair<int32_t, int16_t>>;
    EXPECT_EQ(rows(-1, kRules), (Rows{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(rows(-1, RasterElementEdit::kAssetRules), (Rows{{8, 0}, {9, 1}})) << "asset rules count from 0";

    // Removing the first and adding one: two rows numbered 3 with one template.
    ASSERT_EQ(edit.RemoveRuleRow(-1, kRules, 0), 0);
    // Removal does not renumber the rest: 2 and 3 stay, and the new row, with two already there,
    // gets 3 again. A number can therefore not identify a row.
    ASSERT_EQ(edit.AddRuleRow(-1, kRules, 4, 1000), 0);
    EXPECT_EQ(rows(-1, kRules), (Rows{{2, 2}, {3, 3}, {4, 3}}));
    // The second of the two is edited: it changes, the first does not.
    ASSERT_EQ(edit.SetRuleOfRow(-1, kRules, 2, 5), 0);
    // The two rows numbered 3 had the same template until now. With 2000 in one of them, the
    // checks below can tell which was edited.
    ASSERT_EQ(edit.SetObjectOfRow(-1, kRules, 2, 2000), 0);
    EXPECT_EQ(rows(-1, kRules), (Rows{{2, 2}, {3, 3}, {5, 3}}));
    EXPECT_EQ(edit.GetRuleRow(-1, kRules, 1)->rozobjkeyi, 1000);
    EXPECT_EQ(edit.GetRuleRow(-1, kRules, 2)->rozobjkeyi, 2000);

    // Moves: the last one up, then past either end nothing.
    ASSERT_EQ(edit.MoveRuleRow(-1, kRules, 2, -1), 0);
    EXPECT_EQ(rows(-1, kRules), (Rows{{2, 2}, {5, 3}, {3, 3}}));
    // Moving past an end counts as success and does nothing, whereas a place that has no row is an
    // error, as the calls further down show.
    ASSERT_EQ(edit.MoveRuleRow(-1, kRules, 0, -1), 0);
    ASSERT_EQ(edit.MoveRuleRow(-1, kRules, 2, 1), 0);
    EXPECT_EQ(rows(-1, kRules), (Rows{{2, 2}, {5, 3}, {3, 3}}));
    EXPECT_EQ(rows(7, kRules), (Rows{{90, 0}})) << "another component's row stays as it was";
    EXPECT_EQ(static_cast<const rozData *>(all.GetAt(0))->rozmaskeyi, 7) << "and where it was";
    // An index without row is refused and changes nothing.
    EXPECT_NE(edit.SetRuleOfRow(-1, kRules, 3, 6), 0);
    EXPECT_NE(edit.RemoveRuleRow(-1, kRules, -1), 0);
    EXPECT_EQ(edit.CountRuleRows(-1, kRules), 3);

    // What the store takes for the component: its rows in their order.
    ZTObjArr rules, templates;
    ZTKeyArr types;
    // Without a kind the lookup returns both: three placement rows and two asset rows make 5, and
    // the row of component 7 is not among them. Index 1 is the row that was moved up, with its own
    // template 2000.
    ASSERT_EQ(edit.GetRuleAssignments(rkpKeyObj(-1), rules, templates, types), 0);
    ASSERT_EQ(rules.GetCount(), 5);
    EXPECT_EQ(static_cast<const pruKeyObj *>(rules.GetAt(1))->prukeyi, 5);
    EXPECT_EQ(static_cast<const kypKeyObj *>(templates.GetAt(1))->kypkeyi, 2000);
}

// The rules list offers each row its own rule and the unused ones, adds the first unused rule,
// and writes a rule chosen in place into the editor's row at that place.
TEST(RuleListDataTest, ChoicesAddsMovesAndRemovesKeepTheEditorsRowsInStep) {
    // The list keeps no assignments of its own that could drift from the editor's: after each
    // change the test reads the editor's rows to see what the list did.
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), ZTObjArr());
    ZTObjArr rules;
    // The names are deliberately out of alphabetical order, in either case. The rules are later
    // added as 48, 49, 51, so the names do not decide which unused rule comes first.
    for (const auto &[key, name, type] : std::vector<std::tuple<int32_t, const char16_t *, int16_t>>{
             {48, u"anchor first", 0}, {49, u"Zebra rows", 0}, {50, u"text only", 1}, {51, u"Last", 0}}) {
        pruData rule;
        rule.prukeyi = key;
        rule.prubezc = ZTWString(name);
        rule.prutyps = type;
        ASSERT_EQ(rules.Add(rule), 0);
    }
    RuleListData list(nullptr, edit, nullptr);
    ASSERT_EQ(list.Init(), 0);
    ASSERT_EQ(list.SetRules(rules), 0);
    EXPECT_EQ(list.GetOfferedRuleCount(), 3) << "rules of type 0 only";
    // A row of a rule no longer offered gets no list row; a row of another kind stays aside.
    ASSERT_EQ(edit.AddRuleRow(-1, RasterElementEdit::kPlacementRules, 77, 1000), 0);
    ASSERT_EQ(edit.AddRuleRow(-1, RasterElementEdit::kCopyTextRules, 48, 1000), 0);
    ASSERT_EQ(list.SetComponent(-1), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
    // A missing template is not reported as an error: the call returns 0 and adds nothing, so the
    // row count has to be checked.
    EXPECT_EQ(list.AddRule(0), 0);
    EXPECT_EQ(list.GetRowCount(), 0) << "no template, no rule";
    // Four calls meet three offered rules. They take 48, 49 and 51 with templates 1001, 1002 and
    // 1003; the fourth finds no unused rule and returns 0 without adding a row.
    for (int32_t i = 0; i < 4; ++i)
        ASSERT_EQ(list.AddRule(1001 + i), 0);
    EXPECT_EQ(list.GetRowCount(), 3) << "each offered rule once";
    const auto rulesOfRows = [&] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < edit.CountRuleRows(-1, RasterElementEdit::kPlacementRules); ++i)
            out.push_back(edit.GetRuleRow(-1, RasterElementEdit::kPlacementRules, i)->rozprukeyi);
        return out;
    };
    // Rule 77 is in the editor but not in the list, so list row i is the editor's row i + 1 here.
    // Each list operation below has to translate its row, or it would hit the wrong rule.
    EXPECT_EQ(rulesOfRows(), (std::vector<int32_t>{77, 48, 49, 51}));
    // Removing the first shown row and choosing in place on the last one.
    ASSERT_EQ(list.RemoveRule(0), 0);
    // List row 0 was rule 48 at the editor's place 1. The hidden 77 at place 0 must not be the one
    // removed.
    EXPECT_EQ(rulesOfRows(), (std::vector<int32_t>{77, 49, 51}));
    ASSERT_EQ(list.GetFreeRules().GetCount(), 1);
    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(list.GetCellChoices(RuleListData::kRule, list.GetRowKey(1), choices, current), 0);
    ASSERT_EQ(choices.GetCount(), 2) << "its own rule, then the unused one";
    EXPECT_EQ(choices.GetKeyAt(0), 51);
    EXPECT_EQ(choices.GetKeyAt(1), 48);
    // The last argument is an index into the choices just returned and not a rule key: 0 is the
    // row's own rule 51, 1 is the unused 48.
    ASSERT_EQ(list.SetCellChoice(RuleListData::kRule, list.GetRowKey(1), 0), 0);
    EXPECT_EQ(rulesOfRows(), (std::vector<int32_t>{77, 49, 51})) << "its own rule changes nothing";
    ASSERT_EQ(list.SetCellChoice(RuleListData::kRule, list.GetRowKey(1), 1), 0);
    EXPECT_EQ(rulesOfRows(), (std::vector<int32_t>{77, 49, 48}));
    EXPECT_EQ(edit.GetRuleRow(-1, RasterElementEdit::kPlacementRules, 2)->rozobjkeyi, 1003)
        << "the row keeps its template";
    // Moving the last shown row up, then binding it to another template.
    ASSERT_EQ(list.MoveRule(1, -1), 0);
    // The row changes places with 49, the shown row above it, and takes its template 1003 along.
    // Row 49 keeps 1002.
    EXPECT_EQ(rulesOfRows(), (std::vector<int32_t>{77, 48, 49}));
    ASSERT_EQ(list.SetTemplateOfRow(0, 2000), 0);
    EXPECT_EQ(edit.GetRuleRow(-1, RasterElementEdit::kPlacementRules, 1)->rozobjkeyi, 2000);
    EXPECT_EQ(edit.CountRuleRows(-1, RasterElementEdit::kCopyTextRules), 1) << "the copy-text rule stays";
    // The rule of the single selected row, and the template its row is bound to.
    listtest::RecordingListControl control;
    // The list keeps this pointer. The control is declared after the list and so destroyed before
    // it, which is why it is detached at the end of the test.
    list.SetListControl(&control);
    EXPECT_EQ(list.GetSelectedRuleKey(), 0) << "nothing selected";
    EXPECT_EQ(list.ShowTemplateOfSelectedRule().kypkeyi, 0);
    control.selection = {1};
    EXPECT_EQ(list.GetSelectedRuleKey(), 49);
    // Rule 49 was the second one added and still carries the template 1002 it was given then.
    EXPECT_EQ(list.ShowTemplateOfSelectedRule().kypkeyi, 1002) << "without a tree only the key";
    EXPECT_EQ(list.GetTemplateOfRule(48).kypkeyi, 2000);
    EXPECT_EQ(list.GetTemplateOfRule(48).kypkvtkeyi, 0);
    EXPECT_EQ(list.GetTemplateOfRule(51).kypkeyi, 0) << "a free rule has no row";
    // A single rule is needed for an answer, so a multiple selection gives 0 just as an empty one
    // does.
    control.selection = {0, 1};
    EXPECT_EQ(list.GetSelectedRuleKey(), 0) << "two rows";
    list.SetListControl(nullptr);
}

// The asset rules offer rules of type 1 without templates, numbered from 0.
TEST(RuleListDataTest, AssetRulesOfferTypeOneRulesAndCountFromZero) {
    // Here AddRule(0) does add a row, unlike in the placement list, because asset rules have no
    // template; the stored object key is 0. Rule 61 has the wrong type, so the third call finds
    // nothing left to add.
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), ZTObjArr());
    ZTObjArr rules;
    for (const auto &[key, type] : std::vector<std::pair<int32_t, int16_t>>{{60, 1}, {61, 0}, {62, 1}}) {
        pruData rule;
        rule.prukeyi = key;
        rule.prubezc = ZTWString(u"rule");
        rule.prutyps = type;
        ASSERT_EQ(rules.Add(rule), 0);
    }
    AssetRuleListData list(nullptr, edit);
    ASSERT_EQ(list.Init(), 0);
    ASSERT_EQ(list.SetRules(rules), 0);
    ASSERT_EQ(list.SetComponent(-2), 0);
    EXPECT_EQ(list.GetOfferedRuleCount(), 2);
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_EQ(list.AddRule(0), 0);
    ASSERT_EQ(edit.CountRuleRows(-2, RasterElementEdit::kAssetRules), 2);
    EXPECT_EQ(edit.CountRuleRows(-2, RasterElementEdit::kPlacementRules), 0);
    const rozData *first = edit.GetRuleRow(-2, RasterElementEdit::kAssetRules, 0);
    const rozData *second = edit.GetRuleRow(-2, RasterElementEdit::kAssetRules, 1);
    EXPECT_EQ(std::make_tuple(first->rozprukeyi, first->roznums, first->rozobjkeyi),
              std::make_tuple(60, int16_t(0), 0));
    EXPECT_EQ(std::make_tuple(second->rozprukeyi, second->roznums), std::make_tuple(62, int16_t(1)));
}

// Copy-text rules are per copy-text template: one rule may serve several templates, numbers count
// per template, and a choice changes only the shown template's row.
TEST(RuleListDataTest, CopyTextRulesArePerCopyTextTemplate) {
    // The copy-text template is set on the list and not passed to AddRule, hence the 0 there. It
    // must be chosen before rows are added or read, since it decides which rows the list shows and
    // which rules count as used.
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), ZTObjArr());
    ZTObjArr rules;
    for (int32_t key : {70, 71, 72}) {
        pruData rule;
        rule.prukeyi = key;
        rule.prubezc = ZTWString(key == 70 ? u"rule 70" : key == 71 ? u"rule 71" : u"rule 72");
        rule.prutyps = 0;
        ASSERT_EQ(rules.Add(rule), 0);
    }
    FTRuleListData list(nullptr, edit);
    ASSERT_EQ(list.Init(), 0);
    ASSERT_EQ(list.SetRules(rules), 0);
    ASSERT_EQ(list.SetComponent(-1), 0);
    constexpr int16_t kText = RasterElementEdit::kCopyTextRules;
    // Rule 70 is the first unused rule for 500 and, as use is counted per template, for 501 as
    // well.
    for (int32_t copyText : {500, 501}) {
        ASSERT_EQ(list.SetCopyTextTemplate(copyText), 0);
        ASSERT_EQ(list.AddRule(0), 0);
    }
    ASSERT_EQ(list.SetCopyTextTemplate(500), 0);
    ASSERT_EQ(list.AddRule(0), 0);
    EXPECT_EQ(list.GetRowCount(), 2);
    const auto rowsOf = [&](int32_t copyText) {
        std::vector<std::pair<int32_t, int16_t>> out;
        // With the fourth argument, the count and the place i refer to the rows of that copy-text
        // template alone.
        for (int32_t i = 0; i < edit.CountRuleRows(-1, kText, copyText); ++i) {
            const rozData *row = edit.GetRuleRow(-1, kText, i, copyText);
            out.emplace_back(row->rozprukeyi, row->roznums);
        }
        return out;
    };
    using Rows = std::vector<std::pair<int32_t, int16_t>>;
    EXPECT_EQ(rowsOf(500), (Rows{{70, 1}, {71, 2}}));
    EXPECT_EQ(rowsOf(501), (Rows{{70, 1}})) << "the same rule for another template, numbered on its own";
    ASSERT_EQ(list.SetCopyTextTemplate(501), 0);
    // Asks for the row key anew each time, so it can be called again after a choice has changed
    // the row.
    const auto choicesOf = [&list](int32_t row) {
        LBArray2 choices;
        int32_t current = -2;
        EXPECT_EQ(list.GetCellChoices(RuleListData::kRule, list.GetRowKey(row), choices, current), 0);
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < choices.GetCount(); ++i)
            keys.push_back(choices.GetKeyAt(i));
        return keys;
    };
    EXPECT_EQ(choicesOf(0), (std::vector<int32_t>{71, 72})) << "only other rules: the row's own is not offered";
    EXPECT_EQ(testsupport::Narrow(list.GetCellText(RuleListData::kRule, list.GetRowKey(0))), "rule 70");
    // The offer is {71, 72}, so index 1 stores 72. The row's own rule is now 72 and the next offer
    // is {70, 71}, which makes index 0 a real change back to 70.
    ASSERT_EQ(list.SetCellChoice(RuleListData::kRule, list.GetRowKey(0), 1), 0);
    EXPECT_EQ(rowsOf(501), (Rows{{72, 1}}));
    ASSERT_EQ(list.SetCellChoice(RuleListData::kRule, list.GetRowKey(0), 0), 0);
    EXPECT_EQ(rowsOf(501), (Rows{{70, 1}})) << "the first choice changes the rule too";
    EXPECT_EQ(rowsOf(500), (Rows{{70, 1}, {71, 2}})) << "the other template's rows stay";
    ASSERT_EQ(list.SetCopyTextTemplate(500), 0);
    // With 72 added, all three rules are used for template 500, and as a row's own rule is not
    // offered either, the offer is empty.
    ASSERT_EQ(list.AddRule(0), 0);
    EXPECT_EQ(rowsOf(500), (Rows{{70, 1}, {71, 2}, {72, 3}}));
    EXPECT_TRUE(choicesOf(1).empty()) << "every rule used: nothing to choose";
}

// The rule pages' panes beside their split bars: the rules page keeps its list at 210 and its
// tree at 80, the text rules page its templates at 80 and its rules at 210.
TEST(RkpPagePartsTest, PanesKeepTheirShareAndTheSecondItsMinimumBeforeTheFirst) {
    // Besides the split bar another 30 are not shared: 600 - 6 - 30 leaves 564. The remainder is
    // divided by the old widths, then the first pane is raised to its minimum, then the second.
    // The second comes last and wins: at width 300, 264 are split 132 : 132, raised to 210 : 54,
    // and end as 184 : 80. Old widths of 0 give no ratio, so the first starts at its minimum.
    struct Case {
        int32_t width, split, first, second, minFirst, minSecond;
        rkp_page::PaneWidths expected;
    };
    const Case cases[] = {
        {600, 6, 210, 100, 210, 80, {382, 182}},  // 564 shared 210 : 100
        {600, 6, 100, 300, 210, 80, {210, 354}},  // the list's share below 210
        {350, 6, 300, 10, 210, 80, {234, 80}},    // the tree's rest below 80
        {300, 6, 150, 150, 210, 80, {184, 80}},   // the list gives way below its own 210
        {600, 6, 100, 200, 80, 210, {188, 376}},  // text rules: templates and rules
        {320, 6, 200, 100, 80, 210, {74, 210}},   // the rules keep 210, the templates give way
        {600, 6, 0, 0, 210, 80, {210, 354}},      // no widths yet
    };
    for (const Case &c : cases) {
        const rkp_page::PaneWidths got =
            rkp_page::SplitPanes(c.width, c.split, c.first, c.second, c.minFirst, c.minSecond);
        EXPECT_EQ(std::make_pair(got.first, got.second), std::make_pair(c.expected.first, c.expected.second))
            << c.width << " " << c.first << ":" << c.second;
    }
}

TEST(RkpBasicOptionsTest, EachAlignmentButtonStoresItsArrangementAndIsFoundAgainFromIt) {
    using namespace RkpBasicOptions;
    for (int32_t multiline = 0; multiline < 2; ++multiline)
        for (int32_t i = 0; i < kAlignmentButtons; ++i) {
            // The row starts with direction and edge flags already set, so a button that needs
            // them off has to clear them. kStack and 0x8000 are there to show that nothing else is
            // touched.
            rkpData row = Component(1, 0, kStack | kRightToLeft | kEdgeBottom | 0x8000);
            ApplyArrangement(row, true, i, multiline != 0);
            // The button index is made of three bits: 1 selects the type, 2 means right and 4
            // means bottom. Multiline adds 2 to the type. Button 5 with multiline is thus type 4
            // at the bottom, not at the right.
            EXPECT_EQ(row.rkpftys, (i % 2 ? 2 : 1) + 2 * multiline) << i;
            const bool right = i & 2, bottom = i & 4;
            EXPECT_EQ(row.rkpflgi & (kRightToLeft | kEdgeRight), right ? kRightToLeft | kEdgeRight : 0) << i;
            EXPECT_EQ(row.rkpflgi & (kBottomToTop | kEdgeBottom), bottom ? kBottomToTop | kEdgeBottom : 0) << i;
            EXPECT_EQ(row.rkpflgi & (kStack | 0x8000), kStack | 0x8000) << "other bits kept";
            EXPECT_EQ(AlignmentIndex(row), i) << i << " multiline " << multiline;
        }
    // Stored arrangements that name only some of their flags.
    struct Stored {
        int16_t type;
        int32_t flags;
        int32_t index;
    };
    // The type decides which flag counts. Type 1 takes the bottom from kEdgeBottom and ignores
    // kBottomToTop alone; type 2 ignores kRightToLeft alone, while type 4 reads it as right,
    // giving 1 + 2 = 3. The first row adds up to 1 + 2 + 4 = 7. Type 0 and the unknown type 9 fall
    // back to 0.
    const Stored stored[] = {{2, kEdgeRight | kBottomToTop, 7},
                             {1, kEdgeBottom, 4},
                             {1, kBottomToTop, 0},
                             {2, kRightToLeft, 1},
                             {4, kRightToLeft, 3},
                             {0, kRightToLeft, 0},
                             {9, 0xFF, 0}};
    for (const Stored &s : stored)
        EXPECT_EQ(AlignmentIndex(Component(1, s.type, s.flags)), s.index) << s.type << "/" << s.flags;
    rkpData none = Component(1, 3, kRightToLeft);
    // Without arrangement the button index and multiline are ignored: the type becomes 0 and the
    // flags stay.
    ApplyArrangement(none, false, 5, true);
    EXPECT_EQ(none.rkpftys, 0);
    EXPECT_EQ(none.rkpflgi, kRightToLeft);

    // The numbers are computed: 5 per button, 40 more when the second argument is true and 145
    // more when the third is false. The last case is 23700 + 35 + 40 + 145 = 23920.
    EXPECT_EQ(AlignmentPicture(0, false, true), 23700);
    EXPECT_EQ(AlignmentPicture(7, false, true), 23735);
    EXPECT_EQ(AlignmentPicture(7, true, true), 23775);
    EXPECT_EQ(AlignmentPicture(0, false, false), 23845);
    EXPECT_EQ(AlignmentPicture(7, true, false), 23920);
}

TEST(RkpBasicOptionsTest, CheckBoxesFollowTheFlagsTheCategoryAndTheCopyTextSetting) {
    using namespace RkpBasicOptions;
    const int32_t all = kAlwaysFromTemplate | kForEachArticle | kAdaptPosition | kAdaptSize | kMatchingAssets;
    // A copy-text-box component while copy-text boxes are not made at every element.
    rkpData box = Component(1, 0, all);
    // Show turns the row into box states, and Enable works from those states, so it has to be
    // called after Show with the same category and setting.
    BasicState s = Show(box, 4, false);
    BasicEnabled e = Enable(s, 4, false);
    // The flags for these boxes are set in the row, but category 4 with the setting off overrides
    // them in both the state and the enabling.
    EXPECT_FALSE(s.createNew || s.forEachArticle || s.alwaysFromTemplate);
    EXPECT_FALSE(e.createNew || e.forEachArticle || e.alwaysFromTemplate);
    EXPECT_TRUE(s.copyTextCreate && s.copyTextArrange && e.copyText);
    EXPECT_TRUE(s.position && s.size && e.adaptability);
    EXPECT_FALSE(s.matchingAssets) << "no asset category";

    // A logo component with flag 32: shown unchecked and off, the flag left as it is.
    rkpData logo = Component(1, 0, kAlwaysFromTemplate);
    s = Show(logo, 5, true);
    // Show and Enable leave the row alone; a flag the category does not use is hidden and not
    // cleared.
    e = Enable(s, 5, true);
    EXPECT_FALSE(s.alwaysFromTemplate);
    EXPECT_FALSE(e.alwaysFromTemplate);
    EXPECT_TRUE(s.createNew && e.createNew && e.forEachArticle);
    EXPECT_EQ(logo.rkpflgi, kAlwaysFromTemplate);

    // An arranged asset component: adaptability is for text and copy-text boxes only then.
    rkpData asset = Component(1, 1, kMatchingAssets | kAdaptPosition | kStack);
    // Type 1 makes the component arranged, so the stored kAdaptPosition is not shown. For an asset
    // the arrangement also disables the adaptability boxes.
    s = Show(asset, 3, true);
    e = Enable(s, 3, true);
    EXPECT_TRUE(s.arrange && s.matchingAssets && s.stack);
    EXPECT_FALSE(s.position);
    EXPECT_FALSE(e.adaptability);
    EXPECT_TRUE(e.matchingAssets && e.stack);
    EXPECT_FALSE(e.alignment) << "stacked";
    EXPECT_FALSE(s.copyTextCreate || e.copyText);
    // Not arranged, a layout-object component may adapt.
    s = Show(Component(1, 0, kAdaptSize), 2, true);
    EXPECT_TRUE(s.size);
    EXPECT_TRUE(Enable(s, 2, true).adaptability);
}

// The state is carried from click to click as the page would do it: the test sets the clicked
// member, then calls the handler, which updates both the row and the dependent members of the
// state. A member left stale would spoil the next step.
TEST(RkpBasicOptionsTest, ClicksThatChangeMoreThanTheirOwnFlag) {
    using namespace RkpBasicOptions;
    // Arranging a component that was not: top left to the right, adaptability gone.
    rkpData row = Component(1, 0, kRightToLeft | kBottomToTop | kEdgeRight | kEdgeBottom | kAdaptPosition | kAdaptSize);
    BasicState s = Show(row, 1, true);
    EXPECT_TRUE(s.position && s.size);
    s.arrange = true;
    OnArrange(row, s);
    EXPECT_EQ(row.rkpftys, 1);
    EXPECT_EQ(row.rkpflgi, 0);
    EXPECT_FALSE(s.position || s.size);
    // Multiline and the alignment buttons have no handler here; the arrangement is applied again
    // from the whole state. Button 0 with multiline gives type 1 + 2 = 3.
    s.multiline = true;
    ApplyArrangement(row, s.arrange, s.alignment, s.multiline);
    EXPECT_EQ(row.rkpftys, 3);
    // Button 7 with "Multiline".
    s.alignment = 7;
    ApplyArrangement(row, s.arrange, s.alignment, s.multiline);
    EXPECT_EQ(row.rkpftys, 4);
    EXPECT_EQ(row.rkpflgi, kRightToLeft | kBottomToTop | kEdgeRight | kEdgeBottom);
    // Stacking restarts at the first button; unarranging takes stacking and assets with it.
    s.stack = true;
    // Stacking drops the direction and edge flags of button 7 and sets the alignment in the state
    // back to 0, while multiline is kept, hence type 3.
    OnStack(row, s);
    EXPECT_EQ(s.alignment, 0);
    EXPECT_EQ(row.rkpftys, 3);
    EXPECT_EQ(row.rkpflgi, kStack);
    // Set in the row alone, so the check after unarranging shows that the handler clears the
    // stored flag and not just the state.
    row.rkpflgi |= kMatchingAssets;
    s.arrange = false;
    OnArrange(row, s);
    EXPECT_EQ(row.rkpftys, 0);
    EXPECT_EQ(row.rkpflgi, 0);
    EXPECT_FALSE(s.stack || s.matchingAssets);

    // No new component: its dependants go with it.
    rkpData create = Component(1, 0, kForEachArticle | kAlwaysFromTemplate | kIgnoreUnplaced);
    s = Show(create, 1, true);
    s.createNew = false;
    OnCreateNew(create, s);
    // The flag is the reverse of the box: unchecking sets kNoNewComponent. kIgnoreUnplaced does
    // not depend on it and stays.
    EXPECT_EQ(create.rkpflgi, kNoNewComponent | kIgnoreUnplaced);
    EXPECT_FALSE(s.forEachArticle || s.alwaysFromTemplate);
    // Checking the box again removes kNoNewComponent but does not bring back the dependent flags,
    // which were erased and not remembered.
    s.createNew = true;
    OnCreateNew(create, s);
    EXPECT_EQ(create.rkpflgi, kIgnoreUnplaced);
}

TEST(RkpBasicOptionsTest, OffsetsShowInTheEditsUnitAndOnesBeyondTheFixedRangeAreNotStored) {
    using namespace RkpBasicOptions;
    // Millimetres are written with three decimals, points with six.
    EXPECT_EQ(EditText(OffsetText(655360, DialogUnits::kMillimetre)), "3.528");
    EXPECT_EQ(EditText(OffsetText(655360, DialogUnits::kPoint)), "10.000000");
    // Three decimals of a millimetre are coarser than the stored value: 3.528 mm are 10.0006
    // points, shown as 10.001. Converting the text back and forth can therefore change an offset.
    EXPECT_EQ(EditText(RasterEditTexts::ConvertText(u"3.528", DialogUnits::kMillimetre, DialogUnits::kPoint)),
              "10.001");
    int32_t column = 5;
    ASSERT_TRUE(ReadOffset(u"5,5", DialogUnits::kInch, column));
    EXPECT_EQ(column, 396 * 65536);
    // 500 inches are above the 16.16 limit of just under 32768 points. The column keeps the value
    // of the previous successful read.
    EXPECT_FALSE(ReadOffset(u"500", DialogUnits::kInch, column)) << "36000 points";
    EXPECT_EQ(column, 396 * 65536);
}

// Tabs 0 and 5 are there in all four cases; the first argument adds 1 to 4 and the second adds 6.
// The numbers are also indexes into kPages, so reordering that table without the tab numbers would
// open the wrong page, which the last check guards against.
TEST(RasterEditorPagesTest, TheTabsFollowRuleBasedPlacementAndAutopopulation) {
    using RasterEditorPages::TabsShown;
    using Tabs = std::vector<int32_t>;
    EXPECT_EQ(TabsShown(false, false), (Tabs{0, 5}));
    EXPECT_EQ(TabsShown(false, true), (Tabs{0, 5, 6}));
    EXPECT_EQ(TabsShown(true, false), (Tabs{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(TabsShown(true, true), (Tabs{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::string(RasterEditorPages::kPages[TabsShown(false, true).back()].className), "PalRkpDistribution");
}

// Any key other than 0 will do, negative ones included. Either adaptability flag alone is enough
// to forbid relations, while an unrelated flag such as kStack is not.
TEST(RkpBasicOptionsTest, RelationsNeedAKeyAndNoAdaptability) {
    using namespace RkpBasicOptions;
    EXPECT_TRUE(AreRelationsAllowed(Component(50)));
    EXPECT_TRUE(AreRelationsAllowed(Component(-2))) << "a new component's temporary key";
    EXPECT_FALSE(AreRelationsAllowed(Component(0)));
    EXPECT_FALSE(AreRelationsAllowed(Component(50, 0, kAdaptPosition)));
    EXPECT_FALSE(AreRelationsAllowed(Component(50, 0, kAdaptSize)));
    EXPECT_TRUE(AreRelationsAllowed(Component(50, 0, kStack)));
}

TEST(RasterElementEditTest, ComponentsOfTheSameCategoryAreCountedWithTheSelectedOne) {
    ZTObjArr rows;
    for (int32_t category : {11, 12, 11, 11}) {
        // The rows come without keys and differ in the category only, so the count cannot rest on
        // anything else.
        rkpData row = Component(0);
        row.rkprakkeyi = category;
        ASSERT_EQ(rows.Add(row), 0);
    }
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), rows);
    EXPECT_EQ(edit.CountSameCategory(edit.GetList().GetComponent(0)), 3);
    EXPECT_EQ(edit.CountSameCategory(edit.GetList().GetComponent(1)), 1);
    // No selected component is a valid call and counts as 0.
    EXPECT_EQ(edit.CountSameCategory(nullptr), 0);
}

// Frames are left, top, right, bottom. The corner is worked out from the new size with a margin of
// 15: OK ends at 1185 and 685 and keeps its 80 by 20, so it starts at 1105. Cancel stays 15 to its
// left and ends at 1090. List and tabs both end 10 above the buttons, at 655, though they ended at
// 500 and 505 before.
TEST(RasterEditorPagesTest, ResizingKeepsTheListsTopsAndPutsTheButtonsInTheBottomRightCorner) {
    using namespace RasterEditorPages;
    EditorFrames before;
    before.list = {10, 80, 300, 500};
    before.tabs = {310, 10, 905, 505};
    before.ok = {825, 520, 905, 540};
    before.cancel = {730, 520, 810, 540};
    const EditorFrames after = ResizeEditor(before, 1200, 700);
    EXPECT_EQ(after.list, (Frame{10, 80, 300, 655}));
    EXPECT_EQ(after.tabs, (Frame{310, 10, 1185, 655}));
    EXPECT_EQ(after.ok, (Frame{1105, 665, 1185, 685}));
    EXPECT_EQ(after.cancel, (Frame{1010, 665, 1090, 685}));
}
