// A bar between two areas; event 1 when it was moved.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class IxSplitBar : public IxControl {
public:
    IxSplitBar(IxWindow *window, int32_t widgetId);
    ~IxSplitBar() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxSplitBar; }
    // Two positions handed to the split widget as one point.
    void SetRange(int32_t first, int32_t second);

private:
    IxControlImpl *m_impl;
};
