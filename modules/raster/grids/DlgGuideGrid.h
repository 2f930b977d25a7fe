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
    static constexpr int32_t kNameLabel = 0xAD533, kName = 0xAD534, kAllSidesEqual = 0xAD535, kMarginFrame = 0xAD543;
    static constexpr int32_t kTopLabel = 0xAD536, kTop = 0xAD537, kTopUnit = 0xAD538;
    static constexpr int32_t kBottomLabel = 0xAD539, kBottom = 0xAD53A, kBottomUnit = 0xAD53B;
    static constexpr int32_t kOuterLabel = 0xAD53C, kOuter = 0xAD53D, kOuterUnit = 0xAD53E;
    static constexpr int32_t kInnerLabel = 0xAD53F, kInner = 0xAD540, kInnerUnit = 0xAD541;
    static constexpr int32_t kColumns = 0xAD54D, kColumnsByWidth = 0xAD544, kColumnsByNumber = 0xAD545;
    static constexpr int32_t kColumnWidth = 0xAD546, kColumnWidthUnit = 0xAD547, kColumnCount = 0xAD548;
    static constexpr int32_t kColumnGapLabel = 0xAD549, kColumnGap = 0xAD54A, kColumnGapUnit = 0xAD54B;
    static constexpr int32_t kRows = 0xAD557, kRowsByHeight = 0xAD54E, kRowsByNumber = 0xAD54F;
    static constexpr int32_t kRowHeight = 0xAD550, kRowHeightUnit = 0xAD551, kRowCount = 0xAD552;
    static constexpr int32_t kRowGapLabel = 0xAD553, kRowGap = 0xAD554, kRowGapUnit = 0xAD555;
    static constexpr int32_t kBleedLabel = 0xAD558, kBleed = 0xAD559, kBleedUnit = 0xAD55A;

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
