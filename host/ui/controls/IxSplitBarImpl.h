// The host side of a split bar: its range on the split data (0x1016) and its moves (counter
// protocol 0x60E), which later controls may hear too.
#pragma once

#include "host/ui/controls/IxControlImpl.h"

class IxSplitBar;

class IxSplitBarImpl : public IxControlImpl {
public:
    explicit IxSplitBarImpl(IxSplitBar *control) : m_control(control) {}

    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;

    void SetRange(int32_t first, int32_t second);

private:
    void PushRange();

    IxSplitBar *m_control;
    int32_t m_first = 0;
    int32_t m_second = 0;
    int32_t m_pending = 1;
};
