// The components module's rules of the document check: frames whose text overflows (200), page
// items that belong to no component (201), components of the document not placed (202 to 205),
// whose original was updated (206), placed far outside their element's grid rectangle (207) or outside its pages (208),
// copy text boxes holding foreign text (209), elements whose component order may not carry over between the variants
// (210), components the import made new or changed in the master catalogue (211, one edition only), and components
// whose page items are interleaved with others in the stacking order (212).
#include "app/contracts/DocComponent.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/crmData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/LongKeyObj.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxBoxScanerHost.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/ComponentCheckEntry.h"
#include "modules/components/ModComp.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <new>
#include <vector>

namespace mod_comp_check {

// A rule's flag sits at its number minus kFirstRule, so 200 uses slot 0 and 212 uses slot 12. A
// rule added beyond either end needs these bounds moved with it, as the flag array is sized from
// them and CheckDocument ignores numbers outside them.
constexpr int32_t kFirstRule = 200;
constexpr int32_t kLastRule = 212;
// How far a component may lie outside its element's grid rectangle, in points.
constexpr double kOutsideMargin = 300.0;
// The edition whose import keeps a master catalogue.
constexpr int16_t kMasterCatalogueEdition = 5;

// The lookup counts as failed when it yields an empty text, and the fallback then takes its place.
ZTWString Text(int32_t id, const char16_t *fallback) {
    ZTWString text = GetTextById(id);
    return text.IsEmpty() ? ZTWString(fallback) : text;
}

// The stored lengths are 16.16 fixed point: 65536 is 1.0, 98304 gives 1.5 and -32768 gives -0.5.
// Dividing by a double keeps the fraction that an integer division would cut off.
double FixedToDouble(int32_t value) {
    return value / 65536.0;
}

// The first "%s" of the message replaced by the value.
ZTWString Fill(const ZTWString &message, const ZTWString &value) {
    // In "The component (%s)has not been placed" the placeholder is found at 15, its two
    // characters go, and the value is put in at 15. The search is over by then, so a "%s" inside
    // the value itself stays as it is. A message without a placeholder comes back unchanged.
    ZTWString out(message);
    const int32_t at = out.Find(u"%s");
    if (at < 0)
        return out;
    out.Delete(at, 2);
    out.Insert(value, at);
    return out;
}

// The items themselves, a group as its members with nested groups expanded.
void Members(const IxUIDRef &item, IxUIDRefList &out) {
    IxLayObjUtils::ExpandItem(item, out, 1);
}

// An item without a component slug gives 0, which callers read as belonging to no component. A
// slug that carries number 0 therefore counts the same as none.
int32_t ComponentNumber(const IxUIDRef &item) {
    KomSlug slug;
    return IxSlugUtils::GetSlug(item, slug) ? slug.komkey : 0;
}

bool HasCorrectionSlug(const IxUIDRef &item) {
    KorSlug slug;
    return IxSlugUtils::GetSlug(item, slug) != 0;
}

// Holds what the rule passes share: the document, its variant and the list of result keys. Each
// pass reads its own items or keys, decides, and hands a finding to File, which is the one place
// that creates entries and adds to the results. The passes that return a number return 0 or the
// code of a failed list read; a finding that could not be filed is not reported through it.
class Check {
public:
    // Only references and the factory pointer are kept, so all of them must outlive the check. The
    // variant is read once here and serves the element lookups from then on.
    Check(ModComp &components, DataModelFactory *factory, Document &document, ZTObjArr &results)
        : m_components(components), m_factory(factory), m_document(document), m_results(results),
          m_variant(document.GetVariantKavKeyValue()) {}

    // The entry filed and its key handed on; a refused one is dropped.
    bool File(int32_t kind, const IxUIDRef &pageItem, const ZTWString &category, const ZTWString &object,
              const ZTWString &message, const LComponent *component, const proKeyObj *element,
              const komKeyObj *master = nullptr) {
        // The nothrow form turns a failed allocation into a null pointer, which is answered with
        // false instead of an exception.
        auto *entry = new (std::nothrow) ComponentCheckEntry(m_document.GetDvfKey().dvfkeyi,
                                                             m_document.GetVgbKey().vgbkeyi, kind, category, message);
        if (!entry)
            return false;
        entry->pageItem = pageItem;
        entry->objectText = object;
        // Both keys are optional, and a null pointer leaves the entry's key as its constructor set
        // it. Rules 206 to 209 pass null for both, so there the component shows up in the object
        // text and is reached through the page item.
        if (component) {
            entry->componentKey = komKeyObj(component->GetData().komkeyi, component->GetData().komkavkeyi);
        }
        if (element) {
            entry->elementKey = *element;
        }
        // The master component's key is where selecting the entry takes it from.
        if (master) {
            entry->value1 = master->komkeyi;
            entry->value2 = master->komkavkeyi;
        }
        LongKeyObj key;
        // A result other than 0 leaves the entry with this method, which deletes it. After a 0 the
        // entry must not be touched here again; only the key is used further.
        if (LogMgr(m_factory).AddLogEntry(entry, key) != 0) {
            delete entry;
            return false;
        }
        ZTDiscard(m_results.Add(key), "the entry is in the log also when its key cannot be handed on");
        return true;
    }

    // The element is looked up under the document's variant, not the component's own. A component
    // stored under variant 0 thus still leads to the element as this document's variant sees it.
    proKeyObj ElementKeyOf(const LComponent &component) const {
        return proKeyObj(component.GetData().komprokeyi, m_variant);
    }
    const Element *ElementOf(const LComponent &component) const {
        return ClientElementMgr(m_factory).FindElement(ElementKeyOf(component), 0);
    }
    const LComponent *ComponentOf(int32_t number, int32_t variant) const {
        return ClientComponentMgr(m_factory).FindComponent(komKeyObj(number, variant), 0);
    }
    // The component with its element, or its name alone without the element.
    ZTWString ObjectOf(const LComponent &component, const Element *element) const {
        return element ? ModComp::ComponentWithElement(&component, element) : component.GetName();
    }

    // Rules 200 and 201 on one top-level page item of a spread.
    void TopLevelItem(const IxUIDRef &item, bool overflowRule, bool componentRule) {
        // The two rules use the expanded members differently. Overflow is tested on each member
        // but reported on the top-level item, so a group with two overflowing frames files two
        // entries that both point to the group. Rule 201 judges the item as a whole and files at
        // most one entry.
        IxUIDRefList members;
        Members(item, members);
        if (overflowRule)
            for (int32_t i = 0; i < members.GetCount(); ++i)
                OverflowFinding(*members.GetAt(i), item);
        if (!componentRule)
            return;
        // The host's function is an optional slot. When it is set, an item it reports as inside a
        // frame is not judged by rule 201; when it is not set, the slugs alone decide.
        const IxBoxScanerHost &host = IxBoxScanerHostSlot.Get();
        if (host.isInFrame && host.isInFrame(item))
            return;
        // One member with a component number or a correction slug clears the whole item, so a
        // group of a component's box and a plain line is not reported.
        for (int32_t i = 0; i < members.GetCount(); ++i)
            if (ComponentNumber(*members.GetAt(i)) != 0 || HasCorrectionSlug(*members.GetAt(i)))
                return;
        File(ComponentCheckEntry::kPageItem, item, Text(0x10B0022, u"All objects are components"), Text(0x6000A, u"-"),
             Text(0x6035A, u"The object is not a component"), nullptr, nullptr);
    }

    // The frame is the one tested, while the reported item is the one the entry points to. For a
    // grouped frame on a normal spread these differ; on a master spread the caller passes the same
    // item twice.
    void OverflowFinding(const IxUIDRef &frame, const IxUIDRef &reported) {
        int32_t first = -1;
        if (!IxLayObjUtils::IsTextFrame(frame) || !IxTextUtils::GetOverflowState(frame, &first))
            return;
        ZTWString category = Text(0x60050, u"Text");
        ZTWString object = Text(0x6000A, u"-");
        const LComponent *component = nullptr;
        proKeyObj elementKey;
        // Stays null until the element has really been found, and then points to the local key
        // above it. That is enough, because File copies the key into the entry before this method
        // returns.
        const proKeyObj *element = nullptr;
        KomSlug slug;
        if (IxSlugUtils::GetSlug(frame, slug)) {
            // The lookup uses the variant written in the slug, not the document's, so the entry
            // names the component the frame was actually marked with.
            component = ComponentOf(slug.komkey, slug.kavkey);
            // A slug naming a component the database does not return gives neither category nor object.
            category = ZTWString();
            object = ZTWString();
            if (component) {
                category = Text(0x60051, u"Text component");
                object = Text(0x6000A, u"-");
                elementKey = ElementKeyOf(*component);
                if (const Element *found = ElementOf(*component)) {
                    element = &elementKey;
                    object = ModComp::ComponentWithElement(component, found);
                }
            }
        }
        File(ComponentCheckEntry::kPageItem, reported, category, object,
             Text(0x60359, u"A box with text overflow was detected."), component, element);
    }

    // Rule 212 over the items of one spread with groups expanded, in stacking order.
    void Stacking(const IxUIDRefList &items) {
        // Takes one number for each item in stacking order, with 0 for an item without a component
        // slug. The zeros matter, because a plain box between two boxes of a component has to
        // break its run: boxes 7, 7, plain, 7 give 7 7 0 7, and component 7 is reported.
        std::vector<int32_t> sequence;
        std::vector<std::pair<int32_t, int32_t>> distinct;
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            const IxUIDRef &item = *items.GetAt(i);
            // Correction items are left out altogether instead of being entered as 0, so one lying
            // between two boxes of a component does not count as a break.
            if (HasCorrectionSlug(item))
                continue;
            KomSlug slug;
            const bool slugged = IxSlugUtils::GetSlug(item, slug) != 0;
            sequence.push_back(slugged ? slug.komkey : 0);
            if (!slugged)
                continue;
            // The linear search keeps each key once and in the order first met, so a component
            // with many boxes on the spread files one entry, and the entries follow the stacking
            // order.
            const std::pair<int32_t, int32_t> key(slug.komkey, slug.kavkey);
            bool seen = false;
            for (const auto &k : distinct)
                seen = seen || k == key;
            if (!seen)
                distinct.push_back(key);
        }
        for (const auto &[number, variant] : distinct) {
            if (!Intertwined(sequence, number))
                continue;
            // The entry needs the component for its text and key, so a number that the database
            // does not return is passed over even when its boxes are interleaved.
            const LComponent *component = ComponentOf(number, variant);
            if (!component)
                continue;
            const Element *element = ElementOf(*component);
            const proKeyObj elementKey = ElementKeyOf(*component);
            DocComponent placed;
            // The page item for the entry is looked up in the whole document rather than taken
            // from this spread. FirstItem turns an empty result into a null reference, and the
            // finding is filed all the same.
            ZTDiscard(m_components.FindDocComponent(m_documentRef, komKeyObj(number, variant), placed, 0),
                      "not found leaves the page item null");
            File(ComponentCheckEntry::kComponent, FirstItem(placed), Text(0x6004F, u"Component"),
                 ObjectOf(*component, element),
                 Text(0x10B003E, u"The boxes of the component are intertwined with other boxes, inconsistent z-order."),
                 component, &elementKey);
        }
    }

    // Skips to the first run of the number, walks past that run, and then looks for the number
    // once more. In 5 7 7 5 the run of 7 ends at index 3 and no other 7 follows, so the answer is
    // false; for 5 the run ends at index 1 and the 5 at index 3 makes it true. A number that does
    // not occur gives false.
    static bool Intertwined(const std::vector<int32_t> &sequence, int32_t number) {
        size_t i = 0;
        while (i < sequence.size() && sequence[i] != number)
            ++i;
        while (i < sequence.size() && sequence[i] == number)
            ++i;
        for (; i < sequence.size(); ++i)
            if (sequence[i] == number)
                return true;
        return false;
    }

    // Without page items the result is a null reference. File stores it as it is, and
    // HoldsForeignText tests for it.
    static IxUIDRef FirstItem(const DocComponent &placed) {
        return placed.PageItems.GetCount() > 0 ? *placed.PageItems.GetAt(0) : IxUIDRef();
    }

    // Rules 202 to 209 on the components of the document; 0 or the failed read of their keys.
    int32_t Components(const bool on[]) {
        // The keys are read before anything is filed, so a failed read returns its code without a
        // finding from this pass.
        ZTObjArr keys;
        if (const int32_t rc = ClientComponentMgr(m_factory).SelectDocumentComponents(m_document.GetDvfKey(), keys))
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
            const LComponent *component = key ? ClientComponentMgr(m_factory).FindComponent(*key, 0) : nullptr;
            // A key of another type, a component that cannot be loaded and one with either flag
            // set are passed over by all the rules from 202 to 209.
            if (!component || component->GetData().kompfls != 0 || component->GetData().kombfls != 0)
                continue;
            DocComponent placed;
            // The two lookups fill the same structure, and a result of 0 means the component has
            // no place in the document. Components for which IsKindOneUnlinked holds are searched
            // for with the text lookup.
            const int32_t found = component->IsKindOneUnlinked()
                                      ? m_components.FindDocTextComponent(m_documentRef, *key, placed)
                                      : m_components.FindDocComponent(m_documentRef, *key, placed, 0);
            const Element *element = ElementOf(*component);
            const proKeyObj elementKey = ElementKeyOf(*component);
            // This comes before the placement test on purpose of order: a component that is not
            // placed can still have a changed original. Its entry then has a null page item, and
            // the same component may get a second entry from NotPlaced.
            if (on[206 - kFirstRule] && component->IsOriginalChanged())
                File(ComponentCheckEntry::kPageItem, FirstItem(placed), Text(0x10B0024, u"Updated originals"),
                     ObjectOf(*component, element),
                     Fill(Text(0x10B0023, u"The original of the component has been updated."), component->GetName()),
                     nullptr, nullptr);
            // The rules below compare positions or read the box's text, so a component without a
            // place ends here.
            if (!found) {
                NotPlaced(*component, element, elementKey, on);
                continue;
            }
            const komData &row = component->GetData();
            // Rules 207 and 208 measure against the element's grid and page range and have nothing
            // to compare with when the element is missing.
            if (element)
                PlacedAgainstElement(*component, *element, FirstItem(placed), on);
            // The box's own text is judged also when its element is gone; the name alone names it then.
            if (on[209 - kFirstRule] && row.komtyps == 4 && HoldsForeignText(FirstItem(placed)))
                File(ComponentCheckEntry::kPageItem, FirstItem(placed), Text(0x6004F, u"Component"),
                     ObjectOf(*component, element),
                     Text(0x10B0038, u"The copy text box contains text which is not a copy text component."), nullptr,
                     nullptr);
        }
        return 0;
    }

    // Rules 207 and 208 of a placed component whose element is there.
    void PlacedAgainstElement(const LComponent &component, const Element &element, const IxUIDRef &first,
                              const bool on[]) {
        const proData &grid = element.GetData();
        const komData &row = component.GetData();
        // Rule 207 needs a real rectangle. If either grid field is 0 or the width or height is not
        // positive, the rule says nothing about the component.
        if (on[207 - kFirstRule] && grid.prorafkeyi != 0 && grid.prorfns != 0 && grid.prowidi > 0 && grid.proheii > 0) {
            const double x = FixedToDouble(grid.propoxi), y = FixedToDouble(grid.propoyi);
            const double w = FixedToDouble(grid.prowidi), h = FixedToDouble(grid.proheii);
            const double cx = FixedToDouble(row.kompoxi), cy = FixedToDouble(row.kompoyi);
            const double cw = FixedToDouble(row.komwidi), ch = FixedToDouble(row.komheii);
            // Each of the four tests asks whether the component lies wholly beyond one side of the
            // rectangle widened by the margin, and one is enough. With x 400 and w 100 the widened
            // range runs from 100 to 800: a component whose right edge is at 50 is reported, and
            // so is one starting at 810. The comparisons are strict, so one starting at exactly
            // 800 passes.
            if (x - kOutsideMargin > cx + cw || x + w + kOutsideMargin < cx || y - kOutsideMargin > cy + ch ||
                y + h + kOutsideMargin < cy) {
                ZTWString message =
                    Text(0x10B0025, u"The component lies more than <OFFSET> pts outside of the grid rectangle.");
                char margin[32];
                // "%f" writes six decimals, so the margin reads 300.000000 in the message, well
                // within the 32 characters.
                std::snprintf(margin, sizeof margin, "%f", kOutsideMargin);
                const int32_t at = message.Find(u"<OFFSET>");
                // A message text without the placeholder is filed as it stands. The 8 removed
                // below is the length of "<OFFSET>" and has to change with it.
                if (at >= 0) {
                    message.Delete(at, 8);
                    std::u16string wide(margin, margin + std::strlen(margin));
                    message.Insert(ZTWString(wide.c_str()), at);
                }
                File(ComponentCheckEntry::kPageItem, first, Text(0x6004F, u"Component"), ObjectOf(component, &element),
                     message, nullptr, nullptr);
            }
        }
        // The component's page value counts from 0 at the element's first page. For an element
        // from page 4 to page 6 the difference is 2, so 0, 1 and 2 are accepted, while -1 and 3
        // are reported.
        if (on[208 - kFirstRule] && (row.komsnrs < 0 || row.komsnrs > grid.prosnli - grid.prosnei))
            File(ComponentCheckEntry::kPageItem, first, Text(0x6004F, u"Component"), ObjectOf(component, &element),
                 Text(0x10B0037, u"The component lies outside of the page range of the element."), nullptr, nullptr);
    }

    // Text of the box's story that no component mark covers: before a mark, between two or after the last.
    static bool HoldsForeignText(const IxUIDRef &frame) {
        // A null frame, a story that cannot be read and an empty story all give false, so a box
        // that cannot be judged files no finding.
        IxUIDRef story;
        int32_t frameStart = 0, frameEnd = 0, length = 0;
        if (frame.IsNull() || IxTextUtils::GetStoryOfFrame(frame, story, frameStart, frameEnd, length) != 0 ||
            story.IsNull() || length <= 0)
            return false;
        int32_t position = 0;
        // The position is the first character not yet known to be covered. In a story of length
        // 10, marks 0 to 4 and 4 to 10 move it to 4 and then to 10, and the answer is false. If
        // the second mark starts at 5, it lies beyond position 4 and character 4 is foreign text.
        // No further mark before the end means the rest is uncovered.
        while (position < length) {
            KomMark mark;
            int32_t start = 0, end = 0;
            if (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) != 1 || start > position)
                return true;
            // A mark that does not end beyond the position moves it on by one character; otherwise
            // the loop would stand still.
            position = end > position ? end : position + 1;
        }
        return false;
    }

    // Rule 210: the elements whose component order may not carry over between the variants; 0 or
    // the failed read of their keys.
    int32_t ZOrderRisks() {
        // Reads the elements by the document's own key, whereas Components and MasterChanges
        // select by its dvf key.
        ZTObjArr keys;
        if (const int32_t rc =
                ClientComponentMgr(m_factory).SelectVariantDifferingElements(m_document.GetDokKey(), keys))
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
            const Element *element = key ? ClientElementMgr(m_factory).FindElement(*key, 0) : nullptr;
            if (!element)
                continue;
            // The first entry that cannot be filed ends the pass, as the remaining elements would
            // go to the same log. The result is still 0, because it speaks only of reading the
            // keys.
            if (!File(ComponentCheckEntry::kElement, IxUIDRef(), Text(0x6004F, u"Component"),
                      ModComp::ElementNameOrEmpty(element),
                      Text(0x10B003B, u"Warning: This element may result in problems with the transfer of the "
                                      u"component z-order between the different variants."),
                      nullptr, key))
                break;
        }
        return 0;
    }

    // Rule 211: what the import made new or changed in the master catalogue of the document's
    // catalogue type; 0 or the failed read of the lists.
    int32_t MasterChanges() {
        // A document without a catalogue, or a catalogue without a type, gives the master key 0.
        // The lists are still requested with it.
        const Catalog *catalog = m_document.GetCatalog();
        const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
        const katKeyObj master(type ? type->GetData().ktykatkeyi : 0);
        ZTObjArr elements;
        if (const int32_t rc = ClientElementMgr(m_factory).SelectDocumentElements(m_document.GetDvfKey(), elements))
            return rc;
        // The lists are read in parallel by index: a new element belongs to the new master at the
        // same place, and a changed element to the changed master and the concerned component at
        // the same place. Reordering or filtering one of them alone would attach wrong keys.
        ZTObjArr newElements, newMasters, changedElements, changedMasters, concerned;
        if (const int32_t rc = ClientComponentMgr(m_factory).FindComponentsToSynchronise(
                elements, master, newElements, newMasters, changedElements, changedMasters, concerned))
            return rc;
        const ZTWString category = Text(0x6004F, u"Component");
        for (int32_t i = 0; i < newElements.GetCount(); ++i) {
            const auto *key = dynamic_cast<const proKeyObj *>(newElements.GetAt(i));
            const Element *element = key ? ClientElementMgr(m_factory).FindElement(*key, 0) : nullptr;
            if (!element)
                continue;
            // A shorter or differently typed master list gives a null key. The finding is then
            // filed without the two values that selecting the entry relies on.
            const auto *masterKey =
                i < newMasters.GetCount() ? dynamic_cast<const komKeyObj *>(newMasters.GetAt(i)) : nullptr;
            // Here there is no component of the document to name, so a dash stands in its place.
            // For an element named Chair, with the fallback text, the object reads "- (Element
            // 'Chair')".
            const ZTWString object = ZTWString(u"- (") + Text(0x6004C, u"Element") + ZTWString(u" '") +
                                     ModComp::ElementNameOrEmpty(element) + ZTWString(u"')");
            if (!File(ComponentCheckEntry::kNewMasterComponent, IxUIDRef(), category, object,
                      Text(0x10B003C, u"A new component has been created in the master catalog by the PIM import."),
                      nullptr, key, masterKey))
                return 0;
        }
        for (int32_t i = 0; i < changedElements.GetCount(); ++i) {
            const auto *key = dynamic_cast<const proKeyObj *>(changedElements.GetAt(i));
            const auto *own = i < concerned.GetCount() ? dynamic_cast<const komKeyObj *>(concerned.GetAt(i)) : nullptr;
            const LComponent *component = own ? ClientComponentMgr(m_factory).FindComponent(*own, 0) : nullptr;
            // Unlike the new ones, a changed entry names the document's own component, so it is
            // skipped when that component cannot be loaded. A missing element does not matter, as
            // ObjectOf then falls back to the component's name.
            if (!key || !component)
                continue;
            const Element *element = ClientElementMgr(m_factory).FindElement(*key, 0);
            const auto *masterKey =
                i < changedMasters.GetCount() ? dynamic_cast<const komKeyObj *>(changedMasters.GetAt(i)) : nullptr;
            // A refused entry ends the pass here as well, and with 0, since both lists had been
            // read.
            if (!File(ComponentCheckEntry::kChangedMasterComponent, IxUIDRef(), category, ObjectOf(*component, element),
                      Text(0x10B003D, u"The component in the master catalog has been modified by the PIM import."),
                      component, key, masterKey))
                return 0;
        }
        return 0;
    }

    // Called by Components for a component that the document lookup did not find. The type picks
    // the rule, and types 2 and 3 map crosswise to 204 and 203, so the number cannot be computed
    // from the type. Any other type, such as the copy text box with 4, files nothing.
    void NotPlaced(const LComponent &component, const Element *element, const proKeyObj &elementKey, const bool on[]) {
        int32_t rule = 0;
        switch (component.GetData().komtyps) {
        case 1:
            rule = 202;
            break;
        case 3:
            rule = 203;
            break;
        case 2:
            rule = 204;
            break;
        case 5:
            rule = 205;
            break;
        default:
            return;
        }
        // The entry's object is the element's name, so without an element there is no finding. The
        // rule is between 202 and 205 here, which keeps the index within the flags.
        if (!element || !on[rule - kFirstRule])
            return;
        File(ComponentCheckEntry::kComponent, IxUIDRef(), Text(0x10B0027, u"Component placement."),
             ModComp::ElementNameOrEmpty(element),
             Fill(Text(0x10B0026, u"The component (%s)has not been placed (in position) yet."), component.GetName()),
             &component, &elementKey);
    }

    // Has to be set after construction and before Stacking or Components runs, because both pass
    // it to the lookups of placed components.
    IxUIDRef m_documentRef;

private:
    ModComp &m_components;
    DataModelFactory *m_factory;
    Document &m_document;
    ZTObjArr &m_results;
    int32_t m_variant;
};

} // namespace mod_comp_check

// Runs the passes in a fixed order: overflow and stray items, overflow on the masters, stacking,
// components, variant order, master catalogue. Findings go to the log and their keys to the
// results, so the return value is 0 on all paths, including those where nothing could be checked.
int32_t ModComp::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    using namespace mod_comp_check;
    Document *known = DocumentOf(document);
    DataModelFactory *factory = Factory();
    if (!known || !factory || known->GetDvfKey().dvfkeyi == 0)
        return 0;
    // Thirteen flags, all false at first. Ids of another type or outside 200 to 212 are ignored
    // below, and a rule listed twice sets the same flag again.
    bool on[kLastRule - kFirstRule + 1] = {};
    bool any = false;
    for (int32_t i = 0; i < ruleIds.GetCount(); ++i)
        if (const auto *rule = dynamic_cast<const crmKeyObj *>(ruleIds.GetAt(i)))
            if (rule->crmkeyi >= kFirstRule && rule->crmkeyi <= kLastRule)
                any = on[rule->crmkeyi - kFirstRule] = true;
    if (!any)
        return 0;
    const IxBoxScanerHost &host = IxBoxScanerHostSlot.Get();
    IxUIDRefList spreads;
    // The host's functions are slots that may be empty. These two are needed by the passes over
    // spreads, so without them, or when the spreads cannot be read, no rule runs at all, not even
    // those that work from the database alone.
    if (!host.getSpreads || !host.getSpreadItems || host.getSpreads(document, spreads) != 0)
        return 0;
    Check check(*this, factory, *known, results);
    check.m_documentRef = document;
    const bool overflowRule = on[200 - kFirstRule], componentRule = on[201 - kFirstRule];
    // The spreads are walked once for both rules and not at all when neither is on.
    for (int32_t s = 0; (overflowRule || componentRule) && s < spreads.GetCount(); ++s) {
        IxUIDRefList items;
        // The last argument is 0 here and 1 in the passes further down. TopLevelItem needs groups
        // as whole items and expands them itself, whereas the other passes work directly on the
        // expanded members.
        ZTDiscard(host.getSpreadItems(*spreads.GetAt(s), items, 0), "an empty spread has nothing to check");
        for (int32_t i = 0; i < items.GetCount(); ++i)
            check.TopLevelItem(*items.GetAt(i), overflowRule, componentRule);
    }
    // Master spreads are checked for overflow only, and only when the host offers them. Each frame
    // is reported as itself, since the items already come with groups expanded.
    if (overflowRule && host.getMasterSpreads) {
        IxUIDRefList masters;
        if (host.getMasterSpreads(document, masters) == 0)
            for (int32_t s = 0; s < masters.GetCount(); ++s) {
                IxUIDRefList items;
                ZTDiscard(host.getSpreadItems(*masters.GetAt(s), items, 1), "an empty master has nothing to check");
                for (int32_t i = 0; i < items.GetCount(); ++i)
                    check.OverflowFinding(*items.GetAt(i), *items.GetAt(i));
            }
    }
    // Stacking is called once for each spread, so boxes of one component on two spreads form
    // separate sequences and are not taken for interleaved.
    if (on[212 - kFirstRule])
        for (int32_t s = 0; s < spreads.GetCount(); ++s) {
            IxUIDRefList items;
            ZTDiscard(host.getSpreadItems(*spreads.GetAt(s), items, 1), "an empty spread has nothing to check");
            check.Stacking(items);
        }
    // One pass serves all eight rules, and the components are read only when at least one of them
    // is on.
    bool componentRules = false;
    for (int32_t rule = 202; rule <= 209; ++rule)
        componentRules = componentRules || on[rule - kFirstRule];
    // A failed read of a pass's list ends the check; what was filed stays.
    if (componentRules && check.Components(on) != 0)
        return 0;
    // The passes run one after the other, so a failed read here also keeps rule 211 from running.
    if (on[210 - kFirstRule] && check.ZOrderRisks() != 0)
        return 0;
    // The master catalogue is kept in step by the import of one edition only.
    if (on[211 - kFirstRule] && CentralConfig(factory).IsCustomer(kMasterCatalogueEdition))
        ZTDiscard(check.MasterChanges(), "a failed read of the lists ends the check");
    return 0;
}
