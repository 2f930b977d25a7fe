// The host side of a label: its text and its alignment (static-text attributes 0x64F).
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/ui/controls/IxControlImpl.h"

class IxStaticText;

class IxStaticTextImpl : public IxControlImpl {
public:
    explicit IxStaticTextImpl(IxStaticText *control) : m_control(control) {}

    int32_t Attach() override { return 0; }
    void Init() override;
    IxControl *GetControl() const override;
    void RefreshTexts() override;

    void GetText(ZTWString &out) const { out = m_text; }
    void SetText(const ZTWString &text);
    // Only stored: it reaches the widget at the next Init.
    void SetAlignment(int32_t alignment) { m_alignment = static_cast<int16_t>(alignment); }
    int16_t GetAlignment() const { return m_alignment; }

private:
    IxStaticText *m_control;
    ZTWString m_text;
    int32_t m_textSet = 0;
    int16_t m_alignment = 0;
};
