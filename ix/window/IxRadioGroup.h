// A group of radio buttons held by widget id, under the group's title (the text id). Moving the
// group moves its buttons by the same offset. Event 1 with the clicked button's widget id.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class IxRadioGroup : public IxControl {
public:
    IxRadioGroup(IxWindow *window, int32_t widgetId, int32_t textId);
    ~IxRadioGroup() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxRadioGroup; }
    // Appends a button (its label's text id or -1).
    void AddButton(int32_t widgetId, int32_t textId);
    // Selects that button; an id that is none of the group's buttons clears the selection (0).
    void SetSelected(int32_t widgetId);
    // The selected button's widget id; -1 before any selection, 0 after it was cleared.
    int32_t GetSelected() const;
    int32_t IsSelected(int32_t widgetId) const;
    void EnableButton(int32_t widgetId, int32_t enable);
    int32_t IsButtonEnabled(int32_t widgetId) const;
    void EnableAll(int32_t enable);

private:
    IxControlImpl *m_impl;
};
