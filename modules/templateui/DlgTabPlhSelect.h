// The choice of a table placeholder's field and value: the caller offers the fields (key,
// display name), the user picks one and types the value.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/TabPlhSelect.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxEdit;
class IxPopup;

class DlgTabPlhSelect : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgTabPlhSelect;
    static constexpr int32_t kResourceId = view_tab_plh_select::kView;
    static constexpr int32_t kTitleTextId = 0xA70001;

    // The fields are copied.
    explicit DlgTabPlhSelect(const LBArray2 &fields);

    void CreateControls() override;
    void InitControls() override;
    void OnOk() override;
    void UpdateControls() override;

    // After OK: the chosen field's key (0 before) and the value typed.
    int32_t GetFieldKey() const { return m_fieldKey; }
    const ZTWString &GetValue() const { return m_value; }

private:
    LBArray2 m_fields;
    int32_t m_fieldKey = 0;
    ZTWString m_value;
    IxPopup *m_fieldPopup = nullptr;
    IxEdit *m_valueEdit = nullptr;
};
