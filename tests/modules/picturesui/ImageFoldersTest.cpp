// Image folders over a tree held in memory: sibling names are refused (the folder's own name
// too when renaming), deleting moves sub-folders and images up one level (at the root the
// images lose their folder), an image is assigned once, and removing a missing assignment
// saves nothing.
#include "modules/picturesui/ImageFolders.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace image_folders_test {

using testsupport::Narrow;
using testsupport::W;

// Drives ImageFolders over a tree kept in a map from folder key to Node, then checks names,
// parents, images and the number of saves. Parent 0 stands for the top level. A deleted folder
// stays in the map with its flag set, so a test can still look at it, and the lookups that list or
// find folders skip it. Before a create or rename, the test puts the user's input into typed, and
// AskName answers with it.
struct Node {
    std::string name;
    int32_t parent = 0;
    bool deleted = false;
    std::set<int32_t> images;
};

// Each change takes effect in the map at once and Save just counts. A test can therefore tell a
// call that changed nothing from one that stored something.
class MemoryTree : public ImageFolders::Source {
public:
    int32_t SiblingNames(const ImageFolders::Key &parent, LBArray2 &names) override {
        for (const auto &[key, node] : nodes)
            if (!node.deleted && node.parent == parent.key)
                EXPECT_EQ(names.Add(W(node.name), key), 0);
        return 0;
    }
    // Acts as the name dialog: the typed name is confirmed unless it is in the refused list. The
    // name is handed back in both cases, so the caller has to go by confirmed.
    int32_t AskName(int32_t titleId, const ZTWString &preset, const LBArray2 &refused, bool &confirmed,
                    ZTWString &name) override {
        titles.push_back(titleId);
        presets.push_back(Narrow(preset));
        confirmed = true;
        for (int32_t i = 0; i < refused.GetCount(); ++i)
            if (Narrow(*refused.GetTextAt(i)) == typed)
                confirmed = false; // OK stays disabled: the user can only cancel
        name = W(typed);
        return 0;
    }
    // Children are found by scanning for nodes whose parent is this key, which gives the direct
    // ones and not the grandchildren. The lists are copies, so the caller can go through them
    // while it changes the tree.
    bool FindFolder(const ImageFolders::Key &key, ImageFolders::Folder &folder) override {
        const auto found = nodes.find(key.key);
        if (found == nodes.end() || found->second.deleted)
            return false;
        folder.name = W(found->second.name);
        folder.parent = {found->second.parent, 0};
        for (const auto &[child, node] : nodes)
            if (!node.deleted && node.parent == key.key)
                folder.children.push_back({child, 0});
        folder.images.assign(found->second.images.begin(), found->second.images.end());
        return true;
    }
    int32_t CreateFolder(const ImageFolders::Key &parent, const ZTWString &name, ImageFolders::Key &created) override {
        // Numbers start at 100, above the four folders of the starting tree. A refused name does
        // not get this far and uses up no number.
        const int32_t key = nextKey++;
        nodes[key] = {Narrow(name), parent.key, false, {}};
        created = {key, parent.key};
        return 0;
    }
    int32_t SetName(const ImageFolders::Key &key, const ZTWString &name) override {
        nodes[key.key].name = Narrow(name);
        return 0;
    }
    int32_t SetParent(const ImageFolders::Key &key, int32_t parent) override {
        nodes[key.key].parent = parent;
        return 0;
    }
    int32_t DeleteFolder(const ImageFolders::Key &key) override {
        // Sets the flag and nothing else. Sub-folders and images stay where they are unless
        // ImageFolders moves them itself, which is what the deletion test relies on.
        nodes[key.key].deleted = true;
        return 0;
    }
    bool HasAssignment(const ImageFolders::Key &folder, int32_t image) override {
        // The index operator adds an empty node for an unknown key, so asking about a folder that
        // does not exist would create it in the map.
        return nodes[folder.key].images.count(image) != 0;
    }
    int32_t AddAssignment(const ImageFolders::Key &folder, int32_t image) override {
        nodes[folder.key].images.insert(image);
        return 0;
    }
    int32_t DeleteAssignment(const ImageFolders::Key &folder, int32_t image) override {
        nodes[folder.key].images.erase(image);
        return 0;
    }
    int32_t Save() override {
        ++saves;
        return 0;
    }

    // Shoes (1) is at the top, Summer (2) and Winter (3) are below it, and Beach (4) is below
    // Summer. Images 11 and 12 are in Summer, 13 in Winter and 14 in Beach.
    std::map<int32_t, Node> nodes{{1, {"Shoes", 0, false, {}}}, {2, {"Summer", 1, false, {11, 12}}},
                                  {3, {"Winter", 1, false, {13}}}, {4, {"Beach", 2, false, {14}}}};
    std::string typed;
    std::vector<int32_t> titles;
    std::vector<std::string> presets;
    int32_t nextKey = 100, saves = 0;
};

TEST(ImageFoldersTest, NamesAreUniqueAmongSiblings) {
    MemoryTree tree;
    ImageFolders folders(tree);
    // Starts with a key other than 0, so the check for 0 proves that the refused call cleared it.
    ImageFolders::Key made{7, 7};
    tree.typed = "Summer";
    ASSERT_EQ(folders.CreateImageFolder({1, 0}, made), 0);
    EXPECT_EQ(made.key, 0) << "a sibling's name cannot be taken";
    EXPECT_EQ(tree.saves, 0);
    // Folder 2 holds only Beach, so "Summer" is free there.
    ASSERT_EQ(folders.CreateImageFolder({2, 0}, made), 0);
    EXPECT_EQ(made.key, 100) << "the same name under another parent is accepted";
    EXPECT_EQ(tree.nodes[100].parent, 2);
    EXPECT_EQ(tree.titles, (std::vector<int32_t>{ImageFolders::kTextNewFolder, ImageFolders::kTextNewFolder}));

    int32_t changed = -1;
    tree.typed = "Winter";
    ASSERT_EQ(folders.RenameImageFolder({3, 0}, changed), 0);
    EXPECT_EQ(changed, 0) << "its own current name is refused too";
    EXPECT_EQ(tree.presets.back(), "Winter");
    tree.typed = "Autumn";
    ASSERT_EQ(folders.RenameImageFolder({3, 0}, changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(tree.nodes[3].name, "Autumn");
    // An unknown folder is no failure. The flag was 1 from the rename before, so 0 shows that it
    // is set on this path as well.
    EXPECT_EQ(folders.RenameImageFolder({999, 0}, changed), 0);
    EXPECT_EQ(changed, 0);
}

TEST(ImageFoldersTest, DeletingMovesTheContentUpOneLevel) {
    MemoryTree tree;
    ImageFolders folders(tree);
    // Images 11 and 12 go to folder 1, and Beach changes its parent from 2 to 1.
    ASSERT_EQ(folders.DeleteImageFolder({2, 0}), 0);
    EXPECT_TRUE(tree.nodes[2].deleted);
    EXPECT_EQ(tree.nodes[4].parent, 1) << "the sub-folder hangs under the deleted folder's parent";
    EXPECT_EQ(tree.nodes[4].images, std::set<int32_t>{14}) << "and keeps its content";
    EXPECT_EQ(tree.nodes[1].images, (std::set<int32_t>{11, 12}));
    EXPECT_TRUE(tree.nodes[2].images.empty());

    // Folder 1 now holds images 11 and 12 and the folders 3 and 4. The folders can move to the top
    // level, but there is no folder there to take the images.
    ASSERT_EQ(folders.DeleteImageFolder({1, 0}), 0);
    EXPECT_TRUE(tree.nodes[1].images.empty()) << "at the root the images lose their folder";
    EXPECT_EQ(tree.nodes[3].parent, 0);
    EXPECT_EQ(tree.nodes[4].parent, 0);
    // No folder that is left may hang under a deleted one, since it could not be reached from the
    // top any more.
    for (const auto &[key, node] : tree.nodes)
        if (!node.deleted)
            EXPECT_TRUE(node.parent == 0 || !tree.nodes[node.parent].deleted) << key;
}

TEST(ImageFoldersTest, AssignmentsAreMadeOnceAndMissingOnesAreNoFailure) {
    MemoryTree tree;
    ImageFolders folders(tree);
    ASSERT_EQ(folders.AssignImageToFolder(20, {3, 0}), 0);
    ASSERT_EQ(folders.AssignImageToFolder(20, {3, 0}), 0);
    EXPECT_EQ(tree.nodes[3].images, (std::set<int32_t>{13, 20}));
    // The second assignment finds the image in place and does not save.
    EXPECT_EQ(tree.saves, 1);
    ASSERT_EQ(folders.RemoveImageFromFolder(99, {3, 0}), 0);
    EXPECT_EQ(tree.saves, 1);
    ASSERT_EQ(folders.RemoveImageFromFolder(13, {3, 0}), 0);
    EXPECT_EQ(tree.nodes[3].images, std::set<int32_t>{20});
    ASSERT_EQ(folders.AssignImageToFolder(0, {3, 0}), 0);
    ASSERT_EQ(folders.AssignImageToFolder(21, {0, 0}), 0);
    ASSERT_EQ(folders.MoveImageFolder({3, 0}, {2, 0}), 0);
    EXPECT_EQ(tree.nodes[3].parent, 2);
    // The three saves are the first assignment, the removal of 13 and the move. Image 0 and folder
    // 0 return success without saving.
    EXPECT_EQ(tree.saves, 3);
}

TEST(ImageFoldersTest, AFolderIsNotMovedOntoItselfNorBelowIt) {
    const struct {
        const char *what;
        int32_t folder, parent;
    } cases[] = {
        {"onto itself", 1, 1},
        {"below its child", 1, 2},
        {"below its grandchild", 1, 4},
        {"below its own child", 2, 4},
    };
    for (const auto &c : cases) {
        MemoryTree tree;
        // A copy and not a reference, because the tree itself would show any wrong move on both
        // sides of the comparison.
        const std::map<int32_t, Node> before = tree.nodes;
        ImageFolders folders(tree);
        // Moving 1 below 4 would close a ring, since 4 leads up to 2 and 2 to 1, and cut all of
        // them off from the top level.
        EXPECT_EQ(folders.MoveImageFolder({c.folder, 0}, {c.parent, 0}), ImageFolders::kIntoItself) << c.what;
        for (const auto &[key, node] : before)
            EXPECT_EQ(tree.nodes[key].parent, node.parent) << c.what << ": folder " << key;
        EXPECT_EQ(tree.saves, 0) << c.what;
    }
    // A sibling's sub-folder and the top level take it.
    MemoryTree tree;
    ImageFolders folders(tree);
    // From 4 the way up goes through 2 and 1 and does not meet 3, so this move makes no ring.
    ASSERT_EQ(folders.MoveImageFolder({3, 0}, {4, 0}), 0);
    EXPECT_EQ(tree.nodes[3].parent, 4);
    ASSERT_EQ(folders.MoveImageFolder({2, 0}, {0, 0}), 0);
    EXPECT_EQ(tree.nodes[2].parent, 0);
}

} // namespace image_folders_test
