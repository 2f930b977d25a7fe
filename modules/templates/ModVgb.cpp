/*
 * Keeps the state of the template documents module and steers the component-template palette.
 * Palette work goes through the function pointers in ModVgbPalettesSlot, each tested before use,
 * so an unset one skips its step. Open documents are held in m_documents and next instance numbers
 * in m_instances; LoadState and SaveState carry only the article-selection flag. ReadConfiguration
 * can switch that flag on afterwards for one edition.
 */
#include "modules/templates/ModVgb.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/PaletteHandles.h"
#include "ix/window/IxPallete.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/ktyData.h"
#include "datamodel/pnzData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxDocDragManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientPnzMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/ModVgbDocDragReceiver.h"
#include "modules/templates/ModVgbHooks.h"
#include "modules/templates/ModVgbMsgEventReceiver.h"

#include <algorithm>
#include <new>

namespace mod_vgb {

// The edition whose layout artists fill placeholders from the current article selection.
constexpr int16_t kDunkaEdition = 4;

} // namespace mod_vgb

using namespace mod_vgb;

// constinit forces constant initialisation, so the slot is ready before any dynamic initialiser of
// another source file can reach it.
constinit ZTHookSlot<ModVgbPalettes> ModVgbPalettesSlot("ModVgbPalettesSlot");

ModVgb::ModVgb() : ModVeskLayoutBase(kModuleId) {}

ModVgb::~ModVgb() = default;

DataModelFactory *ModVgb::GetFactory() const {
    IModuleApp *app = GetApp();
    // Null without an application; the methods here that need the factory test for that and return
    // 0.
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModVgb::IsAutomation() const {
    IModuleApp *app = GetApp();
    return app ? app->GetAutomationMode() : 0;
}

int32_t ModVgb::Init() {
    // Outside automation mode only.
    return CreateListedReceivers();
}

int32_t ModVgb::CreatePalettes() {
    IModuleApp *app = GetApp();
    const ModVgbPalettes &palettes = ModVgbPalettesSlot.Get();
    // The temporary PalCompTemplatePtr tests for an existing palette, so a repeated call ends here
    // with 0 and makes no second one.
    if (!app || IsAutomation() || !palettes.makeCompTemplatePalette || PalCompTemplatePtr())
        return 0;
    // The window manager owns the palette from here.
    return palettes.makeCompTemplatePalette(*app, *this) ? 0 : ZTErr::ALLOCERR;
}

int32_t ModVgb::RefreshCompTemplatePalette() {
    PalCompTemplatePtr palette;
    const ModVgbPalettes &palettes = ModVgbPalettesSlot.Get();
    if (!GetFactory() || !palette)
        return 0;
    if (palettes.setThumbnailSize) {
        ModConfigPtr settings;
        const ConfigData *data = settings ? settings->GetConfigData() : nullptr;
        // A configured 20 becomes 50, 300 becomes 250 and 120 stays; without configuration data
        // the size is 100.
        const int16_t size = data ? std::clamp<int16_t>(data->ThumbSize, 50, 250) : 100;
        // Set ahead of the reload below, so that the reload already finds the new size.
        palettes.setThumbnailSize(*palette.Get(), size);
    }
    return palettes.reload ? palettes.reload(*palette.Get(), 1) : 0;
}

void ModVgb::SetUseCurrentArticleSelection(int32_t flag) {
    // Any non-zero value is stored as 1, and it is stored even when no palette is shown to receive
    // it.
    m_useCurrentArticleSelection = flag ? 1 : 0;
    PalCompTemplatePtr palette;
    const ModVgbPalettes &palettes = ModVgbPalettesSlot.Get();
    if (palette && palette->IsShown() && palettes.setUseArticleSelection)
        palettes.setUseArticleSelection(*palette.Get(), m_useCurrentArticleSelection);
}

void ModVgb::SaveTemplatePaletteSettings() {
    PalCompTemplatePtr palette;
    const ModVgbPalettes &palettes = ModVgbPalettesSlot.Get();
    if (palette && palette->IsShown() && palettes.saveExpandedGroups)
        palettes.saveExpandedGroups(*palette.Get());
}

void ModVgb::ApplyPaletteLanguage(int32_t languageCode) {
    // The palette reads its texts from the text handler, which holds the language already.
    (void)languageCode;
    PalCompTemplatePtr palette;
    const ModVgbPalettes &palettes = ModVgbPalettesSlot.Get();
    if (palette && palettes.languageChanged)
        palettes.languageChanged(*palette.Get());
}

int32_t ModVgb::ReadConfiguration() {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    ZTDiscard(RefreshCompTemplatePalette(), "the palette shows its own load errors");
    if (CentralConfig(factory).IsCustomer(kDunkaEdition))
        m_useCurrentArticleSelection = 1;
    return 0;
}

int32_t ModVgb::GetPriceNumberNames(const ktyKeyObj &catalogType, LBArray2 &list) {
    list.Clear();
    DataModelFactory *factory = GetFactory();
    if (!factory || !CentralConfig(factory).IsCustomer(kDunkaEdition))
        return 0;
    ZTObjArr rows;
    int32_t rc = ClientPnzMgr(factory).GetPriceNumberNames(catalogType, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const pnzData *>(rows.GetAt(i));
        // A row named "Net" with price number 3 is listed as "Net (3)" under key 3.
        ZTWString text(row->pnzbezc);
        text += u" (";
        text += ZTWStringFromInt(row->pnzprsnums);
        text += u")";
        rc = list.Add(text, row->pnzprsnums);
    }
    if (rc == 0)
        rc = list.SortByKey(1);
    if (rc != 0)
        list.Clear();
    return rc;
}

void ModVgb::LoadState(ConfigW &ini) {
    // The section is a member of the ini object, so it must be set before the read, and it stays
    // set after the return.
    ini.m_section = "ComponentTemplates";
    int32_t flag = 0;
    if (!ini.GetBool("UseCurrentArticleSelectionForPlaceholders", flag, 0))
        flag = 0;
    m_useCurrentArticleSelection = flag ? 1 : 0;
}

void ModVgb::SaveState(ConfigW &ini) {
    ini.m_section = "ComponentTemplates";
    ZTDiscard(ini.SetBool("UseCurrentArticleSelectionForPlaceholders", m_useCurrentArticleSelection),
              "saving the module states has no one to report to");
}

int32_t ModVgb::AddOpenDocument(const IxUIDRef &document) {
    if (m_documents.Find(document) >= 0)
        return 0;
    return m_documents.Add(document);
}

void ModVgb::RemoveOpenDocument(const IxUIDRef &document) {
    // A document that is not listed gives a negative index and is ignored.
    if (const int32_t at = m_documents.Find(document); at >= 0)
        m_documents.RemoveAt(at);
}

int32_t ModVgb::FindOpenTemplateDocument(const vgbKeyObj &key, IxUIDRef *document) const {
    // Cleared before the search, so a result of 0 comes with an empty reference and not the
    // caller's old one.
    if (document)
        *document = IxUIDRef();
    for (int32_t i = 0; i < m_documents.GetCount(); ++i) {
        const IxUIDRef *open = m_documents.GetAt(i);
        VgbSlug slug;
        // The slug's key is compared only after the read answered 1, so a document without a
        // readable slug cannot match by its default value. The first match in list order wins.
        if (!open || IxSlugUtils::GetSlugUnchecked(*open, slug) != 1 || slug.vgbkey != key.vgbkeyi)
            continue;
        if (document)
            *document = *open;
        return 1;
    }
    return 0;
}

int32_t ModVgb::GetNextInstance(const vgbKeyObj &key) const {
    const auto found = m_instances.find(key.vgbkeyi);
    // Uses find because operator[] would insert an entry for an unknown template; such a template
    // gives 0.
    return found == m_instances.end() ? 0 : found->second;
}

int32_t ModVgb::SetNextInstance(const vgbKeyObj &key, int32_t number) {
    try {
        // Overwrites an existing number or inserts a new entry. The insert may allocate, and the
        // exception is turned into an error code for callers that work with return codes.
        m_instances[key.vgbkeyi] = number;
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    return 0;
}

ModVeskLayoutBase *MakeModVgb() {
    // The nothrow form gives null when memory runs out, so the caller has to test the result.
    return new (std::nothrow) ModVgb;
}
