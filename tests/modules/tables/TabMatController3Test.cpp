// The matrix tree controller on an in-memory tree box, without a host: the tree it shows of the
// working matrix, the choices it offers, and each edit fitted to the element's data.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "modules/tables/TabMatController3.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/data/TableErrors.h"
#include "tables/matrix/_FieldEntry3.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/modules/tables/MatrixTestData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tab_mat_controller3_test {

using memorytree::MemoryTree;
using memtable::MemTableData;
using testsupport::Narrow;

using namespace matrixtestdata;

// Each root node with its value and kind, and its children's texts.
struct Shown {
    std::string text;
    // The group number sits above the lower 16 bits and the position within the group in them: (2
    // << 16) | 1 = 131073 is the first field of criterion 2. The body is group 0, so its first
    // field has the plain value 1.
    int64_t value;
    int32_t kind;
    std::vector<std::string> children;
    // Runs parallel to children: entry i is the value of the child whose text is children[i].
    std::vector<int64_t> childValues;
    // Compares all five members, so one comparison of two vectors checks texts, values, kinds and
    // the order of nodes and children together.
    bool operator==(const Shown &) const = default;
};

// Reads the tree two levels deep, starting from node 0 as the root: the groups, then their fields.
// Anything nested deeper would not appear in the result.
std::vector<Shown> Tree(MemoryTree &tree) {
    std::vector<Shown> out;
    for (int32_t i = 0; i < tree.GetChildCount(0); ++i) {
        const int32_t node = tree.GetChild(0, i);
        Shown s{Narrow(tree.GetNodeText(node)), tree.GetNodeValue(node), tree.GetNodeKind(node), {}, {}};
        for (int32_t c = 0; c < tree.GetChildCount(node); ++c) {
            s.children.push_back(Narrow(tree.GetNodeText(tree.GetChild(node, c))));
            s.childValues.push_back(tree.GetNodeValue(tree.GetChild(node, c)));
        }
        out.push_back(s);
    }
    return out;
}

// Members are destroyed in reverse order, so the controller goes first, while the tree it is
// attached to and the data it was given still exist. Keep it declared last.
struct TabMatController3Tree : ::testing::Test {
    // Attaches the tree before Init, so that the tests can read the filled tree straight
    // afterwards. An ASSERT that fails in here leaves only Start; the calling test goes on.
    void Start(const TableMatrix3 *matrix, int32_t expected = 0) {
        tree.SetController(&controller);
        ASSERT_EQ(controller.Init(&data, matrix, 0, 0, ZTWString()), expected);
    }
    // Folds the return value and the two out parameters into one pair. The flag has to be looked
    // at: without a single selected node GetSelection writes 0 and 0, which would read as the
    // body's group node (0, 0). Hence (-1, -1) for "not exactly one".
    std::pair<int32_t, int32_t> Selection() {
        int32_t g = -1, p = -1;
        const int32_t one = controller.GetSelection(g, p);
        return one ? std::make_pair(g, p) : std::make_pair(-1, -1);
    }
    LabelledData data;
    MemoryTree tree;
    TabMatController3 controller;
};

TEST_F(TabMatController3Tree, TwoCriteriaShowFourRootNodesWithTheirFieldsAndValues) {
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    Start(&matrix);
    EXPECT_EQ(tree.GetMultiSelect(), 0);
    // The body is listed last although its group number is 0, and the node after the last set
    // criterion is a placeholder for a new one. Two criteria therefore give 2 + 2 = 4 root nodes.
    const std::vector<Shown> expected{
        {"Criterion 1(group)", 1 << 16, 1, {"name"}, {(1 << 16) | 1}},
        {"Criterion 2(size)", 2 << 16, 2, {"size", "table body"}, {(2 << 16) | 1, (2 << 16) | 2}},
        {"Criterion 3(<none>)", 3 << 16, 0, {}, {}},
        {"dependent fields", 0, 0, {"price"}, {1}},
    };
    EXPECT_EQ(Tree(tree), expected);
    // The node switch: on for a set criterion and the body, off for the new one.
    EXPECT_EQ(tree.IsExpandable(tree.GetChild(0, 0)), 1);
    EXPECT_EQ(tree.IsExpandable(tree.GetChild(0, 2)), 0);
    EXPECT_EQ(tree.IsExpandable(tree.GetChild(0, 3)), 1);

    // The arguments are group and position. Position 0 is the group's own node and its fields
    // count from 1, so (2, 2) is the second child of criterion 2, "table body".
    controller.SelectNode(2, 2);
    EXPECT_EQ(Selection(), std::make_pair(2, 2));
    // -1 is the id of the table-body marker, which stands in a criterion's field list like a
    // field. It must not be confused with -2, the answer when no single node is selected.
    EXPECT_EQ(controller.GetSelectedFieldId(), -1);
    EXPECT_EQ(controller.CanRemoveField(), 0); // the table-body marker
    controller.SelectNode(2, 1);
    EXPECT_EQ(controller.CanRemoveField(), 0); // the grouping field
    // The grouping field cannot be removed but can change places: it stands at position 1 with the
    // marker below it, so there is room downwards and none upwards.
    EXPECT_EQ(controller.CanMoveFieldDown(), 1);
    EXPECT_EQ(controller.CanMoveFieldUp(), 0);
    // Criterion 2 has two children. A position past them clears the selection instead of keeping
    // the earlier (2, 1).
    controller.SelectNode(2, 3); // no third field
    EXPECT_EQ(Selection(), std::make_pair(-1, -1));
    EXPECT_EQ(controller.GetSelectedFieldId(), -2);
    // Several selected nodes count as none.
    tree.SetNodeSelected(tree.GetChild(0, 0), 1);
    // Multiple selection is off, yet the tree can still hold two selected nodes when they are set
    // directly, so the controller has to cope with it.
    tree.SetNodeSelected(tree.GetChild(0, 1), 1);
    EXPECT_EQ(controller.GetSelectedFieldId(), -2);
    // Starting from 7 shows that GetSelection writes both values even when it reports no
    // selection.
    int32_t g = 7, p = 7;
    EXPECT_EQ(controller.GetSelection(g, p), 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(p, 0);
}

TEST_F(TabMatController3Tree, TheNewCriterionNodeOffersNothingAndAnEmptyEntryRemovesTheCriteriaFromThere) {
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    Start(&matrix);
    // With two criteria set, group 3 is the placeholder. No entry of the matrix stands behind it,
    // which is why GetSelectedCriterion gives null below.
    controller.SelectNode(3, 0);
    LBArray2 list;
    // Having nothing to offer is not an error: the call returns 0 and the list is empty.
    ASSERT_EQ(controller.GetAddableFields(list), 0);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(controller.GetSortChoices(list), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(controller.GetSelectedCriterion(), nullptr);
    // The second criterion is offered "<none>", the first is not.
    controller.SelectNode(2, 0);
    ASSERT_EQ(controller.GetGroupFieldChoices(list), 0);
    EXPECT_GE(list.FindKey(0), 0);
    controller.SelectNode(1, 0);
    ASSERT_EQ(controller.GetGroupFieldChoices(list), 0);
    EXPECT_LT(list.FindKey(0), 0);
    // The field the criterion already groups by stays among its choices.
    EXPECT_GE(list.FindKey(1), 0);
    ASSERT_NE(controller.GetSelectedCriterion(), nullptr);
    EXPECT_EQ(controller.GetSelectedCriterion()->FieldId, 1);

    // An entry with field id 0 removes the selected criterion and those after it. Here criterion 1
    // is selected, so the count falls from 2 to 0, and the tree from four root nodes to the
    // placeholder and the body.
    ASSERT_EQ(controller.SetSelectedCriterion(_FieldEntry3{0, 0, 0}), 0);
    EXPECT_EQ(controller.GetMatrix().GetCriterionCount(), 0);
    ASSERT_EQ(tree.GetChildCount(0), 2);
    EXPECT_EQ(Narrow(tree.GetNodeText(tree.GetChild(0, 0))), "Criterion 1(<none>)");
    EXPECT_EQ(Narrow(tree.GetNodeText(tree.GetChild(0, 1))), "dependent fields");
    // The selection stays at (1, 0), which is now the placeholder node.
    EXPECT_EQ(Selection(), std::make_pair(1, 0));
    // Without a criterion the body offers nothing to add.
    controller.SelectNode(0, 0);
    ASSERT_EQ(controller.GetAddableFields(list), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(TabMatController3Tree, FieldsAreAddedMovedAndRemovedWithTheSelectionFollowing) {
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    Start(&matrix);
    // The body offers what it lacks, never a field it holds already.
    controller.SelectNode(0, 0);
    LBArray2 addable;
    ASSERT_EQ(controller.GetAddableFields(addable), 0);
    // Field 3 is the one already in the body.
    EXPECT_EQ(addable.FindKey(3), -1);
    ASSERT_GE(addable.FindKey(0), 0) << "the empty field";
    // An empty field goes first when the group node is selected.
    ASSERT_EQ(controller.InsertField(0), 0);
    EXPECT_EQ(Selection(), std::make_pair(0, 1));
    ASSERT_EQ(controller.GetMatrix().GetBodyFieldCount(), 2);
    EXPECT_EQ(controller.GetMatrix().GetBodyField(0), 0);
    EXPECT_EQ(controller.GetMatrix().GetBodyField(1), 3);
    EXPECT_EQ(controller.CanMoveFieldUp(), 0);
    // [0, 3] becomes [3, 0], and the selection moves along with the empty field from position 1 to
    // 2.
    ASSERT_EQ(controller.MoveFieldDown(), 0);
    EXPECT_EQ(Selection(), std::make_pair(0, 2));
    EXPECT_EQ(controller.GetMatrix().GetBodyField(0), 3);
    EXPECT_EQ(controller.CanMoveFieldDown(), 0);
    ASSERT_EQ(controller.MoveFieldUp(), 0);
    EXPECT_EQ(controller.GetMatrix().GetBodyField(0), 0);
    EXPECT_EQ(Selection(), std::make_pair(0, 1));
    // Removing the last field leaves the one before it selected ...
    controller.SelectNode(0, 2);
    // Removes field 3 from [0, 3]. Position 2 no longer exists afterwards, so the selection falls
    // back to 1.
    ASSERT_EQ(controller.RemoveField(), 0);
    EXPECT_EQ(Selection(), std::make_pair(0, 1));
    // ... and removing the only one the group node.
    ASSERT_EQ(controller.RemoveField(), 0);
    EXPECT_EQ(controller.GetMatrix().GetBodyFieldCount(), 0);
    EXPECT_EQ(Selection(), std::make_pair(0, 0));
    EXPECT_EQ(Tree(tree).back().children.size(), 0u);
}

TEST_F(TabMatController3Tree, ExpandedGroupsStayExpandedAndWhatTheDataCannotCarryDisappears) {
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    Start(&matrix);
    // Criterion 1 is left closed on purpose, so both states are checked after the edit. The nodes
    // are looked up again by index then, so the checks do not rely on old node ids.
    tree.ExpandNode(tree.GetChild(0, 1));
    tree.ExpandNode(tree.GetChild(0, 3));
    // Size varies inside a group of the first criterion: it cannot stand beside the group.
    controller.SelectNode(1, 1);
    // The call succeeds although the field does not stay. A caller learns that only from the
    // matrix or the tree, not from the return value.
    ASSERT_EQ(controller.InsertField(2), 0);
    // The criterion index counts from 0 here, so 0 is the criterion shown as node group 1.
    EXPECT_EQ(controller.GetMatrix().FindCriterionField(0, 2), -1);
    EXPECT_EQ(Tree(tree)[0].children, (std::vector<std::string>{"name"}));
    EXPECT_EQ(tree.IsExpanded(tree.GetChild(0, 0)), 0);
    EXPECT_EQ(tree.IsExpanded(tree.GetChild(0, 1)), 1);
    EXPECT_EQ(tree.IsExpanded(tree.GetChild(0, 3)), 1);
    // The preview follows the fitted matrix.
    EXPECT_EQ(controller.GetPreviewRowCount(), 9);
    EXPECT_GT(controller.GetPreviewColumnCount(), 0);
    MCTableMatrix3 *model = nullptr;
    ASSERT_EQ(controller.GetPreviewList(model), 0);
    EXPECT_NE(model, nullptr);
}

TEST(TabMatController3, AnEditThatMakesTheSubTablesInhomogeneousIsUndone) {
    // Grouped by column and row, both A and B have the rows X and Y. Only A with X holds two
    // records, p and q, while B with X holds just s; grouping by detail as well would give the
    // sub-tables of A and B different shapes.
    LabelledData data({{1, u"column"}, {2, u"row"}, {3, u"detail"}}, {{1, {{1, u"A"}, {2, u"X"}, {3, u"p"}}},
                                                                      {2, {{1, u"A"}, {2, u"X"}, {3, u"q"}}},
                                                                      {3, {{1, u"A"}, {2, u"Y"}, {3, u"r"}}},
                                                                      {4, {{1, u"B"}, {2, u"X"}, {3, u"s"}}},
                                                                      {5, {{1, u"B"}, {2, u"Y"}, {3, u"t"}}}});
    TableMatrix3 matrix;
    AddCriterion(matrix, {1, 0, 0}, {});
    AddCriterion(matrix, {2, 0, V | E | _FieldEntry3::SubTable}, {});
    ASSERT_EQ(matrix.SetBodyFieldIds(Keys({0})), 0);
    MemoryTree tree;
    TabMatController3 controller;
    tree.SetController(&controller);
    ASSERT_EQ(controller.Init(&data, &matrix, 0, 0, ZTWString()), 0);
    const uint16_t before = controller.GetMatrix().GetCriterionCount();
    ASSERT_EQ(before, 2);
    controller.SelectNode(3, 0);
    // Node (3, 0) is the placeholder, so this would append a third criterion. The error comes back
    // with the matrix and the tree as they were: still two criteria and 2 + 2 root nodes.
    EXPECT_EQ(controller.SetSelectedCriterion(_FieldEntry3{3, 0, V | Show}), TableErr::INHOMOGENEOUS);
    EXPECT_EQ(controller.GetMatrix().GetCriterionCount(), before);
    EXPECT_EQ(tree.GetChildCount(0), 4);
    // The same matrix given whole is fitted as far as it goes, and said so.
    TableMatrix3 whole;
    ASSERT_EQ(whole.Assign(matrix), 0);
    AddCriterion(whole, {3, 0, V | Show}, {});
    TabMatController3 second;
    // This controller has no tree attached; Init still fits the matrix and reports the result.
    EXPECT_EQ(second.Init(&data, &whole, 0, 0, ZTWString()), TableErr::INHOMOGENEOUS);
}

TEST(TabMatController3, TheSelectTextNamesTheRecordsAndTheDestructorLeavesTheTree) {
    LabelledData data;
    MemoryTree tree;
    {
        // The inner block ends the controller's life before the tree's, so that the tree can be
        // asked afterwards whether it still points to it.
        TabMatController3 controller;
        tree.SetController(&controller);
        TableMatrix3 matrix;
        TwoCriteria(matrix);
        // Only the records of group B.
        ASSERT_EQ(controller.Init(&data, &matrix, 1, -1, ZTWString(u"B")), 0);
        EXPECT_EQ(controller.GetPreviewRowCount(), 4);
        EXPECT_EQ(controller.CheckSorts(), 0);
    }
    EXPECT_EQ(tree.GetController(), nullptr);
    TabMatController3 unknown;
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    // A text that no record carries is an error and not an empty preview.
    EXPECT_EQ(unknown.Init(&data, &matrix, 1, -1, ZTWString(u"Z")), TableErr::VALUE_NOTFOUND);
}

TEST_F(TabMatController3Tree, AListedBodyFieldTakesItsSortAndNewLineWhileAPlainCriterionFieldHasNone) {
    TableMatrix3 matrix;
    // The field list puts the grouping field 1 at position 1, field 4 at position 2 and the
    // table-body marker -1 at position 3.
    AddCriterion(matrix, {1, 0, V | Show}, {1, 4, -1});
    ASSERT_EQ(matrix.SetBodyFieldIds(Keys({ListFieldOf(3)})), 0);
    Start(&matrix);
    ASSERT_EQ(controller.GetMatrix().GetBodyFieldCount(), 1);
    controller.SelectNode(0, 1);
    LBArray2 sorts;
    ASSERT_EQ(controller.GetSortChoices(sorts), 0);
    EXPECT_GE(sorts.FindKey(-3), 0);
    // The sort key is one the list above offers. It and the flag must read back unchanged, with
    // the field still selected.
    ASSERT_EQ(controller.SetSelectedFieldSort(-3, _FieldEntry3::NewLine), 0);
    EXPECT_EQ(Selection(), std::make_pair(0, 1));
    int32_t sortKey = 0;
    uint32_t flags = 0;
    ASSERT_EQ(controller.GetSelectedFieldSort(sortKey, flags), 1);
    EXPECT_EQ(sortKey, -3);
    EXPECT_EQ(flags, _FieldEntry3::NewLine);
    // The criterion's name beside its value is no list: it has no sort of its own.
    controller.SelectNode(1, 2);
    EXPECT_EQ(controller.GetSelectedFieldId(), 4);
    // The variable still holds -3 from the call before, so the 0 checked next proves that it is
    // reset and not merely left alone.
    EXPECT_EQ(controller.GetSelectedFieldSort(sortKey, flags), 0);
    EXPECT_EQ(sortKey, 0);
    EXPECT_EQ(controller.CanRemoveField(), 1);
}

TEST(TabMatController3, TheCriterionLabelTakesItsNumberAndKeepsAnyOtherPercentSign) {
    struct Case {
        std::u16string label;
        // Only a number placeholder is replaced, and the rest is kept literally: "%s: %d%%" gives
        // "%s: 1%%". Ordinary printf formatting would look for a string argument and shorten "%%"
        // to "%". A label without a placeholder gets no number at all.
        std::string first;
    } cases[] = {{u"Krit. %ld", "Krit. 1(group)"}, {u"%s: %d%%", "%s: 1%%(group)"}, {u"Criterion", "Criterion(group)"}};
    for (const Case &c : cases) {
        LabelledData data;
        // The label must be set before Init, which fills the tree with the finished texts.
        data.criterionLabel = c.label;
        TableMatrix3 matrix;
        TwoCriteria(matrix);
        MemoryTree tree;
        TabMatController3 controller;
        tree.SetController(&controller);
        ASSERT_EQ(controller.Init(&data, &matrix, 0, 0, ZTWString()), 0);
        EXPECT_EQ(Narrow(tree.GetNodeText(tree.GetChild(0, 0))), c.first);
    }
}

} // namespace tab_mat_controller3_test
