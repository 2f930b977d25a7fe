// A text field; events 1 and 2 for the two kinds of text change the host reports.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class ZTWString;
class IxEdit : public IxControl {
public:
    IxEdit(IxWindow *window, int32_t widgetId, int32_t unused);
    ~IxEdit() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxEdit; }
    // Slot 3: the text with every CR LF pair as a single CR.
    virtual void GetText(ZTWString &out) const;
    // Slot 4: stores the text with every line break as CR LF and shows it.
    virtual void SetText(const ZTWString &text);
    // Slots 5 and 6: the text as a number, a comma taken as the decimal point; 0 without digits.
    virtual void GetInt(int32_t &out) const;
    virtual void GetDouble(double &out) const;
    // 0 = no limit.
    void SetMaxLength(int32_t maxLength);
    void SetEditable(int32_t editable);
    // 1 = digits only; 0 by default.
    void SetMode(int16_t mode);
    void SelectAll();

private:
    IxControlImpl *m_impl;
};
