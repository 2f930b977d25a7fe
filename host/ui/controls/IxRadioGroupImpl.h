// The host side of a radio group: the buttons are widgets of their own (tri-state data 0x62B),
// the group widget names its title widget (group data 0x631).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "host/ui/controls/IxControlImpl.h"

class IxRadioGroup;

class IxRadioGroupImpl : public IxControlImpl {
public:
    explicit IxRadioGroupImpl(IxRadioGroup *control) : m_control(control) {}

    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;
    // Moves the group and every button by the same offset.
    void MoveTo(int32_t x, int32_t y) override;
    void RefreshTexts() override;

    void AddButton(int32_t widgetId, int32_t textId);
    void SetSelected(int32_t widgetId);
    int32_t GetSelected() const { return m_selected; }
    int32_t IsSelected(int32_t widgetId) const { return widgetId == m_selected ? 1 : 0; }
    void EnableButton(int32_t widgetId, int32_t enable);
    int32_t IsButtonEnabled(int32_t widgetId) const { return m_disabled.Find(widgetId) < 0 ? 1 : 0; }
    void EnableAll(int32_t enable);

private:
    void PushTexts();
    void PushEnabled();
    void PushSelection();

    IxRadioGroup *m_control;
    int32_t m_selected = -1;
    ZTKeyArr m_disabled;
    ZTKeyArr m_buttons;
    ZTKeyArr m_buttonTextIds;
};
