/*
 * Subscribes to a fixed list of message ids and passes each arriving id to the registered
 * ModExport.
 */
#include "modules/fields/export/ModExportMsgEventReceiver.h"

#include "app/core/ModExportPtr.h"
#include "modules/fields/export/ModExport.h"

// The first failure ends the loop; earlier subscriptions are not undone here.
int32_t ModExportMsgEventReceiver::SubscribeAll() {
    for (int32_t id : kIds)
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

// Returns 0 even without a module.
int32_t ModExportMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    ModExportPtr registered;
    if (auto *module = dynamic_cast<ModExport *>(registered.Get()))
        module->OnDocumentMessage(id);
    return 0;
}
