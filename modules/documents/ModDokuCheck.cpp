// The documents module's part of the document check: page items on the document's spreads that
// show nothing.
#include "modules/documents/ModDoku.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/crmData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/LongKeyObj.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtilsHost.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/ComponentCheckEntry.h"

#include <new>

namespace mod_doku_check {

// The text table comes first; the fallback stands in only when the id yields an empty text, so an
// entry still reads sensibly without it.
ZTWString CheckText(int32_t id, const char16_t *fallback) {
    ZTWString text = GetTextById(id);
    return text.IsEmpty() ? ZTWString(fallback) : text;
}

// Every page item of the spreads, members of groups before their group.
class ItemCollector : public IxBoxScaner {
public:
    // Only a reference is kept, so the list must outlive the collector.
    explicit ItemCollector(IxUIDRefList &items) : m_items(items) {}
    // The list's return code becomes the visit's result, so a failed add is reported to the scan
    // and not swallowed.
    int32_t Visit(const IxUIDRef &item) override { return m_items.Add(item); }

private:
    IxUIDRefList &m_items;
};

} // namespace mod_doku_check

using namespace mod_doku_check;

// The tests run from specific to general, and each later one runs only while visible is still 0.
// An empty text frame or graphic frame therefore still gets the link and measure tests before it
// counts as empty.
int32_t ModDoku::HasVisibleContent(const IxUIDRef &item, int32_t &visible) {
    visible = 0;
    if (IxLayObjUtils::IsTextFrame(item)) {
        const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
        // Without the host routine the frame's content is unknown, so this answers an error and
        // not "empty"; CheckDocument then skips the item.
        if (!host.getStoryOfFrame)
            return VESKNGERR_MGR_NOT_AVAILABLE;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if (const int32_t rc = host.getStoryOfFrame(item, story, start, end, length))
            return rc;
        // The story's closing return, counted in the last frame's range, is no character.
        const int32_t last = end < length ? end : length;
        // With a story of 5 characters and a last frame ranging from 2 to 6, last becomes 5 and
        // the frame is visible. An empty story with range 0 to 1 and length 0 gives last 0, so
        // nothing shows.
        visible = last > start ? 1 : 0;
    } else if (IxLayObjUtils::IsGraphicFrame(item)) {
        visible = IxLayObjUtils::HasFrameContent(item) ? 1 : 0;
    }
    if (!visible) {
        ZTWString name;
        int32_t status = 0, number = 0;
        if (const int32_t rc = IxLayObjUtils::GetLinkInfo(item, 1, name, status, number))
            return rc;
        // The link counts only when all three hold: a name, status 0 and a number other than 0.
        visible = !name.IsEmpty() && status == 0 && number != 0 ? 1 : 0;
    }
    // A group's measure is its members, which are tested on their own.
    if (!visible)
        visible = IxLayObjUtils::GetContentMeasure(item) > 0 ? 1 : 0;
    return 0;
}

int32_t ModDoku::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    DataModelFactory *factory = GetFactory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *known = factory && routines.getDocDbContext ? routines.getDocDbContext(factory, document) : nullptr;
    // The rule needs a document known to the database with a variant file key; any other document
    // passes without findings.
    if (!known || known->GetDvfKey().dvfkeyi == 0)
        return 0;
    bool asked = false;
    // The array may hold objects of other types; the cast gives null for them and they are passed
    // over.
    for (int32_t i = 0; !asked && i < ruleIds.GetCount(); ++i)
        if (const auto *rule = dynamic_cast<const crmKeyObj *>(ruleIds.GetAt(i)))
            asked = rule->crmkeyi == kRuleEmptyBox;
    if (!asked)
        return 0;
    const int32_t file = known->GetDvfKey().dvfkeyi;
    const int32_t templ = known->GetVgbKey().vgbkeyi;
    const int32_t variant = known->GetVariantKavKeyValue();
    IxUIDRefList items;
    // The items are gathered completely before any is tested, so the loop below works on a
    // finished list.
    ItemCollector collector(items);
    // A host error while listing the items ends the rule without findings.
    if (IxBoxScaner::Scan(collector, document) != 0)
        return 0;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        // Correction marks are the system's own drawing, not layout.
        if (KorSlug mark; IxSlugUtils::GetSlug(item, mark))
            continue;
        int32_t visible = 0;
        // An item whose test failed is skipped like a visible one: only a box positively found
        // empty is logged.
        if (HasVisibleContent(item, visible) != 0 || visible)
            continue;
        auto *entry =
            new (std::nothrow) ComponentCheckEntry(file, templ, ComponentCheckEntry::kPageItem,
                                                   CheckText(kTextEmptyBoxCategory, u"Empty box"),
                                                   CheckText(kTextEmptyBoxFinding, u"Found an empty/invisible box."));
        if (!entry)
            continue;
        LongKeyObj key;
        // Ownership turns on this result. After a failure the entry is still ours and must be
        // deleted; after success the log holds it, so it must not be deleted here.
        if (LogMgr(factory).AddLogEntry(entry, key) != 0) {
            delete entry;
            continue;
        }
        if (results.Add(key) != 0)
            continue;
        // The log already holds the entry, and the details are filled in through the same pointer.
        // Each early exit below leaves a usable finding with the placeholder text and the page
        // item.
        entry->objectText = CheckText(kTextNoObject, u"-");
        entry->pageItem = item;
        KomSlug slug;
        // A box without a component slug, or with component key 0, stays a plain page item
        // finding.
        if (IxSlugUtils::GetSlugUnchecked(item, slug) != 1 || slug.komkey == 0)
            continue;
        LComponent *component = ClientComponentMgr(factory).FindComponent(komKeyObj(slug.komkey, slug.kavkey), 0);
        if (!component)
            continue;
        const komData &row = component->GetData();
        // The key comes from the loaded component's row, not from the slug, whose variant part may
        // differ from the row's.
        entry->componentKey = komKeyObj(row.komkeyi, row.komkavkeyi);
        // The element is looked up in the document's own variant, not in the one the component's
        // row names.
        const proKeyObj elementKey(row.komprokeyi, variant);
        const Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
        if (!element)
            continue;
        entry->elementKey = elementKey;
        // A component named Price in an element named Lamp reads "Price (Element 'Lamp' )" when
        // the fallback word is used.
        ZTWString text = component->GetName();
        text += u" (";
        text += CheckText(kTextElement, u"Element");
        text += u" '";
        text += element->GetData().probezc;
        text += u"' )";
        entry->objectText = text;
    }
    return 0;
}
