/*
 * Turns application messages into calls on the link palette. SubscribeAll registers the ids in
 * kIds, and OnMessage fetches the palette anew for each message, because it may have been closed
 * in between. It returns 0 in every case.
 */
#include "modules/linkui/ModLinkMsgEventReceiverUI.h"

#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "datamodel/pavData.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "modules/linkui/ModLinkUI.h"
#include "modules/linkui/PalLinkList.h"

int32_t ModLinkMsgEventReceiverUI::SubscribeAll() {
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModLinkMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &) {
    ModLinkUI *module = &m_module;
    PalLinkList *palette = module->GetPalette();
    if (!palette)
        return 0;
    switch (id) {
    case MessageIds::kLayoutSelectionChanged:
        palette->UpdateButtons();
        break;
    case MessageIds::kCurrentDocumentFile:
        if (Document *front = GetFrontDocDbContext(module->GetFactory())) {
            // Set before the reload, which filters the links by this pagination. Without a front
            // document both the old pagination and the old rows stay.
            palette->SetPagination(front->GetPaginationKey().pavkeyi);
            palette->Reload();
        }
        break;
    case MessageIds::kCurrentElements: {
        // One current element, else none.
        proKeyObj element(0, 0);
        // Without a context the element keeps its zero keys, which empties the list.
        if (ModContextPtr context; context)
            context->GetSingleProduct(element);
        palette->SetElement(element);
        break;
    }
    case MessageIds::kElementLinkCreated:
    case MessageIds::kElementLinkDeleted:
        palette->Reload();
        break;
    default:
        break;
    }
    return 0;
}
