// The index generation of the interactive documents module: the dialog over the front database
// document's catalogue keys, writing into the one selected text frame.
#include "modules/documents/ModDokuUI.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/documents/catchwords/DlgGenerateIndex.h"
#include "modules/documents/catchwords/PalIndex.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/window/IxWindowManager.h"

#include <memory>
#include <new>

int32_t ModDokuUI::GenerateIndex(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *context = factory && !document.IsNull() ? GetDocDbContext(factory, document) : nullptr;
    if (!context)
        return 0;
    // Only one text frame can take the index; anything else is no target and gets no message.
    IxUIDRefList items;
    if (IxLayoutUtils::GetSelection(&items, 0) == 0 || items.GetCount() != 1)
        return 0;
    const IxUIDRef frame = *items.GetAt(0);
    if (IxLayoutUtils::IsTextFrameSelected(&frame) != 1)
        return 0;
    std::unique_ptr<DlgGenerateIndex> dialog(new (std::nothrow) DlgGenerateIndex(factory));
    if (!dialog)
        return ZTErr::ALLOCERR;
    dialog->m_type = context->GetKtyKey();
    dialog->m_variantType = context->GetKvtKey();
    dialog->m_variant = context->GetVariantKavKeyValue();
    dialog->m_pagination = context->GetPaginationKey().pavkeyi;
    dialog->m_catalog = context->GetKatKeyValue();
    dialog->m_frame = frame;
    // The load counts the top catchwords on the application's progress display, which can cancel it.
    dialog->m_progress = app->GetProgressNotifier();
    if (const CatalogVariantType *kvt = ClientCatalogTypeMgr(factory).FindCatalogVariantType(dialog->m_variantType))
        dialog->m_sortOrder = kvt->GetData().kvtsrtc;
    return dialog->DoModal();
}

namespace mod_doku_ui_index {

// The palette made at start-up, while the window list still holds it.
PalIndex *Shown(IxPallete *palette) {
    if (!palette)
        return nullptr;
    return IxWindowManager::Lists(palette) ? dynamic_cast<PalIndex *>(palette) : nullptr;
}

} // namespace mod_doku_ui_index

void ModDokuUI::RefreshIndexPalette() {
    if (PalIndex *index = mod_doku_ui_index::Shown(m_indexPalette))
        ZTDiscard(index->Refresh(1), "the palette shows what it could read");
}

void ModDokuUI::RefreshShownIndexPalette() {
    if (PalIndex *index = mod_doku_ui_index::Shown(m_indexPalette))
        ZTDiscard(index->Refresh(0), "the palette shows what it could read");
}

void ModDokuUI::SelectIndexCatchwords(const ZTObjArr &keys) {
    if (PalIndex *index = mod_doku_ui_index::Shown(m_indexPalette))
        index->SelectCatchwords(keys);
}

void ModDokuUI::UpdateIndexPaletteControls() {
    if (PalIndex *index = mod_doku_ui_index::Shown(m_indexPalette); index && index->IsShown() != 0)
        index->UpdateControls();
}
