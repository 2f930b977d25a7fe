// A picture button; event 1 when clicked.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class IxImageButton : public IxControl {
public:
    IxImageButton(IxWindow *window, int32_t widgetId, int32_t textId, int32_t viewId);
    ~IxImageButton() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxImageButton; }
    // The host resource id of the picture.
    void SetValue(int32_t value);
    int32_t GetValue() const;
    // Stores the id; its text becomes the button's tip.
    void SetTextId(int32_t textId);

private:
    IxControlImpl *m_impl;
};
