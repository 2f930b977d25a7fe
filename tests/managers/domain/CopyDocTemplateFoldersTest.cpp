// Component-template folders and layout hierarchies merged into the target template by name.
#include "tests/managers/domain/TemplateCopyRowsSupport.h"

#include "managers/sql/VeskNGErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace copy_doc_template_folders_test {

using namespace templatecopyrows;

constexpr int32_t kA = 12300101, kB = 12300102, kC = 12300103;
constexpr int32_t kTargetA = 12300111, kTargetB = 12300112;

std::string FolderText(const thiData &row) {
    return std::to_string(row.thikeyi) + "/" + std::to_string(row.thivgbkeyi) + "/" + std::to_string(row.thithikeyi) +
           "/" + demosession::S(row.thibezc);
}

std::string NodeText(const hirData &row) {
    return std::to_string(row.hirkeyi) + "/" + std::to_string(row.hirmaskeyi) + "/" + std::to_string(row.hirhirkeyi) +
           "/" + std::to_string(row.hirdtys);
}

class CopyFoldersTest : public TemplateCopySession {
protected:
    // Source: A with the sub-folders B (and B with C).
    void SourceTree() {
        Folder(0, kA, kSource, 0, "A");
        Folder(0, kB, kSource, kA, "B");
        Folder(0, kC, kSource, kB, "C");
    }
    void Select(std::initializer_list<int32_t> folders) {
        for (int32_t folder : folders)
            selection.Add(thiKeyObj(folder));
    }
    int32_t Landed(int32_t folder) {
        int32_t value = 0;
        return Map(templatecopy::kThiKeys).Lookup(folder, value) ? value : 0;
    }
    std::vector<std::string> Copies() { return Rows<thiData>(inserts, FolderText); }

    ZTObjArr selection;
};

TEST_F(CopyFoldersTest, AFolderOfTheSameNameIsMergedAndOnlyWhatItLacksIsInserted) {
    SourceTree();
    Folder(1, kTargetA, kTarget, 0, "A");
    Select({kA, kB});
    selection.Add(kypKeyObj(12300900, 0)); // not a folder: stays in the selection

    ASSERT_EQ(templatecopy::CopyFolders(scope, selection, inserts), 0);
    EXPECT_EQ(Landed(kA), kTargetA);
    EXPECT_EQ(Landed(0), 0);
    // B goes under the target's A; C was not selected.
    EXPECT_EQ(Copies(), std::vector<std::string>{std::to_string(-kB) + "/" + std::to_string(kTarget) + "/" +
                                                 std::to_string(kTargetA) + "/B"});
    ASSERT_EQ(selection.GetCount(), 1);
    EXPECT_NE(dynamic_cast<const kypKeyObj *>(selection.GetAt(0)), nullptr);
}

TEST_F(CopyFoldersTest, ATreeTheTargetAlreadyHoldsWritesNoFolder) {
    SourceTree();
    Folder(1, kTargetA, kTarget, 0, "A");
    Folder(1, kTargetB, kTarget, kTargetA, "B");
    Select({kA, kB});

    ASSERT_EQ(templatecopy::CopyFolders(scope, selection, inserts), 0);
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(Landed(kA), kTargetA);
    EXPECT_EQ(Landed(kB), kTargetB);
    EXPECT_EQ(selection.GetCount(), 0);
}

TEST_F(CopyFoldersTest, ANewFolderBringsItsSelectedSubFoldersUnderItsOwnPlaceholder) {
    SourceTree();
    // Names differ only in case: a different folder.
    Folder(1, kTargetA, kTarget, 0, "a");
    Select({kA, kB, kC});

    ASSERT_EQ(templatecopy::CopyFolders(scope, selection, inserts), 0);
    const std::string target = std::to_string(kTarget);
    EXPECT_EQ(Copies(), (std::vector<std::string>{std::to_string(-kA) + "/" + target + "/0/A",
                                                  std::to_string(-kB) + "/" + target + "/" + std::to_string(-kA) + "/B",
                                                  std::to_string(-kC) + "/" + target + "/" + std::to_string(-kB) +
                                                      "/C"}));
    EXPECT_EQ(Landed(kA), 0);
}

TEST_F(CopyFoldersTest, ASubFolderSelectedWithoutItsParentIsNotReached) {
    SourceTree();
    Select({kB});

    ASSERT_EQ(templatecopy::CopyFolders(scope, selection, inserts), 0);
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(Landed(kB), 0);
    EXPECT_EQ(selection.GetCount(), 0);
}

class CopyHierarchiesTest : public TemplateCopySession {};

TEST_F(CopyHierarchiesTest, OnlyTheTemplatesNodesOfTheKindAreMergedOrCopied) {
    Node(0, kA, kSource, 0, templatecopy::kPageLayoutGroups, "Pages");
    Node(0, kB, kSource, kA, templatecopy::kPageLayoutGroups, "Left");
    Node(0, kC, kSource, 0, templatecopy::kElementLayoutGroups, "Elements");
    Node(1, kTargetA, kTarget, 0, templatecopy::kPageLayoutGroups, "Pages");
    ZTObjArr selection;
    for (int32_t node : {kA, kB, kC})
        selection.Add(hirKeyObj(node, 0));

    ASSERT_EQ(templatecopy::CopyHierarchies(scope, selection, templatecopy::kPageLayoutGroups, inserts), 0);
    int32_t landed = 0;
    ASSERT_TRUE(Map(templatecopy::kHirKeys).Lookup(kA, landed));
    EXPECT_EQ(landed, kTargetA);
    EXPECT_EQ(Rows<hirData>(inserts, NodeText),
              std::vector<std::string>{std::to_string(-kB) + "/" + std::to_string(kTarget) + "/" +
                                       std::to_string(kTargetA) + "/10"});
    // The element-layout group waits for its own kind.
    ASSERT_EQ(selection.GetCount(), 1);
    EXPECT_EQ(static_cast<const hirKeyObj *>(selection.GetAt(0))->hirkeyi, kC);

    ASSERT_EQ(templatecopy::CopyHierarchies(scope, selection, templatecopy::kElementLayoutGroups, inserts), 0);
    EXPECT_EQ(selection.GetCount(), 0);
    EXPECT_EQ(Rows<hirData>(inserts, NodeText).back(), std::to_string(-kC) + "/" + std::to_string(kTarget) + "/0/4");
}

TEST_F(CopyHierarchiesTest, ANodeDeletedInTheSourceStaysInTheSelection) {
    Node(0, kA, kSource, 0, templatecopy::kPageLayoutGroups, "Pages");
    HierarchyTree *gone = Node(0, kB, kSource, kA, templatecopy::kPageLayoutGroups, "Gone");
    gone->SetDeleted(1);
    ZTObjArr selection;
    selection.Add(hirKeyObj(kA, 0));
    selection.Add(hirKeyObj(kB, 0));
    // A deleted node is not taken at all: only A is, and A is copied without children.
    ASSERT_EQ(templatecopy::CopyHierarchies(scope, selection, templatecopy::kPageLayoutGroups, inserts), 0);
    EXPECT_EQ(Rows<hirData>(inserts, NodeText),
              std::vector<std::string>{std::to_string(-kA) + "/" + std::to_string(kTarget) + "/0/10"});
    EXPECT_EQ(selection.GetCount(), 1);
}

} // namespace copy_doc_template_folders_test
