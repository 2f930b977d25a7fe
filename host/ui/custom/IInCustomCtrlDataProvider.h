// The grid, drawing and mouse interface of every custom control's provider (interface 0xAD001):
// its operations in their fixed order, the interface's own defaults and the three members every
// provider carries.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/HostDrawingTypes.h"
#include "platform/hostsim/sdk/HostTypes.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMTypes.h"

class IControlView;
class IEvent;
class IViewPort;
class InCustomGraphicsPort;

class IInCustomCtrlDataProvider : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = 0xAD001 };

    virtual ~IInCustomCtrlDataProvider() = default;
    virtual int32_t GetRowCount() = 0;
    virtual int32_t GetColumnCount() = 0;
    virtual int32_t IsAttached() = 0;
    virtual void SetAttached(int32_t flag) = 0;
    // Inclusive ranges.
    virtual double GetColumnsWidth(int32_t first, int32_t last) = 0;
    virtual double GetRowsHeight(int32_t first, int32_t last) = 0;
    virtual double GetRowHeight(int32_t row) = 0;
    virtual double GetColumnWidth(int32_t column) = 0;
    virtual int32_t IsRowVisible(int32_t) { return 1; }
    virtual int32_t IsColumnVisible(int32_t) { return 1; }
    // first: the first scrolling row (rows before it are fixed); bound: the hit tests' row bound.
    virtual int32_t GetScrollRows(int32_t &first, int32_t &bound) = 0;
    virtual int32_t GetScrollColumns(int32_t &first, int32_t &bound) = 0;
    virtual double GetScrollX() = 0;
    virtual double GetScrollY() = 0;
    virtual double GetScrollBarSize() = 0;
    // Mouse events: (event, row, column, part rectangle, point in the window, part code); not 0
    // when the provider took the event.
    virtual int16_t OnLButtonDown(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) { return 0; }
    virtual int16_t OnLButtonUp(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) { return 0; }
    virtual int16_t OnRButtonDown(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) { return 0; }
    virtual int16_t OnRButtonUp(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) { return 0; }
    virtual int16_t OnDoubleClick(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) { return 0; }
    virtual int16_t OnSpareMouseEvent(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) {
        return 0;
    }
    virtual int16_t OnMouseDrag(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) { return 0; }
    virtual int16_t OnMouseWheel(IEvent *, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) { return 0; }
    virtual int32_t GetAreaState() { return m_areaState; }
    virtual void SetAreaState(int32_t state) { m_areaState = state; }
    virtual int32_t GetDrawBorder() { return m_drawBorder; }
    virtual void SetDrawBorder(int32_t flag) { m_drawBorder = flag; }
    // Passed on to the concrete provider; nothing in the system calls them.
    virtual void SpareOperationA(int32_t a, int32_t b, int32_t c, int32_t d);
    virtual void SpareOperationB(int32_t a, int32_t b, int32_t c);
    virtual void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                          const PMRect &visible) = 0;
    virtual void DrawColumnBackground(InCustomGraphicsPort &port, int32_t column, const PMRect &rect) = 0;
    // The concrete provider's answer (1 without one); the standard line is drawn when it is not 0.
    virtual int32_t DrawGridLine(InCustomGraphicsPort &port, const PMPoint &from, const PMPoint &to);
    virtual int32_t HasFeedback() = 0;
    virtual void DrawFeedback(InCustomGraphicsPort &port, const PMRect &area) = 0;
    virtual int32_t HasChildControls() { return 0; }
    virtual void DrawChildControls(IViewPort *, SysRgn) {}
    virtual void Relayout() = 0;
    virtual void Layout(const PMRect &frame) = 0;
    virtual int32_t HasStatusText() { return 0; }
    // Hit tests in window coordinates; a point past every row gives the provider's row bound.
    virtual int32_t RowFromPoint(const PMPoint &point, int32_t &row, PMRect &rect);
    virtual int32_t CellFromPoint(const PMPoint &point, int32_t &row, int32_t &column, PMRect &rect);

    // Geometry and redrawing that concrete providers call on themselves (the drawing area of the
    // own panel); nothing happens without panel or area, and redrawing only while attached.
    int32_t GetRowExtent(int32_t row, int32_t unused, double &top, double &height);
    int32_t GetCellRect(int32_t row, int32_t column, int32_t unusedA, int32_t unusedB, PMRect &rect);
    void InvalidateRows(int32_t first, int32_t count);
    void InvalidateRowList(const std::vector<int32_t> &rows);
    void InvalidateColumns(int32_t first, int32_t count);
    void InvalidateCell(int32_t row, int32_t column, int32_t unused, int32_t span);
    void InvalidateArea();
    void SetScrollBarRange(IControlView *bar, int32_t total, int32_t visible);
    int32_t CountFittingRows(const PMRect &rect);

    // The concrete provider of the control: the parent object's interface under the provider link;
    // null without parent link, parent or link. Not counted: valid while the panel lives.
    IInCustomCtrlDataProvider *FindConcreteProvider() const;
    PMIID GetProviderLink() const { return m_providerLink; }
    void SetProviderLink(PMIID link) { m_providerLink = link; }

protected:
    IInCustomCtrlDataProvider() = default;

    PMIID m_providerLink = kInvalidInterfaceID;
    int32_t m_areaState = 1;
    int32_t m_drawBorder = 1;
};
