/*
 * Runs DeleteTree and Copy against real files and folders below a temporary drive. A test
 * typically lays out a tree through the drive helper, wraps a path in Tree, runs the operation and
 * then checks both the returned code and what is left on disk. Both checks matter, because an
 * operation can report an error after doing part of its work, or return 0 although it left entries
 * out. Link tests also look outside the tree, where nothing may change.
 */
#include "base/io/file/ZTWPath.h"

#include "base/core/object/ZTErrors.h"
#include "tests/base/io/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ztw_path_tree_test {

using filetest::RecordingHandler;
using filetest::TempDrive;

// A path under test; the tree operations keep their result in its error field.
struct Tree {
    // Holds its own copy of the path, so an error left by an operation stays in this object.
    explicit Tree(const ZTWPath &p) : path(p) {}
    int32_t DeleteTree() { return path.DeleteTree(); }
    int32_t Copy(const ZTWPath &target, int32_t overwrite, int32_t replace) {
        return path.Copy(target, overwrite, replace);
    }
    int32_t GetError() const { return path.GetError(); }
    int32_t GetKind() { return path.GetKind(); }

    ZTWPath path;
};

class TreeTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no delete or copy starts without a
    // working temporary drive.
    void SetUp() override { ASSERT_TRUE(drive.Ok()); }
    Tree Path(const std::string &rel) const { return Tree(ZTWPath(drive.Text(rel), 3)); }
    ZTWPath Target(const std::string &rel) const { return ZTWPath(drive.Text(rel), 3); }

    // a/ with a file, a hidden file, an empty read-only folder and a nested folder.
    void MakeTree(const std::string &root) const {
        drive.Folder(root);
        drive.Write(root + "/one.txt", "1");
        drive.Write(root + "/.hidden", "h");
        drive.Folder(root + "/empty-ro");
        // A read-only folder does not stop DeleteTree as a read-only file does: the whole tree
        // must go with code 0.
        drive.ReadOnly(root + "/empty-ro");
        drive.Folder(root + "/sub");
        drive.Folder(root + "/sub/deeper");
        drive.Write(root + "/sub/deeper/two.txt", "2");
    }

    TempDrive drive;
};

TEST_F(TreeTest, DeleteTreeRemovesFilesAndWholeFolders) {
    MakeTree("a");
    drive.Write("file.txt", "x");

    Tree file = Path("file.txt");
    EXPECT_EQ(file.DeleteTree(), 0);
    EXPECT_FALSE(drive.Exists("file.txt"));

    Tree folder = Path("a");
    EXPECT_EQ(folder.DeleteTree(), 0);
    EXPECT_FALSE(drive.Exists("a"));
    EXPECT_EQ(folder.GetError(), 0);
}

TEST_F(TreeTest, DeleteTreeOfNothingReturnsTheErrorField) {
    // Nothing to delete is not a failure. The path has no earlier error, so 0 comes back.
    Tree fresh = Path("missing");
    EXPECT_EQ(fresh.DeleteTree(), 0);

    Tree refused(ZTWPath(filetest::W("1:\\x"), 3)); // a refused text keeps its error
    ASSERT_EQ(refused.GetError(), ZTErr::FILE_INVALID);
    EXPECT_EQ(refused.DeleteTree(), ZTErr::FILE_INVALID);
}

TEST_F(TreeTest, DeleteTreeKeepsReadOnlyFilesAndTheirFolder) {
    // Must exist before the call, so that it is there to record the detail of the error.
    RecordingHandler handler;
    drive.Folder("d");
    drive.Write("d/plain.txt", "p");
    drive.Write("d/ro.txt", "r");
    drive.ReadOnly("d/ro.txt");
    Tree d = Path("d");
    EXPECT_EQ(d.DeleteTree(), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(handler.Detail(ZTErr::SYSTEM_ERR), "145"); // the folder is not empty
    EXPECT_EQ(d.GetError(), ZTErr::SYSTEM_ERR);
    // The read-only file does not end the run: its neighbour is still deleted, and the error comes
    // from the folder that could not be removed.
    EXPECT_FALSE(drive.Exists("d/plain.txt"));
    EXPECT_TRUE(drive.Exists("d/ro.txt"));
}

TEST_F(TreeTest, DeleteTreeNeverFollowsLinksOutOfTheTree) {
    drive.Folder("outside");
    drive.Write("outside/precious.txt", "keep");
    drive.Folder("d");
    drive.Write("d/own.txt", "x");
    // A link to a folder, one to a file and one to nothing must each be removed as a link. If any
    // were left, removing "d" would fail.
    drive.Link(drive.Local("outside"), "d/folder-link");
    drive.Link(drive.Local("outside/precious.txt"), "d/file-link");
    drive.Link(drive.Local("nowhere"), "d/dangling");
    drive.Link(drive.Local("outside"), "root-link");

    Tree d = Path("d");
    EXPECT_EQ(d.DeleteTree(), 0);
    EXPECT_FALSE(drive.Exists("d"));

    Tree link = Path("root-link"); // the link named itself goes, not what it points at
    EXPECT_EQ(link.DeleteTree(), 0);
    EXPECT_FALSE(drive.Exists("root-link"));

    EXPECT_EQ(drive.Read("outside/precious.txt"), "keep");
}

TEST_F(TreeTest, DeleteTreeLeavesNamesItCannotAddress) {
    // A blank name would read back as the folder itself once appended to its path.
    drive.Folder("d");
    drive.Write("d/ ", "blank");
    // The two names differ only in the final point, so a mix-up would show: "x" goes and "x."
    // stays, which keeps the folder from being removed.
    drive.Write("d/x.", "point");
    drive.Write("d/x", "plain");
    Tree d = Path("d");
    EXPECT_EQ(d.DeleteTree(), ZTErr::SYSTEM_ERR); // not empty
    EXPECT_TRUE(drive.Exists("d/ "));
    EXPECT_TRUE(drive.Exists("d/x."));
    EXPECT_FALSE(drive.Exists("d/x"));
}

// The source lands under its own name inside the target, as T/F. With overwrite set the old
// one.txt is replaced and files known only to the target stay. The read-only source file is
// skipped, yet the result is still 0.
TEST_F(TreeTest, CopyFolderIntoAnExistingFolderMerges) {
    MakeTree("F");
    drive.Folder("T");
    drive.Folder("T/F");
    drive.Folder("T/F/sub");
    drive.Write("T/F/sub/extra.txt", "stays");
    drive.Write("T/F/one.txt", "old");
    drive.Write("F/ro.txt", "not copied");
    drive.ReadOnly("F/ro.txt");

    Tree source = Path("F");
    EXPECT_EQ(source.Copy(Target("T"), 1, 0), 0);
    EXPECT_EQ(drive.Read("T/F/one.txt"), "1");
    EXPECT_EQ(drive.Read("T/F/.hidden"), "h");
    EXPECT_EQ(drive.Read("T/F/sub/deeper/two.txt"), "2");
    EXPECT_EQ(drive.Read("T/F/sub/extra.txt"), "stays");
    EXPECT_TRUE(drive.IsFolder("T/F/empty-ro"));
    EXPECT_FALSE(drive.Exists("T/F/ro.txt"));

    // A target that does not exist yet is made, parents included.
    EXPECT_EQ(source.Copy(Target("new/place"), 1, 0), 0);
    EXPECT_EQ(drive.Read("new/place/F/sub/deeper/two.txt"), "2");
}

// With the last argument 1, an existing T/F is removed before the copy, so extra.txt goes, where a
// merge would keep it.
TEST_F(TreeTest, CopyReplacingFolders) {
    MakeTree("F");
    drive.Folder("T");
    drive.Folder("T/F");
    drive.Write("T/F/extra.txt", "goes");
    Tree source = Path("F");
    EXPECT_EQ(source.Copy(Target("T"), 1, 1), 0);
    EXPECT_FALSE(drive.Exists("T/F/extra.txt"));
    EXPECT_EQ(drive.Read("T/F/one.txt"), "1");
}

TEST_F(TreeTest, CopyFiles) {
    drive.Write("f.txt", "content");
    drive.Folder("T");
    // The rows build on each other and must keep their order: the second puts f.txt into T, which
    // makes the third fail with overwrite off. The last shows that copying a file does not create
    // missing parent folders, unlike copying a folder.
    const struct {
        std::string target;
        int32_t overwrite;
        int32_t code;
        std::string landed;
    } cases[] = {
        {"copy.txt", 1, 0, "copy.txt"}, // a new name
        {"T", 1, 0, "T/f.txt"},         // into an existing folder
        {"T", 0, ZTErr::FILE_EXISTS, "T/f.txt"},
        {"copy.txt", 1, 0, "copy.txt"},
        {"missing/x.txt", 1, ZTErr::FILE_DIRNOTF, ""},
    };
    for (const auto &c : cases) {
        Tree source = Path("f.txt");
        EXPECT_EQ(source.Copy(Target(c.target), c.overwrite, 0), c.code) << c.target;
        // The code is kept in the path as well as returned, and success leaves 0 there.
        EXPECT_EQ(source.GetError(), c.code);
        if (!c.landed.empty()) {
            EXPECT_EQ(drive.Read(c.landed), "content") << c.target;
        }
    }
}

TEST_F(TreeTest, CopyRefusals) {
    drive.Folder("F");
    drive.Write("F/a.txt", "a");
    drive.Write("file.txt", "x");

    Tree missing = Path("nothing");
    EXPECT_EQ(missing.Copy(Target("T"), 1, 0), ZTErr::FILE_NOTFOUND);

    drive.Folder("gone");
    Tree cachedFolder = Path("gone");
    // Asks for the kind while the folder exists, then removes it without the path's knowledge.
    // Copy then reports a missing folder, not the missing file reported for a path that never
    // existed.
    ASSERT_EQ(cachedFolder.GetKind(), 1);
    rmdir(drive.Local("gone").c_str());
    EXPECT_EQ(cachedFolder.Copy(Target("T"), 1, 0), ZTErr::FILE_DIRNOTF);

    Tree folder = Path("F");
    EXPECT_EQ(folder.Copy(Target("file.txt"), 1, 0), ZTErr::FILE_INVALID);
    EXPECT_EQ(drive.Read("file.txt"), "x");

    // Into itself or below itself: it would copy its own copy without end.
    EXPECT_EQ(folder.Copy(Target("F"), 1, 0), ZTErr::FILE_INVALID);
    EXPECT_EQ(folder.Copy(Target("F/deeper/still"), 1, 0), ZTErr::FILE_INVALID);
    EXPECT_FALSE(drive.Exists("F/F"));
    EXPECT_FALSE(drive.Exists("F/deeper"));

    // Onto its own place with replacement: the source would be deleted first.
    EXPECT_EQ(folder.Copy(Target(""), 1, 1), ZTErr::FILE_INVALID);
    EXPECT_EQ(drive.Read("F/a.txt"), "a");
}

// Links inside the source are left out altogether, neither copied as links nor replaced by what
// they point at, and the copy still returns 0.
TEST_F(TreeTest, CopyNeverFollowsLinksOutOfTheTree) {
    drive.Folder("outside");
    drive.Write("outside/secret.txt", "s");
    drive.Folder("F");
    drive.Write("F/own.txt", "o");
    drive.Link(drive.Local("outside"), "F/folder-link");
    drive.Link(drive.Local("outside/secret.txt"), "F/file-link");

    Tree source = Path("F");
    EXPECT_EQ(source.Copy(Target("T"), 1, 0), 0);
    EXPECT_EQ(drive.Read("T/F/own.txt"), "o");
    EXPECT_FALSE(drive.Exists("T/F/folder-link"));
    EXPECT_FALSE(drive.Exists("T/F/file-link"));
}

} // namespace ztw_path_tree_test
