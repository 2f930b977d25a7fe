#include "modules/export/ModExportMsgEventReceiver.h"

#include "modules/export/ModExport.h"

int32_t ModExportMsgEventReceiver::SubscribeAll() {
    for (int32_t id : kIds)
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModExportMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    m_module.OnDocumentMessage(id);
    return 0;
}
