// The dialog controller of the plug-in's dialogs (implementation 0xAD001): binds the dialog's
// window implementation to its panel and initialises and closes the pages of a tabbed dialog.
#pragma once

#include "platform/hostsim/sdk/CDialogController.h"

class InDialogController : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields(IPMUnknown *context) override;
    WidgetID ValidateDialogFields(IPMUnknown *context) override;
    void ApplyDialogFields(IPMUnknown *context, WidgetID widgetId) override;
    void ClosingDialog(IPMUnknown *context) override;
};
