// The threading-tree road of the documents palette against the stand-in server's search-folder
// service: a hierarchy opens to its threading trees, a threading tree to its children sorted by
// name, and the document list of a threading tree holds the documents the service files there.
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "datamodel/hirData.h"
#include "datamodel/thrData.h"
#include "modules/docpalette/OpenDocListBoxData.h"
#include "modules/docpalette/OpenDocTreeLoader.h"
#include "modules/docpalette/OpenDocTreeCtrlData.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ThreadingTreeMgr.h"
#include "modules/docpalette/PalDocument.h"
#include "base/core/list/ZTTreeLB2.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/ui/tree/IInTreeCtrlDataProvider.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/docpalette/PalDocumentServices.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "datamodel/dvaData.h"
#include "managers/values/ThreadingTree.h"
#include "datamodel/dvfData.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/domain/WorkflowSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace open_doc_threading_tree_test {

using namespace workflowsession;

// Copies the child names in list order, so a comparison against the result checks the order as
// well as the content. Each string is built from the name's text and its stated length, not by
// searching for a terminator.
std::vector<std::u16string> Names(const LBObjArr &children) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < children.GetCount(); ++i)
        out.emplace_back(children.GetName(i).GetText(), size_t(children.GetName(i).GetLength()));
    return out;
}

// Gives each test a running session with the user EDITOR's rights loaded and an application object
// that reaches the session's factory. The loaders, lists and palettes in the tests are all built
// on that object.
class OpenDocThreadingTree : public WorkflowSession {
protected:
    void SetUp() override {
        WorkflowSession::SetUp();
        // A fatal assertion in the base SetUp ends just that function, not this one. Without this
        // test the steps below would run on a half-built session.
        if (HasFatalFailure())
            return;
        // The editor works on the palette's project type in this copy of the database.
        Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES "
            "(24000001, 0, 0, 0, 'EDITOR', 0, 0);");
        StartServer();
        // The rights are looked up by the name in the row inserted above, so the insert has to
        // come first. The server is started in between, when the row is already in the database.
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"EDITOR"))), 0) << log.All();
        // The application object gets the factory's address, so it works on the same factory the
        // tests pass to ThreadingTreeMgr and ClientRightsMgr.
        ui.app.factory = &factory;
    }
    uidialoghost::AppDialogHost ui;
};

TEST_F(OpenDocThreadingTree, HierarchiesOpenToThreadingTreesWhoseDocumentsTheListShows) {
    ZTObjHashTable nodes;
    OpenDocTreeLoader loader(&ui.app, &nodes);
    // The node is built from its key alone and starts without children; the ones compared below
    // are put there by LoadChildren.
    ZTObjGroup hierarchy{hirKeyObj(kRegions, 0)};
    ASSERT_EQ(loader.LoadChildren(hierarchy), 0) << log.All();
    // Region before Archive is not alphabetical, so this fails if the loader sorts this level.
    // Below a threading tree the order is by name instead.
    EXPECT_EQ(Names(hierarchy.GetChildren()), (std::vector<std::u16string>{u"Region", u"Archive"}))
        << "threading trees in the order the service gives them";
    EXPECT_EQ(loader.HasChildren(hierarchy), 1);
    ZTObjGroup region{thrKeyObj(kRegion)};
    // This group is a new one made from the key, not the node the loader created above. It has no
    // children of its own yet, so the answer must come from the threading tree behind the key.
    EXPECT_EQ(loader.HasChildren(region), 1);
    ASSERT_EQ(loader.LoadChildren(region), 0) << log.All();
    EXPECT_EQ(Names(region.GetChildren()), (std::vector<std::u16string>{u"North", u"South"}));
    EXPECT_NE(nodes.Find(thrKeyObj(kNorth)), nullptr) << "every new node is in the node table";
    ZTObjGroup north{thrKeyObj(kNorth)};
    EXPECT_EQ(loader.HasChildren(north), 0);

    OpenDocListBoxData list(&ui.app, 0);
    list.SetColumnOptions(0);
    ASSERT_EQ(list.DefineColumns(), 0);
    // With a threading tree key the list is narrowed to that folder, here one document in
    // kOtherVariant.
    ASSERT_EQ(list.Load(0, 0, 0, kOtherVariant, 0, kRegions, kNorth, 0), 0) << log.All();
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetRowKey(0), kOtherVariantDoc);
    // A threading tree key of 0 takes in the whole hierarchy. The load must also replace the
    // earlier rows: were they kept, the count would be 1 + 2 = 3 instead of 2.
    ASSERT_EQ(list.Load(0, 0, 0, kVariant, 0, kRegions, 0, 0), 0) << log.All();
    EXPECT_EQ(list.GetRowCount(), 2) << "the whole hierarchy's documents";
}

// The threading trees loaded in one login are dropped when the documents palette is configured
// for the next login and when it is cleared at logout, so that no folder of another database or
// an older state of the service is shown.
TEST_F(OpenDocThreadingTree, ThePalettesLoginAndLogoutDropTheLoadedThreadingTrees) {
    PalDocument palette(ui.app, nullptr);
    ZTObjHashTable nodes;
    OpenDocTreeLoader loader(&ui.app, &nodes);
    // Loads the hierarchy into a new group and proves that the Region tree is held, so a later
    // null result means it was dropped. An ASSERT inside a lambda leaves only the lambda, which is
    // why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    const auto loadRegions = [&] {
        ZTObjGroup hierarchy{hirKeyObj(kRegions, 0)};
        ASSERT_EQ(loader.LoadChildren(hierarchy), 0) << log.All();
        // A temporary manager finds what the loader loaded, so the trees are kept behind the
        // factory and not in the manager object.
        ASSERT_NE(ThreadingTreeMgr(factory).FindTree(thrKeyObj(kRegion)), nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(loadRegions());
    palette.ApplyConfiguration(0, 0, 0);
    EXPECT_EQ(ThreadingTreeMgr(factory).FindTree(thrKeyObj(kRegion)), nullptr);
    // The trees are loaded again because the configuration has just dropped them; otherwise the
    // logout check would pass without ClearForLogout doing anything.
    ASSERT_NO_FATAL_FAILURE(loadRegions());
    palette.ClearForLogout();
    EXPECT_EQ(ThreadingTreeMgr(factory).FindTree(thrKeyObj(kRegion)), nullptr);
}

// The documents module as the palette's deletion reaches it: the deleted documents.
struct DeletingServices : PalDocumentServices {
    int32_t LockDocumentVariant(const dvfKeyObj &, int32_t &noLock, int32_t &alreadyLoaded) override {
        // Both results are written, so the caller never reads an unset value.
        noLock = alreadyLoaded = 0;
        return 0;
    }
    int32_t OpenDocument(const DocParam &) override { return 0; }
    void AddRecentDocument(const DocParam &) override {}
    int32_t CreateDocument(DocParam &) override { return 0; }
    int32_t CreateDocumentVariant(DocParam &) override { return 0; }
    int32_t RecoverDocumentVariant(DocParam &) override { return 0; }
    int32_t DeleteDocument(const DocParam &param) override {
        deleted.push_back(param._nDokKey);
        return 0;
    }
    int32_t DeleteDocumentVariant(const DocParam &) override { return 0; }
    int32_t DescribeOutOfDate(const ZTObjArr &, ZTObjArr &) override { return 0; }
    int32_t AnyVariantFileLocked(const ZTObjArr &, int32_t *error) override {
        // The error pointer may be null, so it is written only when the caller gave one.
        if (error)
            *error = 0;
        return 0;
    }
    int32_t CompressDocuments(const ZTObjArr &) override { return 0; }
    int32_t IsDocumentVariantOpen(const dvaKeyObj &) override { return 0; }
    int32_t IsSingleVariantOpen() override { return 0; }
    int32_t IsFileOpen(const dvfKeyObj &) override { return 0; }
    // Holds the document keys in call order. The test compares the whole vector, so a repeated or
    // additional deletion fails as well as a missing one.
    std::vector<int32_t> deleted;
};

// Answers every alert raised while it is hooked in, whatever its text or buttons, so a question
// during the deletion cannot stop the test.
int32_t AnswerYes(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    return IxAlertYes;
}

// A document deleted while a hierarchy is chosen in the palette: the hierarchy's threading trees
// are dropped, so that its folders are read again without the document.
TEST_F(OpenDocThreadingTree, DeletingADocumentOfAChosenHierarchyDropsItsThreadingTrees) {
    // The palette flyer's cover is filed in the Kitchen folder of the flyer's hierarchy Themes.
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(24000081, 24000011, 24000100, 150, 0, 0);");
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
    // Declared before the palette that receives its address, so it outlives the palette.
    DeletingServices services;
    auto palette = std::make_unique<PalDocument>(ui.app, &services);
    ASSERT_NE(palette->GetImpl(), nullptr);
    palette->GetImpl()->CreateControls();
    palette->GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    IControlView *panel = ui.host.Panel(PalDocument::kWindowId);
    ASSERT_NE(panel, nullptr);
    ui.host.ShowPanel(PalDocument::kWindowId);
    // Configuring the palette drops loaded threading trees, so it has to happen before the nodes
    // are expanded below.
    palette->ApplyConfiguration(0, 0, 0);
    ZTTreeLB2 *tree = palette->GetTreeController()->GetTree();
    ASSERT_NE(tree, nullptr);
    // Finds a direct child by its exact text. A miss gives 0, which is also the node the walk
    // starts from, so the caller must check for a positive result or it would carry on from the
    // top.
    const auto child = [&](int32_t node, const std::u16string &text) {
        for (int32_t i = 0; i < tree->GetChildCount(node); ++i)
            if (std::u16string(tree->GetNodeText(tree->GetChild(node, i)).GetText()) == text)
                return tree->GetChild(node, i);
        return 0;
    };
    int32_t node = 0;
    for (const char16_t *step : {u"Palette type", u"Autumn sale", u"Palette flyer", u"Themes"}) {
        node = child(node, step);
        ASSERT_GT(node, 0) << std::string(step, step + std::char_traits<char16_t>::length(step));
        // Each node is expanded before its children are searched in the next round. The last
        // expansion, of Themes, leaves its threading trees loaded for the check below.
        tree->ExpandNode(node);
    }
    InterfacePtr<IInTreeCtrlDataProvider> shown(hostsim::ui::FindInTree(panel, PalDocument::kTree),
                                                IInTreeCtrlDataProvider::kDefaultIID);
    ASSERT_TRUE(shown);
    // The choice is made through the data provider of the panel's tree widget, and the document
    // list must have rows afterwards.
    shown->SelectNode(node, 1, 1);
    const thrKeyObj sale(24000080);
    ASSERT_NE(ThreadingTreeMgr(factory).FindTree(sale), nullptr) << log.All();
    OpenDocListBoxData *list = palette->GetDocumentListData();
    ASSERT_GT(list->GetRowCount(), 0) << log.All();
    InterfacePtr<IInListBoxDataProvider> rows(hostsim::ui::FindInTree(panel, view_pal_document::kDocumentList),
                                              IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(rows);
    rows->ClearSelection(0);
    rows->SelectRow(0, 0, 1, 1);
    ASSERT_EQ(palette->GetSelectedDocuments().GetCount(), 1);
    // The key is copied before the deletion, because the list pointer shows whatever rows the list
    // holds at the time it is asked.
    const int32_t chosen = list->GetRowKey(0);
    EXPECT_EQ(chosen, 24000100);
    // Meanwhile the folder was renamed on the server: only a tree read anew knows it.
    Sql("UPDATE thr SET thrbezc = 'Sales' WHERE thrkeyi = 24000080");
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerYes};
    EXPECT_EQ(palette->DeleteDocument(), 0);
    EXPECT_EQ(services.deleted, std::vector<int32_t>{chosen});
    // Two results are right: no tree, if nothing has asked for it since it was dropped, or one
    // named Sales, if it was read again. A tree kept from before the deletion would still be named
    // Sale and fail.
    const ThreadingTree *reread = ThreadingTreeMgr(factory).FindTree(sale);
    EXPECT_TRUE(!reread || std::u16string(reread->GetRow().thrbezc.GetText()) == u"Sales");
    // The palette is destroyed here while the alert hook and both provider interfaces still exist.
    // At the end of the scope those would go first, being declared later.
    palette.reset();
}

TEST_F(OpenDocThreadingTree, ASelectedThreadingTreeIsSavedByNameAndFoundAgainAfterARestart) {
    listtest::MemConfig config;
    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. A
    // missing child is reported but not expanded, and its node number is still returned.
    const auto open = [](memorytree::MemoryTree &tree, int32_t parent, const std::u16string &text) {
        const int32_t node = tree.ChildNamed(parent, text);
        EXPECT_GT(node, 0) << std::string(text.begin(), text.end());
        if (node > 0)
            tree.ExpandNode(node);
        return node;
    };
    {
        // These objects end with the block, so config is what carries the selection over to the
        // second control. The threading trees behind the factory are not unloaded here.
        ZTObjHashTable nodes;
        OpenDocTreeLoader loader(&ui.app, &nodes);
        OpenDocTreeCtrlData control(&ui.app, &nodes, &loader);
        memorytree::MemoryTree tree;
        tree.SetController(&control);
        const int32_t type = open(tree, 0, u"Palette type");
        const int32_t campaign = open(tree, type, u"Autumn sale");
        const int32_t project = open(tree, campaign, u"Palette flyer");
        EXPECT_EQ(tree.Texts(project), (std::vector<std::u16string>{u"Zeta section", u"alpha section", u"Themes"}));
        const int32_t themes = open(tree, project, u"Themes");
        const int32_t sale = open(tree, themes, u"Sale");
        EXPECT_EQ(tree.Texts(sale), (std::vector<std::u16string>{u"Garden", u"Kitchen"})) << "sorted by name";
        tree.SetNodeSelected(tree.ChildNamed(sale, u"Kitchen"), 1);
        // Starting at -1 tells a written 0 from an untouched variable: the third value is expected
        // to be 0.
        int32_t t = -1, p = -1, s = -1, h = -1, thr = -1, c = -1;
        control.GetSelectionContext(&t, &p, &s, &h, &thr, &c);
        EXPECT_EQ(std::vector<int32_t>({t, p, s, h, thr, c}),
                  (std::vector<int32_t>{24000001, 24000010, 0, 24000052, 24000081, 24000021}));
        control.SaveState(config);
        tree.SetController(nullptr);
    }
    const std::string saved = config.sections[""][OpenDocTreeCtrlData::kStateKey];
    EXPECT_NE(saved.find("Kitchen"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("24000081"), std::string::npos) << "threading trees by name, not by key";

    ZTObjHashTable nodes;
    OpenDocTreeLoader loader(&ui.app, &nodes);
    OpenDocTreeCtrlData control(&ui.app, &nodes, &loader);
    memorytree::MemoryTree tree;
    // The tree is attached before LoadState. No node is expanded by hand this time, so restoring
    // the selection must open the path by itself.
    tree.SetController(&control);
    control.LoadState(config);
    int32_t thr = -1, h = -1;
    // Null is passed for the values this check does not need.
    control.GetSelectionContext(nullptr, nullptr, nullptr, &h, &thr, nullptr);
    EXPECT_EQ(thr, 24000081) << log.All();
    EXPECT_EQ(h, 24000052);

    // A renamed threading tree is not found: the selection stops at its parent.
    Sql("UPDATE thr SET thrbezc = 'Kitchens' WHERE thrkeyi = 24000081");
    ZTObjHashTable otherNodes;
    OpenDocTreeLoader otherLoader(&ui.app, &otherNodes);
    OpenDocTreeCtrlData other(&ui.app, &otherNodes, &otherLoader);
    memorytree::MemoryTree otherTree;
    otherTree.SetController(&other);
    // The first restart left the old trees loaded. Without unloading them, Kitchen could still be
    // found under its old name and the rename would go unnoticed.
    ThreadingTreeMgr(factory).UnloadAll();
    other.LoadState(config);
    other.GetSelectionContext(nullptr, nullptr, nullptr, &h, &thr, nullptr);
    // The variable still held 24000081 from the check before, so 24000080, the key of Sale, shows
    // that it was written anew.
    EXPECT_EQ(thr, 24000080);
    otherTree.SetController(nullptr);
    tree.SetController(nullptr);
}

} // namespace open_doc_threading_tree_test
