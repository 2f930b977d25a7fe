#include "host/ui/dialogs/InDialogController.h"

#include "host/core/IxWindowImpl.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_dialog_controller {

// The boss's page switcher when the dialog has pages, else null.
InterfacePtr<IPanelSwitcher> QueryPages(const IPMUnknown *boss) {
    InterfacePtr<IPanelSwitcher> switcher(boss, IPanelSwitcher::kDefaultIID);
    if (switcher && switcher->GetSelectorWidgetID() == kInvalidWidgetID)
        switcher.reset();
    return switcher;
}

} // namespace in_dialog_controller

void InDialogController::InitializeDialogFields(IPMUnknown *context) {
    CDialogController::InitializeDialogFields(context);
    InterfacePtr<IInWindowDataProvider> provider(this, IInWindowDataProvider::kDefaultIID);
    IxWindow *window = provider ? provider->GetIxWindow() : nullptr;
    if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr)
        impl->SetHostObject(provider.get());
    InterfacePtr<IPanelSwitcher> switcher = in_dialog_controller::QueryPages(this);
    IPanelControlData *pages = switcher ? switcher->GetContainer() : nullptr;
    for (int32_t i = 0; pages && i < pages->Length(); ++i) {
        if (InterfacePtr<IDialogController> page(pages->GetWidget(i), IDialogController::kDefaultIID); page)
            page->InitializeDialog(context);
    }
}

WidgetID InDialogController::ValidateDialogFields(IPMUnknown *context) {
    return CDialogController::ValidateDialogFields(context);
}

void InDialogController::ApplyDialogFields(IPMUnknown *context, WidgetID widgetId) {
    CDialogController::ApplyDialogFields(context, widgetId);
}

void InDialogController::ClosingDialog(IPMUnknown *context) {
    CDialogController::ClosingDialog(context);
    InterfacePtr<IPanelSwitcher> switcher = in_dialog_controller::QueryPages(this);
    IPanelControlData *pages = switcher ? switcher->GetContainer() : nullptr;
    if (!pages)
        return;
    for (int32_t i = 0; i < pages->Length(); ++i) {
        if (InterfacePtr<IDialogController> page(pages->GetWidget(i), IDialogController::kDefaultIID); page)
            page->DialogClosing();
    }
    // The switcher's closing calls, then every page off the list.
    const int32_t count = switcher->CountPages();
    (void)switcher->GetCurrentPage();
    if (count > 0)
        switcher->HideCurrentPage();
    while (IControlView *first = pages->Length() > 0 ? pages->GetWidget(0) : nullptr) {
        const int32_t before = pages->Length();
        switcher->RemovePage(first);
        if (pages->Length() >= before)
            break;
    }
}
