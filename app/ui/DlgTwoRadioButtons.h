// One of two choices as radio buttons.
#pragma once

#include "data/views/DlgTwoRadioButtons.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxRadioGroup;

class DlgTwoRadioButtons : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgTwoRadioButtons;
    static constexpr int32_t kResourceId = view_dlg_two_radio_buttons::kView;

    explicit DlgTwoRadioButtons(int32_t titleTextId);

    // The buttons' text ids; -1 leaves the resource's text.
    int32_t firstTextId = -1;
    int32_t secondTextId = -1;
    // In and out: 0 none, 1 the first, 2 the second.
    int16_t selection = 0;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;

private:
    IxRadioGroup *m_choice = nullptr;
};
