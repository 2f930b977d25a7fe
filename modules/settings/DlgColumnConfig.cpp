/*
 * Copies the target list's columns into rows, lets the user edit them in a grid and writes them
 * back on OK. InitControls fills the rows, cell edits, the colour button and the moves change
 * m_rows, and WriteBack hands them to the target and, in palette-set mode, their visibility to the
 * view. A grid row's key is its index in m_rows, so a change of order rebuilds the grid through
 * SetArrays. Modified records an edit; it enables OK and decides whether OK writes. Setup has to
 * run before CreateControls, which passes the mode on to the grid data.
 */
#include "modules/settings/DlgColumnConfig.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "ix/objects/IxRgbColor.h"
#include "base/core/misc/ZTColourDialog.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <cstdio>
#include <new>

namespace dlg_column_config {

// Puts 6 into the high half and the id into the low 16 bits, so the id must stay below 65536: 1724
// gives 393216 + 1724 = 394940.
constexpr int32_t Label(int32_t id) {
    return (6 << 16) | id;
}
constexpr int32_t kWhite = 255;

// White stands for "no colour": such a row shows no swatch and its colour name is choice 0.
bool IsWhite(const ColumnConfigListData::Row &row) {
    return row.red == kWhite && row.green == kWhite && row.blue == kWhite;
}

ZTWString ColorText(const ColumnConfigListData::Row &row) {
    // Three 16-bit values of up to five digits need 33 characters, so 64 bytes cannot overflow. A
    // row of 255, 128, 0 reads "<R = 255, G = 128, B = 0>".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "<R = %d, G = %d, B = %d>", row.red, row.green, row.blue);
    ZTWString out;
    // The text is plain ASCII, so widening each char gives the right UTF-16 unit.
    for (const char *c = buffer; *c; ++c)
        out.AppendChar(static_cast<char16_t>(*c));
    return out;
}

} // namespace dlg_column_config

using namespace dlg_column_config;

ColumnConfigListData::ColumnConfigListData() : MCInplData2(-1) {
    // Control and Shift pick several columns, which move and hide together.
    m_cellClickOption = 1;
    // One rectangle and its renderer serve all rows. If either allocation fails, m_swatchRender
    // stays null and GetCellGraphic draws no swatch; the grid works without it.
    m_swatch = new (std::nothrow) IxPrimitiveRect(10, 10);
    if (m_swatch) {
        m_swatch->SetForeColor(IxRgbColor(0, 0, 0));
        m_swatch->SetBackColor(IxRgbColor(1, 1, 1));
        m_swatchRender = new (std::nothrow) IxPrimitiveRender(m_swatch);
    }
}

ColumnConfigListData::~ColumnConfigListData() {
    // The renderer was built on the rectangle, so it goes first.
    delete m_swatchRender;
    delete m_swatch;
}

int32_t ColumnConfigListData::GetCellChoices(int32_t columnId, int32_t rowKey, LBArray2 &choices, int32_t &current) {
    if (const int32_t rc = MCInplData2::GetCellChoices(columnId, rowKey, choices, current))
        return rc;
    if (columnId != kColorName || rowKey < 0 || rowKey >= static_cast<int32_t>(m_rows.size()))
        return 0;
    const Row &row = m_rows[static_cast<size_t>(rowKey)];
    // Choice 0 is the entry from m_colorNames. A row with a colour gets a second entry, key 1,
    // naming that colour, and it is the current one; a white row has just the first.
    current = 0;
    if (IsWhite(row))
        return 0;
    current = 1;
    return choices.Add(ColorText(row), 1);
}

void ColumnConfigListData::OnCellButton(int32_t columnId, int32_t rowKey) {
    if (columnId != kColor || rowKey < 0 || rowKey >= static_cast<int32_t>(m_rows.size()))
        return;
    Row &row = m_rows[static_cast<size_t>(rowKey)];
    int16_t red = 0, green = 0, blue = 0;
    // A cancelled chooser leaves the row, its text and Modified as they were.
    if (!ChooseRgbColour(row.red, row.green, row.blue, red, green, blue))
        return;
    // Has to compare before the row takes the new values; confirming the same colour does not
    // count as an edit.
    if (red != row.red || green != row.green || blue != row.blue)
        Modified = 1;
    row.red = static_cast<uint16_t>(red);
    row.green = static_cast<uint16_t>(green);
    row.blue = static_cast<uint16_t>(blue);
    // The chosen colour is named also when it is white.
    if (const int32_t rc = StoreCellText(kColorName, rowKey, ColorText(row)))
        IxErrorAlert(rc);
    RedrawView();
}

ZTCellRenderer2 *ColumnConfigListData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    if (columnId != kColor || rowKey < 0 || rowKey >= static_cast<int32_t>(m_rows.size()) || !m_swatchRender)
        return nullptr;
    const Row &row = m_rows[static_cast<size_t>(rowKey)];
    if (IsWhite(row))
        return nullptr;
    // The shared swatch is resized and recoloured for the row on each call, so the returned
    // renderer shows this row only until the next call. The channels are scaled from 0-255 to 0-1:
    // 128 becomes about 0.5.
    m_swatch->SetFrame(ZTRealRect(0, 0, GetColumnWidth(kColor), 10));
    m_swatch->SetBackColor(IxRgbColor(row.red / 255.0, row.green / 255.0, row.blue / 255.0));
    return m_swatchRender;
}

int32_t ColumnConfigListData::MoveRows(int32_t target, const ZTKeyArr &dragged) {
    // Marking the rows in a flag per index drops duplicate and out-of-range keys and makes the
    // dragged rows keep their grid order, whatever the order in the key array.
    std::vector<bool> chosen(m_rows.size(), false);
    for (int32_t i = 0; i < dragged.GetCount(); ++i)
        if (dragged.GetAt(i) >= 0 && dragged.GetAt(i) < static_cast<int32_t>(m_rows.size()))
            chosen[static_cast<size_t>(dragged.GetAt(i))] = true;
    std::vector<Row> before, moved, after;
    // Target counts positions before the move. With A B C D, dragging A onto 3 gives before = B C,
    // moved = A, after = D, hence B C A D with row 2 selected.
    for (size_t i = 0; i < m_rows.size(); ++i)
        (chosen[i] ? moved : static_cast<int32_t>(i) < target ? before : after).push_back(m_rows[i]);
    if (moved.empty())
        return 0;
    std::vector<int32_t> selected;
    for (size_t i = 0; i < moved.size(); ++i)
        selected.push_back(static_cast<int32_t>(before.size() + i));
    before.insert(before.end(), moved.begin(), moved.end());
    before.insert(before.end(), after.begin(), after.end());
    return ShowRows(before, selected);
}

int32_t ColumnConfigListData::ShowRows(const std::vector<Row> &rows, const std::vector<int32_t> &selected) {
    // SetArrays numbers the rows afresh, so the selection must be given in new indices and set
    // only after it.
    if (const int32_t rc = SetArrays(rows))
        return rc;
    ZTKeyArr now;
    for (const int32_t row : selected)
        if (const int32_t rc = now.Add(row))
            return rc;
    if (MCListBas2 *control = GetListControl()) {
        control->Redraw();
        if (const int32_t rc = control->SetSelection(now))
            return rc;
    }
    // SetArrays leaves Modified alone because it also does the first filling; a reordering has to
    // set it here.
    Modified = 1;
    return 0;
}

ZTWString ColumnConfigListData::Text(int32_t textId) const {
    ZTWString out;
    if (ZTTextHandler *texts = ZTGetApplicationTextHandler())
        ZTDiscard(texts->GetText(textId, out), "a missing text leaves the choice unnamed");
    return out;
}

int32_t ColumnConfigListData::SetColumns() {
    // Each entry pairs a choice key with a text id. The keys are what SetCellChoice receives:
    // visibility 0 hides, alignment 0 to 2 is the flag value minus 1, colour 0 is white and filter
    // mode 0 means no filter.
    const struct {
        LBArray2 *list;
        std::initializer_list<std::pair<int32_t, int32_t>> entries;
    } lists[] = {
        {&m_visibility, {{0, 3}, {1, 2}}},
        {&m_alignment, {{0, 19}, {1, 21}, {2, 20}}},
        {&m_colorNames, {{0, 6}}},
        {&m_filterModes, {{0, 6}, {1, 1414}, {2, 1415}, {3, 1416}, {4, 1417}}},
    };
    for (const auto &l : lists) {
        l.list->Clear();
        for (const auto &[key, text] : l.entries)
            if (const int32_t rc = l.list->Add(Text(Label(text)), key))
                return rc;
    }
    const struct {
        int32_t id;
        int32_t title;
        int32_t flags;
        int16_t width;
        int32_t editor;
        const LBArray2 *choices;
    } columns[] = {
        {kTitle, 1724, 0x209, 150, kShowOnly, nullptr},
        {kVisible, 1725, 0x209, 50, kChoiceList, &m_visibility},
        {kAlignment, 1726, 0x209, 50, kChoiceList, &m_alignment},
        {kColor, 1727, 0x219, 50, kButton, nullptr},
        {kColorName, 1743, 0x209, 100, kChoiceList, &m_colorNames},
        {kFilterMode, 1759, 0x209, 100, kChoiceList, &m_filterModes},
        {kFilter, 1760, 0x209, 100, kTextField, nullptr},
    };
    for (const auto &c : columns) {
        // A column that is already there is not added twice, so the method can run again; its
        // editor is set anew and the choice lists were emptied above.
        if (GetColumnPosition(c.id) < 0)
            if (const int32_t rc = AddColumnWithTextId(c.id, c.flags, Label(c.title), c.width, 0, -1))
                return rc;
        if (c.editor != kShowOnly)
            if (const int32_t rc = SetColumnEditor(c.id, c.editor, 1, -1, nullptr, c.choices, nullptr, nullptr))
                return rc;
        // A perspective decides the columns' visibility only.
        if (m_paletteSetMode != 0 && c.id == kVisible)
            break;
    }
    return 0;
}

int32_t ColumnConfigListData::SetArrays(const std::vector<Row> &rows) {
    ClearAllRows();
    m_rows = rows;
    int32_t rc = 0;
    // The index becomes the row key, which the other methods use to reach into m_rows. The first
    // error stops the loop through rc, and the steps after it are skipped.
    for (int32_t i = 0; rc == 0 && i < static_cast<int32_t>(m_rows.size()); ++i) {
        const Row &row = m_rows[static_cast<size_t>(i)];
        rc = AddRow(i);
        if (rc == 0)
            rc = StoreCellText(kTitle, i, row.title);
        if (rc == 0)
            rc = StoreCellChoice(kVisible, i, (row.flags & kHidden) ? 0 : 1);
        // These cells belong to columns that SetColumns does not create in palette-set mode.
        if (m_paletteSetMode != 0)
            continue;
        const int32_t alignment = row.flags & 3;
        // Alignment 0 means none is set and shows an empty cell; otherwise the choice is one less,
        // so flag value 3 (centred) shows choice 2.
        if (rc == 0)
            rc = alignment == 0 ? StoreCellText(kAlignment, i, ZTWString()) : StoreCellChoice(kAlignment, i, alignment - 1);
        if (rc == 0)
            rc = IsWhite(row) ? StoreCellChoice(kColorName, i, 0) : StoreCellText(kColorName, i, ColorText(row));
        if (rc == 0)
            rc = StoreCellChoice(kFilterMode, i, row.filterMode);
        if (rc == 0)
            rc = StoreCellText(kFilter, i, row.filter);
    }
    // A half-filled grid is emptied again, while m_rows keeps the new rows.
    if (rc != 0)
        ClearAllRows();
    RedrawView();
    return rc;
}

int32_t ColumnConfigListData::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    if (rowKey < 0 || rowKey >= static_cast<int32_t>(m_rows.size()))
        return 0;
    // The base class goes first; if it fails, the row and Modified stay unchanged.
    if (const int32_t rc = MCInplData2::SetCellChoice(columnId, rowKey, index))
        return rc;
    Row &row = m_rows[static_cast<size_t>(rowKey)];
    switch (columnId) {
    // Flags 0x209 become 0x20D when choice 0 hides the column, and 0x209 again when choice 1 shows
    // it.
    case kVisible:
        // A change keeps only the low 16 bits of the flags.
        row.flags = (row.flags & 0xFFFB) | (index == 0 ? kHidden : 0);
        break;
    case kAlignment:
        // Choice 2 turns 0x209 into 0x208 | 3 = 0x20B; a choice outside 0 to 2 clears the
        // alignment bits.
        row.flags = (row.flags & 0xFFFC) | (index >= 0 && index <= 2 ? index + 1 : 0);
        break;
    case kColorName:
        // Choice 1 is the row's own colour, so there is nothing to store.
        if (index == 0)
            row.red = row.green = row.blue = kWhite;
        break;
    case kFilterMode:
        row.filterMode = index;
        // Without a filter mode the filter text has no use, so it is cleared in the row and in the
        // cell.
        if (index == 0) {
            row.filter = ZTWString();
            ZTDiscard(StoreCellText(kFilter, rowKey, ZTWString()), "the row exists");
        }
        break;
    default:
        return 0;
    }
    Modified = 1;
    return 0;
}

int32_t ColumnConfigListData::SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    if (const int32_t rc = MCInplData2::SetCellText(columnId, rowKey, text))
        return rc;
    // The filter is the only free text kept in the row; the colour name's text is derived from the
    // colour values.
    if (columnId == kFilter && rowKey >= 0 && rowKey < static_cast<int32_t>(m_rows.size())) {
        m_rows[static_cast<size_t>(rowKey)].filter = text;
        Modified = 1;
    }
    return 0;
}

void ColumnConfigListData::GetSelectedRows(ZTKeyArr &rows) const {
    // The result is emptied first, so a missing control or a failed query leaves an empty
    // selection.
    rows.CopyFrom(ZTKeyArr());
    MCListBas2 *control = GetListControl();
    if (!control)
        return;
    ZTKeyArr selected;
    if (control->GetSelection(selected) != 0)
        return;
    std::vector<int32_t> sorted;
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        if (selected.GetAt(i) >= 0 && selected.GetAt(i) < static_cast<int32_t>(m_rows.size()))
            sorted.push_back(selected.GetAt(i));
    // CanMoveUp, CanMoveDown and Move rely on ascending order: the first entry is the topmost row,
    // the last the lowest.
    std::sort(sorted.begin(), sorted.end());
    for (const int32_t row : sorted)
        ZTDiscard(rows.Add(row), "a shorter selection moves fewer rows");
}

int32_t ColumnConfigListData::CanMoveUp() const {
    ZTKeyArr rows;
    GetSelectedRows(rows);
    // The selection moves as a whole or not at all: with rows 0 and 2 selected, row 0 has no place
    // above it, so row 2 stays too.
    return rows.GetCount() > 0 && rows.GetAt(0) != 0 ? 1 : 0;
}

int32_t ColumnConfigListData::CanMoveDown() const {
    ZTKeyArr rows;
    GetSelectedRows(rows);
    // Mirrors CanMoveUp at the other end: of 5 rows, a selection of 1 and 4 cannot go down.
    return rows.GetCount() > 0 && rows.GetAt(rows.GetCount() - 1) != static_cast<int32_t>(m_rows.size()) - 1 ? 1 : 0;
}

int32_t ColumnConfigListData::Move(int32_t step) {
    ZTKeyArr selected;
    GetSelectedRows(selected);
    if (selected.GetCount() == 0 || (step < 0 ? !CanMoveUp() : !CanMoveDown()))
        return 0;
    // Works on a copy, as ShowRows replaces m_rows and the grid together.
    std::vector<Row> rows = m_rows;
    std::vector<int32_t> moved;
    const int32_t count = selected.GetCount();
    for (int32_t n = 0; n < count; ++n) {
        // Up from the first selected row, down from the last.
        const int32_t r = selected.GetAt(step < 0 ? n : count - 1 - n);
        // The order of the swaps keeps a block together. A B C D with 1 and 2 selected, going up:
        // swapping 1 with 0 gives B A C D, then 2 with 1 gives B C A D. Starting from row 2 would
        // end in C A B D.
        std::swap(rows[static_cast<size_t>(r)], rows[static_cast<size_t>(r + step)]);
        moved.push_back(r + step);
    }
    // Moving down collects the new indices from the bottom up, so they are sorted for the
    // selection.
    std::sort(moved.begin(), moved.end());
    return ShowRows(rows, moved);
}

int32_t ColumnConfigListData::MoveUp() {
    return Move(-1);
}

int32_t ColumnConfigListData::MoveDown() {
    return Move(1);
}

int32_t ColumnConfigListData::IsRowVisible(int32_t row) const {
    return row >= 0 && row < static_cast<int32_t>(m_rows.size()) && !(m_rows[static_cast<size_t>(row)].flags & kHidden)
               ? 1
               : 0;
}

void ColumnConfigListData::SetRowVisible(int32_t row, int32_t visible) {
    // Goes through SetCellChoice so that the cell, the flags and Modified change together.
    ZTDiscard(SetCellChoice(kVisible, row, visible ? 1 : 0), "a row outside the grid changes nothing");
}

// --- The dialog ---

DlgColumnConfig::DlgColumnConfig() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgColumnConfig::~DlgColumnConfig() {
    // The grid must let go of the data before it is deleted. A null m_grid means that creation
    // failed, and then InitControls never attached the data.
    if (m_grid)
        m_grid->SetListData(nullptr);
    delete m_data;
}

// Only stores the pointers, so target and view must outlive their use in InitControls and OnOk.
void DlgColumnConfig::Setup(MCDataBas2 *target, IxViewConfig *view, int32_t paletteSetMode) {
    m_target = target;
    m_view = view;
    m_paletteSetMode = paletteSetMode;
    if (paletteSetMode != 0)
        SetTitle(GetTextById(kPaletteSetTitleTextId));
}

void DlgColumnConfig::CreateControls() {
    m_grid = new (std::nothrow) IxListBox(this, view_column_config::kGrid);
    m_data = new (std::nothrow) ColumnConfigListData;
    m_visible = new (std::nothrow) IxCheckBox(this, view_column_config::kColumnVisible, (261 << 16) | 5);
    auto *up = m_up = new (std::nothrow) IxImageButton(this, view_column_config::kMoveUp, -1, 23350);
    auto *down = m_down = new (std::nothrow) IxImageButton(this, view_column_config::kMoveDown, -1, 23355);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    // The allocations do not throw, so one test covers them all before any control is used.
    int32_t rc = m_grid && m_data && m_visible && up && down && ok && cancel ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_grid});
    if (rc == 0) {
        // The mode has to be known before SetColumns, which picks the columns by it.
        m_data->SetPaletteSetMode(m_paletteSetMode);
        rc = m_data->SetColumns();
    }
    if (rc == 0) {
        for (IxControl *control : {static_cast<IxControl *>(up), static_cast<IxControl *>(down),
                                   static_cast<IxControl *>(m_visible)})
            control->SetFrameBinding(kIxBindBottom);
        ok->SetFrameBinding(kIxBindRight | kIxBindBottom);
        cancel->SetFrameBinding(kIxBindRight | kIxBindBottom);
        rc = AttachControls({up, down, m_visible, ok, cancel});
    }
    if (rc != 0) {
        // A null grid marks the failed dialog. The other handlers test m_grid alone, since a grid
        // that is still set implies that m_data and m_visible exist.
        m_grid = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgColumnConfig::GetSizeLimits() {
    m_minWidth = 500;
    m_minHeight = 300;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgColumnConfig::OnResize(int32_t width, int32_t height) {
    if (!m_grid)
        return;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_grid->GetFrame(left, top, right, bottom);
    // Top left stays put, with 15 units kept free on the right and 45 below for the controls: 800
    // by 500 puts the grid's right edge at 785 and its bottom at 455.
    m_grid->SetFrame(left, top, width - 15, height - 45);
}

void DlgColumnConfig::InitControls() {
    if (!m_grid || !m_target)
        return;
    m_grid->SetListData(m_data);
    std::vector<ColumnConfigListData::Row> rows;
    // Only the id is looked up by position; everything else is asked by id, which is also how
    // WriteBack finds the column again.
    for (int32_t i = 0; i < m_target->GetColumnCount(); ++i) {
        ColumnConfigListData::Row row;
        row.id = m_target->GetColumnIdAt(i);
        row.key = m_target->GetColumnPaletteId(row.id);
        row.title = m_target->GetColumnTitle(row.id);
        row.flags = m_target->GetColumnFlags(row.id);
        row.filterMode = m_target->GetColumnFilterMode(row.id);
        row.filter = m_target->GetColumnFilter(row.id);
        int16_t red = 0, green = 0, blue = 0;
        m_target->GetColumnColor(row.id, red, green, blue);
        row.red = static_cast<uint16_t>(red);
        row.green = static_cast<uint16_t>(green);
        row.blue = static_cast<uint16_t>(blue);
        // Columns the perspective hides cannot be configured outside it.
        if (m_paletteSetMode == 0 && row.key != -1 && m_view && m_view->IsActionVisible(row.key) == 0)
            continue;
        rows.push_back(row);
    }
    if (const int32_t rc = m_data->SetArrays(rows))
        IxErrorAlert(rc);
    // Palette-set mode does not write the order back, so the move buttons are hidden.
    if (m_paletteSetMode != 0 && m_up && m_down) {
        m_up->Show(0);
        m_down->Show(0);
    }
    UpdateControls();
}

void DlgColumnConfig::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_grid)
        return;
    int32_t rc = 0;
    ZTKeyArr selected;
    m_data->GetSelectedRows(selected);
    if (widgetId == view_column_config::kGrid && event == 1) {
        // For a mixed selection the box is checked as soon as one selected row is visible.
        int32_t anyVisible = 0;
        for (int32_t i = 0; i < selected.GetCount(); ++i)
            anyVisible = anyVisible || m_data->IsRowVisible(selected.GetAt(i));
        m_visible->SetChecked(anyVisible ? 1 : 0);
    } else if (widgetId == view_column_config::kMoveUp) {
        rc = m_data->MoveUp();
    } else if (widgetId == view_column_config::kMoveDown) {
        rc = m_data->MoveDown();
    } else if (widgetId == view_column_config::kColumnVisible) {
        // All selected rows take the box's state, so a mixed selection becomes uniform; the grid
        // is redrawn once, after the loop.
        for (int32_t i = 0; i < selected.GetCount(); ++i)
            m_data->SetRowVisible(selected.GetAt(i), m_visible->IsChecked());
        m_data->RedrawView();
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // A move or an edit can change what is possible next, so the buttons are brought up to date
    // after every event.
    UpdateControls();
}

void DlgColumnConfig::UpdateControls() {
    if (!m_grid)
        return;
    ZTKeyArr selected;
    m_data->GetSelectedRows(selected);
    EnableControl(view_column_config::kMoveUp, m_data->CanMoveUp());
    EnableControl(view_column_config::kMoveDown, m_data->CanMoveDown());
    EnableControl(view_column_config::kColumnVisible, selected.GetCount() > 0 ? 1 : 0);
    // OK stays disabled until something has been edited; SetArrays does not set Modified, so the
    // first filling leaves it off.
    EnableControl(GetOkButtonId(), m_data->Modified ? 1 : 0);
}

int32_t DlgColumnConfig::WriteBack(const std::vector<ColumnConfigListData::Row> &rows, MCDataBas2 &target,
                                   IxViewConfig *view, int32_t paletteSetMode) {
    // Columns are written one by one, so an error from the view leaves the earlier ones changed.
    for (const ColumnConfigListData::Row &row : rows) {
        target.SetColumnTitle(row.id, row.title, -1);
        target.SetColumnFlags(row.id, row.flags);
        target.SetColumnColor(row.id, row.red, row.green, row.blue);
        target.SetColumnFilter(row.id, row.filterMode, row.filter);
        if (paletteSetMode != 0 && view && row.key != -1)
            if (const int32_t rc =
                    view->SetActionVisible(row.key, (row.flags & ColumnConfigListData::kHidden) ? 0 : 1))
                return rc;
    }
    if (paletteSetMode != 0)
        return 0;
    // The configured columns take the first places in the grid's order.
    for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j) {
        // Looked up anew each time, because earlier moves shift the columns. Target A B C D with
        // rows C, A: C moves from 2 to 0, giving C A B D, then A is already at 1. Columns without
        // a row end up behind; a column the target no longer has is skipped.
        const int32_t at = target.GetColumnPosition(rows[static_cast<size_t>(j)].id);
        if (at >= 0 && at != j)
            if (const int32_t rc = target.MoveColumn(at, j))
                return rc;
    }
    // Reached only when every move succeeded, and only outside palette-set mode.
    target.ColumnsChanged();
    return 0;
}

void DlgColumnConfig::OnOk() {
    // Without an edit nothing is written and the dialog just closes. After a failed write the
    // return skips the base handler, and Modified stays set, so OK can be pressed again.
    if (m_grid && m_target && m_data->Modified)
        if (const int32_t rc = WriteBack(m_data->GetArrays(), *m_target, m_view, m_paletteSetMode)) {
            IxErrorAlert(rc);
            return;
        }
    IxDialog::OnOk();
}
