#include "host/ui/dialogs/InPopupButtonView.h"

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace in_popup_button_view {

constexpr WidgetID kFieldId = hostid::kWidget_AD00A;
constexpr WidgetID kArrowId = hostid::kWidget_AD00B;
constexpr ClassID kFieldClass = hostid::kClass_AD022;
constexpr ClassID kArrowClass = hostid::kClass_AD023;
constexpr RsrcID kFieldResource = 104;
constexpr RsrcID kArrowResource = 120;
constexpr int32_t kFieldBinding = 15;
constexpr int32_t kArrowBinding = 14;
// The arrow button is 20 points wide; 2 points lie between it and the field.
constexpr double kArrowWidth = 20;
constexpr double kGap = 2;

// A new part of the class, set up and handed to the panel, which keeps it.
void AddPart(IPanelControlData &panel, ClassID cls, WidgetID id, const PMRect &frame, RsrcID resource, int32_t binding,
             PluginID resourcePlugin) {
    InterfacePtr<IControlView> part(static_cast<IControlView *>(CreateObject(cls, IControlView::kDefaultIID)));
    if (!part)
        return;
    part->Init(id, frame, resource);
    if (resourcePlugin != kInvalidPlugin)
        part->SetRsrcPluginID(resourcePlugin);
    part->SetFrameBinding(binding);
    panel.AddWidget(part.get(), -1, 1);
}

} // namespace in_popup_button_view

InPopupButtonView::~InPopupButtonView() = default;

void InPopupButtonView::DoPostCreate() {
    using namespace in_popup_button_view;
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    IControlView *field = panel->FindWidget(kFieldId, 9999);
    IControlView *arrow = panel->FindWidget(kArrowId, 9999);
    const PMRect frame = GetFrame();
    const double w = frame.Width();
    const double h = frame.Height();
    if (!field)
        AddPart(*panel, kFieldClass, kFieldId, PMRect(0, 0, w - kArrowWidth - kGap, h), kFieldResource, kFieldBinding,
                kInvalidPlugin);
    if (!arrow)
        AddPart(*panel, kArrowClass, kArrowId, PMRect(w - kArrowWidth, 0, w, h), kArrowResource, kArrowBinding,
                hostid::kHostUiResourcesPlugIn);
}
