/*
 * Keeps the cell texts and choice keys of a list in memory, together with the editor descriptions
 * that decide how a cell is edited, shown and compared. Each row key has a record with two tables
 * by column id, one for stored cells and one for cell editors; column editors sit in a separate
 * table and serve as the fallback. Row keys are also kept by MCData2, so adding and removing rows
 * must reach both sides. Writes go through StoredCell, which creates a cell on first use, and then
 * tell the list control which row changed. Sorting reads the same texts back and compares them as
 * dates, numbers or text, depending on the editor kind.
 */
#include "base/core/list/MCInplData2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTSortAlgo.h"
#include "base/core/list/EditFormat.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/list/_MCICellData2.h"
#include "base/core/list/_MCIColDesc2.h"
#include "base/core/list/_MCIRowData2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"

#include <new>

namespace mc_inpl_data2 {

// This and the next three are tests for EditorWith: each tells whether a description carries one
// particular feature.
bool HasChoices(const _MCIColDesc2 &d) {
    return d.HasChoices();
}
bool HasButtonText(const _MCIColDesc2 &d) {
    return d.m_buttonText.GetLength() > 0;
}
bool HasGraphic(const _MCIColDesc2 &d) {
    return d.m_graphic != nullptr;
}
bool HasFormat(const _MCIColDesc2 &d) {
    return !d.m_format.IsEmpty();
}

// A text that parses to a null date counts as unreadable, so CompareRows falls back to comparing
// texts.
bool ReadDate(const ZTWString &text, ZTDatum &out) {
    return out.SetText(ZTWStringToUTF8(text).GetText()) == 0 && !out.IsNull();
}

bool ReadNumber(const ZTWString &text, ZTNumber &out) {
    return out.SetTextA(ZTWStringToUTF8(text).GetText()) == 0;
}

} // namespace mc_inpl_data2

MCInplData2::MCInplData2(int32_t listId) : MCData2(listId), m_columnEditors(31), m_rowData(101) {}

MCInplData2::~MCInplData2() = default;

_MCIRowData2 *MCInplData2::FindRow(int32_t rowKey) const {
    return static_cast<_MCIRowData2 *>(m_rowData.Find(rowKey));
}

_MCIColDesc2 *MCInplData2::GetColumnDescription(int32_t columnId) const {
    return static_cast<_MCIColDesc2 *>(m_columnEditors.Find(columnId));
}

// Looks only at the cell's own editor; null covers both an unknown row and a cell without one.
_MCIColDesc2 *MCInplData2::GetCellDescription(int32_t columnId, int32_t rowKey) const {
    const _MCIRowData2 *row = FindRow(rowKey);
    return row ? static_cast<_MCIColDesc2 *>(row->m_editors.Find(columnId)) : nullptr;
}

// Falls back feature by feature: a cell editor with a button text but no choices supplies the
// text, while the choices still come from the column. The column's description is returned
// untested and may be null, so callers check the feature again.
_MCIColDesc2 *MCInplData2::EditorWith(int32_t columnId, int32_t rowKey, bool (*has)(const _MCIColDesc2 &)) const {
    _MCIColDesc2 *cell = GetCellDescription(columnId, rowKey);
    if (cell && has(*cell))
        return cell;
    return GetColumnDescription(columnId);
}

int32_t MCInplData2::GetCellChoiceKey(int32_t columnId, int32_t rowKey) const {
    const _MCIRowData2 *row = FindRow(rowKey);
    const auto *cell = row ? static_cast<const _MCICellData2 *>(row->m_cells.Find(columnId)) : nullptr;
    return cell ? cell->m_choiceKey : 0;
}

// Reading never creates a cell; an unknown row or a cell not yet written gives an empty text.
ZTWString MCInplData2::GetCellText(int32_t columnId, int32_t rowKey) {
    const _MCIRowData2 *row = FindRow(rowKey);
    const auto *cell = row ? static_cast<const _MCICellData2 *>(row->m_cells.Find(columnId)) : nullptr;
    return cell ? cell->m_text : ZTWString();
}

// The pointer leads into the stored description, so it must not be kept beyond the removal of the
// row or a new editor for the cell.
const EditFormat *MCInplData2::GetCellFormat(int32_t columnId, int32_t rowKey) {
    const _MCIColDesc2 *d = EditorWith(columnId, rowKey, mc_inpl_data2::HasFormat);
    return d && !d->m_format.IsEmpty() ? &d->m_format : nullptr;
}

// Unlike the getters built on EditorWith, this takes kind, flags and limit from one description as
// a whole: the cell's if there is one, else the column's. With neither, the cell is show-only with
// flags 1 and limit -1.
int32_t MCInplData2::GetCellEditor(int32_t columnId, int32_t rowKey, int32_t &editFlags, int32_t &limit) {
    const _MCIColDesc2 *d = GetCellDescription(columnId, rowKey);
    if (!d)
        d = GetColumnDescription(columnId);
    editFlags = d ? d->m_editFlags : 1;
    limit = d ? d->m_limit : -1;
    return d ? d->m_kind : kShowOnly;
}

// Answers with the edit flags and not the kind, so a cell without any editor still yields 1.
int32_t MCInplData2::IsCellEditable(int32_t columnId, int32_t rowKey) {
    int32_t flags = 1, limit = -1;
    (void)GetCellEditor(columnId, rowKey, flags, limit);
    return flags;
}

// Fills the caller's list with a copy, or empties it when there are no choices. The current index
// stays -1 unless the cell's value is found in the list.
int32_t MCInplData2::GetCellChoices(int32_t columnId, int32_t rowKey, LBArray2 &choices, int32_t &current) {
    current = -1;
    const _MCIColDesc2 *d = EditorWith(columnId, rowKey, mc_inpl_data2::HasChoices);
    if (!d || !d->HasChoices()) {
        choices.Clear();
        return 0;
    }
    if (const int32_t rc = choices.CopyFrom(*d->m_choices))
        return rc;
    const _MCIRowData2 *row = FindRow(rowKey);
    const auto *cell = row ? static_cast<const _MCICellData2 *>(row->m_cells.Find(columnId)) : nullptr;
    if (!cell)
        return 0;
    // The stored key decides first; the text is tried only when the list does not have that key.
    current = choices.FindKey(cell->m_choiceKey);
    if (current < 0)
        current = choices.FindText(cell->m_text);
    return 0;
}

ZTWString MCInplData2::GetButtonText(int32_t columnId, int32_t rowKey) {
    const _MCIColDesc2 *d = EditorWith(columnId, rowKey, mc_inpl_data2::HasButtonText);
    return d && d->m_buttonText.GetLength() > 0 ? d->m_buttonText : ZTWString(u"...");
}

ZTCellRenderer2 *MCInplData2::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    const _MCIColDesc2 *d = EditorWith(columnId, rowKey, mc_inpl_data2::HasGraphic);
    return d ? d->m_graphic : nullptr;
}

int32_t MCInplData2::SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    return StoreCellText(columnId, rowKey, text);
}

// The index refers to the list GetCellChoices copies out, but what gets stored is the key found
// there. An index out of range stores nothing and returns 0.
int32_t MCInplData2::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    const _MCIColDesc2 *d = EditorWith(columnId, rowKey, mc_inpl_data2::HasChoices);
    if (!d || !d->HasChoices() || index < 0 || index >= d->m_choices->GetCount())
        return 0;
    return StoreCellChoice(columnId, rowKey, d->m_choices->GetKeyAt(index));
}

// The record goes in first and is taken out again if MCData2 refuses the key, so a failed call
// leaves no record behind.
int32_t MCInplData2::AddRow(int32_t key) {
    if (FindRow(key))
        return ZTErr::HSH_DUPKEY;
    auto *row = new (std::nothrow) _MCIRowData2(key);
    if (!row)
        return ZTErr::ALLOCERR;
    // A row the table did not accept is still owned here and deleted directly; after a successful
    // insert only RemoveObject may drop it.
    if (const int32_t rc = m_rowData.Insert(row)) {
        delete row;
        return rc;
    }
    const int32_t rc = MCData2::AddRow(key);
    if (rc)
        m_rowData.RemoveObject(row);
    return rc;
}

int32_t MCInplData2::RemoveRow(int32_t key) {
    if (_MCIRowData2 *row = FindRow(key))
        m_rowData.RemoveObject(row);
    return MCData2::RemoveRow(key);
}

// Unknown or repeated keys are skipped on this side, because FindRow no longer finds them; the
// result is that of MCData2.
int32_t MCInplData2::RemoveRows(const ZTKeyArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (_MCIRowData2 *row = FindRow(keys.GetAt(i)))
            m_rowData.RemoveObject(row);
    return MCData2::RemoveRows(keys);
}

// Cell editors go with their row records, while the column editors stay for rows added later.
void MCInplData2::ClearAllRows() {
    m_rowData.Clear();
    ClearRows();
}

// Serves both the column table and a row's own table. An existing description is overwritten in
// full, so arguments left null reset the button text, choices, graphic and format.
int32_t MCInplData2::PutEditor(ZTHashTable &editors, int32_t columnId, int32_t kind, int32_t editFlags, int32_t limit,
                               const char16_t *buttonText, const LBArray2 *choices, ZTCellRenderer2 *graphic,
                               const EditFormat *format) {
    // The choices are copied before anything stored is touched, so running out of memory leaves an
    // existing description as it was.
    LBArray2 *copy = nullptr;
    if (choices) {
        copy = new (std::nothrow) LBArray2();
        if (!copy)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = copy->CopyFrom(*choices)) {
            delete copy;
            return rc;
        }
    }
    auto *d = static_cast<_MCIColDesc2 *>(editors.Find(columnId));
    if (!d) {
        d = new (std::nothrow) _MCIColDesc2(columnId);
        if (!d) {
            delete copy;
            return ZTErr::ALLOCERR;
        }
        if (const int32_t rc = editors.Insert(d)) {
            delete d;
            delete copy;
            return rc;
        }
    }
    d->m_kind = kind;
    d->m_editFlags = editFlags;
    d->m_limit = limit;
    d->m_buttonText = ZTWString(buttonText ? buttonText : u"");
    // The old list is freed only now that its copy exists, so a caller may even pass in the list
    // this description already holds.
    delete d->m_choices;
    d->m_choices = copy;
    // Kept as the given pointer and not copied, unlike the choices, so the graphic has to stay
    // alive as long as the description refers to it.
    d->m_graphic = graphic;
    d->m_format = format ? *format : EditFormat();
    // The flag is only raised here: replacing an editor by a show-only one does not lower it,
    // since other cells may still have editors.
    if (kind != kShowOnly)
        m_hasEditors = 1;
    return 0;
}

int32_t MCInplData2::SetColumnEditor(int32_t columnId, int32_t kind, int32_t editFlags, int32_t limit,
                                     const char16_t *buttonText, const LBArray2 *choices, ZTCellRenderer2 *graphic,
                                     const EditFormat *format) {
    return PutEditor(m_columnEditors, columnId, kind, editFlags, limit, buttonText, choices, graphic, format);
}

int32_t MCInplData2::SetCellEditor(int32_t columnId, int32_t rowKey, int32_t kind, int32_t editFlags, int32_t limit,
                                   const char16_t *buttonText, const LBArray2 *choices, ZTCellRenderer2 *graphic,
                                   const EditFormat *format) {
    // The row must have been added already; its record holds the cell editors, and an unknown key
    // gives ERR_SUBSYS.
    _MCIRowData2 *row = FindRow(rowKey);
    if (!row)
        return ZTErr::ERR_SUBSYS;
    return PutEditor(row->m_editors, columnId, kind, editFlags, limit, buttonText, choices, graphic, format);
}

// The control counts rows by index, so the key is translated first.
void MCInplData2::TellRowChanged(int32_t rowKey) {
    if (m_listControl)
        m_listControl->RowChanged(GetRowIndex(rowKey));
}

// Finds the cell or creates an empty one, so callers can write to it after a return of 0. The
// table owns a new cell once the insert succeeds.
int32_t MCInplData2::StoredCell(int32_t columnId, int32_t rowKey, _MCICellData2 *&cell) {
    _MCIRowData2 *row = FindRow(rowKey);
    if (!row)
        return ZTErr::ERR_SUBSYS;
    cell = static_cast<_MCICellData2 *>(row->m_cells.Find(columnId));
    if (cell)
        return 0;
    cell = new (std::nothrow) _MCICellData2(columnId);
    if (!cell)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = row->m_cells.Insert(cell)) {
        delete cell;
        // The caller's pointer is cleared so that it does not lead to the deleted cell.
        cell = nullptr;
        return rc;
    }
    return 0;
}

int32_t MCInplData2::StoreCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    _MCICellData2 *cell = nullptr;
    if (const int32_t rc = StoredCell(columnId, rowKey, cell))
        return rc;
    cell->m_text = text;
    TellRowChanged(rowKey);
    return 0;
}

// Keeps key and text together: with a choice of key 5 and text Blue, storing 5 gives the cell the
// text Blue. A key the list does not have is stored all the same, with an empty text.
int32_t MCInplData2::StoreCellChoice(int32_t columnId, int32_t rowKey, int32_t choiceKey) {
    _MCICellData2 *cell = nullptr;
    if (const int32_t rc = StoredCell(columnId, rowKey, cell))
        return rc;
    cell->m_choiceKey = choiceKey;
    const _MCIColDesc2 *d = EditorWith(columnId, rowKey, mc_inpl_data2::HasChoices);
    const int32_t at = d && d->HasChoices() ? d->m_choices->FindKey(choiceKey) : -1;
    // The text is copied into the cell, so reading and sorting need no lookup, and a later change
    // of the choices does not alter it.
    cell->m_text = at >= 0 ? *d->m_choices->GetTextAt(at) : ZTWString();
    TellRowChanged(rowKey);
    return 0;
}

int32_t MCInplData2::CompareRows(int32_t columnId, int32_t rowKeyA, int32_t rowKeyB) {
    int32_t flags = 0, limit = 0;
    const int32_t kindA = GetCellEditor(columnId, rowKeyA, flags, limit);
    const int32_t kindB = GetCellEditor(columnId, rowKeyB, flags, limit);
    // Two cells with different editor kinds have no common way to be read, so they are compared as
    // text fields.
    const int32_t kind = kindA == kindB ? kindA : kTextField;
    const ZTWString a = GetCellText(columnId, rowKeyA);
    const ZTWString b = GetCellText(columnId, rowKeyB);
    const int32_t byText = a.Compare(b);
    // An empty text is no date or number, so such a pair is settled by text before any parsing.
    if (a.GetLength() == 0 || b.GetLength() == 0)
        return byText;
    if (kind == kDateField || kind == kButton) {
        ZTDatum x, y;
        // Both texts have to parse, otherwise the pair falls back to the text order. The same
        // holds for numbers below, where 9 comes before 10.
        if (mc_inpl_data2::ReadDate(a, x) && mc_inpl_data2::ReadDate(b, y))
            return x.Compare(y);
    } else if (kind == kCheckBox || kind == kChoiceList || kind == kNumberShowOnly) {
        ZTNumber x, y;
        if (mc_inpl_data2::ReadNumber(a, x) && mc_inpl_data2::ReadNumber(b, y))
            return x.Compare(y);
    }
    return byText;
}

// Reorders the given keys in place; a list that is not sortable, has fewer than two rows or has no
// columns is left as it is.
void MCInplData2::SortRows(ZTKeyArr &rows) {
    if (!m_sortable || rows.GetCount() < 2 || GetColumnCount() == 0)
        return;
    int32_t column = 0;
    if (m_sortColumn >= 0 && m_sortColumn < GetColumnCount()) {
        column = GetColumnIdAt(m_sortColumn);
    } else {
        // Without a valid sort position the first column that allows sorting is used: if only
        // position 0 is flagged not sortable, position 1 is taken. The last column stands in when
        // none allows it.
        column = GetColumnIdAt(GetColumnCount() - 1);
        for (int32_t p = 0; p < GetColumnCount(); ++p)
            if ((GetColumnFlags(GetColumnIdAt(p)) & kColumnNotSortable) == 0) {
                column = GetColumnIdAt(p);
                break;
            }
    }
    // Descending order turns the sign of each comparison, so equal rows still compare as 0.
    const int32_t sign = m_sortDescending ? -1 : 1;
    ZTSortAlgo::HeapSort(
        rows.GetCount(), [&](int32_t x, int32_t y) { return sign * CompareRows(column, rows.GetAt(x), rows.GetAt(y)); },
        [&](int32_t x, int32_t y) {
            // The sort works on positions, so both callbacks read the keys from rows anew and see
            // the swaps already made.
            const int32_t key = rows.GetAt(x);
            rows.SetAt(x, rows.GetAt(y));
            rows.SetAt(y, key);
        });
}
