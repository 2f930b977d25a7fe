/*
 * Keeps a table as a grid of cells plus a separate list of text stories, and holds the two in step
 * through edits. A cell and its text are tied by the cell's ref, which stands in the story's frame
 * list, so a lookup goes from column and row to cell, ref and story. Deleting, inserting, merging
 * and moving first ask the matching Can method, which refuses while a story has several frames.
 * Stories are adjusted before the grid when deleting and after it when inserting or merging. Slugs
 * are kept apart as byte buffers and found by storage type.
 */
#include "interchange/xp/objects/IxTabObjXpImpl.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <cstring>
#include <new>

namespace ix_tab_obj_xp_impl {

// The content flags of a cell hand-over: kind, attributes and slugs.
constexpr int32_t kAllContent = 7;

bool SameBytes(const ZTBuffer &a, const ZTBuffer &b) {
    // Equal sizes are established first, so memcmp stays inside both buffers. Two empty buffers
    // are equal without calling it, as memcmp must not be given null pointers even for zero bytes.
    return a.GetSize() == b.GetSize() && (a.GetSize() == 0 || std::memcmp(a.GetData(), b.GetData(), a.GetSize()) == 0);
}

IIxTabObj *CreateTabObjImpl() {
    return IxTabObjXpImpl::New();
}

int32_t AssignTabObjImpl(IIxTabObj &target, const IIxTabObj &source) {
    return static_cast<IxTabObjXpImpl &>(target).Assign(static_cast<const IxTabObjXpImpl &>(source));
}

int32_t DifferTabObjImpl(const IIxTabObj &a, const IIxTabObj &b) {
    return static_cast<const IxTabObjXpImpl &>(a).IsEqual(static_cast<const IxTabObjXpImpl &>(b)) ? 0 : 1;
}

} // namespace ix_tab_obj_xp_impl

IxTabObjXpImpl::IxTabObjXpImpl() : m_value(*this) {}

// m_value is bound to the new object and not taken from the source; otherwise the copy's stored
// form would read and write the other table.
IxTabObjXpImpl::IxTabObjXpImpl(const IxTabObjXpImpl &other) : IIxTabObj(), m_value(*this) {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

IxTabObjXpImpl::~IxTabObjXpImpl() = default;

IxTabObjXpImpl *IxTabObjXpImpl::New() {
    return new (std::nothrow) IxTabObjXpImpl();
}

int32_t IxTabObjXpImpl::Assign(const IxTabObjXpImpl &other) {
    // Without this test the Clear below would empty the source as well.
    if (this == &other)
        return 0;
    Clear();
    int32_t rc = m_table.Assign(other.m_table);
    // The first error stops this loop and the next one, and what was copied up to then stays in
    // the target.
    for (int32_t i = 0; rc == 0 && i < other.m_stories.GetCount(); ++i)
        rc = m_stories.AddCopy(*other.m_stories.GetItem(i));
    for (int32_t i = 0; rc == 0 && i < other.m_slugs.GetCount(); ++i) {
        auto *slug = new (std::nothrow) ZTBuffer(*other.m_slugs.GetBuffer(i));
        if (!slug)
            return ZTErr::ALLOCERR;
        // The array owns the buffer only once Add has succeeded; until then it has to be freed
        // here.
        rc = m_slugs.Add(slug);
        if (rc != 0)
            delete slug;
    }
    return rc;
}

bool IxTabObjXpImpl::IsEqual(const IxTabObjXpImpl &other) const {
    // Equal counts are needed before the loops, which use one index for both tables. The
    // comparison goes by position, so the same stories in another order make the tables unequal.
    if (!m_table.IsEqual(other.m_table) || m_stories.GetCount() != other.m_stories.GetCount() ||
        m_slugs.GetCount() != other.m_slugs.GetCount())
        return false;
    for (int32_t i = 0; i < m_stories.GetCount(); ++i)
        if (!m_stories.GetItem(i)->Equals(*other.m_stories.GetItem(i)))
            return false;
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i)
        if (!ix_tab_obj_xp_impl::SameBytes(*m_slugs.GetBuffer(i), *other.m_slugs.GetBuffer(i)))
            return false;
    return true;
}

int32_t IxTabObjXpImpl::Clear() {
    m_table.Clear();
    m_stories.SetSize(0);
    m_slugs.SetSize(0);
    return 0;
}

bool IxTabObjXpImpl::IsEmpty() const {
    // Empty means equal to a newly made table. The reference object is built on the first call and
    // shared by later ones.
    static const IxTabObjXpImpl fresh;
    return IsEqual(fresh);
}

// A story with more than one frame runs through several cells. Moving or dropping one of those
// cells would affect text shared with the others, so the Can methods use this as a block.
bool IxTabObjXpImpl::HasLinkedCells() const {
    for (int32_t i = 0; i < m_stories.GetCount(); ++i)
        if (m_stories.GetItem(i)->GetFrames().GetCount() > 1)
            return true;
    return false;
}

// Finds the lowest id from 1 up that no cell of the grid has: with 1, 2 and 4 taken the result is
// 3. Nothing is reserved, so the ref must be set on its cell before the next call, or the same one
// is returned again.
IxUIDRef IxTabObjXpImpl::NewCellRef() const {
    int64_t id = 1;
    for (bool taken = true; taken;) {
        taken = false;
        for (int32_t i = 0; i < m_table.GetCellCount() && !taken; ++i)
            if (m_table.GetCell(i)->GetRef() == IxUIDRef(0, id))
                taken = true;
        if (taken)
            ++id;
    }
    return IxUIDRef(0, id);
}

// Adds an empty story whose only frame is the given ref, which is what makes it the text of that
// cell.
int32_t IxTabObjXpImpl::AppendCellStory(const IxUIDRef &ref) {
    XpStory *story = psys::New<XpStory>();
    if (!story)
        return ZTErr::ALLOCERR;
    int32_t rc = story->GetFrames().Add(ref);
    if (rc == 0)
        rc = m_stories.Add(story);
    // The list takes the story over only when Add succeeds, so both failures end with freeing it
    // here.
    if (rc != 0)
        psys::Delete(story);
    return rc;
}

// Gives -1 both for a position without a cell and for a cell without a story. The first story that
// lists the cell's ref wins.
int32_t IxTabObjXpImpl::GetCellStoryIndex(int32_t column, int32_t row) const {
    const XpTableCell *cell = m_table.GetCellAt(column, row);
    if (!cell)
        return -1;
    for (int32_t i = 0; i < m_stories.GetCount(); ++i)
        if (m_stories.GetItem(i)->GetFrames().Find(cell->GetRef()) >= 0)
            return i;
    return -1;
}

XpStory *IxTabObjXpImpl::FindCellStory(int32_t column, int32_t row) const {
    const int32_t i = GetCellStoryIndex(column, row);
    return i < 0 ? nullptr : m_stories.GetItem(i);
}

// The whole story goes, along with any other frames it lists, so callers make sure beforehand that
// no cells are linked. A null cell or one without a story is no error.
int32_t IxTabObjXpImpl::DeleteStoryOf(const XpTableCell *cell) {
    if (!cell)
        return 0;
    for (int32_t i = 0; i < m_stories.GetCount(); ++i)
        if (m_stories.GetItem(i)->GetFrames().Find(cell->GetRef()) >= 0) {
            // RemoveAt only takes the story out of the list and hands it back, so it is freed here
            // with the counterpart of psys::New.
            psys::Delete(static_cast<XpStory *>(m_stories.RemoveAt(i)));
            return 0;
        }
    return 0;
}

// Replaces the whole table by a fresh grid in which each cell has its own ref and an empty story.
// On an error the half-built table is cleared, so the caller gets either the full grid or an empty
// table.
int32_t IxTabObjXpImpl::Build(int32_t columns, int32_t rows, double columnWidth, double rowHeight) {
    Clear();
    int32_t rc = m_table.Init(columns, rows, columnWidth, rowHeight);
    for (int32_t r = 0; rc == 0 && r < rows; ++r)
        for (int32_t c = 0; rc == 0 && c < columns; ++c) {
            XpTableCell *cell = m_table.GetCellAt(c, r);
            if (!cell)
                continue;
            // The ref is set before the story is made, because NewCellRef looks at the refs
            // already in the grid.
            cell->SetRef(NewCellRef());
            rc = AppendCellStory(cell->GetRef());
        }
    if (rc != 0)
        Clear();
    return rc;
}

// The index plays no part in the answer; DeleteRow tests the range itself.
int32_t IxTabObjXpImpl::CanDeleteRow(int32_t) {
    return HasLinkedCells() ? 0 : 1;
}
int32_t IxTabObjXpImpl::CanDeleteColumn(int32_t) {
    return HasLinkedCells() ? 0 : 1;
}
// A new row needs at least one column to have cells, and a new column at least one row.
int32_t IxTabObjXpImpl::CanInsertRow(int32_t) {
    return m_table.GetColumnCount() > 0 && !HasLinkedCells() ? 1 : 0;
}
int32_t IxTabObjXpImpl::CanInsertColumn(int32_t) {
    return m_table.GetRowCount() > 0 && !HasLinkedCells() ? 1 : 0;
}

// Used before a deletion, when the cell that goes holds the content of an area that reaches beyond
// its row or column. Type, content and text pass to the neighbour that stays.
int32_t IxTabObjXpImpl::HandOverArea(XpTableCell &from, XpTableCell &to) {
    to.SetType(from.GetType());
    const int32_t rc = to.CopyContentFrom(from, ix_tab_obj_xp_impl::kAllContent);
    if (rc != 0)
        return rc;
    XpStory *fromStory = nullptr;
    XpStory *toStory = nullptr;
    for (int32_t i = 0; i < m_stories.GetCount(); ++i) {
        XpStory *story = m_stories.GetItem(i);
        if (!fromStory && story->GetFrames().Find(from.GetRef()) >= 0)
            fromStory = story;
        if (!toStory && story->GetFrames().Find(to.GetRef()) >= 0)
            toStory = story;
    }
    // Only text cells have a use for a story, so the one belonging to the receiving cell is
    // dropped when the content is of another type.
    if (!from.IsTextCell()) {
        if (toStory)
            DeleteStoryOf(&to);
        return 0;
    }
    if (!fromStory)
        return 0;
    // With a story on both sides only the thread is copied, which leaves the receiver's frame list
    // intact. The giver's story is dropped later by the calling method.
    if (toStory)
        return toStory->GetThread().Assign(fromStory->GetThread());
    // The story goes over to the cell that stays: its ref list becomes that cell alone.
    fromStory->GetFrames().SetSize(0);
    // After this the story no longer lists the old cell, so the later DeleteStoryOf for that cell
    // does not find it and the text survives.
    return fromStory->GetFrames().Add(to.GetRef());
}

// The counterpart of HandOverArea after an insertion: the new cell has become the origin of a
// merged area and takes over what the former origin held.
int32_t IxTabObjXpImpl::TakeOverArea(XpTableCell &origin, XpTableCell &former) {
    if (origin.GetType() != former.GetType())
        origin.SetType(former.GetType());
    int32_t rc = origin.CopyContentFrom(former, ix_tab_obj_xp_impl::kAllContent);
    if (rc != 0)
        return rc;
    XpStory *originStory = nullptr;
    XpStory *formerStory = nullptr;
    for (int32_t i = 0; i < m_stories.GetCount(); ++i) {
        XpStory *story = m_stories.GetItem(i);
        if (!originStory && story->GetFrames().Find(origin.GetRef()) >= 0)
            originStory = story;
        if (!formerStory && story->GetFrames().Find(former.GetRef()) >= 0)
            formerStory = story;
    }
    if (!origin.IsTextCell())
        return DeleteStoryOf(&origin);
    // The text moves rather than being doubled: the former origin keeps its story but with an
    // empty thread. It is cleared only after the copy has succeeded.
    if (originStory && formerStory) {
        rc = originStory->GetThread().Assign(formerStory->GetThread());
        if (rc == 0)
            formerStory->GetThread().Clear();
    }
    return rc;
}

int32_t IxTabObjXpImpl::DeleteRow(int32_t row) {
    // A refused or out-of-range row returns 0, the same value as a finished deletion, so ask
    // CanDeleteRow to tell them apart.
    if (!CanDeleteRow(row) || row < 0 || row >= m_table.GetRowCount())
        return 0;
    for (int32_t c = m_table.GetColumnCount() - 1; c >= 0; --c) {
        XpTableCell *q = m_table.GetCellAt(c, row);
        XpTableCell *r = m_table.GetCellAt(c, row + 1);
        // A height above 1 means the area continues below the deleted row. For a cell spanning
        // rows 2 and 3, deleting row 2 passes its content to the cell in row 3. In the last row
        // there is nothing below to receive it.
        if (q && r && q->GetHeight() > 1) {
            const int32_t rc = HandOverArea(*q, *r);
            if (rc != 0)
                return rc;
        }
    }
    // The stories go while the cells are still in the grid, since their refs are needed to find
    // them. This must also come after the hand-over, which reads the texts.
    for (int32_t c = m_table.GetColumnCount() - 1; c >= 0; --c)
        DeleteStoryOf(m_table.GetCellAt(c, row));
    return m_table.DeleteRow(row);
}

// Works like DeleteRow with the axes exchanged: an area wider than one column passes its content
// to the cell on the right before the stories and the column go.
int32_t IxTabObjXpImpl::DeleteColumn(int32_t column) {
    if (!CanDeleteColumn(column) || column < 0 || column >= m_table.GetColumnCount())
        return 0;
    for (int32_t r = m_table.GetRowCount() - 1; r >= 0; --r) {
        XpTableCell *q = m_table.GetCellAt(column, r);
        XpTableCell *next = m_table.GetCellAt(column + 1, r);
        if (q && next && q->GetWidth() > 1) {
            const int32_t rc = HandOverArea(*q, *next);
            if (rc != 0)
                return rc;
        }
    }
    for (int32_t r = m_table.GetRowCount() - 1; r >= 0; --r)
        DeleteStoryOf(m_table.GetCellAt(column, r));
    return m_table.DeleteColumn(column);
}

int32_t IxTabObjXpImpl::InsertRowAt(int32_t row, double height) {
    // An index outside the table means append, so -1 adds a row at the end.
    if (row < 0 || row > m_table.GetRowCount())
        row = m_table.GetRowCount();
    if (!CanInsertRow(row))
        return 0;
    // This has to be noted before the insertion, which changes the row count it is compared with.
    const bool appended = row == m_table.GetRowCount();
    int32_t rc = m_table.InsertRow(row, height);
    for (int32_t c = 0; rc == 0 && c < m_table.GetColumnCount(); ++c) {
        XpTableCell *cell = m_table.GetCellAt(c, row);
        if (!cell)
            continue;
        // Each new cell needs a ref of its own before its story can be tied to it.
        cell->SetRef(NewCellRef());
        rc = AppendCellStory(cell->GetRef());
    }
    for (int32_t c = 0; rc == 0 && !appended && c < m_table.GetColumnCount(); ++c) {
        XpTableCell *q = m_table.GetCellAt(c, row);
        XpTableCell *r = m_table.GetCellAt(c, row + 1);
        // If the row went in at the top of a merged area, the new cell is now the origin and the
        // old one lies a row below. After inserting at row 1, content passes from row 2 to row 1.
        // An appended row has nothing below it and skips this loop.
        if (q && r && q->IsMergeOrigin())
            rc = TakeOverArea(*q, *r);
    }
    return rc;
}

// Follows InsertRowAt with the axes exchanged, including the append for an index out of range;
// here the former origin lies one column to the right.
int32_t IxTabObjXpImpl::InsertColumnAt(int32_t column, double width) {
    if (column < 0 || column > m_table.GetColumnCount())
        column = m_table.GetColumnCount();
    if (!CanInsertColumn(column))
        return 0;
    const bool appended = column == m_table.GetColumnCount();
    int32_t rc = m_table.InsertColumn(column, width);
    for (int32_t r = m_table.GetRowCount() - 1; rc == 0 && r >= 0; --r) {
        XpTableCell *cell = m_table.GetCellAt(column, r);
        if (!cell)
            continue;
        cell->SetRef(NewCellRef());
        rc = AppendCellStory(cell->GetRef());
    }
    for (int32_t r = 0; rc == 0 && !appended && r < m_table.GetRowCount(); ++r) {
        XpTableCell *q = m_table.GetCellAt(column, r);
        XpTableCell *next = m_table.GetCellAt(column + 1, r);
        if (q && next && q->IsMergeOrigin())
            rc = TakeOverArea(*q, *next);
    }
    return rc;
}

int32_t IxTabObjXpImpl::GetCellStory(int32_t column, int32_t row, IxStory &story) {
    // The target is emptied first, so a missing cell, a picture cell or a cell without a story
    // gives an empty result and not the previous text.
    ZTDiscard(story.Clear(), "clearing only empties and returns 0");
    const XpTableCell *cell = m_table.GetCellAt(column, row);
    const XpStory *own = cell && cell->IsTextCell() ? FindCellStory(column, row) : nullptr;
    IxStoryXpImpl *target = IxStoryXpImpl::Of(story);
    if (!own || !target)
        return 0;
    // Only the text: the cell's frame list means nothing outside this table.
    return target->GetStory().GetThread().Assign(own->GetThread());
}

int32_t IxTabObjXpImpl::SetCellStory(int32_t column, int32_t row, const IxStory &story) {
    const XpTableCell *cell = m_table.GetCellAt(column, row);
    const IxStoryXpImpl *source = IxStoryXpImpl::Of(story);
    // A missing cell, one that holds no text, or a story of another kind leaves the table
    // unchanged and returns 0.
    if (!cell || !cell->IsTextCell() || !source)
        return 0;
    // An existing story keeps its frame list and only its thread is replaced, so the tie to the
    // cell holds.
    if (XpStory *own = FindCellStory(column, row))
        return own->GetThread().Assign(source->GetStory().GetThread());
    XpStory *copy = psys::New<XpStory>();
    if (!copy)
        return ZTErr::ALLOCERR;
    int32_t rc = copy->Assign(source->GetStory());
    if (rc == 0) {
        // The copied frames belong to the source. They are replaced by this cell's ref, without
        // which FindCellStory would not find the new story.
        copy->GetFrames().SetSize(0);
        rc = copy->GetFrames().Add(cell->GetRef());
    }
    if (rc == 0)
        rc = m_stories.Add(copy);
    if (rc != 0)
        psys::Delete(copy);
    return rc;
}

// The table's yes or no becomes 1 or 0 here and in the next two queries; the details come back in
// the reference arguments.
int32_t IxTabObjXpImpl::GetMergedColumns(int32_t column, ZTKeyArr &columns) {
    return m_table.GetMergedColumns(column, columns) ? 1 : 0;
}

int32_t IxTabObjXpImpl::GetMergedRows(int32_t row, ZTKeyArr &rows) {
    return m_table.GetMergedRows(row, rows) ? 1 : 0;
}

int32_t IxTabObjXpImpl::GetCellSpan(int32_t column, int32_t row, int32_t &firstColumn, int32_t &firstRow,
                                    int32_t &lastColumn, int32_t &lastRow) {
    return m_table.FindMerge(column, row, firstColumn, firstRow, lastColumn, lastRow) ? 1 : 0;
}

// Both conditions must hold: the grid accepts the area, and no story in the whole table is linked,
// even outside the area.
int32_t IxTabObjXpImpl::CanMergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) {
    return m_table.CanMerge(column, row, columns, rows) && !HasLinkedCells() ? 1 : 0;
}

int32_t IxTabObjXpImpl::MergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) {
    if (!CanMergeCells(column, row, columns, rows))
        return 0;
    const int32_t rc = m_table.Merge(column, row, columns, rows);
    if (rc != 0)
        return rc;
    // The upper left cell keeps its text, while the others lose theirs but keep their stories.
    // Merging 2 columns and 1 row at column 1, row 2 clears the text of column 2, row 2.
    for (int32_t r = row; r < row + rows; ++r)
        for (int32_t c = column; c < column + columns; ++c) {
            if (r == row && c == column)
                continue;
            if (XpStory *story = FindCellStory(c, r))
                story->GetThread().Clear();
        }
    return 0;
}

int32_t IxTabObjXpImpl::CanMoveColumn(int32_t from, int32_t to) {
    return m_table.CanMoveColumn(from, to) && !HasLinkedCells() ? 1 : 0;
}

int32_t IxTabObjXpImpl::MoveColumn(int32_t from, int32_t to, int32_t &newIndex) {
    // Stories need no change, as they are found by ref and not by position. When the move is
    // refused, the result is 0 and newIndex is not written.
    return CanMoveColumn(from, to) ? m_table.MoveColumn(from, to, newIndex) : 0;
}

int32_t IxTabObjXpImpl::CanMoveRow(int32_t from, int32_t to) {
    return m_table.CanMoveRow(from, to) && !HasLinkedCells() ? 1 : 0;
}

int32_t IxTabObjXpImpl::MoveRow(int32_t from, int32_t to, int32_t &newIndex) {
    return CanMoveRow(from, to) ? m_table.MoveRow(from, to, newIndex) : 0;
}

// The type is known only after the bytes have been read, so each buffer is copied into a scratch
// object and parsed. One that cannot be read is passed over; -1 means no match.
int32_t IxTabObjXpImpl::FindSlugIndex(int32_t storageType) const {
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i) {
        IxStorageData data(0);
        data.GetBuffer() = *m_slugs.GetBuffer(i);
        if (data.Read() == 0 && data.GetType() == storageType)
            return i;
    }
    return -1;
}

int32_t IxTabObjXpImpl::GetSlug(IxStorageData &data) {
    // The type set on data by the caller selects the slug, so it must be right before the call.
    // Returns 1 when found and 0 otherwise, with data unchanged on a miss.
    const int32_t i = FindSlugIndex(data.GetType());
    if (i < 0)
        return 0;
    data.GetBuffer() = *m_slugs.GetBuffer(i);
    ZTDiscard(data.Read(), "a slug its class cannot read keeps its members; its bytes are what travels");
    return 1;
}

int32_t IxTabObjXpImpl::SetSlug(IxStorageData &data) {
    // Writing comes first because the table stores the bytes in data's buffer and not its members.
    const int32_t rc = data.Write();
    if (rc != 0)
        return rc;
    const int32_t i = FindSlugIndex(data.GetType());
    // Default data is not stored: setting it removes an existing slug of that type, or does
    // nothing if there is none.
    if (data.IsDefault()) {
        if (i >= 0)
            m_slugs.DeleteAt(i);
        return 0;
    }
    // Replacing the bytes in place avoids a second entry of the same type, of which FindSlugIndex
    // would only return the first.
    if (i >= 0) {
        *m_slugs.GetBuffer(i) = data.GetBuffer();
        return 0;
    }
    auto *slug = new (std::nothrow) ZTBuffer(data.GetBuffer());
    if (!slug)
        return ZTErr::ALLOCERR;
    const int32_t added = m_slugs.Add(slug);
    if (added != 0)
        delete slug;
    return added;
}

// 0 stands for no picture: no cell, a cell of another type, or a picture cell without the slug.
int32_t IxTabObjXpImpl::GetCellImageKey(int32_t column, int32_t row) const {
    const XpTableCell *cell = m_table.GetCellAt(column, row);
    if (!cell || !cell->IsPictureCell())
        return 0;
    IxBldSlug slug;
    return cell->GetSlug(slug) ? slug.GetImageKey() : 0;
}

// The casts in assign and differ are not checked, so these routines must only be given objects
// that create has made.
IxImplFamily<IIxTabObj> IxTabObjXpImplFamily() {
    IxImplFamily<IIxTabObj> family;
    family.create = ix_tab_obj_xp_impl::CreateTabObjImpl;
    family.assign = ix_tab_obj_xp_impl::AssignTabObjImpl;
    family.differ = ix_tab_obj_xp_impl::DifferTabObjImpl;
    return family;
}

IxInlineObjFactory::Routines IxTabObjXpImplInlineRoutines() {
    IxInlineObjFactory::Routines routines;
    routines.create = []() -> IIxInlineObj * { return IxTabObjXpImpl::New(); };
    // Goes through the copy constructor, which cannot report an error: null means that the object
    // itself was not allocated, while a failure during the copying leaves a partial table.
    routines.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
        return new (std::nothrow) IxTabObjXpImpl(static_cast<const IxTabObjXpImpl &>(source));
    };
    routines.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
        return static_cast<const IxTabObjXpImpl &>(a).IsEqual(static_cast<const IxTabObjXpImpl &>(b));
    };
    return routines;
}
