// A check box; event 1 when clicked, after the new state was stored.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class ZTWString;
class IxCheckBox : public IxControl {
public:
    IxCheckBox(IxWindow *window, int32_t widgetId, int32_t textId);
    ~IxCheckBox() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxCheckBox; }
    int32_t IsChecked() const;
    // Any non-zero value checks.
    void SetChecked(int32_t checked);
    // The label replaces the one of the text id (which becomes -1).
    void SetText(const ZTWString &text);
    void Enable(int32_t flag) { IxControl::Enable(flag); }

private:
    IxControlImpl *m_impl;
};
