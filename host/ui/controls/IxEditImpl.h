// The host side of a text field: text data 0x603 and edit attributes 0x62F. The text is kept
// with CR LF line breaks; limit, text and editability wait for the widget when set before it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/ui/controls/IxControlImpl.h"

class IxEdit;

class IxEditImpl : public IxControlImpl {
public:
    explicit IxEditImpl(IxEdit *control) : m_control(control) {}

    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;

    // The stored text with every CR LF as CR.
    void GetText(ZTWString &out) const;
    void SetText(const ZTWString &text);
    void SetMaxLength(int32_t maxLength);
    void SetEditable(int32_t editable);
    void SetMode(int16_t mode);
    void SelectAll();

private:
    void PushText();
    void PushEditable();
    void PushMaxLength();
    // Mode 1: drops every character but digits, ',', '.' and ':'; a changed text is shown again,
    // all selected.
    void Filter();

    IxEdit *m_control;
    ZTWString m_text;
    int32_t m_textPending = 0;
    int32_t m_maxLength = 0;
    int32_t m_maxPending = 0;
    int32_t m_editable = 1;
    int32_t m_editablePending = 0;
    int16_t m_mode = 0;
};
