// A custom control as the plug-in builds it: the panel's create data makes the drawing area (with
// the generic provider and the event handler), the two scroll bars and the status text; the panel
// carries a grid provider of the test's own under the list box's provider id that also logs every
// mouse offer and takes those the test names. The window sits at (100, 50) on the screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/ui/custom/IInCreateData.h"
#include "tests/host/ui/custom/CustomControlHost.h"

namespace customctrldatahost {

using customcontrolhost::GridProvider;
using customcontrolhost::Num;
using customcontrolhost::Rect;

constexpr ImplementationID kOfferProviderImpl = 0xAD7F0;
constexpr ClassID kPanelClass = 0xAD7F1;
constexpr ClassID kAreaClass = 0xAD00E;
constexpr WidgetID kPanelId = 0xAD7F2;
constexpr WidgetID kAreaId = 0xAD003;
constexpr WidgetID kHorizontalBar = 0xAD001;
constexpr WidgetID kVerticalBar = 0xAD002;
constexpr WidgetID kStatusText = 0xAD00C;
constexpr WidgetID kEditor = 0xAD005;
constexpr PMIID kConcreteIID = 0xAD002;

class OfferProvider : public GridProvider {
public:
    using GridProvider::GridProvider;
#define CCDATA_OFFER(op, kind)                                                                                         \
    int16_t op(IEvent *, int32_t row, int32_t column, const PMRect &r, const PMPoint &p, int32_t part) override {      \
        return Offered(kind, row, column, r, p, part);                                                                 \
    }
    CCDATA_OFFER(OnLButtonDown, "down")
    CCDATA_OFFER(OnLButtonUp, "up")
    CCDATA_OFFER(OnRButtonDown, "rdown")
    CCDATA_OFFER(OnRButtonUp, "rup")
    CCDATA_OFFER(OnDoubleClick, "double")
    CCDATA_OFFER(OnSpareMouseEvent, "spare")
    CCDATA_OFFER(OnMouseDrag, "drag")
    CCDATA_OFFER(OnMouseWheel, "wheel")
#undef CCDATA_OFFER

    // "down 2 1 62 62 118 78 6": kind, row, column, rectangle, part code. Row and column that carry
    // no meaning for strips and borders are logged as given.
    int16_t Offered(const char *kind, int32_t row, int32_t column, const PMRect &r, const PMPoint &p, int32_t part) {
        offers.push_back(std::string(kind) + " " + std::to_string(row) + " " + std::to_string(column) + " " + Rect(r) +
                         " " + std::to_string(part));
        points.push_back(p);
        return take && take(kind, part) ? 1 : 0;
    }
    std::vector<std::string> TakeOffers() {
        return std::exchange(offers, {});
    }

    std::function<bool(const std::string &kind, int32_t part)> take;
    std::vector<std::string> offers;
    std::vector<PMPoint> points;
};

class Host : public customcontrolhost::CustomControlHost {
public:
    Host() {
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        EXPECT_TRUE(rt.Implementations().Add(
            MakeFactoryRecord<OfferProvider, IInCustomCtrlDataProvider>(kOfferProviderImpl, "OfferProvider"),
            IxPlugin::PluginId));
        hostsim::ClassEdit panelClass;
        panelClass.cls = kPanelClass;
        panelClass.name = "TestCustomCtrlPanel";
        panelClass.interfaces = {{0x601, 0xAD02B},
                                 {0x607, 0x7F0142},
                                 {0x60B, 0x7F0143},
                                 {0x119, 0x7F0144},
                                 {kConcreteIID, kOfferProviderImpl},
                                 {0x11A, 0xAD028},
                                 {0xAD00E, 0xAD052}};
        rt.Classes().Apply(panelClass, IxPlugin::PluginId);
        hostsim::ClassEdit areaClass;
        areaClass.cls = kAreaClass;
        areaClass.name = "TestCustomCtrlArea";
        areaClass.interfaces = {
            {0x601, 0xAD02C}, {0x60B, 0x7F0143}, {0x119, 0x7F0144}, {0xAD001, 0xAD02A}, {0x108, 0xAD029}};
        rt.Classes().Apply(areaClass, IxPlugin::PluginId);
    }

    // The window, the editing panel beside the control (unless asked not to) and the control panel
    // at (10, 20) in it, its widgets made by the create data; the area then fills the panel, as a
    // provider's layout would place it, and the generic provider is linked to the concrete one.
    void BuildControl(const PMRect &panelFrame = PMRect(10, 20, 210, 140), bool editor = true) {
        window = host.NewWindow(PMRect(100, 50, 500, 350), 0x7F0020);
        ASSERT_NE(window, nullptr);
        if (editor)
            Add(window, 0x681, kEditor, PMRect(0, 0, 0, 0));
        panel = Add(window, kPanelClass, kPanelId, panelFrame);
        ASSERT_NE(panel, nullptr);
        InterfacePtr<IInCreateData> create(panel, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create);
        createResult = create->CreateWidgets();
        area = Find(kAreaId);
        ASSERT_NE(area, nullptr);
        area->SetFrame(PMRect(0, 0, panelFrame.Width(), panelFrame.Height()), 0);
        Generic()->SetProviderLink(kConcreteIID);
        OfferProvider &grid = *Concrete();
        grid.widths = {50, 60, 70};
        grid.heights = {20, 20, 20, 20, 20};
        grid.headerRows = 1;
        grid.headerColumns = 1;
        (void)host.Drawing().TakeInvalidations();
    }
    IControlView *Find(WidgetID id) {
        InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
        return children ? children->FindWidget(id, 9999) : nullptr;
    }
    IInCustomCtrlDataProvider *Generic() {
        InterfacePtr<IInCustomCtrlDataProvider> face(area, IInCustomCtrlDataProvider::kDefaultIID);
        return face.get();
    }
    OfferProvider *Concrete() { return static_cast<OfferProvider *>(Provider(panel, kConcreteIID)); }
    // A point in the window as the event driver takes it: on the screen.
    static SysPoint Global(double x, double y) {
        return SysPoint{static_cast<int32_t>(x) + 100, static_cast<int32_t>(y) + 50};
    }

    int32_t createResult = -1;
};

} // namespace customctrldatahost
