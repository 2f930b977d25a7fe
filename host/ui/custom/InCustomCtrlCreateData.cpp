/*
 * Fills in the child widgets a custom control needs, and can be called again because it looks for
 * each widget before making it. The editing panel is built from a view resource and added to the
 * parent panel; the other children come from a table, are initialised by class and go into this
 * panel. A child that can't be made is noted and the rest are still tried.
 */
#include "host/ui/custom/InCustomCtrlCreateData.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxPlugin.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/RsrcSpec.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

namespace in_custom_ctrl_create_data {

constexpr int32_t kDepth = 9999;
constexpr RsrcID kEditorView = 1000;
constexpr uint32_t kViewType = 0x56494557; // 'VIEW'

} // namespace in_custom_ctrl_create_data

InCustomCtrlCreateData::~InCustomCtrlCreateData() = default;

// Returns 0 without creating anything when the parent panel, this panel or its view is missing.
// Otherwise returns ALLOCERR if any creation failed, even though the other widgets are then in
// place.
int32_t InCustomCtrlCreateData::CreateWidgets() {
    using namespace in_custom_ctrl_create_data;
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    InterfacePtr<IPanelControlData> parentPanel(link ? link->GetParent() : nullptr, IPanelControlData::kDefaultIID);
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    InterfacePtr<IControlView> view(this, IControlView::kDefaultIID);
    if (!parentPanel || !panel || !view)
        return 0;
    const PMRect f = view->GetFrame();
    // New widgets are created in the same database as the panel's own boss.
    IDataBase *db = GetDataBase(GetBoss());
    bool failed = false;

    if (!parentPanel->FindWidget(inid::kWidgetEditorPanel, kDepth)) {
        const RsrcSpec spec(WLocaleSetting::GetLocale(), static_cast<PluginID>(IxPlugin::GetPluginId()), kViewType,
                            kEditorView, 1);
        InterfacePtr<IControlView> editor(
            static_cast<IControlView *>(CreateObject(db, spec, IControlView::kDefaultIID)));
        if (editor)
            parentPanel->AddWidget(editor.get(), -1, 1);
        else
            failed = true;
    }

    struct Child {
        WidgetID id;
        ClassID cls;
        PMRect frame;
        RsrcID rsrc;
    };
    // For a frame of 0, 0, 200, 100 the bars get 0, 90, 190, 100 and 190, 0, 200, 90, which leaves
    // the 10 by 10 corner free. The status text starts with an empty frame.
    const Child children[] = {
        {0xAD003, 0xAD00E, f, 0},
        {0xAD001, 0x614, PMRect(f.Left(), f.Bottom() - 10, f.Right() - 10, f.Bottom()), 110},
        {0xAD002, 0x614, PMRect(f.Right() - 10, f.Top(), f.Right(), f.Bottom() - 10), 109},
        {0xAD00C, 0x681, PMRect(0, 0, 0, 0), 101},
    };
    for (const Child &child : children) {
        if (panel->FindWidget(child.id, kDepth))
            continue;
        InterfacePtr<IControlView> widget(
            static_cast<IControlView *>(CreateObject(db, child.cls, IControlView::kDefaultIID)));
        if (!widget) {
            failed = true;
            continue;
        }
        // The widget receives its id and frame before it joins the panel; that id is what the
        // search above finds on a later call.
        widget->Init(child.id, child.frame, child.rsrc);
        panel->AddWidget(widget.get(), -1, 1);
        // Only the status text is styled, and a missing attribute interface is not counted as a
        // failure.
        if (child.id == 0xAD00C) {
            InterfacePtr<IStaticTextAttributes> attributes(widget.get(), IStaticTextAttributes::kDefaultIID);
            if (attributes)
                attributes->SetAlignment(5);
            InterfacePtr<IStaticTextStyle> style(widget.get(), IStaticTextStyle::kDefaultIID);
            if (style)
                style->SetStyle(0x101);
        }
    }
    return failed ? ZTErr::ALLOCERR : 0;
}
