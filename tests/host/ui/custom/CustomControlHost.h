// A custom control in a headless window: a panel of the control view with its drawing area, built
// in code from the plug-in's views and a grid provider of the test's own that answers a grid it is
// given and logs every drawing call. The window sits at a non-zero place on the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "host/ui/custom/IInCustomCtrlDataProvider.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace customcontrolhost {

constexpr ImplementationID kGridProviderImpl = 0xAD7E0;
constexpr ClassID kPanelClass = 0xAD7E1;
constexpr ClassID kAreaClass = 0xAD7E2;
constexpr ClassID kBarClass = 0x614;
constexpr ClassID kStatusClass = 0x681;
// The panel carries the concrete provider under the list box's provider id.
constexpr PMIID kConcreteIID = 0xAD002;

inline std::string Num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}
inline std::string Rect(const PMRect &r) {
    return Num(r.Left()) + " " + Num(r.Top()) + " " + Num(r.Right()) + " " + Num(r.Bottom());
}

// A grid of the sizes it is given; the log names every drawing call and layout in order.
class GridProvider : public CPMUnknown<IInCustomCtrlDataProvider> {
public:
    using CPMUnknown<IInCustomCtrlDataProvider>::CPMUnknown;

    int32_t GetRowCount() override { return static_cast<int32_t>(heights.size()); }
    int32_t GetColumnCount() override { return static_cast<int32_t>(widths.size()); }
    int32_t IsAttached() override { return attached; }
    void SetAttached(int32_t flag) override { attached = flag; }
    double GetColumnsWidth(int32_t first, int32_t last) override {
        double sum = 0;
        for (int32_t c = first; c <= last; ++c)
            sum += GetColumnWidth(c);
        return sum;
    }
    double GetRowsHeight(int32_t first, int32_t last) override {
        double sum = 0;
        for (int32_t r = first; r <= last; ++r)
            sum += GetRowHeight(r);
        return sum;
    }
    double GetRowHeight(int32_t row) override {
        return row >= 0 && row < GetRowCount() ? heights[static_cast<size_t>(row)] : 0;
    }
    double GetColumnWidth(int32_t column) override {
        return column >= 0 && column < GetColumnCount() ? widths[static_cast<size_t>(column)] : 0;
    }
    int32_t IsRowVisible(int32_t row) override { return hiddenRows.count(row) ? 0 : 1; }
    int32_t IsColumnVisible(int32_t column) override { return hiddenColumns.count(column) ? 0 : 1; }
    int32_t GetScrollRows(int32_t &first, int32_t &bound) override {
        first = headerRows;
        bound = GetRowCount();
        return 0;
    }
    int32_t GetScrollColumns(int32_t &first, int32_t &bound) override {
        first = headerColumns;
        bound = GetColumnCount();
        return 0;
    }
    double GetScrollX() override { return scrollX; }
    double GetScrollY() override { return scrollY; }
    double GetScrollBarSize() override { return 15.0; }
    void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                  const PMRect &visible) override {
        log.push_back("cell " + std::to_string(row) + " " + std::to_string(column) + " " + Rect(cell) + " / " +
                      Rect(visible));
        if (paint)
            Paint(port, row, column, cell);
    }
    // What a list draws in a cell: a striped row, a mark, the sort marker in the header.
    void Paint(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell) {
        InRGBColor text;
        InCustomGraphicsPort::GetUIColor(3, text);
        if (row % 2 == 1)
            port.FillRect(InRGBColor{0.9, 0.95, 1.0}, cell);
        // Shapes, not text: the cairo replay's text leaves font caches behind.
        const PMRect mark(cell.Left() + 2, cell.Top() + 2, cell.Left() + 10, cell.Top() + 10);
        if (column == 0)
            port.DrawOval(text, InRGBColor{1, 0.8, 0.2}, mark);
        else if (column == 1)
            port.DrawTriangle(text, InRGBColor{0.2, 0.7, 0.3}, mark, row % 4);
        else
            port.DrawDiamond(text, InRGBColor{0.8, 0.3, 0.3}, mark);
        if (row < headerRows && column == 0)
            port.DrawSortMarker(text, cell, 1);
        if (row == 1 && column == 1)
            port.FrameRect(text, cell, 1, 2);
    }
    void DrawColumnBackground(InCustomGraphicsPort &, int32_t column, const PMRect &rect) override {
        log.push_back("background " + std::to_string(column) + " " + Rect(rect));
    }
    int32_t DrawGridLine(InCustomGraphicsPort &port, const PMPoint &from, const PMPoint &to) override {
        if (gridAnswer < 0)
            return IInCustomCtrlDataProvider::DrawGridLine(port, from, to);
        log.push_back("line " + Num(from.X()) + " " + Num(from.Y()) + " " + Num(to.X()) + " " + Num(to.Y()));
        return gridAnswer;
    }
    int32_t HasFeedback() override { return feedback; }
    void DrawFeedback(InCustomGraphicsPort &, const PMRect &area) override { log.push_back("feedback " + Rect(area)); }
    int32_t HasChildControls() override { return childControls; }
    void DrawChildControls(IViewPort *, SysRgn region) override {
        log.push_back("children " + std::to_string(region ? region->box.right : -1));
    }
    void Relayout() override { log.push_back("relayout"); }
    void Layout(const PMRect &frame) override { log.push_back("layout " + Rect(frame)); }

    // Only what names that kind ("cell", "line", ...), in order.
    std::vector<std::string> Of(const std::string &kind) const {
        std::vector<std::string> out;
        for (const std::string &line : log) {
            if (line.compare(0, kind.size() + 1, kind + " ") == 0)
                out.push_back(line);
        }
        return out;
    }

    std::vector<double> widths;
    std::vector<double> heights;
    std::set<int32_t> hiddenRows, hiddenColumns;
    int32_t headerRows = 0, headerColumns = 0;
    double scrollX = 0, scrollY = 0;
    int32_t attached = 0;
    int32_t feedback = 0;
    int32_t childControls = 0;
    // Below 0: the interface's own line; else logged and answered.
    int32_t gridAnswer = 0;
    // Cells draw what a list draws, not only their log line.
    bool paint = false;
    std::vector<std::string> log;
};

// The window (a dialog window: its title interface is what the area asks its parents for) at
// (100, 50) on the screen, a custom control panel at (10, 20) in it and the drawing area filling
// the panel.
class CustomControlHost {
public:
    CustomControlHost() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        EXPECT_TRUE(rt.Implementations().Add(
            MakeFactoryRecord<GridProvider, IInCustomCtrlDataProvider>(kGridProviderImpl, "GridProvider"),
            IxPlugin::PluginId));
        hostsim::ClassEdit panel;
        panel.cls = kPanelClass;
        panel.name = "TestCustomPanel";
        panel.interfaces = {{0x601, 0xAD02B},  {0x607, 0x7F0142},  {0x60B, 0x7F0143},
                            {0x119, 0x7F0144}, {0x1003, 0x7F010A}, {kConcreteIID, kGridProviderImpl}};
        rt.Classes().Apply(panel, IxPlugin::PluginId);
        hostsim::ClassEdit area;
        area.cls = kAreaClass;
        area.name = "TestCustomArea";
        area.interfaces = {{0x601, 0xAD02C}, {0x60B, 0x7F0143}, {0x119, 0x7F0144}, {0xAD001, kGridProviderImpl}};
        rt.Classes().Apply(area, IxPlugin::PluginId);
    }

    // Builds the window, panel and area; with bars and status text when asked.
    void Build(const PMRect &panelFrame, bool children = false) {
        window = host.NewWindow(PMRect(100, 50, 500, 350), 0x7F0020);
        ASSERT_NE(window, nullptr);
        panel = Add(window, kPanelClass, 0xAD7E3, panelFrame);
        ASSERT_NE(panel, nullptr);
        area = Add(panel, kAreaClass, 0xAD003, PMRect(0, 0, panelFrame.Width(), panelFrame.Height()));
        ASSERT_NE(area, nullptr);
        if (children) {
            Add(panel, kBarClass, 0xAD001,
                PMRect(0, panelFrame.Height() - 15, panelFrame.Width() - 15, panelFrame.Height()));
            Add(panel, kStatusClass, 0xAD00C, PMRect(0, 0, 0, 0));
        }
    }
    IControlView *Add(IPMUnknown *parent, ClassID cls, WidgetID id, const PMRect &frame) {
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(cls, IControlView::kDefaultIID)));
        InterfacePtr<IPanelControlData> children(parent, IPanelControlData::kDefaultIID);
        if (!view || !children) {
            ADD_FAILURE() << "class " << cls << " or its parent's child list is missing";
            return nullptr;
        }
        view->Init(id, frame, 0);
        children->AddWidget(view.get(), -1, 0);
        return view.get();
    }
    // The providers on the area (generic place) and on the panel (concrete place).
    GridProvider *AreaProvider() { return Provider(area, 0xAD001); }
    GridProvider *PanelProvider() { return Provider(panel, kConcreteIID); }
    static GridProvider *Provider(IPMUnknown *object, PMIID iid) {
        InterfacePtr<IInCustomCtrlDataProvider> face(object, iid);
        return static_cast<GridProvider *>(face.get());
    }
    // Draws the control panel now over a region of that box (empty: everything) and answers what
    // went into the window.
    std::vector<hostsim::ui::DrawOp> Draw(const SysRect &box = SysRect{}) {
        host.Drawing().DrawWidget(panel, box);
        return host.TakeDrawing(window);
    }

    testsupport::HostDriver host;
    IPMUnknown *window = nullptr;
    IControlView *panel = nullptr;
    IControlView *area = nullptr;
};

} // namespace customcontrolhost
