// A label.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class ZTWString;
class IxStaticText : public IxControl {
public:
    IxStaticText(IxWindow *window, int32_t widgetId, int32_t textId);
    ~IxStaticText() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxStaticText; }
    // The text replaces the one of the text id (which becomes -1).
    void SetText(const ZTWString &text);
    // 0 default, 1 and 2 the two others; reaches the widget when the host next sets the control up.
    void SetAlignment(int32_t alignment);

private:
    IxControlImpl *m_impl;
};
