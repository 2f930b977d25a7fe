#include "ix/core/IxAlert.h"

#include "base/core/object/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"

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

// The host's modal alert: captions by mask, the default's position, the host's alert kind, and
// the pressed position mapped back to a button bit.
int32_t HostModal(const IxHostAlert &host, const ZTWString &text, int16_t buttons, int16_t icon,
                  int16_t defaultButton) {
    ZTWString captions[3];
    int16_t position = 1;
    switch (buttons) {
    case IxAlertOk | IxAlertCancel:
        captions[0] = u"OK";
        captions[1] = u"Cancel";
        if (defaultButton == IxAlertCancel)
            position = 2;
        break;
    case IxAlertYes | IxAlertNo:
        captions[0] = u"Yes";
        captions[1] = u"No";
        if (defaultButton == IxAlertNo)
            position = 2;
        break;
    case IxAlertYes | IxAlertNo | IxAlertCancel:
        captions[0] = u"Yes";
        captions[1] = u"No";
        captions[2] = u"Cancel";
        if (defaultButton == IxAlertNo)
            position = 2;
        else if (defaultButton == IxAlertCancel)
            position = 3;
        break;
    default:
        captions[0] = u"OK";
        break;
    }
    static constexpr int16_t kHostKinds[4] = {2, 4, 3, 1};
    const int16_t kind = icon >= 0 && icon < 4 ? kHostKinds[icon] : kHostKinds[0];
    const int16_t pressed = host.modalAlert(text, captions[0], captions[1], captions[2], position, kind);
    switch (buttons) {
    case IxAlertYes | IxAlertNo | IxAlertCancel:
        return pressed == 1 ? IxAlertYes : pressed == 2 ? IxAlertNo : IxAlertCancel;
    case IxAlertYes | IxAlertNo:
        return pressed == 1 ? IxAlertYes : IxAlertNo;
    case IxAlertOk | IxAlertCancel:
        return pressed == 1 ? IxAlertOk : IxAlertCancel;
    default:
        return IxAlertOk;
    }
}

} // namespace ix_alert

constinit ZTHookSlot<IxAlertHook> IxAlertHookSlot("IxAlertHookSlot");
constinit ZTHookSlot<IxHostAlert> IxHostAlertSlot("IxHostAlertSlot");

IxAlertHook IxAlert::GetHook() {
    return IxAlertHookSlot.Get();
}

int32_t IxModalAlert(const ZTWString &text, int16_t buttons, int16_t icon, int16_t defaultButton) {
    if (IxAlertHookSlot.Get())
        return IxAlertHookSlot.Get()(text, ZTWString(), buttons, icon, defaultButton);
    if (IxHostAlertSlot.Get().modalAlert)
        return ix_alert::HostModal(IxHostAlertSlot.Get(), text, buttons, icon, defaultButton);
    ix_alert::Log(text);
    return ix_alert::Shows(buttons, defaultButton) ? defaultButton : ix_alert::FirstButton(buttons);
}

void IxErrorAlert(int32_t code) {
    ZTString message, detail;
    SubErrHand *handler = SubErrHand::GetInstance();
    if (handler) {
        handler->GetMessage(code, message, nullptr);
        handler->GetErrorText(code, detail);
    }
    const ZTWString text = ZTStringToWide(message, 0);
    const ZTWString extra = ZTStringToWide(detail, 0);
    if (IxAlertHookSlot.Get()) {
        IxAlertHookSlot.Get()(text, extra, IxAlertOk, 2, 0);
        return;
    }
    if (!handler)
        return;
    if (IxHostAlertSlot.Get().errorAlert)
        IxHostAlertSlot.Get().errorAlert(text);
    else
        ix_alert::Log(text);
}
