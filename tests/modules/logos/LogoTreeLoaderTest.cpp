// The logo tree of the demo's logo brands (Brands > Fruit > Apple > Core, Apple also below Red
// things, Seals and Spare on top): every place of a logo is a node of its own, a reload finds the nodes
// still there again, and in search mode only the paths to the found logos are shown.
#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/LogoTreeLogoKey.h"
#include "datamodel/LogoTreeLvaKey.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/domain/logo/LogoMgrImpl.h"
#include "modules/logos/LogoTreeCtrlData.h"
#include "modules/logos/LogoTreeLoader.h"
#include "tests/base/io/file/MemoryTree.h"
#include "modules/logos/ModLogo.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace logo_tree_loader_test {

// These are keys of records in the demo data, so they must match it: two project types, a variant
// type, two clusters and five logos. The tests build key objects from them, while the expected
// names are written out as text.
constexpr int32_t kBrandsType = 14800001, kRegionalType = 14800002, kPrint = 14800011;
constexpr int32_t kCoast = 14800021, kHills = 14800022;
constexpr int32_t kBrands = 14800100, kFruit = 14800101, kApple = 14800102, kRedThings = 14800103, kCore = 14800104;

// Points to the manager that the fixture's modules member owns. It is set in SetUp and goes back
// to null in TearDown.
IxModuleManager *g_modules = nullptr;

// The lambda captures nothing and reads g_modules when it is called, so the session data follows
// the manager of the running test even if it was handed out before that manager existed.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// Loader, node table and root group work together: the loader fills a group with child keys, and
// the table finds the group that belongs to such a key. A test sets the context, loads the root
// and then goes down with Open.
class LogoTreeLoaderTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so this check is needed to
        // keep the rest from running on a half-built session.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        // Names are compared as literal text, for example "<Global>", so the language is fixed
        // here.
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        modules = std::make_unique<IxModuleManager>();
        g_modules = modules.get();
        logos = MadeManager<LogoMgrImpl>(ILogoMgr::kInterfaceId);
        ASSERT_NE(logos, nullptr);
        // Both project types are loaded up front because some tests change from the brands to the
        // regional one.
        for (int32_t type : {kBrandsType, kRegionalType})
            ASSERT_EQ(logos->LoadLogos(ktyKeyObj(type)), 0) << log.All();
        app = std::make_unique<modtest::FactoryApp>(factory);
        // The suffixes come from the module, registered as at start-up.
        auto *module = new ModLogo();
        module->SetApp(app.get());
        nodes = std::make_unique<ZTObjHashTable>(101);
        // The loader gets a bare pointer to the table, so the table is made before it and
        // destroyed after it.
        loader = std::make_unique<LogoTreeLoader>(app.get(), nodes.get());
        root = std::make_unique<ZTObjGroup>(RootKeyObj(101));
        // The default context: brands, no clusters, print variants. A test that needs another one
        // calls Browse again before it loads.
        Browse(kBrandsType, {}, kPrint);
    }
    // The nodes are released while loader and table still exist. Root and loader are checked
    // because SetUp may have stopped before making them.
    void TearDown() override {
        if (root && loader)
            EXPECT_EQ(loader->ReleaseGroup(*root), 0);
        loader.reset();
        nodes.reset();
        modules.reset();
        g_modules = nullptr;
        EditorSession::TearDown();
    }
    // Sets the context only; nothing is loaded here. An empty cluster list gives a tree without a
    // cluster level.
    void Browse(int32_t type, std::initializer_list<int32_t> clusters, int32_t variantType) {
        ZTObjArr keys;
        for (int32_t cluster : clusters)
            ASSERT_EQ(keys.Add(cltKeyObj(cluster)), 0);
        loader->SetContext(ktyKeyObj(type), keys, kvtKeyObj(variantType));
    }
    // The group of the child with the name, loaded.
    ZTObjGroup *Open(ZTObjGroup &group, const std::string &name) {
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i)
            if (demosession::S(group.GetChildren().GetName(i)) == name) {
                // A group lists only the keys of its children; the child group itself is looked up
                // in the table by that key.
                auto *child = static_cast<ZTObjGroup *>(nodes->Find(*group.GetChildren().GetDataSet(i)));
                // A child that already has children is left as it is, so opening the same path
                // twice keeps its nodes and their numbers.
                if (child && child->GetChildren().GetCount() == 0)
                    EXPECT_EQ(loader->LoadChildren(*child), 0) << name << log.All();
                return child;
            }
        ADD_FAILURE() << "no child " << name;
        return nullptr;
    }
    // Keeps the order of the children, so a comparison with the result checks the sort order as
    // well as the names.
    static std::vector<std::string> Names(const ZTObjGroup &group) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i)
            out.push_back(demosession::S(group.GetChildren().GetName(i)));
        return out;
    }
    // Logo and variant keys are separate types that each carry a node number, so the key's real
    // type decides. Any other key gives -1.
    static int32_t NodeOf(const ZTObjGroup &group, int32_t i) {
        const ZTDataSet2 *key = group.GetChildren().GetDataSet(i);
        if (const auto *logo = dynamic_cast<const LogoTreeLogoKey *>(key))
            return logo->nodeNumber;
        const auto *variant = dynamic_cast<const LogoTreeLvaKey *>(key);
        return variant ? variant->nodeNumber : -1;
    }
    static std::vector<int32_t> Nodes(const ZTObjGroup &group) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i)
            out.push_back(NodeOf(group, i));
        return out;
    }

    AppTxtHand texts;
    std::unique_ptr<IxModuleManager> modules;
    // This member is constructed before SetUp makes the module manager, which works because
    // Session looks the manager up late.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    std::unique_ptr<modtest::FactoryApp> app;
    LogoMgrImpl *logos = nullptr;
    std::unique_ptr<ZTObjHashTable> nodes;
    std::unique_ptr<LogoTreeLoader> loader;
    std::unique_ptr<ZTObjGroup> root;
};

TEST_F(LogoTreeLoaderTest, ALogoAtTwoPlacesIsTwoNodesAndAReloadKeepsTheNodesStillThere) {
    ASSERT_EQ(loader->LoadChildren(*root), 0) << log.All();
    // Spare hangs below no logo, so it is a top-level one.
    EXPECT_EQ(Names(*root), (std::vector<std::string>{"Brands", "Red things", "Seals", "Spare"}));
    // A parent number of 0 marks a top-level node. The cast to a logo key holds because this
    // context has no clusters, so the root's children are all logos.
    for (int32_t i = 0; i < root->GetChildren().GetCount(); ++i)
        EXPECT_EQ(static_cast<const LogoTreeLogoKey *>(root->GetChildren().GetDataSet(i))->parentNumber, 0);

    ZTObjGroup *fruit = Open(*Open(*root, "Brands"), "Fruit");
    ASSERT_NE(fruit, nullptr);
    ZTObjGroup *apple = Open(*fruit, "Apple");
    ZTObjGroup *redApple = Open(*Open(*root, "Red things"), "Apple");
    ASSERT_NE(apple, nullptr);
    ASSERT_NE(redApple, nullptr);
    EXPECT_NE(apple, redApple);
    const auto *appleKey = static_cast<const LogoTreeLogoKey *>(apple->GetKey());
    const auto *redKey = static_cast<const LogoTreeLogoKey *>(redApple->GetKey());
    EXPECT_NE(appleKey->nodeNumber, redKey->nodeNumber);
    // The parent link holds the node number of the parent, not its logo key; only that tells the
    // Apple below Fruit from the one below Red things.
    EXPECT_EQ(appleKey->parentNumber, static_cast<const LogoTreeLogoKey *>(fruit->GetKey())->nodeNumber);
    // Sub-logos first, then the variants of the variant type with its name.
    EXPECT_EQ(Names(*apple), Names(*redApple));
    ASSERT_FALSE(Names(*apple).empty());
    EXPECT_EQ(Names(*apple).front(), "Core");
    EXPECT_EQ(Names(*apple)[1], "Apple green (Print)");
    EXPECT_EQ(loader->HasChildren(*apple), 1);
    EXPECT_EQ(loader->HasChildren(*Open(*apple, "Core")), 1);

    // Loaded again without unloading: the same nodes; unloaded and loaded: fresh ones.
    const std::vector<int32_t> before = Nodes(*apple);
    // Clear empties only the child list of the group. The nodes stay known, so the next load
    // yields the same numbers, whereas ReleaseGroup below gives them up.
    apple->Clear();
    ASSERT_EQ(loader->LoadChildren(*apple), 0);
    EXPECT_EQ(Nodes(*apple), before);
    ASSERT_EQ(loader->ReleaseGroup(*apple), 0);
    ASSERT_EQ(loader->LoadChildren(*apple), 0);
    // The last old number serves as the highest one, which relies on nodes being numbered in list
    // order. With old numbers 7, 8, 9 every new one would have to be above 9.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_GT(Nodes(*apple)[i], before.back()) << i;
}

TEST_F(LogoTreeLoaderTest, ClustersMakeALevelWithTheGlobalNodeFirstUnlessThereIsOnlyOne) {
    // Passed as Hills, 0, Coast and shown as global, Coast, Hills: the order of the keys passed in
    // does not decide the order shown. The 0 stands for the global node.
    Browse(kRegionalType, {kHills, 0, kCoast}, 14800031);
    ASSERT_EQ(loader->LoadChildren(*root), 0) << log.All();
    const std::string global = demosession::S(LogoTreeLoader::GlobalNodeText());
    EXPECT_EQ(global, "<Global>");
    EXPECT_EQ(Names(*root), (std::vector<std::string>{global, "Coast", "Hills"}));
    ZTObjGroup *coast = Open(*root, "Coast");
    ASSERT_NE(coast, nullptr);
    EXPECT_EQ(Names(*coast), (std::vector<std::string>{"Harbour"}));
    EXPECT_EQ(loader->HasChildren(*coast), 1);

    // The nodes of the three-cluster context are released before the context changes, so the next
    // load starts from an empty root.
    ASSERT_EQ(loader->ReleaseGroup(*root), 0);
    Browse(kRegionalType, {kHills}, 14800033);
    ASSERT_EQ(loader->LoadChildren(*root), 0) << log.All();
    // With Hills as the only cluster its level is left out, and its logo Summit stands directly
    // below the root.
    EXPECT_EQ(Names(*root), (std::vector<std::string>{"Summit"}));
}

TEST_F(LogoTreeLoaderTest, SearchModeShowsThePathsToTheFoundLogosWithAllTheirVariants) {
    ZTObjArr found;
    ASSERT_EQ(found.Add(lgoKeyObj(kCore)), 0);
    ASSERT_EQ(loader->SetSearchResults(found, 0), 0);
    EXPECT_EQ(loader->HasSameSearchResults(found), 1);
    ASSERT_EQ(loader->LoadChildren(*root), 0) << log.All();
    // Seals leads to no found logo; both places of Apple lead to Core.
    EXPECT_EQ(Names(*root), (std::vector<std::string>{"Brands", "Red things"}));
    ZTObjGroup *apple = Open(*Open(*Open(*root, "Brands"), "Fruit"), "Apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(Names(*apple).front(), "Core");
    // Apple was not found itself and is shown only as a step on the way to Core, yet it keeps its
    // variants, so there is more than one child.
    EXPECT_GT(Names(*apple).size(), 1u);
    ZTObjGroup *core = Open(*apple, "Core");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(Names(*core), (std::vector<std::string>{"Seed mark"}));
    ZTObjGroup *red = Open(*root, "Red things");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(Names(*red), (std::vector<std::string>{"Apple"}));
    EXPECT_EQ(loader->HasChildren(*red), 1);

    // Another project type ends the search.
    ASSERT_EQ(loader->ReleaseGroup(*root), 0);
    Browse(kRegionalType, {}, 0);
    EXPECT_FALSE(loader->InSearchMode());
    ZTObjArr none;
    // Ending the search also empties the stored results: the old list no longer matches, and an
    // empty one does.
    EXPECT_EQ(loader->HasSameSearchResults(found), 0);
    EXPECT_EQ(loader->HasSameSearchResults(none), 1);
}

// The controller over the same tree in a list box in memory.
class LogoTreeCtrlDataTest : public LogoTreeLoaderTest {
protected:
    void SetUp() override {
        LogoTreeLoaderTest::SetUp();
        if (HasFatalFailure())
            return;
        control = std::make_unique<LogoTreeCtrlData>(app.get(), nodes.get(), loader.get());
        // The controller is attached before SetContext, so that the tree is there when the context
        // builds its items.
        tree.SetController(control.get());
        ASSERT_EQ(control->SetContext(ktyKeyObj(kBrandsType), ZTObjArr(), kvtKeyObj(kPrint), 0), 0) << log.All();
    }
    // The controller is detached from the tree before it is destroyed. Dropping root makes the
    // base TearDown skip its ReleaseGroup call.
    void TearDown() override {
        tree.SetController(nullptr);
        control.reset();
        root.reset(); // the controller's own root went with the table
        LogoTreeLoaderTest::TearDown();
    }
    // Works on item numbers of the tree, where 0 as parent means the top level; it hides the Open
    // for groups of the base fixture. Expanding the item brings up its children, so a path has to
    // be opened from the top down.
    int32_t Open(int32_t parent, const std::u16string &text) {
        const int32_t item = tree.ChildNamed(parent, text);
        EXPECT_GT(item, 0) << demosession::S(ZTWString(text.c_str()));
        if (item > 0)
            tree.ExpandNode(item);
        return item;
    }
    void Select(std::initializer_list<int32_t> items) {
        tree.DeselectAll();
        for (int32_t item : items)
            tree.SetNodeSelected(item, 1);
    }
    // Gives -1 unless exactly one item is selected, so none and several both count as no single
    // selection.
    int32_t SelectedItem() { return tree.GetSelectedNodeCount() == 1 ? tree.GetSelectedNode(0) : -1; }

    std::unique_ptr<LogoTreeCtrlData> control;
    memorytree::MemoryTree tree;
};

TEST_F(LogoTreeCtrlDataTest, TheSelectionIsFoundAgainAfterARebuildOfTheSameProjectType) {
    const int32_t fruit = Open(Open(0, u"Brands"), u"Fruit");
    const int32_t apple = Open(fruit, u"Apple");
    const int32_t redApple = Open(Open(0, u"Red things"), u"Apple");
    ASSERT_GT(apple, 0);
    ASSERT_GT(redApple, 0);

    // A sub-logo: its parent, and the logos above it top first.
    Select({apple});
    lgoKeyObj parent, logo;
    ZTObjArr ancestors;
    cltKeyObj cluster(-1);
    ASSERT_EQ(control->GetSelectedLogo(parent, logo, &ancestors, &cluster), 1);
    EXPECT_EQ(logo.lgokeyi, kApple);
    EXPECT_EQ(parent.lgokeyi, kFruit);
    // The list leaves out the logo itself: for Apple it is Brands, then Fruit, and the last entry
    // equals the parent.
    ASSERT_EQ(ancestors.GetCount(), 2);
    EXPECT_EQ(static_cast<const lgoKeyObj *>(ancestors.GetAt(0))->lgokeyi, kBrands);
    EXPECT_EQ(static_cast<const lgoKeyObj *>(ancestors.GetAt(1))->lgokeyi, kFruit);
    EXPECT_EQ(cluster.cltkeyi, -1);

    // Both places of Apple, and its key twice.
    control->SelectLogo(lgoKeyObj(kApple));
    ZTObjArr selected;
    ASSERT_EQ(control->GetSelectedLogos(selected), 1);
    EXPECT_EQ(selected.GetCount(), 2);
    // With two items selected there is no single logo to answer, so the result is 0 although both
    // items show the same logo.
    EXPECT_EQ(control->GetSelectedLogo(parent, logo), 0);

    // Same values: nothing happens; another variant type rebuilds and finds Apple below Fruit.
    Select({apple});
    EXPECT_EQ(control->SetContext(ktyKeyObj(kBrandsType), ZTObjArr(), kvtKeyObj(kPrint), 0), 0);
    // An unchanged item number shows that the tree was not rebuilt.
    EXPECT_EQ(SelectedItem(), apple);
    ASSERT_EQ(control->SetContext(ktyKeyObj(kBrandsType), ZTObjArr(), kvtKeyObj(14800012), 0), 0) << log.All();
    ASSERT_EQ(control->GetSelectedLogo(parent, logo, &ancestors), 1);
    EXPECT_EQ(logo.lgokeyi, kApple);
    EXPECT_EQ(parent.lgokeyi, kFruit);
    // The array still held two entries from the earlier call; a count of 2 and not 4 shows that
    // the call does not append to them.
    EXPECT_EQ(ancestors.GetCount(), 2);
    // The web variant shows now, its variant and logo both answered.
    const int32_t newApple = SelectedItem();
    const int32_t web = tree.ChildNamed(newApple, u"Apple green (Web)");
    ASSERT_GT(web, 0);
    Select({web});
    lvaKeyObj variant;
    ASSERT_EQ(control->GetSelectedLogoOrVariant(logo, variant), 1);
    EXPECT_EQ(variant.lvakeyi, 14800200);
    EXPECT_EQ(variant.lvakvtkeyi, 14800012);
    EXPECT_EQ(logo.lgokeyi, kApple);

    // A selected variant is found again too, through its logos; another project type drops it.
    ASSERT_EQ(control->SetContext(ktyKeyObj(kBrandsType), ZTObjArr(), kvtKeyObj(14800012), 1), 0);
    // Only the last argument of SetContext differed from the call before, and the selected web
    // variant has to survive that.
    ASSERT_EQ(control->GetSelectedVariant(variant), 1);
    EXPECT_EQ(variant.lvakvtkeyi, 14800012);
    ASSERT_EQ(control->SetContext(ktyKeyObj(kRegionalType), ZTObjArr(), kvtKeyObj(14800031), 0), 0);
    EXPECT_EQ(tree.GetSelectedNodeCount(), 0);
}

TEST_F(LogoTreeCtrlDataTest, SearchResultsRebuildOnlyWhenTheyChangeAndExpandToTheFoundLogo) {
    ZTObjArr found;
    ASSERT_EQ(found.Add(lgoKeyObj(kCore)), 0);
    ASSERT_EQ(control->SetSearchResults(found, 0), 0) << log.All();
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Brands", u"Red things"}));
    const int32_t brands = tree.ChildNamed(0, u"Brands");
    // The same logos with another flag: the tree stays.
    ASSERT_EQ(control->SetSearchResults(found, 1), 0);
    // Keeping the item number of Brands is the sign that the items were not built anew.
    EXPECT_EQ(tree.ChildNamed(0, u"Brands"), brands);

    ASSERT_EQ(control->ExpandSearchResults(1), 0) << log.All();
    lgoKeyObj parent, logo;
    ZTObjArr ancestors;
    ASSERT_EQ(control->GetSelectedLogo(parent, logo, &ancestors), 1);
    EXPECT_EQ(logo.lgokeyi, kCore);
    EXPECT_EQ(parent.lgokeyi, kApple);
    // The shortest path: through Red things.
    ASSERT_EQ(ancestors.GetCount(), 2);
    EXPECT_EQ(static_cast<const lgoKeyObj *>(ancestors.GetAt(0))->lgokeyi, kRedThings);

    // Out of the search, ShowLogo walks to every place of the logo.
    control->Reset();
    ASSERT_EQ(control->SetContext(ktyKeyObj(kBrandsType), ZTObjArr(), kvtKeyObj(kPrint), 1), 0);
    control->ShowLogo(lgoKeyObj(kApple), cltKeyObj(-1), 0, 1);
    ZTKeyArr items;
    control->FindLogoItems(lgoKeyObj(kApple), items, 0, 1);
    EXPECT_EQ(items.GetCount(), 2);
    // Both places of Apple are found as items, but only one of them is selected, since a single
    // logo is answered here.
    EXPECT_EQ(control->GetSelectedLogo(parent, logo), 1);
    EXPECT_EQ(logo.lgokeyi, kApple);
}

} // namespace logo_tree_loader_test
