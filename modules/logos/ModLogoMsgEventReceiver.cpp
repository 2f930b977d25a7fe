/*
 * Keeps the logo palette and the context module in step with what the user has in front. OnMessage
 * sorts the messages: a changed front window goes to FollowSectionWindow, changed document,
 * template or section data to FollowFrontDocument, and the rest goes more or less straight to the
 * palette or the module. Both followers read the keys of the front document, compare them with
 * those of the context module and call TakeCatalogType when a project type has to be taken, else
 * make a lighter update. The palette may be missing, and its part is then skipped.
 */
#include "modules/logos/ModLogoMsgEventReceiver.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModSectionUI.h"
#include "app/contracts/LogoContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModSectionUIPtr.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "modules/logos/ModLogo.h"
#include "modules/logos/PalLogo.h"

namespace {

// Writes all three values together, so that a logo of the former type cannot stay in the context
// beside a new project or variant type.
void StoreContext(IModContext &context, const ktyKeyObj &catalogType, const kvtKeyObj &variantType,
                  const LogoContext &logos) {
    context.SetCatalogType(catalogType);
    context.SetCatalogVariantType(variantType);
    context.SetLogoContext(logos);
}

// A new project type: its variant types and logos, the palette on them, and the context stored
// with no logo, also when the variant types could not be read.
int32_t TakeCatalogType(ModLogo &module, IModContext &context, const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                        const kvtKeyObj &variantType) {
    LBArray2 variantTypes;
    int32_t rc = 0;
    // Key 0 or below means no project type: nothing is loaded and the palette gets an empty list.
    if (catalogType.ktykeyi > 0) {
        rc = module.LoadVariantTypeList(catalogType, variantTypes);
        if (rc == 0)
            rc = module.MakeLogosAvailable(catalogType);
    }
    // A cluster key of 0 is handed on as -1. For the palette -1 stands for all its shown clusters,
    // whose variant types it then gathers; with 0 it would load none. After a failed load the
    // palette is left as it was.
    if (PalLogo *palette = module.GetPalette(); palette && rc == 0)
        rc = palette->SetContext(catalogType, cltKeyObj(cluster.cltkeyi == 0 ? -1 : cluster.cltkeyi), variantTypes,
                                 variantType, 0);
    StoreContext(context, catalogType, variantType, LogoContext());
    return rc;
}

} // namespace

// Stops at the first id that fails and returns its code; the ids before it are not taken back
// here.
int32_t ModLogoMsgEventReceiver::SubscribeAll() {
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModLogoMsgEventReceiver::FollowSectionWindow(ModLogo &module) {
    IxUIDRef front;
    ModSectionUIPtr sections;
    ModContextPtr context;
    if (!IxDocUtils::GetFrontDocument(front) || !sections || !context || !sections->IsSectionDocument(front))
        return 0;
    ktyKeyObj currentType, catalogType;
    kvtKeyObj currentVariantType, variantType;
    cltKeyObj cluster;
    context->GetCatalogType(currentType);
    context->GetCatalogVariantType(currentVariantType);
    ZTDiscard(sections->GetSectionContext(front, catalogType, cluster, variantType),
              "an unreadable section document gives empty keys");
    // Empty keys count as a change too: with type 5 current and an unreadable section, 0 differs
    // from 5 and the context is stored without a project type.
    if (catalogType.ktykeyi != currentType.ktykeyi)
        return TakeCatalogType(module, *context.Get(), catalogType, cluster, variantType);
    // With both keys equal nothing is touched, so going back and forth between windows of the same
    // types keeps the chosen logo.
    if (variantType.kvtkeyi == currentVariantType.kvtkeyi)
        return 0;
    int32_t rc = 0;
    if (PalLogo *palette = module.GetPalette())
        rc = palette->SetVariantType(variantType, 0);
    // Unlike a changed front document, the section window's variant type drops the logo too.
    StoreContext(*context.Get(), catalogType, variantType, LogoContext());
    return rc;
}

// Tries the database document, then the template document, then the section document; the first
// that fits decides the keys. For any other front document the context's own keys stay and the
// palette is just refreshed. The flags note what differs, and the project type is tested first
// because TakeCatalogType handles the variant type along with it.
int32_t ModLogoMsgEventReceiver::FollowFrontDocument(ModLogo &module) {
    ModContextPtr context;
    DataModelFactory *factory = module.GetFactory();
    if (!context || !factory)
        return 0;
    ktyKeyObj catalogType;
    kvtKeyObj variantType;
    cltKeyObj cluster;
    context->GetCatalogType(catalogType);
    context->GetCatalogVariantType(variantType);
    context->GetCluster(cluster);
    bool typeChanged = false, variantTypeChanged = false;
    IxUIDRef front;
    ModSectionUIPtr sections;
    if (Document *document = GetFrontDocDbContext(factory)) {
        const ktyKeyObj type = document->GetKtyKey();
        const kvtKeyObj variant = document->GetKvtKey();
        if (type.ktykeyi != catalogType.ktykeyi || variant.kvtkeyi != variantType.kvtkeyi) {
            typeChanged = type.ktykeyi != catalogType.ktykeyi;
            variantTypeChanged = variant.kvtkeyi != variantType.kvtkeyi;
            catalogType = type;
            variantType = variant;
            cluster = document->GetCltKey();
        }
        // The customer edition shows no logos of a project type the user has no right on.
        if (module.IsDunkaMode() && catalogType.ktykeyi > 0 &&
            !ClientRightsMgr(factory).MayUseKtyRights1Bit17(catalogType))
            if (PalLogo *palette = module.GetPalette(); palette && palette->IsShown())
                palette->HidePanel();
    } else if (DocTemplate *templ = LoadFrontVgb(factory)) {
        const ktyKeyObj type(templ->GetData().vgbktykeyi);
        const cltKeyObj templCluster(templ->GetData().vgbcltkeyi);
        const kvtKeyObj variant = templ->GetKvtKey();
        if (type.ktykeyi != catalogType.ktykeyi || templCluster.cltkeyi != cluster.cltkeyi ||
            variant.kvtkeyi != variantType.kvtkeyi) {
            typeChanged = type.ktykeyi != catalogType.ktykeyi;
            variantTypeChanged = variant.kvtkeyi != variantType.kvtkeyi;
            catalogType = type;
            variantType = variant;
            cluster = templCluster;
        }
    } else if (IxDocUtils::GetFrontDocument(front) && sections && sections->IsSectionDocument(front)) {
        ZTDiscard(sections->GetSectionContext(front, catalogType, cluster, variantType),
                  "an unreadable section document gives empty keys");
        // Set without a comparison, so a section document goes through TakeCatalogType each time,
        // which stores a context without a logo.
        typeChanged = true;
    }
    PalLogo *palette = module.GetPalette();
    if (typeChanged)
        return TakeCatalogType(module, *context.Get(), catalogType, cluster, variantType);
    // The project type stayed, so the logo still belongs to it and is kept. Its variants are
    // dropped: a context with logo 7 and variant 12 becomes one with logo 7 alone.
    if (variantTypeChanged) {
        const int32_t rc = palette ? palette->SetVariantType(variantType, 0) : 0;
        LogoContext current;
        context->GetLogoContext(current);
        StoreContext(*context.Get(), catalogType, variantType, LogoContext(current.GetLogoKey()));
        return rc;
    }
    return palette ? palette->Refresh(0) : 0;
}

// Fetches the palette once for all cases. Each case leaves its code in rc, so an error is shown in
// one place at the end.
int32_t ModLogoMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    ModLogo *module = &m_module;
    int32_t rc = 0;
    PalLogo *palette = module->GetPalette();
    switch (id) {
    case MessageIds::kFrontDocumentChanged:
        rc = FollowSectionWindow(*module);
        break;
    case MessageIds::kLayoutSelectionChanged:
    case MessageIds::kCurrentElements:
    case MessageIds::kCurrentComponents:
        // The selection and the current elements decide which buttons work.
        rc = palette ? palette->Refresh(0) : 0;
        break;
    case MessageIds::kCurrentDocumentFile:
    case MessageIds::kCurrentTemplateDocument:
    case MessageIds::kSectionDocumentsChanged:
        rc = FollowFrontDocument(*module);
        break;
    case MessageIds::kCurrentCompTemplateContext:
        if (ModContextPtr context; context && palette) {
            CompTemplateContext templates;
            context->GetCompTemplateContext(templates);
            rc = palette->SetVariantType(templates.kvtKey, 0);
        }
        break;
    case MessageIds::kSettingsChanged:
        rc = module->ApplySettings();
        break;
    // The palette's project type popup posts this message and does not change itself; the new type
    // reaches it from here by way of the module. The context's variant type is emptied when the
    // message cannot be read, but not when ChooseCatalogType fails.
    case MessageIds::kLogoSymbolOrderChosen: {
        KeyMessage chosen(MessageIds::kLogoSymbolOrderChosen);
        rc = reader.Read(chosen);
        if (rc == 0)
            rc = module->ChooseCatalogType(ktyKeyObj(chosen.m_key));
        else if (ModContextPtr context; context)
            context->SetCatalogVariantType(kvtKeyObj());
        break;
    }
    // A key of 0 changes nothing in the palette, since SetVariantType takes over non-zero keys
    // alone.
    case MessageIds::kCurrentCatalogVariantType: {
        KeyMessage changed(MessageIds::kCurrentCatalogVariantType);
        rc = reader.Read(changed);
        if (rc == 0 && palette)
            rc = palette->SetVariantType(kvtKeyObj(changed.m_key), 0);
        break;
    }
    // A context whose logo the palette already holds causes no reload there, because
    // SetLogoContext compares the logo keys first.
    case MessageIds::kCurrentLogoContext: {
        LogoContext context;
        rc = reader.Read(context);
        if (rc == 0 && palette)
            rc = palette->SetLogoContext(context);
        break;
    }
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
