// The XPress-style implementation behind a table handle: an XPress-style table, one story per
// text cell (linked by the cell's ref) and the table's own slugs. Every grid edit keeps the
// cell stories in step; while a story links two or more cells the grid cannot be edited.
#pragma once

#include "base/core/stream/ZTBufPtrArr2.h"
#include "interchange/xp/objects/IxTabObjXpStruct.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/tables/XpTable.h"
#include "ix/objects/IIxTabObj.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxUIDRefList;
class XpStory;

class IxTabObjXpImpl : public IIxTabObj {
public:
    IxTabObjXpImpl();
    // A copy made with Assign.
    IxTabObjXpImpl(const IxTabObjXpImpl &other);
    IxTabObjXpImpl &operator=(const IxTabObjXpImpl &) = delete;
    ~IxTabObjXpImpl() override;

    // Null when memory fails.
    static IxTabObjXpImpl *New();

    // The table, deep copies of the stories and copies of the slugs; a copy that cannot be
    // made ends the copying (0x70019).
    int32_t Assign(const IxTabObjXpImpl &other);
    // Equal tables, stories pairwise and slugs byte for byte.
    bool IsEqual(const IxTabObjXpImpl &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &m_value; }
    int32_t GetLibType() const override { return IxHostKind::XPress; }

    double GetWidth() override { return m_table.GetTotalWidth(); }
    double GetHeight() override { return m_table.GetTotalHeight(); }
    double GetDefaultColumnWidth() override { return kDefaultSize; }
    double GetDefaultRowHeight() override { return kDefaultSize; }
    double GetColumnWidth(int32_t column) override { return m_table.GetColumnWidth(column); }
    int32_t SetColumnWidth(int32_t column, double width) override { return m_table.SetColumnWidth(column, width); }
    double GetRowHeight(int32_t row) override { return m_table.GetRowHeight(row); }
    int32_t SetRowHeight(int32_t row, double height) override { return m_table.SetRowHeight(row, height); }
    int32_t Build(int32_t columns, int32_t rows, double columnWidth, double rowHeight) override;
    int32_t GetRowCount() override { return m_table.GetRowCount(); }
    int32_t CanInsertRow(int32_t position) override;
    int32_t DeleteRow(int32_t row) override;
    int32_t CanDeleteRow(int32_t row) override;
    int32_t InsertRowAt(int32_t row, double height) override;
    int32_t GetColumnCount() override { return m_table.GetColumnCount(); }
    int32_t CanInsertColumn(int32_t position) override;
    int32_t DeleteColumn(int32_t column) override;
    int32_t CanDeleteColumn(int32_t column) override;
    int32_t InsertColumnAt(int32_t column, double width) override;
    int32_t GetCellType(int32_t column, int32_t row) override { return m_table.GetCellKind(column, row); }
    int32_t GetCellStory(int32_t column, int32_t row, IxStory &story) override;
    int32_t SetCellStory(int32_t column, int32_t row, const IxStory &story) override;
    int32_t IsCellFree(int32_t column, int32_t row) override { return m_table.IsFree(column, row) ? 1 : 0; }
    int32_t GetMergedColumns(int32_t column, ZTKeyArr &columns) override;
    int32_t GetMergedRows(int32_t row, ZTKeyArr &rows) override;
    int32_t GetCellSpan(int32_t column, int32_t row, int32_t &firstColumn, int32_t &firstRow, int32_t &lastColumn,
                        int32_t &lastRow) override;
    int32_t CanMergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) override;
    int32_t MergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) override;
    int32_t UnmergeCell(int32_t column, int32_t row) override { return m_table.Unmerge(column, row); }
    int32_t CanMoveColumn(int32_t from, int32_t to) override;
    int32_t MoveColumn(int32_t from, int32_t to, int32_t &newIndex) override;
    int32_t CanMoveRow(int32_t from, int32_t to) override;
    int32_t MoveRow(int32_t from, int32_t to, int32_t &newIndex) override;
    int32_t GetSlug(IxStorageData &data) override;
    int32_t SetSlug(IxStorageData &data) override;
    void *GetReserved(void *, void *) override { return nullptr; }

    // The image key of an image cell's image slug, else 0.
    int32_t GetCellImageKey(int32_t column, int32_t row) const;
    // The cell's story; null when the cell does not exist or has none.
    XpStory *FindCellStory(int32_t column, int32_t row) const;
    // Its index, -1 when none.
    int32_t GetCellStoryIndex(int32_t column, int32_t row) const;
    [[nodiscard]] int32_t CollectCellRefs(IxUIDRefList &out) const { return m_table.CollectAllCellRefs(out); }
    // The smallest id from 1 on that no cell holds.
    IxUIDRef NewCellRef() const;
    // Index of the own slug of the storage type, -1 when none.
    int32_t FindSlugIndex(int32_t storageType) const;
    // True when some story links two or more cells.
    bool HasLinkedCells() const;

    XpTable &GetTable() { return m_table; }
    const XpTable &GetTable() const { return m_table; }
    XpStoryArr &GetStories() { return m_stories; }
    const XpStoryArr &GetStories() const { return m_stories; }
    ZTBufPtrArr2 &GetSlugs() { return m_slugs; }
    const ZTBufPtrArr2 &GetSlugs() const { return m_slugs; }

    static constexpr double kDefaultSize = 20.0;

private:
    // A new story holding the ref alone, appended.
    int32_t AppendCellStory(const IxUIDRef &ref);
    int32_t DeleteStoryOf(const XpTableCell *cell);
    // The cell's content moves to the cell that takes over its merged area (deleting a line).
    int32_t HandOverArea(XpTableCell &from, XpTableCell &to);
    // The new origin takes the content of the former origin (inserting a line).
    int32_t TakeOverArea(XpTableCell &origin, XpTableCell &former);

    IxTabObjXpStruct m_value;
    XpTable m_table;
    XpStoryArr m_stories;
    ZTBufPtrArr2 m_slugs;
};

IxImplFamily<IIxTabObj> IxTabObjXpImplFamily();
IxInlineObjFactory::Routines IxTabObjXpImplInlineRoutines();
