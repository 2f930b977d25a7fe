// The host side of a push button: its text and its press (protocol 0x602).
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/ui/controls/IxControlImpl.h"

class IxButton;

class IxButtonImpl : public IxControlImpl {
public:
    explicit IxButtonImpl(IxButton *control) : m_control(control) {}

    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;
    void RefreshTexts() override;
    // Slots 12 and 13.
    virtual void GetText(ZTWString &out) const;
    virtual void SetText(const ZTWString &text);

private:
    IxButton *m_control;
    ZTWString m_text;
    int32_t m_textSet = 0;
};
