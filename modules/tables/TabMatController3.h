// The controller behind the matrix dialog's tree: it owns the working copy of the matrix and a
// builder that fits it to the current element's data after every edit, and shows it as one root
// node per criterion, one for a criterion not yet set and one for the body, each with a child per
// field. A node's value is (group << 16) | (position + 1), the group node itself 0 in the low
// bits; group 0 is the body, 1 to n the criteria, n + 1 the new criterion. Its kind is its field
// id (the grouping field for a criterion node).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTTreeLB2Controller.h"
#include "base/core/string/ZTWString.h"
#include "tables/matrix/TableMatrix3.h"

#include <cstdint>

class LBArray2;
class MCTableMatrix3;
class TableBuilder3;
class TableData3;
class ZTTreeLB2;
struct _FieldEntry3;

class TabMatController3 : public ZTTreeLB2Controller {
public:
    TabMatController3() = default;
    ~TabMatController3() override;

    // Takes the tree box (single selection), and fills it once Init has run.
    void Attach(ZTTreeLB2 *tree) override;
    void Detach(ZTTreeLB2 *tree) override;

    // A select key of -1 is looked up from the select text. 0xC0008 and 0xC000D of the first fit
    // come back as warnings, after the working copy has become what fitted.
    [[nodiscard]] int32_t Init(TableData3 *data, const TableMatrix3 *matrix, int32_t groupFieldId, int32_t selectKey,
                               const ZTWString &selectText);

    // 1 with the group and position of the one selected node, else 0 with both 0.
    [[nodiscard]] int32_t GetSelection(int32_t &group, int32_t &position) const;
    // The kind of the one selected node; -2 when not exactly one is selected.
    int32_t GetSelectedFieldId() const;
    void SelectNode(int32_t group, int32_t position);

    [[nodiscard]] int32_t GetGroupFieldChoices(LBArray2 &list);
    [[nodiscard]] int32_t GetSortChoices(LBArray2 &list);
    [[nodiscard]] int32_t GetAddableFields(LBArray2 &list);
    _FieldEntry3 *GetSelectedCriterion();
    [[nodiscard]] int32_t SetSelectedCriterion(const _FieldEntry3 &entry);
    [[nodiscard]] int32_t GetSelectedFieldSort(int32_t &sortKey, uint32_t &flags) const;
    [[nodiscard]] int32_t SetSelectedFieldSort(int32_t sortKey, uint32_t flags);
    [[nodiscard]] int32_t InsertField(int32_t fieldId);
    [[nodiscard]] int32_t RemoveField();
    [[nodiscard]] int32_t MoveFieldUp();
    [[nodiscard]] int32_t MoveFieldDown();
    int32_t CanRemoveField() const;
    int32_t CanMoveFieldUp() const;
    int32_t CanMoveFieldDown() const;
    // The working copy becomes what the builder can fit of it; an edit that makes the sub
    // tables inhomogeneous is undone and answered with 0xC000D.
    [[nodiscard]] int32_t Refit();
    [[nodiscard]] int32_t GetPreviewList(MCTableMatrix3 *&model);
    int32_t GetPreviewRowCount() const;
    int32_t GetPreviewColumnCount() const;
    [[nodiscard]] int32_t CheckSorts();

    const TableMatrix3 &GetMatrix() const { return Matrix; }
    TableMatrix3 &GetMatrix() { return Matrix; }
    TableBuilder3 *GetBuilder() const { return Builder; }

private:
    [[nodiscard]] int32_t RebuildTree();
    [[nodiscard]] int32_t AddGroupNode(int32_t group);
    [[nodiscard]] int32_t GroupIds(int32_t group, ZTKeyArr &ids);
    [[nodiscard]] int32_t WriteGroupIds(int32_t group, const ZTKeyArr &ids);
    int32_t GroupFieldCount(int32_t group) const;
    int32_t OneSelectedNode() const;
    [[nodiscard]] int32_t SwapAndRefit(int32_t group, int32_t first, int32_t newPosition);
    void GroupLabel(int32_t group, ZTWString &label) const;

    ZTTreeLB2 *Tree = nullptr;
    ZTWString CriterionLabel;
    ZTWString BodyLabel;
    int32_t BodyNode = -1;
    ZTKeyArr CriterionNodes;
    TableData3 *DataSource = nullptr;
    TableMatrix3 Matrix;
    TableBuilder3 *Builder = nullptr;
    bool m_initialised = false;
};
