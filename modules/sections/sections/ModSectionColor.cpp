/*
 * Keeps, for each loaded document, which swatch every section is to take its colour from and which
 * elements name another, and starts the commands that carry this into the swatches. ReadSettings
 * sets the switches, the base name and the map from document field to element field; everything
 * else depends on these. LoadDocumentColors then fills a DocumentSectionColorInfo, which the
 * commands and the replace handlers read. Loading therefore has to come before them, and Reset
 * drops settings and loaded documents together. The document's number, read from its slug, is the
 * key throughout, and 0 means there is none.
 */
#include "modules/sections/sections/ModSectionColor.h"

#include "app/core/ModSectionColorPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/komData.h"
#include "ix/utils/IxSwatchColors.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/sections/sections/CmdSetElementSectionColors.h"
#include "modules/sections/sections/CmdSetSectionColors.h"
#include "modules/sections/sections/ModSectionColorMsgEventReceiver.h"

#include <new>

namespace mod_section_color {

// The number is appended without padding, so "Sec" and 3 give "Sec3".
ZTWString Numbered(const ZTWString &base, int32_t number) {
    ZTWString text = base;
    text += ZTWStringFromInt(number);
    return text;
}

// The key is not a position: sections without a usable colour have no entry, so the list may hold
// keys 1 and 4 at indexes 0 and 1.
int32_t IndexOfKey(const LBArray2 &list, int32_t key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetKeyAt(i) == key)
            return i;
    return -1;
}

// Leading and trailing blanks (character 32) taken off.
ZTWString Trimmed(const ZTWString &text) {
    // The kept part runs from first up to but not including last. For "  3 " first stops at 2 and
    // last at 3, which leaves "3"; a text of blanks alone ends with both equal and gives an empty
    // text.
    int32_t first = 0, last = text.GetLength();
    while (first < last && text.GetAt(first) == u' ')
        ++first;
    while (last > first && text.GetAt(last - 1) == u' ')
        --last;
    return text.Mid(first, last - first);
}

// A number of decimal digits only (leading zeros and all), within 1 to 10; 0 otherwise.
int32_t FieldNumber(const ZTWString &text) {
    if (text.IsEmpty())
        return 0;
    int32_t value = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c < u'0' || c > u'9')
            return 0;
        // Held just above the range once past it, so that a long run of digits cannot overflow.
        value = value * 10 + (c - u'0');
        if (value > ModSectionColor::kMaxField)
            value = ModSectionColor::kMaxField + 1;
    }
    // "007" gives 7 and "10" gives 10, while "12" has been cut to 11 and so gives 0, as does "0".
    return value >= 1 && value <= ModSectionColor::kMaxField ? value : 0;
}

// Names compare by their UTF-16 code units, case and all.
bool SameUnits(const ZTWString &a, const ZTWString &b) {
    if (a.GetLength() != b.GetLength())
        return false;
    for (int32_t i = 0; i < a.GetLength(); ++i)
        if (a.GetAt(i) != b.GetAt(i))
            return false;
    return true;
}

DataModelFactory *FactoryOf(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

} // namespace mod_section_color

using namespace mod_section_color;

// --- ElementSectionColorInfo ---

ZTWString ElementSectionColorInfo::GetColorName(int32_t section) const {
    // A section without an entry and one stored with an empty name both give an empty text, which
    // callers take as no colour of its own.
    const int32_t i = IndexOfKey(m_colors, section);
    return i < 0 ? ZTWString() : *m_colors.GetTextAt(i);
}

int32_t ElementSectionColorInfo::SetColorName(int32_t section, const ZTWString &name) {
    // An existing entry is overwritten in place, so a section has at most one entry per element.
    const int32_t i = IndexOfKey(m_colors, section);
    if (i >= 0) {
        m_colors.SetTextAt(i, name);
        return 0;
    }
    return m_colors.Add(name, section);
}

// The element number after the underscore keeps the swatches of different elements apart: base
// "Sec", section 2 and element 57 give "Sec2_57".
ZTWString ElementSectionColorInfo::MakeSwatchName(int32_t section) const {
    ZTWString name = Numbered(m_baseName, section);
    name += ZTWString(u"_");
    name += ZTWStringFromInt(m_element.prokeyi);
    return name;
}

// --- DocumentSectionColorInfo ---

void DocumentSectionColorInfo::Clear() {
    m_sectionColors.Clear();
    m_elements.Clear();
}

// The hash lookup only narrows the search, so the number is compared again. Only prokeyi decides;
// the rest of the key is ignored, so keys that differ elsewhere share one entry. The casts are
// needed because the table's search is not const.
ElementSectionColorInfo *DocumentSectionColorInfo::FindElement(const proKeyObj &element) const {
    for (ZTHashObj *found = const_cast<ZTHashTable &>(m_elements).FindFirst(element.prokeyi); found;
         found = const_cast<ZTHashTable &>(m_elements).FindNext(element.prokeyi)) {
        auto *info = static_cast<ElementSectionColorInfo *>(found);
        if (info->GetElement().prokeyi == element.prokeyi)
            return info;
    }
    return nullptr;
}

// Finds the element's entry or makes an empty one. Null comes back only together with an error in
// rc, so callers may test either. The made flag lets LoadElement tell a fresh entry from one whose
// colours can be compared.
ElementSectionColorInfo *DocumentSectionColorInfo::ElementInfo(const proKeyObj &element, int32_t &rc, bool *made) {
    rc = 0;
    if (made)
        *made = false;
    if (ElementSectionColorInfo *info = FindElement(element))
        return info;
    auto *info = new (std::nothrow) ElementSectionColorInfo(element, m_owner.GetBaseName());
    if (!info) {
        rc = ZTErr::ALLOCERR;
        return nullptr;
    }
    // The table has not taken an entry it failed to insert, so it is deleted here.
    if ((rc = m_elements.Insert(info)) != 0) {
        delete info;
        return nullptr;
    }
    if (made)
        *made = true;
    return info;
}

// Reads in two passes: first the document's fields, giving the sections that can be coloured, then
// the mapped fields of its elements for just those sections. Old content goes first, so an early
// return leaves the info empty and not out of date.
int32_t DocumentSectionColorInfo::Load(const IxUIDRef &document) {
    Clear();
    DataModelFactory *factory = FactoryOf(m_owner.GetApp());
    if (document.IsNull() || !factory)
        return 0;
    const Document *loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(m_dvfkey));
    if (!loaded)
        return 0;
    const CatalogType *type = ClientCatalogTypeMgr(factory).FindCatalogType(loaded->GetKtyKey());
    if (!type)
        return VESKNGERR_KTY_NOTFOUND;
    const int32_t fields = type->GetDocumentFieldCount();
    ZTKeyArr noted;
    int32_t rc = 0;
    for (int32_t i = 1; rc == 0 && i <= fields; ++i) {
        // A section is stored only if its own swatch and the swatch named by the document's field
        // both exist. The commands can thus expect a colour for every stored section, at least at
        // load time.
        if (ModSectionColor::FindSwatchByName(document, m_owner.MakeSectionSwatchName(i)).IsNull())
            continue;
        // Sections count from 1 and the field access from 0, so section 1 reads field 0.
        const ZTWString named = loaded->GetDocumentFieldText(loaded->GetDokKey(), i - 1);
        if (named.IsEmpty() || ModSectionColor::FindSwatchByName(document, named).IsNull())
            continue;
        if ((rc = m_sectionColors.Add(named, i)) == 0)
            rc = noted.Add(i);
    }
    // Elements are read only when their colours are switched on, at least one section was stored
    // and a field map exists; this spares the selection of all elements otherwise.
    if (rc != 0 || !m_owner.GetElementSectionColors() || noted.GetCount() == 0 || m_owner.GetFieldMap().GetCount() == 0)
        return rc;
    ZTObjArr elements;
    if ((rc = ClientElementMgr(factory).SelectDocumentElements(dvfKeyObj(m_dvfkey), elements)) != 0)
        return rc;
    ClientElementMgr elementRows(factory);
    for (int32_t n = 0; rc == 0 && n < noted.GetCount(); ++n) {
        const int32_t i = noted.GetAt(n);
        int32_t field = 0;
        // A section that the map leaves out cannot be overridden by an element.
        if (!m_owner.GetFieldMap().Lookup(i, field))
            continue;
        for (int32_t k = 0; rc == 0 && k < elements.GetCount(); ++k) {
            const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(k));
            Element *element = key ? elementRows.FindElement(*key, 0) : nullptr;
            // The mapped field number counts from 1. With section 2 mapped to field 5, an element
            // with four free fields is skipped, and one with five is read at index 4.
            if (!element || element->GetFreeFieldCount() < field)
                continue;
            const ZTWString named = element->GetFreeFieldText(field - 1, 0);
            if (named.IsEmpty() || ModSectionColor::FindSwatchByName(document, named).IsNull())
                continue;
            // The entry is made at the first usable colour, so elements that override nothing get
            // none. A null result has set rc, which ends both loops.
            if (ElementSectionColorInfo *info = ElementInfo(*key, rc, nullptr))
                rc = info->SetColorName(i, named);
        }
    }
    return rc;
}

// Reads one element again and reports whether any stored colour changed, so that the caller can
// skip the command otherwise. Unlike Load it makes an entry even for an element that names no
// colour.
int32_t DocumentSectionColorInfo::LoadElement(const proKeyObj &key, int32_t &changed) {
    if (key.prokeyi == 0)
        return 0;
    changed = 0;
    DataModelFactory *factory = FactoryOf(m_owner.GetApp());
    if (!factory || !m_owner.GetElementSectionColors() || m_owner.GetFieldMap().GetCount() == 0)
        return 0;
    Element *element = ClientElementMgr(factory).FindElement(key, 0);
    if (!element)
        return 0;
    int32_t rc = 0;
    bool made = false;
    ElementSectionColorInfo *info = ElementInfo(key, rc, &made);
    if (!info)
        return rc;
    // Only the sections stored by Load are looked at; a document field changed since then needs a
    // new load first.
    for (int32_t n = 0; rc == 0 && n < m_sectionColors.GetCount(); ++n) {
        const int32_t i = m_sectionColors.GetKeyAt(n);
        int32_t field = 0;
        if (!m_owner.GetFieldMap().Lookup(i, field))
            continue;
        // Stored as the element names it, whether or not such a swatch exists yet.
        const ZTWString named =
            element->GetFreeFieldCount() >= field ? element->GetFreeFieldText(field - 1, 0) : ZTWString();
        // In a fresh entry every mapped section is stored, even with an empty name, and counts as
        // a change. In an existing one only a different name does.
        if (made || named.Compare(info->GetColorName(i)) != 0)
            if ((rc = info->SetColorName(i, named)) == 0)
                changed = 1;
    }
    return rc;
}

// --- ModSectionColor ---

ModSectionColor::ModSectionColor() : ModVeskLayoutBase(kModuleId), m_documents(kDocumentBuckets) {}

ModSectionColor::~ModSectionColor() {
    Reset();
}

int32_t ModSectionColor::Init() {
    // The receivers of the module's rows in its module.list, in their order.
    return CreateListedReceivers();
}

// Element entries are built with the base name valid at that time, so the loaded documents must go
// whenever the settings do; otherwise they would go on making swatch names from the old one.
void ModSectionColor::Reset() {
    m_sectionColors = 0;
    m_elementSectionColors = 0;
    m_baseName = ZTWString();
    while (m_fieldMap.GetCount() > 0)
        m_fieldMap.Remove(m_fieldMap.GetKeys().GetAt(0));
    m_documents.Clear();
}

int32_t ModSectionColor::ReadConfiguration() {
    // Resetting before the read means that a missing factory or a failed read leaves the colours
    // switched off instead of keeping the previous settings.
    Reset();
    DataModelFactory *factory = FactoryOf(GetApp());
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    return central ? ReadSettings(*central) : 0;
}

int32_t ModSectionColor::ReadSettings(ZTWConfig &central) {
    Reset();
    central.SetSectionA("Document", 0);
    ZTDiscard(central.GetLong("SectionColors", m_sectionColors, 0), "a missing key is off");
    ZTDiscard(central.GetLong("ElementSectionColors", m_elementSectionColors, 0), "a missing key is off");
    ZTDiscard(central.GetString("SectionColorsBaseName", m_baseName, u""), "a missing key is empty");
    ZTWString pairs;
    ZTDiscard(central.GetString("SectionColorDocFieldToEleField", pairs, u""), "a missing key is empty");
    // The map serves only the elements' colours, so it stays empty unless both switches are on.
    if (!m_sectionColors || !m_elementSectionColors || pairs.IsEmpty())
        return 0;
    // For "1=3; 2=5" the first piece is "1=3" and start moves to 4. No further semicolon is found,
    // so the second piece runs to the end at 8, and start becomes 9, which ends the loop. Blanks
    // around the numbers are trimmed.
    int32_t start = 0;
    while (start <= pairs.GetLength()) {
        int32_t end = pairs.Find(u";", start);
        if (end < 0)
            end = pairs.GetLength();
        const ZTWString field = pairs.Mid(start, end - start);
        start = end + 1;
        const int32_t equals = field.Find(u"=", 0);
        // Skips pieces without an equals sign or with nothing after it, including the empty piece
        // behind a closing semicolon.
        if (equals < 0 || equals == field.GetLength() - 1)
            continue;
        const int32_t document = FieldNumber(Trimmed(field.Mid(0, equals)));
        const int32_t element = FieldNumber(Trimmed(field.Mid(equals + 1, field.GetLength() - equals - 1)));
        // A pair counts only if both numbers are in range; a bad one is dropped and the others
        // still apply.
        if (document && element)
            if (const int32_t rc = m_fieldMap.Set(document, element))
                return rc;
    }
    return 0;
}

ZTWString ModSectionColor::MakeSectionSwatchName(int32_t section) const {
    return Numbered(m_baseName, section);
}

// The pointer is to the table's own entry, so it must not be kept across Reset or ForgetDocument.
DocumentSectionColorInfo *ModSectionColor::FindDocumentInfo(int32_t dvfkey) const {
    auto &documents = const_cast<ZTHashTable &>(m_documents);
    for (ZTHashObj *found = documents.FindFirst(dvfkey); found; found = documents.FindNext(dvfkey)) {
        auto *info = static_cast<DocumentSectionColorInfo *>(found);
        if (info->GetDvfKey() == dvfkey)
            return info;
    }
    return nullptr;
}

// Hands out a copy, so the caller's list is not affected by a later load. A document that was not
// loaded gives an empty list and 0, the same as one without colours.
int32_t ModSectionColor::GetDocumentColors(int32_t dvfkey, LBArray2 &out) const {
    out.Clear();
    const DocumentSectionColorInfo *info = FindDocumentInfo(dvfkey);
    if (!info)
        return 0;
    const LBArray2 &colors = info->GetSectionColors();
    for (int32_t i = 0; i < colors.GetCount(); ++i)
        if (const int32_t rc = out.Add(*colors.GetTextAt(i), colors.GetKeyAt(i)))
            return rc;
    return 0;
}

int32_t ModSectionColor::LoadDocumentColors(const IxUIDRef &document, int32_t dvfkey) {
    if (document.IsNull() || dvfkey == 0 || !m_sectionColors)
        return 0;
    // An entry from an earlier load is used again, since Load empties it first. A new one is
    // inserted before it is filled, so it stays in the table even if the load then fails.
    DocumentSectionColorInfo *info = FindDocumentInfo(dvfkey);
    if (!info) {
        info = new (std::nothrow) DocumentSectionColorInfo(*this, dvfkey);
        if (!info)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_documents.Insert(info)) {
            delete info;
            return rc;
        }
    }
    return info->Load(document);
}

void ModSectionColor::ForgetDocument(int32_t dvfkey) {
    if (DocumentSectionColorInfo *info = FindDocumentInfo(dvfkey))
        m_documents.RemoveObject(info);
}

int32_t ModSectionColor::UpdateElementColors(const IxUIDRef &document, const proKeyObj &element) {
    const int32_t dvfkey = GetDvfKeyOf(document);
    DocumentSectionColorInfo *info = dvfkey ? FindDocumentInfo(dvfkey) : nullptr;
    if (document.IsNull() || element.prokeyi == 0 || !m_sectionColors || !m_elementSectionColors || !info)
        return 0;
    int32_t changed = 0;
    // Returns here on an error and also when nothing changed, so an edit that does not touch the
    // colours starts no command.
    if (const int32_t rc = info->LoadElement(element, changed); rc != 0 || !changed)
        return rc;
    auto *command = new (std::nothrow) CmdSetElementSectionColors(*this, GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    // Naming the element is essential: with an empty list the command would go through all
    // elements of the document.
    if (const int32_t rc = command->AddElement(element)) {
        delete command;
        return rc;
    }
    // The command path owns it from here.
    return IxCmdUtils::ProcessCommand(document, command);
}

// Reads the document's swatch list anew at each call, so it also finds swatches made a moment ago.
// A list that cannot be read gives the same null reference as a name that is not there.
IxUIDRef ModSectionColor::FindSwatchByName(const IxUIDRef &document, const ZTWString &name) {
    IxUIDRefList swatches;
    if (name.IsEmpty() || IxSwatchColors::GetSwatchList(document, swatches) != 0)
        return IxUIDRef();
    for (int32_t i = 0; i < swatches.GetCount(); ++i) {
        const ZTWString own = IxSwatchColors::GetSwatchName(document, *swatches.GetAt(i));
        if (SameUnits(own, name))
            return *swatches.GetAt(i);
    }
    return IxUIDRef();
}

// The result points to the module's one handler, which the next successful entry into either of
// these methods empties and fills again. The caller has to finish with it before then and must not
// delete it.
IxLayObjReplaceHandler *ModSectionColor::GetReplaceHandler(const IxUIDRef &document, const komKeyObj &component,
                                                           int32_t direction) {
    if (document.IsNull() || component.komkeyi == 0 || GetDvfKeyOf(document) == 0 || !m_sectionColors ||
        !m_elementSectionColors)
        return nullptr;
    ZTDiscard(m_handler.Clear(), "emptying cannot fail");
    // Tested before the component is looked up, so a document without loaded colours costs no
    // database read.
    if (!FindDocumentInfo(GetDvfKeyOf(document)))
        return nullptr;
    DataModelFactory *factory = FactoryOf(GetApp());
    if (!factory)
        return nullptr;
    int32_t element = 0;
    if (const LComponent *cached = ClientComponentMgr(factory).FindComponent(component, 0)) {
        element = cached->GetData().komprokeyi;
    } else {
        // A component of a catalogue not loaded here still takes its element's colours.
        komData row;
        if (ClientKomMgr(factory).LoadByKey(component, row, 0) != 0 || row.komkeyi == 0)
            return nullptr;
        element = row.komprokeyi;
    }
    // The component's variant goes into the element key, although FindElement compares the element
    // number alone.
    return FillHandler(document, proKeyObj(element, component.komkavkeyi), direction);
}

IxLayObjReplaceHandler *ModSectionColor::GetReplaceHandlerForElement(const IxUIDRef &document, const proKeyObj &element,
                                                                     int32_t direction) {
    if (document.IsNull() || element.prokeyi == 0 || GetDvfKeyOf(document) == 0 || !m_sectionColors ||
        !m_elementSectionColors)
        return nullptr;
    ZTDiscard(m_handler.Clear(), "emptying cannot fail");
    return FillHandler(document, element, direction);
}

// Direction 0 replaces the element's own swatches by the section's, such as "Sec2_57" by "Sec2";
// any other direction does the reverse. The reverse is left out where the element names the
// document's colour, because the command then keeps no own swatch. Towards the section the colours
// are not compared.
IxLayObjReplaceHandler *ModSectionColor::FillHandler(const IxUIDRef &document, const proKeyObj &key,
                                                     int32_t direction) {
    const DocumentSectionColorInfo *info = FindDocumentInfo(GetDvfKeyOf(document));
    const ElementSectionColorInfo *element = info ? info->FindElement(key) : nullptr;
    if (!element)
        return nullptr;
    const LBArray2 &colors = info->GetSectionColors();
    for (int32_t n = 0; n < colors.GetCount(); ++n) {
        const int32_t i = colors.GetKeyAt(n);
        const ZTWString own = element->GetColorName(i);
        if (own.IsEmpty())
            continue;
        const ZTWString section = MakeSectionSwatchName(i), specific = element->MakeSwatchName(i);
        int32_t rc = 0;
        if (direction == 0)
            rc = m_handler.AddReplacement(IxLayObjReplaceHandler::ColorKind, specific, section);
        else if (own.Compare(*colors.GetTextAt(n)) != 0)
            rc = m_handler.AddReplacement(IxLayObjReplaceHandler::ColorKind, section, specific);
        // A partly filled handler would replace only some of the colours, so it is emptied and
        // none is returned.
        if (rc != 0) {
            ZTDiscard(m_handler.Clear(), "emptying cannot fail");
            return nullptr;
        }
    }
    // An element entry may exist without giving a single pair; null then tells the caller that
    // there is nothing to replace.
    return m_handler.IsEmpty() ? nullptr : &m_handler;
}

// The colours are loaded first because both commands work from the stored info; the section
// command is made without its reload flag, so it does not read them a second time.
int32_t ModSectionColor::OnDocumentOpened(const IxUIDRef &document) {
    const int32_t dvfkey = GetDvfKeyOf(document);
    if (dvfkey == 0)
        return 0;
    if (const int32_t rc = LoadDocumentColors(document, dvfkey))
        return rc;
    // Switched off, both commands would do nothing but leave an empty step in the undo list.
    if (!m_sectionColors)
        return 0;
    auto *sections = new (std::nothrow) CmdSetSectionColors(*this);
    if (!sections)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, sections))
        return rc;
    // No element is added, so the command covers every element that has an entry.
    auto *elements = new (std::nothrow) CmdSetElementSectionColors(*this, GetApp());
    if (!elements)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(document, elements);
}

int32_t ModSectionColor::SetSectionColors(const IxUIDRef &document, int32_t reload) {
    // Switched off, the command would only leave an empty step in the undo list.
    if (!m_sectionColors)
        return 0;
    auto *sections = new (std::nothrow) CmdSetSectionColors(*this);
    if (!sections)
        return ZTErr::ALLOCERR;
    // With the flag set, the command itself loads the colours before it uses them; without it, a
    // document not loaded yet is left unchanged.
    sections->SetReload(reload);
    return IxCmdUtils::ProcessCommand(document, sections);
}

void ModSectionColor::OnDocumentClosed(const IxUIDRef &document) {
    // The number comes from the document's slug, so this has to run while the document can still
    // be read.
    if (const int32_t dvfkey = GetDvfKeyOf(document))
        ForgetDocument(dvfkey);
}

int32_t ModSectionColor::GetDvfKeyOf(const IxUIDRef &document) {
    DokSlug slug;
    // Gives 0 for a null document as well as for one without a readable slug, so callers need just
    // one test to leave out documents that do not come from the database.
    return !document.IsNull() && IxSlugUtils::GetSlugUnchecked(document, slug) == 1 ? slug.dvfkey : 0;
}

ModVeskLayoutBase *MakeModSectionColor() {
    return new (std::nothrow) ModSectionColor;
}
