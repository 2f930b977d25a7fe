// The variant selection's tree over the test's own catalogue type: the folder "Regions" holding
// the folder "Inland" (with the group "Hills") and the group "Shore", the group "Loose" filed
// nowhere, and "Peaks" whose one variant type is not offered. "Coast" is in two groups.
#include "modules/elementdata/VariantTreeLoader.h"
#include "modules/elementdata/VariantTreeCtrlData.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/adcData.h"
#include "datamodel/hirData.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace variant_tree_loader_test {

using L = VariantTreeLoader;
using Nodes = std::vector<std::pair<std::string, int32_t>>;

// All keys share the 213199 prefix. The variant type 21319805, "Mountain", gets no constant
// because the tests only ever check that it stays out.
constexpr int32_t kType = 21319900;
constexpr int32_t kNorth = 21319801, kSouth = 21319802, kCoast = 21319803, kSolo = 21319804;
constexpr int32_t kRegions = 21319950, kInland = 21319951;
constexpr int32_t kShore = 21319961, kHills = 21319962, kLoose = 21319963, kPeaks = 21319964;

// Gives each test the same loaded tree. The loader registers its nodes in the fixture's table,
// which the helpers and the controller read too, so a test can check both what a branch returns
// and what was registered for it.
class VariantTreeLoaderTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so it has to be asked
        // for here. Without the early return the inserts would run on a session that did not come
        // up.
        if (HasFatalFailure())
            return;
        // hirhirkeyi puts Inland below Regions, the ohz rows file groups in folders and the avz
        // rows assign types to groups. In Shore avznums gives North 1 and coast 2, yet the test
        // expects coast first: types are listed by name, not by this number. The lower-case
        // "coast" also shows that case does not count, since by character code "N" would come
        // before "c".
        Sql(R"(
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319801, 21319900, 0, 0, 'North');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319802, 21319900, 0, 0, 'South');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319803, 21319900, 0, 0, 'coast');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319804, 21319900, 0, 0, 'Solo');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319805, 21319900, 0, 0, 'Mountain');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (21319950, 0, 0, 'Regions', 21319900, 3, 9, 0);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (21319951, 0, 21319950, 'Inland', 21319900, 3, 9, 0);
INSERT INTO adc (adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc) VALUES (21319961, 21319900, NULL, 0, 'Shore');
INSERT INTO adc (adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc) VALUES (21319962, 21319900, NULL, 0, 'Hills');
INSERT INTO adc (adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc) VALUES (21319963, 21319900, NULL, 0, 'Loose');
INSERT INTO adc (adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc) VALUES (21319964, 21319900, NULL, 0, 'Peaks');
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (21319950, 0, 21319961, 9, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (21319951, 0, 21319962, 9, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (21319951, 0, 21319964, 9, 2, 0);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319971, 21319961, 21319801, 1);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319972, 21319961, 21319803, 2);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319973, 21319962, 21319803, 1);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319974, 21319962, 21319805, 2);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319975, 21319963, 21319802, 1);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319976, 21319964, 21319805, 1);
)");
        app = std::make_unique<testsupport::GlobalTextApp>(factory);
        loader = std::make_unique<L>(app.get(), &nodes);
        // Mountain is left out of the offered types although Hills and Peaks both hold it, which
        // is what makes Hills shorter and Peaks empty.
        ZTObjArr offered;
        for (int32_t key : {kNorth, kSouth, kCoast, kSolo})
            ASSERT_EQ(offered.Add(kvtKeyObj(key)), 0);
        ASSERT_EQ(loader->Load(ktyKeyObj(kType), cltKeyObj(0), offered), 0) << log.All();
    }
    void TearDown() override {
        // The loader was built on the plain pointer from app.get(), so it goes before the
        // application, and both go before the session they were made from.
        loader.reset();
        app.reset();
        EditorSession::TearDown();
    }
    // The children of the node with their class ids; their keys in keys when asked.
    Nodes Children(const ZTDataSet2 &key, std::vector<const ZTDataSet2 *> *keys = nullptr) {
        // The group stays in the fixture because the pointers handed out through keys belong to
        // its children and are used long after this call. Holding it by unique_ptr keeps the group
        // in place when the vector grows.
        groups.push_back(std::make_unique<ZTObjGroup>(key));
        ZTObjGroup &group = *groups.back();
        EXPECT_EQ(loader->LoadChildren(group), 0) << log.All();
        Nodes out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i) {
            const ZTDataSet2 *child = group.GetChildren().GetDataSet(i);
            // The lookup goes by the child's key, so a child that is returned but was never
            // entered in the shared table fails here, for whichever branch is being read.
            EXPECT_NE(nodes.Find(*child), nullptr) << "registered";
            out.emplace_back(testsupport::Narrow(group.GetChildren().GetName(i)), child->GetClassId());
            if (keys)
                keys->push_back(child);
        }
        return out;
    }
    // Collects the variant type keys below a node. A key delivered twice fails at the insert,
    // which the comparison of the finished sets could not show.
    std::set<int32_t> Collected(const ZTDataSet2 &key) {
        ZTKeyArr out;
        EXPECT_EQ(loader->CollectVariantKeys(key, out), 0);
        std::set<int32_t> keys;
        for (int32_t i = 0; i < out.GetCount(); ++i)
            EXPECT_TRUE(keys.insert(out.GetAt(i)).second) << "once each: " << out.GetAt(i);
        return keys;
    }
    // Asks only whether the node can be opened. The answer may be 1 for a node that then has no
    // children, as with Peaks.
    int32_t Expandable(const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        return loader->HasChildren(group);
    }

    std::unique_ptr<testsupport::GlobalTextApp> app;
    // Declared before the loader that holds its address, so it is also destroyed after it.
    ZTObjHashTable nodes;
    std::unique_ptr<L> loader;
    std::vector<std::unique_ptr<ZTObjGroup>> groups;
    RootKeyObj root{RootKeyObj::kTreeRoot};
};

TEST_F(VariantTreeLoaderTest, GroupsInFoldersThenAllVariantsAndATypeInTwoGroupsStandsInThreePlaces) {
    std::vector<const ZTDataSet2 *> top;
    EXPECT_EQ(Children(root, &top),
              (Nodes{{"Variant groups", L::kVariantGroupsClass}, {"All variants", L::kAllVariantsClass}}));
    ASSERT_EQ(top.size(), 2u);
    // The two fixed branches have no database key of their own. Their hash values 100 and 101
    // serve as numbers, and 101 comes back below as the parent number of the types under "All
    // variants".
    EXPECT_EQ(top[0]->HashValue(), 100);
    EXPECT_EQ(top[1]->HashValue(), 101);
    const ZTDataSet2 &groupsNode = *top[0], &allNode = *top[1];

    // Folders by name before the groups no folder holds.
    EXPECT_EQ(Children(groupsNode), (Nodes{{"Regions", L::kFolderClass}, {"Loose", L::kGroupClass}}));
    // A key built afresh opens the folder just as the node from the tree would, so a branch can be
    // read without first opening the ones above it.
    EXPECT_EQ(Children(hirKeyObj(kRegions, 0)), (Nodes{{"Inland", L::kFolderClass}, {"Shore", L::kGroupClass}}));
    EXPECT_EQ(Children(hirKeyObj(kInland, 0)), (Nodes{{"Hills", L::kGroupClass}, {"Peaks", L::kGroupClass}}));

    // "coast" under both groups and under "All variants": three nodes of their own.
    std::vector<const ZTDataSet2 *> shore, hills, all;
    EXPECT_EQ(Children(adcKeyObj(kShore), &shore),
              (Nodes{{"coast", L::kVariantTypeClass}, {"North", L::kVariantTypeClass}}));
    EXPECT_EQ(Children(adcKeyObj(kHills), &hills), (Nodes{{"coast", L::kVariantTypeClass}}))
        << "the mountain type is not offered";
    // Four of the five types in the table, by name and regardless of case. Solo appears here and
    // nowhere else, because no group holds it.
    EXPECT_EQ(Children(allNode, &all), (Nodes{{"coast", L::kVariantTypeClass},
                                              {"North", L::kVariantTypeClass},
                                              {"Solo", L::kVariantTypeClass},
                                              {"South", L::kVariantTypeClass}}));
    // Index 0 is "coast" in all three lists, as it sorts first in each.
    const auto *inShore = dynamic_cast<const VariantTreeKvtKey *>(shore[0]);
    const auto *inHills = dynamic_cast<const VariantTreeKvtKey *>(hills[0]);
    const auto *inAll = dynamic_cast<const VariantTreeKvtKey *>(all[0]);
    ASSERT_TRUE(inShore && inHills && inAll);
    EXPECT_EQ(inShore->kvtkeyi, kCoast);
    EXPECT_EQ(inHills->kvtkeyi, kCoast);
    // Under a group the parent number is the group's own key, 21319961 for Shore; under "All
    // variants" it is that branch's 101.
    EXPECT_EQ(inShore->parentNumber, kShore);
    EXPECT_EQ(inAll->parentNumber, 101);
    // All three nodes carry the same kvtkeyi, 21319803, so the comparison has to take in more than
    // the variant type. If it did not, the places of one type could not be told apart in the node
    // table.
    EXPECT_NE(inShore->Compare(*inHills), 0);
    EXPECT_NE(inShore->Compare(*inAll), 0);
    const std::unique_ptr<VariantTreeKvtKey> clone(inShore->Clone());
    EXPECT_EQ(inShore->Compare(*clone), 0) << "a clone is the same node";
    // The set has three entries only if the node numbers differ pairwise.
    EXPECT_EQ(std::set<int32_t>({inShore->nodeNumber, inHills->nodeNumber, inAll->nodeNumber}).size(), 3u);

    // A group whose types are all not offered can be opened and opens empty.
    EXPECT_EQ(Expandable(adcKeyObj(kPeaks)), 1);
    EXPECT_EQ(Children(adcKeyObj(kPeaks)), Nodes{});
    EXPECT_EQ(Expandable(root), 1);
    EXPECT_EQ(Expandable(hirKeyObj(kInland, 0)), 1);
    // A variant type is a leaf, so it offers nothing to open.
    EXPECT_EQ(Expandable(*inAll), 0);
}

TEST_F(VariantTreeLoaderTest, BranchesCollectTheOfferedTypesBelowThemOnce) {
    std::vector<const ZTDataSet2 *> top;
    Children(root, &top);
    ASSERT_EQ(top.size(), 2u);
    // Every offered type reachable through folders and groups, but not the one in no group.
    EXPECT_EQ(Collected(*top[0]), (std::set<int32_t>{kNorth, kSouth, kCoast}));
    EXPECT_EQ(Collected(*top[1]), (std::set<int32_t>{kNorth, kSouth, kCoast, kSolo}));
    // Shore adds North and coast, Inland's Hills adds coast again, and Mountain drops out as not
    // offered. South is missing because Loose lies outside this folder.
    EXPECT_EQ(Collected(hirKeyObj(kRegions, 0)), (std::set<int32_t>{kNorth, kCoast}));
    EXPECT_EQ(Collected(adcKeyObj(kHills)), (std::set<int32_t>{kCoast}));
    EXPECT_EQ(Collected(adcKeyObj(kPeaks)), std::set<int32_t>{});
    // Collecting is for branches: a type node yields nothing, not even its own key, although North
    // is offered.
    EXPECT_EQ(Collected(VariantTreeKvtKey(kNorth, 500, kShore)), std::set<int32_t>{});
}

// Makes the comparison independent of order. It also swallows repeated keys, so where "once"
// matters the count is checked separately.
std::set<int32_t> KeySet(const ZTKeyArr &keys) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.insert(keys.GetAt(i));
    return out;
}

TEST_F(VariantTreeLoaderTest, TheControllerChoosesKeysFromRowsAndTheFixedTypesAreAlwaysChosen) {
    memorytree::MemoryTree tree;
    // The controller works on the fixture's node table and loader, so the keys it returns for rows
    // are nodes that the loader registered. Being declared after the tree, it is destroyed before
    // it.
    VariantTreeCtrlData controller(&nodes, loader.get());
    tree.SetMultiSelect(1);
    tree.SetController(&controller);
    ZTObjArr offered, preselected, fixed;
    for (int32_t key : {kNorth, kSouth, kCoast, kSolo})
        ASSERT_EQ(offered.Add(kvtKeyObj(key)), 0);
    ASSERT_EQ(preselected.Add(kvtKeyObj(kCoast)), 0);
    ASSERT_EQ(fixed.Add(kvtKeyObj(kSolo)), 0);
    ASSERT_EQ(controller.Load(ktyKeyObj(kType), cltKeyObj(0), offered, preselected, fixed), 0) << log.All();
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Variant groups", u"All variants"}));

    // The preselection opens "All variants" and selects its rows of the chosen types only.
    const int32_t all = tree.ChildNamed(0, u"All variants"), groups = tree.ChildNamed(0, u"Variant groups");
    EXPECT_TRUE(tree.IsExpanded(all));
    EXPECT_FALSE(tree.IsExpanded(groups));
    EXPECT_TRUE(tree.IsNodeSelected(tree.ChildNamed(all, u"coast")));
    // Solo was passed only as a fixed type, not as preselected, and its row is selected all the
    // same.
    EXPECT_TRUE(tree.IsNodeSelected(tree.ChildNamed(all, u"Solo")));
    EXPECT_FALSE(tree.IsNodeSelected(tree.ChildNamed(all, u"North")));
    ZTKeyArr keys;
    ASSERT_EQ(controller.GetSelectedKeys(keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kCoast, kSolo}));

    // "coast" chosen in two groups and under "All variants" comes back once; the fixed type is
    // chosen although its row is not selected; the rows of open branches stand for the keys.
    tree.DeselectAll();
    // Opened from the top down, each branch before its children are looked up by name.
    tree.ExpandNode(groups);
    const int32_t regions = tree.ChildNamed(groups, u"Regions");
    tree.ExpandNode(regions);
    const int32_t shore = tree.ChildNamed(regions, u"Shore"), inland = tree.ChildNamed(regions, u"Inland");
    tree.ExpandNode(shore);
    tree.ExpandNode(inland);
    const int32_t hills = tree.ChildNamed(inland, u"Hills");
    tree.ExpandNode(hills);
    for (int32_t row : {tree.ChildNamed(shore, u"coast"), tree.ChildNamed(hills, u"coast"), tree.ChildNamed(all, u"coast")})
        tree.SetNodeSelected(row, 1);
    ZTKeyArr rows;
    // The collected numbers are tree rows, not variant keys. The selection is collected before the
    // keys are asked for, here and again for the branch row below, where null is passed because
    // the rows are not wanted.
    controller.CollectSelection(&rows);
    ASSERT_EQ(controller.GetSelectedKeys(keys), 0);
    // Three selected coast rows and the fixed Solo make two keys; KeySet alone would not reveal a
    // repeated coast.
    EXPECT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kCoast, kSolo}));
    EXPECT_EQ(KeySet(rows), (std::set<int32_t>{tree.ChildNamed(shore, u"coast"), tree.ChildNamed(hills, u"coast"),
                                               tree.ChildNamed(all, u"coast"), tree.ChildNamed(all, u"Solo")}));

    // The node icons are the plug-in's pictures, one for the branches and one for the types; a
    // picture the plug-in lacks gives no icon.
    ASSERT_EQ(controller.AddNodeIcon(VariantTreeLoader::kAllVariantsClass, 20050), 0);
    ASSERT_EQ(controller.AddNodeIcon(VariantTreeKvtKey::kClassId, 20105), 0);
    // Adding a picture that does not exist still returns 0. Its absence shows only when the icon
    // is fetched, as null.
    ASSERT_EQ(controller.AddNodeIcon(VariantTreeLoader::kVariantGroupsClass, 20001), 0);
    const ZTDataSet2 *allKey = controller.GetItemKey(all), *typeKey = controller.GetItemKey(tree.ChildNamed(all, u"coast"));
    ASSERT_TRUE(allKey && typeKey);
    const ZTBitMapRef *branchIcon = controller.GetNodeIcon(*allKey), *typeIcon = controller.GetNodeIcon(*typeKey);
    ASSERT_TRUE(branchIcon && typeIcon);
    int32_t width = 0, height = 0;
    typeIcon->GetSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(16, 16));
    EXPECT_NE(branchIcon->GetBitMap(), typeIcon->GetBitMap());
    // Checked first so that the null icon on the next line cannot come from a row without a key.
    ASSERT_NE(controller.GetItemKey(groups), nullptr);
    EXPECT_EQ(controller.GetNodeIcon(*controller.GetItemKey(groups)), nullptr);

    // A branch row stands for every offered type below it.
    tree.DeselectAll();
    tree.SetNodeSelected(regions, 1);
    // The result is the tree row of the branch. The fixed type does not count as a second
    // selection.
    EXPECT_EQ(controller.GetSingleSelectedGroupNode(), regions);
    controller.CollectSelection(nullptr);
    ASSERT_EQ(controller.GetSelectedKeys(keys), 0);
    // North and coast come from Shore and Hills below the Regions row, Solo from the fixed types.
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kNorth, kCoast, kSolo}));
    tree.SetNodeSelected(tree.ChildNamed(all, u"South"), 1);
    EXPECT_EQ(controller.GetSingleSelectedGroupNode(), -1) << "two rows";

    ZTKeyArr under;
    // Like the collected selection, these are row numbers, taken whether or not the rows are
    // selected.
    controller.GetTypeNodesUnder(shore, under);
    EXPECT_EQ(KeySet(under), (std::set<int32_t>{tree.ChildNamed(shore, u"coast"), tree.ChildNamed(shore, u"North")}));

    // Setting keys selects their rows in the open branches.
    ZTKeyArr wanted;
    ASSERT_EQ(wanted.Add(kNorth), 0);
    ASSERT_EQ(controller.SetSelectedKeys(wanted), 0);
    // The new keys replace the selection: Regions and South were selected before, and a count of 2
    // leaves room for neither, nor for Solo's row. Hills is open too but holds no North.
    EXPECT_EQ(tree.GetSelectedNodeCount(), 2) << "under the shore and under all variants";
    EXPECT_TRUE(tree.IsNodeSelected(tree.ChildNamed(shore, u"North")));
}

} // namespace variant_tree_loader_test
