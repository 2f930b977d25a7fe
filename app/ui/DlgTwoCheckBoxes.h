// Two check boxes: an answer of one or both choices.
#pragma once

#include "data/views/DlgTwoCheckBoxes.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxCheckBox;

class DlgTwoCheckBoxes : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgTwoCheckBoxes;
    static constexpr int32_t kResourceId = view_dlg_two_check_boxes::kView;

    explicit DlgTwoCheckBoxes(int32_t titleTextId);

    // The boxes' text ids; a box without one is left as the resource has it.
    void SetTexts(int32_t first, int32_t second) {
        m_firstText = first;
        m_secondText = second;
    }
    // In and out; a disabled box answers 0.
    int32_t firstValue = 0;
    int32_t secondValue = 0;
    int32_t firstEnabled = 1;
    int32_t secondEnabled = 1;

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnOk() override;

private:
    int32_t m_firstText = 0;
    int32_t m_secondText = 0;
    IxCheckBox *m_first = nullptr;
    IxCheckBox *m_second = nullptr;
};
