/*
 * Walks the document's stored section colours against the elements that have colours of their own,
 * settles one swatch per pair, and collects the components of the elements whose swatch was made
 * or recoloured. Do reads what ModSectionColor has already loaded and does not load it itself, so
 * a document without loaded info is left alone. The component list is the link between the two
 * halves: ApplyElementColor fills it through AddElementComponents, and UpdatePlaced works it off
 * once all swatches are settled. An error ends the run at that point, and swatches already changed
 * are not put back here.
 */
#include "modules/sections/sections/CmdSetElementSectionColors.h"

#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/utils/IxSwatchColors.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "modules/sections/sections/ModSectionColor.h"

#include <new>

CmdSetElementSectionColors::CmdSetElementSectionColors(ModSectionColor &module, IModuleApp *app)
    : IxCommand(GetTextById(kName), kKind), m_module(module), m_app(app) {}

int32_t CmdSetElementSectionColors::AddElement(const proKeyObj &element) {
    return m_elements.Add(element);
}

int32_t CmdSetElementSectionColors::Do() {
    const IxUIDRef &document = GetTarget();
    const int32_t dvfkey = ModSectionColor::GetDvfKeyOf(document);
    DocumentSectionColorInfo *info = dvfkey ? m_module.FindDocumentInfo(dvfkey) : nullptr;
    // Each of these cases counts as nothing to do rather than as an error: no document, either
    // switch off, or no colours loaded for the document.
    if (document.IsNull() || !m_module.GetSectionColors() || !m_module.GetElementSectionColors() || !info)
        return 0;
    LBArray2 colors;
    if (const int32_t rc = m_module.GetDocumentColors(dvfkey, colors))
        return rc;
    if (colors.GetCount() == 0)
        return 0;
    // Components gathered by an earlier run are dropped, so UpdatePlaced sees only those of this
    // one.
    m_components.Reset(0);
    ZTHashTable &elements = info->GetElements();
    for (int32_t n = 0; n < colors.GetCount(); ++n) {
        for (ZTHashObj *entry = elements.First(); entry; entry = elements.Next()) {
            const auto *element = static_cast<const ElementSectionColorInfo *>(entry);
            // An empty request list makes listed true from the start, so the search below is
            // skipped and the element is taken.
            bool listed = m_elements.GetCount() == 0;
            for (int32_t i = 0; !listed && i < m_elements.GetCount(); ++i)
                listed = m_elements.GetAt(i)->Compare(element->GetElement()) == 0;
            if (!listed)
                continue;
            if (const int32_t rc = ApplyElementColor(colors.GetKeyAt(n), *colors.GetTextAt(n), element))
                return rc;
        }
    }
    // Runs after the last swatch, because the components are to be updated with the final set of
    // swatches in place.
    return UpdatePlaced();
}

// With base name "Sec", section 2 and element 57, the section swatch is "Sec2" and the element's
// own one "Sec2_57". If the element names the document's colour, "Sec2_57" is merged into "Sec2";
// if it names another, "Sec2_57" is made from that swatch or takes its colour. An element naming
// no colour for the section is passed over.
int32_t CmdSetElementSectionColors::ApplyElementColor(int32_t section, const ZTWString &documentColor,
                                                      const ElementSectionColorInfo *info) {
    const IxUIDRef &document = GetTarget();
    if (!info || document.IsNull())
        return 0;
    const ZTWString own = info->GetColorName(section);
    if (own.IsEmpty())
        return 0;
    const IxUIDRef sectionSwatch =
        ModSectionColor::FindSwatchByName(document, m_module.MakeSectionSwatchName(section));
    const ZTWString specificName = info->MakeSwatchName(section);
    const IxUIDRef specific = ModSectionColor::FindSwatchByName(document, specificName);
    if (own.Compare(documentColor) == 0) {
        // Back to the section's colour: the element's own swatch goes, its uses take the section's.
        if (!specific.IsNull() && !sectionSwatch.IsNull())
            return IxSwatchColors::DeleteSwatch(document, specific, sectionSwatch);
        // Without an own swatch there is nothing to merge, and without a section swatch there is
        // nothing to merge it into.
        return 0;
    }
    const IxUIDRef named = ModSectionColor::FindSwatchByName(document, own);
    if (specific.IsNull()) {
        // A new own swatch needs the named one as its model, so without that nothing is made and
        // no component is noted.
        if (named.IsNull())
            return 0;
        IxUIDRef made;
        if (const int32_t rc = IxSwatchColors::DuplicateSwatch(document, named, specificName, made))
            return rc;
        return AddElementComponents(*info);
    }
    // When the named swatch is missing, the own swatch keeps its colour, but the element's
    // components are still noted for the update.
    if (!named.IsNull())
        if (const int32_t rc = IxSwatchColors::ApplySwatchColor(document, named, specific))
            return rc;
    return AddElementComponents(*info);
}

int32_t CmdSetElementSectionColors::AddElementComponents(const ElementSectionColorInfo &info) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = ClientComponentMgr(factory).SelectElementComponents(info.GetElement(), keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        if (const int32_t rc = m_components.Add(*key))
            return rc;
    }
    return 0;
}

int32_t CmdSetElementSectionColors::UpdatePlaced() {
    const IxUIDRef &document = GetTarget();
    ModCompPtr components;
    if (!components || m_components.GetCount() == 0)
        return 0;
    ZTObjArr found;
    // Only components that are placed in this document go on; without one the update command is
    // not made at all.
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        const auto *key = static_cast<const komKeyObj *>(m_components.GetAt(i));
        DocComponent placed;
        if (components->FindDocComponent(document, *key, placed, 0) != 1)
            continue;
        if (const int32_t rc = found.Add(*key))
            return rc;
    }
    if (found.GetCount() == 0)
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    Document *loaded = GetDocDbContext(factory, document);
    if (!loaded)
        return 0;
    auto *update = new (std::nothrow) CmdUpdateComps(m_app);
    if (!update)
        return ZTErr::ALLOCERR;
    update->SetDocument(loaded);
    update->SetForce(1);
    update->SetUpdateFields(1);
    update->SetAnyVariant(1);
    // Until ProcessCommand is called the command belongs to this method, so a failure here must
    // delete it.
    if (const int32_t rc = update->SetComponents(found)) {
        delete update;
        return rc;
    }
    // The command path owns it from here.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, update))
        return rc;
    // The update lays changed components out anew: their fields are those of the items it left.
    IxUIDRefList items;
    for (int32_t i = 0; i < found.GetCount(); ++i) {
        DocComponent placed;
        // Looked up afresh, because page items found before the update may since have been
        // replaced.
        if (components->FindDocComponent(document, *static_cast<const komKeyObj *>(found.GetAt(i)), placed, 0) != 1)
            continue;
        for (int32_t p = 0; p < placed.PageItems.GetCount(); ++p)
            if (const int32_t rc = items.Add(*placed.PageItems.GetAt(p)))
                return rc;
    }
    ModFieldPtr fields;
    if (!fields || items.GetCount() == 0)
        return 0;
    return fields->StartUpdateFields(document, loaded, LoadVgbOfObject(factory, document), items, 0, 0);
}
