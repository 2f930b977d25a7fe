/*
 * Forwards a multi-column list's model, selection, hit test, drop marking and display settings to
 * the host widget. The one state kept here is the list of models, which grows with each new model
 * and is read by the palette set code to find the views and columns it can configure. Without an
 * implementation the getters return 0, -1 or null.
 */
#include "ix/window/IxListBox.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"

IxListBox::IxListBox(IxWindow *window, int32_t widgetId)
    : IxControl(window, widgetId, -1, -1), m_impl(CreateImpl(this, kIxListBox)) {}

IxListBox::~IxListBox() {
    DestroyImpl(m_impl);
}

void IxListBox::SetListData(MCDataBas2 *model) {
    // Recorded before the host is asked, so the model is listed even when no implementation can
    // show it.
    AddListData(model);
    if (m_impl && Host().setListData)
        Host().setListData(m_impl, model);
}

void IxListBox::AddListData(MCDataBas2 *model) {
    // Registers a model without showing it, so that its columns can be configured before its first
    // use. The check keeps one entry per model however often a caller switches between them. A
    // null model is recorded too; AddListViews in the palette set code skips it.
    if (m_listViews.IndexOf(model) < 0)
        ZTDiscard(m_listViews.Add(model), "the index of the new entry is not needed");
}

MCDataBas2 *IxListBox::GetListData() const {
    return m_impl && Host().getListData ? Host().getListData(m_impl) : nullptr;
}

int32_t IxListBox::GetSelectedCount() const {
    return m_impl && Host().getSelectedCount ? Host().getSelectedCount(m_impl) : 0;
}

int32_t IxListBox::GetSelectedRowAt(int32_t index) const {
    return m_impl && Host().getSelectedRowAt ? Host().getSelectedRowAt(m_impl, index) : -1;
}

void IxListBox::GetSelectedRows(ZTKeyArr &rows) const {
    if (m_impl && Host().getSelectedRows)
        Host().getSelectedRows(m_impl, rows);
}

int32_t IxListBox::GetSelectedRow() const {
    // Reads the whole selection, as one row has to be told from several: rows {4} give 4, while
    // {4, 7} and an empty selection give -1.
    ZTKeyArr rows;
    GetSelectedRows(rows);
    return rows.GetCount() == 1 ? rows.GetAt(0) : -1;
}

int32_t IxListBox::GetCurrentCell(int32_t &row, int32_t &column) const {
    // Preset so that the caller has defined values when no host routine fills them in.
    row = -1;
    column = -1;
    return m_impl && Host().getCurrentCell ? Host().getCurrentCell(m_impl, row, column) : 0;
}

void IxListBox::SelectRow(int32_t row, int32_t select) {
    if (m_impl && Host().selectRow)
        Host().selectRow(m_impl, row, select);
}

void IxListBox::SetSelectedRows(const ZTKeyArr &rows) {
    if (m_impl && Host().setSelectedRows)
        Host().setSelectedRows(m_impl, rows);
}

void IxListBox::SelectAll(int32_t select) {
    if (m_impl && Host().selectAllRows)
        Host().selectAllRows(m_impl, select);
}

int32_t IxListBox::GetRowAtPoint(double x, double y, int32_t raw) const {
    // The raw flag is passed on unchanged; a caller that sets it gets a widget row, the kind of
    // number SetDropRow takes.
    return m_impl && Host().getRowAtPoint ? Host().getRowAtPoint(m_impl, x, y, raw) : -1;
}

int32_t IxListBox::GetDropRow() const {
    return m_impl && Host().getDropRow ? Host().getDropRow(m_impl) : -1;
}

void IxListBox::SetDropRow(int32_t widgetRow, int16_t on) {
    // As the header is widget row 0, the first data row is marked with 1.
    if (m_impl && Host().setDropRow)
        Host().setDropRow(m_impl, widgetRow, on);
}

void IxListBox::SetSelectable(int32_t flag) {
    if (m_impl && Host().setSelectable)
        Host().setSelectable(m_impl, flag);
}

void IxListBox::SetClearOnEmptyClick(int32_t flag) {
    if (m_impl && Host().setClearOnEmptyClick)
        Host().setClearOnEmptyClick(m_impl, flag);
}

void IxListBox::SetRowHeight(int32_t points) {
    if (m_impl && Host().setRowHeight)
        Host().setRowHeight(m_impl, points);
}

int32_t IxListBox::GetFirstRowHeight() const {
    return m_impl && Host().getFirstRowHeight ? Host().getFirstRowHeight(m_impl) : 0;
}

void IxListBox::SetDisplayParams(int32_t singularTextId, int32_t pluralTextId) {
    if (m_impl && Host().setDisplayParams)
        Host().setDisplayParams(m_impl, singularTextId, pluralTextId);
}

void IxListBox::SetOption(int32_t option) {
    if (m_impl && Host().setListOption)
        Host().setListOption(m_impl, option);
}

int32_t IxListBox::GetOption() const {
    return m_impl && Host().getListOption ? Host().getListOption(m_impl) : 0;
}
