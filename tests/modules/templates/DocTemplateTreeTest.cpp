// The template-opening dialog's navigation tree on a copy of the demo database, with the demo
// editor (who sees every catalogue type and, holding no cluster of her own, every cluster): the
// Global entry before the clusters, folders of the catalogue type or of the cluster, the
// selection named as catalogue type, cluster and folder, and a template's path to its folder.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/DocTemplateFolderTreeCtrlData.h"
#include "modules/templates/DocTemplateFolderTreeLoader.h"
#include "modules/templates/DocTemplateTreeCtrlData.h"
#include "modules/templates/DocTemplateTreeLoader.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace doc_template_tree_test {

// The template workshop's catalogue type with its clusters Harbour and Inland, and a catalogue
// type without clusters.
constexpr int32_t kWorkshop = 9600001, kHarbour = 9600011, kInland = 9600012, kEmptyType = 9600002;
constexpr int32_t kShared = 9820001, kArchive = 9820002, kOld = 9820003, kHarbourWork = 9820004, kPiers = 9820005,
                  kDrafts = 9820006;

class DocTemplateTreeTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // Shared > Old and archive of the catalogue type, Harbour work > Piers of the cluster
        // Harbour, Drafts of the type without clusters; Alpha harbour filed in Piers, Main
        // layout (no cluster) in Old.
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
            "(9820001, 0, 0, 'Shared', 9600001, 3, 17, 0), (9820002, 0, 0, 'archive', 9600001, 3, 17, 0), "
            "(9820003, 0, 9820001, 'Old', 9600001, 3, 17, 0), (9820004, 0, 0, 'Harbour work', 9600011, 5, 17, 0), "
            "(9820005, 0, 9820004, 'Piers', 9600011, 5, 17, 0), (9820006, 0, 0, 'Drafts', 9600002, 3, 17, 0), "
            "(9820009, 0, 0, 'Layouts of another kind', 9600001, 3, 4, 0)");
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
            "(9820005, 0, 9600103, 17, 0, 0), (9820003, 0, 9600101, 17, 0, 0)");
        // The login's rights, clusters among them.
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(demosession::W("EDITOR"))), 0) << log.All();
        loader = std::make_unique<DocTemplateTreeLoader>(factory, &nodes);
        tree_ctrl = std::make_unique<DocTemplateTreeCtrlData>(factory, &nodes, loader.get());
        tree.SetController(tree_ctrl.get());
        ASSERT_EQ(tree_ctrl->Reload(), 0) << log.All();
    }
    void TearDown() override {
        tree.SetController(nullptr);
        tree_ctrl.reset();
        EditorSession::TearDown();
    }
    int32_t Open(int32_t parent, const char16_t *text) {
        const int32_t node = tree.ChildNamed(parent, text);
        EXPECT_GT(node, 0) << testsupport::Narrow(ZTWString(text));
        if (node > 0)
            tree.ExpandNode(node);
        return node;
    }
    std::vector<std::string> Texts(int32_t node) {
        std::vector<std::string> out;
        for (const std::u16string &text : tree.Texts(node))
            out.push_back(testsupport::Narrow(ZTWString(text.c_str())));
        return out;
    }
    struct Selection {
        int32_t any, catalogType, cluster, folder;
        bool operator==(const Selection &o) const {
            return any == o.any && catalogType == o.catalogType && cluster == o.cluster && folder == o.folder;
        }
    };
    Selection Selected() {
        ktyKeyObj type;
        int32_t cluster = 0;
        hirKeyObj folder;
        const int32_t any = tree_ctrl->GetSelection(type, cluster, folder);
        return {any, type.ktykeyi, cluster, folder.hirkeyi};
    }
    // The path's keys as "kty:", "clt:" and "hir:" texts.
    static std::vector<std::string> Keys(const ZTObjArr &path) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < path.GetCount(); ++i) {
            if (const auto *type = dynamic_cast<const ktyKeyObj *>(path.GetAt(i)))
                out.push_back("kty:" + std::to_string(type->ktykeyi));
            else if (const auto *cluster = dynamic_cast<const cltKeyObj *>(path.GetAt(i)))
                out.push_back("clt:" + std::to_string(cluster->cltkeyi));
            else if (const auto *folder = dynamic_cast<const hirKeyObj *>(path.GetAt(i)))
                out.push_back("hir:" + std::to_string(folder->hirkeyi));
        }
        return out;
    }

    shippedtexts::ShippedMessages texts{3, 30005};
    ZTObjHashTable nodes;
    memorytree::MemoryTree tree;
    std::unique_ptr<DocTemplateTreeLoader> loader;
    std::unique_ptr<DocTemplateTreeCtrlData> tree_ctrl;
};

TEST_F(DocTemplateTreeTest, CatalogueTypesShowTheGlobalEntryBeforeTheirClustersOrElseTheirOwnFolders) {
    const std::vector<std::string> types = Texts(0);
    ASSERT_GT(types.size(), 2u) << "the editor sees every catalogue type";
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    EXPECT_TRUE(std::is_sorted(types.begin(), types.end(),
                               [&](const std::string &a, const std::string &b) { return lower(a) < lower(b); }))
        << "by name, case aside";
    EXPECT_EQ(loader->GetCatalogType().ktykeyi, 0) << "no single catalogue type stands for the root";

    const int32_t workshop = Open(0, u"Template workshop");
    EXPECT_EQ(Texts(workshop), (std::vector<std::string>{"<Global>", "Harbour", "Inland"}));
    const int32_t global = Open(workshop, u"<Global>");
    EXPECT_EQ(Texts(global), (std::vector<std::string>{"archive", "Shared"}))
        << "the catalogue type's top template folders, no folder of another content";
    const int32_t shared = Open(global, u"Shared");
    EXPECT_EQ(Texts(shared), std::vector<std::string>{"Old"});
    const int32_t harbour = Open(workshop, u"Harbour");
    EXPECT_EQ(Texts(harbour), std::vector<std::string>{"Harbour work"});
    EXPECT_EQ(Texts(Open(workshop, u"Inland")), std::vector<std::string>{});
    // Without clusters the catalogue type shows its folders itself.
    EXPECT_EQ(Texts(Open(0, u"Empty template type")), std::vector<std::string>{"Drafts"});

    // What can be opened: the cluster and folder with folders below them, not the empty ones.
    const auto expandable = [&](int32_t node) { return tree.IsExpandable(node); };
    EXPECT_TRUE(expandable(workshop));
    EXPECT_TRUE(expandable(harbour));
    EXPECT_TRUE(expandable(shared));
    EXPECT_FALSE(expandable(tree.ChildNamed(workshop, u"Inland")));
    EXPECT_FALSE(expandable(tree.ChildNamed(shared, u"Old")));
    EXPECT_TRUE(expandable(tree.ChildNamed(0, u"Empty template type"))) << "it owns a folder";
    EXPECT_FALSE(expandable(tree.ChildNamed(0, u"Unclustered template type")));
}

TEST_F(DocTemplateTreeTest, TheSelectionNamesItsCatalogueTypeClusterAndFolderAndATemplatesPathLeadsToItsFolder) {
    EXPECT_EQ(Selected(), (Selection{0, 0, -1, 0})) << "nothing selected";
    ZTObjArr path;
    // A template filed in a folder of its cluster.
    ASSERT_EQ(tree_ctrl->FindTemplatePath(vgbKeyObj(9600103), path), 0) << log.All();
    EXPECT_EQ(Keys(path), (std::vector<std::string>{"kty:9600001", "clt:9600011", "hir:9820004", "hir:9820005"}));
    ASSERT_EQ(tree_ctrl->SelectPath(path, nullptr), 1);
    EXPECT_EQ(Selected(), (Selection{1, kWorkshop, kHarbour, kPiers}));
    // A template without cluster filed in a folder of the catalogue type: under the Global entry.
    ASSERT_EQ(tree_ctrl->FindTemplatePath(vgbKeyObj(9600101), path), 0);
    EXPECT_EQ(Keys(path), (std::vector<std::string>{"kty:9600001", "clt:0", "hir:9820001", "hir:9820003"}));
    ASSERT_EQ(tree_ctrl->SelectPath(path, nullptr), 1);
    EXPECT_EQ(Selected(), (Selection{1, kWorkshop, 0, kOld}));
    // Filed nowhere: catalogue type and cluster only; a template that does not exist: nothing.
    ASSERT_EQ(tree_ctrl->FindTemplatePath(vgbKeyObj(9600104), path), 0);
    EXPECT_EQ(Keys(path), (std::vector<std::string>{"kty:9600001", "clt:9600012"}));
    ASSERT_EQ(tree_ctrl->FindTemplatePath(vgbKeyObj(9829999), path), 0);
    EXPECT_EQ(path.GetCount(), 0);

    // Selected by key: a cluster of the catalogue type, the catalogue type alone, none unknown.
    EXPECT_EQ(tree_ctrl->SelectCatalogType(ktyKeyObj(kWorkshop), kInland), 1);
    EXPECT_EQ(Selected(), (Selection{1, kWorkshop, kInland, 0}));
    EXPECT_EQ(tree_ctrl->SelectCatalogType(ktyKeyObj(kEmptyType), -1), 1);
    EXPECT_EQ(Selected(), (Selection{1, kEmptyType, -1, 0}));
    EXPECT_EQ(tree_ctrl->SelectCatalogType(ktyKeyObj(kEmptyType), kHarbour), 1) << "a cluster it lacks: the type";
    EXPECT_EQ(Selected(), (Selection{1, kEmptyType, -1, 0}));
    EXPECT_EQ(tree_ctrl->SelectCatalogType(ktyKeyObj(9829999), -1), 0);
    EXPECT_EQ(tree_ctrl->SelectCatalogType(ktyKeyObj(0), -1), 0);
    // A folder of a type without clusters: the type, no cluster.
    const int32_t empty = Open(0, u"Empty template type");
    tree.DeselectAll();
    tree.SetNodeSelected(tree.ChildNamed(empty, u"Drafts"), 1);
    EXPECT_EQ(Selected(), (Selection{1, kEmptyType, -1, kDrafts}));
    // Two nodes: no single selection.
    tree.SetNodeSelected(empty, 1);
    EXPECT_EQ(Selected(), (Selection{0, 0, -1, 0}));
}

// Folders whose stored parents form a loop end the walk up with an error and no path.
TEST_F(DocTemplateTreeTest, ALoopInTheStoredParentsEndsTheTemplatesPathWithAnError) {
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(9820100, 9600002, 0, 'Looped', 1, NULL, 0)");
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(9820007, 0, 9820008, 'Ring a', 9600002, 3, 17, 0), (9820008, 0, 9820007, 'Ring b', 9600002, 3, 17, 0)");
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(9820007, 0, 9820100, 17, 0, 0)");
    ZTObjArr path;
    ASSERT_EQ(path.Add(ktyKeyObj(1)), 0);
    EXPECT_EQ(tree_ctrl->FindTemplatePath(vgbKeyObj(9820100), path), VESKNGERR_HIR_LOOP);
    EXPECT_EQ(path.GetCount(), 0);
}

// The folder editor's tree of one catalogue type and cluster over the same folders, with the
// workshop's templates: Main layout (no cluster) in Old, Alpha harbour (Harbour, inactive) in
// Piers, beta harbour (Harbour), Inland layout, cluster-free layout and Zeta special (no cluster,
// inactive) in no folder.
class DocTemplateFolderTreeTest : public DocTemplateTreeTest {
protected:
    void SetUp() override {
        DocTemplateTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        // Piers also links a template deleted since.
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
            "(9820005, 0, 9829998, 17, 0, 0)");
        folder_loader = std::make_unique<DocTemplateFolderTreeLoader>(factory, &folder_nodes);
        folder_ctrl = std::make_unique<DocTemplateFolderTreeCtrlData>(&folder_nodes, folder_loader.get());
        folders.SetController(folder_ctrl.get());
    }
    void TearDown() override {
        folders.SetController(nullptr);
        folder_ctrl.reset();
        DocTemplateTreeTest::TearDown();
    }
    std::vector<std::string> Shown(int32_t node) {
        std::vector<std::string> out;
        for (const std::u16string &text : folders.Texts(node))
            out.push_back(testsupport::Narrow(ZTWString(text.c_str())));
        return out;
    }
    int32_t OpenFolder(int32_t parent, const char16_t *text) {
        const int32_t node = folders.ChildNamed(parent, text);
        EXPECT_GT(node, 0) << testsupport::Narrow(ZTWString(text));
        if (node > 0)
            folders.ExpandNode(node);
        return node;
    }
    void SelectOnly(int32_t node) {
        folders.DeselectAll();
        folders.SetNodeSelected(node, 1);
    }

    ZTObjHashTable folder_nodes;
    memorytree::MemoryTree folders;
    std::unique_ptr<DocTemplateFolderTreeLoader> folder_loader;
    std::unique_ptr<DocTemplateFolderTreeCtrlData> folder_ctrl;
};

TEST_F(DocTemplateFolderTreeTest, AClustersFoldersComeFirstThenItsUnfiledTemplatesAndTheCatalogueTypesOnRequest) {
    ASSERT_EQ(folder_ctrl->Load(kWorkshop, kHarbour, 0, 0, 0), 0) << log.All();
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"Harbour work", "beta harbour"}));
    // The flags alone change nothing; forced, the catalogue type's folders join the cluster's and
    // its templates without cluster follow as a block; the inactive one stays out.
    ASSERT_EQ(folder_ctrl->Load(kWorkshop, kHarbour, 1, 0, 0), 0);
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"Harbour work", "beta harbour"}));
    ASSERT_EQ(folder_ctrl->Load(kWorkshop, kHarbour, 1, 0, 1), 0);
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"archive", "Harbour work", "Shared", "beta harbour",
                                                  "cluster-free layout"}));
    // A folder: its child folders, then its templates; the inactive one and the deleted one out.
    const int32_t work = OpenFolder(0, u"Harbour work");
    EXPECT_EQ(Shown(work), std::vector<std::string>{"Piers"});
    EXPECT_EQ(Shown(OpenFolder(work, u"Piers")), std::vector<std::string>{});
    EXPECT_TRUE(folders.IsExpandable(folders.ChildNamed(work, u"Piers"))) << "it links templates";

    // The Global entry with inactive templates shown: the catalogue type's folders, then the
    // templates without cluster in the database's order.
    ASSERT_EQ(folder_ctrl->Load(kWorkshop, 0, 0, 1, 0), 0);
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"archive", "Shared", "Zeta special", "cluster-free layout"}));
    EXPECT_EQ(Shown(OpenFolder(OpenFolder(0, u"Shared"), u"Old")), std::vector<std::string>{"Main layout"});
    // No catalogue type: nothing.
    ASSERT_EQ(folder_ctrl->Load(0, -1, 0, 0, 0), 0);
    EXPECT_TRUE(Shown(0).empty());
}

TEST_F(DocTemplateFolderTreeTest, TheSelectedFolderOrTemplateComesWithTheFolderAboveAndSurvivesAForcedReload) {
    ASSERT_EQ(folder_ctrl->Load(kWorkshop, kHarbour, 0, 1, 0), 0) << log.All();
    const int32_t work = OpenFolder(0, u"Harbour work");
    const int32_t piers = OpenFolder(work, u"Piers");
    ASSERT_EQ(Shown(piers), std::vector<std::string>{"Alpha harbour"}) << "inactive ones shown";
    hirKeyObj folder, parent;
    vgbKeyObj docTemplate;

    SelectOnly(piers);
    ASSERT_EQ(folder_ctrl->GetSelectedFolder(folder, &parent), 1);
    EXPECT_EQ(folder.hirkeyi, kPiers);
    EXPECT_EQ(parent.hirkeyi, kHarbourWork);
    EXPECT_EQ(folder_ctrl->GetSelectedTemplate(docTemplate, &folder), 0) << "a folder is no template";
    SelectOnly(work);
    ASSERT_EQ(folder_ctrl->GetSelectedFolder(folder, &parent), 1);
    EXPECT_EQ(parent.hirkeyi, 0) << "at the top";

    SelectOnly(folders.ChildNamed(piers, u"Alpha harbour"));
    ASSERT_EQ(folder_ctrl->GetSelectedTemplate(docTemplate, &folder), 1);
    EXPECT_EQ(docTemplate.vgbkeyi, 9600103);
    EXPECT_EQ(folder.hirkeyi, kPiers);
    EXPECT_EQ(folder_ctrl->GetSelectedFolder(folder, nullptr), 0);
    // The same keys again rebuild nothing; forced, the tree is built anew and the template is
    // selected again by its path.
    ASSERT_EQ(folder_ctrl->Load(kWorkshop, kHarbour, 0, 1, 0), 0);
    EXPECT_GT(folders.ChildNamed(piers, u"Alpha harbour"), 0) << "the same nodes";
    ASSERT_EQ(folder_ctrl->Load(kWorkshop, kHarbour, 0, 1, 1), 0);
    ASSERT_EQ(folder_ctrl->GetSelectedTemplate(docTemplate, &folder), 1);
    EXPECT_EQ(docTemplate.vgbkeyi, 9600103);
    EXPECT_EQ(folder.hirkeyi, kPiers);

    SelectOnly(folders.ChildNamed(0, u"beta harbour"));
    ASSERT_EQ(folder_ctrl->GetSelectedTemplate(docTemplate, &folder), 1);
    EXPECT_EQ(docTemplate.vgbkeyi, 9600102);
    EXPECT_EQ(folder.hirkeyi, 0) << "filed nowhere";
    // Two nodes: neither answer.
    folders.SetNodeSelected(folders.ChildNamed(0, u"Harbour work"), 1);
    EXPECT_EQ(folder_ctrl->GetSelectedTemplate(docTemplate, nullptr), 0);
    EXPECT_EQ(folder_ctrl->GetSelectedFolder(folder, nullptr), 0);
}

} // namespace doc_template_tree_test
