// A push button; event 1 when clicked.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class ZTWString;
class IxButton : public IxControl {
public:
    IxButton(IxWindow *window, int32_t widgetId, int32_t textId);
    ~IxButton() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxButton; }
    // Slot 3: empties the output, then copies the implementation's text.
    virtual void GetText(ZTWString &out) const;
    // Slot 4: the text replaces the one of the text id (which becomes -1).
    virtual void SetText(const ZTWString &text);

private:
    IxControlImpl *m_impl;
};
