// The provider on a custom control's drawing area: passes every question to the concrete provider
// that the control's panel carries under the provider link, and answers 0 while there is none.
#pragma once

#include "host/ui/custom/IInCustomCtrlDataProvider.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

// Holds no state, so there is nothing to refresh when the model changes. A question added to the
// interface reaches the concrete provider through this class only if it gets a forwarding override
// here. The border setting is not among them: the drawing area asks the concrete provider for it
// directly.
class InCustomCtrlDataProvider : public CPMUnknown<IInCustomCtrlDataProvider> {
public:
    using CPMUnknown<IInCustomCtrlDataProvider>::CPMUnknown;
    ~InCustomCtrlDataProvider() override;

    int32_t GetRowCount() override;
    int32_t GetColumnCount() override;
    int32_t IsAttached() override;
    void SetAttached(int32_t flag) override;
    // Sums over a span take inclusive indexes, whereas the single-item sizes below take one index.
    double GetColumnsWidth(int32_t first, int32_t last) override;
    double GetRowsHeight(int32_t first, int32_t last) override;
    double GetRowHeight(int32_t row) override;
    double GetColumnWidth(int32_t column) override;
    // Answers are integers used as flags: 0 hides the item, anything else shows it.
    int32_t IsRowVisible(int32_t row) override;
    int32_t IsColumnVisible(int32_t column) override;
    // Sets both outputs to 0 first, so they are defined even when no provider answers.
    int32_t GetScrollRows(int32_t &first, int32_t &bound) override;
    int32_t GetScrollColumns(int32_t &first, int32_t &bound) override;
    // The two offsets apply to scrolled rows and columns only; fixed ones stay in place.
    double GetScrollX() override;
    double GetScrollY() override;
    double GetScrollBarSize() override;
    // The mouse methods report on one cell each and return the concrete provider's result without
    // interpreting it.
    int16_t OnLButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnLButtonUp(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                        int32_t part) override;
    int16_t OnRButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnRButtonUp(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                        int32_t part) override;
    int16_t OnDoubleClick(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnSpareMouseEvent(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                              int32_t part) override;
    int16_t OnMouseDrag(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                        int32_t part) override;
    int16_t OnMouseWheel(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                         int32_t part) override;
    // Called during the offscreen pass, once for each visible cell that meets the update region.
    void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                  const PMRect &visible) override;
    void DrawColumnBackground(InCustomGraphicsPort &port, int32_t column, const PMRect &rect) override;
    int32_t HasFeedback() override;
    void DrawFeedback(InCustomGraphicsPort &port, const PMRect &area) override;
    int32_t HasChildControls() override;
    // Unlike the drawing methods above, works on a view port and not on the custom graphics port,
    // as it runs after the copy to the window.
    void DrawChildControls(IViewPort *viewPort, SysRgn updateRgn) override;
    void Relayout() override;
    void Layout(const PMRect &frame) override;
    int32_t HasStatusText() override;
};
