/*
 * Edits a table matrix with the help of a TabMatController3, which holds the state being edited,
 * the selection and the preview. A selection is a group g and a position p: p 0 is the group
 * itself, a higher p one of its fields. Events go to the controller, then Refresh brings lists,
 * buttons, properties and counts back in line with it. LastGroup and LastPosition note what is
 * shown so that unchanged parts are skipped; edits set LastGroup to kNone to force a reload. Sort
 * choices and field moves reach the controller at once, while a criterion's flag boxes wait for
 * ApplyCriterion, and OnOk assigns the result to the caller's matrix.
 */
#include "modules/tables/DlgTableMatrix.h"

#include "app/ui/AttachControls.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/TableErrors.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/tables/TabMatController3.h"
#include "tables/builder/MCTableMatrix3.h"
#include "tables/data/TableData3.h"
#include "tables/matrix/TableMatrix3.h"
#include "tables/matrix/_FieldEntry3.h"

#include <new>

namespace dlgtablematrix {

constexpr int32_t kAvailableTitle = 0x606B4;
constexpr int32_t kAvailableWidth = 225;
constexpr int32_t kMaxNameLength = 80;
constexpr char kSplitKey[] = "HorSplitterY";

ZTWString Decimal(int32_t n) {
    ZTWString text;
    text.Format(u"%d", static_cast<int>(n));
    return text;
}

void MoveBy(IxControl *control, int32_t dx, int32_t dy) {
    int32_t x = 0, y = 0;
    control->GetPosition(x, y);
    control->MoveTo(x + dx, y + dy);
}

void GrowBy(IxControl *control, int32_t dw, int32_t dh) {
    int32_t w = 0, h = 0;
    control->GetSize(w, h);
    control->SetSize(w + dw, h + dh);
}

int32_t TopOf(const IxControl *control) {
    int32_t x = 0, y = 0;
    control->GetPosition(x, y);
    return y;
}

} // namespace dlgtablematrix

// The data source, the matrix, the flag and the name stay the caller's and have to outlive the
// dialog. resultFlag must not be null: it is cleared here, so cancelling or a failed start reads
// as no change. matrixName may be null for a matrix without a name.
DlgTableMatrix::DlgTableMatrix(TableData3 *dataSource, TableMatrix3 *matrix, int32_t *resultFlag, int32_t selField,
                               int32_t selValue, const ZTWString &selText, ZTWString *matrixName, int32_t readOnly)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 1), DataSource(dataSource), EditedMatrix(matrix),
      ResultFlag(resultFlag), MatrixName(matrixName), SelField(selField), SelValue(selValue), SelText(selText),
      ReadOnly(readOnly) {
    *ResultFlag = 0;
}

DlgTableMatrix::~DlgTableMatrix() {
    // The controls work on objects deleted below, or on the preview list obtained from the
    // controller, so they let go of them first. After a failed attach these members are null and
    // are skipped.
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_available)
        m_available->SetListData(nullptr);
    if (m_preview)
        m_preview->SetListData(nullptr);
    delete Controller;
    delete AddableModel;
}

ZTWString DlgTableMatrix::GetClassName() {
    return ZTWString(u"DlgTableMatrix");
}

void DlgTableMatrix::CreateControls() {
    m_name = new IxEdit(this, view_table_matrix::kName, 0);
    // The row and column texts have no text id; Refresh writes the preview's counts into them.
    m_rows = new IxStaticText(this, view_table_matrix::kRows, -1);
    m_columns = new IxStaticText(this, view_table_matrix::kColumns, -1);
    m_availableLabel = new IxStaticText(this, view_table_matrix::kAvailableLabel, 0x80000C);
    m_tree = new IxTreeCtrl(this, view_table_matrix::kTree);
    m_remove = new IxButton(this, view_table_matrix::kRemove, 0x800009);
    m_add = new IxButton(this, view_table_matrix::kAdd, 0x800008);
    m_up = new IxButton(this, view_table_matrix::kUp, 0x80000A);
    m_down = new IxButton(this, view_table_matrix::kDown, 0x80000B);
    m_available = new IxListBox(this, view_table_matrix::kAvailable);
    m_sortLabel = new IxStaticText(this, view_table_matrix::kSortLabel, 0x80000D);
    m_sort = new IxPopup(this, view_table_matrix::kSort);
    m_newLine = new IxCheckBox(this, view_table_matrix::kNewLine, 0x80000E);
    m_properties = new IxRadioGroup(this, view_table_matrix::kProperties, 0x80000F);
    m_vertical = new IxCheckBox(this, view_table_matrix::kVertical, 0x800010);
    m_extraRows = new IxCheckBox(this, view_table_matrix::kExtraRows, 0x800011);
    m_subTable = new IxCheckBox(this, view_table_matrix::kSubTable, 0x800012);
    m_show = new IxCheckBox(this, view_table_matrix::kShow, 0x800013);
    m_repeat = new IxCheckBox(this, view_table_matrix::kRepeat, 0x800014);
    m_behind = new IxCheckBox(this, view_table_matrix::kBehind, 0x800015);
    m_criterionLabel = new IxStaticText(this, view_table_matrix::kCriterionLabel, 0x800016);
    m_criterion = new IxPopup(this, view_table_matrix::kCriterion);
    m_apply = new IxButton(this, view_table_matrix::kApply, 0x800017);
    m_preview = new IxListBox(this, view_table_matrix::kPreview);
    m_autoUpdate = new IxCheckBox(this, view_table_matrix::kAutoUpdate, 0x800006);
    m_split = new IxSplitBar(this, view_table_matrix::kSplit);
    // LoadSettings holds a stored position to the same lower bound.
    m_split->SetRange(kMinSplitY, kSplitLowerLimit);
    auto *ok = new IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    ok->SetTag(10);
    cancel->SetTag(10);
    if (AttachControls({m_name,
                        new IxStaticText(this, view_table_matrix::kNameLabel, 0x800002),
                        m_rows,
                        new IxStaticText(this, view_table_matrix::kRowsLabel, 0x800004),
                        m_columns,
                        new IxStaticText(this, view_table_matrix::kColumnsLabel, 0x800005),
                        new IxStaticText(this, view_table_matrix::kMatrixLabel, 0x800007),
                        m_availableLabel,
                        m_tree,
                        m_remove,
                        m_add,
                        m_up,
                        m_down,
                        m_available,
                        m_sortLabel,
                        m_sort,
                        m_newLine,
                        m_properties,
                        m_vertical,
                        m_extraRows,
                        m_subTable,
                        m_show,
                        m_repeat,
                        m_behind,
                        m_criterionLabel,
                        m_criterion,
                        m_apply,
                        m_preview,
                        m_autoUpdate,
                        m_split,
                        ok,
                        cancel}) != 0) {
        // Cleared so that the destructor does not reach for controls that could not all be
        // attached. m_ready stays false, which keeps the other methods from using the rest.
        m_tree = nullptr;
        m_available = nullptr;
        m_preview = nullptr;
        EndDialog();
        return;
    }
    m_ready = true;
}

void DlgTableMatrix::InitControls() {
    if (!m_ready)
        return;
    NewLineShown = 1;
    PropertiesShown = 0;
    // kNone differs from a real group, so the first Refresh after SelectNode(1, 0) takes group 1
    // as new and loads the addable fields.
    LastGroup = kNone;
    LastPosition = 0;
    int32_t rc = 0;
    AddableModel = new (std::nothrow) MCVarData2("", -1, nullptr);
    Controller = new (std::nothrow) TabMatController3();
    // The nothrow form gives null when memory runs out, and that becomes an ordinary error below.
    // Whichever object was created is still freed by the destructor.
    if (!AddableModel || !Controller)
        rc = ZTErr::ALLOCERR;
    if (rc == 0) {
        m_available->SetListData(AddableModel);
        rc = Controller->Init(DataSource, EditedMatrix, SelField, SelValue, SelText);
        // These two results are shown but do not stop the dialog; clearing rc lets the user go on
        // with the matrix.
        if (rc == TableErr::MATRIX_NOTFIT || rc == TableErr::INHOMOGENEOUS) {
            IxErrorAlert(rc);
            rc = 0;
        }
    }
    if (rc == 0) {
        m_tree->SetController(Controller);
        // Without MatrixName the edit is hidden, and CheckOk and OnOk then ignore the name.
        m_name->Show(MatrixName ? 1 : 0);
        if (MatrixName) {
            m_name->SetText(*MatrixName);
            m_name->SetMaxLength(dlgtablematrix::kMaxNameLength);
        }
        MCTableMatrix3 *preview = nullptr;
        rc = Controller->GetPreviewList(preview);
        if (rc == 0)
            m_preview->SetListData(preview);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        // Cleared before the dialog ends, so that later events and OnOk leave the caller's matrix
        // as it was.
        m_ready = false;
        EndDialog();
        return;
    }
    m_autoUpdate->SetChecked(EditedMatrix->AutoUpdate);
    Controller->SelectNode(1, 0);
    if (const int32_t shown = Refresh())
        IxErrorAlert(shown);
}

// Only the position links popup and list, so items has to be the list last given to this popup. 0
// is returned without a selection.
int32_t DlgTableMatrix::SelectedKey(const IxPopup *popup, const LBArray2 &items) const {
    const int32_t index = popup->GetSelectedIndex();
    return index >= 0 && index < items.GetCount() ? items.GetKeyAt(index) : 0;
}

// Works in layers: a new group reloads the addable fields, a new position sets the remove and move
// buttons, and properties, OK and counts follow on each call. An edit that leaves the selection
// where it was would go unnoticed by the first layer, which is why such callers reset LastGroup
// beforehand.
int32_t DlgTableMatrix::Refresh() {
    if (!Controller)
        return 0;
    CriterionChoices.Clear();
    SortChoices.Clear();
    int32_t g = 0, p = 0;
    const int32_t one = Controller->GetSelection(g, p);
    if (!one)
        g = kNone;
    int32_t rc = 0;
    if (g != LastGroup) {
        // The selected field is noted by its key because the refilled list may hold it in another
        // row. With fields 5, 8 and 9 and 8 selected, a new list of 8 and 9 selects row 0.
        // 0x7FFFFFFF marks that no row was selected.
        const int32_t firstRow = m_available->GetSelectedRowAt(0);
        const int32_t noted =
            firstRow >= 0 && firstRow < AddableFields.GetCount() ? AddableFields.GetKeyAt(firstRow) : 0x7FFFFFFF;
        AddableModel->ClearAllRows();
        rc = Controller->GetAddableFields(AddableFields);
        if (rc == 0) {
            // The column is added only while the model has none, so a refill does not add a second
            // one.
            if (AddableModel->GetColumnCount() == 0)
                rc = AddableModel->AddColumnWithTextId(1, 1, dlgtablematrix::kAvailableTitle,
                                                       dlgtablematrix::kAvailableWidth, -1, -1);
            for (int32_t i = 0; rc == 0 && i < AddableFields.GetCount(); ++i) {
                LBArray2 cells;
                rc = cells.Add(*AddableFields.GetTextAt(i), 1);
                // Row ids count from 1, while the add handler uses the row position as an index
                // into AddableFields. Both are filled in the same order and have to stay that way.
                if (rc == 0)
                    rc = AddableModel->AddRowWithCells(i + 1, cells, 1);
            }
            const int32_t again = AddableFields.FindKey(noted);
            if (rc == 0 && again >= 0) {
                m_available->SelectAll(0);
                m_available->SelectRow(again, 1);
            }
        } else {
            // With the list emptied, the range check in the add handler finds no key to insert.
            AddableFields.Clear();
            AddableModel->RedrawView();
        }
        // The same position in another group is a different field, so the buttons below have to be
        // worked out again even if p has not changed.
        LastPosition = kNone;
        LastGroup = g;
        m_available->Enable(Editable() ? 1 : 0);
    }
    m_add->Enable(one && Editable() ? 1 : 0);
    if (p != LastPosition) {
        m_remove->Enable(Controller->CanRemoveField() && Editable() ? 1 : 0);
        m_up->Enable(Controller->CanMoveFieldUp() && Editable() ? 1 : 0);
        m_down->Enable(Controller->CanMoveFieldDown() && Editable() ? 1 : 0);
        LastPosition = p;
    }
    if (rc == 0) {
        rc = UpdateProperties();
    } else {
        // After a failed reload the field buttons are locked, because the lists shown may not
        // match the selection.
        m_add->Enable(0);
        m_remove->Enable(0);
        m_up->Enable(0);
        m_down->Enable(0);
    }
    CheckOk();
    if (rc == 0) {
        m_rows->SetText(dlgtablematrix::Decimal(Controller->GetPreviewRowCount()));
        m_columns->SetText(dlgtablematrix::Decimal(Controller->GetPreviewColumnCount()));
    }
    return rc;
}

void DlgTableMatrix::ShowProperties(int32_t show) {
    // The frame in m_properties is not part of this list and keeps its visibility.
    for (IxControl *control : std::initializer_list<IxControl *>{m_criterionLabel, m_criterion, m_vertical, m_extraRows,
                                                                 m_subTable, m_show, m_repeat, m_behind, m_apply})
        control->Show(show);
    if (!show)
        m_criterion->Clear();
}

// What is shown depends on the selection: a field of group 0 gets the new-line box, a group itself
// gets its criterion with the flags, and other selections get neither. The sort popup is handled
// for all of them.
int32_t DlgTableMatrix::UpdateProperties() {
    CriterionChoices.Clear();
    // The criterion is borrowed from the controller and fetched anew on each call; UpdateApply,
    // ApplyCriterion and ApplySort compare against it.
    CurrentCriterion = nullptr;
    int32_t newLineWanted = 0;
    int32_t propertiesWanted = 0;
    int32_t chosen = 0;
    int32_t currentSort = 0;
    int32_t g = 0, p = 0;
    const int32_t one = Controller->GetSelection(g, p);
    int32_t rc = 0;
    if (one && p > 0) {
        uint32_t flags = 0;
        ZTDiscard(Controller->GetSelectedFieldSort(currentSort, flags), "a field without its own sort has none");
        if (g == 0) {
            newLineWanted = 1;
            m_newLine->SetChecked(flags & _FieldEntry3::NewLine ? 1 : 0);
            m_newLine->Enable(Editable() ? 1 : 0);
        }
    }
    if (one && g > 0 && p == 0) {
        propertiesWanted = 1;
        CurrentCriterion = Controller->GetSelectedCriterion();
        // A group without a criterion starts from proposed flags: Vertical for group 1, none for
        // the others. They exist only in the boxes until the criterion is applied.
        uint32_t flags = g == 1 ? _FieldEntry3::Vertical : 0;
        if (CurrentCriterion) {
            chosen = CurrentCriterion->FieldId;
            currentSort = CurrentCriterion->SortKey;
            flags = CurrentCriterion->Flags;
        }
        const int32_t editable = Editable() ? 1 : 0;
        const int32_t repeat = flags & _FieldEntry3::Repeat ? 1 : 0;
        m_repeat->SetChecked(repeat);
        // Repeat takes precedence over Behind, as in FlagsFromControls, so the two boxes are never
        // loaded as checked together.
        m_behind->SetChecked(flags & _FieldEntry3::Behind && !repeat ? 1 : 0);
        m_vertical->SetChecked(flags & _FieldEntry3::Vertical ? 1 : 0);
        m_extraRows->SetChecked(flags & _FieldEntry3::ExtraRows ? 1 : 0);
        // ExtraRows counts only together with Vertical, and SubTable only from group 2 on.
        // FlagsFromControls applies the same two conditions, so both places have to change
        // together.
        m_extraRows->Enable(editable && (flags & _FieldEntry3::Vertical) ? 1 : 0);
        m_subTable->SetChecked(flags & _FieldEntry3::SubTable ? 1 : 0);
        m_subTable->Enable(editable && g >= 2 ? 1 : 0);
        m_repeat->Enable(editable);
        m_behind->Enable(editable);
        m_vertical->Enable(editable);
        rc = Controller->GetGroupFieldChoices(CriterionChoices);
        if (rc == 0) {
            int32_t index = CriterionChoices.FindKey(chosen);
            // A stored field that is missing from the choices is treated as none: the entry with
            // key 0 is looked up, and without one the first entry is shown.
            if (index < 0) {
                chosen = 0;
                index = CriterionChoices.FindKey(0);
            }
            m_criterion->SetItems(CriterionChoices, index < 0 ? 0 : index);
            // Group 1 without a criterion goes by what the popup really shows. If the choices are
            // 12 and 15 with no key 0, the first entry is selected and chosen becomes 12, so the
            // show box below is set for that field.
            if (!CurrentCriterion && g == 1)
                chosen = SelectedKey(m_criterion, CriterionChoices);
            if (chosen != 0) {
                // For a real field the show box is offered only if it is a list mark field.
                // Without a field the box is on and can be changed whenever the dialog is
                // editable.
                const bool listMark = DataSource->IsListMarkField(chosen);
                m_show->SetChecked(listMark && (flags & _FieldEntry3::Show) ? 1 : 0);
                m_show->Enable(listMark && editable ? 1 : 0);
            } else {
                m_show->SetChecked(1);
                m_show->Enable(editable);
            }
            m_criterion->Enable(editable);
        } else {
            m_criterion->Clear();
        }
    }
    // CriterionChanged compares against this to tell a new choice from an event that repeats the
    // current one.
    LastCriterionField = chosen;
    if (propertiesWanted != PropertiesShown) {
        ShowProperties(propertiesWanted);
        PropertiesShown = propertiesWanted;
    }
    // The sort choices follow the node even when its criterion choices failed: a popup kept from
    // the previous node would apply that node's sort key to this one.
    const int32_t sorts = Controller->GetSortChoices(SortChoices);
    if (sorts != 0 || SortChoices.GetCount() == 0) {
        m_sortLabel->Show(0);
        m_sort->Show(0);
        m_sort->Clear();
    } else {
        m_sortLabel->Show(1);
        m_sort->Show(1);
        // A sort key missing from the choices falls back to the entry with key 0, then to the
        // first one.
        int32_t index = SortChoices.FindKey(currentSort);
        if (index < 0)
            index = SortChoices.FindKey(0);
        m_sort->SetItems(SortChoices, index < 0 ? 0 : index);
    }
    if (newLineWanted != NewLineShown) {
        m_newLine->Show(newLineWanted);
        NewLineShown = newLineWanted;
    }
    // Comes last because it compares the boxes and the criterion popup, which were only just set,
    // with the stored criterion.
    UpdateApply();
    return rc;
}

// Builds the flags in one consistent form whatever the boxes show: in group 1, Vertical,
// ExtraRows, SubTable, Repeat and Behind all checked give Vertical, ExtraRows and Repeat. It reads
// checks, not whether a box is enabled, so code that disables a box for good reason has to clear
// it too.
uint32_t DlgTableMatrix::FlagsFromControls() const {
    uint32_t flags = 0;
    if (m_vertical->IsChecked()) {
        flags |= _FieldEntry3::Vertical;
        if (m_extraRows->IsChecked())
            flags |= _FieldEntry3::ExtraRows;
    }
    if (m_subTable->IsChecked() && LastGroup > 1)
        flags |= _FieldEntry3::SubTable;
    if (m_show->IsChecked())
        flags |= _FieldEntry3::Show;
    if (m_repeat->IsChecked())
        flags |= _FieldEntry3::Repeat;
    else if (m_behind->IsChecked())
        flags |= _FieldEntry3::Behind;
    return flags;
}

// Apply is enabled only for a selected group whose controls differ from what is stored. With a
// criterion, a change of field or flags is enough, including a change to key 0; without one, a
// real field has to be chosen.
void DlgTableMatrix::UpdateApply() {
    if (!Controller)
        return;
    int32_t g = 0, p = 0;
    bool enable = false;
    if (Editable() && Controller->GetSelection(g, p) && g > 0 && p == 0) {
        const int32_t key = SelectedKey(m_criterion, CriterionChoices);
        if (CurrentCriterion)
            enable = key != CurrentCriterion->FieldId || FlagsFromControls() != CurrentCriterion->Flags;
        else
            enable = key != 0;
    }
    m_apply->Enable(enable ? 1 : 0);
}

int32_t DlgTableMatrix::ApplyCriterion() {
    const int32_t key = SelectedKey(m_criterion, CriterionChoices);
    const uint32_t flags = FlagsFromControls();
    if (CurrentCriterion && CurrentCriterion->FieldId == key && CurrentCriterion->Flags == flags)
        return 0;
    // The controls give only field and flags, so the sort key is carried over. The entry is a copy
    // made before the controller is changed and before Refresh replaces CurrentCriterion.
    const _FieldEntry3 entry{key, CurrentCriterion ? CurrentCriterion->SortKey : 0, flags};
    LastGroup = kNone;
    const int32_t rc = Controller->SetSelectedCriterion(entry);
    // Refresh runs even after a failed edit, so the controls show what the controller really
    // holds. The edit's own error takes precedence over one from the refresh.
    const int32_t shown = Refresh();
    return rc != 0 ? rc : shown;
}

// A field keeps its sort in its own entry, a group in its criterion, so the position decides which
// is written. An unchanged key is not set again.
int32_t DlgTableMatrix::ApplySort(int32_t sortKey) {
    int32_t g = 0, p = 0;
    if (!Controller->GetSelection(g, p))
        return 0;
    int32_t rc = 0;
    if (p > 0) {
        int32_t current = 0;
        uint32_t flags = 0;
        ZTDiscard(Controller->GetSelectedFieldSort(current, flags), "a field without its own sort has none");
        // The flags just read are passed back with the new key; otherwise the field would lose its
        // new-line setting.
        if (current != sortKey)
            rc = Controller->SetSelectedFieldSort(sortKey, flags);
    } else if (CurrentCriterion && CurrentCriterion->SortKey != sortKey) {
        LastGroup = kNone;
        // Changes a copy of the stored criterion, so boxes that are altered but not yet applied do
        // not slip in with the sort.
        _FieldEntry3 entry = *CurrentCriterion;
        entry.SortKey = sortKey;
        rc = Controller->SetSelectedCriterion(entry);
    }
    // The preview and its counts follow the new sort as every other edit.
    const int32_t shown = Refresh();
    return rc != 0 ? rc : shown;
}

void DlgTableMatrix::CheckOk() {
    if (!Controller)
        return;
    bool ok = Controller->GetMatrix().IsUsable();
    // A named matrix needs a name that is neither empty nor found in OtherNames. Without
    // MatrixName the matrix alone decides.
    if (ok && MatrixName) {
        ZTWString text;
        m_name->GetText(text);
        ok = !text.IsEmpty() && OtherNames.FindText(text) < 0;
    }
    EnableControl(GetOkButtonId(), ok ? 1 : 0);
}

int32_t DlgTableMatrix::CriterionChanged() {
    const int32_t wasEnabled = m_show->IsEnabled() ? 1 : 0;
    const int32_t index = m_criterion->GetSelectedIndex();
    const int32_t key = SelectedKey(m_criterion, CriterionChoices);
    // The state wanted for the show box: on without a selection, decided by the mark field test
    // for a real field, and as it was for key 0, which makes the comparison below leave the box
    // alone.
    const int32_t wanted = index < 0 ? 1 : key != 0 ? (DataSource->IsMarkField(key) ? 1 : 0) : wasEnabled;
    int32_t rc = 0;
    if (key != LastCriterionField) {
        if (CurrentCriterion && key == CurrentCriterion->FieldId) {
            // Back at the stored field: the stored criterion's own state comes back.
            return ApplyCriterion();
        }
        // A newly chosen field is only noted; the controller does not learn of it before
        // ApplyCriterion.
        LastCriterionField = key;
    }
    if (wanted != wasEnabled) {
        m_show->Enable(wanted && Editable() ? 1 : 0);
        // The check follows the state, so a box that gets locked is cleared as well and adds no
        // Show flag in FlagsFromControls.
        m_show->SetChecked(wanted);
    }
    return rc;
}

void DlgTableMatrix::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_ready || !Controller)
        return;
    int32_t rc = 0;
    switch (widgetId) {
    case view_table_matrix::kName:
        CheckOk();
        break;
    case view_table_matrix::kTree:
        rc = Refresh();
        break;
    case view_table_matrix::kRemove:
        rc = Controller->RemoveField();
        // The group stays selected while its addable fields may differ after the edit, so the
        // reload has to be forced; inserting a field does the same.
        LastGroup = kNone;
        if (const int32_t shown = Refresh(); rc == 0)
            rc = shown;
        break;
    case view_table_matrix::kAdd: {
        const int32_t row = m_available->GetSelectedRowAt(0);
        if (row >= 0 && row < AddableFields.GetCount()) {
            rc = Controller->InsertField(AddableFields.GetKeyAt(row));
            LastGroup = kNone;
            if (const int32_t shown = Refresh(); rc == 0)
                rc = shown;
        }
        break;
    }
    case view_table_matrix::kUp:
    case view_table_matrix::kDown:
        rc = widgetId == view_table_matrix::kUp ? Controller->MoveFieldUp() : Controller->MoveFieldDown();
        if (const int32_t shown = Refresh(); rc == 0)
            rc = shown;
        break;
    case view_table_matrix::kAvailable:
        m_add->Enable(m_available->GetSelectedCount() > 0 && Editable() ? 1 : 0);
        break;
    case view_table_matrix::kSort: {
        const int32_t index = m_sort->GetSelectedIndex();
        if (index >= 0 && index < SortChoices.GetCount())
            rc = ApplySort(SortChoices.GetKeyAt(index));
        break;
    }
    case view_table_matrix::kNewLine:
        // The flag belongs to fields of group 0 only. kNone is ruled out separately because it is
        // a marker and not a position.
        if (LastGroup == 0 && LastPosition >= 1 && LastPosition != kNone) {
            int32_t sortKey = 0;
            uint32_t flags = 0;
            if (Controller->GetSelectedFieldSort(sortKey, flags)) {
                // Only the NewLine bit changes; the sort key and the other flags go back as they
                // were read.
                flags = m_newLine->IsChecked() ? flags | _FieldEntry3::NewLine : flags & ~_FieldEntry3::NewLine;
                rc = Controller->SetSelectedFieldSort(sortKey, flags);
                if (const int32_t shown = Refresh(); rc == 0)
                    rc = shown;
            }
        }
        break;
    case view_table_matrix::kVertical:
        if (m_vertical->IsChecked()) {
            m_extraRows->Enable(Editable() ? 1 : 0);
        } else {
            // ExtraRows means nothing without Vertical, so its check goes as well and does not
            // come back when Vertical is set again.
            m_extraRows->SetChecked(0);
            m_extraRows->Enable(0);
        }
        break;
    case view_table_matrix::kRepeat:
        // Checking Repeat clears Behind and the reverse, but unchecking leaves the other alone, so
        // both can be off.
        if (m_repeat->IsChecked())
            m_behind->SetChecked(0);
        break;
    case view_table_matrix::kBehind:
        if (m_behind->IsChecked())
            m_repeat->SetChecked(0);
        break;
    case view_table_matrix::kCriterion:
        rc = CriterionChanged();
        break;
    case view_table_matrix::kApply:
        rc = ApplyCriterion();
        break;
    case view_table_matrix::kSplit:
        MoveSplit();
        break;
    default:
        break;
    }
    // Runs after every event, so boxes without a case of their own, such as the sub-table and show
    // boxes, still switch the apply button.
    UpdateApply();
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgTableMatrix::OnOk() {
    if (m_ready && Controller) {
        if (MatrixName)
            m_name->GetText(*MatrixName);
        // The sorts are checked before the caller's matrix is touched. If this or Assign fails,
        // the error is shown and the dialog still closes, with the result flag left at 0.
        int32_t rc = Controller->CheckSorts();
        if (rc == 0)
            rc = EditedMatrix->Assign(Controller->GetMatrix());
        if (rc != 0) {
            IxErrorAlert(rc);
        } else {
            // Set after Assign, so that the check box has the last word on this member.
            EditedMatrix->AutoUpdate = m_autoUpdate->IsChecked() ? 1 : 0;
            *ResultFlag = 1;
        }
    }
    IxDialog::OnOk();
}

void DlgTableMatrix::GetSizeLimits() {
    m_minWidth = 699;
    m_minHeight = 500;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// The width is shared around the middle: at 800, half is 400, the tree becomes 355 wide, the
// buttons move to 380 and the list starts at 430 with a width of 355. Split bar and preview take
// the width less 30, and the preview ends 45 above the bottom.
void DlgTableMatrix::OnResize(int32_t width, int32_t height) {
    if (!m_ready)
        return;
    const int32_t half = width / 2;
    int32_t treeWidth = 0, treeHeight = 0;
    m_tree->GetSize(treeWidth, treeHeight);
    int32_t listWidth = 0, listHeight = 0;
    m_available->GetSize(listWidth, listHeight);
    const int32_t newListWidth = width - (half + 30) - 15;
    // When the list widens it moves right first and makes room for tree and buttons. Otherwise it
    // moves last, after they have given way, so the controls do not overlap in between.
    const bool grows = newListWidth > listWidth;
    int32_t x = 0, y = 0;
    if (grows) {
        m_available->GetPosition(x, y);
        m_available->MoveTo(half + 30, y);
        m_available->SetSize(newListWidth, listHeight);
    }
    m_tree->SetSize(half - 45, treeHeight);
    for (IxControl *button : std::initializer_list<IxControl *>{m_remove, m_add, m_up, m_down}) {
        button->GetPosition(x, y);
        button->MoveTo(half - 20, y);
    }
    if (!grows) {
        m_available->GetPosition(x, y);
        m_available->MoveTo(half + 30, y);
        m_available->SetSize(newListWidth, listHeight);
    }
    m_availableLabel->GetPosition(x, y);
    m_availableLabel->MoveTo(half + 30, y);
    int32_t w = 0, h = 0;
    m_split->GetSize(w, h);
    m_split->SetSize(width - 30, h);
    m_preview->GetSize(w, h);
    m_preview->SetSize(width - 30, height - dlgtablematrix::TopOf(m_preview) - 45);
}

void DlgTableMatrix::MoveSplit() {
    int32_t x = 0, y = 0, w = 0, s = 0;
    m_split->GetPosition(x, y);
    m_split->GetSize(w, s);
    // d is the way the preview's top has to go to lie 5 below the middle of the bar. A bar at 300
    // with height 6 and a preview at 280 give 300 + 3 + 5 - 280 = 28: the preview moves down and
    // shrinks by 28, tree and list grow by 28. Once things are in place d is 0, so calling again
    // changes nothing.
    const int32_t d = y + s / 2 + 5 - dlgtablematrix::TopOf(m_preview);
    if (d == 0)
        return;
    auto preview = [&]() {
        dlgtablematrix::MoveBy(m_preview, 0, d);
        dlgtablematrix::GrowBy(m_preview, 0, -d);
    };
    // Going down, the preview makes room before the upper controls grow. Going up, it follows
    // after they have shrunk, so neither direction overlaps.
    if (d > 0)
        preview();
    dlgtablematrix::GrowBy(m_tree, 0, d);
    dlgtablematrix::GrowBy(m_available, 0, d);
    for (IxControl *control : std::initializer_list<IxControl *>{m_sortLabel, m_sort, m_newLine})
        dlgtablematrix::MoveBy(control, 0, d);
    // Noted before the frame moves, because the test below compares against its old top.
    const int32_t frameTop = dlgtablematrix::TopOf(m_properties);
    dlgtablematrix::MoveBy(m_properties, 0, d);
    if (dlgtablematrix::TopOf(m_vertical) > frameTop)
        for (IxControl *control :
             std::initializer_list<IxControl *>{m_criterionLabel, m_criterion, m_apply, m_vertical, m_extraRows,
                                                m_subTable, m_show, m_repeat, m_behind})
            dlgtablematrix::MoveBy(control, 0, d);
    if (d < 0)
        preview();
}

void DlgTableMatrix::UpdateControls() {
    if (!m_ready || !Controller)
        return;
    CheckOk();
    m_add->Enable(AddableModel->GetRowCount() > 0 && Editable() ? 1 : 0);
}

void DlgTableMatrix::LoadSettings(ZTWConfig &config) {
    if (!m_ready || !Controller)
        return;
    // With LastGroup reset and the selection taken away and back to group 1, the refresh rebuilds
    // the lists instead of taking them as current.
    LastGroup = kNone;
    Controller->SelectNode(-1, 0);
    Controller->SelectNode(1, 0);
    if (const int32_t rc = Refresh())
        IxErrorAlert(rc);
    int32_t stored = 0;
    ZTDiscard(config.GetLong(dlgtablematrix::kSplitKey, stored, 0), "a missing position keeps the drawn one");
    // A position under the bar's lower limit is ignored and the layout stays as drawn. Otherwise
    // the bar is placed first, since MoveSplit works out everything else from where it stands.
    if (stored >= kMinSplitY) {
        int32_t x = 0, y = 0;
        m_split->GetPosition(x, y);
        m_split->MoveTo(x, stored);
        MoveSplit();
    }
}

void DlgTableMatrix::SaveSettings(ZTWConfig &config) {
    if (!m_ready)
        return;
    int32_t x = 0, y = 0;
    m_split->GetPosition(x, y);
    // This text has to stay equal to kSplitKey, under which LoadSettings looks the position up.
    ZTDiscard(config.SetLong(ZTWString(u"HorSplitterY"), y), "a position that cannot be kept is drawn anew");
}
