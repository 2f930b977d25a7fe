// A view that draws a list of drawing primitives; it keeps a copy of each primitive it is given.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class IxPrimitive;

class IxPrimitiveView : public IxControl {
public:
    IxPrimitiveView(IxWindow *window, int32_t widgetId);
    ~IxPrimitiveView() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxPrimitiveView; }

    // The caller keeps its primitive; 0 without implementation.
    [[nodiscard]] int32_t AddPrimitive(const IxPrimitive *primitive);
    void Clear();

private:
    IxControlImpl *m_impl;
};
