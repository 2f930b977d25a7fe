// "Component history": the chain of components a component was copied from, one row per step
// with the step's key and the name, element and project of its source. It changes no data.
#pragma once

#include "data/views/DlgComponentHistory.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"
#include "managers/sql/KomPredecessorInfoArr.h"

#include <cstdint>

class IxButton;
class IxListBox;
class MCVarData2;

class DlgComponentHistory : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgComponentHistory;
    static constexpr int32_t kResourceId = view_dlg_component_history::kView;
    static constexpr int32_t kTitleText = 0xA80001;
    // Column ids.
    enum : int32_t { kId = 1, kName = 2, kElement = 3, kProject = 4 };

    DlgComponentHistory();
    ~DlgComponentHistory() override;

    // Copies the records; 0 or 0x70019.
    [[nodiscard]] int32_t SetHistory(const KomPredecessorInfoArr &records);
    const KomPredecessorInfoArr &GetHistory() const { return m_records; }
    // Null until the controls are made.
    MCVarData2 *GetListData() const { return m_data; }

    // The list with its four columns.
    void CreateControls() override;
    void InitControls() override { FillList(); }
    ZTWString GetClassName() override { return ZTWString(u"DlgComponentHistory"); }
    // The list's column layout, kept under the model's name in the dialog's settings.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    // One row per record, the first selected.
    void FillList();
    // The model with the four columns; the caller owns it. 0x70019 when it cannot be made.
    [[nodiscard]] static int32_t MakeListData(MCVarData2 *&out);
    // Record i as row i of the model; 0 or the first error.
    [[nodiscard]] static int32_t FillRows(MCVarData2 &data, const KomPredecessorInfoArr &records);

private:
    KomPredecessorInfoArr m_records;
    IxListBox *m_list = nullptr;
    MCVarData2 *m_data = nullptr;
};

// The dialog's view resource in the host's view-resource form.
const char *CompHistoryViewResources();
