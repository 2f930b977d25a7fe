// A password field; event 1 on every change.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class ZTWString;
class IxPWEdit : public IxControl {
public:
    IxPWEdit(IxWindow *dialog, int32_t widgetId);
    ~IxPWEdit() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxPWEdit; }
    // The text is kept as given, without line-break conversion.
    void GetText(ZTWString &out) const;
    void SetText(const ZTWString &text);

private:
    IxControlImpl *m_impl;
};
