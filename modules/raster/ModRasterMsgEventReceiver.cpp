#include "modules/raster/ModRasterMsgEventReceiver.h"

int32_t ModRasterMsgEventReceiver::SubscribeAll() {
    for (int32_t id : {kElementLayoutContext, kRasterPageContext, kTemplateDocument, kDocument, kSelection, kProducts,
                       kElementLayoutsChanged, kPageLayoutsChanged, kCompTemplateSelection, kDocumentPage,
                       kTemplateData})
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModRasterMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    ToPalettes(id, reader);
    return 0;
}
