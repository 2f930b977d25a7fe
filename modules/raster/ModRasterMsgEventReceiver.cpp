#include "modules/raster/ModRasterMsgEventReceiver.h"

#include "app/contracts/ElementLayoutContext.h"
#include "app/contracts/RasterPageContext.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"

int32_t ModRasterMsgEventReceiver::SubscribeAll() {
    for (int32_t id : {kElementLayoutContext, kRasterPageContext, kTemplateDocument, kDocument, kSelection, kProducts,
                       kElementLayoutsChanged, kPageLayoutsChanged, kCompTemplateSelection, kDocumentPage,
                       kTemplateData})
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModRasterMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id == kElementLayoutContext) {
        ElementLayoutContext context;
        if (const int32_t rc = reader.Read(context))
            IxErrorAlert(rc);
    } else if (id == kRasterPageContext) {
        RasterPageContext context;
        if (const int32_t rc = reader.Read(context))
            IxErrorAlert(rc);
    }
    return 0;
}
