// "Specify guide grid": one guide grid's name, margins, columns and rows by size or by number,
// the bleeding-edge guide and whether the document's own guide lines are read in. The values
// and their validity are GridEdit's; the window shows them and hands the controls to it.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/GuideGrid.h"
#include "datamodel/grdData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/raster/GridEdit.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;
class IxPopup;
class IxRadioGroup;

class DlgGuideGrid : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgGuideGrid;
    static constexpr int32_t kResourceId = view_guide_grid::kView;
    static constexpr int32_t kTitleText = 0x8A0001;

    // A new grid from a cleared row.
    DlgGuideGrid();
    // A copy of the row is edited.
    explicit DlgGuideGrid(const grdData &row);
    ~DlgGuideGrid() override;

    // The other grids of the catalogue type: the name must differ from every one.
    [[nodiscard]] int32_t SetOtherNames(const LBArray2 &names) { return m_edit.SetOtherNames(names); }
    // After OK: the edited row, and whether the document's guide lines are to be read in (kept
    // apart from the row).
    void GetGrid(grdData &row) const { row = m_edit.GetRow(); }
    bool ReadUserGuideLines() const { return m_edit.ReadUserGuideLines(); }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(); }

private:
    struct MeasureControls {
        GridEdit::Measure measure;
        int32_t label, edit, unit;
    };
    static const MeasureControls kMeasureControls[GridEdit::kMeasures];

    // Every control's state into the edit, the top margin last, so that equal sides follow it.
    void TakeControls();
    // The edit's bottom, outer and inner margins into their edits and popups.
    void ShowOtherMargins();

    GridEdit m_edit;
    LBArray2 m_units;
    IxEdit *m_name = nullptr;
    IxCheckBox *m_equal = nullptr, *m_readLines = nullptr;
    IxEdit *m_values[GridEdit::kMeasures] = {};
    IxPopup *m_unitPopups[GridEdit::kMeasures] = {};
    IxEdit *m_columnCount = nullptr, *m_rowCount = nullptr;
    IxRadioGroup *m_columns = nullptr, *m_rows = nullptr;
    bool m_created = false;
    // Set while the dialog writes into its own edits.
    bool m_showing = false;
};
