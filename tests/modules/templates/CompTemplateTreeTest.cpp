// The component-template tree's nodes on a copy of the demo database: groups before templates,
// each in name order, only the templates the context shows, the kinds of their nodes.
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/CompTemplateTreeLoader.h"
#include "modules/templates/KypTreeKeyObj.h"
#include "modules/templates/CompTemplateDataProvider.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "tests/base/io/file/MemoryTree.h"
#include "modules/templates/CompTemplatePaletteState.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTString.h"
#include "tests/support/TempFolder.h"
#include "modules/templates/CompTemplateImageListData.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/thnData.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/search/LThumbnail.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/logos/ModLogo.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace comp_template_tree_test {

using namespace comptemplatekinds;
using Nodes = std::vector<std::pair<std::string, int32_t>>;

// Puts a small template document into the demo database and checks the tree from the loader up to
// the palette. The loader reads the children of one group under the current context and registers
// them in a shared node table. The provider puts that loader behind a tree control, carries
// selection and expanded groups over a rebuild, and fills the thumbnail strip with the templates
// of one group. The rows have to be inserted before the template document is loaded, and a context
// has to be set before children are asked for. Keys, not node numbers, identify things across
// rebuilds.
class CompTemplateTreeTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the code would go on with a session that was not set up.
        if (HasFatalFailure())
            return;
        // Template 9810600 of catalogue type 8400001 (variant types North 8400002 and South
        // 8400003): the groups products (Shoes, Bags) and Offers; templates in products and at
        // the top.
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
            "(9810600, 8400001, 0, 'Tree flyer', 1, NULL, 0)");
        // The third column is the parent group, with 0 for the top level: Shoes and Bags lie in
        // products, Offers beside it.
        Sql("INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9810601, 9810600, 0, 'products'), "
            "(9810602, 9810600, 9810601, 'Shoes'), (9810603, 9810600, 9810601, 'Bags'), "
            "(9810604, 9810600, 0, 'Offers')");
        // Each row serves one rule. Type 6 has no node, subtype 3 turns 'Box text' into a text
        // with box, and the last column marks a briefing template. The two tables belong to one
        // variant type each. 'Twin' has two rows with the same key, one per variant type, so only
        // one of them may appear at a time.
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kypbfls) VALUES "
            "(9810611, 0, 9810600, 9810601, 'Price tag', 1, 0, 0), "
            "(9810612, 0, 9810600, 9810601, 'Box text', 1, 3, 0), "
            "(9810613, 0, 9810600, 0, 'zebra', 2, 0, 0), "
            "(9810614, 0, 9810600, 0, 'Alpha', 6, 0, 0), "
            "(9810615, 0, 9810600, 0, 'Briefing', 2, 0, 1), "
            "(9810616, 8400002, 9810600, 0, 'North table', 7, 0, 0), "
            "(9810617, 8400003, 9810600, 0, 'South table', 7, 0, 0), "
            "(9810618, 0, 9810600, 9810602, 'Sandal', 3, 0, 0), "
            "(9810619, 8400002, 9810600, 9810602, 'Twin', 2, 0, 0), (9810619, 8400003, 9810600, 9810602, 'Twin', 2, 0, 0)");
        // The load reads the templates' stored layouts.
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT kypkeyi, 1, kypkvtkeyi, X'00' FROM kyp "
            "WHERE kypvgbkeyi = 9810600");
        loader = std::make_unique<CompTemplateTreeLoader>(factory, &nodes);
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(9810600), 1, nullptr, nullptr), 0) << log.All();
        CompTemplateContext context;
        context.vgbKey = vgbKeyObj(9810600);
        context.kvtKey = kvtKeyObj(8400002);
        // Edit mode is on so that the briefing template counts among the shown ones.
        context.editMode = 1;
        loader->SetContext(context);
    }
    // Starts from a copy of the loader's context, so the document, variant type and edit mode stay
    // as they are and only the filter changes.
    void SetFilter(int16_t filter) {
        CompTemplateContext context(loader->GetContext());
        context.typeFilter = filter;
        loader->SetContext(context);
    }
    // The children of the node (name and node kind), each registered in the node table.
    Nodes Children(const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        EXPECT_EQ(loader->LoadChildren(group), 0);
        Nodes out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i) {
            const ZTDataSet2 *child = group.GetChildren().GetDataSet(i);
            // Later lookups by key depend on this registration, so every child is checked as it is
            // listed.
            EXPECT_NE(nodes.Find(*child), nullptr) << "registered";
            out.emplace_back(testsupport::Narrow(group.GetChildren().GetName(i)), child->GetClassId());
        }
        return out;
    }
    // Asks on a group whose children have not been loaded, so the answer cannot come from a child
    // list already filled.
    int32_t Expandable(const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        return loader->HasChildren(group);
    }

    // Declared before the loader, which keeps a pointer to it, so the table is destroyed after the
    // loader.
    ZTObjHashTable nodes;
    std::unique_ptr<CompTemplateTreeLoader> loader; // the session's factory comes with SetUp
    RootKeyObj root{RootKeyObj::kTreeRoot};
};

TEST_F(CompTemplateTreeTest, GroupsComeFirstThenTheShownTemplatesEachInNameOrder) {
    // Not shown: a type without node (6), another variant type's template; a briefing template
    // is shown in edit mode.
    EXPECT_EQ(Children(root), (Nodes{{"Offers", kGroup},
                                     {"products", kGroup},
                                     {"Briefing", kLayoutObject},
                                     {"North table", kTable},
                                     {"zebra", kLayoutObject}}));
    // Shoes was inserted before Bags and 'Price tag' before 'Box text', so this order comes from
    // sorting by name within groups and within templates.
    EXPECT_EQ(Children(thiKeyObj(9810601)),
              (Nodes{{"Bags", kGroup}, {"Shoes", kGroup}, {"Box text", kTextWithBox}, {"Price tag", kCopyText}}));
    // Twin appears once although it has two rows, because only the North row matches the context's
    // variant type.
    EXPECT_EQ(Children(thiKeyObj(9810602)), (Nodes{{"Sandal", kAsset}, {"Twin", kLayoutObject}}));
    CompTemplateContext other(loader->GetContext());
    // Only the variant type changes; templates with variant type 0 stay in the list.
    other.kvtKey = kvtKeyObj(8400003);
    loader->SetContext(other);
    EXPECT_EQ(Children(root), (Nodes{{"Offers", kGroup},
                                     {"products", kGroup},
                                     {"Briefing", kLayoutObject},
                                     {"South table", kTable},
                                     {"zebra", kLayoutObject}}))
        << "the other variant type's own template instead";
    // Without template document nothing is loaded.
    CompTemplateContext none;
    loader->SetContext(none);
    EXPECT_EQ(Children(root), Nodes{});
}

// The lambda stored as the session's module manager captures nothing, so it reaches a test's local
// manager through this pointer. The tests that set it put it back to null before their manager
// goes.
IxModuleManager *g_logoModules = nullptr;

// With the logo module loaded a template of a variant type of its own carries the variant type's
// name; the others keep theirs.
TEST_F(CompTemplateTreeTest, WithTheLogoModuleAVariantTypesTemplateCarriesTheVariantTypesName) {
    IxModuleManager modules;
    // Copies the current session data and replaces only the module manager, so everything else the
    // loader takes from the session still works.
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_logoModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    // Has to point to the manager before the logo module is created, since that module registers
    // itself.
    g_logoModules = &modules;
    modtest::FactoryApp app(factory);
    auto *logos = new ModLogo(); // registers itself; the manager deletes it
    logos->SetApp(&app);
    // Only 'North table' has a variant type of its own here, so it alone gets the suffix; groups
    // and templates of variant type 0 keep their plain names.
    EXPECT_EQ(Children(root), (Nodes{{"Offers", kGroup},
                                     {"products", kGroup},
                                     {"Briefing", kLayoutObject},
                                     {"North table (North)", kTable},
                                     {"zebra", kLayoutObject}}));
    EXPECT_EQ(Children(thiKeyObj(9810602)), (Nodes{{"Sandal", kAsset}, {"Twin (North)", kLayoutObject}}));
    // The app is declared after the manager and so is destroyed first. The logo lives until the
    // manager deletes it and has to let go of the app before that.
    logos->SetApp(nullptr);
    g_logoModules = nullptr;
}

TEST_F(CompTemplateTreeTest, TheTypeFilterKeepsOnlyItsKindAndTheCopyTextFilterBothTextKinds) {
    const struct {
        int16_t filter;
        Nodes top, products;
    } cases[] = {
        {kTable, {{"Offers", kGroup}, {"products", kGroup}, {"North table", kTable}}, {{"Bags", kGroup}, {"Shoes", kGroup}}},
        {kCopyText, {{"Offers", kGroup}, {"products", kGroup}}, {{"Bags", kGroup}, {"Shoes", kGroup}, {"Price tag", kCopyText}}},
        {kAnyCopyText,
         {{"Offers", kGroup}, {"products", kGroup}},
         {{"Bags", kGroup}, {"Shoes", kGroup}, {"Box text", kTextWithBox}, {"Price tag", kCopyText}}},
    };
    for (const auto &c : cases) {
        // The filter applies to templates only: Offers and Bags stay in the lists even though they
        // have nothing to show.
        SetFilter(c.filter);
        EXPECT_EQ(Children(root), c.top) << c.filter;
        EXPECT_EQ(Children(thiKeyObj(9810601)), c.products) << c.filter;
    }
}

TEST_F(CompTemplateTreeTest, OnlyTheRootAndGroupsWithTemplatesOrSubgroupsExpandAndReleasingEmptiesTheTable) {
    EXPECT_EQ(Expandable(root), 1);
    EXPECT_EQ(Expandable(thiKeyObj(9810601)), 1) << "subgroups and templates";
    EXPECT_EQ(Expandable(thiKeyObj(9810602)), 1) << "a template only";
    EXPECT_EQ(Expandable(thiKeyObj(9810603)), 0) << "empty";
    // The key of a template node, not of a group: templates are leaves, so the answer is 0.
    EXPECT_EQ(Expandable(KypTreeKeyObj(kypKeyObj(9810613, 0), kLayoutObject)), 0);

    ZTObjGroup top(root);
    ASSERT_EQ(loader->LoadChildren(top), 0);
    // Takes the registered node rather than a new group, so that the children loaded next hang
    // below the node that ReleaseGroup will reach from the top.
    auto *products = static_cast<ZTObjGroup *>(nodes.Find(thiKeyObj(9810601)));
    ASSERT_NE(products, nullptr);
    ASSERT_EQ(loader->LoadChildren(*products), 0);
    EXPECT_NE(nodes.Find(thiKeyObj(9810602)), nullptr);
    // Releasing the top group removes the registered nodes below it at every loaded depth, so the
    // products pointer is not used again after this call.
    EXPECT_EQ(loader->ReleaseGroup(top), 0);
    EXPECT_EQ(nodes.Find(thiKeyObj(9810601)), nullptr);
    EXPECT_EQ(nodes.Find(thiKeyObj(9810602)), nullptr) << "the nodes below go too";
    EXPECT_EQ(top.GetChildren().GetCount(), 0);
}

// The provider over a tree control of the test's own.
class CompTemplateProviderTest : public CompTemplateTreeTest {
protected:
    void SetUp() override {
        CompTemplateTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        provider = std::make_unique<CompTemplateDataProvider>(factory, &nodes, loader.get());
        // The tests select several nodes at once, which a single selection would not keep.
        tree.SetMultiSelect(1);
        tree.SetController(provider.get());
        // The context is the one the loader already has, so the 1 is needed to force the first
        // build.
        ASSERT_EQ(provider->ApplyContext(loader->GetContext(), 1), 0);
    }
    // Takes things down from the user to the used: the tree drops its controller, then the
    // provider goes, and only then the session whose factory it was given.
    void TearDown() override {
        tree.SetController(nullptr);
        provider.reset();
        CompTemplateTreeTest::TearDown();
    }
    // Looks only among the direct children of the parent, where 0 is the top level, so a nested
    // group has to be opened from the top down. A node that is not found is reported and not
    // expanded.
    int32_t Open(int32_t parent, const char16_t *text) {
        const int32_t node = tree.ChildNamed(parent, text);
        EXPECT_GT(node, 0);
        if (node > 0)
            tree.ExpandNode(node);
        return node;
    }
    // The selection as "template/variant" and "group" values, in selection order, and the
    // parents of each.
    struct Selection {
        std::vector<std::pair<int32_t, int32_t>> templates;
        std::vector<int32_t> groups, templateParents, groupParents;
        // Compares the lists in order, so two selections of the same items made in a different
        // order are not equal.
        bool operator==(const Selection &o) const {
            return templates == o.templates && groups == o.groups && templateParents == o.templateParents &&
                   groupParents == o.groupParents;
        }
    };
    Selection Selected() {
        ZTObjArr t, g, tp, gp;
        ZTDiscard(provider->GetTreeSelection(&t, &g, &tp, &gp), "the lists say what is selected");
        Selection out;
        // The parent lists run parallel to the item lists, so one index serves both. An item at
        // the top level has the parent key 0.
        for (int32_t i = 0; i < t.GetCount(); ++i) {
            const auto *k = static_cast<const kypKeyObj *>(t.GetAt(i));
            out.templates.emplace_back(k->kypkeyi, k->kypkvtkeyi);
            out.templateParents.push_back(static_cast<const thiKeyObj *>(tp.GetAt(i))->thikeyi);
        }
        for (int32_t i = 0; i < g.GetCount(); ++i) {
            out.groups.push_back(static_cast<const thiKeyObj *>(g.GetAt(i))->thikeyi);
            out.groupParents.push_back(static_cast<const thiKeyObj *>(gp.GetAt(i))->thikeyi);
        }
        return out;
    }

    memorytree::MemoryTree tree;
    std::unique_ptr<CompTemplateDataProvider> provider;
};

TEST_F(CompTemplateProviderTest, ASelectionOfTemplatesAndGroupsSurvivesAChangeOfVariantType) {
    const int32_t products = Open(0, u"products");
    const int32_t shoes = Open(products, u"Shoes");
    tree.SetNodeSelected(tree.ChildNamed(shoes, u"Twin"), 1);
    tree.SetNodeSelected(tree.ChildNamed(products, u"Price tag"), 1);
    tree.SetNodeSelected(tree.ChildNamed(products, u"Bags"), 1);
    tree.SetNodeSelected(tree.ChildNamed(0, u"zebra"), 1);
    // Templates and groups go into separate lists, each in the order of selection: Twin, 'Price
    // tag' and zebra on one side, Bags on the other. The parents are Shoes, products and the top
    // level for the templates, and products for Bags.
    const Selection north{{{9810619, 8400002}, {9810611, 0}, {9810613, 0}},
                          {9810603},
                          {9810602, 9810601, 0},
                          {9810601}};
    EXPECT_EQ(Selected(), north);
    thiKeyObj group;
    EXPECT_EQ(provider->GetGroupKeyAt(shoes, group), 1);
    EXPECT_EQ(group.thikeyi, 9810602);
    // A template node is no group: the result is 0 and the key is cleared, so the 9810602 from the
    // call before does not remain.
    EXPECT_EQ(provider->GetGroupKeyAt(tree.ChildNamed(0, u"zebra"), group), 0);
    EXPECT_EQ(group.thikeyi, 0);

    // South: the tree is rebuilt; the twin's own row of the new variant type is selected.
    CompTemplateContext south(provider->GetContext());
    south.kvtKey = kvtKeyObj(8400003);
    // No forced rebuild is asked for; the changed variant type is enough to cause one.
    ASSERT_EQ(provider->ApplyContext(south, 0), 0);
    Selection now = Selected();
    // Sorted because the order in which a rebuild selects the templates again is not part of what
    // is checked.
    std::sort(now.templates.begin(), now.templates.end());
    // The two templates with variant type 0 keep their full keys, while Twin moves from 8400002 to
    // 8400003.
    EXPECT_EQ(now.templates, (std::vector<std::pair<int32_t, int32_t>>{{9810611, 0}, {9810613, 0}, {9810619, 8400003}}));
    EXPECT_EQ(now.groups, std::vector<int32_t>{9810603});
    EXPECT_EQ(tree.Texts(0).size(), 5u) << "Offers, products, Briefing, South table, zebra";

    // Another template document keeps nothing.
    CompTemplateContext other(south);
    other.vgbKey = vgbKeyObj(8400010);
    ASSERT_EQ(provider->ApplyContext(other, 0), 0);
    EXPECT_EQ(Selected(), Selection{});
    // The same context again does not rebuild: the selection made stays.
    ASSERT_EQ(provider->ApplyContext(south, 0), 0);
    // Selected on the tree just built for South. The next call passes an identical context, so
    // losing this selection would mean an unwanted rebuild.
    tree.SetNodeSelected(tree.ChildNamed(0, u"zebra"), 1);
    ASSERT_EQ(provider->ApplyContext(south, 0), 0);
    EXPECT_EQ(Selected().templates, (std::vector<std::pair<int32_t, int32_t>>{{9810613, 0}}));
}

TEST_F(CompTemplateProviderTest, ExpandedGroupsComeBackAfterARebuildAndTemplatesAreSelectedByTheirPath) {
    const int32_t products = Open(0, u"products");
    Open(products, u"Shoes");
    ZTKeyArr expanded;
    provider->GetExpandedGroups(expanded);
    ASSERT_EQ(expanded.GetCount(), 2);
    // Find gives an index, so 0 is a hit too and the comparison is with at least 0.
    EXPECT_GE(expanded.Find(9810601), 0);
    EXPECT_GE(expanded.Find(9810602), 0);

    // The 1 forces a rebuild although the context is unchanged.
    ASSERT_EQ(provider->ApplyContext(provider->GetContext(), 1), 0);
    ZTKeyArr none;
    provider->GetExpandedGroups(none);
    EXPECT_EQ(none.GetCount(), 0) << "a rebuild starts collapsed";
    // Shoes alone is not reached: only the listed groups are descended into.
    ZTKeyArr onlyShoes;
    ASSERT_EQ(onlyShoes.Add(9810602), 0);
    // Shoes lies in products, which is not in the list. Products therefore stays closed, Shoes is
    // never reached, and the number of expanded groups remains 0.
    provider->SetExpandedGroups(onlyShoes);
    provider->GetExpandedGroups(none);
    EXPECT_EQ(none.GetCount(), 0);
    // The same call with both keys works because products is opened first and makes Shoes
    // reachable. The keys were collected before the rebuild and are still valid after it.
    provider->SetExpandedGroups(expanded);
    ZTKeyArr back;
    provider->GetExpandedGroups(back);
    EXPECT_EQ(back.GetCount(), 2);

    // Selecting by key from a collapsed tree opens the way; a template the tree does not show
    // (type 6) is not found.
    ASSERT_EQ(provider->ApplyContext(provider->GetContext(), 1), 0);
    ZTObjArr templates, groups;
    ASSERT_EQ(templates.Add(kypKeyObj(9810619, 8400002)), 0);
    ASSERT_EQ(groups.Add(thiKeyObj(9810604)), 0);
    // Twin lies two levels down in a collapsed tree, so products and Shoes have to be opened
    // before it can be selected.
    EXPECT_EQ(provider->SelectTemplates(templates, groups), 1);
    const Selection selected = Selected();
    EXPECT_EQ(selected.templates, (std::vector<std::pair<int32_t, int32_t>>{{9810619, 8400002}}));
    EXPECT_EQ(selected.groups, std::vector<int32_t>{9810604});
    ZTObjArr hidden;
    ASSERT_EQ(hidden.Add(kypKeyObj(9810614, 0)), 0);
    // Returns 0 because nothing was found, yet still drops the selection made by the call before.
    EXPECT_EQ(provider->SelectTemplates(hidden, ZTObjArr()), 0);
    EXPECT_EQ(Selected(), Selection{}) << "the earlier selection is replaced";
}

// A strip view that keeps its selection.
class StripView : public ZTImageList {
public:
    int32_t IsSelected(int32_t index) override { return std::count(selection.begin(), selection.end(), index) > 0; }
    void GetSelection(ZTKeyArr &keys) override {
        // Empties the caller's list first, so keys from an earlier call do not pile up.
        keys.FreeBlock();
        for (int32_t i : selection)
            EXPECT_EQ(keys.Add(i), 0);
    }
    void SelectOnly(int32_t key) override { selection = {key}; }
    void SetSelection(const ZTKeyArr &keys) override {
        selection.clear();
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            selection.push_back(keys.GetAt(i));
    }
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    void ClearSelection(int32_t) override { selection.clear(); }
    void Refresh() override {}
    // Positions in the strip, not template keys. It is public so that a test can select like a
    // user and read what the provider selected.
    std::vector<int32_t> selection;
};

// With the logo module loaded the strip names a template of the current variant type as the
// tree does.
TEST_F(CompTemplateProviderTest, WithTheLogoModuleTheStripNamesAVariantTypesTemplateAsTheTreeDoes) {
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_logoModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_logoModules = &modules;
    modtest::FactoryApp app(factory);
    auto *logos = new ModLogo(); // registers itself; the manager deletes it
    logos->SetApp(&app);
    // The strip data has to be created before GetThumbnailData is dereferenced below.
    ASSERT_EQ(provider->CreateThumbnailData(), 0);
    CompTemplateImageListData &strip = *provider->GetThumbnailData();
    StripView view;
    view.SetData(&strip);
    CompTemplateContext shoes(loader->GetContext());
    // The strip shows one group at a time, chosen by this key; here it is Shoes.
    shoes.thiKey = thiKeyObj(9810602);
    EXPECT_EQ(provider->ApplyContext(shoes, 0), 0) << log.All();
    std::vector<std::string> names;
    for (int32_t i = 0; i < strip.GetCount(); ++i)
        names.push_back(testsupport::Narrow(strip.GetName(i)));
    // Sandal has variant type 0 and keeps its plain name.
    EXPECT_EQ(names, (std::vector<std::string>{"Sandal", "Twin (North)"}));
    logos->SetApp(nullptr);
    g_logoModules = nullptr;
}

TEST_F(CompTemplateProviderTest, TheStripShowsTheGroupsTemplatesWithTheirThumbnailsAndKeepsItsSelection) {
    // A 1 x 1 PNG as the stored thumbnail of Twin in North.
    static const unsigned char kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
        0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x64, 0x60, 0xF8, 0x5F, 0x0F, 0x00, 0x02, 0x87, 0x01, 0x80,
        0xEB, 0x47, 0xBA, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    auto *bitmap = new ZTBitMap;
    ASSERT_EQ(bitmap->LoadMemory(kPng, static_cast<int32_t>(sizeof(kPng))), 0);
    ZTBitMapRef picture;
    RebindBitMapRef(picture, bitmap);
    // Stored for the North row of Twin, the variant type of the current context, so the strip must
    // look it up with the full key.
    ASSERT_EQ(ThumbnailMgr(factory).SetThumbnail(thnKeyObj(9810619, 4, 8400002), 0, picture, 0), 0) << log.All();
    // The picture is in the database now, so this reference is no longer needed; the strip created
    // below reads the stored one.
    RebindBitMapRef(picture, nullptr);

    ASSERT_EQ(provider->CreateThumbnailData(), 0);
    CompTemplateImageListData &strip = *provider->GetThumbnailData();
    StripView view;
    view.SetData(&strip);
    // One size sets both the width and the height of a cell.
    provider->SetThumbnailSize(64);
    EXPECT_EQ(strip.GetCellWidth(), 64);
    EXPECT_EQ(strip.GetCellHeight(), 64);
    // Holds the strip by reference, so each call lists its content at that moment.
    auto names = [&] {
        std::vector<std::string> out;
        for (int32_t i = 0; i < strip.GetCount(); ++i)
            out.push_back(testsupport::Narrow(strip.GetName(i)));
        return out;
    };
    CompTemplateContext shoes(loader->GetContext());
    shoes.thiKey = thiKeyObj(9810602);
    ASSERT_EQ(provider->ApplyContext(shoes, 0), 0) << log.All();
    EXPECT_EQ(names(), (std::vector<std::string>{"Sandal", "Twin"}));
    // The strip is in name order: index 0 is Sandal, which has no thumbnail, and index 1 is Twin.
    EXPECT_TRUE(strip.GetBitmap(0).IsEmpty()) << "none stored";
    EXPECT_FALSE(strip.GetBitmap(1).IsEmpty()) << "the stored thumbnail";

    // The top level with the table filter: the variant type's own table only.
    CompTemplateContext tables(shoes);
    // A default group key stands for the top level. Offers and products do not appear, since the
    // strip lists templates only.
    tables.thiKey = thiKeyObj();
    tables.typeFilter = kTable;
    ASSERT_EQ(provider->ApplyContext(tables, 0), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"North table"}));

    // A selected thumbnail stays selected when the strip is filled again.
    ASSERT_EQ(provider->ApplyContext(shoes, 0), 0);
    // Index 1 is Twin; set directly, as a click in the view would do.
    view.selection = {1};
    ZTObjArr selected;
    provider->GetThumbnailSelection(selected);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(static_cast<const kypKeyObj *>(selected.GetAt(0))->kypkeyi, 9810619);
    // The 1 forces the strip to be filled again for an unchanged context. Index 1 has to be
    // selected afterwards because Twin is still there.
    ASSERT_EQ(provider->SetContext(shoes, 1), 0);
    EXPECT_EQ(view.selection, std::vector<int32_t>{1});
    // Selecting the template in the tree selects its thumbnail.
    view.selection.clear();
    // The view's selection was just emptied, so the index 0 expected below can only come from
    // SelectTemplates passing its choice on to the strip.
    ZTObjArr sandal;
    ASSERT_EQ(sandal.Add(kypKeyObj(9810618, 0)), 0);
    EXPECT_EQ(provider->SelectTemplates(sandal, ZTObjArr()), 1);
    EXPECT_EQ(view.selection, std::vector<int32_t>{0});
    view.SetData(nullptr);
}

TEST_F(CompTemplateProviderTest, ThePalettesViewsAndTheExpandedGroupsOfItsDocumentGoToTheIniAndComeBack) {
    testsupport::TempFolder folder{"vesk-kyp-palette"};
    ConfigW ini(folder.Local("VeskCS.ini").c_str());
    auto text = [&](const char *key) {
        // The ini object reads and writes in its current section, so it is set before each read.
        // The direct writes further down rely on it as well.
        ini.m_section = CompTemplatePaletteState::kSection;
        ZTString value;
        ZTDiscard(ini.GetString(key, value, ""), "missing: empty");
        // Builds the string from pointer and length, with an empty literal in place of a null
        // pointer.
        return std::string(value.GetText() ? value.GetText() : "", value.GetLength());
    };
    CompTemplatePaletteState state;
    // Nothing has been written yet, so this load shows the defaults: both heights at 100 and both
    // views on.
    state.Load(ini);
    EXPECT_EQ(state.treeHeight, 100) << "missing: the minimum";
    EXPECT_EQ(state.thumbsHeight, 100);
    EXPECT_EQ(state.showTree, 1);
    EXPECT_EQ(state.showThumbs, 1);
    state.treeHeight = 250;
    // Below the minimum on purpose: after saving and loading, 40 has to come back as 100, while
    // 250 is kept.
    state.thumbsHeight = 40;
    state.showThumbs = 0;
    state.Save(ini);
    CompTemplatePaletteState back;
    back.Load(ini);
    EXPECT_EQ(back.treeHeight, 250);
    EXPECT_EQ(back.thumbsHeight, 100) << "raised to the minimum";
    EXPECT_EQ(back.showTree, 1);
    EXPECT_EQ(back.showThumbs, 0);

    const int32_t products = Open(0, u"products");
    Open(products, u"Shoes");
    // Writes the key of the current template document next to the expanded groups, so that a later
    // restore can tell whether the list belongs to the document shown.
    CompTemplatePaletteState::SaveExpandedGroups(ini, provider.get());
    EXPECT_EQ(text("VgbKey"), "9810600");
    EXPECT_EQ(text("ExpandedTHIs"), "9810601,9810602");

    // A field that is not all digits is skipped; the groups on both sides open again.
    ini.m_section = CompTemplatePaletteState::kSection;
    ASSERT_NE(ini.SetString("ExpandedTHIs", "9810601,x7,,9810602"), 0);
    // Collapses the tree, so any group open afterwards was opened by the restore.
    ASSERT_EQ(provider->ApplyContext(provider->GetContext(), 1), 0);
    CompTemplatePaletteState::RestoreExpandedGroups(ini, provider.get());
    ZTKeyArr expanded;
    provider->GetExpandedGroups(expanded);
    EXPECT_EQ(expanded.GetCount(), 2);
    // The restore writes the list back from the groups it opened, so the fields 'x7' and the empty
    // one are gone from the ini.
    EXPECT_EQ(text("ExpandedTHIs"), "9810601,9810602") << "saved again at once";

    // Stored for another template document: nothing opens, and the current one is named.
    ASSERT_NE(ini.SetLong("VgbKey", 8400010), 0);
    ASSERT_EQ(provider->ApplyContext(provider->GetContext(), 1), 0);
    // The foreign list is not applied. The restore still saves the present state, which is the
    // current document's key and an empty list because the tree is collapsed.
    CompTemplatePaletteState::RestoreExpandedGroups(ini, provider.get());
    provider->GetExpandedGroups(expanded);
    EXPECT_EQ(expanded.GetCount(), 0);
    EXPECT_EQ(text("VgbKey"), "9810600");
    EXPECT_EQ(text("ExpandedTHIs"), "");
}

} // namespace comp_template_tree_test
