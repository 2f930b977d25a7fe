// The components UI module's palettes and what its message receiver refreshes in them.
#include "app/contracts/IPalElementList.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PalElementListSeam.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/PalSpellcheck.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/CompImageListData.h"
#include "modules/compui/CompListBoxData.h"
#include "modules/compui/ModCompUI.h"
#include "modules/compui/PalCompArtAssignList.h"

#include <new>

ModCompUI::ModCompUI(DataModelFactory *factory) : ModVeskLayoutBase(kModuleId), m_factory(factory) {}

// Defined in this file, where both palette types are complete, so that the owning pointers can
// delete their palettes.
ModCompUI::~ModCompUI() = default;

// In automation mode, or without an app, no palettes are made and the result is 0. A pointer
// already set is kept, so a call after a failed allocation creates just what is still missing.
int32_t ModCompUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || app->GetAutomationMode())
        return 0;
    if (!m_articlePalette) {
        m_articlePalette = new (std::nothrow) PalCompArtAssignList(*app, *this);
        if (!m_articlePalette)
            return ZTErr::ALLOCERR;
        // A palette without an implementation object has no host window to delete it, so the
        // module takes ownership. For one that has it, owning it here as well would delete it
        // twice.
        if (!m_articlePalette->GetImpl())
            m_ownArticlePalette.reset(m_articlePalette);
    }
    if (!m_spellPalette) {
        m_spellPalette = new (std::nothrow) PalSpellcheck(*app);
        if (!m_spellPalette)
            return ZTErr::ALLOCERR;
        if (!m_spellPalette->GetImpl())
            m_ownSpellPalette.reset(m_spellPalette);
    }
    return 0;
}

namespace modcompui_palettes {

// A palette of the module's own is always there; a window is while the window manager lists it.
// Compared by address only: a palette the window manager deleted is not touched.
template <class Palette> Palette *StillOpen(Palette *palette, bool ownedHere) {
    // The owned case is decided first because such a palette would not be found in the window
    // manager's list.
    if (!palette || ownedHere)
        return palette;
    return IxWindowManager::Lists(palette) ? palette : nullptr;
}

} // namespace modcompui_palettes

CompListBoxData *ModCompUI::MakeComponentListData() {
    // Null when memory runs out, so the result has to be tested before use; the same holds for the
    // thumbnail data below.
    return new (std::nothrow) CompListBoxData(*this);
}

CompImageListData *ModCompUI::MakeComponentThumbData() {
    return new (std::nothrow) CompImageListData(*this);
}

PalSpellcheck *ModCompUI::GetSpellcheckPalette() const {
    // Asks the window manager again on each call, so callers should fetch the palette anew instead
    // of keeping the pointer.
    return modcompui_palettes::StillOpen(m_spellPalette, m_ownSpellPalette != nullptr);
}

PalCompArtAssignList *ModCompUI::GetArticlePalette() const {
    return modcompui_palettes::StillOpen(m_articlePalette, m_ownArticlePalette != nullptr);
}

// False goes with a key of 0, when there is no factory or no front document. Callers should go by
// the result and not by the key.
bool ModCompUI::Views::GetFrontVariant(int32_t &prokavkeyi) {
    prokavkeyi = 0;
    DataModelFactory *factory = m_owner.Factory();
    const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!front)
        return false;
    prokavkeyi = front->GetVariantKavKeyValue();
    return true;
}

// The answer 0 covers both a missing factory and a component that cannot be found.
int32_t ModCompUI::Views::GetElementOf(const komKeyObj &component) {
    DataModelFactory *factory = m_owner.Factory();
    const LComponent *found = factory ? ClientComponentMgr(factory).FindComponent(component, 0) : nullptr;
    return found ? found->GetData().komprokeyi : 0;
}

void ModCompUI::Views::UpdateElementListFromFrontDocument(int32_t documentChanged, int32_t componentsChanged) {
    // The palette is looked up at the time of the call; when there is none, the refresh is simply
    // dropped.
    if (IPalElementList *palette = FindPalElementList())
        palette->RefreshPalette(documentChanged, componentsChanged);
}

void ModCompUI::Views::SelectElement(int32_t prokeyi, int32_t prokavkeyi) {
    IPalElementList *palette = FindPalElementList();
    ZTObjArr elements;
    // A failed Add also drops the selection, so the palette is never given an empty list here.
    if (palette && elements.Add(proKeyObj(prokeyi, prokavkeyi)) == 0)
        palette->SelectElements(elements, 0);
}

void ModCompUI::Views::SetComponentKeys(const ZTObjArr &components) {
    if (IPalElementList *palette = FindPalElementList())
        palette->SelectComponents(components, 0);
}

void ModCompUI::Views::UpdateCompArtAssignments() {
    // The getter gives null for a closed palette, which makes a late message harmless.
    if (PalCompArtAssignList *palette = m_owner.GetArticlePalette())
        palette->Update();
}

void ModCompUI::Views::UpdateSpellcheck() {
    if (PalSpellcheck *palette = m_owner.GetSpellcheckPalette())
        palette->UpdateControls();
}
