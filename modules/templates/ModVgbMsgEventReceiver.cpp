#include "modules/templates/ModVgbMsgEventReceiver.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModVgbPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/ModVgb.h"
#include "modules/templates/ModVgbHooks.h"

namespace mod_vgb_msg_event_receiver {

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

// Whether the front document names a template: a template document or a database document.
bool FrontHasTemplate() {
    IxUIDRef front;
    VgbSlug slug;
    return IxDocUtils::GetFrontDocument(front) && IxSlugUtils::GetSlugUnchecked(front, slug) == 1 && slug.vgbkey != 0;
}

} // namespace mod_vgb_msg_event_receiver

using namespace mod_vgb_msg_event_receiver;

int32_t ModVgbMsgEventReceiver::SubscribeAll() {
    for (int32_t id : {kDocumentChanged, kTemplateDocumentChanged, kTemplateDocumentCreated, kTemplateDocumentOpened, kTemplateDocumentSave,
                       kTemplateDocumentSaved, kTemplateDocumentSaveAs, kTemplateDocumentClose, kTemplatesSelected,
                       kTemplatesPlaced, kTemplatesChanged, kContextChanged, kStoreTemplateFile,
                       kTemplateSettingsChanged})
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModVgbMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    switch (id) {
    case kDocumentChanged:
        DocumentChanged();
        break;
    case kTemplateDocumentChanged:
        TemplateDocumentChanged(reader);
        break;
    case kTemplatesSelected:
        TemplatesSelected(reader);
        break;
    case kTemplatesPlaced:
    case kTemplatesChanged:
        if (PalCompTemplatePtr palette; palette && ModVgbPalettesSlot.Get().reload)
            if (const int32_t rc = ModVgbPalettesSlot.Get().reload(*palette.Get(), 1))
                IxErrorAlert(rc);
        break;
    case kContextChanged:
        ContextChanged();
        break;
    case kTemplateSettingsChanged:
        // Changed settings show in the palette of the front document's template.
        if (FrontHasTemplate())
            if (PalCompTemplatePtr palette; palette && ModVgbPalettesSlot.Get().reload)
                if (const int32_t rc = ModVgbPalettesSlot.Get().reload(*palette.Get(), 1))
                    IxErrorAlert(rc);
        break;
    case kTemplateDocumentCreated:
    case kTemplateDocumentOpened:
    case kTemplateDocumentSave:
    case kTemplateDocumentSaved:
    case kTemplateDocumentSaveAs:
    case kTemplateDocumentClose:
    case kStoreTemplateFile:
        DocumentMessage(id, reader);
        break;
    default:
        break;
    }
    return 0;
}

// A database document in front brings its template; a template document keeps its own context.
void ModVgbMsgEventReceiver::DocumentChanged() {
    if (FrontTemplateKey() != 0)
        return;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    ActivateTemplate(document ? document->GetVgbKey() : vgbKeyObj(0), 0);
}

void ModVgbMsgEventReceiver::TemplateDocumentChanged(IxStorageReader &reader) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || GetFrontDocDbContext(factory))
        return;
    KeyMessage message(kTemplateDocumentChanged);
    if (const int32_t rc = reader.Read(message); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    ActivateTemplate(vgbKeyObj(message.m_key), 1);
}

void ModVgbMsgEventReceiver::ActivateTemplate(const vgbKeyObj &docTemplate, int32_t editMode) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    kvtKeyObj variantType(0);
    if (factory && editMode) {
        if (const DocTemplate *open = DocTemplateMgr(factory).FindTemplate(docTemplate, 1))
            variantType = open->GetKvtKey();
    } else if (factory) {
        if (const Document *front = GetFrontDocDbContext(factory))
            variantType = front->GetKvtKey();
    }
    // A template document made current is named and its styles are kept in step as well.
    ModVgbPtr handle;
    if (auto *module = editMode && handle ? dynamic_cast<ModVgb *>(handle.Get()) : nullptr) {
        if (const int32_t rc = module->ActivateTemplateDocument(docTemplate, variantType))
            IxErrorAlert(rc);
        return;
    }
    CompTemplateContext next;
    next.vgbKey = docTemplate;
    next.kvtKey = variantType;
    next.editMode = static_cast<int16_t>(editMode);
    if (ModContextPtr context; context)
        context->SetCompTemplateContext(next);
}

void ModVgbMsgEventReceiver::ContextChanged() {
    ModContextPtr context;
    PalCompTemplatePtr palette;
    if (!context || !palette || !ModVgbPalettesSlot.Get().applyContext)
        return;
    CompTemplateContext current;
    context->GetCompTemplateContext(current);
    if (const int32_t rc = ModVgbPalettesSlot.Get().applyContext(*palette.Get(), current))
        IxErrorAlert(rc);
}

void ModVgbMsgEventReceiver::TemplatesSelected(IxStorageReader &reader) {
    DataSetArrMessage message(kTemplatesSelected);
    if (const int32_t rc = reader.Read(message); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (PalCompTemplatePtr palette; palette && ModVgbPalettesSlot.Get().selectTemplates)
        ModVgbPalettesSlot.Get().selectTemplates(*palette.Get(), message.m_keys);
}
