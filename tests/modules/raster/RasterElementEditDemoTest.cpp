// The element-layout editor's rules and relations over the demo template's zebra: what the
// working data hold comes into the editor, and what the editor holds goes back on storing.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kypData.h"
#include "datamodel/pruData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "modules/raster/editors/RasterElementEdit.h"
#include "tests/support/DemoSession.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace raster_element_edit_demo_test {

constexpr int32_t kTemplate = 14700100;
constexpr int32_t kZebra = 14700201;
constexpr int32_t kSecondOfZebra = 14700301; // with the demo's rules
constexpr int32_t kFirstOfZebra = 14700302;

// (type, rule) of a component's assignments, sorted.
std::vector<std::pair<int32_t, int32_t>> Rules(const ZTObjArr &rows) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const rozData *>(rows.GetAt(i)))
            out.emplace_back(row->rozmtys, row->rozprukeyi);
    std::sort(out.begin(), out.end());
    return out;
}

class RasterElementEditDemoTest : public demosession::EditorSession {};

} // namespace raster_element_edit_demo_test

using namespace raster_element_edit_demo_test;

TEST_F(RasterElementEditDemoTest, RulesAndRelationsComeFromTheWorkingDataAndGoBackOnStoring) {
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    RasterMgr raster(factory);
    const RasterElement *zebra = raster.GetRasterElement(rafKeyObj(kZebra), 1);
    ASSERT_NE(zebra, nullptr);
    ZTObjArr keys, rows;
    ASSERT_EQ(raster.SelectComponentsOfElement(rafKeyObj(kZebra), keys, 1), 0);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const RasterComponent *component = raster.GetRasterComponent(*static_cast<const rkpKeyObj *>(keys.GetAt(i)), 1);
        ASSERT_NE(component, nullptr);
        ASSERT_EQ(rows.Add(component->GetData()), 0);
    }
    ASSERT_EQ(rows.GetCount(), 3);

    RasterElementEdit edit(factory, zebra->GetData(), rows, rkpKeyObj(kFirstOfZebra));
    edit.LoadRulesAndRelations();
    ZTObjArr ruleKeys, templates;
    ZTKeyArr types;
    ASSERT_EQ(edit.GetRuleAssignments(rkpKeyObj(kSecondOfZebra), ruleKeys, templates, types), 0);
    ASSERT_EQ(ruleKeys.GetCount(), 4);
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < types.GetCount(); ++i)
        kinds.push_back(types.GetAt(i));
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int32_t>{410, 410, 411, 412}));
    ZTObjArr relations;
    ASSERT_EQ(edit.GetRelations(rkpKeyObj(kFirstOfZebra), relations), 0);
    ASSERT_EQ(relations.GetCount(), 1);
    EXPECT_EQ(static_cast<const rkrData *>(relations.GetAt(0))->rkrrefi, 7);

    // The asset rule goes, the relation is set to "<None>", a relation comes for the third
    // component; stored, the working data hold just that.
    ZTObjArr &assignments = edit.GetRuleAssignmentArray();
    for (int32_t i = assignments.GetCount() - 1; i >= 0; --i)
        if (static_cast<const rozData *>(assignments.GetAt(i))->rozmtys == 412)
            assignments.DeleteAt(i);
    ZTObjArr &edited = edit.GetRelationArray();
    for (int32_t i = 0; i < edited.GetCount(); ++i)
        if (auto *row = static_cast<rkrData *>(edited.GetAt(i)); row->rkrrkpkeyi == kFirstOfZebra)
            row->rkrrefi = RasterElementEdit::kNoRelation;
    rkrData added;
    added.rkrrkpkeyi = 14700303;
    added.rkrtyps = 3;
    added.rkrrefi = kSecondOfZebra;
    ASSERT_EQ(edited.Add(added), 0);
    ASSERT_EQ(edit.StoreRulesAndRelations(), 0) << log.All();

    ZTObjArr stored;
    ASSERT_EQ(raster.GetRuleAssignments(rkpKeyObj(kSecondOfZebra), stored, 1), 0);
    EXPECT_EQ(Rules(stored), (std::vector<std::pair<int32_t, int32_t>>{{410, 14700401}, {410, 14700402},
                                                                        {411, 14700403}}));
    ASSERT_EQ(raster.GetComponentRelations(rkpKeyObj(kFirstOfZebra), stored, 1, 0), 0);
    EXPECT_EQ(stored.GetCount(), 0) << "\"<None>\" is no relation";
    ASSERT_EQ(raster.GetComponentRelations(rkpKeyObj(14700303), stored, 1, 0), 0);
    ASSERT_EQ(stored.GetCount(), 1);
    EXPECT_EQ(static_cast<const rkrData *>(stored.GetAt(0))->rkrrefi, kSecondOfZebra);
    ASSERT_EQ(raster.GetComponentRelations(rkpKeyObj(kSecondOfZebra), stored, 1, 0), 0);
    EXPECT_EQ(stored.GetCount(), 1) << "untouched";
}
