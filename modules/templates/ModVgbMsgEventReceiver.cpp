/*
 * Keeps the component-template palette, the element layouts and the shared template context in
 * step with what the user has in front. Messages about the current document, template document or
 * variant type do not touch the palette's content; they write a new context to the context module.
 * Its own message then leads to ContextChanged, which reads that context back and passes it to the
 * open template, the palette and the element layouts. Other messages refresh the palette directly
 * or go on to DocumentMessage. The palette, context module and raster module may each be missing
 * and are tested before use.
 */
#include "modules/templates/ModVgbMsgEventReceiver.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModRaster.h"
#include "app/core/ModRasterPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/contracts/IModuleApp.h"
#include "datamodel/dvfData.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxPallete.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/ModVgb.h"
#include "modules/templates/ModVgbHooks.h"

namespace mod_vgb_msg_event_receiver {

constexpr int16_t kDunkaContext = 4;

// The template key of the front template document; 0 for any other document. A database
// document may name its template too, but only a template document has no document slug.
int32_t FrontTemplateKey() {
    IxUIDRef front;
    VgbSlug slug;
    DokSlug document;
    if (!IxDocUtils::GetFrontDocument(front) || IxSlugUtils::GetSlugUnchecked(front, slug) != 1 ||
        IxSlugUtils::GetSlugUnchecked(front, document) == 1)
        return 0;
    return slug.vgbkey;
}

// Whether the front document names a template: a template document by its template slug, a
// database document (which keeps no such slug) by its document record.
bool FrontHasTemplate(DataModelFactory *factory) {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return false;
    VgbSlug slug;
    // A readable template slug settles the answer, even when its key is 0; the document record is
    // asked only when there is no such slug. Without a factory, a document lacking the slug
    // therefore counts as having no template.
    if (IxSlugUtils::GetSlugUnchecked(front, slug) == 1)
        return slug.vgbkey != 0;
    const Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    return document && document->GetVgbKey().vgbkeyi != 0;
}

} // namespace mod_vgb_msg_event_receiver

using namespace mod_vgb_msg_event_receiver;

// Stops at the first subscription that fails and returns its code; those made before it stay. This
// list and the switch in OnMessage belong together: a new id needs an entry in both, since an id
// without a case is ignored.
int32_t ModVgbMsgEventReceiver::SubscribeAll() {
    for (int32_t id :
         {MessageIds::kLayoutSelectionChanged, MessageIds::kTextSelectionChanged, MessageIds::kCurrentDocumentFile,
          MessageIds::kCurrentTemplateDocument, MessageIds::kTemplateDocumentCreated,
          MessageIds::kTemplateDocumentOpened, MessageIds::kTemplateDocumentBeforeSave,
          MessageIds::kTemplateDocumentAfterSave, MessageIds::kTemplateDocumentBeforeSaveAs,
          MessageIds::kTemplateDocumentBeforeClose, MessageIds::kSettingsChanged, MessageIds::kTemplateSettingsChanged,
          MessageIds::kCurrentCompTemplates, MessageIds::kCompTemplatesChanged,
          MessageIds::kCompTemplatesCreatedOrDeleted, MessageIds::kCurrentCompTemplateContext,
          MessageIds::kCurrentElements, MessageIds::kCurrentCatalogVariantType, MessageIds::kStoreTemplateFile})
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

// Returns 0 whatever a handler met: failures seen here are shown to the user, not handed back to
// the sender.
int32_t ModVgbMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    switch (id) {
    case MessageIds::kLayoutSelectionChanged:
    case MessageIds::kCurrentElements:
        // Selection changes only matter to the palette when the front document has a template, so
        // the update is spared for other documents.
        if (FrontHasTemplate(m_app ? m_app->GetDataModelFactory() : nullptr))
            UpdatePalette();
        break;
    case MessageIds::kTextSelectionChanged:
        UpdatePalette();
        break;
    case MessageIds::kSettingsChanged:
        if (ModVgb *templates = m_module)
            if (const int32_t rc = templates->RefreshCompTemplatePalette())
                IxErrorAlert(rc);
        break;
    case MessageIds::kCurrentCatalogVariantType:
        VariantTypeChanged(reader);
        break;
    case MessageIds::kCurrentDocumentFile:
        DocumentChanged(reader);
        break;
    case MessageIds::kCurrentTemplateDocument:
        TemplateDocumentChanged(reader);
        break;
    case MessageIds::kCurrentCompTemplates:
        TemplatesSelected(reader);
        break;
    case MessageIds::kCompTemplatesChanged:
    case MessageIds::kCompTemplatesCreatedOrDeleted:
        // Force 1 is needed because the templates changed while the context stayed the same. The
        // palette handle lives until the end of this if statement, which covers the call.
        if (PalCompTemplatePtr palette; palette && ModVgbPalettesSlot.Get().reload)
            if (const int32_t rc = ModVgbPalettesSlot.Get().reload(*palette.Get(), 1))
                IxErrorAlert(rc);
        // Runs even if the palette's reload failed, so the element layouts do not stay behind
        // because of it.
        if (ModRasterPtr raster; raster)
            if (const int32_t rc = raster->ReloadElementLayouts())
                IxErrorAlert(rc);
        break;
    case MessageIds::kCurrentCompTemplateContext:
        // The reader is not passed on; the handler takes the context from the context module
        // instead.
        ContextChanged();
        break;
    case MessageIds::kTemplateSettingsChanged:
        // Changed settings show in the palette of the front document's template.
        if (FrontHasTemplate(m_app ? m_app->GetDataModelFactory() : nullptr))
            if (PalCompTemplatePtr palette; palette && ModVgbPalettesSlot.Get().reload)
                if (const int32_t rc = ModVgbPalettesSlot.Get().reload(*palette.Get(), 1))
                    IxErrorAlert(rc);
        break;
    case MessageIds::kTemplateDocumentCreated:
    case MessageIds::kTemplateDocumentOpened:
    case MessageIds::kTemplateDocumentBeforeSave:
    case MessageIds::kTemplateDocumentAfterSave:
    case MessageIds::kTemplateDocumentBeforeSaveAs:
    case MessageIds::kTemplateDocumentBeforeClose:
    case MessageIds::kStoreTemplateFile:
        DocumentMessage(id, reader);
        break;
    default:
        break;
    }
    return 0;
}

// The current document file brings its loaded document's template; a template document in front
// keeps its own context.
void ModVgbMsgEventReceiver::DocumentChanged(IxStorageReader &reader) {
    if (FrontTemplateKey() != 0)
        return;
    KeyMessage message(MessageIds::kCurrentDocumentFile);
    if (const int32_t rc = reader.Read(message); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // Key 0, a document that is not found or a missing factory all give no document, and then the
    // context is set to template 0 rather than keeping the former one.
    const Document *document =
        factory && message.m_key != 0 ? DocumentMgr(factory).FindDocument(dvfKeyObj(message.m_key)) : nullptr;
    ActivateTemplate(document ? document->GetVgbKey() : vgbKeyObj(0), 0);
}

// The counterpart of DocumentChanged: with a database document in front the message is dropped
// unread, so that document's context is not replaced. Otherwise the template becomes current in
// edit mode 1.
void ModVgbMsgEventReceiver::TemplateDocumentChanged(IxStorageReader &reader) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || GetFrontDocDbContext(factory))
        return;
    KeyMessage message(MessageIds::kCurrentTemplateDocument);
    if (const int32_t rc = reader.Read(message); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    ActivateTemplate(vgbKeyObj(message.m_key), 1);
}

// Sets the context for a template and leaves the display to ContextChanged. editMode is 1 for a
// template document and 0 for a database document, and it decides where the variant type is looked
// up.
void ModVgbMsgEventReceiver::ActivateTemplate(const vgbKeyObj &docTemplate, int32_t editMode) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // The Dunka edition offers no component templates over a database document.
    if (factory && editMode == 0 && CentralConfig(factory).IsCustomer(kDunkaContext))
        if (PalCompTemplatePtr palette; palette && palette->IsShown())
            palette->HidePanel();
    // The variant type stays 0 when no source is found. In edit mode it comes from the open
    // template docTemplate names; otherwise from the database document in front, not from
    // docTemplate.
    kvtKeyObj variantType(0);
    if (factory && editMode) {
        if (const DocTemplate *open = DocTemplateMgr(factory).FindTemplate(docTemplate, 1))
            variantType = open->GetKvtKey();
    } else if (factory) {
        if (const Document *front = GetFrontDocDbContext(factory))
            variantType = front->GetKvtKey();
    }
    CompTemplateContext next;
    next.vgbKey = docTemplate;
    next.kvtKey = variantType;
    next.editMode = static_cast<int16_t>(editMode);
    if (ModContextPtr context; context)
        context->SetCompTemplateContext(next);
}

// Passes the context on in a fixed order: first the open template in front, then the palette, then
// the element layouts. A failure in the palette is shown and the layouts still follow.
void ModVgbMsgEventReceiver::ContextChanged() {
    ModContextPtr context;
    if (!context)
        return;
    CompTemplateContext current;
    context->GetCompTemplateContext(current);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const int32_t front = FrontTemplateKey();
    // A template document in front follows the context's variant type: its styles and name.
    if (DocTemplate *open = factory && front != 0 ? DocTemplateMgr(factory).FindTemplate(vgbKeyObj(front), 1) : nullptr)
        if (ModVgb *templates = m_module) {
            // Activation is compared against the type the open template still holds, so it has to
            // come before SetVariantType; the other way round the two would be equal and the
            // styles would not follow.
            if (!current.kvtKey.IsEqual(open->GetKvtKey())) {
                if (const int32_t rc = templates->ActivateTemplateDocument(vgbKeyObj(front), current.kvtKey)) {
                    IxErrorAlert(rc);
                    // After a failed activation the palette and the layouts are not updated, and
                    // SetVariantType is not reached.
                    return;
                }
            }
            // A context without variant type does not clear the template's own. If the template
            // holds 7 and the context 0, activation runs with 0 but the template keeps 7.
            if (current.kvtKey.kvtkeyi != 0)
                open->SetVariantType(current.kvtKey);
        }
    if (PalCompTemplatePtr palette; palette && ModVgbPalettesSlot.Get().applyContext)
        if (const int32_t rc = ModVgbPalettesSlot.Get().applyContext(*palette.Get(), current))
            IxErrorAlert(rc);
    // The element layouts follow the context's template, loaded again for its variant type.
    if (ModRasterPtr raster; raster)
        if (const int32_t rc = raster->ShowTemplateInElementLayouts(current.vgbKey, front != 0 ? 1 : 0, 1))
            IxErrorAlert(rc);
}

void ModVgbMsgEventReceiver::VariantTypeChanged(IxStorageReader &reader) {
    KeyMessage message(MessageIds::kCurrentCatalogVariantType);
    if (const int32_t rc = reader.Read(message); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    ModContextPtr context;
    if (!context)
        return;
    // The whole context is read first and only the variant type replaced; starting from an empty
    // one would lose the current template and edit mode.
    CompTemplateContext current;
    context->GetCompTemplateContext(current);
    current.kvtKey = kvtKeyObj(message.m_key);
    // The context module tells the receivers only when this changes anything.
    context->SetCompTemplateContext(current);
}

void ModVgbMsgEventReceiver::UpdatePalette() {
    // A hidden palette is left alone, as its controls cannot be seen.
    if (PalCompTemplatePtr palette; palette && palette->IsShown())
        palette->UpdateControls();
}

void ModVgbMsgEventReceiver::TemplatesSelected(IxStorageReader &reader) {
    DataSetArrMessage message(MessageIds::kCurrentCompTemplates);
    // The message is read before the palette is looked for, so an unreadable selection is reported
    // even when there is no palette.
    if (const int32_t rc = reader.Read(message); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (PalCompTemplatePtr palette; palette && ModVgbPalettesSlot.Get().selectTemplates)
        ModVgbPalettesSlot.Get().selectTemplates(*palette.Get(), message.m_keys);
}
