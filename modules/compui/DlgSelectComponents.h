// Whether an action of the element list applies to all components of the document or only to the
// components of chosen categories. The caller gives the mode and the offered categories (name,
// category key) and reads both back after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/SelectComponents.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxListBox;
class IxRadioGroup;
class MCVarData2;

class DlgSelectComponents : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectComponents;
    static constexpr int32_t kResourceId = view_select_components::kView;
    static constexpr int32_t kTitleText = 0xBB0001;
    static constexpr int32_t kColumnId = 1;
    static constexpr int32_t kColumnTitleText = 0x6004F;
    // The modes.
    static constexpr int16_t kModeNone = 0;
    static constexpr int16_t kModeAll = 1;
    static constexpr int16_t kModeCategories = 2;

    DlgSelectComponents();
    ~DlgSelectComponents() override;

    // In and out: the mode, and the categories offered (in) or chosen (out, after OK only).
    int16_t mode = kModeAll;
    LBArray2 entries;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    // No stored settings.
    ZTWString GetClassName() override { return ZTWString(); }

private:
    [[nodiscard]] int32_t FillList();

    IxRadioGroup *m_choice = nullptr;
    IxListBox *m_list = nullptr;
    MCVarData2 *m_model = nullptr;
};
