// The customer edition's logo tree on the demo's symbols (Symbols > North folder of the shelves'
// VL > Sun and Moon, Symbols > General > Star): the logos of another project type stay out below
// the root, a logo shows its sub-logos and then all its variants, a search shows only the paths
// to the found logos, and the controller finds its selection again after a rebuild.
#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/LogoTreeLogoKey.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "managers/domain/dunka/DunkaLogoMgrImpl.h"
#include "managers/domain/dunka/DunkaVLMgrImpl.h"
#include "modules/logos/DunkaLogoTreeCtrlData.h"
#include "modules/logos/DunkaLogoTreeLoader.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/managers/domain/DunkaSession.h"
#include "tests/modules/support/FactoryApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dunka_logo_tree_test {

using dunkasession::kPosters;
using dunkasession::kShelves;
constexpr int32_t kRoot = 15400800, kNorthFolder = 15400801, kSun = 15400810, kStar = 15400813;
constexpr int32_t kRedSun = 15400830;

class DunkaLogoTreeTest : public dunkasession::DunkaSession {
protected:
    void SetUp() override {
        DunkaSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        ASSERT_NE(MadeManager<DunkaLogoMgrImpl>(4827), nullptr);
        ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
        app = std::make_unique<modtest::FactoryApp>(factory);
        nodes = std::make_unique<ZTObjHashTable>(101);
        loader = std::make_unique<DunkaLogoTreeLoader>(app.get(), nodes.get());
        root = std::make_unique<ZTObjGroup>(RootKeyObj(101));
    }
    void TearDown() override {
        if (root && loader)
            EXPECT_EQ(loader->ReleaseGroup(*root), 0);
        loader.reset();
        nodes.reset();
        DunkaSession::TearDown();
    }
    ZTObjGroup *Open(ZTObjGroup &group, const std::string &name) {
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i)
            if (demosession::S(group.GetChildren().GetName(i)) == name) {
                auto *child = static_cast<ZTObjGroup *>(nodes->Find(*group.GetChildren().GetDataSet(i)));
                if (child && child->GetChildren().GetCount() == 0)
                    EXPECT_EQ(loader->LoadChildren(*child), 0) << name << log.All();
                return child;
            }
        ADD_FAILURE() << "no child " << name;
        return nullptr;
    }
    static std::vector<std::string> Names(const ZTObjGroup *group) {
        std::vector<std::string> out;
        for (int32_t i = 0; group && i < group->GetChildren().GetCount(); ++i)
            out.push_back(demosession::S(group->GetChildren().GetName(i)));
        return out;
    }

    AppTxtHand texts;
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ZTObjHashTable> nodes;
    std::unique_ptr<DunkaLogoTreeLoader> loader;
    std::unique_ptr<ZTObjGroup> root;
};

TEST_F(DunkaLogoTreeTest, BelowTheRootOnlyTheProjectTypesLogosAndBelowALogoItsSubLogosThenItsVariants) {
    // Without a project type nothing is shown.
    ASSERT_EQ(loader->LoadChildren(*root), 0);
    EXPECT_TRUE(Names(root.get()).empty());

    loader->SetCatalogType(ktyKeyObj(kShelves));
    ASSERT_EQ(loader->LoadChildren(*root), 0) << log.All();
    DunkaLogoKeyObj key;
    ASSERT_EQ(loader->GetRootKey(key), 0);
    EXPECT_EQ(key.nCatID, kRoot);
    // The VL folder of the shelves, and the folder of no VL.
    EXPECT_EQ(Names(root.get()), (std::vector<std::string>{"Dunka shelves", "Logos"}));
    ZTObjGroup *north = Open(*root, "Dunka shelves");
    EXPECT_EQ(Names(north), (std::vector<std::string>{"Moon", "Sun"})) << "the invalid logo stays out";
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(loader->HasChildren(*north), 1);
    EXPECT_EQ(Names(Open(*north, "Sun")), (std::vector<std::string>{"Sun blue", "Sun own", "Sun red"}));
    EXPECT_EQ(loader->HasChildren(*Open(*north, "Moon")), 0) << "neither sub-logos nor variants";

    // Another project type: its VL folder is not shown below the root.
    ASSERT_EQ(loader->ReleaseGroup(*root), 0);
    loader->SetCatalogType(ktyKeyObj(kPosters));
    ASSERT_EQ(loader->LoadChildren(*root), 0) << log.All();
    EXPECT_EQ(Names(root.get()), (std::vector<std::string>{"Logos"}));
    EXPECT_EQ(Names(Open(*root, "Logos")), (std::vector<std::string>{"Star"}));

    // No project type resets the root and what was loaded, but the standard tree's groups in
    // the shared table stay: its controller still holds them.
    LogoTreeLogoKey standard;
    standard.lgokeyi = kNorthFolder;
    standard.nodeNumber = 7;
    auto *held = new ZTObjGroup(standard);
    ASSERT_EQ(nodes->Add(standard, held), 0);
    ASSERT_EQ(loader->ReleaseGroup(*root), 0);
    loader->SetCatalogType(ktyKeyObj(0));
    ZTObjArr none;
    EXPECT_EQ(loader->HasSameSearchResults(none), 1);
    EXPECT_EQ(nodes->Find(DunkaLogoKeyObj(kNorthFolder)), nullptr);
    EXPECT_EQ(nodes->Find(standard), held);
}

TEST_F(DunkaLogoTreeTest, ASearchShowsThePathsBelowTheRootAndTheControllerKeepsItsSelection) {
    memorytree::MemoryTree tree;
    DunkaLogoTreeCtrlData control(nodes.get(), loader.get());
    tree.SetController(&control);
    ASSERT_EQ(control.SetContext(ktyKeyObj(kShelves), 0), 0) << log.All();
    EXPECT_EQ(tree.GetChildCount(0), 2);

    // A variant selected stays selected through a forced rebuild.
    const int32_t north = tree.ChildNamed(0, u"Dunka shelves");
    ASSERT_GT(north, 0);
    tree.ExpandNode(north);
    const int32_t sun = tree.ChildNamed(north, u"Sun");
    ASSERT_GT(sun, 0);
    tree.ExpandNode(sun);
    const int32_t red = tree.ChildNamed(sun, u"Sun red");
    ASSERT_GT(red, 0);
    tree.DeselectAll();
    tree.SetNodeSelected(red, 1);
    ASSERT_EQ(control.SetContext(ktyKeyObj(kShelves), 1), 0) << log.All();
    lvaKeyObj variant;
    ZTObjArr ancestors;
    ASSERT_EQ(control.GetSelectedVariant(variant, &ancestors), 1);
    EXPECT_EQ(variant.lvakeyi, kRedSun);
    ASSERT_EQ(ancestors.GetCount(), 2);
    EXPECT_EQ(static_cast<const lgoKeyObj *>(ancestors.GetAt(0))->lgokeyi, kNorthFolder);
    lgoKeyObj logo;
    ASSERT_EQ(control.GetSelectedLogoOrVariant(logo, variant), 1);
    EXPECT_EQ(logo.lgokeyi, kSun);

    // An expanded logo selected is selected and expanded again.
    {
        const int32_t northAgain = tree.ChildNamed(0, u"Dunka shelves");
        const int32_t sunAgain = tree.ChildNamed(northAgain, u"Sun");
        ASSERT_GT(sunAgain, 0);
        tree.DeselectAll();
        tree.SetNodeSelected(sunAgain, 1);
        ASSERT_NE(tree.IsExpanded(sunAgain), 0);
        ASSERT_EQ(control.SetContext(ktyKeyObj(kShelves), 1), 0) << log.All();
        lgoKeyObj above, selected;
        ASSERT_EQ(control.GetSelectedLogo(above, selected), 1);
        EXPECT_EQ(selected.lgokeyi, kSun);
        const int32_t rebuilt = tree.ChildNamed(tree.ChildNamed(0, u"Dunka shelves"), u"Sun");
        ASSERT_GT(rebuilt, 0);
        EXPECT_NE(tree.IsExpanded(rebuilt), 0);
    }

    // Only the path to Star; expanded to it; an empty list brings the whole tree back.
    ZTObjArr found;
    ASSERT_EQ(found.Add(lgoKeyObj(kStar)), 0);
    ASSERT_EQ(control.SetSearchResults(found), 0) << log.All();
    ASSERT_EQ(tree.GetChildCount(0), 1);
    const int32_t general = tree.ChildNamed(0, u"Logos");
    ASSERT_GT(general, 0);
    ASSERT_EQ(control.ExpandSearchResults(), 0);
    EXPECT_NE(tree.IsExpanded(general), 0);
    const int32_t star = tree.ChildNamed(general, u"Star");
    EXPECT_GT(star, 0);
    // The path's last item is selected.
    {
        lgoKeyObj above, selected;
        ASSERT_EQ(control.GetSelectedLogo(above, selected), 1);
        EXPECT_EQ(selected.lgokeyi, kStar);
        EXPECT_EQ(above.lgokeyi, static_cast<int32_t>(15400802)) << "below the general folder";
    }
    ASSERT_EQ(control.SetSearchResults(ZTObjArr()), 0);
    EXPECT_EQ(tree.GetChildCount(0), 2);

    // Shown and selected along its path.
    control.ShowLogo(lgoKeyObj(kSun), 1);
    lgoKeyObj parent;
    ASSERT_EQ(control.GetSelectedLogo(parent, logo), 1);
    EXPECT_EQ(logo.lgokeyi, kSun);
    EXPECT_EQ(parent.lgokeyi, kNorthFolder);
    tree.SetController(nullptr);
}

} // namespace dunka_logo_tree_test
