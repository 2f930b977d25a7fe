/*
 * Shows one guide grid in a modal dialog and passes the input through m_edit, which holds the row,
 * the texts and the test for validity. CreateControls builds the window and sets m_created last;
 * the methods that fill or read the controls return early without it. InitControls fills the
 * controls from m_edit. After that each event runs the other way: TakeControls reads the window
 * into m_edit, ShowOtherMargins writes back the margins that follow the top, and UpdateControls
 * switches OK and the margin fields. OnOk takes the controls a last time, after which the opener
 * fetches the row with GetGrid.
 */
#include "modules/raster/grids/DlgGuideGrid.h"

#include "app/ui/AttachControls.h"
#include "app/ui/ConvertUnit.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"

#include <new>
#include <vector>

namespace dlg_guide_grid {
constexpr int32_t kNameText = 0x8A0002, kMarginText = 0x8A0004, kTopText = 0x8A0005, kBottomText = 0x8A0006,
                  kOuterText = 0x8A0007, kInnerText = 0x8A0008, kColumnsText = 0x8A0009, kWidthText = 0x8A000A,
                  kColumnNumberText = 0x8A000B, kColumnGapText = 0x8A000C, kRowsText = 0x8A000D,
                  kHeightText = 0x8A000E, kRowNumberText = 0x8A000F, kRowGapText = 0x8A0010, kBleedText = 0x8A0011,
                  kReadLinesText = 0x8A0012, kEqualText = 0x8A0013;
// "mm", "inch", "points", keyed by DialogUnits.
constexpr int32_t kUnitTexts[] = {0x60569, 0x6056C, 0x6056D};
} // namespace dlg_guide_grid

namespace ddg = dlg_guide_grid;

// The rows must stand in the order of GridEdit::Measure: CreateControls fills m_values and
// m_unitPopups by row number, while ShowOtherMargins and the attaching list read them by measure.
// A label of 0 marks column width and row height, which have a radio button beside them in place
// of a static text.
const DlgGuideGrid::MeasureControls DlgGuideGrid::kMeasureControls[GridEdit::kMeasures] = {
    {GridEdit::kTop, view_guide_grid::kTop, view_guide_grid::kTopEdit, view_guide_grid::kTopUnit},
    {GridEdit::kBottom, view_guide_grid::kBottom, view_guide_grid::kBottomEdit, view_guide_grid::kBottomUnit},
    {GridEdit::kOuter, view_guide_grid::kOuter, view_guide_grid::kOuterEdit, view_guide_grid::kOuterUnit},
    {GridEdit::kInner, view_guide_grid::kInner, view_guide_grid::kInnerEdit, view_guide_grid::kInnerUnit},
    {GridEdit::kColumnWidth, 0, view_guide_grid::kEdit, view_guide_grid::kPopup},
    {GridEdit::kColumnGap, view_guide_grid::kGap, view_guide_grid::kGapEdit, view_guide_grid::kColumnGapUnit},
    {GridEdit::kRowHeight, 0, view_guide_grid::kRowHeight, view_guide_grid::kRowHeightUnit},
    {GridEdit::kRowGap, view_guide_grid::kGapLabel, view_guide_grid::kRowGap, view_guide_grid::kRowGapUnit},
    {GridEdit::kBleed, view_guide_grid::kBleedingEdgeGuide, view_guide_grid::kBleedingEdgeGuideEdit,
     view_guide_grid::kBleedUnit},
};

DlgGuideGrid::DlgGuideGrid() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

DlgGuideGrid::DlgGuideGrid(const grdData &row) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_edit(row) {}

DlgGuideGrid::~DlgGuideGrid() = default;

void DlgGuideGrid::CreateControls() {
    bool complete = true;
    // Collects failures over all allocations, so one check after the last covers every control,
    // and nothing is dereferenced before it.
    const auto made = [&complete](auto *control) {
        complete = complete && control != nullptr;
        return control;
    };
    m_name = made(new (std::nothrow) IxEdit(this, view_guide_grid::kNameEdit, 0));
    m_equal = made(new (std::nothrow) IxCheckBox(this, view_guide_grid::kAllSidesEqual, ddg::kEqualText));
    IxRadioGroup *frame = made(new (std::nothrow) IxRadioGroup(this, view_guide_grid::kMarginFrame, ddg::kMarginText));
    for (int32_t i = 0; i < GridEdit::kMeasures; ++i) {
        m_values[i] = made(new (std::nothrow) IxEdit(this, kMeasureControls[i].edit, 0));
        m_unitPopups[i] = made(new (std::nothrow) IxPopup(this, kMeasureControls[i].unit));
    }
    m_columns = made(new (std::nothrow) IxRadioGroup(this, view_guide_grid::kColumns, ddg::kColumnsText));
    m_rows = made(new (std::nothrow) IxRadioGroup(this, view_guide_grid::kRows, ddg::kRowsText));
    m_columnCount = made(new (std::nothrow) IxEdit(this, view_guide_grid::kColumnCount, 0));
    m_rowCount = made(new (std::nothrow) IxEdit(this, view_guide_grid::kRowCount, 0));
    m_readLines = made(new (std::nothrow) IxCheckBox(this, view_guide_grid::kReadLines, ddg::kReadLinesText));
    IxButton *ok = made(new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK));
    IxButton *cancel = made(new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL));
    std::vector<IxControl *> labels;
    for (const auto &[widget, text] :
         {std::pair{view_guide_grid::kName, ddg::kNameText}, std::pair{view_guide_grid::kTop, ddg::kTopText},
          std::pair{view_guide_grid::kBottom, ddg::kBottomText}, std::pair{view_guide_grid::kOuter, ddg::kOuterText},
          std::pair{view_guide_grid::kInner, ddg::kInnerText}, std::pair{view_guide_grid::kGap, ddg::kColumnGapText},
          std::pair{view_guide_grid::kGapLabel, ddg::kRowGapText},
          std::pair{view_guide_grid::kBleedingEdgeGuide, ddg::kBleedText}})
        labels.push_back(made(new (std::nothrow) IxStaticText(this, widget, text)));
    if (!complete) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    m_columns->AddButton(view_guide_grid::kWidth, ddg::kWidthText);
    m_columns->AddButton(view_guide_grid::kColumnsByNumber, ddg::kColumnNumberText);
    m_rows->AddButton(view_guide_grid::kHeight, ddg::kHeightText);
    m_rows->AddButton(view_guide_grid::kRowsByNumber, ddg::kRowNumberText);
    const auto at = [this](GridEdit::Measure m) { return m_values[m]; };
    const auto unit = [this](GridEdit::Measure m) { return m_unitPopups[m]; };
    int32_t rc = AttachControls({m_name, m_equal, frame, at(GridEdit::kTop), unit(GridEdit::kTop),
                                 at(GridEdit::kBottom), unit(GridEdit::kBottom), at(GridEdit::kOuter),
                                 unit(GridEdit::kOuter), at(GridEdit::kInner), unit(GridEdit::kInner), ok, cancel,
                                 m_columns, at(GridEdit::kColumnWidth), unit(GridEdit::kColumnWidth), m_columnCount,
                                 at(GridEdit::kColumnGap), unit(GridEdit::kColumnGap), m_rows,
                                 at(GridEdit::kRowHeight), unit(GridEdit::kRowHeight), m_rowCount,
                                 at(GridEdit::kRowGap), unit(GridEdit::kRowGap), at(GridEdit::kBleed),
                                 unit(GridEdit::kBleed), m_readLines});
    for (size_t i = 0; rc == 0 && i < labels.size(); ++i)
        rc = AttachControls({labels[i]});
    if (rc != 0) {
        EndDialog();
        return;
    }
    // Set only when every control exists and is attached, so a dialog that failed halfway does not
    // touch its null or unattached controls.
    m_created = true;
}

void DlgGuideGrid::InitControls() {
    if (!m_created)
        return;
    m_units.Clear();
    // The order matters: TakeControls uses the popup's selected index as the DialogUnits value, so
    // millimetre, inch and point must be added as 0, 1 and 2.
    for (int32_t key : {DialogUnits::kMillimetre, DialogUnits::kInch, DialogUnits::kPoint})
        if (m_units.Add(GetTextById(ddg::kUnitTexts[key]), key) != 0)
            return;
    for (int32_t i = 0; i < GridEdit::kMeasures; ++i) {
        m_unitPopups[i]->SetItems(m_units, m_edit.GetMeasureUnit(kMeasureControls[i].measure));
        m_values[i]->SetText(m_edit.GetMeasureText(kMeasureControls[i].measure));
    }
    m_name->SetText(m_edit.GetRow().grdbezc);
    m_name->SetMaxLength(GridEdit::kMaxNameLength);
    m_name->SetFocus();
    m_columns->SetSelected(m_edit.GetColumnsByNumber() ? view_guide_grid::kColumnsByNumber : view_guide_grid::kWidth);
    m_rows->SetSelected(m_edit.GetRowsByNumber() ? view_guide_grid::kRowsByNumber : view_guide_grid::kHeight);
    m_columnCount->SetText(m_edit.GetColumnCount());
    m_rowCount->SetText(m_edit.GetRowCount());
    m_readLines->SetChecked(m_edit.ReadUserGuideLines() ? 1 : 0);
    m_equal->SetChecked(m_edit.GetAllSidesEqual() ? 1 : 0);
    // Comes last because it reads the controls back into m_edit; called earlier, controls still
    // empty would replace the row's values.
    UpdateControls();
}

void DlgGuideGrid::TakeControls() {
    if (!m_created)
        return;
    // The equal-sides box is left out here: OnControlEvent hands it to m_edit after this call,
    // when the typed margins are already there.
    ZTWString text;
    m_name->GetText(text);
    m_edit.SetName(text);
    // Anything but the Width button counts as by number, also no selection at all; the rows below
    // work the same way with Height.
    m_edit.SetColumnsByNumber(m_columns->GetSelected() != view_guide_grid::kWidth);
    m_edit.SetRowsByNumber(m_rows->GetSelected() != view_guide_grid::kHeight);
    m_columnCount->GetText(text);
    m_edit.SetColumnCount(text);
    m_rowCount->GetText(text);
    m_edit.SetRowCount(text);
    m_edit.SetReadUserGuideLines(m_readLines->IsChecked() != 0);
    // Counts down so that kTop, row 0, comes last. With equal sides, Top 12 and a Bottom field
    // still showing 8, the 8 goes in first and the 12 then overrides it; counting up, the old 8
    // would be taken after the top.
    for (int32_t i = GridEdit::kMeasures - 1; i >= 0; --i) {
        m_values[i]->GetText(text);
        // A popup without a selection gives a negative index, which is read as millimetres.
        const int32_t unit = m_unitPopups[i]->GetSelectedIndex();
        m_edit.SetMeasure(kMeasureControls[i].measure, text, unit < 0 ? DialogUnits::kMillimetre : unit);
    }
}

void DlgGuideGrid::ShowOtherMargins() {
    // The edits report what is written into them; those reports are the dialog's own.
    const bool outer = m_showing;
    // The former value is kept and put back at the end, so a nested call does not drop the guard
    // while the outer one is still writing.
    m_showing = true;
    for (GridEdit::Measure side : {GridEdit::kBottom, GridEdit::kOuter, GridEdit::kInner}) {
        ZTWString shown;
        m_values[side]->GetText(shown);
        // Fields that already agree are left alone; text and unit are compared separately.
        if (shown.Compare(m_edit.GetMeasureText(side)) != 0)
            m_values[side]->SetText(m_edit.GetMeasureText(side));
        if (m_unitPopups[side]->GetSelectedIndex() != m_edit.GetMeasureUnit(side))
            m_unitPopups[side]->SetSelectedIndex(m_edit.GetMeasureUnit(side));
    }
    m_showing = outer;
}

void DlgGuideGrid::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // Without the m_showing test, writes from ShowOtherMargins would come back here and take
    // fields that are only half updated.
    if (!m_created || m_showing)
        return;
    if (widgetId == view_guide_grid::kAllSidesEqual) {
        // Taking the controls first puts the top margin as typed into m_edit before the sides
        // become equal. ShowOtherMargins then brings the other fields in line with it.
        TakeControls();
        m_edit.SetAllSidesEqual(m_equal->IsChecked() != 0);
        ShowOtherMargins();
    } else if (widgetId == view_guide_grid::kTopEdit || widgetId == view_guide_grid::kTopUnit) {
        // The top margin is taken last, so that with equal sides it overrides the other three.
        TakeControls();
        if (m_edit.GetAllSidesEqual())
            ShowOtherMargins();
    }
    UpdateControls();
}

void DlgGuideGrid::UpdateControls() {
    if (!m_created)
        return;
    TakeControls();
    // With equal sides the other three follow the top, also when one of them was typed into
    // while the input was not valid (they are open then).
    if (m_edit.GetAllSidesEqual())
        ShowOtherMargins();
    // Asked after the controls were taken, so OK follows the current text with every event.
    const bool valid = m_edit.IsValid();
    EnableControl(GetOkButtonId(), valid ? 1 : 0);
    const int32_t others = m_edit.AreOtherMarginsEnabled() ? 1 : 0;
    // These three measures all have a label widget, so the 0 entries of kMeasureControls are not
    // passed to EnableControl.
    for (GridEdit::Measure side : {GridEdit::kBottom, GridEdit::kOuter, GridEdit::kInner})
        for (int32_t widget : {kMeasureControls[side].label, kMeasureControls[side].edit, kMeasureControls[side].unit})
            EnableControl(widget, others);
}

void DlgGuideGrid::OnOk() {
    TakeControls();
    // TakeValues works on what TakeControls has just handed over, so the order is fixed. Validity
    // is not asked again: UpdateControls keeps OK disabled while the input does not pass.
    m_edit.TakeValues();
    EndDialog();
}
