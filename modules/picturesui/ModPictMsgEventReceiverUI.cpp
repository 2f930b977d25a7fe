/*
 * Turns application messages into updates of the image browser and the assigned-images palette,
 * and does extra work around the saving of system documents. SubscribeAll registers the ids and
 * OnMessage dispatches them; an error left in its result code is shown in one place at the end.
 * Before a save, component images that are not yet in the database are imported through
 * ComponentImagePorts, which keeps the scan apart from the host calls. After a save, the asset
 * keys are drawn again if they are switched on.
 */
#include "modules/picturesui/ModPictMsgEventReceiverUI.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModPict.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxPallete.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/picturesui/ImageImport.h"
#include "modules/picturesui/ModPictUI.h"
#include "modules/picturesui/ModPictUIBrowserHook.h"

namespace mod_pict_msg_event_receiver_ui {

// Compared by CentralConfig::IsCustomer; HideBrowserInDunkaEdition does nothing where that test
// fails.
constexpr int16_t kBrowserHidingEdition = 4;

} // namespace mod_pict_msg_event_receiver_ui

using namespace mod_pict_msg_event_receiver_ui;

namespace {

// The one current element, else a cleared key.
int32_t ReadSingleElement(IxStorageReader &reader, proKeyObj &element) {
    // Cleared before reading, so a failed read, an empty list or several elements all leave (0, 0)
    // rather than an older key.
    element = proKeyObj(0, 0);
    DataSetArrMessage message(MessageIds::kCurrentElements);
    if (const int32_t rc = reader.Read(message))
        return rc;
    // With two current elements the count is 2 and the key stays cleared. A single entry of
    // another key type fails the cast and leaves it cleared as well.
    if (message.m_keys.GetCount() == 1)
        if (const auto *key = dynamic_cast<const proKeyObj *>(message.m_keys.GetAt(0)))
            element = *key;
    return 0;
}

// Key and second key are written only after a successful read; on an error the caller's values
// stand.
int32_t ReadKey(int32_t id, IxStorageReader &reader, int32_t &key, int32_t &second) {
    KeyMessage message(id);
    if (const int32_t rc = reader.Read(message))
        return rc;
    key = message.m_key;
    second = message.m_secondKey;
    return 0;
}

// The document, its components and its items as the host and the components module have them.
class HostComponentImagePorts : public ComponentImagePorts {
public:
    // The module is held by reference and must outlive the ports, which ImportComponentImages
    // builds on the stack for one save.
    explicit HostComponentImagePorts(ModPictUI &module) : m_module(module) {}
    bool Applies(const IxUIDRef &document) override {
        IModuleApp *app = m_module.GetApp();
        dokKeyObj key;
        // The factory is tested before the slug and the batch state, so without a database the
        // document is not looked at.
        return app && app->GetDataModelFactory() && ReadDocKeyFromDokSlug(document, key) && NoBatchWorkRunning(0);
    }
    int32_t CollectComponentItems(const IxUIDRef &document, IxUIDRefList &items) override {
        // Without the components module there are no items to import, which counts as success.
        ModCompPtr components;
        if (!components)
            return 0;
        ZTObjHashTable placed;
        if (const int32_t rc = components->CollectDocComponents(document, placed))
            return rc;
        // The table's own iteration is used, so nothing may be added to or removed from it inside
        // the loop. Entries that are not a DocComponent are passed over.
        for (ZTObject *at = placed.FirstEntry(); at; at = placed.NextEntry())
            if (const auto *entry = dynamic_cast<const DocComponent *>(at))
                for (int32_t i = 0; i < entry->PageItems.GetCount(); ++i)
                    if (const int32_t rc = items.Add(*entry->PageItems.GetAt(i)))
                        return rc;
        return 0;
    }
    bool HasComponentSlug(const IxUIDRef &item) override {
        KomSlug slug;
        return IxSlugUtils::GetSlug(item, slug) == 1;
    }
    bool HasPlacedGraphic(const IxUIDRef &item) override { return IxLayObjUtils::HasFrameContent(item) != 0; }
    int32_t ImportImage(const IxUIDRef &item) override {
        // The import takes a list; a list of one ties the returned code to this single item, which
        // the caller needs to decide whether that item leaves its component.
        IxUIDRefList one;
        if (const int32_t rc = one.Add(item))
            return rc;
        return m_module.ImportNonDatabaseImages(one);
    }
    int32_t LeaveComponent(const IxUIDRef &item) override {
        // Writing a default-constructed slug over the item's own takes the component reference
        // away.
        KomSlug empty;
        return IxSlugUtils::SetSlugOnItems(item, empty);
    }

private:
    ModPictUI &m_module;
};

} // namespace

// Stops at the first id that cannot be subscribed; those before it stay subscribed. An id added
// here also needs a case in OnMessage, where it would otherwise fall to the default and be
// ignored.
int32_t ModPictMsgEventReceiverUI::SubscribeAll() {
    for (const int32_t id :
         {MessageIds::kLayoutSelectionChanged, MessageIds::kFrontDocumentChanged, MessageIds::kCurrentDocumentFile,
          MessageIds::kDbDocumentBeforeSave, MessageIds::kDbDocumentAfterSave, MessageIds::kSettingsChanged,
          MessageIds::kCurrentElements, MessageIds::kElementImagesChanged, MessageIds::kShowArticleImages,
          MessageIds::kCurrentImages, MessageIds::kComponentCreated, MessageIds::kCompTemplatesCreatedOrDeleted,
          MessageIds::kCompTemplatesChanged})
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModPictMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &reader) {
    int32_t rc = 0;
    // The browser may be missing and its routines may be unset, so the cases that call a routine
    // test both.
    IxPallete *browser = m_module.GetImageBrowser();
    const ModPictUIBrowser &routines = ModPictUIBrowserSlot.Get();
    switch (id) {
    case MessageIds::kLayoutSelectionChanged:
        // The buttons depend on the selected frames; the payload is not needed to read them.
        m_module.RefreshImageBrowser();
        rc = m_module.ReloadAssignedImages(0);
        break;
    case MessageIds::kCurrentElements: {
        proKeyObj element;
        rc = ReadSingleElement(reader, element);
        // A payload that cannot be read leaves both palettes as they are.
        if (rc != 0)
            break;
        ZTDiscard(m_module.ShowAssignedImagesOfElement(element, 0), "the palette tells its own load error");
        // The browser's element-dependent buttons follow the current element.
        m_module.RefreshImageBrowser();
        break;
    }
    case MessageIds::kElementImagesChanged: {
        int32_t key = 0, variant = 0;
        rc = ReadKey(id, reader, key, variant);
        // The payload's two numbers form the element key, and the palette is loaded only when they
        // were read. Its load result is kept out of rc, or the alert at the end would show the
        // error a second time.
        if (rc == 0)
            ZTDiscard(m_module.ShowAssignedImagesOfElement(proKeyObj(key, variant), 1),
                      "the palette tells its own load error");
        break;
    }
    case MessageIds::kShowArticleImages: {
        int32_t key = 0, variant = 0;
        rc = ReadKey(id, reader, key, variant);
        if (rc == 0)
            ZTDiscard(m_module.ShowAssignedImagesOfArticle(artKeyObj(key, variant), 1),
                      "the palette tells its own load error");
        break;
    }
    case MessageIds::kFrontDocumentChanged:
        // Another front document: the assigned assets are read again and shown anew.
        rc = m_module.ReloadAssignedImages(1);
        // Called with true because this message can also mean that the last document was closed;
        // kCurrentDocumentFile passes false and leaves the browser alone when no document is in
        // front.
        HideBrowserInDunkaEdition(browser, true);
        break;
    case MessageIds::kCurrentDocumentFile:
        HideBrowserInDunkaEdition(browser, false);
        break;
    case MessageIds::kDbDocumentBeforeSave: {
        // The message object is built with the received id, since the same class carries both the
        // before-save and the after-save message.
        UIDMessage message(id);
        rc = reader.Read(message);
        // The import shows its own errors.
        if (rc == 0)
            ZTDiscard(ImportComponentImages(message.m_handle), "shown by the import");
        break;
    }
    case MessageIds::kDbDocumentAfterSave: {
        UIDMessage message(id);
        rc = reader.Read(message);
        if (rc == 0)
            rc = ShowImageKeysAgain(message.m_handle);
        break;
    }
    case MessageIds::kSettingsChanged:
        rc = m_module.ApplySettings();
        break;
    case MessageIds::kCurrentImages:
        if (browser && routines.reloadImages)
            rc = routines.reloadImages(*browser);
        break;
    case MessageIds::kComponentCreated:
    case MessageIds::kCompTemplatesCreatedOrDeleted:
    case MessageIds::kCompTemplatesChanged:
        if (browser && routines.reloadList)
            rc = routines.reloadList(*browser);
        break;
    default:
        break;
    }
    // The only place where rc is shown. Cases whose callee reports for itself must not pass their
    // code on to here.
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

void ModPictMsgEventReceiverUI::HideBrowserInDunkaEdition(IxPallete *browser, bool withoutFrontDocument) {
    IModuleApp *app = m_module.GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // The order of the tests matters: CentralConfig is built only once the factory is known to be
    // there.
    if (!browser || !factory || !CentralConfig(factory).IsCustomer(kBrowserHidingEdition) || !browser->IsShown())
        return;
    // The edition's browser belongs to template documents.
    IxUIDRef front;
    const bool hasFront = IxDocUtils::GetFrontDocument(front) && !front.IsNull();
    // With a front document the browser stays if LoadVgbOfObject finds a template for it. With
    // none, it stays unless withoutFrontDocument is set. An ordinary document therefore hides it
    // on both messages.
    if (hasFront ? LoadVgbOfObject(factory, front) != nullptr : !withoutFrontDocument)
        return;
    browser->HidePanel();
}

int32_t ModPictMsgEventReceiverUI::ShowImageKeysAgain(const IxUIDRef &document) {
    ModPictPtr pictures;
    if (!pictures || !pictures->GetAssetKeysShown())
        return 0;
    // The keys are drawn into the saved document without making it modified again.
    const int32_t modified = IxDocUtils::IsModified(document);
    // The modified flag is read before the drawing and written back after it whatever the result,
    // so a failed drawing does not change the flag either.
    const int32_t rc = pictures->ShowImageKeys(document);
    IxDocUtils::SetModified(document, modified);
    return rc;
}

// Shows the error of the scan and also returns it, so the caller may drop the result.
int32_t ModPictMsgEventReceiverUI::ImportComponentImages(const IxUIDRef &document) {
    HostComponentImagePorts ports(m_module);
    const int32_t rc = ImportComponentImages(ports, document);
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

// The scan itself, working on the ports alone. Items are collected first and then handled in
// order; a failure to collect them ends it before any item is touched.
int32_t ModPictMsgEventReceiverUI::ImportComponentImages(ComponentImagePorts &ports, const IxUIDRef &document) {
    if (!ports.Applies(document))
        return 0;
    IxUIDRefList items;
    if (const int32_t rc = ports.CollectComponentItems(document, items))
        return rc;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        // The reference points into the list, which must not change during the loop.
        const IxUIDRef &item = *items.GetAt(i);
        // Both tests are needed: an item without the slug is not treated as part of a component,
        // and an empty frame has nothing to import.
        if (!ports.HasComponentSlug(item) || !ports.HasPlacedGraphic(item))
            continue;
        const int32_t imported = ports.ImportImage(item);
        if (imported == 0)
            continue;
        // A file that is no database image cannot belong to the component.
        if (const int32_t rc = ports.LeaveComponent(item))
            return rc;
        // If the second of three items answers kNotInserted, its slug is emptied and the third is
        // still tried. With any other code the slug is emptied too, but the scan ends there and
        // the third is not reached.
        if (imported != ImageImport::kNotInserted)
            return imported;
    }
    return 0;
}
