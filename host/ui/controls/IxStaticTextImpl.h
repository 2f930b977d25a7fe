// The host side of a label: its text, its alignment and its style (static-text attributes 0x64F).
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
    // Set on the widget at once when attached, else at Init.
    void SetStyle(int32_t style);
    int16_t GetStyle() const { return m_style; }

private:
    void ApplyStyle();

    IxStaticText *m_control;
    ZTWString m_text;
    int32_t m_textSet = 0;
    int16_t m_alignment = 0;
    int16_t m_style = 0;
};
