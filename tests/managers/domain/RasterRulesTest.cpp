// Placement-rule assignments and relations of a raster component on the demo page grids:
// the kinds' order and numbering, unequal lists, rules named again, a placement rule that moves
// to another object, and relations replaced as change states.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "tests/managers/domain/RasterSession.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace raster_rules_test {

using namespace rastersession;

constexpr int32_t kRules = 4717, kRelations = 4719;
constexpr int32_t kRuleOne = 14700401, kRuleTwo = 14700402, kTextRule = 14700403, kAssetRule = 14700404;
constexpr int32_t kTextObject = 14700501, kAssetObject = 14700502;

// (kind, rule, object, number) of each row.
using Rule = std::tuple<int32_t, int32_t, int32_t, int32_t>;

std::vector<Rule> RulesOf(const ZTObjArr &rows) {
    std::vector<Rule> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const rozData *>(rows.GetAt(i));
        out.emplace_back(row->rozmtys, row->rozprukeyi, row->rozobjkeyi, row->roznums);
    }
    return out;
}

ZTKeyArr KeysOf(std::initializer_list<int32_t> values) {
    ZTKeyArr keys;
    for (int32_t value : values)
        EXPECT_EQ(keys.Add(value), 0);
    return keys;
}

class RasterRulesTest : public RasterSession {
protected:
    int32_t RuleState(int16_t kind, int32_t rule, int32_t object) {
        return StateOf<PlacementRuleAssignment>(kRules, rozKeyObj(kSecondOfZebra, kind, rule, object, 0));
    }
    std::vector<Rule> Current(int32_t edit = 1) {
        ZTObjArr rows;
        EXPECT_EQ(raster->GetRuleAssignments(rkpKeyObj(kSecondOfZebra), rows, edit), 0);
        return RulesOf(rows);
    }
};

TEST_F(RasterRulesTest, AssignmentsComeByKindThenNumber) {
    EXPECT_EQ(Current(0), (std::vector<Rule>{{410, kRuleTwo, 0, 1},
                                             {410, kRuleOne, 0, 2},
                                             {411, kTextRule, kTextObject, 1},
                                             {412, kAssetRule, kAssetObject, 0}}));
}

TEST_F(RasterRulesTest, SetNumbersPlacementAndTextRulesAndKeepsAssetRulesAtZero) {
    // Rule one first now, the text rule third, the asset rule kept, rule two dropped.
    ASSERT_EQ(raster->SetRuleAssignments(rkpKeyObj(kSecondOfZebra), KeysOf({kRuleOne, kAssetRule, kTextRule}),
                                         KeysOf({0, kAssetObject, kTextObject}), KeysOf({410, 412, 411})),
              0);
    EXPECT_EQ(Current(),
              (std::vector<Rule>{
                  {410, kRuleOne, 0, 1}, {411, kTextRule, kTextObject, 3}, {412, kAssetRule, kAssetObject, 0}}));
    EXPECT_EQ(RuleState(410, kRuleOne, 0), 2);
    EXPECT_EQ(RuleState(410, kRuleTwo, 0), 4);
    EXPECT_EQ(RuleState(411, kTextRule, kTextObject), 2);
    EXPECT_EQ(RuleState(412, kAssetRule, kAssetObject), 1);

    // Named again, the dropped rule is written anew; a new text rule for another object comes
    // beside the old one, which is dropped.
    ASSERT_EQ(raster->SetRuleAssignments(rkpKeyObj(kSecondOfZebra), KeysOf({kRuleTwo, kRuleOne, kTextRule}),
                                         KeysOf({0, 0, 14700599}), KeysOf({410, 410, 411})),
              0);
    EXPECT_EQ(RuleState(410, kRuleTwo, 0), 3);
    EXPECT_EQ(RuleState(411, kTextRule, kTextObject), 4);
    EXPECT_EQ(RuleState(411, kTextRule, 14700599), 3);
    EXPECT_EQ(RuleState(412, kAssetRule, kAssetObject), 4);
    EXPECT_EQ(Current(),
              (std::vector<Rule>{{410, kRuleTwo, 0, 1}, {410, kRuleOne, 0, 2}, {411, kTextRule, 14700599, 3}}));
}

TEST_F(RasterRulesTest, APlacementRuleForAnotherObjectIsReplacedByACopy) {
    ASSERT_EQ(raster->SetRuleAssignments(rkpKeyObj(kSecondOfZebra), KeysOf({kRuleTwo, kRuleOne, kTextRule, kAssetRule}),
                                         KeysOf({0, 14700598, kTextObject, kAssetObject}),
                                         KeysOf({410, 410, 411, 412})),
              0);
    EXPECT_EQ(RuleState(410, kRuleOne, 0), 4);
    EXPECT_EQ(RuleState(410, kRuleOne, 14700598), 3);
    EXPECT_EQ(RuleState(410, kRuleTwo, 0), 1);
    EXPECT_EQ(Current()[1], (Rule{410, kRuleOne, 14700598, 2}));
}

TEST_F(RasterRulesTest, ListsOfUnequalLengthChangeNothing) {
    const std::vector<Rule> before = Current();
    EXPECT_EQ(raster->SetRuleAssignments(rkpKeyObj(kSecondOfZebra), KeysOf({kRuleOne}), KeysOf({0, 0}), KeysOf({410})),
              0);
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(RuleState(410, kRuleTwo, 0), 1);
}

TEST_F(RasterRulesTest, RelationsAreReplacedAsChangeStates) {
    auto rows = [](std::initializer_list<std::pair<int16_t, int32_t>> wanted) {
        ZTObjArr out;
        for (auto [type, reference] : wanted) {
            rkrData row;
            row.Clear();
            row.rkrrkpkeyi = kSecondOfZebra;
            row.rkrtyps = type;
            row.rkrrefi = reference;
            row.rkrflgi = 7;
            EXPECT_EQ(out.Add(row), 0);
        }
        return out;
    };
    auto state = [&](int16_t type) {
        return StateOf<RasterComponentRelation>(kRelations, rkrKeyObj(kSecondOfZebra, type));
    };
    // Type 1 keeps its value, type 3 comes new (its flags cleared).
    ASSERT_EQ(raster->SetComponentRelations(rkpKeyObj(kSecondOfZebra), rows({{1, 5}, {3, 8}})), 0);
    EXPECT_EQ(state(1), 1);
    EXPECT_EQ(state(3), 3);
    EXPECT_EQ(raster->GetRasterComponentRelation(rkrKeyObj(kSecondOfZebra, 3), 1)->GetRow().rkrflgi, 0);
    // Type 1 dropped, type 3 changed while new: new one stays new.
    ASSERT_EQ(raster->SetComponentRelations(rkpKeyObj(kSecondOfZebra), rows({{3, 9}})), 0);
    EXPECT_EQ(state(1), 4);
    EXPECT_EQ(state(3), 3);
    ZTObjArr current;
    ASSERT_EQ(raster->GetComponentRelations(rkpKeyObj(kSecondOfZebra), current, 1, 0), 0);
    ASSERT_EQ(current.GetCount(), 1);
    EXPECT_EQ(static_cast<const rkrData *>(current.GetAt(0))->rkrrefi, 9);
    ASSERT_EQ(raster->GetComponentRelations(rkpKeyObj(kSecondOfZebra), current, 1, 1), 0);
    EXPECT_EQ(current.GetCount(), 2);
    // Type 1 wanted again with another value: back as modified; type 3, made in this session and
    // dropped, ends as nothing to store, and wanted once more it is new again.
    ASSERT_EQ(raster->SetComponentRelations(rkpKeyObj(kSecondOfZebra), rows({{1, 6}})), 0);
    EXPECT_EQ(state(1), 2);
    EXPECT_EQ(raster->GetRasterComponentRelation(rkrKeyObj(kSecondOfZebra, 1), 1)->GetRow().rkrrefi, 6);
    EXPECT_EQ(state(3), 0);
    ASSERT_EQ(raster->SetComponentRelations(rkpKeyObj(kSecondOfZebra), rows({{1, 6}, {3, 4}})), 0);
    EXPECT_EQ(state(3), 3);
    EXPECT_EQ(raster->GetRasterComponentRelation(rkrKeyObj(kSecondOfZebra, 3), 1)->GetRow().rkrrefi, 4);
}

} // namespace raster_rules_test
