// The raster module's palettes: made once outside automation mode, and the share of each module
// message that reaches them.
#include "app/contracts/ElementLayoutContext.h"
#include "app/contracts/RasterPageContext.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/ModRasterMsgEventReceiver.h"
#include "modules/raster/editors/DlgEditRasterElement.h"
#include "modules/raster/editors/DlgEditRasterPage.h"
#include "modules/raster/grids/GridPalette.h"
#include "modules/raster/palettes/PalElementLayouts.h"
#include "modules/raster/palettes/PalRasterPages.h"

#include <new>

namespace mod_raster_palettes {

// Compared by address only: a palette the window manager deleted is not touched.
bool HeldByWindowManager(const void *palette) {
    if (IxWindowManager *windows = IxWindowManager::Get()) {
        for (int32_t i = 0; i < windows->GetCount(); ++i)
            if (static_cast<const void *>(windows->GetAt(i)) == palette)
                return true;
        return false;
    }
    return true;
}

// The front document; kinds: 1 a template document (its template in key), 2 a database or
// temporary document, 0 neither or no front document.
int32_t FrontKind(DataModelFactory *factory, vgbKeyObj &key) {
    // Cleared first, so kinds 0 and 2 return an empty key and only kind 1 fills it. The template
    // is tested before the database context, so a document that has both counts as a template
    // document.
    key = vgbKeyObj();
    IxUIDRef document;
    if (IxDocUtils::GetFrontDocument(document) != 1 || document.IsNull())
        return 0;
    if (DocTemplate *own = LoadVgbOfObject(factory, document)) {
        key = own->GetKey();
        return 1;
    }
    return GetDocDbContext(factory, document) ? 2 : 0;
}

} // namespace mod_raster_palettes

using namespace mod_raster_palettes;

// In automation mode this returns 0 before any dialog is set, so no palettes exist there and
// ShowPageDialog has nothing to call. A repeated call sets the dialogs again but keeps the two
// palettes already made.
int32_t ModRaster::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || IsAutomation())
        return 0;
    // The page-layout operations show the page-layout dialog on the interactive side only.
    SetRasterPageDialog([this](RasterPageEdit &edit, const IxUIDRef &document, int32_t &accepted) {
        return RunRasterPageDialog(this, edit, document, accepted);
    });
    SetElementLayoutDialog([this](RasterElementEdit &edit, const IxUIDRef &document, int32_t &accepted) {
        return RunElementLayoutDialog(this, edit, document, accepted);
    });
    if (!m_elementLayouts) {
        m_elementLayouts = new (std::nothrow) PalElementLayouts(*app, this);
        if (!m_elementLayouts)
            return ZTErr::ALLOCERR;
        // A palette without an implementation object is owned and freed by the module. For any
        // other one the module keeps a bare pointer, which the getter has to check before each use
        // because the window manager may have deleted the palette.
        if (!m_elementLayouts->GetImpl())
            m_ownElementLayouts.reset(m_elementLayouts);
    }
    if (!m_rasterPages) {
        m_rasterPages = new (std::nothrow) PalRasterPages(*app, this);
        if (!m_rasterPages)
            return ZTErr::ALLOCERR;
        if (!m_rasterPages->GetImpl())
            m_ownRasterPages.reset(m_rasterPages);
    }
    return MakeGridPalette(*app, this);
}

// A palette owned by the module is returned unchecked, since nobody else deletes it. Any other is
// looked up in the window manager first; if it is gone the result is null, although the member
// still holds the old address.
PalElementLayouts *ModRaster::GetElementLayoutsPalette() const {
    if (!m_elementLayouts || m_ownElementLayouts)
        return m_elementLayouts;
    return HeldByWindowManager(m_elementLayouts) ? m_elementLayouts : nullptr;
}

// Having no palette is a normal state, as in automation mode, and so counts as success.
int32_t ModRaster::ReloadElementLayouts() {
    PalElementLayouts *layouts = GetElementLayoutsPalette();
    return layouts ? layouts->Reload(1) : 0;
}

int32_t ModRaster::ShowTemplateInElementLayouts(const vgbKeyObj &docTemplate, int32_t edit, int32_t force) {
    PalElementLayouts *layouts = GetElementLayoutsPalette();
    return layouts ? layouts->ShowTemplateDocument(docTemplate, edit, force) : 0;
}

PalRasterPages *ModRaster::GetRasterPagesPalette() const {
    if (!m_rasterPages || m_ownRasterPages)
        return m_rasterPages;
    return HeldByWindowManager(m_rasterPages) ? m_rasterPages : nullptr;
}

// The second palette is updated even when the first one fails, because its call stands in the
// initialiser and runs before rc is tested. One alert at most appears, with the first error:
// results 5 and 7 show 5.
void ModRasterMsgEventReceiver::ShowTemplate(const vgbKeyObj &docTemplate, int32_t edit, int32_t force) {
    int32_t rc = 0;
    if (PalElementLayouts *layouts = m_module.GetElementLayoutsPalette())
        rc = layouts->ShowTemplateDocument(docTemplate, edit, force);
    if (PalRasterPages *pages = m_module.GetRasterPagesPalette())
        if (const int32_t shown = pages->ShowTemplateDocument(docTemplate, edit, force); rc == 0)
            rc = shown;
    if (rc != 0)
        IxErrorAlert(rc);
}

void ModRasterMsgEventReceiver::ToPalettes(int32_t id, IxStorageReader &reader) {
    // Fetched anew for each message and not kept, since a palette can disappear between two
    // messages.
    PalElementLayouts *layouts = m_module.GetElementLayoutsPalette();
    PalRasterPages *pages = m_module.GetRasterPagesPalette();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // The guide-grid list follows the front document's catalogue type.
    if (id == MessageIds::kCurrentDocumentFile || id == MessageIds::kCurrentTemplateDocument ||
        id == MessageIds::kTemplateSettingsChanged)
        if (const int32_t refreshed = RefreshGridPalette())
            IxErrorAlert(refreshed);
    int32_t rc = 0;
    switch (id) {
    case MessageIds::kCurrentElementLayoutContext: {
        ElementLayoutContext context;
        // A context that can't be read goes to neither palette; the error is shown at the end. The
        // context is handed over even to a hidden palette, while controls are updated only on a
        // shown one.
        if ((rc = reader.Read(context)) != 0)
            break;
        if (layouts)
            rc = layouts->TakeContext(context);
        if (pages && pages->IsShown())
            pages->UpdateControls();
        break;
    }
    case MessageIds::kCurrentRasterPageContext: {
        RasterPageContext context;
        if ((rc = reader.Read(context)) == 0 && pages)
            rc = pages->TakeContext(context);
        break;
    }
    case MessageIds::kLayoutSelectionChanged:
    case MessageIds::kCurrentElements:
    case MessageIds::kCurrentCompTemplates:
        if (layouts && layouts->IsShown())
            layouts->UpdateControls();
        break;
    case MessageIds::kCurrentDocumentPage:
        if (pages && pages->IsShown())
            pages->UpdateControls();
        break;
    case MessageIds::kCurrentDocumentFile: {
        vgbKeyObj front;
        // While a template document is in front, the palettes stay on its template and a change of
        // the document file must not replace it.
        if (FrontKind(factory, front) == 1)
            break;
        KeyMessage file(MessageIds::kCurrentDocumentFile);
        ZTDiscard(reader.Read(file), "an unread payload leaves the key empty");
        // Stays empty when the file key is 0 or the document is not found. The empty key is still
        // passed on, so the palettes don't keep the previous document's template.
        vgbKeyObj docTemplate;
        if (factory && file.m_key != 0)
            if (const Document *loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(file.m_key)))
                docTemplate = loaded->GetVgbKey();
        ShowTemplate(docTemplate, 0, 0);
        break;
    }
    case MessageIds::kCurrentTemplateDocument: {
        vgbKeyObj front;
        // The counterpart of the case above: with a database or temporary document in front, its
        // template stays. Kind 0 goes on, so the message also counts when no document is in front.
        if (FrontKind(factory, front) == 2)
            break;
        KeyMessage key(MessageIds::kCurrentTemplateDocument);
        ZTDiscard(reader.Read(key), "an unread payload leaves the key empty");
        ShowTemplate(vgbKeyObj(key.m_key), 1, 0);
        break;
    }
    case MessageIds::kTemplateSettingsChanged: {
        vgbKeyObj front;
        // The template comes from the front document and not from the message. It may be the one
        // already shown, and this is the one call here that sets force.
        if (FrontKind(factory, front) == 1)
            ShowTemplate(front, 1, 1);
        break;
    }
    case MessageIds::kElementLayoutsChanged:
        if (layouts)
            rc = layouts->Reload(1);
        break;
    case MessageIds::kPageLayoutsChanged:
        if (pages)
            rc = pages->Reload(1);
        break;
    default:
        break;
    }
    // Reports what the cases left in rc. ShowTemplate shows its own errors and returns nothing, so
    // those cases arrive here with 0 and no error is shown twice.
    if (rc != 0)
        IxErrorAlert(rc);
}
