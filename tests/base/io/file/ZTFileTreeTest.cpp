// The file tree over a drive map of temporary folders: the drives with their names, folders and
// recognised media files in order, which nodes can be expanded, children kept between
// expansions, and the files collected from a selection in a tree control.
#include "base/io/file/ZTFileTreeCtrlData.h"
#include "base/io/file/ZTFileTreeLoader.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTMediaFileType.h"
#include "platform/sys/Settings.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace zt_file_tree_test {

using testsupport::U;
using testsupport::W;
using Texts = std::vector<std::u16string>;

const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string kJpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01", 16);

// Drives C (label SYSTEM), D (no label) and a network drive N on the share \\files\images, each
// a folder of the temporary folder; the bitmaps' type detection fills the media type slot.
class FileTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.Ok());
        for (const char *drive : {"c", "d", "n"})
            ASSERT_EQ(mkdir(m_temp.Local(drive).c_str(), 0777), 0);
        psys::SetSettingOverride("DRIVES", "C:=" + m_temp.Local("c") + "|SYSTEM;D:=" + m_temp.Local("d") +
                                               ";N:=" + m_temp.Local("n") + "|\\\\files\\images");
    }
    void TearDown() override { psys::ClearSettingOverride("DRIVES"); }

    void Folder(const std::string &rel) { ASSERT_EQ(mkdir(m_temp.Local(rel).c_str(), 0777), 0) << rel; }
    void File(const std::string &rel, const std::string &bytes) { m_temp.Write(rel, bytes); }
    // The mixed folder of the tree's order: subfolders b and A, two images and a text file.
    void MixedFolder(const std::string &rel) {
        Folder(rel);
        Folder(rel + "/b");
        Folder(rel + "/A");
        File(rel + "/x.jpg", kJpeg);
        File(rel + "/notes.txt", "plain words, not a picture\n");
        File(rel + "/y.png", kPng);
    }

    static Texts Names(const ZTObjGroup &group) {
        Texts out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i)
            out.push_back(U(group.GetChildren().GetName(i)));
        return out;
    }
    static const ZTNodeDataSet *Node(const ZTObjGroup &group, int32_t i) {
        return dynamic_cast<const ZTNodeDataSet *>(group.GetChildren().GetDataSet(i));
    }
    // The group the loader keeps for the child, as the tree controller finds it.
    ZTObjGroup *Stored(const ZTObjGroup &group, int32_t i) {
        return static_cast<ZTObjGroup *>(m_objects.Find(*group.GetChildren().GetDataSet(i)));
    }

    testsupport::TempFolder m_temp{"vesk-filetree"};
    testsupport::ScopedSlot<ZTMediaFileTypeDetector> m_detection{MediaFileTypeSlot, &FileTypeDetect};
    ZTObjHashTable m_objects;
};

TEST_F(FileTree, RootListsTheMappedDrivesWithTheirNames) {
    ZTFileTreeLoader loader(&m_objects);
    ZTObjGroup root{RootKeyObj(RootKeyObj::kTreeRoot)};
    ASSERT_EQ(loader.LoadChildren(root), 0);
    EXPECT_EQ(Names(root), (Texts{u"SYSTEM (C:\\)", u"(D:\\)", u"images (N:\\)"}));
    for (int32_t i = 0; i < 3; ++i) {
        const ZTNodeDataSet *node = Node(root, i);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->nNodekey, i + 1);
        EXPECT_EQ(node->GetClassId(), ZTFileTreeLoader::KIND_DRIVE);
        EXPECT_EQ(U(node->aName), U(root.GetChildren().GetName(i)));
        EXPECT_NE(Stored(root, i), nullptr) << "every node has its group in the table";
    }
    // Drives have no path of their own.
    ZTWString path;
    EXPECT_EQ(loader.GetNodePath(1, path), 0);
    EXPECT_TRUE(path.IsEmpty());
}

TEST_F(FileTree, RootReloadsTheDrivesAndCountsAgainFromOne) {
    ZTFileTreeLoader loader(&m_objects);
    ZTObjGroup root{RootKeyObj(RootKeyObj::kTreeRoot)};
    ASSERT_EQ(loader.LoadChildren(root), 0);
    ZTObjGroup *c = Stored(root, 0);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(loader.LoadChildren(*c), 0);

    // A drive mapped since: the root reads the map again, its first node is 1 again.
    psys::SetSettingOverride("DRIVES", "C:=" + m_temp.Local("c") + "|SYSTEM;E:=" + m_temp.Local("d"));
    ZTObjGroup again{RootKeyObj(RootKeyObj::kTreeRoot)};
    ASSERT_EQ(loader.LoadChildren(again), 0);
    EXPECT_EQ(Names(again), (Texts{u"SYSTEM (C:\\)", u"(E:\\)"}));
    EXPECT_EQ(Node(again, 0)->nNodekey, 1);
    EXPECT_EQ(Node(again, 1)->nNodekey, 2);
}

TEST_F(FileTree, FolderListsSubfoldersThenRecognisedFilesInOrder) {
    MixedFolder("c/pics");
    ZTFileTreeLoader loader(&m_objects);
    ZTObjGroup folder(ZTNodeDataSet(7, W("C:\\pics"), ZTFileTreeLoader::KIND_FOLDER));
    ASSERT_EQ(loader.LoadChildren(folder), 0);
    ASSERT_EQ(Names(folder), (Texts{u"A", u"b", u"x.jpg", u"y.png"}));

    const struct {
        const char16_t *key;
        int32_t kind;
    } expected[] = {{u"C:\\pics\\A", ZTFileTreeLoader::KIND_FOLDER},
                    {u"C:\\pics\\b", ZTFileTreeLoader::KIND_FOLDER},
                    {u"C:\\pics\\x.jpg", ZTFileTreeLoader::KIND_FILE},
                    {u"C:\\pics\\y.png", ZTFileTreeLoader::KIND_FILE}};
    for (int32_t i = 0; i < 4; ++i) {
        const ZTNodeDataSet *node = Node(folder, i);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(U(node->aName), expected[i].key);
        EXPECT_EQ(node->GetClassId(), expected[i].kind) << i;
        ZTWString path;
        EXPECT_EQ(loader.GetNodePath(node->nNodekey, path), 1);
        EXPECT_EQ(U(path), expected[i].key);
    }
}

TEST_F(FileTree, WithoutTypeDetectionNoFileIsShown) {
    MixedFolder("c/pics");
    m_detection.Clear();
    ZTFileTreeLoader loader(&m_objects);
    ZTObjGroup folder(ZTNodeDataSet(7, W("C:\\pics"), ZTFileTreeLoader::KIND_FOLDER));
    ASSERT_EQ(loader.LoadChildren(folder), 0);
    EXPECT_EQ(Names(folder), (Texts{u"A", u"b"}));
}

TEST_F(FileTree, DriveAndParenthesisedFolderListTheirOwnEntries) {
    Folder("c/Program Files (x86)");
    Folder("c/Program Files (x86)/Images");
    File("c/Program Files (x86)/Images/z.png", kPng);
    File("c/top.png", kPng);
    ZTFileTreeLoader loader(&m_objects);

    ZTObjGroup drive(ZTNodeDataSet(1, W("SYSTEM (C:\\)"), ZTFileTreeLoader::KIND_DRIVE));
    ASSERT_EQ(loader.LoadChildren(drive), 0);
    EXPECT_EQ(Names(drive), (Texts{u"Program Files (x86)", u"top.png"}));
    EXPECT_EQ(U(Node(drive, 0)->aName), u"C:\\Program Files (x86)");

    // Only a drive's text is read between its parentheses; a folder's is its path.
    ZTObjGroup folder(ZTNodeDataSet(9, W("C:\\Program Files (x86)\\Images"), ZTFileTreeLoader::KIND_FOLDER));
    ASSERT_EQ(loader.LoadChildren(folder), 0);
    EXPECT_EQ(Names(folder), (Texts{u"z.png"}));
}

TEST_F(FileTree, ScanErrorLeavesTheGroupWithoutChildren) {
    ZTFileTreeLoader loader(&m_objects);
    ZTObjGroup folder(ZTNodeDataSet(3, W("C:\\gone"), ZTFileTreeLoader::KIND_FOLDER));
    EXPECT_NE(loader.LoadChildren(folder), 0);
    EXPECT_EQ(folder.GetChildren().GetCount(), 0);
    EXPECT_EQ(m_objects.GetCount(), 0);
}

TEST_F(FileTree, HasChildrenByKindAndPath) {
    MixedFolder("c/pics");
    File("c/top.png", kPng);
    ZTFileTreeLoader loader(&m_objects);
    const struct {
        const char *key;
        int32_t kind;
        int32_t expected;
    } cases[] = {
        {"SYSTEM (C:\\)", ZTFileTreeLoader::KIND_DRIVE, 1},
        {"(D:\\)", ZTFileTreeLoader::KIND_DRIVE, 1},
        {"C:\\pics", ZTFileTreeLoader::KIND_FOLDER, 1},
        {"C:\\pics\\A", ZTFileTreeLoader::KIND_FOLDER, 1},
        {"C:\\pics\\x.jpg", ZTFileTreeLoader::KIND_FILE, 0},
        {"C:\\pics\\missing", ZTFileTreeLoader::KIND_FOLDER, 0},
        // Directly under a drive root a path has two parts.
        {"C:\\top.png", ZTFileTreeLoader::KIND_FILE, 1},
    };
    for (const auto &c : cases) {
        ZTObjGroup group(ZTNodeDataSet(5, W(c.key), c.kind));
        EXPECT_EQ(loader.HasChildren(group), c.expected) << c.key;
    }
    ZTObjGroup root{RootKeyObj(RootKeyObj::kTreeRoot)};
    EXPECT_EQ(loader.HasChildren(root), 1);
}

TEST_F(FileTree, SecondExpansionKeepsTheChildrenAndReleaseForgetsThem) {
    MixedFolder("c/pics");
    ZTFileTreeLoader loader(&m_objects);
    ZTObjGroup root{RootKeyObj(RootKeyObj::kTreeRoot)};
    ASSERT_EQ(loader.LoadChildren(root), 0);
    ZTObjGroup *c = Stored(root, 0);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(loader.LoadChildren(*c), 0);
    ZTObjGroup *pics = Stored(*c, 0);
    ASSERT_NE(pics, nullptr);
    ASSERT_EQ(loader.LoadChildren(*pics), 0);
    ASSERT_EQ(Names(*pics).size(), 4u);
    const int32_t tableSize = m_objects.GetCount();

    // The controller loads into a fresh group of the same node: the table's children answer,
    // and a file made since is not read.
    File("c/pics/new.png", kPng);
    ZTObjGroup fresh(*pics->GetKey());
    ASSERT_EQ(loader.LoadChildren(fresh), 0);
    EXPECT_EQ(Names(fresh), (Texts{u"A", u"b", u"x.jpg", u"y.png"}));
    EXPECT_EQ(m_objects.GetCount(), tableSize);

    // Releasing the drive forgets the groups below it, its folder's as well.
    ASSERT_EQ(loader.ReleaseGroup(*c), 0);
    EXPECT_EQ(c->GetChildren().GetCount(), 0);
    EXPECT_EQ(m_objects.GetCount(), 3) << "only the drives are left";
    ASSERT_EQ(loader.LoadChildren(*c), 0);
    ZTObjGroup *picsAgain = Stored(*c, 0);
    ASSERT_NE(picsAgain, nullptr);
    ASSERT_EQ(loader.LoadChildren(*picsAgain), 0);
    EXPECT_EQ(Names(*picsAgain), (Texts{u"A", u"b", u"new.png", u"x.jpg", u"y.png"}));
}

// The tree is declared before the controller, so that the controller goes first.
class FileTreeControl : public FileTree {
protected:
    memorytree::MemoryTree m_tree;
    ZTFileTreeLoader m_loader{&m_objects};
    ZTFileTreeCtrlData m_control{&m_objects, &m_loader};

    // Attaches the controller and opens C: and its "pics" folder; the folder's node.
    int32_t ShowPics() {
        m_tree.SetController(&m_control);
        const int32_t c = m_tree.ChildNamed(0, u"SYSTEM (C:\\)");
        m_tree.ExpandNode(c);
        const int32_t pics = m_tree.ChildNamed(c, u"pics");
        if (pics > 0)
            m_tree.ExpandNode(pics);
        return pics;
    }
};

TEST_F(FileTreeControl, AttachSetsTheOptionAndShowsTheDrives) {
    m_tree.SetController(&m_control);
    EXPECT_EQ(m_tree.GetSpareOption(), 1);
    EXPECT_EQ(m_tree.Texts(0), (Texts{u"SYSTEM (C:\\)", u"(D:\\)", u"images (N:\\)"}));
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(m_tree.IsExpandable(m_tree.GetChild(0, i)), 1);
}

TEST_F(FileTreeControl, CollectsSelectedFilesAndTheMediaFilesOfSelectedFolders) {
    MixedFolder("c/pics");
    File("c/pics/A/inner.png", kPng);
    File("c/pics/A/readme.txt", "text\n");
    Folder("c/pics/A/deeper");
    File("c/pics/A/deeper/far.png", kPng);
    const int32_t pics = ShowPics();
    ASSERT_GT(pics, 0);
    ASSERT_EQ(m_tree.Texts(pics), (Texts{u"A", u"b", u"x.jpg", u"y.png"}));
    const int32_t tableSize = m_objects.GetCount();

    // In selection order: a file, a folder never expanded, a drive (not collected), a file.
    m_tree.SetNodeSelected(m_tree.ChildNamed(pics, u"y.png"), 1);
    m_tree.SetNodeSelected(m_tree.ChildNamed(pics, u"A"), 1);
    m_tree.SetNodeSelected(m_tree.ChildNamed(0, u"SYSTEM (C:\\)"), 1);
    m_tree.SetNodeSelected(m_tree.ChildNamed(pics, u"x.jpg"), 1);
    LBArray2 files;
    ASSERT_EQ(m_control.CollectSelectedFiles(files), 0);
    ASSERT_EQ(files.GetCount(), 3);
    EXPECT_EQ(U(*files.GetTextAt(0)), u"C:\\pics\\y.png");
    EXPECT_EQ(U(*files.GetTextAt(1)), u"C:\\pics\\A\\inner.png");
    EXPECT_EQ(U(*files.GetTextAt(2)), u"C:\\pics\\x.jpg");
    // The ids are the nodes': the shown files' those of their items.
    const auto *y = dynamic_cast<const ZTNodeDataSet *>(m_control.GetItemKey(m_tree.ChildNamed(pics, u"y.png")));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(files.GetKeyAt(0), y->nNodekey);
    EXPECT_NE(files.GetKeyAt(1), files.GetKeyAt(0));
    // The folder read for the selection leaves nothing behind in the table.
    EXPECT_EQ(m_objects.GetCount(), tableSize);
}

TEST_F(FileTreeControl, ExpandedFolderIsCollectedFromWhatTheTreeShows) {
    MixedFolder("c/pics");
    const int32_t pics = ShowPics();
    ASSERT_GT(pics, 0);
    File("c/pics/later.png", kPng);
    m_tree.SetNodeSelected(pics, 1);
    LBArray2 files;
    ASSERT_EQ(m_control.CollectSelectedFiles(files), 0);
    ASSERT_EQ(files.GetCount(), 2);
    EXPECT_EQ(U(*files.GetTextAt(0)), u"C:\\pics\\x.jpg");
    EXPECT_EQ(U(*files.GetTextAt(1)), u"C:\\pics\\y.png");
    const auto *x = dynamic_cast<const ZTNodeDataSet *>(m_control.GetItemKey(m_tree.ChildNamed(pics, u"x.jpg")));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(files.GetKeyAt(0), x->nNodekey);
    // The shown folder keeps its children after the collection.
    EXPECT_EQ(m_tree.Texts(pics), (Texts{u"A", u"b", u"x.jpg", u"y.png"}));
}

TEST_F(FileTreeControl, RefreshReadsTheDiskAgain) {
    MixedFolder("c/pics");
    const int32_t pics = ShowPics();
    ASSERT_GT(pics, 0);
    File("c/pics/later.png", kPng);
    ASSERT_EQ(m_control.Refresh(), 0);
    const int32_t c2 = m_tree.ChildNamed(0, u"SYSTEM (C:\\)");
    ASSERT_GT(c2, 0);
    const int32_t pics2 = m_tree.ChildNamed(c2, u"pics");
    ASSERT_GT(pics2, 0);
    EXPECT_EQ(m_tree.IsExpanded(pics2), 1) << "open folders stay open";
    EXPECT_EQ(m_tree.Texts(pics2), (Texts{u"A", u"b", u"later.png", u"x.jpg", u"y.png"}));

    ZTFileTreeCtrlData withoutLoader(&m_objects, nullptr);
    EXPECT_EQ(withoutLoader.Refresh(), 0);
}

} // namespace zt_file_tree_test
