#include "ix/core/IxAlert.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "ix/objects/IxSessionSettings.h"

namespace ix_alert {

// The buttons an alert of the mask shows, first one first.
int16_t FirstButton(int16_t buttons) {
    switch (buttons) {
    case IxAlertOk | IxAlertCancel:
        return IxAlertOk;
    case IxAlertYes | IxAlertNo:
    case IxAlertYes | IxAlertNo | IxAlertCancel:
        return IxAlertYes;
    default:
        return IxAlertOk;
    }
}

bool Shows(int16_t buttons, int16_t button) {
    if (buttons != 3 && buttons != 12 && buttons != 14)
        buttons = IxAlertOk;
    return button != 0 && (buttons & button) == button;
}

void Log(const ZTWString &text) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->WriteLog(text);
}

} // namespace ix_alert

constinit ZTHookSlot<IxAlertHook> IxAlertHookSlot("IxAlertHookSlot");
constinit ZTHookSlot<IxHostAlert> IxHostAlertSlot("IxHostAlertSlot");

IxAlertHook IxAlert::GetHook() {
    return IxAlertHookSlot.Get() ? IxAlertHookSlot.Get() : IxSettings().alertHook;
}

int32_t IxModalAlert(const ZTWString &text, int16_t buttons, int16_t icon, int16_t defaultButton) {
    if (IxAlert::GetHook())
        return IxAlert::GetHook()(text, ZTWString(), buttons, icon, defaultButton);
    if (IxHostAlertSlot.Get().modalAlert)
        return IxHostAlertSlot.Get().modalAlert(text, buttons, icon, defaultButton);
    ix_alert::Log(text);
    return ix_alert::Shows(buttons, defaultButton) ? defaultButton : ix_alert::FirstButton(buttons);
}

void IxErrorAlert(int32_t code) {
    SubErrHand *handler = SubErrHand::GetInstance();
    // The host's error alert builds its message itself.
    if (!IxAlert::GetHook() && IxHostAlertSlot.Get().errorAlert) {
        IxHostAlertSlot.Get().errorAlert(code);
        return;
    }
    ZTString message, detail;
    if (handler) {
        handler->GetMessage(code, message, nullptr);
        handler->GetErrorText(code, detail);
    }
    const ZTWString text = ZTStringToWide(message, 0);
    const ZTWString extra = ZTStringToWide(detail, 0);
    if (IxAlert::GetHook()) {
        IxAlert::GetHook()(text, extra, IxAlertOk, 2, 0);
        return;
    }
    if (handler)
        ix_alert::Log(text);
}
