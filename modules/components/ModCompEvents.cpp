// Component events in the document-check log (a component inserted, updated or removed by the
// component update, a local component coloured), behind the central switch
// DocumentCheck/ShowWhenOpenOrSave, and the switch for the predecessor information.
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/proData.h"
#include "db/LongKeyObj.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/ComponentCheckEntry.h"
#include "modules/components/ModComp.h"

#include <new>

namespace mod_comp_events {

// The text for the id, or the fallback when the lookup gives an empty one, so that a log entry
// still gets a readable label.
ZTWString Text(int32_t id, const char16_t *fallback) {
    ZTWString text = GetTextById(id);
    return text.IsEmpty() ? ZTWString(fallback) : text;
}

// The ids have gaps, so they cannot be computed from the type: 1 gives 0x60051, but 3 gives
// 0x60054. A type outside 1 to 5 gives an empty category, and the event is still logged with it.
ZTWString CategoryOfType(int16_t type) {
    switch (type) {
    case 1:
        return Text(0x60051, u"Text component");
    case 2:
        return Text(0x60052, u"Layout object");
    case 3:
        return Text(0x60054, u"Asset component");
    case 4:
        return Text(0x60057, u"Copy text box");
    case 5:
        return Text(0x60059, u"Logo component");
    default:
        return ZTWString();
    }
}

// "0", "n", "no" and "nein" in any case switch the events off; anything else leaves them on.
bool SwitchedOff(const ZTWString &value) {
    // MakeLower changes the string in place, hence the copy. The whole value must match: "NEIN"
    // becomes "nein" and switches off, while an empty value, "false" or "not" matches none of the
    // four and leaves the events on.
    ZTWString lower(value);
    lower.MakeLower();
    return lower.Compare(u"0") == 0 || lower.Compare(u"n") == 0 || lower.Compare(u"no") == 0 ||
           lower.Compare(u"nein") == 0;
}

} // namespace mod_comp_events

// Accepts null, as ElementNameOrEmpty does, so ComponentWithElement can build its text even when
// one of the two is missing.
ZTWString ModComp::ComponentNameOrEmpty(const LComponent *component) {
    return component ? component->GetName() : ZTWString();
}

ZTWString ModComp::ElementNameOrEmpty(const Element *element) {
    return element ? element->GetData().probezc : ZTWString();
}

// A component "Price" in the element "Shoe" gives "Price (Element 'Shoe' )" when the fallback
// label is used; the blank before the closing bracket is part of the format.
ZTWString ModComp::ComponentWithElement(const LComponent *component, const Element *element) {
    ZTWString text = ComponentNameOrEmpty(component);
    text.Append(u" (");
    text.Append(mod_comp_events::Text(0x6004C, u"Element"));
    text.Append(u" '");
    text.Append(ElementNameOrEmpty(element));
    text.Append(u"' )");
    return text;
}

// Builds a check entry for the component and hands it to the log. The key is reset first and set
// again after a successful add, so a return of 0 with an empty key means that nothing was logged:
// the document is unknown or has no dvfkeyi, there is no factory, or the events are switched off.
// Callers that need to know must look at the key, not at the result.
int32_t ModComp::LogComponentEvent(const IxUIDRef &document, LComponent &component, int32_t textId, LongKeyObj &key) {
    key = LongKeyObj();
    Document *known = DocumentOf(document);
    DataModelFactory *factory = Factory();
    if (!known || !factory || known->GetDvfKey().dvfkeyi == 0)
        return 0;
    const int32_t file = known->GetDvfKey().dvfkeyi;
    const int32_t templ = known->GetVgbKey().vgbkeyi;
    ZTWConfig *central = nullptr;
    // A failed read of the configuration ends the event with its error, whereas a successful read
    // that yields no section leaves the events on.
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    bool on = true;
    if (central) {
        central->SetSectionA("DocumentCheck", 0);
        ZTWString value;
        ZTDiscard(central->GetString("ShowWhenOpenOrSave", value, u""), "a missing key leaves the events on");
        on = !mod_comp_events::SwitchedOff(value);
    }
    const int32_t variant = known->GetKavKeyValue();
    if (!on)
        return 0;
    const komData &row = component.GetData();
    auto *entry =
        new (std::nothrow) ComponentCheckEntry(file, templ, ComponentCheckEntry::kComponent,
                                               mod_comp_events::CategoryOfType(row.komtyps), GetTextById(textId));
    if (!entry)
        return ZTErr::ALLOCERR;
    // The element number comes from the component, but the variant comes from the document. With
    // komprokeyi 7 in a document of variant 3 the key is (7, 3), whatever komkavkeyi says; the
    // component key below keeps komkavkeyi.
    const proKeyObj elementKey(row.komprokeyi, variant);
    const Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
    // Without the element the object text is not set here, but the entry still carries the element
    // key and is logged.
    if (element)
        entry->objectText = ComponentWithElement(&component, element);
    entry->componentKey = komKeyObj(row.komkeyi, row.komkavkeyi);
    entry->elementKey = elementKey;
    LongKeyObj added;
    // A successful add passes the entry to the log, so it must not be deleted or used after that;
    // just the failure path frees it.
    if (const int32_t rc = LogMgr(factory).AddLogEntry(entry, added); rc != 0) {
        // The store did not take it: it is still ours.
        delete entry;
        return rc;
    }
    key = added;
    return 0;
}

// For callers that do not need the key of the new entry.
int32_t ModComp::LogComponentEvent(const IxUIDRef &document, LComponent &component, int32_t textId) {
    LongKeyObj key;
    return LogComponentEvent(document, component, textId, key);
}

// The result is the flag itself and not an error code, so a missing factory, a failed read and a
// missing section all come back as 0, which means off. LogComponentEvent differs: there a failed
// read is reported and a missing section means on.
int32_t ModComp::IsPredecessorInfoOn() {
    DataModelFactory *factory = Factory();
    ZTWConfig *central = nullptr;
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    central->SetSectionA("Components", 0);
    int32_t flag = 0;
    ZTDiscard(central->GetBool("PredecessorInfo", flag, 0), "a missing key keeps the default");
    return flag;
}
