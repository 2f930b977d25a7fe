/*
 * Turns four kinds of application message into work for the table palette or for the current table
 * context. The two page events refresh the palette, a created component has the selection analysed
 * again, and a context message is read from the stream and applied to the palette. The palette may
 * be absent, so its uses are guarded by a null test.
 */
#include "modules/tables/ModTableUIMsgEventReceiver.h"

#include "app/contracts/TableContext.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/tables/ModTableUI.h"
#include "modules/tables/PalTable.h"

int32_t ModTableUIMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    PalTable *palette = m_module.GetPalette();
    switch (id) {
    case MessageIds::kFrontDocumentChanged:
        if (palette)
            palette->ApplyOwnContext();
        return 0;
    case MessageIds::kSelectedPageItem:
        if (palette)
            palette->UpdateControls();
        return 0;
    case MessageIds::kComponentCreated: {
        // Without a valid front document the context stays as constructed and is still passed on
        // below.
        TableContext context;
        IxUIDRef document;
        if (IxDocUtils::GetFrontDocument(document) == 1 && document.IsValid())
            ZTDiscard(m_module.GetTableContext(document, context), "the selection analysis reports no error");
        ModContextPtr current;
        if (current)
            current->SetTableContext(context);
        return 0;
    }
    case MessageIds::kCurrentTableContext: {
        TableContext context;
        if (const int32_t rc = reader.Read(context); rc != 0) {
            IxErrorAlert(rc);
            return 0;
        }
        // A context that cannot be shown in full is no news to the user.
        if (palette)
            ZTDiscard(palette->ApplyContext(context), "the context message shows no error");
        return 0;
    }
    default:
        return 0;
    }
}
