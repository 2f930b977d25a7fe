// The image list's data provider: the items of an image-list model as a grid of equal cells that
// wraps at the control's width and scrolls vertically. It keeps the selection by item index and
// the drop highlight, draws each cell through the item's drawable and runs the mouse.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "host/ui/imagelist/IInImageListDataProvider.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class IControlView;
class InImageList;

// Every item has the same cell size, so size questions about a single row or column ignore the
// index and answer from ItemHeight and ItemWidth. What changes here at run time is the selection,
// the highlight and the attached flag.
class InImageListDataProvider : public CPMUnknown<IInImageListDataProvider> {
public:
    explicit InImageListDataProvider(IPMUnknown *boss);
    ~InImageListDataProvider() override;

    // The grid.
    int32_t GetRowCount() override;
    int32_t GetColumnCount() override;
    int32_t IsAttached() override { return m_attached; }
    void SetAttached(int32_t flag) override { m_attached = flag; }
    double GetColumnsWidth(int32_t first, int32_t last) override;
    double GetRowsHeight(int32_t first, int32_t last) override;
    // Any index gives the same height, even one outside the grid, so the answer does not show that
    // a row exists.
    double GetRowHeight(int32_t) override { return ItemHeight(); }
    double GetColumnWidth(int32_t) override { return ItemWidth(); }
    // Answers 1 for any row, scrolled into view or not; it cannot be used to limit drawing to the
    // rows on screen.
    int32_t IsRowVisible(int32_t) override { return 1; }
    int32_t IsColumnVisible(int32_t) override { return 1; }
    int32_t GetScrollRows(int32_t &first, int32_t &bound) override;
    int32_t GetScrollColumns(int32_t &first, int32_t &bound) override;
    // Fixed at zero because wrapping leaves no horizontal offset; the vertical one is worked out
    // in GetScrollY.
    double GetScrollX() override { return 0.0; }
    double GetScrollY() override;
    double GetScrollBarSize() override { return 15.0; }
    int16_t OnLButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnLButtonUp(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                        int32_t part) override;
    int16_t OnDoubleClick(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                          int32_t part) override;
    int16_t OnMouseWheel(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                         int32_t part) override;
    void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                  const PMRect &visible) override;
    void DrawColumnBackground(InCustomGraphicsPort &, int32_t, const PMRect &) override {}
    // Depends on m_highlightState alone and turns any non-zero state into 1. A change of
    // m_highlightItem or m_highlightFlag does not by itself switch feedback on or off.
    int32_t HasFeedback() override { return m_highlightState != 0 ? 1 : 0; }
    void DrawFeedback(InCustomGraphicsPort &port, const PMRect &frame) override;
    int32_t HasChildControls() override { return 0; }
    void DrawChildControls(IViewPort *, SysRgn) override {}
    void Relayout() override;
    void Layout(const PMRect &frame) override;
    int32_t HasStatusText() override { return 0; }

    // The image list's own.
    int32_t IsItemSelected(int32_t index) override { return m_selection.Find(index) >= 0 ? 1 : 0; }
    // The selection holds the selected indices themselves: with 2 and 5 in it the count is 2 and
    // IsItemSelected(5) gives 1.
    int32_t GetSelectedItemCount() override { return m_selection.GetCount(); }
    int32_t GetSelectedItem(int32_t i) override;
    void ClearItemSelection(int32_t notify) override;
    void SetItemSelected(int32_t index, int32_t select, int32_t notify) override;
    void SetItemRangeSelected(int32_t first, int32_t last, int32_t select, int32_t notify) override;
    void ScrollToItem(int32_t index) override;
    ZTImageListData *GetImageListData() override;
    void SetImageListData(ZTImageListData *model) override;
    void SetListSelectable(int32_t flag) override;
    int32_t IsListSelectable() override;
    int16_t GetHighlightFlag() override { return m_highlightFlag; }
    int32_t GetHighlightItem() override { return m_highlightItem; }
    void SetHighlightItem(int32_t index, int16_t flag) override;
    int32_t GetItemIndex(int32_t row, int32_t column) override;
    void GetItemCell(int32_t index, int32_t &row, int32_t &column) override;
    virtual void SetVerticalScrollPosition(int32_t row);
    // Old value minus new value.
    virtual int32_t ScrollVerticallyBy(double delta);

    // Hands out the stored pointer; const covers the provider only, so callers can still change
    // the list through it.
    InImageList *GetList() const { return m_list; }

private:
    int32_t Count();
    double ItemWidth();
    double ItemHeight();
    double ContentWidth();
    IControlView *FindChild(WidgetID id);
    void Notify(ClassID change);
    void InvalidateItem(int32_t index);
    bool ChangeItem(int32_t index, int32_t select);

    // Has no default value, unlike the plain fields below, so the constructor must set it before
    // GetList is used.
    InImageList *m_list;
    // Kept exactly as SetAttached received it, not reduced to 0 or 1; test it for non-zero.
    int32_t m_attached = 0;
    int32_t m_armed = 1;
    int16_t m_highlightState = 0;
    int16_t m_highlightFlag = 0;
    // Starts at -1, so that GetHighlightItem cannot be taken for item 0 before a highlight is set.
    int32_t m_highlightItem = -1;
    double m_highlightX = 0;
    double m_highlightY = 0;
    // Indices rather than cells, so entries keep their meaning when a new width moves items to
    // other rows and columns.
    ZTKeyArr m_selection;
};
