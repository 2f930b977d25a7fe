/*
 * Shows the framework's questions and errors in the host's alert boxes. InModalAlert translates a
 * button set into labels and a default position, and translates the pressed position back with a
 * second switch over the same sets. InErrorAlert gets its text from the error handler.
 * InHostAlerts bundles both as function pointers.
 */
#include "host/core/InHostAlerts.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/PMString.h"

#include <string_view>

namespace in_host_alerts {

// The framework's texts reach the host as they are: not translated.
PMString Untranslated(const ZTWString &text) {
    return PMString(std::u16string_view(text.GetText(), static_cast<size_t>(text.GetLength())), PMString::kNoTranslate);
}

} // namespace in_host_alerts

int32_t InModalAlert(const ZTWString &text, int16_t buttons, int16_t kind, int16_t defaultButton) {
    ZTWString labels[3];
    int16_t position = 1;
    // The cases match exact button combinations. A set added here also needs a case in the switch
    // after the alert, or its answer comes back as OK.
    switch (buttons) {
    case IxAlertYes | IxAlertNo | IxAlertCancel:
        labels[0] = u"Yes";
        labels[1] = u"No";
        labels[2] = u"Cancel";
        // Positions count from 1 in label order: a default of No in the three-button set gives 2.
        // A default that is not in the set falls back to 1.
        position = defaultButton == IxAlertNo ? 2 : defaultButton == IxAlertCancel ? 3 : 1;
        break;
    case IxAlertYes | IxAlertNo:
        labels[0] = u"Yes";
        labels[1] = u"No";
        position = defaultButton == IxAlertNo ? 2 : 1;
        break;
    case IxAlertOk | IxAlertCancel:
        labels[0] = u"OK";
        labels[1] = u"Cancel";
        position = defaultButton == IxAlertCancel ? 2 : 1;
        break;
    default:
        labels[0] = u"OK";
        break;
    }
    static constexpr int16_t kIcons[4] = {2, 4, 3, 1};
    // The range check guards the table index: kind 1 gives icon 4, while kind 7 or -1 gives 0.
    const int16_t icon = kind >= 0 && kind < 4 ? kIcons[kind] : 0;
    using in_host_alerts::Untranslated;
    const int16_t pressed = CAlert::ModalAlert(Untranslated(text), Untranslated(labels[0]), Untranslated(labels[1]),
                                               Untranslated(labels[2]), position, icon);
    // Position 2 means No in the sets with Yes and Cancel in the set with OK. Any position not
    // named falls to the set's last button.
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

void InErrorAlert(int32_t code) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    ZTString message;
    if (int32_t failed = handler->GetMessage(code, message, nullptr)) {
        // The failed call may have left part of a text, so the message starts afresh before the
        // second try.
        message = ZTString();
        ZTDiscard(handler->GetMessage(failed, message, nullptr),
                  "the alert shows what text there is; there is no further fallback");
    }
    CAlert::ErrorAlert(in_host_alerts::Untranslated(ZTStringToWide(message, 0)));
}

IxHostAlert InHostAlerts() {
    IxHostAlert host;
    host.modalAlert = InModalAlert;
    host.errorAlert = InErrorAlert;
    return host;
}
