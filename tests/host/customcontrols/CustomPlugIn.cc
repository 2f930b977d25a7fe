// The test plug-in of the custom-control drawing tests: the framework and host libraries with one
// dialog that holds a custom control panel and its drawing area, over a grid provider of the
// plug-in's own (three columns of 50 under a header row, three rows of 20); a list-like panel class
// whose create data makes the system's drawing area, bars and status text; a split bar class. The
// grid logs the mouse offers it declines, the bar what it reports; the tests take the log through
// an exported function.
#include <cstdio>
#include <string>
#include <utility>

#include "host/ui/custom/IInCustomCtrlDataProvider.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/registry/InFactory.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "base/core/misc/ZTHookSlotAccess.h"
#include "ix/core/IxPlugin.h"
#include "tests/host/TestPlugInBoot.h"

namespace {

constexpr const char kViews[] = "view 20201\n"
                                "dialog 0xAD7E5 frame 0 0 300 200 text \"Custom\"\n"
                                "  panel 0xAD7E3 class 0xAD7E1 frame 10 20 160 120\n"
                                "    panel 0xAD003 class 0xAD7E2 frame 0 0 150 100\n"
                                // The in-place editing panel every custom control's parent gets.
                                "view 1000\n"
                                "panel 0xAD005 class 0xAD003 frame 0 0 100 20\n";

// The control's panel carries the grid as its concrete provider; the drawing area's provider is
// the same grid, linked to the panel's.
constexpr const char kClasses[] = "class 0xAD7E1 TestCustomPanel\n"
                                  "    interface 0x601 implementation 0xAD02B\n"
                                  "    interface 0x607 implementation 0x7F0142\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x1003 implementation 0x7F010A\n"
                                  "    interface 0xAD002 implementation 0xAD7E0\n"
                                  "class 0xAD7E2 TestCustomArea\n"
                                  "    interface 0x601 implementation 0xAD02C\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0xAD001 implementation 0xAD7E0\n"
                                  // A control panel as the system's lists have it: its view,
                                  // observer and create data, which makes the system's drawing
                                  // area, bars and status text; the grid as concrete provider.
                                  "class 0xAD7E4 TestCustomListPanel\n"
                                  "    interface 0x601 implementation 0xAD02B\n"
                                  "    interface 0x607 implementation 0x7F0142\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x1003 implementation 0x7F010A\n"
                                  "    interface 0x11A implementation 0xAD028\n"
                                  "    interface 0xAD00E implementation 0xAD052\n"
                                  "    interface 0xAD002 implementation 0xAD7E0\n"
                                  // A split bar with the system's handler, in a parent of its own,
                                  // and a watcher of the bar's changes.
                                  "class 0xAD7E6 TestSplitBar\n"
                                  "    interface 0x601 implementation 0x7F0140\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "    interface 0x1016 implementation 0x7F014E\n"
                                  "    interface 0x8002 implementation 0xAD7E7\n"
                                  "    interface 0x108 implementation 0xAD073\n"
                                  "class 0xAD7E8 TestSplitParent\n"
                                  "    interface 0x601 implementation 0x7F0141\n"
                                  "    interface 0x607 implementation 0x7F0142\n"
                                  "    interface 0x60B implementation 0x7F0143\n"
                                  "    interface 0x119 implementation 0x7F0144\n"
                                  "class 0xAD7E9 TestSplitWatcher\n"
                                  "    interface 0x11A implementation 0xAD7EA\n";

// Every mouse offer the grid heard, for the test to take.
std::string gOffers;

void Offered(const char *kind, int32_t row, int32_t column, const PMRect &r, int32_t part) {
    char line[160];
    std::snprintf(line, sizeof line, "%s %d %d %d %g %g %g %g\n", kind, static_cast<int>(part), static_cast<int>(row),
                  static_cast<int>(column), r.Left(), r.Top(), r.Right(), r.Bottom());
    gOffers += line;
}

class GridProvider : public CPMUnknown<IInCustomCtrlDataProvider> {
public:
    explicit GridProvider(IPMUnknown *boss) : CPMUnknown<IInCustomCtrlDataProvider>(boss) {
        SetProviderLink(0xAD002);
        SetDrawBorder(1);
    }
    int32_t GetRowCount() override { return 4; }
    int32_t GetColumnCount() override { return 3; }
    int32_t IsAttached() override { return 1; }
    void SetAttached(int32_t) override {}
    double GetColumnsWidth(int32_t first, int32_t last) override { return 50.0 * (last - first + 1); }
    double GetRowsHeight(int32_t first, int32_t last) override { return 20.0 * (last - first + 1); }
    double GetRowHeight(int32_t) override { return 20.0; }
    double GetColumnWidth(int32_t) override { return 50.0; }
    int32_t GetScrollRows(int32_t &first, int32_t &bound) override {
        first = 1;
        bound = 4;
        return 0;
    }
    int32_t GetScrollColumns(int32_t &first, int32_t &bound) override {
        first = 0;
        bound = 3;
        return 0;
    }
    double GetScrollX() override { return 0; }
    // A row per step of the vertical bar, when the panel has one.
    double GetScrollY() override {
        InterfacePtr<IPanelControlData> children(this, IPanelControlData::kDefaultIID);
        InterfacePtr<ICounterControlData> bar(children ? children->FindWidget(0xAD002, 9999) : nullptr,
                                              ICounterControlData::kDefaultIID);
        return bar ? 20.0 * bar->GetValue() : 0;
    }
    double GetScrollBarSize() override { return 15.0; }
    // The header's titles in bold with the sort marker on the first column; the rows striped.
    void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                  const PMRect &) override {
        InRGBColor text;
        InCustomGraphicsPort::GetUIColor(3, text);
        if (row == 2)
            port.FillRect(InRGBColor{0.9, 0.95, 1.0}, cell);
        const char16_t name[] = {char16_t(row == 0 ? u'H' : u'R'), char16_t(u'0' + row), char16_t(u'0' + column), 0};
        port.DrawText(text, cell, ZTWString(name), 1, 0, row == 0 ? 1 : 0, 0);
        if (row == 0 && column == 0)
            port.DrawSortMarker(text, cell, 1);
        if (row == 1 && column == 1)
            port.FrameRect(text, cell, 1, 2);
    }
    // Offers are logged and declined, so that every part is offered in turn.
    int16_t OnLButtonDown(IEvent *, int32_t row, int32_t column, const PMRect &r, const PMPoint &,
                          int32_t part) override {
        Offered("down", row, column, r, part);
        // A press on a cell of the last row starts a gesture.
        return part == 6 && row == 3 ? 1 : 0;
    }
    int16_t OnLButtonUp(IEvent *, int32_t row, int32_t column, const PMRect &r, const PMPoint &,
                        int32_t part) override {
        Offered("up", row, column, r, part);
        return 0;
    }
    int16_t OnMouseDrag(IEvent *, int32_t row, int32_t column, const PMRect &r, const PMPoint &,
                        int32_t part) override {
        Offered("drag", row, column, r, part);
        return 0;
    }
    int16_t OnMouseWheel(IEvent *, int32_t row, int32_t column, const PMRect &r, const PMPoint &,
                         int32_t part) override {
        Offered("wheel", row, column, r, part);
        return 0;
    }
    void DrawColumnBackground(InCustomGraphicsPort &, int32_t, const PMRect &) override {}
    // The line the interface draws is enough.
    int32_t DrawGridLine(InCustomGraphicsPort &, const PMPoint &, const PMPoint &) override { return 0; }
    int32_t HasFeedback() override { return 0; }
    void DrawFeedback(InCustomGraphicsPort &, const PMRect &) override {}
    void Relayout() override {}
    void Layout(const PMRect &) override {}
};

const InFactory<GridProvider, IInCustomCtrlDataProvider> gGridFactory(0xAD7E0, "TestGridProvider");

// What the split bar reports, into the same log as the offers.
class SplitNotify : public CPMUnknown<ISplitterNotify> {
public:
    using CPMUnknown<ISplitterNotify>::CPMUnknown;
    void Notify() override { gOffers += "notify\n"; }
};

const InFactory<SplitNotify, ISplitterNotify> gNotifyFactory(0xAD7E7, "SplitNotify");

class SplitWatcher : public CObserver {
public:
    explicit SplitWatcher(IPMUnknown *boss) : CObserver(boss) {}
    void Update(ClassID change, ISubject *, PMIID protocol, void *) override {
        char line[64];
        std::snprintf(line, sizeof line, "changed 0x%X 0x%X\n", static_cast<unsigned>(change),
                      static_cast<unsigned>(protocol));
        gOffers += line;
    }
};

const InFactory<SplitWatcher, IObserver> gWatcherFactory(0xAD7EA, "SplitWatcher");

class CustomPlugin : public IxPlugin {
public:
    CustomPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
};

TestPlugInBoot<CustomPlugin> gBoot;

} // namespace

extern "C" __attribute__((visibility("default"))) const char *CustomTestTakeOffers() {
    static std::string taken;
    taken = std::exchange(gOffers, {});
    return taken.c_str();
}

// Links the drawing area's generic provider to the panel's grid, as a concrete provider does when
// it takes over the control.
extern "C" __attribute__((visibility("default"))) int32_t CustomTestLinkArea(IPMUnknown *area) {
    InterfacePtr<IInCustomCtrlDataProvider> generic(area, 0xAD001);
    if (!generic)
        return 0;
    generic->SetProviderLink(0xAD002);
    return 1;
}

namespace {

const char *Classes() {
    static const std::string all = std::string(InPlugInClassResource()) + kClasses;
    return all.c_str();
}

// The plug-in's resources: the system's implementations and classes, the test's classes and view.
struct Resources {
    Resources() {
        InPlugInResources resources = InPlugInRegistry();
        resources.classResource = &Classes;
        resources.viewResource = [] { return kViews; };
        ZTHookSlotAccess::Fill(InPlugInResourcesSlot, resources);
    }
};

Resources gResources;

} // namespace
