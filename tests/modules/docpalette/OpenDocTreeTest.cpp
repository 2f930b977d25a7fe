// The project tree on a copy of the demo database, driven through a tree in memory: project
// types, "All projects" before the campaigns sorted ignoring case, projects decorated by their
// state (the fourth never shown), sections in number order before the hierarchies, expanders
// only where children are, the selection context of a node, the saved path restored after a
// restart, and the emptied tree.
#include "modules/docpalette/OpenDocTreeCtrlData.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTTextHandler.h"
#include "modules/docpalette/OpenDocTreeLoader.h"
#include "modules/docpalette/DlgSelectDoc.h"
#include "modules/docpalette/OpenDocListBoxData.h"
#include "app/contracts/DocParam.h"
#include "modules/docpalette/DunkaOpenDocTree.h"
#include "modules/docpalette/DunkaCalWeekKeyObj.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "datamodel/katData.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/docpalette/PaletteAdminSession.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "datamodel/bnuData.h"
#include "datamodel/hirData.h"
#include "base/core/list/ZTObjGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace open_doc_tree_test {

using Texts = std::vector<std::u16string>;

// Every field starts at -1 while the expectations use 0 for a level the path does not have, so an
// output that GetSelectionContext leaves unwritten fails the comparison. Braced expectations
// follow the field order: type, project, section, hierarchy, tree, campaign.
struct Context {
    int32_t type = -1, project = -1, section = -1, hierarchy = -1, tree = -1, campaign = -1;
    bool operator==(const Context &o) const {
        return type == o.type && project == o.project && section == o.section && hierarchy == o.hierarchy &&
               tree == o.tree && campaign == o.campaign;
    }
};
// GoogleTest uses this to print both sides of a failed comparison as six keys in field order.
std::ostream &operator<<(std::ostream &out, const Context &c) {
    return out << c.type << "/" << c.project << "/" << c.section << "/" << c.hierarchy << "/" << c.tree << "/"
               << c.campaign;
}

// One tree as an owner makes it: node table, loader, controller, control.
struct Tree {
    // The loader gets the address of the node table and the controller the addresses of both, so
    // the members must stay declared in this order: they are built top down and destroyed bottom
    // up.
    explicit Tree(VeskLayoutApp *app) : loader(app, &nodes), control(app, &nodes, &loader) {}
    // The controller is detached while all members still exist, so the tree holds no pointer to it
    // when they are destroyed.
    ~Tree() { tree.SetController(nullptr); }
    ZTObjHashTable nodes;
    OpenDocTreeLoader loader;
    OpenDocTreeCtrlData control;
    memorytree::MemoryTree tree;

    // Finds the child by its displayed text, decoration included, and expands it. A missing child
    // is only an EXPECT failure: the test goes on and gets the non-positive id back, which is why
    // callers that depend on the node assert on it.
    int32_t Open(int32_t parent, const std::u16string &text) {
        const int32_t node = tree.ChildNamed(parent, text);
        EXPECT_GT(node, 0) << std::string(text.begin(), text.end());
        if (node > 0)
            tree.ExpandNode(node);
        return node;
    }
    // Clears the selection first so that the context belongs to this node alone. The node stays
    // selected afterwards, and the saved-path test relies on that when it calls SaveState right
    // after.
    Context Selected(int32_t node) {
        tree.DeselectAll();
        tree.SetNodeSelected(node, 1);
        Context c;
        control.GetSelectionContext(&c.type, &c.project, &c.section, &c.hierarchy, &c.tree, &c.campaign);
        return c;
    }
};

class OpenDocTreeTest : public PaletteAdminSession {
protected:
    void SetUp() override {
        // The two palette types in work for the administrator, in this copy only.
        StartAdminSession("");
        // A fatal failure inside StartAdminSession returns from that helper only, so it has to be
        // checked here before a tree is built on a session that did not start.
        if (HasFatalFailure())
            return;
        tree = std::make_unique<Tree>(&ui.app);
        // From here on the tree takes its nodes from the controller; the tests open children of
        // the root, node 0, without a Rebuild of their own.
        tree->tree.SetController(&tree->control);
        all = std::u16string(GetTextById(OpenDocTreeLoader::kAllProjectsText).GetText());
    }
    // The tree goes before the session, because its loader and controller were built on the
    // session's application object.
    void TearDown() override {
        tree.reset();
        DemoSession::TearDown();
    }
    std::unique_ptr<Tree> tree;
    std::u16string all;
};

TEST_F(OpenDocTreeTest, TheTreeLeadsFromTheProjectTypeToSectionsAndHierarchies) {
    Tree &t = *tree;
    const int32_t type = t.Open(0, u"Palette type");
    ASSERT_GT(type, 0);
    EXPECT_EQ(t.tree.Texts(type), (Texts{all, u"Autumn sale", u"Empty sale", u"winter sale"}))
        << "clusters off: all projects first, then the campaigns ignoring case";
    // Both expander checks are made before either campaign is opened, so the answer cannot come
    // from children already loaded into the tree.
    EXPECT_FALSE(t.tree.IsExpandable(t.tree.ChildNamed(type, u"Empty sale"))) << "a campaign without projects";
    EXPECT_TRUE(t.tree.IsExpandable(t.tree.ChildNamed(type, u"winter sale")));

    const int32_t winter = t.Open(type, u"winter sale");
    // The order is Closed, Done, Planned, as for the bare names. Sorted by the decorated texts,
    // "(Done flyer)" would come first, since "(" has a lower character code than "[".
    EXPECT_EQ(t.tree.Texts(winter), (Texts{u"[Closed flyer]", u"(Done flyer)", u"{Planned flyer}"}))
        << "the state decorates the name; a project in state 4 is never shown";
    const int32_t everything = t.Open(type, all);
    // Three visible projects of "winter sale" and two of "Autumn sale" make five, so a project in
    // state 4 would show up here as a sixth.
    EXPECT_EQ(t.tree.Texts(everything).size(), 5u);

    const int32_t autumn = t.Open(type, u"Autumn sale");
    EXPECT_EQ(t.tree.Texts(autumn), (Texts{u"Bare flyer", u"Palette flyer"}));
    EXPECT_FALSE(t.tree.IsExpandable(t.tree.ChildNamed(autumn, u"Bare flyer"))) << "neither sections nor hierarchies";
    const int32_t project = t.Open(autumn, u"Palette flyer");
    // The numbers decide here: by name "alpha section" would precede "Zeta section". "Themes"
    // comes last because hierarchies form a group of their own behind the sections; a common sort
    // by name would put it between the two.
    EXPECT_EQ(t.tree.Texts(project), (Texts{u"Zeta section", u"alpha section", u"Themes"}))
        << "sections by number, then the hierarchies";
    EXPECT_FALSE(t.tree.IsExpandable(t.tree.ChildNamed(project, u"Zeta section")));
    EXPECT_TRUE(t.tree.IsExpandable(t.tree.ChildNamed(winter, u"(Done flyer)"))) << "hierarchies only";
    const int32_t done = t.Open(winter, u"(Done flyer)");
    EXPECT_EQ(t.tree.Texts(done), (Texts{u"Regions"}));
    EXPECT_TRUE(t.tree.IsExpandable(t.tree.ChildNamed(done, u"Regions"))) << "a child hierarchy";
    // Without the search-folder service the hierarchy's threading trees cannot be read: the list
    // ends with the service's code and the node keeps the children it had (none).
    const int32_t regions = t.Open(done, u"Regions");
    EXPECT_EQ(t.tree.Texts(regions), (Texts{}));
    // The expanded node shows only an empty list, so the loader is called directly on the same
    // hierarchy, 24000050, to see the error code itself and that the group is left without
    // children.
    ZTObjGroup group{hirKeyObj(24000050, 0)};
    EXPECT_NE(t.loader.LoadChildren(group), 0);
    EXPECT_EQ(group.GetChildren().GetCount(), 0);

    // The context is collected along the path: section 24000041 lies in project 24000010, below
    // campaign 24000021 and type 24000001. Hierarchy and tree are 0 because the path passes
    // through neither.
    EXPECT_EQ(t.Selected(t.tree.ChildNamed(project, u"alpha section")),
              (Context{24000001, 24000010, 24000041, 0, 0, 24000021}));
    // "Bare flyer" also hangs below "Autumn sale". The campaign comes from the path to the
    // selected node and not from the project, so here it is 0.
    EXPECT_EQ(t.Selected(t.tree.ChildNamed(everything, u"Bare flyer")), (Context{24000001, 24000034, 0, 0, 0, 0}))
        << "below all projects there is no campaign";
    // The counterpart of the section case: the hierarchy key is filled and the section is 0, while
    // the campaign is the one above "(Done flyer)".
    EXPECT_EQ(t.Selected(t.tree.ChildNamed(done, u"Regions")), (Context{24000001, 24000031, 0, 24000050, 0, 24000020}));
    EXPECT_EQ(t.Selected(type), (Context{24000001, 0, 0, 0, 0, 0}));
    t.tree.DeselectAll();
    // With nothing selected all six outputs must still be written, which turns each -1 into 0.
    Context none;
    t.control.GetSelectionContext(&none.type, &none.project, &none.section, &none.hierarchy, &none.tree,
                                  &none.campaign);
    EXPECT_EQ(none, (Context{0, 0, 0, 0, 0, 0}));
}

TEST_F(OpenDocTreeTest, ClustersShowOnlyWhenTheUserHasSomeOfTheTypeAndSectionsCanSortByName) {
    Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'UseCluster'");
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'SortSectionsAlphabetically', "
        "'1')");
    // A new tree is needed here, since the fixture's tree was already built in SetUp, before the
    // two settings were written.
    Tree t(&ui.app);
    t.tree.SetController(&t.control);
    const int32_t type = t.Open(0, u"Palette type");
    EXPECT_EQ(t.loader.GetUseClusters(), 1) << log.All();
    // The cluster setting is on, yet the campaigns still stand directly below the type, because
    // the user has no clusters of this type so far.
    EXPECT_EQ(t.tree.Texts(type), (Texts{all, u"Autumn sale", u"Empty sale", u"winter sale"}));
    const int32_t project = t.Open(t.Open(type, u"Autumn sale"), u"Palette flyer");
    // The reverse of the order by number in the previous test. "Themes" stays last although by
    // name it would fall between "alpha section" and "Zeta section".
    EXPECT_EQ(t.tree.Texts(project), (Texts{u"alpha section", u"Zeta section", u"Themes"}))
        << "sections by name ignoring case, hierarchies still after them";

    // Given clusters of the type, only those show; a cluster holds "All projects" and the
    // campaigns of its projects.
    Sql("INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (24000091, 24000001, 0, 0, "
        "'west'), (24000090, 24000001, 0, 0, 'East');");
    // Both clusters are assigned to the user, but only project 24000034, "Bare flyer", is moved
    // into one, East. The cluster "west" therefore shows although no project was put into it.
    Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('ADMIN', 24000090), ('ADMIN', 24000091);");
    Sql("UPDATE kat SET katcltkeyi = 24000090 WHERE katkeyi = 24000034");
    // The assignments were inserted after the session's login, so the user's rights are loaded
    // again before the next tree is built.
    ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"ADMIN"))), 0) << log.All();
    Tree clustered(&ui.app);
    clustered.tree.SetController(&clustered.control);
    const int32_t again = clustered.Open(0, u"Palette type");
    EXPECT_EQ(clustered.tree.Texts(again), (Texts{u"East", u"west"})) << log.All();
    const int32_t east = clustered.Open(again, u"East");
    // "Empty sale" and "winter sale" are gone: the only project in East is "Bare flyer", and its
    // campaign is "Autumn sale".
    EXPECT_EQ(clustered.tree.Texts(east), (Texts{all, u"Autumn sale"}));
    EXPECT_EQ(clustered.tree.Texts(clustered.Open(east, all)), (Texts{u"Bare flyer"}));
}

TEST_F(OpenDocTreeTest, TheSavedPathIsSelectedAgainAfterARestartAndClearEmptiesTheTree) {
    // Outlives both trees and so plays the part of the settings kept between two program runs.
    listtest::MemConfig config;
    {
        Tree &t = *tree;
        const int32_t type = t.Open(0, u"Palette type");
        const int32_t autumn = t.Open(type, u"Autumn sale");
        const int32_t project = t.Open(autumn, u"Palette flyer");
        // A selected campaign is saved first, then a section, so the second SaveState must also
        // replace the empty path of the first.
        t.Selected(autumn);
        t.control.SaveState(config);
        EXPECT_EQ(config.sections[""][OpenDocTreeCtrlData::kStateKey].find("dataset"), std::string::npos)
            << "a campaign stores an empty path";
        t.Selected(t.tree.ChildNamed(project, u"alpha section"));
        t.control.SaveState(config);
        EXPECT_NE(config.sections[""][OpenDocTreeCtrlData::kStateKey].find("24000041"), std::string::npos);
    }
    // The inner block has ended the reference to the fixture's tree, so that one can be destroyed
    // here. The new tree has its own node table and shares nothing with the old one but the
    // application object and the saved settings.
    auto restarted = std::make_unique<Tree>(&ui.app);
    tree.reset();
    Tree &t = *restarted;
    // The controller must be attached before LoadState, which opens the ancestors and selects the
    // node in this tree.
    t.tree.SetController(&t.control);
    t.control.LoadState(config);
    ASSERT_EQ(t.tree.GetSelectedNodeCount(), 1);
    Context c;
    t.control.GetSelectionContext(&c.type, &c.project, &c.section, &c.hierarchy, &c.tree, &c.campaign);
    EXPECT_EQ(c, (Context{24000001, 24000010, 24000041, 0, 0, 24000021})) << "the ancestors were opened";
    // The path is kept in the controller beyond the restore; RestorePath needs it below, after
    // Clear has removed the nodes.
    EXPECT_FALSE(t.control.GetKeptPath().GetLength() == 0);

    // Clear drops the nodes and the project cache and stops loading, so asking for root children
    // does not fill the tree again. The kept path survives: after Rebuild has loaded the roots,
    // RestorePath selects one node again. In the other order there would be no nodes to walk.
    t.control.Clear();
    EXPECT_EQ(t.tree.GetChildCount(0), 0) << "no root children while loading is suppressed";
    EXPECT_EQ(t.loader.GetProjectCache().GetCount(), 0);
    ASSERT_EQ(t.control.Rebuild(0, 1), 0);
    EXPECT_GT(t.tree.ChildNamed(0, u"Palette type"), 0) << "the next rebuild loads again";
    t.control.RestorePath();
    EXPECT_EQ(t.tree.GetSelectedNodeCount(), 1);
}

// The documents module presets the chooser at an opened document: the next chooser's tree opens
// the project's section through "All projects", its list selects the document, and the variant
// keys are there; project and project type come from the database when the record lacks them.
TEST_F(OpenDocTreeTest, APresetChooserOpensAtTheDocumentsSectionAndSelectsIt) {
    listtest::MemConfig config;
    // An empty record is no error: the call returns 0 and leaves the settings untouched. The
    // document key that does not exist, at the end of the test, gives an error instead.
    DocParam param;
    EXPECT_EQ(DlgSelectDoc::PresetSettings(&config, param), 0);
    EXPECT_TRUE(config.sections.empty()) << "no document, nothing written";
    // Only document, section and the two variants are given. Project 24000010 and type 24000001,
    // expected in the context below, are not in the record and have to be looked up.
    param._nDokKey = 24000100;
    param._nKavKey = 24000011;
    param._nStrKey = 24000041;
    param._nPavKey = 24000400;
    ASSERT_EQ(DlgSelectDoc::PresetSettings(&config, param), 0) << log.All();
    auto &section = config.sections["DlgSelectDoc"];
    EXPECT_EQ(section["catalogvariantkey"], "24000011");
    EXPECT_EQ(section["paginavariantkey"], "24000400");
    // Checked with count, because indexing would insert the missing entry. The record names no
    // content variant, so no setting may be written for it.
    EXPECT_EQ(section.count("contentcatalogvariantkey"), 0u);
    EXPECT_NE(section[OpenDocListBoxData::kSelectionKey].find("24000100"), std::string::npos);

    tree->control.LoadState(config);
    ASSERT_EQ(tree->tree.GetSelectedNodeCount(), 1);
    Context c;
    tree->control.GetSelectionContext(&c.type, &c.project, &c.section, &c.hierarchy, &c.tree, &c.campaign);
    // The same section as in the first test, but with campaign 0 instead of 24000021, since the
    // preset path leads through "All projects".
    EXPECT_EQ(c, (Context{24000001, 24000010, 24000041, 0, 0, 0}));

    param._nDokKey = 99999;
    EXPECT_NE(DlgSelectDoc::PresetSettings(&config, param), 0) << "a document not there is an error";
}

TEST_F(OpenDocTreeTest, TheDunkaTreeShowsTheWeeksOfAGroupInCalendarOrder) {
    // The Dunka edition's login: its managers, then the VL data.
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0) << log.All();
    ASSERT_EQ(ClientDunkaVLMgr(factory).LoadAll(0), 0) << log.All();
    // Declared in order of dependence: the loader uses the node table, the controller uses both,
    // and the tree uses the controller.
    ZTObjHashTable nodes;
    DunkaOpenDocTreeLoader loader(&ui.app, &nodes);
    DunkaOpenDocTreeCtrlData control(&nodes, &loader);
    memorytree::MemoryTree t;
    t.SetController(&control);
    const int32_t type = t.ChildNamed(0, u"Palette weeks");
    ASSERT_GT(type, 0);
    t.ExpandNode(type);
    EXPECT_EQ(t.Texts(type), (Texts{u"Flyers"}));
    const int32_t group = t.ChildNamed(type, u"Flyers");
    t.ExpandNode(group);
    // Year first, then week as a number. Sorted as text the list would read KW 1/2024, KW 5/2024,
    // KW 52/2023.
    EXPECT_EQ(t.Texts(group), (Texts{u"KW 52/2023", u"KW 1/2024", u"KW 5/2024"}))
        << "the last week of a year before the first of the next, no leading zeros";
    const int32_t week = t.ChildNamed(group, u"KW 1/2024");
    t.ExpandNode(week);
    ASSERT_EQ(t.GetChildCount(week), 1) << log.All();
    // Taken by position, which is unambiguous only because the week was just asserted to have
    // exactly one child.
    const int32_t project = t.GetChild(week, 0);
    EXPECT_FALSE(t.IsExpandable(project)) << "a project node does not open";

    t.SetNodeSelected(project, 1);
    // This tree's context has two parts, project type and project. Both start at -1 so that an
    // output left unwritten is noticed.
    int32_t projectType = -1, catalog = -1;
    control.GetSelectionContext(&projectType, &catalog);
    EXPECT_EQ(projectType, 24000002);
    EXPECT_EQ(catalog, 24000072);
    katKeyObj selected;
    EXPECT_EQ(control.GetSelectedProject(selected), 1);
    EXPECT_EQ(selected.katkeyi, 24000072);
    DunkaCalWeekKeyObj weekKey;
    // The project lies below a week, but only the selected node itself counts: the answer is 0
    // while a project is selected.
    EXPECT_EQ(control.GetSelectedCalendarWeek(weekKey), 0);

    listtest::MemConfig config;
    control.SaveState(config);
    // A second set of node table, loader, controller and tree, so the selection can only come from
    // the saved settings. As in the project tree, the controller is attached before LoadState.
    ZTObjHashTable otherNodes;
    DunkaOpenDocTreeLoader otherLoader(&ui.app, &otherNodes);
    DunkaOpenDocTreeCtrlData restored(&otherNodes, &otherLoader);
    memorytree::MemoryTree other;
    other.SetController(&restored);
    restored.LoadState(config);
    katKeyObj again;
    EXPECT_EQ(restored.GetSelectedProject(again), 1) << config.sections[""][DunkaOpenDocTreeCtrlData::kStateKey];
    EXPECT_EQ(again.katkeyi, 24000072);
    // Both trees let go of their controllers while these still exist; the locals are destroyed
    // only after this.
    other.SetController(nullptr);
    t.SetController(nullptr);
}

} // namespace open_doc_tree_test
