// What the image hierarchy tree lists over a stand-in hierarchy cache: folders by name before
// images by name, deleted folders and hidden images left out, assignments read ahead once, and
// nothing without a login or a connector.
#include "modules/picturesui/models/ImageTreeLoader.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "datamodel/bldData.h"
#include "datamodel/hirData.h"
#include "modules/pictures/PictErrors.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace image_tree_loader_test {

using namespace vesk::modPict;
using testsupport::Narrow;

// Runs the loader against a hierarchy held in maps, which counts or records the reads made of it.
// The fixture fills the maps, each test changes flags on the source between loads, and the loader
// sees the change at once because both work on the same object. Loads are checked twice over: by
// the nodes they return and by the reads they caused, which shows when cached state is reused. The
// last test goes one layer up and drives the tree control's groups through the same loader.
struct Folder {
    int32_t parent;
    std::u16string name;
    bool deleted = false;
    std::vector<int32_t> images;
};

class FakeTree : public ImageTreeSource {
public:
    bool IsLoggedIn() override { return loggedIn; }
    bool HasConnector() override { return connector; }
    int32_t ReadCentralConfig() override {
        ++configReads;
        return configAnswer;
    }
    // Only counts. The folder maps answer whether or not this was called, so a test of caching has
    // to look at the counter and not at the listed nodes.
    int32_t LoadFolders() override {
        ++folderLoads;
        return 0;
    }
    // Hands out folders in key order and includes the deleted ones with their flag, so both the
    // sorting by name and the leaving out are the loader's work.
    int32_t ListFolders(int32_t parent, std::vector<ImageTreeFolder> &out) override {
        for (const auto &[key, folder] : folders)
            if (folder.parent == parent)
                out.push_back({key, ZTWString(folder.name.c_str()), folder.deleted});
        return 0;
    }
    // A deleted folder counts as missing here although ListFolders still reports it.
    bool FolderExists(int32_t key) override {
        const auto found = folders.find(key);
        return found != folders.end() && !found->second.deleted;
    }
    // Keeps the key list of each call, so tests can check which folders were read ahead, in what
    // order and in how many calls.
    int32_t LoadAssignments(const std::vector<int32_t> &keys) override {
        assignmentLoads.push_back(keys);
        return 0;
    }
    // Passes on the assignments as stored, repeated keys included; folder 11 holds image 101
    // twice.
    int32_t ListFolderImages(int32_t folder, ZTKeyArr &out) override {
        for (int32_t key : folders[folder].images)
            if (const int32_t rc = out.Add(key))
                return rc;
        return 0;
    }
    // Takes out at most one key. The default of -1 is no image key in these tests, so the filter
    // changes nothing until a test sets it.
    int32_t FilterByClusters(ZTKeyArr &images) override {
        (void)images.RemoveKey(clusterHidden);
        return 0;
    }
    // A set error is returned before any name is added, so the caller gets no partial list.
    // Otherwise each name travels with its image key, and the list leaves here sorted by text.
    int32_t GetPictureNames(const ZTKeyArr &images, LBArray2 &out) override {
        if (namesAnswer)
            return namesAnswer;
        for (int32_t i = 0; i < images.GetCount(); ++i)
            if (const int32_t rc = out.Add(ZTWString(names[images.GetAt(i)].c_str()), images.GetAt(i)))
                return rc;
        return out.SortByText(1);
    }
    bool MaySeeAllImages() override { return maySeeAll; }
    // False means that no row is at hand for the image, which differs from a row that says it is
    // not hidden. Image 104 has a name but no flag, to cover that case.
    bool GetHiddenFlag(int32_t key, int32_t &hidden) override {
        const auto found = hiddenFlags.find(key);
        if (found == hiddenFlags.end())
            return false;
        hidden = found->second;
        return true;
    }

    bool loggedIn = true;
    bool connector = true;
    bool maySeeAll = true;
    int32_t clusterHidden = -1;
    int32_t namesAnswer = 0;
    int32_t folderLoads = 0;
    int32_t configReads = 0;
    int32_t configAnswer = 0;
    std::vector<std::vector<int32_t>> assignmentLoads;
    std::map<int32_t, Folder> folders;
    std::map<int32_t, std::u16string> names;
    std::map<int32_t, int32_t> hiddenFlags;
};

// Puts the kind of node before its name, so one comparison checks kind, name and order together;
// folder and image nodes with the same name stay distinct.
std::vector<std::string> Names(const std::vector<ImageTreeNode> &nodes) {
    std::vector<std::string> out;
    for (const ImageTreeNode &node : nodes)
        out.push_back((node.classId == kTreeFolderClass ? "folder " : "image ") + Narrow(node.name));
    return out;
}

class ImageTreeLoaderTest : public ::testing::Test {
protected:
    // The keys run against the names on purpose: 10 is beta and 11 is Alpha, 20 is beta and 21 is
    // Alpha. A list left in key order would therefore fail.
    void SetUp() override {
        tree.folders[10] = {0, u"beta", false, {}};
        tree.folders[11] = {0, u"Alpha", false, {101, 102, 101, 103, 104}};
        tree.folders[12] = {0, u"gone", true, {}};
        tree.folders[20] = {11, u"beta", false, {}};
        tree.folders[21] = {11, u"Alpha", false, {}};
        tree.folders[22] = {11, u"old", true, {}};
        tree.names = {{101, u"b2"}, {102, u"A1"}, {103, u"hidden"}, {104, u"uncached"}};
        tree.hiddenFlags = {{101, 0}, {102, 0}, {103, 1}};
    }
    // Must stay declared before the loader, which is constructed from it and reads from it during
    // every test.
    FakeTree tree;
    ImageTreeLoader loader{tree};
};

TEST_F(ImageTreeLoaderTest, FoldersBeforeImagesByNameWithoutDeletedOrHidden) {
    std::vector<ImageTreeNode> children;
    ASSERT_EQ(loader.LoadRoot(children), 0);
    EXPECT_EQ(Names(children), (std::vector<std::string>{"folder Alpha", "folder beta"}));
    EXPECT_EQ(tree.folderLoads, 1);
    // One call covers both live root folders, in listed order: 11 (Alpha) before 10 (beta). Folder
    // 12 is deleted and is not read ahead.
    EXPECT_EQ(tree.assignmentLoads, (std::vector<std::vector<int32_t>>{{11, 10}}));

    // An image twice in the folder is listed once; a user with the right sees hidden images.
    ASSERT_EQ(loader.LoadFolder(11, children), 0);
    // The five assignments 101, 102, 101, 103, 104 shrink to four images, listed as 102, 101, 103,
    // 104 by name. Image 104 appears although it has no flag row, because this user may see all
    // images.
    EXPECT_EQ(Names(children), (std::vector<std::string>{"folder Alpha", "folder beta", "image A1", "image b2",
                                                         "image hidden", "image uncached"}));
    // Opening a folder reads ahead for its sub-folders, not for itself; its own assignments came
    // with the root.
    EXPECT_EQ(tree.assignmentLoads.back(), (std::vector<int32_t>{21, 20}));
    // Sub-folders read ahead are not read again.
    const size_t loads = tree.assignmentLoads.size();
    ASSERT_EQ(loader.LoadFolder(11, children), 0);
    EXPECT_EQ(tree.assignmentLoads.size(), loads);

    // Without the right: hidden rows and rows not at hand stay out; clusters filter too.
    tree.maySeeAll = false;
    tree.clusterHidden = 101;
    ASSERT_EQ(loader.LoadFolder(11, children), 0);
    // Only 102 is left: 101 falls to the cluster filter, 103 is flagged hidden, and 104 has no
    // flag row, which counts against it without the right.
    EXPECT_EQ(Names(children), (std::vector<std::string>{"folder Alpha", "folder beta", "image A1"}));

    // A deleted folder loads as empty; a failing name lookup keeps the folders listed so far.
    ASSERT_EQ(loader.LoadFolder(12, children), 0);
    EXPECT_TRUE(children.empty());
    tree.namesAnswer = PictErr::ASSET_KEY_INVALID;
    // The error reaches the caller although the output is partly filled, so a caller must not take
    // a filled list for success.
    EXPECT_EQ(loader.LoadFolder(11, children), PictErr::ASSET_KEY_INVALID);
    EXPECT_EQ(Names(children), (std::vector<std::string>{"folder Alpha", "folder beta"}));

    // Folder 10 has neither sub-folders nor images, 12 is deleted, and an image never has
    // children. The root answers true without looking at its contents.
    EXPECT_TRUE(loader.HasChildren(kTreeRootClass, 0));
    EXPECT_TRUE(loader.HasChildren(kTreeFolderClass, 11));
    EXPECT_FALSE(loader.HasChildren(kTreeFolderClass, 10));
    EXPECT_FALSE(loader.HasChildren(kTreeFolderClass, 12));
    EXPECT_FALSE(loader.HasChildren(kTreeImageClass, 101));
}

// Being logged out or without a connector is no error: the load returns 0 with an empty list, and
// the next load after both are back works normally.
TEST_F(ImageTreeLoaderTest, NothingWithoutLoginOrConnectorAndTheCacheIsReadOncePerState) {
    std::vector<ImageTreeNode> children;
    tree.loggedIn = false;
    ASSERT_EQ(loader.LoadRoot(children), 0);
    EXPECT_TRUE(children.empty());
    // Still true while logged out, even though loading the root gives nothing at that moment.
    EXPECT_TRUE(loader.HasChildren(kTreeRootClass, 0));
    tree.loggedIn = true;
    tree.connector = false;
    ASSERT_EQ(loader.LoadRoot(children), 0);
    EXPECT_TRUE(children.empty());
    ASSERT_EQ(loader.LoadFolder(11, children), 0);
    EXPECT_TRUE(children.empty());
    tree.connector = true;

    ASSERT_EQ(loader.LoadRoot(children), 0);
    ASSERT_EQ(loader.LoadRoot(children), 0);
    // The two loads without login or connector did not read the folders, and the second of the two
    // good loads reused what the first had read.
    EXPECT_EQ(tree.folderLoads, 1);
    // Built: the cache is reused and the assignments are not read again.
    loader.SetKeepState(true);
    const size_t loads = tree.assignmentLoads.size();
    ASSERT_EQ(loader.LoadRoot(children), 0);
    EXPECT_EQ(tree.assignmentLoads.size(), loads);
    loader.SetKeepState(false);
    // Drops the remembered state, so the next root load reads the folders a second time.
    loader.ResetState();
    ASSERT_EQ(loader.LoadRoot(children), 0);
    EXPECT_EQ(tree.folderLoads, 2);

    // The result tells whether the order changed. The loader starts at (2, 0), so setting that
    // again gives false; a change in either value gives true.
    EXPECT_FALSE(loader.SetSortOrder(2, 0));
    EXPECT_TRUE(loader.SetSortOrder(5, 0));
    EXPECT_FALSE(loader.SetSortOrder(5, 0));
    EXPECT_TRUE(loader.SetSortOrder(5, 1));
    loader.ResetState();
    // False shows that the reset also put the sort order back from (5, 1) to (2, 0).
    EXPECT_FALSE(loader.SetSortOrder(2, 0));
}

// A root load from scratch reads the central configuration first: its error ends the load with
// an empty root and nothing read; a built tree's root load does not read it.
TEST_F(ImageTreeLoaderTest, AnUnreadableCentralConfigurationEndsTheRootLoad) {
    // The stale node shows that the output is cleared even when the load fails early.
    std::vector<ImageTreeNode> children{{kTreeFolderClass, 99, ZTWString(u"stale")}};
    tree.configAnswer = ZTErr::SQL_CMDINVAL;
    EXPECT_EQ(loader.LoadRoot(children), ZTErr::SQL_CMDINVAL);
    EXPECT_TRUE(children.empty());
    EXPECT_EQ(tree.folderLoads, 0);
    EXPECT_TRUE(tree.assignmentLoads.empty());
    // The configuration error stays set from here on, so the load below can only succeed by not
    // asking for the configuration at all.
    loader.SetKeepState(true);
    const int32_t reads = tree.configReads;
    ASSERT_EQ(loader.LoadRoot(children), 0);
    EXPECT_EQ(tree.configReads, reads);
    EXPECT_EQ(Names(children), (std::vector<std::string>{"folder Alpha", "folder beta"}));
}

// Loading a group both fills its child list and enters the child groups in the shared hash table,
// where they are found by key; releasing the group has to undo both.
TEST_F(ImageTreeLoaderTest, TheTreeControlsGroupsComeFromTheLoader) {
    ZTObjHashTable nodes(101);
    ImageTreeGroupLoader groups(loader, &nodes);
    ZTObjGroup root{RootKeyObj(101)};
    EXPECT_EQ(groups.HasChildren(root), 1);
    ASSERT_EQ(groups.LoadChildren(root), 0);
    ASSERT_EQ(root.GetChildren().GetCount(), 2);
    EXPECT_EQ(Narrow(root.GetChildren().GetName(0)), "Alpha");
    const ZTDataSet2 *alphaKey = root.GetChildren().GetDataSet(0);
    ASSERT_NE(alphaKey, nullptr);
    EXPECT_EQ(alphaKey->GetClassId(), hirKeyObj::kClassId);
    // The child list gives the key, and the table gives the group that belongs to it. That group
    // is then loaded in its turn, as when a user opens the node.
    auto *alpha = static_cast<ZTObjGroup *>(nodes.Find(*alphaKey));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(groups.HasChildren(*alpha), 1);
    ASSERT_EQ(groups.LoadChildren(*alpha), 0);
    // Two folders and four images. Index 2 is thus the first image, A1 with key 102, and its key
    // class changes from folder to image there.
    ASSERT_EQ(alpha->GetChildren().GetCount(), 6);
    EXPECT_EQ(alpha->GetChildren().GetDataSet(2)->GetClassId(), bldKeyObj::kClassId);
    EXPECT_EQ(static_cast<const bldKeyObj *>(alpha->GetChildren().GetDataSet(2))->bldkeyi, 102);
    EXPECT_NE(nodes.Find(bldKeyObj(102)), nullptr);
    // Clears the children of the group but not the group itself, which is still read on the next
    // line.
    ASSERT_EQ(groups.ReleaseGroup(*alpha), 0);
    EXPECT_EQ(alpha->GetChildren().GetCount(), 0);
    EXPECT_EQ(nodes.Find(bldKeyObj(102)), nullptr);
}

} // namespace image_tree_loader_test
