#include "host/ui/dialogs/InDialogControlView.h"

#include "host/core/IxWindowImpl.h"
#include "host/ui/dialogs/IInWindowDataProvider.h"
#include "host/ui/registry/InFactory.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_dialog_control_view {

const InFactory<InDialogControlView, IControlView> gFactory(hostid::kImpl_AD004, "InDialogControlView");

IxWindow *WindowOf(const IPMUnknown *boss) {
    InterfacePtr<IInWindowDataProvider> provider(boss, IInWindowDataProvider::kDefaultIID);
    return provider ? provider->GetIxWindow() : nullptr;
}

// The size the window hears of: stored first when none is, then the resize, then stored.
void Report(IxWindowImpl *impl, int32_t width, int32_t height) {
    int32_t lastWidth = 0, lastHeight = 0;
    impl->GetLastSize(lastWidth, lastHeight);
    if (lastWidth == 0 && lastHeight == 0)
        impl->SetLastSize(width, height);
    impl->OnResize(width, height);
    impl->SetLastSize(width, height);
}

// One limit on one extent: a set maximum wins over a set minimum.
double Limit(double value, int32_t minimum, int32_t maximum) {
    if (maximum != 0 && value > maximum + 1e-8)
        return maximum;
    if (minimum != 0 && value < minimum - 1e-8)
        return minimum;
    return value;
}

} // namespace in_dialog_control_view

InDialogControlView::~InDialogControlView() = default;

void InDialogControlView::Resize(const PMPoint &dimensions, bool16 invalidate) {
    PanelView::Resize(dimensions, invalidate);
    try {
        IxWindow *window = in_dialog_control_view::WindowOf(this);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr) {
            // The window hears of a width one less than the panel's.
            in_dialog_control_view::Report(impl, static_cast<int32_t>(dimensions.X()) - 1,
                                           static_cast<int32_t>(dimensions.Y()));
        }
    } catch (...) {
    }
}

PMPoint InDialogControlView::ConstrainDimensions(const PMPoint &dimensions) const {
    PMPoint result = dimensions;
    try {
        IxWindow *window = in_dialog_control_view::WindowOf(this);
        if (!window)
            return result;
        if (IxWindowImpl *impl = window->GetImpl())
            impl->GetSizeLimits();
        else
            window->GetSizeLimits();
        int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        window->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
        const PMRect frame = GetFrame();
        // A window without limits keeps the size it has.
        if (minWidth == 0 && minHeight == 0) {
            minWidth = static_cast<int32_t>(frame.Width());
            minHeight = static_cast<int32_t>(frame.Height());
        }
        if (maxWidth == 0 && maxHeight == 0) {
            maxWidth = static_cast<int32_t>(frame.Width());
            maxHeight = static_cast<int32_t>(frame.Height());
        }
        result.X(in_dialog_control_view::Limit(result.X(), minWidth, maxWidth));
        result.Y(in_dialog_control_view::Limit(result.Y(), minHeight, maxHeight));
    } catch (...) {
    }
    return result;
}

void InDialogControlView::WindowShown() {
    PanelView::WindowShown();
    try {
        InterfacePtr<IInWindowDataProvider> provider(this, IInWindowDataProvider::kDefaultIID);
        if (!provider)
            return;
        const PMRect frame = GetFrame();
        IxWindow *window = provider->GetIxWindow();
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr) {
            in_dialog_control_view::Report(impl, static_cast<int32_t>(frame.Width()),
                                           static_cast<int32_t>(frame.Height()));
            impl->OnActivate();
        }
    } catch (...) {
    }
}

void InDialogControlView::WindowHidden() {
    try {
        IxWindow *window = in_dialog_control_view::WindowOf(this);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr)
            impl->OnDeactivate();
    } catch (...) {
    }
    PanelView::WindowHidden();
}
