/*
 * Lets a tree control edit a table matrix while a builder applies each edit to the data. Init
 * binds the data source, loads the matrix through the builder and fills the tree; it must succeed
 * once before Attach fills a tree by itself. Tree nodes carry a group and a position, and the edit
 * methods turn the selected node into these, change Matrix and then go through Refit. Refit makes
 * the builder apply the change, copies the builder's matrix back and rebuilds the tree, so all
 * three agree again. Since a rebuild replaces the nodes, edits select their node anew by group and
 * position.
 */
#include "modules/tables/TabMatController3.h"

#include "base/core/container/LBArray2.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/data/TableData3.h"
#include "tables/data/TableErrors.h"
#include "tables/matrix/_FieldEntry3.h"

#include <new>

namespace tabmatcontroller {

// The position takes the low 16 bits and the group the bits above, so a position must stay within
// 0 to 65535 or it would run into the group.
constexpr int32_t kGroupShift = 16;
constexpr int64_t kPositionMask = 0xFFFF;

// Group 0 is the body, 1 to n are the criteria and n + 1 is the empty slot for a new one. Position
// 0 is the group's own node, and fields count from 1. Group 2, position 3 gives 2 * 65536 + 3 =
// 131075, which GetSelection splits again.
int64_t NodeData(int32_t group, int32_t position) {
    return (static_cast<int64_t>(group) << kGroupShift) | static_cast<int64_t>(position);
}

} // namespace tabmatcontroller

TabMatController3::~TabMatController3() {
    // The tree may have been given another controller in the meantime, and that one must stay
    // registered.
    if (Tree && Tree->GetController() == this)
        Tree->SetController(nullptr);
    Tree = nullptr;
    // The builder is created in Init and owned here; the data source is only borrowed and is not
    // deleted.
    delete Builder;
}

void TabMatController3::Attach(ZTTreeLB2 *tree) {
    Tree = tree;
    if (!Tree)
        return;
    Tree->SetMultiSelect(0);
    Tree->SetAllowWithAncestors(1);
    Tree->SetAllowWithDescendants(1);
    // Before a successful Init there is no matrix to show, so the tree stays as it is and Init
    // fills it later.
    if (m_initialised)
        ZTDiscard(RebuildTree(), "a tree that cannot be filled shows what it got; the next edit fills it again");
}

// A call for a tree other than the current one changes nothing, so a newly attached tree is not
// lost when the former one detaches late.
void TabMatController3::Detach(ZTTreeLB2 *tree) {
    if (Tree == tree)
        Tree = nullptr;
}

// Every step runs only while rc is 0, so the first failure skips the rest and is returned. A
// matrix that does not fit fully is no failure: the tree is still filled, and the code comes back
// as a warning. Callers must therefore not take every nonzero result as a failed start.
int32_t TabMatController3::Init(TableData3 *data, const TableMatrix3 *matrix, int32_t groupFieldId, int32_t selectKey,
                                const ZTWString &selectText) {
    DataSource = data;
    int32_t rc = Matrix.Clear();
    // The stored node numbers go together with the nodes they name, or a later rebuild would ask
    // the tree about removed ones.
    CriterionNodes.FreeBlock();
    BodyNode = -1;
    if (Tree)
        Tree->RemoveChildren(0, 1);
    if (rc == 0 && !Builder) {
        Builder = new (std::nothrow) TableBuilder3();
        if (!Builder)
            rc = ZTErr::ALLOCERR;
    }
    if (rc == 0 && !DataSource)
        rc = ZTErr::ALLOCERR;
    if (rc == 0) {
        ZTKeyArr ids;
        if (matrix)
            rc = matrix->CollectFieldIds(ids);
        // Without a matrix the field list is restricted with an empty id list.
        if (rc == 0)
            rc = DataSource->RestrictFieldList(ids);
    }
    if (rc == 0 && CriterionLabel.IsEmpty())
        rc = DataSource->GetText(TableText::CriterionLabel, CriterionLabel);
    if (rc == 0 && BodyLabel.IsEmpty())
        rc = DataSource->GetText(TableText::BodyLabel, BodyLabel);
    // A key of -1 asks for the lookup of the group value by its text; without a group field there
    // is nothing to look up and the key becomes 0.
    if (rc == 0 && selectKey == -1) {
        if (groupFieldId != 0)
            rc = DataSource->ValueTextToId(groupFieldId, selectText, selectKey);
        else
            selectKey = 0;
    }
    if (rc == 0)
        rc = Builder->SetData(DataSource);
    if (rc == 0)
        rc = Builder->SelectRecords(groupFieldId, selectKey);
    int32_t warning = 0;
    if (rc == 0 && matrix) {
        rc = Builder->ApplyMatrix(*matrix, false, false);
        if (rc == TableErr::MATRIX_NOTFIT || rc == TableErr::INHOMOGENEOUS) {
            warning = rc;
            rc = 0;
        }
        // The builder's matrix is taken, not the caller's, because the builder may hold a
        // different one after a partial fit.
        if (rc == 0)
            rc = Matrix.Assign(Builder->GetMatrix());
    }
    if (rc == 0)
        m_initialised = true;
    if (rc == 0 && Tree)
        rc = RebuildTree();
    return rc != 0 ? rc : warning;
}

int32_t TabMatController3::OneSelectedNode() const {
    if (!Tree || Tree->GetSelectedNodeCount() != 1)
        return -1;
    return Tree->GetSelectedNode(0);
}

// Returns 0 with both outputs 0 unless exactly one node is selected. Zeros alone are ambiguous, as
// they also stand for the body node, so callers have to check the result.
int32_t TabMatController3::GetSelection(int32_t &group, int32_t &position) const {
    group = 0;
    position = 0;
    const int32_t node = OneSelectedNode();
    if (node <= 0)
        return 0;
    const int64_t data = Tree->GetNodeValue(node);
    group = static_cast<int32_t>(data >> tabmatcontroller::kGroupShift);
    position = static_cast<int32_t>(data & tabmatcontroller::kPositionMask);
    return 1;
}

// The field id is stored as the node's kind. The body node and the empty slot have 0, and -2 means
// that no single node is selected.
int32_t TabMatController3::GetSelectedFieldId() const {
    const int32_t node = OneSelectedNode();
    return node > 0 ? Tree->GetNodeKind(node) : -2;
}

// Clears the selection even when the wanted node does not exist. A position past the last field
// selects nothing rather than the group, which RemoveField uses to notice that the last field went
// away.
void TabMatController3::SelectNode(int32_t group, int32_t position) {
    if (!Tree)
        return;
    int32_t node = -1;
    if (group >= 1 && group <= CriterionNodes.GetCount())
        node = CriterionNodes.GetAt(group - 1);
    else if (group == 0)
        node = BodyNode;
    if (node > 0 && position > 0)
        node = position <= Tree->GetChildCount(node) ? Tree->GetChild(node, position - 1) : -1;
    Tree->DeselectAll();
    if (node > 0)
        Tree->SetNodeSelected(node, 1);
}

int32_t TabMatController3::GroupFieldCount(int32_t group) const {
    const int32_t n = Matrix.GetCriterionCount();
    if (group == 0)
        return Matrix.GetBodyFieldCount();
    if (group >= 1 && group <= n)
        return Matrix.GetCriterionFieldCount(static_cast<uint16_t>(group - 1));
    return 0;
}

// An unknown group, the empty slot included, gives an empty list and 0, not an error.
int32_t TabMatController3::GroupIds(int32_t group, ZTKeyArr &ids) {
    ids.FreeBlock();
    if (group == 0)
        return Matrix.GetBodyFieldIds(ids);
    if (group >= 1 && group <= Matrix.GetCriterionCount())
        return Matrix.GetCriterionFieldIds(static_cast<uint16_t>(group - 1), ids);
    return 0;
}

int32_t TabMatController3::WriteGroupIds(int32_t group, const ZTKeyArr &ids) {
    if (group == 0)
        return Matrix.SetBodyFieldIds(ids);
    if (group >= 1 && group <= Matrix.GetCriterionCount())
        return Matrix.SetCriterionFieldIds(static_cast<uint16_t>(group - 1), ids);
    return 0;
}

void TabMatController3::GroupLabel(int32_t group, ZTWString &label) const {
    // The label is a text, not a format: its number goes in by replacement, so that any other
    // '%' of a translation stays as it is.
    ZTWString number;
    number.Format(u"%d", static_cast<int>(group));
    label = CriterionLabel;
    // Both placeholders need their own test, since "%d" does not occur within "%ld".
    if (label.Find(u"%ld") >= 0)
        label.Replace(u"%ld", number.GetText(), 0);
    else
        label.Replace(u"%d", number.GetText(), 0);
    ZTWString name;
    // The empty slot has no criterion yet and asks for the name of field 0; an empty name leaves
    // out the brackets. A label "Level %d" for group 2 with a field named "City" becomes "Level
    // 2(City)".
    if (Builder)
        Builder->GetFieldName(
            name, group <= Matrix.GetCriterionCount() ? Matrix.GetCriterionField(static_cast<uint16_t>(group - 1)) : 0);
    if (!name.IsEmpty()) {
        label += u"(";
        label += name;
        label += u")";
    }
}

int32_t TabMatController3::AddGroupNode(int32_t group) {
    const int32_t n = Matrix.GetCriterionCount();
    ZTWString label;
    int32_t key = 0;
    int32_t expandable = 1;
    if (group == 0) {
        label = BodyLabel;
    } else {
        GroupLabel(group, label);
        if (group <= n) {
            key = Matrix.GetCriterionField(static_cast<uint16_t>(group - 1));
            expandable = key != 0 ? 1 : 0;
        } else {
            expandable = 0;
        }
    }
    // Once the body node exists, a criterion goes in at its own index ahead of it; otherwise it is
    // appended. RebuildTree adds the body last, so there each node is appended.
    const int32_t index = group > 0 && BodyNode > 0 ? group - 1 : -1;
    const int32_t node = Tree->AddNode(label, 0, index, key, tabmatcontroller::NodeData(group, 0), 0, expandable);
    if (node < 0)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    if (group == 0)
        BodyNode = node;
    else
        rc = CriterionNodes.Add(node);
    // CriterionNodes is read as group - 1, so the groups have to be added in ascending order
    // without gaps.
    const int32_t count = group <= n ? GroupFieldCount(group) : 0;
    for (int32_t p = 0; rc == 0 && p < count; ++p) {
        const int32_t fieldId =
            group == 0 ? Matrix.GetBodyField(static_cast<uint16_t>(p))
                       : Matrix.GetCriterionFieldAt(static_cast<uint16_t>(group - 1), static_cast<uint16_t>(p));
        ZTWString name;
        Builder->GetFieldName(name, fieldId);
        if (Tree->AddNode(name, node, -1, fieldId, tabmatcontroller::NodeData(group, p + 1), 0, 0) < 0)
            rc = ZTErr::ALLOCERR;
    }
    return rc;
}

// Expansion is remembered by group number, because node numbers do not survive the removal. With
// two criteria the new tree gets groups 1 and 2, the empty slot 3 and then the body. The selection
// is not restored here; that is left to the caller.
int32_t TabMatController3::RebuildTree() {
    if (!Tree || !Builder)
        return 0;
    ZTKeyArr expanded;
    int32_t rc = 0;
    for (int32_t g = 1; rc == 0 && g <= CriterionNodes.GetCount(); ++g)
        if (Tree->IsExpanded(CriterionNodes.GetAt(g - 1)))
            rc = expanded.Add(g);
    if (rc == 0 && BodyNode > 0 && Tree->IsExpanded(BodyNode))
        rc = expanded.Add(0);
    // Leaving before the removal keeps the old tree whole.
    if (rc != 0)
        return rc;
    Tree->RemoveChildren(0, 1);
    CriterionNodes.FreeBlock();
    BodyNode = -1;
    const int32_t n = Matrix.GetCriterionCount();
    for (int32_t g = 1; rc == 0 && g <= n + 1; ++g)
        rc = AddGroupNode(g);
    if (rc == 0)
        rc = AddGroupNode(0);
    // Runs even after a failed fill, so that the part which was added opens as before; groups that
    // are gone are skipped.
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        const int32_t g = expanded.GetAt(i);
        const int32_t node = g == 0 ? BodyNode : g <= CriterionNodes.GetCount() ? CriterionNodes.GetAt(g - 1) : -1;
        if (node > 0 && !Tree->IsExpanded(node))
            Tree->ExpandNode(node);
    }
    return rc;
}

// Puts an edited Matrix into effect. INHOMOGENEOUS undoes the edit: the builder gets its former
// matrix again and the caller gets the code. MATRIX_NOTFIT counts as success, with the edit kept
// as far as the builder took it.
int32_t TabMatController3::Refit() {
    if (!Builder)
        return 0;
    // The copy has to be made before ApplyMatrix, which replaces the matrix the builder holds.
    TableMatrix3 scratch;
    int32_t rc = scratch.Assign(Builder->GetMatrix());
    if (rc != 0)
        return rc;
    rc = Builder->ApplyMatrix(Matrix, false, false);
    if (rc == TableErr::INHOMOGENEOUS) {
        const int32_t again = Builder->ApplyMatrix(scratch, false, false);
        rc = again != 0 && again != TableErr::MATRIX_NOTFIT ? again : TableErr::INHOMOGENEOUS;
    } else if (rc == TableErr::MATRIX_NOTFIT) {
        rc = 0;
    }
    // Copied and rebuilt after errors too, so that Matrix and the tree show what the builder
    // really holds and not a refused edit.
    const int32_t copied = Matrix.Assign(Builder->GetMatrix());
    if (rc == 0)
        rc = copied;
    const int32_t rebuilt = RebuildTree();
    return rc != 0 ? rc : rebuilt;
}

// The empty slot is allowed as well: with n criteria it asks for index n, which offers the fields
// for a new criterion.
int32_t TabMatController3::GetGroupFieldChoices(LBArray2 &list) {
    list.Clear();
    int32_t g = 0, p = 0;
    if (!Builder || !GetSelection(g, p) || g <= 0)
        return 0;
    return Builder->GetGroupFieldChoices(static_cast<uint16_t>(g - 1), list);
}

int32_t TabMatController3::GetSortChoices(LBArray2 &list) {
    list.Clear();
    int32_t g = 0, p = 0;
    if (!Builder || !GetSelection(g, p))
        return 0;
    const int32_t n = Matrix.GetCriterionCount();
    const int32_t key = GetSelectedFieldId();
    // A criterion's own node lists the sorts of the criterion, while a field node lists those of
    // that field within its group. The body node and the empty slot have none.
    if (g >= 1 && p == 0 && g <= n)
        return Builder->GetSortChoices(static_cast<uint16_t>(g - 1), list, 0);
    if (g >= 1 && p > 0 && key != 0)
        return Builder->GetCriterionListSortChoices(list, static_cast<uint16_t>(g - 1), key, 0);
    if (g == 0 && p > 0 && key != 0)
        return Builder->GetListSortChoices(list, key, 0);
    return 0;
}

int32_t TabMatController3::GetAddableFields(LBArray2 &list) {
    list.Clear();
    int32_t g = 0, p = 0;
    if (!Builder || !GetSelection(g, p))
        return 0;
    const int32_t n = Matrix.GetCriterionCount();
    int32_t rc = 0;
    ZTKeyArr present;
    if (g >= 1 && g <= n) {
        rc = Builder->GetCriterionFieldChoices(static_cast<uint16_t>(g - 1), list);
        if (rc == 0)
            rc = GroupIds(g, present);
    } else if (g == 0 && n >= 1) {
        // Body fields are offered only once there is at least one criterion.
        rc = Builder->GetBodyFieldChoices(list);
        if (rc == 0)
            rc = GroupIds(0, present);
    }
    if (rc != 0) {
        list.Clear();
        return rc;
    }
    // Going backwards keeps the indexes still to be visited valid after a removal. Entries with
    // key 0 are kept, whatever the group contains.
    for (int32_t i = list.GetCount() - 1; i >= 0; --i) {
        const int32_t key = list.GetKeyAt(i);
        if (key != 0 && present.Find(key) >= 0)
            ZTDiscard(list.RemoveAt(i), "removing an entry of a list cannot fail");
    }
    return 0;
}

// A field node counts for its group's criterion. The pointer leads into Matrix, which Init and
// Refit overwrite, so it must not be kept across an edit.
_FieldEntry3 *TabMatController3::GetSelectedCriterion() {
    int32_t g = 0, p = 0;
    if (!GetSelection(g, p) || g < 1 || g > Matrix.GetCriterionCount())
        return nullptr;
    return &Matrix.GetCriterion(static_cast<uint16_t>(g - 1));
}

int32_t TabMatController3::SetSelectedCriterion(const _FieldEntry3 &entry) {
    int32_t g = 0, p = 0;
    // One past the last criterion is allowed: setting the empty slot is how a new criterion is
    // added.
    if (!GetSelection(g, p) || g < 1 || g > Matrix.GetCriterionCount() + 1)
        return 0;
    int32_t rc = 0;
    // An entry without a field does not go in as an empty criterion but truncates the list at this
    // index; for group 2 the call gets 1.
    if (entry.FieldId != 0)
        rc = Matrix.SetCriterion(static_cast<uint16_t>(g - 1), entry);
    else
        Matrix.TruncateCriteria(static_cast<uint16_t>(g - 1));
    if (rc == 0)
        rc = Refit();
    SelectNode(g, p);
    return rc;
}

int32_t TabMatController3::GetSelectedFieldSort(int32_t &sortKey, uint32_t &flags) const {
    sortKey = 0;
    flags = 0;
    int32_t g = 0, p = 0;
    if (!GetSelection(g, p) || p <= 0)
        return 0;
    if (g == 0) {
        if (p > Matrix.GetBodyFieldCount())
            return 0;
        Matrix.GetBodyFieldSort(static_cast<uint16_t>(p - 1), sortKey, flags);
        return 1;
    }
    // In a criterion's group, only fields with ids below -2 report a sort; for others the result
    // is 0 and the outputs stay 0.
    if (g <= Matrix.GetCriterionCount() &&
        Matrix.GetCriterionFieldAt(static_cast<uint16_t>(g - 1), static_cast<uint16_t>(p - 1)) < -2) {
        Matrix.GetCriterionFieldSort(static_cast<uint16_t>(g - 1), static_cast<uint16_t>(p - 1), sortKey, flags);
        return 1;
    }
    return 0;
}

int32_t TabMatController3::SetSelectedFieldSort(int32_t sortKey, uint32_t flags) {
    int32_t g = 0, p = 0;
    if (!GetSelection(g, p) || p <= 0)
        return 0;
    if (g == 0)
        Matrix.SetBodyFieldSort(static_cast<uint16_t>(p - 1), sortKey, flags);
    else if (g <= Matrix.GetCriterionCount())
        Matrix.SetCriterionFieldSort(static_cast<uint16_t>(g - 1), static_cast<uint16_t>(p - 1), sortKey, flags);
    // If the refit refuses the sort, Matrix is overwritten with the builder's, and the new sort is
    // gone from it too.
    const int32_t rc = Refit();
    SelectNode(g, p);
    return rc;
}

int32_t TabMatController3::InsertField(int32_t fieldId) {
    int32_t g = 0, p = 0;
    if (!GetSelection(g, p) || (g != 0 && g > Matrix.GetCriterionCount()))
        return 0;
    ZTKeyArr ids;
    int32_t rc = GroupIds(g, ids);
    // The one-based position of the selected field is also the zero-based index right behind it:
    // with field 2 selected the new id goes to index 2 and becomes position 3. On the group node,
    // position 0, it goes to the front.
    if (rc == 0)
        rc = ids.InsertAt(p <= ids.GetCount() ? p : ids.GetCount(), fieldId);
    if (rc == 0)
        rc = WriteGroupIds(g, ids);
    if (rc == 0)
        rc = Refit();
    SelectNode(g, p + 1);
    return rc;
}

int32_t TabMatController3::RemoveField() {
    int32_t g = 0, p = 0;
    if (!GetSelection(g, p) || p <= 0)
        return 0;
    ZTKeyArr ids;
    int32_t rc = GroupIds(g, ids);
    if (rc == 0) {
        ids.RemoveAt(p - 1);
        rc = WriteGroupIds(g, ids);
    }
    if (rc == 0)
        rc = Refit();
    SelectNode(g, p);
    // After removing field 3 of 3, position 3 no longer exists and field 2 is selected. After the
    // only field, position 0 selects the group node.
    if (OneSelectedNode() <= 0)
        SelectNode(g, p - 1);
    return rc;
}

// Here first is a zero-based index, exchanged with the one after it, while newPosition is
// one-based as in SelectNode. A pair outside the list is not written.
int32_t TabMatController3::SwapAndRefit(int32_t group, int32_t first, int32_t newPosition) {
    ZTKeyArr ids;
    int32_t rc = GroupIds(group, ids);
    if (rc == 0 && first >= 0 && first + 1 < ids.GetCount()) {
        ids.Swap(first, first + 1);
        rc = WriteGroupIds(group, ids);
    }
    if (rc == 0)
        rc = Refit();
    if (rc == 0)
        SelectNode(group, newPosition);
    return rc;
}

int32_t TabMatController3::MoveFieldUp() {
    int32_t g = 0, p = 0;
    if (!GetSelection(g, p) || p <= 1)
        return 0;
    // Position 3 swaps indexes 1 and 2, and the field is then at position 2.
    return SwapAndRefit(g, p - 2, p - 1);
}

int32_t TabMatController3::MoveFieldDown() {
    int32_t g = 0, p = 0;
    if (!GetSelection(g, p) || p <= 0 || p >= GroupFieldCount(g))
        return 0;
    // Position 2 swaps indexes 1 and 2, and the field is then at position 3.
    return SwapAndRefit(g, p - 1, p + 1);
}

// Each body field may go, but a criterion's group has to keep its TableBody entry and the
// criterion's own field. RemoveField does not repeat this test, so its callers ask here first.
int32_t TabMatController3::CanRemoveField() const {
    int32_t g = 0, p = 0;
    if (!GetSelection(g, p) || p <= 0)
        return 0;
    if (g == 0)
        return 1;
    if (g > Matrix.GetCriterionCount())
        return 0;
    const int32_t id = GetSelectedFieldId();
    return id != _FieldEntry3::TableBody && id != Matrix.GetCriterionField(static_cast<uint16_t>(g - 1)) ? 1 : 0;
}

int32_t TabMatController3::CanMoveFieldUp() const {
    int32_t g = 0, p = 0;
    return GetSelection(g, p) && p > 1 ? 1 : 0;
}

// Uses the same bounds as MoveFieldDown; the two have to change together.
int32_t TabMatController3::CanMoveFieldDown() const {
    int32_t g = 0, p = 0;
    return GetSelection(g, p) && p > 0 && p < GroupFieldCount(g) ? 1 : 0;
}

// Without a builder the result is 0 and the model null, so a result of 0 alone does not promise a
// model.
int32_t TabMatController3::GetPreviewList(MCTableMatrix3 *&model) {
    model = nullptr;
    return Builder ? Builder->GetListModel(model) : 0;
}

int32_t TabMatController3::GetPreviewRowCount() const {
    return Builder ? Builder->GetRowCount() : 0;
}

int32_t TabMatController3::GetPreviewColumnCount() const {
    return Builder ? Builder->GetColumnCount() : 0;
}

int32_t TabMatController3::CheckSorts() {
    if (Builder)
        Builder->CheckBodyFieldSorts();
    return 0;
}
