// In-place cell editing: the editor panel beside the list box is moved over the cell, the editor
// that suits the cell's kind is filled from the model, and its value is written back.
#include "base/core/container/LBArray2.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InTextUtils.h"
#include "host/ui/listbox/InListBoxDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_list_box_editing {

// The model's check texts: "1" on, "0" off.
ZTWString CheckText(int32_t on) {
    return on ? ZTWString(u"1") : ZTWString(u"0");
}

// Returns null when the panel offers no IPanelControlData or has no such child, so callers must
// test the result before they use it directly.
IControlView *EditorIn(IControlView *panel, WidgetID id) {
    InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
    return children ? children->FindWidget(id, 9999) : nullptr;
}

// Maps the cell kind reported by the model to the one widget that edits it: 1 and 4 share the edit
// box, 2 takes the check box, 3 the drop-down and 5 the button. For an unlisted kind the result is
// kInvalidWidgetID, and BeginCellEditing returns for such a kind before it shows anything.
WidgetID EditorOf(int32_t kind) {
    switch (kind) {
    case 1:
    case 4:
        return inid::kWidgetEditBox;
    case 2:
        return inid::kWidgetCheckBox;
    case 3:
        return inid::kWidgetDropDown;
    case 5:
        return inid::kWidgetButton;
    default:
        return kInvalidWidgetID;
    }
}

void SetEditorText(IControlView *editor, const ZTWString &text) {
    InterfacePtr<ITextControlData> data(editor, ITextControlData::kDefaultIID);
    if (!data)
        return;
    PMString host = InTextUtils::ToPMString(text);
    // Cell text is data, so it is marked untranslatable to keep the host from looking it up as a
    // string key.
    host.SetTranslatable(false);
    data->SetString(host, 1, 0, 1);
}

ZTWString GetEditorText(IControlView *editor) {
    InterfacePtr<ITextControlData> data(editor, ITextControlData::kDefaultIID);
    return data ? InTextUtils::ToWString(data->GetString()) : ZTWString();
}

int32_t GetCheck(IControlView *editor) {
    InterfacePtr<ITriStateControlData> data(editor, ITriStateControlData::kDefaultIID);
    // A missing check box reads as off, so the caller still gets 0 or 1, the two states CheckText
    // turns into model text.
    return data && data->IsSelected() ? 1 : 0;
}

void SetCheck(IControlView *editor, int32_t on) {
    InterfacePtr<ITriStateControlData> data(editor, ITriStateControlData::kDefaultIID);
    if (!data)
        return;
    if (on)
        data->Select(1, 0);
    else
        data->Deselect(1, 0);
}

// Gives -1 without a list, the same value ModelChoice gives for a model without choices; the two
// then compare equal and nothing is written back.
int32_t GetChoice(IControlView *editor) {
    InterfacePtr<IListSelection> data(editor, IListSelection::kDefaultIID);
    return data ? data->GetSelected() : -1;
}

void SetChoice(IControlView *editor, int32_t index) {
    InterfacePtr<IListSelection> data(editor, IListSelection::kDefaultIID);
    if (data)
        data->Select(index, 1, 0);
}

// Fetches the whole choice list only to learn the current index; the list itself is dropped on
// return.
int32_t ModelChoice(MCDataBas2 &model, int32_t id, int32_t key) {
    LBArray2 choices;
    int32_t current = -1;
    ZTDiscard(model.GetCellChoices(id, key, choices, current), "a model without choices leaves the current one at -1");
    return current;
}

// Hides every editor kind rather than just the last one used: cells of different kinds share the
// panel, and a leftover editor would stay visible in it with the new one.
void HideEditors(IControlView *panel) {
    for (WidgetID id : {inid::kWidgetEditBox, inid::kWidgetDropDown, inid::kWidgetCheckBox, inid::kWidgetButton}) {
        if (IControlView *editor = EditorIn(panel, id)) {
            editor->Hide();
            editor->Disable(0);
        }
    }
}

} // namespace in_list_box_editing

using namespace in_list_box_editing;

// Goes up to the parent and searches there, since the panel is not a child of the list box. The
// panel is returned only if it offers IPanelControlData itself, because the callers go on to look
// for editors inside it.
IControlView *InListBoxDataProvider::FindEditorPanel() {
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    InterfacePtr<IPanelControlData> parent(link ? link->GetParent() : nullptr, IPanelControlData::kDefaultIID);
    IControlView *panel = parent ? parent->FindWidget(inid::kWidgetEditorPanel, 9999) : nullptr;
    InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
    return children ? panel : nullptr;
}

// Translates a position in the control into the model's terms: the column position becomes a
// column id, and the row passes through ModelRow before its key is read. It reads m_model without
// a test, so m_model must be set even where the caller was handed a model as an argument.
int32_t InListBoxDataProvider::CellKind(int32_t row, int32_t column, int32_t &columnId, int32_t &rowKey,
                                        int32_t &limit) {
    columnId = m_model->GetColumnIdAt(column);
    rowKey = m_model->GetRowKey(ModelRow(row));
    int32_t flags = 0;
    // Stays -1 unless the model sets a limit; BeginCellEditing applies only values of 0 or more.
    limit = -1;
    return m_model->GetCellEditor(columnId, rowKey, flags, limit);
}

// Reads the value from the model, remembers it for a revert, computes the rectangle, and only then
// places the panel and fills the editor. The returns for an unknown kind or an empty rectangle
// come before the panel is touched, so in those cases nothing changes on screen.
void InListBoxDataProvider::BeginCellEditing(IEvent *, int32_t row, int32_t col, MCDataBas2 *model) {
    if (!model)
        return;
    int32_t id = 0, key = 0, limit = -1;
    const int32_t kind = CellKind(row, col, id, key, limit);
    IControlView *panel = FindEditorPanel();
    if (!panel)
        return;
    ZTWString text;
    int32_t check = 0, chosen = -1;
    LBArray2 choices;
    switch (kind) {
    case 5:
        text = model->GetButtonText(id, key);
        break;
    case 2:
        check = MCDataBas2::IsCheckText(model->GetCellText(id, key));
        text = model->GetButtonText(id, key);
        break;
    case 1:
    case 4:
        text = model->GetCellText(id, key);
        break;
    case 3:
        ZTDiscard(model->GetCellChoices(id, key, choices, chosen),
                  "a model without choices leaves none; the first is taken");
        // An index outside the list falls back to the first entry: with three choices, both -1 and
        // 3 become 0.
        if (chosen < 0 || chosen >= choices.GetCount())
            chosen = 0;
        if (choices.GetCount() > 0)
            text = *choices.GetTextAt(chosen);
        break;
    default:
        return;
    }
    // CloseCellEditor compares with these when it is asked to revert, so they must be taken before
    // the user can change anything. The check stays 0 and the choice -1 for kinds that do not use
    // them.
    m_valueBefore = text;
    m_choiceBefore = chosen;
    m_checkBefore = check;

    PMRect rect;
    ZTDiscard(GetCellRect(row, col, 0, 0, rect),
              "it cannot fail; without an area the rect is empty and nothing is edited");
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    if (!own || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // Hidden columns to the right do not count, so the last visible column is found even when
    // others follow it.
    bool last = true;
    for (int32_t c = col + 1; c < GetColumnCount(); ++c)
        if (IsColumnVisible(c))
            last = false;
    const PMRect frame = own->GetFrame();
    if (last) {
        IControlView *bar = FindChild(inid::kWidgetVerticalBar);
        // The editor of the last visible column is stretched to the edge of the list: in a frame
        // 300 wide with a visible bar of 15 it ends at 285, and at 300 when the bar is hidden.
        const double right = frame.Width() - (bar && bar->IsVisible(0) ? GetScrollBarSize() : 0.0);
        rect = PMRect(rect.Left(), rect.Top(), right, rect.Bottom());
    }
    // The cell rectangle is relative to the list box, while the panel is placed in the parent's
    // coordinates, so the frame's origin is added. A cell at left 10 in a list box at left 50 puts
    // the panel at 60.
    rect = PMRect(rect.Left() + frame.Left(), rect.Top() + frame.Top(), rect.Right() + frame.Left(),
                  rect.Bottom() + frame.Top());

    HideEditors(panel);
    panel->SetFrame(rect, 1);
    panel->Show(1);
    panel->Enable(1, 1);
    // The editor is a child of the panel and fills it, so its rectangle starts at 0, 0 and not at
    // the cell's position.
    const PMRect inner(0, 0, rect.Width(), rect.Height());
    IControlView *editor = EditorIn(panel, EditorOf(kind));
    if (!editor)
        return;
    editor->SetFrame(inner, 1);
    editor->Enable(1, 1);
    switch (kind) {
    case 5:
        SetEditorText(editor, text);
        break;
    case 2:
        SetEditorText(editor, text);
        SetCheck(editor, check);
        break;
    case 3: {
        InterfacePtr<IStringListControlData> list(editor, IStringListControlData::kDefaultIID);
        if (list) {
            list->Clear(0, 0);
            for (int32_t i = 0; i < choices.GetCount(); ++i) {
                PMString entry = InTextUtils::ToPMString(*choices.GetTextAt(i));
                entry.SetTranslatable(false);
                list->AddString(entry, -1, 0, 0);
            }
        }
        // With an empty list chosen is 0, which is not below a count of 0, so no entry is
        // selected.
        if (chosen >= 0 && chosen < choices.GetCount())
            SetChoice(editor, chosen);
        break;
    }
    default: {
        SetEditorText(editor, text);
        InterfacePtr<IEditAttributes> attributes(editor, IEditAttributes::kDefaultIID);
        if (attributes) {
            if (limit >= 0)
                attributes->SetMaxNumChars(limit);
            // Selects the whole text, so that the first typed character replaces it.
            attributes->SelectRange(0, text.GetLength());
        }
        break;
    }
    }
    editor->Show(1);
    // Set only after the editor is filled and shown, because DrawChildControls relies on it. The
    // two positions tell EndCellEditing which cell to close.
    m_editorShown = 1;
    m_editedRow = row;
    m_editedColumn = col;
    InterfacePtr<IPanelControlData> parentPanel(panel, IPanelControlData::kDefaultIID);
    if (parentPanel)
        parentPanel->SetKeyboardFocus(EditorOf(kind));
}

// Takes over the value of a check box or drop-down and runs the action of a button. Text cells
// fall to the default branch: their text is written by CloseCellEditor when editing ends. A result
// of 0 means either that nothing differed or that the model's setter returned 0.
int32_t InListBoxDataProvider::ApplyEditorValue(int32_t row, int32_t col, MCDataBas2 *model) {
    if (!model || row < 0 || col < 0)
        return 0;
    int32_t id = 0, key = 0, limit = -1;
    const int32_t kind = CellKind(row, col, id, key, limit);
    IControlView *panel = FindEditorPanel();
    if (!panel)
        return 0;
    int32_t result = 0;
    switch (kind) {
    case 5: {
        // The model's own editor takes the keyboard: the button gives the focus up first.
        InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
        if (children)
            children->SetKeyboardFocus(kInvalidWidgetID);
        model->OnCellButton(id, key);
        break;
    }
    case 2: {
        const ZTWString text = CheckText(GetCheck(EditorIn(panel, inid::kWidgetCheckBox)));
        if (text.Compare(model->GetCellText(id, key)) != 0)
            result = model->SetCellText(id, key, text);
        break;
    }
    case 3: {
        const int32_t index = GetChoice(EditorIn(panel, inid::kWidgetDropDown));
        if (index != ModelChoice(*model, id, key))
            result = model->SetCellChoice(id, key, index);
        // The choice has to be stored before this call, since CloseCellEditor writes a drop-down's
        // value only on revert. EndCellEditing works on the remembered edited cell, not on the row
        // and col given here.
        ZTDiscard(EndCellEditing(0), "the choice's own result is what the caller gets");
        break;
    }
    default:
        break;
    }
    // Sent for an unchanged value too. For a drop-down it comes after the kEditingEnded that a
    // completed close sends.
    Notify(kind == 5 ? kButtonPressed : kCellValueTaken);
    return result;
}

int32_t InListBoxDataProvider::ApplyCellEditor() {
    return ApplyEditorValue(m_currentRow, m_currentColumn, m_model);
}

int32_t InListBoxDataProvider::CloseCellEditor(int32_t row, int32_t col, MCDataBas2 *model, int32_t revert) {
    if (!model || row < 0 || col < 0)
        return 0;
    int32_t id = 0, key = 0, limit = -1;
    const int32_t kind = CellKind(row, col, id, key, limit);
    IControlView *panel = FindEditorPanel();
    if (!panel)
        return 0;
    // Cleared before any value is written or widget hidden, so a redraw caused by the steps below
    // does not draw the editors again.
    m_editorShown = 0;
    int32_t result = 0;
    IControlView *editor = EditorIn(panel, EditorOf(kind));
    switch (kind) {
    case 2:
        if (revert) {
            // Check boxes are stored by ApplyEditorValue while editing goes on, so a revert has to
            // write the old state back to the model as well as to the widget.
            const ZTWString before = CheckText(m_checkBefore);
            if (before.Compare(model->GetCellText(id, key)) != 0)
                result = model->SetCellText(id, key, before);
            if (GetCheck(editor) != m_checkBefore)
                SetCheck(editor, m_checkBefore);
        }
        break;
    case 1:
    case 4:
        if (revert) {
            if (model->GetCellText(id, key).Compare(m_valueBefore) != 0)
                result = model->SetCellText(id, key, m_valueBefore);
            const ZTWString now = model->GetCellText(id, key);
            if (now.Compare(GetEditorText(editor)) != 0)
                SetEditorText(editor, m_valueBefore);
        } else {
            const ZTWString typed = GetEditorText(editor);
            if (typed.Compare(model->GetCellText(id, key)) != 0)
                result = model->SetCellText(id, key, typed);
            // The model may store something other than what was typed, so the text is read back.
            // If "007" were kept as "7", the editor would be set to "7".
            const ZTWString now = model->GetCellText(id, key);
            if (now.Compare(typed) != 0)
                SetEditorText(editor, now);
        }
        break;
    case 3:
        if (revert) {
            if (ModelChoice(*model, id, key) != m_choiceBefore)
                result = model->SetCellChoice(id, key, m_choiceBefore);
            if (GetChoice(editor) != m_choiceBefore)
                SetChoice(editor, m_choiceBefore);
        }
        break;
    default:
        break;
    }
    InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
    if (children)
        children->SetKeyboardFocus(kInvalidWidgetID);
    if (editor) {
        editor->Hide();
        editor->Disable(0);
    }
    // Reset before the notification, so that a listener which calls EndCellEditing again finds row
    // -1 and CloseCellEditor returns at once.
    m_editedRow = -1;
    m_editedColumn = -1;
    panel->Hide();
    panel->Disable(0);
    InvalidateCell(row, col, 0, 1);
    Notify(kEditingEnded);
    return result;
}

// Resorts only when the close gave 0, since the new value may change the row's place. With no cell
// open the row is -1, the close returns 0 and the resort still runs.
int32_t InListBoxDataProvider::EndCellEditing(int32_t revert) {
    if (!m_model)
        return 0;
    const int32_t result = CloseCellEditor(m_editedRow, m_editedColumn, m_model, revert);
    if (result == 0)
        m_model->Resort();
    return result;
}

// Draws the visible editors explicitly as part of the list's own drawing, and does nothing unless
// BeginCellEditing has completed.
void InListBoxDataProvider::DrawChildControls(IViewPort *viewPort, SysRgn updateRgn) {
    if (!m_editorShown)
        return;
    IControlView *panel = FindEditorPanel();
    for (WidgetID id : {inid::kWidgetButton, inid::kWidgetCheckBox, inid::kWidgetEditBox, inid::kWidgetDropDown}) {
        IControlView *editor = EditorIn(panel, id);
        if (editor && editor->IsVisible(0))
            editor->Draw(viewPort, updateRgn);
    }
}
