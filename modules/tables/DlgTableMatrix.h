// The modal "Edit table matrix" dialog: the matrix as a tree of criteria and body fields, the
// fields that may be added beside it, the properties of the selected criterion or field below
// them, a live preview of the table the element's data gives, and the matrix's name and its
// "Automatic update on open". Every edit runs through the tree controller, which keeps the
// working copy fitted to the data; OK copies it into the caller's matrix. The dialog never
// touches the database.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/TableMatrix.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxEdit;
class IxListBox;
class IxPopup;
class IxRadioGroup;
class IxSplitBar;
class IxStaticText;
class IxTreeCtrl;
class MCVarData2;
class TabMatController3;
class TableData3;
class TableMatrix3;
struct _FieldEntry3;

class DlgTableMatrix : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgTableMatrix;
    static constexpr int32_t kResourceId = view_table_matrix::kView;
    static constexpr int32_t kTitleTextId = 0x800001;

    // The lowest stored split position that is applied, and the split bar's limits.
    static constexpr int32_t kMinSplitY = 315;
    static constexpr int32_t kSplitLowerLimit = 60;
    // LastGroup and LastPosition for "none", which forces a refill.
    static constexpr int32_t kNone = 0x7FFF;

    // resultFlag is set to 0 now and to 1 when OK stored the matrix; matrixName null hides the
    // name field. None of the pointers is owned.
    DlgTableMatrix(TableData3 *dataSource, TableMatrix3 *matrix, int32_t *resultFlag, int32_t selField,
                   int32_t selValue, const ZTWString &selText, ZTWString *matrixName, int32_t readOnly);
    ~DlgTableMatrix() override;

    // The other stored matrices' names (key = matrix key), filled by the caller before the run.
    LBArray2 OtherNames;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override;

    TabMatController3 *GetController() const { return Controller; }
    // Flags of a criterion from the check boxes: Repeat wins over Behind, Extra rows only with
    // Vertical, Sub table only below the first criterion.
    uint32_t FlagsFromControls() const;

private:
    [[nodiscard]] int32_t Refresh();
    [[nodiscard]] int32_t UpdateProperties();
    void UpdateApply();
    [[nodiscard]] int32_t ApplyCriterion();
    [[nodiscard]] int32_t ApplySort(int32_t sortKey);
    void CheckOk();
    void MoveSplit();
    [[nodiscard]] int32_t CriterionChanged();
    int32_t SelectedKey(const IxPopup *popup, const LBArray2 &items) const;
    void ShowProperties(int32_t show);
    bool Editable() const { return ReadOnly == 0; }

    MCVarData2 *AddableModel = nullptr;
    TableData3 *DataSource;
    TableMatrix3 *EditedMatrix;
    TabMatController3 *Controller = nullptr;
    int32_t *ResultFlag;
    ZTWString *MatrixName;
    int32_t SelField;
    int32_t SelValue;
    ZTWString SelText;
    int32_t NewLineShown = 1;
    int32_t PropertiesShown = 0;
    int32_t ReadOnly;
    int32_t LastGroup = kNone;
    int32_t LastPosition = 0;
    int32_t LastCriterionField = 0;
    LBArray2 CriterionChoices;
    LBArray2 SortChoices;
    LBArray2 AddableFields;
    _FieldEntry3 *CurrentCriterion = nullptr;

    IxEdit *m_name = nullptr;
    IxStaticText *m_rows = nullptr;
    IxStaticText *m_columns = nullptr;
    IxStaticText *m_availableLabel = nullptr;
    IxTreeCtrl *m_tree = nullptr;
    IxButton *m_remove = nullptr;
    IxButton *m_add = nullptr;
    IxButton *m_up = nullptr;
    IxButton *m_down = nullptr;
    IxListBox *m_available = nullptr;
    IxStaticText *m_sortLabel = nullptr;
    IxPopup *m_sort = nullptr;
    IxCheckBox *m_newLine = nullptr;
    IxRadioGroup *m_properties = nullptr;
    IxCheckBox *m_vertical = nullptr;
    IxCheckBox *m_extraRows = nullptr;
    IxCheckBox *m_subTable = nullptr;
    IxCheckBox *m_show = nullptr;
    IxCheckBox *m_repeat = nullptr;
    IxCheckBox *m_behind = nullptr;
    IxStaticText *m_criterionLabel = nullptr;
    IxPopup *m_criterion = nullptr;
    IxButton *m_apply = nullptr;
    IxListBox *m_preview = nullptr;
    IxCheckBox *m_autoUpdate = nullptr;
    IxSplitBar *m_split = nullptr;
    bool m_ready = false;
};
