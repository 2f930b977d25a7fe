/*
 * Presents a table as a thin handle: nearly every call tests the owned implementation pointer and
 * passes its arguments on unchanged. A few methods add work of their own: Create fills in default
 * sizes, the story calls first compare library kinds, and the merge queries empty the caller's
 * list. Construction, assignment, comparison and a change of kind go through the two slots defined
 * here. The 0 given without implementation looks the same as a 0 from the implementation, so a
 * caller that must tell them apart has to test GetImpl.
 */
#include "ix/objects/IxTabObj.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxStory.h"

ZTHookSlot<IxImplFamily<IIxTabObj>> IxTabObjHostSlot("IxTabObjHostSlot");
ZTHookSlot<IxImplFamily<IIxTabObj>> IxTabObjXPressSlot("IxTabObjXPressSlot");

namespace {

// The two slots share one type, so the compiler does not notice a swap; the order is host, then
// XPress.
IIxTabObj *MakeTabObjImpl(int32_t kind) {
    return IxCreateImpl(kind, IxTabObjHostSlot, IxTabObjXPressSlot);
}

// Gate for the calls that hand a story to the table's implementation. A host table (1) with an
// XPress story (2) gives false. Two handles without implementation give false as well, although
// both report kind 0, because the null tests come before the kinds are compared.
bool SameKind(IIxTabObj *impl, const IxStory &story) {
    return impl && story.GetImpl() && impl->GetLibType() == story.GetLibType();
}

} // namespace

IxTabObj::IxTabObj() : m_impl(MakeTabObjImpl(IxHostKind::GetCurrent())) {}

IxTabObj::IxTabObj(int32_t kind) : m_impl(MakeTabObjImpl(kind)) {}

// The kind comes from the source, so copying an XPress table while the host kind is current still
// asks for an XPress implementation. The contents follow through operator=.
IxTabObj::IxTabObj(const IxTabObj &other) : m_impl(MakeTabObjImpl(other.GetLibType())) {
    *this = other;
}

IxTabObj &IxTabObj::operator=(const IxTabObj &other) {
    // Self-assignment stops here, so IxAssignImpl is not handed the same implementation as source
    // and target.
    if (this != &other)
        ZTDiscard(IxAssignImpl(m_impl, other.m_impl, IxTabObjHostSlot, IxTabObjXPressSlot),
                  "an assignment cannot fail; without the kind's maker the handle stays empty");
    return *this;
}

IxTabObj::~IxTabObj() {
    delete m_impl;
}

int32_t IxTabObj::SetLibType(int32_t kind) {
    return IxSwitchImplKind(m_impl, kind, IxTabObjHostSlot, IxTabObjXPressSlot);
}

int32_t IxTabObj::Clear() {
    return m_impl ? m_impl->Clear() : 0;
}

int32_t IxTabObj::operator!=(const IxTabObj &other) const {
    return IxDifferImpl(m_impl, other.m_impl, IxTabObjHostSlot, IxTabObjXPressSlot);
}

int32_t IxTabObj::GetLibType() const {
    return m_impl ? m_impl->GetLibType() : 0;
}

// Replaces sizes of 0 and then builds. With a default column width of 50, Create(3, 2, 0.0, 20.0)
// ends in Build(3, 2, 50.0, 20.0).
int32_t IxTabObj::Create(int32_t columns, int32_t rows, double columnWidth, double rowHeight) {
    if (!m_impl)
        return 0;
    // The comparison is exact: a negative or very small size is not replaced and reaches Build as
    // given. Width and height are tested separately, so one can be a default while the other is
    // explicit.
    if (columnWidth == 0.0)
        columnWidth = m_impl->GetDefaultColumnWidth();
    if (rowHeight == 0.0)
        rowHeight = m_impl->GetDefaultRowHeight();
    return m_impl->Build(columns, rows, columnWidth, rowHeight);
}

// Same as InsertRowAt. The height goes through as given; a 0 is not turned into the default here,
// unlike in Create.
int32_t IxTabObj::InsertRow(int32_t index, double height) {
    return InsertRowAt(index, height);
}

// Column counterpart of InsertRow, with the width likewise passed on without a default.
int32_t IxTabObj::InsertColumn(int32_t index, double width) {
    return InsertColumnAt(index, width);
}

// A handle without implementation counts as an empty table, hence 1 where the other queries fall
// back to zero or null.
int32_t IxTabObj::IsEmpty() const {
    return m_impl ? m_impl->IsEmpty() : 1;
}

ZTStruct *IxTabObj::GetData() const {
    return m_impl ? m_impl->GetData() : nullptr;
}

double IxTabObj::GetWidth() const {
    return m_impl ? m_impl->GetWidth() : 0.0;
}

double IxTabObj::GetHeight() const {
    return m_impl ? m_impl->GetHeight() : 0.0;
}

double IxTabObj::GetDefaultColumnWidth() const {
    return m_impl ? m_impl->GetDefaultColumnWidth() : 0.0;
}

double IxTabObj::GetDefaultRowHeight() const {
    return m_impl ? m_impl->GetDefaultRowHeight() : 0.0;
}

double IxTabObj::GetColumnWidth(int32_t column) const {
    return m_impl ? m_impl->GetColumnWidth(column) : 0.0;
}

int32_t IxTabObj::SetColumnWidth(int32_t column, double width) {
    return m_impl ? m_impl->SetColumnWidth(column, width) : 0;
}

double IxTabObj::GetRowHeight(int32_t row) const {
    return m_impl ? m_impl->GetRowHeight(row) : 0.0;
}

int32_t IxTabObj::SetRowHeight(int32_t row, double height) {
    return m_impl ? m_impl->SetRowHeight(row, height) : 0;
}

// Takes the sizes literally; callers that want 0 to mean the default go through Create.
int32_t IxTabObj::Build(int32_t columns, int32_t rows, double columnWidth, double rowHeight) {
    return m_impl ? m_impl->Build(columns, rows, columnWidth, rowHeight) : 0;
}

int32_t IxTabObj::GetRowCount() const {
    return m_impl ? m_impl->GetRowCount() : 0;
}

// The Can... queries answer 0 without implementation, which reads as a refusal, so a caller that
// asks before it edits stops there.
int32_t IxTabObj::CanInsertRow(int32_t position) const {
    return m_impl ? m_impl->CanInsertRow(position) : 0;
}

int32_t IxTabObj::DeleteRow(int32_t row) {
    return m_impl ? m_impl->DeleteRow(row) : 0;
}

int32_t IxTabObj::CanDeleteRow(int32_t row) const {
    return m_impl ? m_impl->CanDeleteRow(row) : 0;
}

int32_t IxTabObj::InsertRowAt(int32_t row, double height) {
    return m_impl ? m_impl->InsertRowAt(row, height) : 0;
}

int32_t IxTabObj::GetColumnCount() const {
    return m_impl ? m_impl->GetColumnCount() : 0;
}

int32_t IxTabObj::CanInsertColumn(int32_t position) const {
    return m_impl ? m_impl->CanInsertColumn(position) : 0;
}

int32_t IxTabObj::DeleteColumn(int32_t column) {
    return m_impl ? m_impl->DeleteColumn(column) : 0;
}

int32_t IxTabObj::CanDeleteColumn(int32_t column) const {
    return m_impl ? m_impl->CanDeleteColumn(column) : 0;
}

int32_t IxTabObj::InsertColumnAt(int32_t column, double width) {
    return m_impl ? m_impl->InsertColumnAt(column, width) : 0;
}

// The cell methods take the column before the row. Both are int32_t, so a swapped pair compiles
// and addresses another cell.
int32_t IxTabObj::GetCellType(int32_t column, int32_t row) const {
    return m_impl ? m_impl->GetCellType(column, row) : 0;
}

// The kinds are checked before the implementation sees the story, so on a mismatch the caller's
// story keeps its former contents.
int32_t IxTabObj::GetCellStory(int32_t column, int32_t row, IxStory &story) const {
    return SameKind(m_impl, story) ? m_impl->GetCellStory(column, row, story) : 0;
}

// Applies the same gate as GetCellStory; on a mismatch the table's cell is not touched.
int32_t IxTabObj::SetCellStory(int32_t column, int32_t row, const IxStory &story) {
    return SameKind(m_impl, story) ? m_impl->SetCellStory(column, row, story) : 0;
}

int32_t IxTabObj::IsCellFree(int32_t column, int32_t row) const {
    return m_impl ? m_impl->IsCellFree(column, row) : 0;
}

// The list is freed before the pointer test, so entries from an earlier query do not survive even
// when there is no implementation to fill it.
int32_t IxTabObj::GetMergedColumns(int32_t column, ZTKeyArr &columns) const {
    columns.FreeBlock();
    return m_impl ? m_impl->GetMergedColumns(column, columns) : 0;
}

int32_t IxTabObj::GetMergedRows(int32_t row, ZTKeyArr &rows) const {
    rows.FreeBlock();
    return m_impl ? m_impl->GetMergedRows(row, rows) : 0;
}

// Without implementation the four outputs are not written, so the caller should read them after a
// call only if it initialized them or knows that the handle has an implementation.
int32_t IxTabObj::GetCellSpan(int32_t column, int32_t row, int32_t &firstColumn, int32_t &firstRow, int32_t &lastColumn,
                              int32_t &lastRow) const {
    return m_impl ? m_impl->GetCellSpan(column, row, firstColumn, firstRow, lastColumn, lastRow) : 0;
}

int32_t IxTabObj::CanMergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) const {
    return m_impl ? m_impl->CanMergeCells(column, row, columns, rows) : 0;
}

int32_t IxTabObj::MergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) {
    return m_impl ? m_impl->MergeCells(column, row, columns, rows) : 0;
}

int32_t IxTabObj::UnmergeCell(int32_t column, int32_t row) {
    return m_impl ? m_impl->UnmergeCell(column, row) : 0;
}

int32_t IxTabObj::CanMoveColumn(int32_t from, int32_t to) const {
    return m_impl ? m_impl->CanMoveColumn(from, to) : 0;
}

// newIndex is likewise left unwritten without implementation; MoveRow behaves the same.
int32_t IxTabObj::MoveColumn(int32_t from, int32_t to, int32_t &newIndex) {
    return m_impl ? m_impl->MoveColumn(from, to, newIndex) : 0;
}

int32_t IxTabObj::CanMoveRow(int32_t from, int32_t to) const {
    return m_impl ? m_impl->CanMoveRow(from, to) : 0;
}

int32_t IxTabObj::MoveRow(int32_t from, int32_t to, int32_t &newIndex) {
    return m_impl ? m_impl->MoveRow(from, to, newIndex) : 0;
}

int32_t IxTabObj::GetSlug(IxStorageData &data) const {
    return m_impl ? m_impl->GetSlug(data) : 0;
}

// The data is a non-const reference in this direction too, so a caller cannot count on it being
// unchanged afterwards.
int32_t IxTabObj::SetSlug(IxStorageData &data) {
    return m_impl ? m_impl->SetSlug(data) : 0;
}
