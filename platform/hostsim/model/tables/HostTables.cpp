/*
 * Keeps tables that live inside a story's text. The grid model holds sizes, merged areas,
 * attributes and styles, while the text of each cell is a thread of the same story and the table
 * itself is anchored in the text by one character per body row. Creation inserts those characters,
 * appends the cell threads and links anchor item, model and frame by UID; merging and removal take
 * threads out and then renumber the thread indexes of the story's tables. Composition finds the
 * line of a table's anchor and appends lines for the cells placed relative to it. The small
 * interface classes keep no grid data and look the model up again on each call.
 */
#include "platform/hostsim/model/common/HostTables.h"

#include <algorithm>
#include <functional>

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/tables/TableCreate.h"
#include "platform/hostsim/model/text/HostRealMetrics.h"
#include "platform/hostsim/model/styles/TableStyles.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/COwnedItem.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace {

// No table has more rows or columns than this.
constexpr int32_t kMaxStored = 1 << 16;

// Each value takes at least bytesEach bytes of the stream; reading, more than most refuses the data.
template <class T, class Xfer>
void XferVector(IPMStream &s, std::vector<T> &values, int32_t bytesEach, int32_t most, Xfer xfer) {
    // Writing, n is the vector's size; reading, XferCount puts the stored count into it, which is
    // why it goes in by reference.
    int32_t n = static_cast<int32_t>(values.size());
    s.XferCount(n, bytesEach, most);
    // Reading first makes n default elements, so the loop below can fill them by reference. The
    // same loop writes them in the other direction, which keeps both layouts alike.
    if (s.IsReading())
        values.assign(static_cast<size_t>(n), T());
    for (T &v : values)
        xfer(v);
}

// Adds the half-open range from..to, cut to the vector at both ends. For {10, 20, 30}, 1..3 gives
// 50 and -1..5 gives 60; an empty range gives 0.
double Sum(const std::vector<double> &values, int32_t from, int32_t to) {
    double total = 0;
    for (int32_t i = std::max(from, 0); i < to && i < static_cast<int32_t>(values.size()); ++i)
        total += values[static_cast<size_t>(i)];
    return total;
}

class TableModel;
TableModel *ModelAt(IDataBase *db, UID table);

// The grid, its story and the text of each cell (the thread's index in the story).
class TableModel final : public CPMUnknown<ITableGridModel> {
public:
    using CPMUnknown::CPMUnknown;
    // Ranges here are a start and a count. With 5 rows, 1 header row and 1 footer row, the header
    // is (0, 1), the footer is (4, 1), and BodyRows() is 3.
    RowRange GetHeaderRows() const override { return RowRange(0, fHeader); }
    RowRange GetFooterRows() const override { return RowRange(Rows() - fFooter, fFooter); }
    RowRange GetTotalRows() const override { return RowRange(0, Rows()); }
    ColRange GetTotalCols() const override { return ColRange(0, Cols()); }
    // True only at the top left address of a cell, merged or not, so a loop over the whole grid
    // that tests this meets each cell once. With rows 0..2 and columns 0..2 merged, (0, 0) answers
    // 1 while (0, 1), (1, 0) and (1, 1) answer 0. An address outside the grid has an empty area
    // and answers 0.
    bool16 IsAnchor(const GridAddress &cell) const override {
        const GridArea area = AreaOf(cell);
        return area.bottomRow > area.topRow && area.topRow == cell.row && area.leftCol == cell.col ? 1 : 0;
    }
    // An address anywhere in a merged cell gives the span of the whole cell, not the part below
    // and to the right of it.
    GridSpan GetCellSpan(const GridAddress &cell) const override {
        const GridArea area = AreaOf(cell);
        return GridSpan(area.bottomRow - area.topRow, area.rightCol - area.leftCol);
    }
    GridArea GetCellArea(const GridAddress &cell) const override { return AreaOf(cell); }
    ITableCellContent *QueryCellContent(const GridAddress &cell) const override;
    // Areas are half-open: bottomRow and rightCol are one past the last address, so they may equal
    // Rows() and Cols(). The area must take in at least two addresses.
    bool16 CanMergeCells(const GridArea &area) const override {
        if (area.topRow < 0 || area.leftCol < 0 || area.bottomRow > Rows() || area.rightCol > Cols() ||
            area.bottomRow <= area.topRow || area.rightCol <= area.leftCol ||
            (area.bottomRow - area.topRow) * (area.rightCol - area.leftCol) < 2)
            return 0;
        // An older merged area may be swallowed whole but not cut. With rows 0..2 of columns 0..2
        // merged, asking for rows 1..3 of the same columns is refused, since row 0 would stay
        // outside; asking for rows 0..3 is accepted.
        for (const GridArea &m : fMerged) {
            const bool meets = m.topRow < area.bottomRow && area.topRow < m.bottomRow && m.leftCol < area.rightCol &&
                               area.leftCol < m.rightCol;
            const bool inside = m.topRow >= area.topRow && m.bottomRow <= area.bottomRow && m.leftCol >= area.leftCol &&
                                m.rightCol <= area.rightCol;
            // A merged cell that is the whole area leaves one cell: nothing to merge.
            if ((meets && !inside) || m == area)
                return 0;
        }
        return 1;
    }

    // Reading and writing both run through here, so the order of the calls is the stored layout.
    // Moving a call or putting a new one in between makes tables stored earlier read wrongly.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fStory);
        s.XferReference(fAnchor);
        s.XferReference(fFrame);
        XferVector(s, fRowHeights, 8, kMaxStored, [&](double &v) { s.XferReal(v); });
        XferVector(s, fColWidths, 8, kMaxStored, [&](double &v) { s.XferReal(v); });
        // Four 4-byte integers for each area, hence the 16 bytes given as the least size.
        XferVector(s, fMerged, 16, INT32_MAX, [&](GridArea &a) {
            s.XferInt32(a.topRow);
            s.XferInt32(a.leftCol);
            s.XferInt32(a.bottomRow);
            s.XferInt32(a.rightCol);
        });
        XferVector(s, fCellThreads, 4, INT32_MAX, [&](int32_t &v) { s.XferInt32(v); });
        XferAttributeList(s, fTableAttrs);
        // The three sets are stored one after another in this order: rows, columns, cells.
        for (std::vector<AttributeBossList> *lists : {&fRowAttrs, &fColAttrs, &fCellAttrs})
            XferVector(s, *lists, 4, INT32_MAX, [&](AttributeBossList &l) { XferAttributeList(s, l); });
        s.XferReference(fTableStyle);
        XferVector(s, fCellStyles, 4, INT32_MAX, [&](UID &u) { s.XferReference(u); });
        s.XferInt32(fHeader);
        s.XferInt32(fFooter);
        // Three rows stored with two header rows and one footer row would leave no body row, so
        // both counts drop to 0 and all three rows become body rows.
        if (s.IsReading() && (fHeader < 0 || fFooter < 0 || fHeader + fFooter >= Rows()))
            fHeader = fFooter = 0; // a stored table keeps at least one body row
    }
    // Fills the model of a new table except for fFrame, which SetFrame sets afterwards. The spec
    // should have passed ValidSpec, and cellThreads needs one entry per address, Rows() * Cols()
    // in all, because CellText indexes it without a bounds check.
    void Set(UID story, UID anchor, const TableSpec &spec, std::vector<int32_t> cellThreads) {
        PreDirty();
        fStory = story;
        fAnchor = anchor;
        fRowHeights = spec.rowHeights;
        fColWidths = spec.colWidths;
        fMerged = spec.merged;
        fCellThreads = std::move(cellThreads);
        fTableAttrs.ClearAll();
        // Rows() and Cols() are read off the height and width vectors, so those must be assigned
        // before the lists are sized from here on.
        fRowAttrs.assign(static_cast<size_t>(Rows()), AttributeBossList());
        fColAttrs.assign(static_cast<size_t>(Cols()), AttributeBossList());
        fCellAttrs.assign(static_cast<size_t>(Rows() * Cols()), AttributeBossList());
        fTableStyle = kInvalidUID;
        fCellStyles.assign(static_cast<size_t>(Rows() * Cols()), kInvalidUID);
        fHeader = spec.headerRows;
        fFooter = spec.footerRows;
    }
    // Before a change made from another of the table's implementations.
    void Touch() { PreDirty(); }
    // Where the cell covering the address keeps its attributes and style; -1 outside the table or
    // for a table read with fewer of them.
    int32_t CellIndex(const GridAddress &at) const {
        // All addresses of a merged cell lead to the index of its top left one. In a table of 4
        // columns, a merged cell that starts at (1, 2) uses 1 * 4 + 2 = 6 whichever of its
        // addresses is asked for.
        const GridArea area = AreaOf(at);
        const int32_t i = area.topRow * Cols() + area.leftCol;
        return area.bottomRow > area.topRow && i < static_cast<int32_t>(fCellAttrs.size()) &&
                       i < static_cast<int32_t>(fCellStyles.size())
                   ? i
                   : -1;
    }
    void SetFrame(UID frame) {
        PreDirty();
        fFrame = frame;
    }

    // The row count is not stored on its own: it is the number of heights, as the column count is
    // the number of widths.
    int32_t Rows() const { return static_cast<int32_t>(fRowHeights.size()); }
    // The rows between the header and the footer rows: the anchor takes one character for each.
    int32_t BodyRows() const { return Rows() - fHeader - fFooter; }
    int32_t Cols() const { return static_cast<int32_t>(fColWidths.size()); }
    bool Inside(const GridAddress &at) const {
        return at.row >= 0 && at.row < Rows() && at.col >= 0 && at.col < Cols();
    }
    // The cell covering the address: a merged area or the address alone; empty outside.
    GridArea AreaOf(const GridAddress &at) const {
        if (!Inside(at))
            return GridArea();
        // Merged areas do not overlap, by ValidSpec at creation and CanMergeCells later, so the
        // first one that contains the address is the only one.
        for (const GridArea &m : fMerged) {
            if (m.Contains(at))
                return m;
        }
        return GridArea(at, GridSpan(1, 1));
    }
    // The cell's text: its thread's start and its characters without the terminator.
    bool CellText(const GridAddress &anchor, int32_t &start, int32_t &length) const {
        if (!Inside(anchor))
            return false;
        // Expects a cell's top left address. The other addresses of a merged cell hold -1 here and
        // end in false below.
        const int32_t thread = fCellThreads[static_cast<size_t>(anchor.row * Cols() + anchor.col)];
        // The threads are asked of the story on each call, since any edit before a cell moves its
        // text. Only the thread's index is kept in the model, and that changes only when threads
        // are removed.
        const auto threads = HostText::GetThreads(DB(), fStory);
        if (thread < 0 || thread >= static_cast<int32_t>(threads.size()))
            return false;
        // A thread is a start and a length that counts its terminator. Thread (40, 6) gives start
        // 40 and length 5, and an empty cell, whose thread is one character long, gives length 0.
        start = threads[static_cast<size_t>(thread)].first;
        length = threads[static_cast<size_t>(thread)].second - 1;
        return true;
    }
    // Parcel keys: the anchor address, counted row by row from 1.
    uint32_t KeyOf(const GridAddress &anchor) const {
        // With 4 columns, the cell at (1, 2) gets 1 * 4 + 2 + 1 = 7. The added 1 keeps 0 from
        // being the key of any cell.
        return static_cast<uint32_t>(anchor.row * Cols() + anchor.col + 1);
    }
    // Moves from the cell's own top left corner to the table's, by the columns to its left and the
    // rows above it. With widths 50, 60, 70 and heights 20, 30, the cell at (1, 2) is moved by 110
    // across and 20 down.
    PMMatrix ParcelMatrix(const GridArea &area) const {
        return PMMatrix::Translation(Sum(fColWidths, 0, area.leftCol), Sum(fRowHeights, 0, area.topRow));
    }
    double Width() const { return Sum(fColWidths, 0, Cols()); }
    double Height() const { return Sum(fRowHeights, 0, Rows()); }
    IDataBase *DB() const { return ::GetDataBase(GetBoss()); }

    // One story holds both the anchor characters and the threads of the cells, also for a table
    // nested in another table's cell.
    UID fStory = kInvalidUID;
    // The owned item at the anchor characters. It points back to this table by its own fTable, so
    // the two have to be set together.
    UID fAnchor = kInvalidUID;
    // The table frame object made with the table; invalid until SetFrame is called.
    UID fFrame = kInvalidUID;
    // One height per row, all above 0 when set by CreateTable or SetRowHeights. The length of this
    // vector is the table's row count.
    std::vector<double> fRowHeights;
    std::vector<double> fColWidths;
    // Half-open areas of two or more addresses each; a cell that is not merged has no entry.
    std::vector<GridArea> fMerged;
    std::vector<int32_t> fCellThreads; // per address, row by row; -1 where a merged area goes on
    AttributeBossList fTableAttrs;
    std::vector<AttributeBossList> fRowAttrs;
    std::vector<AttributeBossList> fColAttrs;
    std::vector<AttributeBossList> fCellAttrs; // per address, used at each cell's top left one
    UID fTableStyle = kInvalidUID;
    std::vector<UID> fCellStyles; // as the attributes
    // Header and footer rows together stay below Rows(), so BodyRows() is at least 1 and the
    // anchor has at least one character.
    int32_t fHeader = 0;
    int32_t fFooter = 0;
};

// The way from a UID to the model. The class is checked before the implementation is fetched, so a
// deleted table or the UID of some other object gives null. Callers hold the result as a plain
// pointer and do not release it, and must not use it once the table is deleted.
TableModel *ModelAt(IDataBase *db, UID table) {
    return db && table != kInvalidUID && db->IsValidUID(table) && db->GetClass(table) == kTableClass
               ? ImplAt<TableModel>(db, table, ITableGridModel::kDefaultIID)
               : nullptr;
}

// Sums over a range of rows or columns. It sits on the same object as the model and finds it by
// that object's own UID; the part of a range outside the grid adds 0.
class TableGeometry final : public CPMUnknown<ITableGridSizes> {
public:
    using CPMUnknown::CPMUnknown;
    double GetRowHeights(const RowRange &rows) const override {
        const TableModel *m = Model();
        return m ? Sum(m->fRowHeights, rows.start, rows.start + rows.count) : 0.0;
    }
    double GetColWidths(const ColRange &cols) const override {
        const TableModel *m = Model();
        return m ? Sum(m->fColWidths, cols.start, cols.start + cols.count) : 0.0;
    }

private:
    const TableModel *Model() const { return ModelAt(::GetDataBase(GetBoss()), ::GetUID(GetBoss())); }
};

// Turns an index into a pointer, or null when it is out of range. This is where the -1 of
// CellIndex becomes a null answer. The pointer goes into the vector, so it lasts only while the
// vector keeps its elements.
template <class T> const T *At(const std::vector<T> &values, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(values.size()) ? &values[static_cast<size_t>(i)] : nullptr;
}

// Read access to styles and attributes; changes go through TableCommands. The lists handed out are
// the model's own, not copies, and a later change to the table shows in them. The last integer
// parameter of these methods is not used.
class TableAttributeAccess final : public CPMUnknown<ITableAttributeAccess> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetCellStyle(const GridAddress &cell, int32_t) const override {
        const TableModel *m = Model();
        const UID *style = m ? At(m->fCellStyles, m->CellIndex(cell)) : nullptr;
        return style ? *style : kInvalidUID;
    }
    // A row's list stands for itself: merged cells play no part here, and nothing is combined with
    // the attributes of columns, cells or the table.
    const AttributeBossList *GetRowAttributes(int32_t row, int32_t) const override {
        const TableModel *m = Model();
        return m ? At(m->fRowAttrs, row) : nullptr;
    }
    const AttributeBossList *GetColAttributes(int32_t col, int32_t) const override {
        const TableModel *m = Model();
        return m ? At(m->fColAttrs, col) : nullptr;
    }
    // Looks only in the cell's own list. Null therefore means the cell sets no such attribute
    // itself, and says nothing of its row, column, table or style.
    IPMUnknown *QueryCellAttribute(const GridAddress &cell, ClassID cls, PMIID iid, int32_t) const override {
        const AttributeBossList *list = GetCellAttributes(cell, 0);
        return list ? list->QueryByClassID(cls, iid) : nullptr;
    }
    const AttributeBossList *GetCellAttributes(const GridAddress &cell, int32_t) const override {
        const TableModel *m = Model();
        return m ? At(m->fCellAttrs, m->CellIndex(cell)) : nullptr;
    }
    UID GetTableStyle() const override {
        const TableModel *m = Model();
        return m ? m->fTableStyle : kInvalidUID;
    }
    const AttributeBossList *GetTableAttributes() const override {
        const TableModel *m = Model();
        return m ? &m->fTableAttrs : nullptr;
    }

private:
    const TableModel *Model() const { return ModelAt(::GetDataBase(GetBoss()), ::GetUID(GetBoss())); }
};

// The object behind an attribute of a list: text attributes answer the paragraph flag, table
// and cell attributes their own.
IPMUnknown *QueryAttributeObject(const AttributeBossList &list, int32_t n) {
    IPMUnknown *face = list.QueryBossN(n, ITableAttrMarker::kDefaultIID);
    return face ? face : list.QueryBossN(n, IParagraphFlagValue::kDefaultIID);
}

// Each attribute of the list replaces the one of its class in the target.
void Merge(AttributeBossList &target, const AttributeBossList &list) {
    // Attributes of the target whose class is not in the list stay. A target with A and B given a
    // list with a new B and C ends with A, the new B and C.
    for (int32_t n = 0; n < list.CountBosses(); ++n) {
        InterfacePtr<IPMUnknown> attribute(QueryAttributeObject(list, n));
        target.ApplyAttribute(attribute.get(), list.GetClassN(n));
    }
}

// Shared by rows and columns. The whole range is checked before anything changes, so a refusal
// leaves the table as it was: with 5 rows, start 3 and count 3 reach 6 and return 1. An empty list
// is refused too.
int32_t ApplyTo(TableModel *m, std::vector<AttributeBossList> &lists, int32_t start, int32_t count,
                const AttributeBossList &list) {
    if (start < 0 || count < 1 || start + count > static_cast<int32_t>(lists.size()) || list.CountBosses() == 0)
        return 1;
    // The lists belong to the model but are changed from outside it, so the model has to be told
    // before the first change.
    m->Touch();
    for (int32_t i = start; i < start + count; ++i)
        Merge(lists[static_cast<size_t>(i)], list);
    return 0;
}

// Changes to an existing table. The int32_t methods return 0 when done and non-zero when they
// refuse, and they check their arguments before they touch the model.
class TableCommands final : public CPMUnknown<ITableCommandMaker> {
public:
    using CPMUnknown::CPMUnknown;
    TableModel *Model() const { return ModelAt(::GetDataBase(GetBoss()), ::GetUID(GetBoss())); }
    int32_t ApplyCellAttributes(const GridArea &area, const AttributeBossList &list) override {
        TableModel *m = ModelAt(::GetDataBase(GetBoss()), ::GetUID(GetBoss()));
        if (!m || list.CountBosses() == 0 || area.topRow < 0 || area.leftCol < 0 || area.bottomRow > m->Rows() ||
            area.rightCol > m->Cols() || area.bottomRow <= area.topRow || area.rightCol <= area.leftCol)
            return 1;
        m->Touch();
        for (int32_t r = area.topRow; r < area.bottomRow; ++r) {
            for (int32_t c = area.leftCol; c < area.rightCol; ++c) {
                // A merged cell takes the attributes only when its top left address lies in the
                // area, and then once. If rows 0..2 are merged and the area is row 1 alone, that
                // cell keeps what it had, and the call still returns 0.
                const int32_t i = m->IsAnchor(GridAddress(r, c)) ? m->CellIndex(GridAddress(r, c)) : -1;
                if (i >= 0)
                    Merge(m->fCellAttrs[static_cast<size_t>(i)], list);
            }
        }
        return 0;
    }
    // Gives each row of the range the same height. The test is written as !(height > 0) so that
    // NaN is refused along with 0 and negative values.
    int32_t SetRowHeights(const RowRange &rows, double height) override {
        TableModel *m = Model();
        if (!m || !(height > 0) || rows.start < 0 || rows.count < 1 || rows.start + rows.count > m->Rows())
            return 1;
        m->Touch();
        for (int32_t r = rows.start; r < rows.start + rows.count; ++r)
            m->fRowHeights[static_cast<size_t>(r)] = height;
        return 0;
    }
    // The same rules as for row heights: a width above 0 and a range that lies wholly in the
    // table.
    int32_t SetColWidths(const ColRange &cols, double width) override {
        TableModel *m = Model();
        if (!m || !(width > 0) || cols.start < 0 || cols.count < 1 || cols.start + cols.count > m->Cols())
            return 1;
        m->Touch();
        for (int32_t c = cols.start; c < cols.start + cols.count; ++c)
            m->fColWidths[static_cast<size_t>(c)] = width;
        return 0;
    }
    int32_t ApplyRowAttributes(const RowRange &rows, const AttributeBossList &list) override {
        TableModel *m = Model();
        return m ? ApplyTo(m, m->fRowAttrs, rows.start, rows.count, list) : 1;
    }
    int32_t ApplyColAttributes(const ColRange &cols, const AttributeBossList &list) override {
        TableModel *m = Model();
        return m ? ApplyTo(m, m->fColAttrs, cols.start, cols.count, list) : 1;
    }
    // Unlike the calls for cells, rows and columns, an empty list is accepted here: it changes no
    // attribute and returns 0.
    int32_t ApplyTableAttributes(const AttributeBossList &list) override {
        TableModel *m = Model();
        if (!m)
            return 1;
        m->Touch();
        Merge(m->fTableAttrs, list);
        return 0;
    }
    // Only a table style of the table's own document.
    int32_t ApplyTableStyle(const UIDRef &style) override {
        TableModel *m = Model();
        // An invalid UID is refused as well, so this call can replace the table's style but not
        // take it away. The table's own attributes stay beside the new style.
        if (!m || style.GetDataBase() != m->DB() || style.GetUID() == kInvalidUID ||
            !m->DB()->IsValidUID(style.GetUID()) || m->DB()->GetClass(style.GetUID()) != hostid::kClass_7F1A20)
            return 1;
        m->Touch();
        m->fTableStyle = style.GetUID();
        return 0;
    }
    // The area becomes one cell at its top left address: the texts of its cells go, so the merged
    // cell starts empty, and so do the covered cells' threads (the story's later threads move up).
    // Non-zero for an area that cannot be merged.
    int32_t MergeCells(const GridArea &area) override {
        TableModel *m = Model();
        if (!m || !m->CanMergeCells(area))
            return 1;
        IDataBase *db = m->DB();
        // The positions and threads are gathered before anything is changed, because CellText
        // works from the thread indexes and the story's text, and both are altered below.
        std::vector<std::pair<int32_t, int32_t>> texts; // start, length
        std::vector<int32_t> covered;
        for (int32_t r = area.topRow; r < area.bottomRow; ++r) {
            for (int32_t c = area.leftCol; c < area.rightCol; ++c) {
                const GridAddress at(r, c);
                int32_t start = 0, length = 0;
                if (m->IsAnchor(at) && m->CellText(at, start, length) && length > 0)
                    texts.emplace_back(start, length);
                // The top left address keeps its thread, which becomes the merged cell's. Its text
                // still goes, since it was noted just above.
                if (r == area.topRow && c == area.leftCol)
                    continue;
                // Addresses inside an older merged area already hold -1 and have no thread to give
                // up.
                if (const int32_t t = m->fCellThreads[static_cast<size_t>(r * m->Cols() + c)]; t >= 0)
                    covered.push_back(t);
            }
        }
        // Later texts first, so that the earlier ones stay where they are.
        std::sort(texts.begin(), texts.end(), [](const auto &x, const auto &y) { return x.first > y.first; });
        // The range stops before the terminator, so the thread itself survives. A text with start
        // 40 and length 5 loses 40..45 and leaves the terminator.
        for (const auto &[start, length] : texts)
            (void)HostText::DeleteText(db, m->fStory, start, start + length);
        // Listed after the texts are deleted, because an anchor goes with its characters: a table
        // that stood in one of these cells must not be in the list. The others are all touched, as
        // taking out a thread renumbers theirs too.
        const std::vector<UID> tables = HostTables::GetTables(db, m->fStory);
        for (UID t : tables)
            ModelAt(db, t)->Touch();
        m->Touch();
        // The covered addresses lose their threads before the renumbering below, which leaves -1
        // alone because it lowers only indexes above the removed one.
        for (int32_t r = area.topRow; r < area.bottomRow; ++r)
            for (int32_t c = area.leftCol; c < area.rightCol; ++c)
                if (r != area.topRow || c != area.leftCol)
                    m->fCellThreads[static_cast<size_t>(r * m->Cols() + c)] = -1;
        // Merged areas inside the new one are dropped before it is added; otherwise AreaOf would
        // find the old, smaller area first.
        std::erase_if(m->fMerged, [&](const GridArea &inner) {
            return inner.topRow >= area.topRow && inner.bottomRow <= area.bottomRow && inner.leftCol >= area.leftCol &&
                   inner.rightCol <= area.rightCol;
        });
        m->fMerged.push_back(area);
        // Highest index first, so the ones still to be removed keep their numbers. With 4 and 7
        // covered, 7 goes and then 4, and a cell with thread 9 goes to 8 and then to 7. In rising
        // order the second removal would hit the wrong thread.
        std::sort(covered.begin(), covered.end(), std::greater<>());
        for (int32_t gone : covered) {
            if (!HostText::RemoveThreads(db, m->fStory, gone, 1))
                return 1;
            // This includes the merged table itself, whose cells after the area also have later
            // threads.
            for (UID t : tables)
                for (int32_t &thread : ModelAt(db, t)->fCellThreads)
                    thread -= thread > gone ? 1 : 0;
        }
        return 0;
    }
    bool16 CanMerge(const GridArea &area) const override {
        const TableModel *m = Model();
        return m ? m->CanMergeCells(area) : 0;
    }
    // Makes a command for this very table and gives null for any other. Nothing is deleted here:
    // that happens when the command's Do runs.
    ICommand *CreateDeleteTableCommand(const UIDRef &table) const override {
        if (table.GetDataBase() != ::GetDataBase(GetBoss()) || table.GetUID() != ::GetUID(GetBoss()))
            return nullptr;
        ICommand *command = CmdUtils::CreateCommand(hostid::kClass_7F1A00);
        if (command)
            command->SetItemList(UIDList(table));
        return command;
    }
};

// Do returns nothing, so a failed command reports through the global error code, with the reason
// as its text.
void FailCommand(const char *why) {
    PMString text(why);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &text);
}

// The anchor owned item and the table it anchors.
class TableAnchorOwnedItem final : public COwnedItem {
public:
    using COwnedItem::COwnedItem;
    // The text model deletes the anchor with its characters; the table is then anchored nowhere.
    ICommand *CreateDeleteCommand() override { return nullptr; }
    ITextModelMemento *CreateMemento() override { return nullptr; }
    // The anchor characters are the anchor's own: one per body row.
    int32_t CountTextChars() const override {
        // Worked out from the table on each call and not stored, so it agrees with the number of
        // characters CreateTable inserts and RemoveTable deletes. It is 0 when the table does not
        // exist.
        const TableModel *m = ModelAt(::GetDataBase(GetBoss()), fTable);
        return m ? m->BodyRows() : 0;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fTable); }
    // The other half of the link held in the model's fAnchor.
    void SetTable(UID table) {
        PreDirty();
        fTable = table;
    }
    UID fTable = kInvalidUID;
};

TableAnchorOwnedItem *AnchorItemAt(IDataBase *db, UID item) {
    return db && item != kInvalidUID && db->IsValidUID(item) && db->GetClass(item) == kTableAnchorClass
               ? ImplAt<TableAnchorOwnedItem>(db, item, IOwnedItem::kDefaultIID)
               : nullptr;
}

// What the story reader asks of an owned item: the table it anchors.
class TableAnchorTable final : public CPMUnknown<ITableAnchorLink> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 GetAnchoredTable(UIDRef &table) const override {
        IDataBase *db = ::GetDataBase(GetBoss());
        const TableAnchorOwnedItem *item = AnchorItemAt(db, ::GetUID(GetBoss()));
        // The stored UID is not enough: the table must still exist. Otherwise the caller's
        // reference is reset, so no earlier value is left in it.
        const bool anchors = item && ModelAt(db, item->fTable) != nullptr;
        table = anchors ? UIDRef(db, item->fTable) : UIDRef();
        return anchors ? 1 : 0;
    }
};

// Answers from the table where it stands in the text. The way leads from the model to its anchor
// item, which knows its present position, so the answers follow edits to the story.
class TableAnchor final : public CPMUnknown<ITableTextAnchor> {
public:
    using CPMUnknown::CPMUnknown;
    UIDRef GetStory() const override {
        const TableModel *m = Model();
        // A table whose anchor is gone still knows its story's UID, but gives an empty reference
        // here.
        return m && GetAnchorTextIndex() >= 0 ? UIDRef(m->DB(), m->fStory) : UIDRef();
    }
    int32_t GetAnchorTextIndex() const override {
        const TableModel *m = Model();
        TableAnchorOwnedItem *item = m ? AnchorItemAt(m->DB(), m->fAnchor) : nullptr;
        return item ? item->GetTextIndex() : -1;
    }
    // The characters the anchor takes.
    RangeData GetTextRange() const override {
        // Header and footer rows take no characters. An anchor at 12 in a table with 3 body rows
        // gives 12..15; a table anchored nowhere gives 0..0.
        const TableModel *m = Model();
        const int32_t at = GetAnchorTextIndex();
        return at < 0 || !m ? RangeData(0, 0) : RangeData(at, at + m->BodyRows());
    }
    int32_t GetTextLength() const override {
        const RangeData range = GetTextRange();
        return range.End() - range.Start();
    }

private:
    const TableModel *Model() const { return ModelAt(::GetDataBase(GetBoss()), ::GetUID(GetBoss())); }
};

// A table frame shows its table.
class TableFrameData final : public CPMUnknown<IFrameContentLink> {
public:
    using CPMUnknown::CPMUnknown;
    IStoryTextStore *QueryStory() const override {
        const TableModel *m = Model();
        return m ? static_cast<IStoryTextStore *>(m->DB()->Instantiate(m->fStory, IStoryTextStore::kDefaultIID))
                 : nullptr;
    }
    ITableGridModel *QueryTableModel() const override {
        const TableModel *m = Model();
        return m ? static_cast<ITableGridModel *>(m->DB()->Instantiate(fTable, ITableGridModel::kDefaultIID)) : nullptr;
    }
    // Range leaves its arguments alone when there is no cell to find, so the zeros set here are
    // the answer for a missing table.
    int32_t GetTextStart() const override {
        int32_t start = 0, end = 0;
        Range(start, end);
        return start;
    }
    int32_t GetTextLength() const override {
        int32_t start = 0, end = 0;
        Range(start, end);
        return end - start;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fTable); }
    void SetTable(UID table) {
        PreDirty();
        fTable = table;
    }
    UID fTable = kInvalidUID;

private:
    const TableModel *Model() const { return ModelAt(::GetDataBase(GetBoss()), fTable); }
    // From the first cell's text to the end of the last cell's thread.
    void Range(int32_t &start, int32_t &end) const {
        const TableModel *m = Model();
        bool first = true;
        for (int32_t r = 0; m && r < m->Rows(); ++r) {
            for (int32_t c = 0; c < m->Cols(); ++c) {
                int32_t s = 0, n = 0;
                if (!m->IsAnchor(GridAddress(r, c)) || !m->CellText(GridAddress(r, c), s, n))
                    continue;
                // Takes the lowest start and the highest end, so the result does not rest on the
                // order of the threads. Cells with start 40, length 5 and start 46, length 3 give
                // 40..50, the 1 added being the terminator.
                start = first ? s : std::min(start, s);
                end = first ? s + n + 1 : std::max(end, s + n + 1);
                first = false;
            }
        }
    }
};

// A cell's text object: the table and the cell's anchor address.
class CellContent final : public CPMUnknown<ITableCellContent> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 IsTextCell() const override { return 1; }
    // Looked up by UID on each call: the object can outlive its table, and then gets null instead
    // of an old pointer.
    const TableModel *Model() const { return ModelAt(fDB, fTable); }
    // These three are filled in by TableModel::QueryCellContent right after the object is made.
    // Until then Model() is null.
    IDataBase *fDB = nullptr;
    UID fTable = kInvalidUID;
    // The top left address of the cell, also when the object was asked for by another address of a
    // merged cell. CellText and KeyOf need it so.
    GridAddress fCell;
};

// Makes a new object on each call. Two calls for one cell give two objects that name the same
// table and address; an address outside the table gives null.
ITableCellContent *TableModel::QueryCellContent(const GridAddress &cell) const {
    const GridArea area = AreaOf(cell);
    if (area.bottomRow <= area.topRow)
        return nullptr;
    auto *face = static_cast<ITableCellContent *>(CreateObject(kCellTextClass, ITableCellContent::kDefaultIID));
    if (!face)
        return nullptr;
    // The cast holds only while kCellTextClass has CellContent as its implementation of this
    // interface.
    auto *content = static_cast<CellContent *>(face);
    content->fDB = DB();
    content->fTable = ::GetUID(GetBoss());
    content->fCell = GridAddress(area.topRow, area.leftCol);
    return face;
}

// What the other interfaces of a cell's text object read.
const CellContent *ContentOf(const IPMUnknown *boss) {
    // The pointer returned is not counted for the caller, so it is good only while the boss it was
    // asked of is alive.
    InterfacePtr<ITableCellContent> face(boss, ITableCellContent::kDefaultIID);
    return static_cast<const CellContent *>(face.get()); // the object holds it
}

class CellTextRange final : public CPMUnknown<ITableCellTextSpan> {
public:
    using CPMUnknown::CPMUnknown;
    // The length leaves out the terminator and is optional: null may be passed for it. When the
    // table or the cell's thread cannot be found, both start and length are 0.
    int32_t GetTextStart(int32_t *length) const override {
        const CellContent *content = ContentOf(GetBoss());
        const TableModel *m = content ? content->Model() : nullptr;
        int32_t start = 0, n = 0;
        if (!m || !m->CellText(content->fCell, start, n))
            start = n = 0;
        if (length)
            *length = n;
        return start;
    }
};

class CellTextPlace final : public CPMUnknown<ITableCellLocation> {
public:
    using CPMUnknown::CPMUnknown;
    // Empty once the table is gone, while GetCellAddress goes on giving the address the object was
    // made with.
    UIDRef GetTable() const override {
        const CellContent *content = ContentOf(GetBoss());
        return content && content->Model() ? UIDRef(content->fDB, content->fTable) : UIDRef();
    }
    GridAddress GetCellAddress() const override {
        const CellContent *content = ContentOf(GetBoss());
        return content ? content->fCell : GridAddress();
    }
};

// At a position in a cell the story's text object is the cell's: its text and the story's model.
class CellTextColumn final : public CPMUnknown<IStoryColumnEntry> {
public:
    using CPMUnknown::CPMUnknown;
    // This is the model of the whole story, so the start given below is a position in the story
    // and not in the cell.
    IStoryTextStore *QueryTextModel() const override {
        const CellContent *content = ContentOf(GetBoss());
        const TableModel *m = content ? content->Model() : nullptr;
        return m ? static_cast<IStoryTextStore *>(m->DB()->Instantiate(m->fStory, IStoryTextStore::kDefaultIID))
                 : nullptr;
    }
    // Counts the terminator, unlike ITableCellTextSpan: a cell of 5 characters answers 6.
    int32_t GetTextSpan() const override {
        int32_t length = 0;
        InterfacePtr<ITableCellTextSpan> range(GetBoss(), ITableCellTextSpan::kDefaultIID);
        // Only the length is wanted, not the start.
        return range && (static_cast<void>(range->GetTextStart(&length)), true) ? length + 1 : 0;
    }
    int32_t GetTextStart() const override {
        InterfacePtr<ITableCellTextSpan> range(GetBoss(), ITableCellTextSpan::kDefaultIID);
        return range ? range->GetTextStart(nullptr) : 0;
    }
};

// A cell is a single parcel, known by the key the model works out from its address. ComposeCells
// puts the same key on the cell's lines, which is how lines and parcels are matched.
class CellParcels final : public CPMUnknown<ICellParcelRoster> {
public:
    using CPMUnknown::CPMUnknown;
    ParcelKey GetFirstParcelKey() const override {
        const TableModel *m = Model();
        return m ? ParcelKey(m->KeyOf(ContentOf(GetBoss())->fCell)) : ParcelKey();
    }
    bool16 IsParcelExcluded(const ParcelKey &key) const override {
        const TableModel *m = Model();
        // Another cell's key counts as excluded. This test also has to come before m is used,
        // since Mine is false when there is no model.
        if (!Mine(key))
            return 1;
        const GridArea area = m->AreaOf(ContentOf(GetBoss())->fCell);
        // A cell lower than one line of kLeading cannot show text. The rows of a merged cell count
        // together, so it may be high enough when none of its rows is.
        return Sum(m->fRowHeights, area.topRow, area.bottomRow) < kLeading ? 1 : 0;
    }
    UID GetParcelFrameUID(const ParcelKey &key) const override { return Mine(key) ? Model()->fFrame : kInvalidUID; }
    // Only the cell's place within the table. Where the table lies in the text frame is not part
    // of it; GetTableFramePlace gives that.
    PMMatrix GetParcelToFrameMatrix(const ParcelKey &key) const override {
        return Mine(key) ? Model()->ParcelMatrix(Model()->AreaOf(ContentOf(GetBoss())->fCell)) : PMMatrix();
    }

private:
    const TableModel *Model() const {
        const CellContent *content = ContentOf(GetBoss());
        return content ? content->Model() : nullptr;
    }
    bool Mine(const ParcelKey &key) const {
        const TableModel *m = Model();
        return m && key.IsValid() && key.GetColumn() == m->KeyOf(ContentOf(GetBoss())->fCell);
    }
};

// The story's strand of owned items, or an empty pointer when the story does not exist or has no
// such strand. Callers test for that before use.
InterfacePtr<IOwnedItemRuns> StrandOf(IDataBase *db, UID story) {
    InterfacePtr<IStoryTextStore> model(
        story != kInvalidUID && db && db->IsValidUID(story)
            ? static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID))
            : nullptr);
    return InterfacePtr<IOwnedItemRuns>(
        model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
              : nullptr);
}

// Checks all that the model later takes for granted. CreateTable calls it before it changes the
// story, so a refused spec leaves nothing behind.
bool ValidSpec(const TableSpec &spec) {
    const int32_t rows = static_cast<int32_t>(spec.rowHeights.size());
    const int32_t cols = static_cast<int32_t>(spec.colWidths.size());
    // The header and footer must leave a body row, or the anchor would have no characters. Two
    // rows with one header and one footer row are refused.
    if (rows < 1 || cols < 1 || rows > kMaxStored || cols > kMaxStored || spec.headerRows < 0 || spec.footerRows < 0 ||
        spec.headerRows + spec.footerRows >= rows)
        return false;
    // Written as !(h > 0) so that NaN fails as well.
    if (std::any_of(spec.rowHeights.begin(), spec.rowHeights.end(), [](double h) { return !(h > 0); }) ||
        std::any_of(spec.colWidths.begin(), spec.colWidths.end(), [](double w) { return !(w > 0); }))
        return false;
    for (size_t i = 0; i < spec.merged.size(); ++i) {
        const GridArea &a = spec.merged[i];
        if (a.topRow < 0 || a.leftCol < 0 || a.bottomRow > rows || a.rightCol > cols || a.bottomRow <= a.topRow ||
            a.rightCol <= a.leftCol || (a.bottomRow - a.topRow) * (a.rightCol - a.leftCol) < 2)
            return false;
        // Each pair is compared once. Edges may touch: areas of rows 0..2 and 2..4 pass, because 2
        // < 2 is false, while 0..3 and 2..4 overlap in row 2 and are refused.
        for (size_t j = 0; j < i; ++j) {
            const GridArea &b = spec.merged[j];
            if (a.topRow < b.bottomRow && b.topRow < a.bottomRow && a.leftCol < b.rightCol && b.leftCol < a.rightCol)
                return false;
        }
    }
    return true;
}

// The position of the table's anchor in its story; -1 when it is anchored nowhere.
int32_t AnchorIndex(IDataBase *db, UID table) {
    const TableModel *m = ModelAt(db, table);
    TableAnchorOwnedItem *item = m ? AnchorItemAt(db, m->fAnchor) : nullptr;
    return item ? item->GetTextIndex() : -1;
}

// Takes the table out of its story: the tables in its cells first, then the anchor's characters
// with the anchor, the cells' threads (the story's later threads move up), the table frame and
// the table. Null, or why it cannot.
const char *RemoveTable(IDataBase *db, UID table) {
    TableModel *m = ModelAt(db, table);
    if (!m || AnchorIndex(db, table) < 0)
        return "the table is anchored nowhere";
    const UID story = m->fStory, frame = m->fFrame;
    // Each removal changes the list of tables and the positions, so the search starts afresh after
    // one. It ends because each further round has removed a table.
    for (bool nested = true; nested;) {
        nested = false;
        for (UID other : HostTables::GetTables(db, story)) {
            // Finds the tables standing directly in this table's cells. Tables deeper down belong
            // to those and go by the recursion.
            if (other == table || HostTables::GetCellTable(db, story, AnchorIndex(db, other)) != table)
                continue;
            if (const char *why = RemoveTable(db, other))
                return why;
            nested = true;
            break;
        }
    }
    // Read after the nested tables are gone. It stays right when the cell threads are removed
    // below, as CreateTable appends those behind the thread that holds the anchor.
    const int32_t at = AnchorIndex(db, table);
    std::vector<int32_t> threads;
    for (int32_t t : m->fCellThreads) {
        if (t >= 0)
            threads.push_back(t);
    }
    std::sort(threads.begin(), threads.end());
    const int32_t first = threads.empty() ? 0 : threads.front();
    const int32_t count = static_cast<int32_t>(threads.size());
    // The threads go in one call, so their indexes must form a run without gaps. 3, 4, 5 passes
    // with 5 - 3 + 1 = 3; 3, 4, 6 gives 4 for three threads and is refused before anything is
    // removed by this call.
    if (count > 0 && (threads.back() - first + 1 != count || !HostText::RemoveThreads(db, story, first, count)))
        return "the cell texts cannot be taken out";
    for (UID other : HostTables::GetTables(db, story)) {
        TableModel *o = other == table ? nullptr : ModelAt(db, other);
        if (!o)
            continue;
        // The indexes of the remaining tables close up over the removed run: with first 3 and
        // count 3, thread 8 becomes 5. Those before the run stay.
        o->Touch();
        for (int32_t &t : o->fCellThreads)
            t -= t > first ? count : 0;
    }
    // The anchor item goes with its characters. The model is still needed here for their number,
    // which is why the table is deleted last.
    if (!HostText::DeleteText(db, story, at, at + m->BodyRows()))
        return "the anchor cannot be deleted";
    // The frame is taken out of its parent before it is deleted, so that no child entry is left
    // for a UID that no longer exists.
    if (frame != kInvalidUID && db->IsValidUID(frame)) {
        Hierarchy *child = ImplAt<Hierarchy>(db, frame, IPageItemTree::kDefaultIID);
        Hierarchy *parent = child ? ImplAt<Hierarchy>(db, child->GetParentUID(), IPageItemTree::kDefaultIID) : nullptr;
        if (parent)
            parent->RemoveChild(frame);
        db->DeleteUID(frame);
    }
    db->DeleteUID(table);
    return nullptr;
}

// Deletes the table of its item list, with the tables in its cells.
class DeleteTableCommand final : public Command {
public:
    using Command::Command;
    void Do() override {
        // Takes exactly one table; an empty or longer item list fails the command and removes
        // nothing.
        const UIDList &items = GetItemListReference(0);
        const char *why = items.Length() == 1 ? RemoveTable(items.GetDataBase(), items.At(0))
                                              : "the table is anchored nowhere";
        if (why)
            FailCommand(why);
    }
};

} // namespace

// Touching any address of a merged cell styles the whole cell, since CellIndex leads to its top
// left one; TableCommands::ApplyCellAttributes needs that address in the area itself. The style's
// UID is stored as given, and kInvalidUID takes the style away.
bool HostTables::SetCellStyle(IDataBase *db, UID table, const GridArea &area, UID style) {
    TableModel *m = ModelAt(db, table);
    if (!m || area.topRow < 0 || area.leftCol < 0 || area.bottomRow > m->Rows() || area.rightCol > m->Cols() ||
        area.bottomRow <= area.topRow || area.rightCol <= area.leftCol)
        return false;
    m->Touch();
    for (int32_t r = area.topRow; r < area.bottomRow; ++r)
        for (int32_t c = area.leftCol; c < area.rightCol; ++c)
            if (const int32_t i = m->CellIndex(GridAddress(r, c)); i >= 0)
                m->fCellStyles[static_cast<size_t>(i)] = style;
    return true;
}

// Finds the cell whose text holds the position and gives the text object's IStoryColumnEntry. Null
// means the position is in no cell, as in the main text. The end counts too: a cell with start 40
// and length 5 covers 40..45, where 45 is its terminator.
IPMUnknown *HostTables::QueryCellTextAt(IDataBase *db, UID story, int32_t position) {
    for (UID table : GetTables(db, story)) {
        const TableModel *m = ModelAt(db, table);
        for (int32_t r = 0; m && r < m->Rows(); ++r) {
            for (int32_t c = 0; c < m->Cols(); ++c) {
                int32_t start = 0, length = 0;
                if (!m->IsAnchor(GridAddress(r, c)) || !m->CellText(GridAddress(r, c), start, length) ||
                    position < start || position > start + length)
                    continue;
                // This pointer drops its own reference on return; the caller's comes from
                // QueryInterface.
                InterfacePtr<ITableCellContent> content(m->QueryCellContent(GridAddress(r, c)));
                return content ? content->QueryInterface(IStoryColumnEntry::kDefaultIID) : nullptr;
            }
        }
    }
    return nullptr;
}

// For nested tables this is the innermost one, because a cell's text is a thread of its own and is
// no part of the outer cell's text.
UID HostTables::GetCellTable(IDataBase *db, UID story, int32_t position) {
    for (UID table : GetTables(db, story)) {
        const TableModel *m = ModelAt(db, table);
        for (int32_t r = 0; m && r < m->Rows(); ++r) {
            for (int32_t c = 0; c < m->Cols(); ++c) {
                int32_t start = 0, length = 0;
                if (m->IsAnchor(GridAddress(r, c)) && m->CellText(GridAddress(r, c), start, length) &&
                    position >= start && position <= start + length)
                    return table;
            }
        }
    }
    return kInvalidUID;
}

UID HostTables::CreateTable(IDataBase *db, UID story, int32_t position, const TableSpec &spec) {
    const auto threads = HostText::GetThreads(db, story);
    // All refusals of the input come before the first change to the story.
    if (threads.empty() || position < 0 || !ValidSpec(spec))
        return kInvalidUID;
    // A table in a cell's text sits in the frame of the table that holds the cell.
    const UID holder = position < threads.front().second ? kInvalidUID : GetCellTable(db, story, position);
    // Past the main text, a position is accepted only in a table's cell. If the first thread is 30
    // long, 12 is in the main text and needs no holder, while 45 must be in some cell's thread.
    if (position >= threads.front().second && holder == kInvalidUID)
        return kInvalidUID;
    const int32_t rows = static_cast<int32_t>(spec.rowHeights.size());
    const int32_t cols = static_cast<int32_t>(spec.colWidths.size());
    // True for the addresses of a merged area other than its top left one. They get no thread and
    // use up no text.
    auto covered = [&](int32_t r, int32_t c) {
        return std::any_of(spec.merged.begin(), spec.merged.end(), [&](const GridArea &a) {
            return a.Contains(GridAddress(r, c)) && !(a.topRow == r && a.leftCol == c);
        });
    };
    const int32_t bodyRows = rows - spec.headerRows - spec.footerRows;
    if (!HostText::InsertText(db, story, position, std::u16string(static_cast<size_t>(bodyRows), kTableAnchorChar)))
        return kInvalidUID;
    std::vector<int32_t> cellThreads(static_cast<size_t>(rows * cols), -1);
    // New threads are numbered on from those the story had. A story with one thread that gets a 2
    // by 2 table without merged cells gives its cells 1, 2, 3 and 4 row by row, one unbroken run,
    // as RemoveTable needs.
    int32_t next = static_cast<int32_t>(threads.size());
    size_t text = 0;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            if (covered(r, c))
                continue;
            // Texts are dealt out per cell and not per address. With the top row of a 2 by 2 table
            // merged, they go to (0, 0), (1, 0) and (1, 1). Cells beyond the last text start
            // empty, and texts left over are not used.
            const std::u16string cell = text < spec.cellTexts.size() ? spec.cellTexts[text] : std::u16string();
            ++text;
            if (!HostText::AddThread(db, story, cell))
                return kInvalidUID;
            cellThreads[static_cast<size_t>(r * cols + c)] = next++;
        }
    }
    const UID anchor = HostText::AddOwnedItem(db, story, position, kTableAnchorClass);
    const UID table = db->NewUID(kTableClass);
    const UID frame = db->NewUID(kTableFrameClass);
    TableAnchorOwnedItem *item = AnchorItemAt(db, anchor);
    TableModel *model = ModelAt(db, table);
    auto *frameData = ImplAt<TableFrameData>(db, frame, IFrameContentLink::kDefaultIID);
    if (!item || !model || !frameData)
        return kInvalidUID;
    // The model is filled before the item points to it, since from then on the anchor's character
    // count comes from the model's body rows.
    model->Set(story, anchor, spec, std::move(cellThreads));
    item->SetTable(table);
    frameData->SetTable(table);
    model->SetFrame(frame);
    // The frame goes into the frame of the table holding the cell, else into the column that shows
    // the anchor, or the story's first one.
    UID column = holder != kInvalidUID ? GetTableFrame(db, holder) : kInvalidUID;
    // The first span stands in until one that holds the position is found. With spans 0..100 and
    // 100..150, position 120 takes the second column, and position 200, shown in neither, keeps
    // the first.
    for (const ColumnSpan &span : HostText::GetColumnSpans(db, story)) {
        if (holder != kInvalidUID)
            break;
        if (column == kInvalidUID || (position >= span.start && position < span.start + span.span))
            column = span.column;
        if (position >= span.start && position < span.start + span.span)
            break;
    }
    // The link is set at both ends, child to parent and parent to child. With no column to go
    // into, the frame stays without a parent and the table is still returned.
    if (column != kInvalidUID) {
        Hierarchy *parent = ImplAt<Hierarchy>(db, column, IPageItemTree::kDefaultIID);
        Hierarchy *child = ImplAt<Hierarchy>(db, frame, IPageItemTree::kDefaultIID);
        if (parent && child) {
            child->SetParent(column);
            parent->InsertChild(frame, -1);
        }
    }
    return table;
}

// Lists the tables nested in cells too, as their anchors are in threads of the same story. It
// reads the strand anew each time, so a list kept across a change of the text may be out of date.
std::vector<UID> HostTables::GetTables(IDataBase *db, UID story) {
    std::vector<UID> tables;
    InterfacePtr<IOwnedItemRuns> strand(StrandOf(db, story));
    if (!strand)
        return tables;
    OwnedItemList items;
    strand->GetOwnedItems(0, 1 << 30, items);
    for (const OwnedItemInfo &o : items) {
        // Anchors whose table is gone are left out. Callers such as MergeCells and ComposeCells
        // count on it: they use ModelAt on these UIDs without a null test.
        const TableAnchorOwnedItem *item = o.cls == kTableAnchorClass ? AnchorItemAt(db, o.uid) : nullptr;
        if (item && ModelAt(db, item->fTable))
            tables.push_back(item->fTable);
    }
    return tables;
}

UID HostTables::GetTableFrame(IDataBase *db, UID table) {
    const TableModel *m = ModelAt(db, table);
    return m ? m->fFrame : kInvalidUID;
}

// Where the composed table lies in the text frame, taken from the line of its anchor. False, with
// frame and toFrame left as they were, when the table is not anchored or its line is not among the
// composed ones.
bool HostTables::GetTableFramePlace(IDataBase *db, UID table, UID &frame, PMMatrix &toFrame) {
    const TableModel *m = ModelAt(db, table);
    InterfacePtr<IOwnedItemRuns> strand(m ? StrandOf(db, m->fStory) : InterfacePtr<IOwnedItemRuns>());
    const int32_t at = strand ? strand->GetIndexOf(m->fAnchor) : -1;
    if (at < 0)
        return false;
    for (const ComposedLineData &l : HostText::GetLines(db, m->fStory)) {
        // A table's line starts at its anchor and has a single run over exactly the anchor's
        // characters, which is how ComposeCells builds it for nested tables.
        if (l.start == at && l.runs.size() == 1 && l.count == m->BodyRows()) {
            // The table's top left corner is the left of the run and the top of the line: baseline
            // 52 and height 40 put it 12 down. The line's own matrix is applied after that shift.
            frame = l.frame;
            // A table in a cell lies in that cell's parcel.
            toFrame = PMMatrix::Translation(l.runs.front().left, l.baseline - l.height).Then(l.toFrame);
            return true;
        }
    }
    return false;
}

GridArea HostTables::GetCellArea(IDataBase *db, UID table, const GridAddress &at) {
    const TableModel *m = ModelAt(db, table);
    return m ? m->AreaOf(at) : GridArea();
}

// The size a table takes as a line: its anchor characters, height and width. Where no table is
// anchored the result is a default TableLine, which ComposeCells tells by chars > 0.
TableLine HostTables::TableLineAt(IDataBase *db, UID story, int32_t position) {
    InterfacePtr<IOwnedItemRuns> strand(StrandOf(db, story));
    const UID anchor = strand ? strand->GetItemAt(position, kTableAnchorClass) : kInvalidUID;
    const TableAnchorOwnedItem *item = AnchorItemAt(db, anchor);
    const TableModel *m = item ? ModelAt(db, item->fTable) : nullptr;
    if (!m)
        return TableLine();
    return TableLine{m->BodyRows(), m->Height(), m->Width()};
}

// Appends the cells' lines to the lines it is given, which must already hold those of the main
// text, since each table is placed by the line of its anchor.
void HostTables::ComposeCells(IDataBase *db, UID story, const std::u16string &text,
                              std::vector<ComposedLineData> &lines) {
    InterfacePtr<IOwnedItemRuns> strand(StrandOf(db, story));
    if (!strand)
        return;
    const bool realFonts = HostRealMetrics::Active();
    for (UID table : GetTables(db, story)) {
        const TableModel *m = ModelAt(db, table);
        const int32_t at = strand->GetIndexOf(m->fAnchor);
        // Tables come in text order, so a table in a cell finds its line among the cells' lines
        // composed before it.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const ComposedLineData &l) {
            return l.start == at && l.runs.size() == 1 && l.count == m->BodyRows();
        });
        if (at < 0 || line == lines.end())
            continue; // the table is overset: none of its cells is composed
        // The matrix, the column and the frame are copied out before any cell is composed, because
        // push_back on lines may move its elements and leave the iterator invalid.
        const PMMatrix toTableFrame =
            PMMatrix::Translation(line->runs.front().left, line->baseline - line->height).Then(line->toFrame);
        const UID column = line->column, frame = line->frame;
        for (int32_t r = 0; r < m->Rows(); ++r) {
            for (int32_t c = 0; c < m->Cols(); ++c) {
                const GridAddress cell(r, c);
                int32_t start = 0, length = 0;
                if (!m->IsAnchor(cell) || !m->CellText(cell, start, length))
                    continue;
                const GridArea area = m->AreaOf(cell);
                const double width = Sum(m->fColWidths, area.leftCol, area.rightCol);
                const double height = Sum(m->fRowHeights, area.topRow, area.bottomRow);
                // From the cell to the table, then from the table to the frame.
                const PMMatrix toFrame = m->ParcelMatrix(area).Then(toTableFrame);
                // The terminator is composed as well, so an empty cell still has one character to
                // put on a line.
                const int32_t end = start + length + 1;
                // The character alone does not make a table: an anchor with an existing table must
                // stand at that position too.
                const auto isTable = [&](int32_t p) {
                    return text[static_cast<size_t>(p)] == kTableAnchorChar && TableLineAt(db, story, p).chars > 0;
                };
                double y = 0;
                // With the fixed leading, the room for a line is known beforehand and tested here;
                // a cell 3 * kLeading high takes at most three lines. With real fonts the height
                // is known only after composing, so the test is inside. The 1e-6 lets a line that
                // fits exactly survive rounding.
                for (int32_t p = start; p < end && (realFonts || y + kLeading <= height + 1e-6);) {
                    ComposedLineData l;
                    l.column = column;
                    l.frame = frame;
                    l.start = p;
                    l.baseline = y + kLeading;
                    l.parcel = m->KeyOf(cell);
                    l.toFrame = toFrame;
                    // A table in the cell is a line of its own, as high as that table.
                    if (const TableLine inner = TableLineAt(db, story, p); inner.chars > 0) {
                        // A nested table higher than the room left ends the cell. It gets no line,
                        // so its own cells are not composed either, nor is the text after it.
                        if (y + inner.height > height + 1e-6)
                            break;
                        // One run over all anchor characters, with the full width on the first and
                        // 0 on the rest. The search at the top of the loop needs this single run
                        // and this count to find the line when the nested table's turn comes.
                        ComposedRunData run;
                        run.start = p;
                        run.count = inner.chars;
                        run.widths.assign(static_cast<size_t>(inner.chars), 0.0);
                        run.widths.front() = inner.width;
                        l.runs.push_back(run);
                        l.height = inner.height;
                        // The baseline is the bottom of the table, so baseline - height gives back
                        // y, its top.
                        l.baseline = y + inner.height;
                        y += inner.height;
                        p += inner.chars;
                    } else if (realFonts) {
                        // Measured with the real fonts, as high as the line's characters ask.
                        double lineHeight = kLeading;
                        // Gives the start of the next line. The position moves on only once the
                        // line is known to fit; otherwise the line is dropped along with the rest
                        // of the cell.
                        const int32_t next = HostRealMetrics::ComposeLine(db, story, text, p, end, 0.0, width, l.runs,
                                                                          lineHeight, isTable);
                        if (y + lineHeight > height + 1e-6)
                            break;
                        l.baseline = y + lineHeight;
                        l.height = lineHeight;
                        y += lineHeight;
                        p = next;
                    } else {
                        p = HostText::ComposeRuns(text, p, end, 0.0, width, l.runs, isTable);
                        y += kLeading;
                    }
                    // Counted from how far p has moved, so it is right for all three kinds of
                    // line.
                    l.count = p - l.start;
                    lines.push_back(l);
                }
            }
        }
    }
}

// Ties each implementation ID to a class and the interface it answers for. ContentOf and
// QueryCellContent cast to CellContent on the strength of such a pairing, so giving an interface
// to another class means changing those casts as well.
void RegisterTableImplementations(ImplementationTable &table) {
    RegisterTableStyleImplementations(table);
    RegisterTableCreateImplementations(table);
    table.Add(MakeFactoryRecord<TableFrameData, IFrameContentLink>(hostid::kImpl_7F1240, "TableFrameData"), 0);
    table.Add(MakeFactoryRecord<TableModel, ITableGridModel>(hostid::kImpl_7F1241, "TableModel"), 0);
    table.Add(MakeFactoryRecord<TableGeometry, ITableGridSizes>(hostid::kImpl_7F1242, "TableGeometry"), 0);
    table.Add(MakeFactoryRecord<TableAnchor, ITableTextAnchor>(hostid::kImpl_7F1243, "TableAnchor"), 0);
    table.Add(MakeFactoryRecord<TableAnchorOwnedItem, IOwnedItem>(hostid::kImpl_7F1244, "TableAnchorOwnedItem"), 0);
    table.Add(MakeFactoryRecord<CellContent, ITableCellContent>(hostid::kImpl_7F1245, "CellContent"), 0);
    table.Add(MakeFactoryRecord<CellTextRange, ITableCellTextSpan>(hostid::kImpl_7F1246, "CellTextRange"), 0);
    table.Add(MakeFactoryRecord<CellParcels, ICellParcelRoster>(hostid::kImpl_7F1247, "CellParcels"), 0);
    table.Add(MakeFactoryRecord<DeleteTableCommand, ICommand>(hostid::kImpl_7F1A00, "DeleteTableCommand"), 0);
    table.Add(
        MakeFactoryRecord<TableAttributeAccess, ITableAttributeAccess>(hostid::kImpl_7F1A01, "TableAttributeAccess"),
        0);
    table.Add(MakeFactoryRecord<TableCommands, ITableCommandMaker>(hostid::kImpl_7F1A02, "TableCommands"), 0);
    table.Add(MakeFactoryRecord<CellTextPlace, ITableCellLocation>(hostid::kImpl_7F1A03, "CellTextPlace"), 0);
    table.Add(MakeFactoryRecord<CellTextColumn, IStoryColumnEntry>(hostid::kImpl_7F1A04, "CellTextColumn"), 0);
    table.Add(MakeFactoryRecord<TableAnchorTable, ITableAnchorLink>(hostid::kImpl_7F1A05, "TableAnchorTable"), 0);
}

} // namespace hostsim
