/*
 * Turns application messages into work on the overlay frames and the mobile palette. OnMessage
 * reads the payload where a message has one and passes it to a handler or straight to the palette;
 * the handlers only return their error, and OnMessage shows it. Document messages lead to the
 * module's calls that put or remove frames, while the others keep the palette and the current
 * elements in step. Module and palette may each be absent and are tested before use.
 */
#include "modules/mobileui/ModMobileMsgEventReceiverUI.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDokuPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "managers/objects/OverlayLink.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/mobileui/ModMobileUI.h"
#include "modules/mobileui/PalMobile.h"

namespace mobile_messages {

// Compares the references themselves and not the pointers in the list.
bool IsListed(const IxUIDRefList &documents, const IxUIDRef &document) {
    for (int32_t i = 0; i < documents.GetCount(); ++i)
        if (*documents.GetAt(i) == document)
            return true;
    return false;
}

} // namespace mobile_messages

int32_t ModMobileMsgEventReceiverUI::SubscribeAll() {
    // Stops at the first failure; the ids subscribed before it stay subscribed.
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModMobileMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &reader) {
    int32_t rc = 0;
    switch (id) {
    case MessageIds::kCurrentDocumentFile:
    case MessageIds::kDbDocumentOpened:
        rc = OnFrontDocument();
        break;
    case MessageIds::kDbDocumentAfterSave: {
        UIDMessage message(id);
        if ((rc = reader.Read(message)) == 0)
            rc = OnDocumentSaved(message.m_handle);
        break;
    }
    case MessageIds::kCurrentOverlayLinks: {
        DataSetArrMessage message(id);
        if ((rc = reader.Read(message)) == 0)
            rc = OnCurrentOverlayLinks(message.m_keys);
        break;
    }
    case MessageIds::kLayoutSelectionChanged:
        if (PalMobile *palette = m_module ? m_module->GetPalette() : nullptr)
            palette->UpdateButtons();
        break;
    case MessageIds::kCurrentElements: {
        DataSetArrMessage message(id);
        PalMobile *palette = m_module ? m_module->GetPalette() : nullptr;
        // Without a palette the payload is not even read, and rc stays 0.
        if (palette && (rc = reader.Read(message)) == 0) {
            // Just a single element key counts. No key, several keys or one key of another class
            // hand the palette an empty proKeyObj.
            const auto *one = message.m_keys.GetCount() == 1 ? dynamic_cast<const proKeyObj *>(message.m_keys.GetAt(0))
                                                             : nullptr;
            palette->SetElement(one ? *one : proKeyObj());
        }
        break;
    }
    case MessageIds::kPlacedComponentsChanged:
    case MessageIds::kMobileDataChanged:
    case MessageIds::kMobileRefresh:
        if (PalMobile *palette = m_module ? m_module->GetPalette() : nullptr)
            palette->Refresh(1);
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

int32_t ModMobileMsgEventReceiverUI::OnFrontDocument() {
    IxUIDRef front;
    if (!m_module || !NoBatchWorkRunning(0) || !IxDocUtils::GetFrontDocument(front))
        return 0;
    ModDokuPtr documents;
    // A front document that the documents module does not list keeps its contents untouched.
    if (!documents || !mobile_messages::IsListed(documents->GetOpenDocuments(), front))
        return 0;
    const int32_t rc =
        m_module->AreOverlaysShown() ? m_module->PutAllOverlayBoxes(front, 0) : m_module->RemoveAllOverlayBoxes(front);
    // Runs after a failed command too, as part of the frames may have changed by then; the
    // command's result is still what is returned.
    IxDocUtils::RefreshDocument(front);
    return rc;
}

int32_t ModMobileMsgEventReceiverUI::OnCurrentOverlayLinks(const ZTObjArr &keys) {
    if (!m_module)
        return 0;
    if (PalMobile *palette = m_module->GetPalette())
        palette->ShowOverlayLinks(keys);
    MultyMediaLinkMgr links(m_module->GetFactory());
    ZTObjArr elements;
    // Keys of another class and links that are not found are passed over.
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const lovKeyObj *>(keys.GetAt(i));
        const OverlayLink *link = key ? links.GetOverlayLink(*key) : nullptr;
        if (link)
            if (const int32_t rc = elements.Add(proKeyObj(link->GetData().lovprokeyi, link->GetData().lovkavkeyi)))
                return rc;
    }
    // A selection that yields no element leaves the context's current products as they are.
    if (ModContextPtr context; context && elements.GetCount() > 0)
        context->SetProducts(elements);
    return 0;
}

int32_t ModMobileMsgEventReceiverUI::OnDocumentSaved(const IxUIDRef &document) {
    if (!m_module || !NoBatchWorkRunning(0) || !m_module->AreOverlaysShown())
        return 0;
    // Has to be read before the frames are put back, because that work can itself mark the
    // document modified.
    const int32_t modified = IxDocUtils::IsModified(document) ? 1 : 0;
    const int32_t rc = m_module->PutAllOverlayBoxes(document, 1);
    // Frames put back after the save are no change of the user's.
    IxDocUtils::SetModified(document, modified);
    return rc;
}
