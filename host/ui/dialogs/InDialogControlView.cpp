#include "host/ui/dialogs/InDialogControlView.h"

#include "host/core/InCaughtError.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

InDialogControlView::~InDialogControlView() = default;

void InDialogControlView::Resize(const PMPoint &dimensions, bool16 invalidate) {
    PanelView::Resize(dimensions, invalidate);
    try {
        IxWindow *window = IInWindowDataProvider::WindowOf(this);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr) {
            // The window hears of a width one less than the panel's.
            impl->ReportResize(static_cast<int32_t>(dimensions.X()) - 1, static_cast<int32_t>(dimensions.Y()));
        }
    } catch (...) {
        InRecordCaughtError("InDialogControlView::Resize");
    }
}

PMPoint InDialogControlView::ConstrainDimensions(const PMPoint &dimensions) const {
    PMPoint result = dimensions;
    try {
        IxWindow *window = IInWindowDataProvider::WindowOf(this);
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
        result.X(IxWindowImpl::LimitExtent(result.X(), minWidth, maxWidth));
        result.Y(IxWindowImpl::LimitExtent(result.Y(), minHeight, maxHeight));
    } catch (...) {
        InRecordCaughtError("InDialogControlView::ConstrainDimensions");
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
            impl->ReportResize(static_cast<int32_t>(frame.Width()), static_cast<int32_t>(frame.Height()));
            impl->OnActivate();
        }
    } catch (...) {
        InRecordCaughtError("InDialogControlView::WindowShown");
    }
}

void InDialogControlView::WindowHidden() {
    try {
        IxWindow *window = IInWindowDataProvider::WindowOf(this);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr)
            impl->OnDeactivate();
    } catch (...) {
        InRecordCaughtError("InDialogControlView::WindowHidden");
    }
    PanelView::WindowHidden();
}
