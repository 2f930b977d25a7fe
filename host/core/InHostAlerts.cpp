#include "host/core/InHostAlerts.h"

#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/PMString.h"

#include <string_view>

namespace in_host_alerts {

// The framework's texts reach the host as they are: not translated.
PMString Untranslated(const ZTWString &text) {
    return PMString(std::u16string_view(text.GetText(), static_cast<size_t>(text.GetLength())), PMString::kNoTranslate);
}

} // namespace in_host_alerts

IxHostAlert InHostAlerts() {
    IxHostAlert host;
    host.modalAlert = [](const ZTWString &text, const ZTWString &button1, const ZTWString &button2,
                         const ZTWString &button3, int16_t defaultPosition, int16_t hostKind) -> int16_t {
        using in_host_alerts::Untranslated;
        return CAlert::ModalAlert(Untranslated(text), Untranslated(button1), Untranslated(button2),
                                  Untranslated(button3), defaultPosition, hostKind);
    };
    host.errorAlert = [](const ZTWString &text) { CAlert::ErrorAlert(in_host_alerts::Untranslated(text)); };
    return host;
}
