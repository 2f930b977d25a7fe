// The panel of a custom control (implementation 0xAD02B): tells the provider the control's frame
// when it changed, shows and hides the control's children with itself and draws the status frame
// when the panel's boolean 0x1003 asks for it.
#pragma once

#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PanelView.h"

class InCustomCtrlView : public PanelView {
public:
    using PanelView::PanelView;

    void DoPostCreate() override;
    void Resize(const PMPoint &dimensions, bool16 invalidate) override;
    void Draw(IViewPort *viewPort, SysRgn updateRgn) override;
    void Show(bool16 doShow) override;
    void Hide() override;
    ~InCustomCtrlView() override;

private:
    // The frame lays the control out; the size is stored.
    void UpdateFrame();

    // The dimensions of the frame the provider was told last.
    PMPoint m_size;
};
