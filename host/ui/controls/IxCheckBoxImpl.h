// The host side of a check box: its label and its state (tri-state data 0x62B; host state 2 is
// checked, 0 unchecked).
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/ui/controls/IxControlImpl.h"

class IxCheckBox;

class IxCheckBoxImpl : public IxControlImpl {
public:
    explicit IxCheckBoxImpl(IxCheckBox *control) : m_control(control) {}

    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;
    void RefreshTexts() override;

    void SetChecked(int32_t checked);
    int32_t IsChecked() const { return m_checked; }
    void SetText(const ZTWString &text);
    void GetText(ZTWString &out) const { out = m_label; }

private:
    void PushChecked();

    IxCheckBox *m_control;
    int16_t m_checked = 0;
    ZTWString m_label;
    int32_t m_labelSet = 0;
};
