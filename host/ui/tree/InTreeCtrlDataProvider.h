// The tree control's data provider: one column of 20-point rows, one per visible node of the tree
// list box it owns, each drawn with an expander, an optional 16 x 16 icon and the text, indented by
// level. It keeps the selection by node key, the drop-target (hot) node and the bars, and runs the
// mouse: expanding on the expander, selecting with the tree's options, the double click.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "host/ui/tree/IInTreeCtrlDataProvider.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class IControlView;
class _InTreeLB;

class InTreeCtrlDataProvider : public CPMUnknown<IInTreeCtrlDataProvider> {
public:
    static constexpr double kRowHeight = 20.0;

    explicit InTreeCtrlDataProvider(IPMUnknown *boss);
    ~InTreeCtrlDataProvider() override;

    // The grid.
    int32_t GetRowCount() override;
    int32_t GetColumnCount() override { return 1; }
    int32_t IsAttached() override { return m_attached; }
    void SetAttached(int32_t flag) override { m_attached = flag; }
    double GetColumnsWidth(int32_t, int32_t) override { return m_totalWidth; }
    double GetRowsHeight(int32_t first, int32_t last) override;
    double GetRowHeight(int32_t) override { return kRowHeight; }
    double GetColumnWidth(int32_t) override { return m_columnWidth; }
    int32_t IsRowVisible(int32_t) override { return 1; }
    int32_t IsColumnVisible(int32_t) override { return 1; }
    int32_t GetScrollRows(int32_t &first, int32_t &bound) override;
    int32_t GetScrollColumns(int32_t &first, int32_t &bound) override;
    double GetScrollX() override;
    double GetScrollY() override;
    double GetScrollBarSize() override { return 15.0; }
    int16_t OnLButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnDoubleClick(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnMouseWheel(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                         int32_t part) override;
    void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                  const PMRect &visible) override;
    void DrawColumnBackground(InCustomGraphicsPort &, int32_t, const PMRect &) override {}
    int32_t DrawGridLine(InCustomGraphicsPort &, const PMPoint &, const PMPoint &) override {
        return m_hotNode != -1 ? 1 : 0;
    }
    int32_t HasFeedback() override { return m_hotNode != -1 ? 1 : 0; }
    void DrawFeedback(InCustomGraphicsPort &port, const PMRect &frame) override;
    int32_t HasChildControls() override { return 0; }
    void DrawChildControls(IViewPort *, SysRgn) override {}
    void Relayout() override;
    void Layout(const PMRect &frame) override;
    int32_t HasStatusText() override { return 0; }

    // The tree's own.
    int32_t IsNodeSelected(int32_t key) override { return m_selection.Find(key) >= 0 ? 1 : 0; }
    int32_t GetSelectedNodeCount() override { return m_selection.GetCount(); }
    int32_t GetSelectedNode(int32_t index) override;
    void SelectNode(int32_t key, int32_t select, int32_t notify) override;
    void ScrollToNode(int32_t key) override;
    ZTTreeLB2Controller *GetController() override { return m_controller; }
    void SetController(ZTTreeLB2Controller *controller) override;
    int32_t GetRowNode(int32_t row) override;
    int32_t GetHotNode() override { return m_hotNode; }
    void SetHotNode(int32_t key) override;
    void SetAllowWithAncestors(int32_t flag) override;
    int32_t GetAllowWithAncestors() override;
    void SetAllowWithDescendants(int32_t flag) override;
    int32_t GetAllowWithDescendants() override;
    void SetAllowAnyParent(int32_t flag) override;
    int32_t GetAllowAnyParent() override;
    void SetMultiSelect(int32_t flag) override;
    int32_t GetMultiSelect() override;
    void SetSelectionEnabled(int32_t flag) override;
    int32_t GetSelectionEnabled() override;
    void SetClearOnEmptyClick(int32_t flag) override;
    int32_t GetClearOnEmptyClick() override;
    void SetSpareOption(int32_t flag) override;
    int32_t GetSpareOption() override;
    virtual void SetVerticalScrollPosition(int32_t row);
    // Old value minus new value.
    virtual int32_t ScrollVerticallyBy(double delta);
    virtual int32_t ScrollHorizontallyBy(double delta);
    virtual void ClearNodeSelection(int32_t notify);

    // The node store, for tests and the controllers' owners.
    _InTreeLB *GetTree() const { return m_tree; }
    const PMPoint &GetLastMousePoint() const { return m_lastMousePoint; }

private:
    IControlView *FindChild(WidgetID id);
    void Notify(ClassID change);
    void InvalidateNode(int32_t key);
    int32_t ScrollBarBy(WidgetID bar, double delta);
    // Whether the node may join the selection against the given selected nodes.
    bool MayJoin(int32_t key, const ZTKeyArr &against, bool parentCheckAll);
    int16_t PressInCell(IEvent *e, int32_t row, const PMRect &r, const PMPoint &p);

    _InTreeLB *m_tree;
    ZTTreeLB2Controller *m_controller = nullptr;
    ZTKeyArr m_selection;
    int32_t m_hotNode = -1;
    double m_hotHeight = 0;
    double m_hotTop = 0;
    double m_columnWidth = 0;
    double m_totalWidth = 0;
    int32_t m_attached = 0;
    int32_t m_mouseHandled = 0;
    PMPoint m_lastMousePoint;
};
