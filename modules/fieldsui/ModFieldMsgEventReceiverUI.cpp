#include "modules/fieldsui/ModFieldMsgEventReceiverUI.h"

#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "modules/fieldsui/ModFieldUI.h"

int32_t ModFieldMsgEventReceiverUI::SubscribeAll() {
    return Subscribe(ModFieldUI::kDeferredUpdateMessage);
}

int32_t ModFieldMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &) {
    if (id == ModFieldUI::kDeferredUpdateMessage)
        if (const int32_t rc = m_module.RunDeferredUpdate())
            IxErrorAlert(rc);
    return 0;
}
