/*
 * Clears the saved frame slugs of a template document when it is opened and again before it is
 * saved.
 */
#include "modules/textlimits/ModLimitMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "app/core/UIDMessage.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/textlimits/ModLimit.h"

// Stops at the first subscription that fails and returns its code.
int32_t ModLimitMsgEventReceiver::SubscribeAll() {
    for (const int32_t id : {MessageIds::kTemplateDocumentOpened, MessageIds::kTemplateDocumentBeforeSave})
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModLimitMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    UIDMessage message(id);
    // The message must be read first, as it carries the document; documents without a database
    // object are left alone.
    if (reader.Read(message) == 0 && !message.m_handle.IsNull() && m_module->DatabaseDocument(message.m_handle))
        ZTDiscard(IxSlugUtils::RemoveSavedBoxFrameSlugs(message.m_handle), "delivery goes on");
    return 0;
}
