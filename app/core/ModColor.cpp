/*
 * Keeps a list of colour names in one INI value and checks documents for local components whose
 * page items are not black-only. Loading and saving share m_processColors; the check does not read
 * that list. It goes from the document to its catalogue variant, scans the page items and has the
 * components module log an event for a component that fails, whose key is added to the caller's
 * results.
 */
#include "app/core/ModColor.h"

#include "app/contracts/IModComp.h"
#include "app/core/ColorSepScaner.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/crmData.h"
#include "datamodel/komData.h"
#include "db/LongKeyObj.h"
#include "host/values/records/ColorSepSlug.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"

#include <new>

namespace mod_color {

const char *const kSection = "ModColor";
const char *const kKey = "ProcColors";
// The INI's 8-bit texts are in the base library's default code page.
constexpr int32_t kCodePage = ZTCodePageWestern;
// The document check's rule of local components that are not black-only, and its message.
constexpr int32_t kRuleColoredComponent = 600;
constexpr int32_t kTextColoredComponent = 0x10B001B; // "The local component is colored."
// A colour-separation state: other colours than the black part's.
constexpr int32_t kOtherColors = 2;

} // namespace mod_color

ModColor::ModColor(DataModelFactory *factory) : ModVeskLayoutBase(kModuleId), m_factory(factory) {}

ModColor::~ModColor() = default;

void ModColor::LoadState(ConfigW &ini) {
    // Cleared before the value is read, so a missing or empty value leaves an empty list and not
    // the names held before.
    m_processColors.Clear();
    ini.m_section = mod_color::kSection;
    ZTString value;
    ini.GetString(mod_color::kKey, value, "");
    const char *text = value.GetText();
    const int32_t length = value.GetLength();
    int32_t field = 0;
    // The test start <= length lets a trailing comma yield one last empty field, and length > 0
    // keeps an empty value from yielding a field at all. The field number counts repeats too:
    // "Cyan,Magenta,Cyan,Black" gives Cyan 1, Magenta 2 and Black 4.
    for (int32_t start = 0; start <= length && length > 0; ++field) {
        int32_t end = start;
        while (end < length && text[end] != ',')
            ++end;
        const ZTWString name =
            ZTStringToWide(ZTString(text + start, static_cast<uint16_t>(end - start)), mod_color::kCodePage);
        // A failed Add ends the load; the names taken so far stay in the list.
        if (m_processColors.FindText(name) < 0 && m_processColors.Add(name, field + 1) != 0)
            return;
        start = end + 1;
    }
}

// Only the names are written, not their keys, so gaps close over a save and a load: keys 1, 2 and
// 4 are written as three names and come back as 1, 2 and 3.
void ModColor::SaveState(ConfigW &ini) {
    ZTString joined;
    for (int32_t i = 0; i < m_processColors.GetCount(); ++i) {
        if (i > 0)
            joined += ",";
        if (const ZTWString *name = m_processColors.GetTextAt(i))
            joined += ZTWideToString(*name, mod_color::kCodePage);
    }
    ini.m_section = mod_color::kSection;
    ZTDiscard(ini.SetString(mod_color::kKey, joined.GetText()), "a colour list that cannot be written stays in memory");
}

DataModelFactory *ModColor::Factory() const {
    // A factory given at construction takes precedence over the session's; the result is null when
    // there is neither.
    if (m_factory)
        return m_factory;
    VeskLayoutAppImpl *app = GetAppImpl();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModColor::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    bool asked = false;
    // Entries that are not crmKeyObj are skipped by the cast, and the loop stops at the first
    // entry for rule 600.
    for (int32_t i = 0; !asked && i < ruleIds.GetCount(); ++i)
        if (const auto *rule = dynamic_cast<const crmKeyObj *>(ruleIds.GetAt(i)))
            asked = rule->crmkeyi == mod_color::kRuleColoredComponent;
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!asked || !factory || !routines.getDocDbContext)
        return 0;
    Document *known = routines.getDocDbContext(factory, document);
    // A document the database does not know, or one without a variant, has no components of its
    // own to compare with, so the check ends without a finding.
    const int32_t variant = known ? known->GetKavKeyValue() : 0;
    if (variant == 0)
        return 0;
    ModCompPtr components;
    if (!components)
        return 0;
    // The scanner works on this list by reference, so the list must be declared before it and is
    // read once the scan is done.
    IxUIDRefList found;
    ColorSepScaner scanner(found);
    if (const int32_t rc = IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF, 0, 0, 1, 1, 0))
        return rc;
    ZTKeyArr reported;
    for (int32_t i = 0; i < found.GetCount(); ++i) {
        const IxUIDRef &item = *found.GetAt(i);
        KomSlug component;
        ColorSepSlug colors;
        // Drops items without a component, components of another variant and components already
        // reported.
        if (IxSlugUtils::GetSlugUnchecked(item, component) != 1 || component.kavkey == 0 ||
            component.kavkey != variant || reported.Find(component.komkey) >= 0)
            continue;
        // One of the two values being 2 is enough: sepstate 2 with sepkind 0 is reported, 1 with 1
        // is not. A black-only item is skipped without entering the component in the reported
        // list, so a later coloured item of the same component still counts.
        if (IxSlugUtils::GetSlugUnchecked(item, colors) != 1 ||
            (colors.sepstate != mod_color::kOtherColors && colors.sepkind != mod_color::kOtherColors))
            continue;
        if (LComponent *row = ClientComponentMgr(factory).FindComponent(komKeyObj(component.komkey, variant), 0)) {
            LongKeyObj key;
            // An error here or in the two Add calls ends the check; results added for earlier
            // components stay in the caller's array.
            if (const int32_t rc = components->LogComponentEvent(document, *row, mod_color::kTextColoredComponent, key))
                return rc;
            if (const int32_t rc = results.Add(key))
                return rc;
        }
        // Reported also when it cannot be read: it is not looked at again.
        if (const int32_t rc = reported.Add(component.komkey))
            return rc;
    }
    return 0;
}

ModVeskLayoutBase *MakeModColor() {
    return new (std::nothrow) ModColor;
}
