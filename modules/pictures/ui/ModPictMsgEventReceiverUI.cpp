#include "modules/pictures/ui/ModPictMsgEventReceiverUI.h"

#include "modules/pictures/ui/ModPictUI.h"

int32_t ModPictMsgEventReceiverUI::SubscribeAll() {
    return Subscribe(kLayoutSelection);
}

int32_t ModPictMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &) {
    // The browser's buttons depend on the selected frames; the payload is not needed to read them.
    if (id == kLayoutSelection)
        m_module.RefreshImageBrowser();
    return 0;
}
