/*
 * Carries selection and repaint requests to the provider, with controlRows and notify both passed
 * as 0. RowsRemoved works out a new selection and leaves it to SetSelection, which does nothing
 * when the set of rows is unchanged. Reload and Redraw share Relaid and differ only in whether the
 * selection is cleared first.
 */
#include "host/ui/listbox/InListBox.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/ui/listbox/InListBoxDataProvider.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

int32_t InListBox::GetSelectedCount() {
    return m_provider ? m_provider->GetSelectedCount(0) : 0;
}

// The result is in rows, which is emptied first; the return value is 0 on both paths and is no
// count.
int32_t InListBox::GetSelection(ZTKeyArr &rows) {
    rows.FreeBlock();
    if (!m_provider)
        return 0;
    const int32_t n = m_provider->GetSelectedCount(0);
    for (int32_t i = 0; i < n; ++i)
        ZTDiscard(rows.AddUnique(m_provider->GetSelectedRow(i, 0)), "without memory a selected row is not listed");
    return 0;
}

// Gives -1 for no selection and -2 for several rows. A count other than 0 implies a provider, so
// the last line needs no test.
int32_t InListBox::GetSingleSelection() {
    const int32_t n = GetSelectedCount();
    if (n == 0)
        return -1;
    return n > 1 ? -2 : m_provider->GetSelectedRow(0, 0);
}

int32_t InListBox::SetSelection(const ZTKeyArr &rows) {
    if (!m_provider)
        return 0;
    ZTKeyArr current;
    (void)GetSelection(current);
    // Compared as sets, in both directions: with 1, 2, 3 selected and 1, 2 asked for, the first
    // loop finds nothing and the second finds 3.
    bool differ = false;
    for (int32_t i = 0; i < rows.GetCount() && !differ; ++i)
        differ = current.Find(rows.GetAt(i)) < 0;
    for (int32_t i = 0; i < current.GetCount() && !differ; ++i)
        differ = rows.Find(current.GetAt(i)) < 0;
    if (!differ)
        return 0;
    m_provider->ClearSelection(0);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        m_provider->SelectRow(rows.GetAt(i), 0, 1, 0);
    if (rows.GetCount() > 0) {
        m_provider->Relayout();
        m_provider->ScrollRowsIntoView(rows.GetAt(0), rows.GetAt(rows.GetCount() - 1), 0);
    }
    return 0;
}

void InListBox::SelectRow(int32_t row) {
    if (!m_provider)
        return;
    m_provider->ClearSelection(0);
    if (row < 0)
        return;
    m_provider->SelectRow(row, 0, 1, 0);
    m_provider->Relayout();
    m_provider->ScrollRowsIntoView(row, row, 0);
}

void InListBox::RowsRemoved(const ZTKeyArr &rows) {
    if (!m_provider || rows.GetCount() == 0)
        return;
    ZTKeyArr current, kept;
    (void)GetSelection(current);
    bool touched = false;
    for (int32_t i = 0; i < current.GetCount(); ++i) {
        const int32_t row = current.GetAt(i);
        if (rows.Find(row) >= 0) {
            touched = true;
            continue;
        }
        // The indexes are those from before the removal. With 2, 5, 7 selected and 3, 5 removed, 2
        // stays, 5 goes and 7 becomes 5. A duplicate in rows would be counted twice.
        int32_t below = 0;
        for (int32_t k = 0; k < rows.GetCount(); ++k)
            if (rows.GetAt(k) < row)
                ++below;
        touched = touched || below > 0;
        (void)kept.Add(row - below);
    }
    if (touched)
        (void)SetSelection(kept);
}

void InListBox::RowRemoved(int32_t row) {
    ZTKeyArr one;
    (void)one.Add(row);
    RowsRemoved(one);
}

void InListBox::Relaid(int32_t clear) {
    if (!m_provider)
        return;
    if (clear)
        m_provider->ClearSelection(0);
    // The selection is already cleared by now; only layout, repaint and count text depend on the
    // attached flag.
    if (!m_provider->IsAttached())
        return;
    InterfacePtr<IControlView> view(m_provider, IControlView::kDefaultIID);
    if (view) {
        m_provider->Layout(view->GetFrame());
        view->Invalidate();
    }
    m_provider->UpdateRowCountText();
}

void InListBox::Reload() {
    Relaid(1);
}

void InListBox::Redraw() {
    Relaid(0);
}
