/*
 * Stores a list box's model and settings and copies them to the widget's data provider, which is
 * looked up again for each operation. The setters for the model, click behaviour and row height
 * store the value first and forward it if a provider exists; Init later pushes the whole stored
 * state through SyncToWidget. Selection is not stored here: queries and commands go straight to
 * the provider. In the other direction, HandleChange turns the provider's change ids into window
 * events or opens the context menu.
 */
#include "host/ui/controls/IxListBoxImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCDataBas2.h"
#include "host/core/InUIUtils.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxContextMenu.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace {

// The list box's change ids and the window events they become.
struct ChangeEvent {
    int32_t change;
    int32_t event;
};
// HandleChange searches this table from the top and passes the second number to the window. The
// context click is left out on purpose: it opens a menu instead of becoming an event, so
// HandleChange tests for it after the table.
constexpr ChangeEvent kEvents[] = {
    {IInListBoxDataProvider::kSelectionChanged, 1}, {IInListBoxDataProvider::kCellValueTaken, 2},
    {IInListBoxDataProvider::kEditingEnded, 3},     {IInListBoxDataProvider::kButtonPressed, 4},
    {IInListBoxDataProvider::kDoubleClicked, 5},    {IInListBoxDataProvider::kColumnMoved, 6},
    {IInListBoxDataProvider::kSortChanged, 7},      {IInListBoxDataProvider::kRowsMoved, 8}};

} // namespace

InterfacePtr<IInListBoxDataProvider> IxListBoxImpl::Provider() const {
    InterfacePtr<IControlView> widget = GetWidget();
    return InterfacePtr<IInListBoxDataProvider>(widget.get(), IInListBoxDataProvider::kDefaultIID);
}

int32_t IxListBoxImpl::Attach() {
    AddListener(inid::kProtocolListBox, GetWidgetId());
    return 0;
}

IxControl *IxListBoxImpl::GetControl() const {
    return m_owner;
}

void IxListBoxImpl::Init() {
    IxControlImpl::Init();
    SyncToWidget();
}

// The provider lets go of the model, but m_model stays set, so a later Init hands the same model
// over again.
void IxListBoxImpl::Detach() {
    if (InterfacePtr<IInListBoxDataProvider> p = Provider())
        p->SetListData(nullptr);
}

// The test for a model belongs here because RefreshColumnTitles uses m_model without checking it.
void IxListBoxImpl::RefreshTexts() {
    if (m_model)
        RefreshColumnTitles();
}

// Goes by position and asks for the column id at each one, since titles are stored by id. A title
// id of -1 marks a column without a translatable title, whose text is left alone. The id is passed
// back together with the new text.
void IxListBoxImpl::RefreshColumnTitles() {
    for (int32_t p = 0; p < m_model->GetColumnCount(); ++p) {
        const int32_t column = m_model->GetColumnIdAt(p);
        const int32_t textId = m_model->GetColumnTitleId(column);
        if (textId != -1)
            m_model->SetColumnTitle(column, TextOfId(textId), textId);
    }
}

// Titles are resolved before the model is handed over, so the provider receives current ones. A
// count text id of -1 becomes an empty string, and a null model is passed on as null.
void IxListBoxImpl::SyncToWidget() {
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    if (!p)
        return;
    const ZTWString singular = m_singular != -1 ? TextOfId(m_singular) : ZTWString();
    const ZTWString plural = m_plural != -1 ? TextOfId(m_plural) : ZTWString();
    if (m_model)
        RefreshColumnTitles();
    p->SetListData(m_model);
    p->SetClickSelects(m_selectable);
    p->SetEmptyClickClears(m_clearOnEmptyClick);
    p->SetRowCountTexts(singular, plural);
    p->SetRowHeight(double(m_rowHeight));
}

void IxListBoxImpl::SetListData(MCDataBas2 *model) {
    // The outgoing model is told that it has no list control any more before the pointer is
    // replaced. It is dereferenced here, so it must still exist when its successor, or null, is
    // set.
    if (m_model)
        m_model->SetListControl(nullptr);
    m_model = model;
    SyncToWidget();
}

int32_t IxListBoxImpl::GetSelectedCount() const {
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    return p ? p->GetSelectedCount(0) : 0;
}

int32_t IxListBoxImpl::GetSelectedRowAt(int32_t index) const {
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    return p ? p->GetSelectedRow(index, 0) : -1;
}

void IxListBoxImpl::GetSelectedRows(ZTKeyArr &rows) const {
    // Emptied before the provider is looked up, so the caller gets an empty array and not old rows
    // when there is no provider.
    rows.FreeBlock();
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    if (!p)
        return;
    const int32_t n = p->GetSelectedCount(0);
    for (int32_t i = 0; i < n; ++i)
        (void)rows.Add(p->GetSelectedRow(i, 0));
}

int32_t IxListBoxImpl::GetCurrentCell(int32_t &row, int32_t &column) const {
    // Both outputs are set before anything can fail; without a provider the caller gets 0 and the
    // cell -1, -1.
    row = -1;
    column = -1;
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    return p && p->GetCurrentCell(row, column) ? 1 : 0;
}

// Scrolling comes last, after the layout has been renewed. Deselecting a row scrolls to it as
// well.
void IxListBoxImpl::SelectRow(int32_t row, int32_t select) {
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    if (!p)
        return;
    p->SelectRow(row, 0, select, 0);
    p->Relayout();
    p->ScrollRowsIntoView(row, row, 0);
}

void IxListBoxImpl::SetSelectedRows(const ZTKeyArr &rows) {
    // A copy is needed because the provider's selection shrinks during the loop. With rows 2, 5
    // and 7 selected, removing index 0 would move 5 to index 0, and reading index 1 next would
    // give 7 and miss 5.
    ZTKeyArr current;
    GetSelectedRows(current);
    for (int32_t i = 0; i < current.GetCount(); ++i)
        SelectRow(current.GetAt(i), 0);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        SelectRow(rows.GetAt(i), 1);
}

void IxListBoxImpl::SelectAll(int32_t select) {
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    if (!p)
        return;
    if (select) {
        if (!m_model)
            return;
        // The provider counts the header as a row, while the range is in model rows with both ends
        // included. With 11 provider rows and a header, n is 10 and rows 0 to 9 are selected; with
        // a header alone n is 0 and nothing happens.
        const int32_t n = p->GetRowCount() - (m_model->HasHeaderRow() ? 1 : 0);
        if (n > 0)
            p->SelectRowRange(0, n - 1, 0, select, 0);
        return;
    }
    // Clearing works without a model. It goes to the provider directly, which avoids the layout
    // and scrolling that SelectRow would do for each row.
    ZTKeyArr current;
    GetSelectedRows(current);
    for (int32_t i = 0; i < current.GetCount(); ++i)
        p->SelectRow(current.GetAt(i), 0, 0, 0);
}

// The point is in the widget's own coordinates; the hit test takes its window's.
int32_t IxListBoxImpl::GetRowAtPoint(double x, double y, int32_t raw) const {
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    InterfacePtr<IControlView> widget = GetWidget();
    if (!p || !widget)
        return -1;
    const PMRect frame = widget->GetFrame();
    int32_t row = -1, column = -1;
    PMRect rect;
    (void)p->CellFromPoint(PMPoint(x + frame.Left(), y + frame.Top()), row, column, rect);
    if (row == -1 || raw)
        return row;
    MCDataBas2 *model = p->GetListData();
    const int32_t count = model ? model->GetRowCount() : 0;
    if (count <= 0)
        return -1;
    // Gives row - 1, capped at the last model row. With a count of 10, row 3 gives 2, while rows
    // 10 and 12 both give 9. Row 0 gives -1, the same answer as for a point on no cell.
    return row < count ? row - 1 : count - 1;
}

int32_t IxListBoxImpl::GetDropRow() const {
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    return p ? p->GetDropRow() : -1;
}

void IxListBoxImpl::SetDropRow(int32_t row, int16_t on) {
    if (InterfacePtr<IInListBoxDataProvider> p = Provider())
        p->SetDropTarget(row, on);
}

void IxListBoxImpl::SetSelectable(int32_t flag) {
    m_selectable = flag;
    if (InterfacePtr<IInListBoxDataProvider> p = Provider())
        p->SetClickSelects(flag);
}

void IxListBoxImpl::SetClearOnEmptyClick(int32_t flag) {
    m_clearOnEmptyClick = flag;
    if (InterfacePtr<IInListBoxDataProvider> p = Provider())
        p->SetEmptyClickClears(flag);
}

void IxListBoxImpl::SetRowHeight(int32_t points) {
    m_rowHeight = points;
    if (InterfacePtr<IInListBoxDataProvider> p = Provider())
        p->SetRowHeight(double(points));
}

// Asks the provider for the height of row 0 instead of returning m_rowHeight, and cuts off the
// fraction: 20.75 gives 20.
int32_t IxListBoxImpl::GetFirstRowHeight() const {
    InterfacePtr<IInListBoxDataProvider> p = Provider();
    return p ? int32_t(p->GetRowHeight(0)) : 0;
}

// Returns 1 for a change that was dealt with and 0 for one that was not.
int32_t IxListBoxImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != inid::kProtocolListBox)
        return 0;
    for (const ChangeEvent &e : kEvents) {
        if (e.change == param.GetChangeId()) {
            NotifyWindow(GetWidgetId(), e.event);
            return 1;
        }
    }
    if (param.GetChangeId() == IInListBoxDataProvider::kContextClick) {
        RunContextMenu();
        return 1;
    }
    return 0;
}

void IxListBoxImpl::RunContextMenu() {
    IxWindow *window = GetWindow();
    IxWindowImpl *impl = window ? window->GetImpl() : nullptr;
    IxPlugin *plugin = IxPlugin::Get();
    if (!impl || !plugin)
        return;
    IxContextMenu menu;
    if (!impl->BuildContextMenu(GetWidgetId(), menu))
        return;
    ZTKeyArr ids;
    LBArray2 entries;
    // Fills ids and entries together; a result other than 0 means that no menu is shown.
    if (menu.Build(plugin->GetPaletteSetConfig(), ids, entries) != 0)
        return;
    const int32_t chosen = InUIUtils::ShowPopupMenu(m_owner, entries);
    // A negative result means that nothing was chosen. The ids go along with the chosen index so
    // that the window can tell which item it stands for.
    if (chosen >= 0)
        impl->OnContextMenuItem(GetWidgetId(), chosen, ids);
}
