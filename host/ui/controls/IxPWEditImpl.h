// The host side of a password field: its text on the widget's text data (0x603), kept as given.
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/ui/controls/IxControlImpl.h"

class IxPWEdit;

class IxPWEditImpl : public IxControlImpl {
public:
    explicit IxPWEditImpl(IxPWEdit *control) : m_control(control) {}

    int32_t Attach() override;
    // Shows a password set before the widget existed, as every control shows its stored values.
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;

    void GetText(ZTWString &out) const { out = m_text; }
    // Shown at once when attached, marked not translatable like every other text, so that a
    // password equal to a text key is never replaced by its translation.
    void SetText(const ZTWString &text);

private:
    IxPWEdit *m_control;
    ZTWString m_text;
    int32_t m_textSet = 0;
};
