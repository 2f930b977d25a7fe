// The primitive view's data provider: one cell, the whole drawing area, in which its list of
// primitive copies is drawn scaled to fit, 5 points in from the edges. No mouse, no selection,
// no scrolling.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/geometry/ZTRealRectArr.h"
#include "host/ui/primitives/IInPrimitiveDataProvider.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class IControlView;

class InPrimitiveDataProvider : public CPMUnknown<IInPrimitiveDataProvider> {
public:
    static constexpr double kInset = 5.0;

    explicit InPrimitiveDataProvider(IPMUnknown *boss);
    ~InPrimitiveDataProvider() override;

    int32_t GetRowCount() override { return 1; }
    int32_t GetColumnCount() override { return 1; }
    int32_t IsAttached() override { return m_attached; }
    void SetAttached(int32_t flag) override { m_attached = flag; }
    double GetColumnsWidth(int32_t, int32_t) override { return m_cellWidth; }
    double GetRowsHeight(int32_t, int32_t) override { return m_cellHeight; }
    double GetRowHeight(int32_t) override { return m_cellHeight; }
    double GetColumnWidth(int32_t) override { return m_cellWidth; }
    int32_t GetScrollRows(int32_t &first, int32_t &bound) override;
    int32_t GetScrollColumns(int32_t &first, int32_t &bound) override;
    double GetScrollX() override { return 0.0; }
    double GetScrollY() override { return 0.0; }
    double GetScrollBarSize() override { return 15.0; }
    // Kept by the drawing area's provider; 1 when it has none.
    int32_t GetAreaState() override;
    void SetAreaState(int32_t state) override;
    void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                  const PMRect &visible) override;
    void DrawColumnBackground(InCustomGraphicsPort &, int32_t, const PMRect &) override {}
    int32_t HasFeedback() override { return 0; }
    void DrawFeedback(InCustomGraphicsPort &, const PMRect &) override {}
    void Relayout() override;
    void Layout(const PMRect &frame) override;

    void AttachToArea() override;
    [[nodiscard]] int32_t AddPrimitive(int32_t key, const IxPrimitive *primitive) override;
    void RemovePrimitive(int32_t key) override;
    void RemoveAllPrimitives() override;
    int32_t GetPrimitiveCount() override { return m_primitives.GetCount(); }
    void GetBounds(ZTRealRect &out) override { out = m_bounds; }
    void SetBounds(const ZTRealRect &bounds) override { m_bounds = bounds; }

private:
    IControlView *FindChild(WidgetID id);
    IxPrimitive *PrimitiveAt(int32_t i) const { return static_cast<IxPrimitive *>(m_primitives.GetAt(i)); }

    ZTKeyArr m_keys;
    ZTPtrArr m_primitives;
    // Where the caller placed each primitive: drawing moves the primitive's own frame, so each
    // pass maps from these instead of from the frame the last pass left.
    ZTRealRectArr m_placements;
    ZTRealRect m_bounds;
    double m_cellHeight = 0.0;
    double m_cellWidth = 0.0;
    int32_t m_attached = 0;
};
