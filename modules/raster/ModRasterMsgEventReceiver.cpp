/*
 * Subscribes the raster module to a fixed list of message ids and hands each message that arrives,
 * with its reader, to the palettes.
 */
#include "modules/raster/ModRasterMsgEventReceiver.h"

#include "app/core/MessageIds.h"

int32_t ModRasterMsgEventReceiver::SubscribeAll() {
    // The first id that fails ends the loop; subscriptions made before it stay in place.
    for (int32_t id :
         {MessageIds::kCurrentElementLayoutContext, MessageIds::kCurrentRasterPageContext,
          MessageIds::kCurrentTemplateDocument, MessageIds::kCurrentDocumentFile, MessageIds::kLayoutSelectionChanged,
          MessageIds::kCurrentElements, MessageIds::kElementLayoutsChanged, MessageIds::kPageLayoutsChanged,
          MessageIds::kCurrentCompTemplates, MessageIds::kCurrentDocumentPage, MessageIds::kTemplateSettingsChanged})
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModRasterMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    ToPalettes(id, reader);
    return 0;
}
