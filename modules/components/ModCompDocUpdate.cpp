// The components module's step of a document update: component slugs brought in line with the
// database, components that no longer belong to the document removed, and every component found
// recorded for the document's project variant.
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/MessageIds.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/tczData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/CompDocUpdateRule.h"
#include "modules/components/ModComp.h"

#include <vector>

namespace mod_comp_doc_update {

constexpr int32_t kBuckets = 64;
constexpr int16_t kCopyTextBox = 4;
// The assignments of copy texts to their copy text box.
constexpr int16_t kCopyTextAssignment = 180;

// The database row is the source of every field. The version is narrowed to 16 bits because the
// slug stores it that way.
KomSlug SlugOf(const komData &row) {
    return KomSlug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps,
                   static_cast<int16_t>(row.komvnrs));
}

// Stops at the first item that fails; items before it already carry the new slug, and nothing is
// rolled back.
[[nodiscard]] int32_t WriteOnAll(const IxUIDRefList &items, KomSlug &slug) {
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*items.GetAt(i), slug))
            return rc;
    return 0;
}

// The version of the slug still on the component's first page item, when it can be read.
bool FirstSlugVersion(const IxUIDRefList &items, int16_t &version) {
    // On false the version is left untouched, so callers must test the result before using it. It
    // has to be called before WriteOnAll, which overwrites the slug it reads.
    KomSlug slug;
    if (items.GetCount() == 0 || IxSlugUtils::GetSlug(*items.GetAt(0), slug) != 1)
        return false;
    version = slug.version;
    return true;
}

// The copy texts of a copy text box brought in line with the database.
[[nodiscard]] int32_t CopyTextBoxMarks(ModComp &components, Document *document, const IxUIDRef &item) {
    // Items other than a text frame with the slug of a copy text box are answered with 0, so the
    // caller can pass whatever it meets on a spread without testing it first.
    KomSlug slug;
    if (!document || IxSlugUtils::GetSlug(item, slug) != 1 || slug.komtype != kCopyTextBox ||
        !IxLayObjUtils::IsTextFrame(item))
        return 0;
    return components.UpdateCopyTextMarks(*document, item, komKeyObj(slug.komkey, slug.kavkey));
}

// Whether the keys hold the component in that variant.
bool Holds(const ZTObjArr &keys, int32_t component, int32_t variant) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
            key && key->komkeyi == component && key->komkavkeyi == variant)
            return true;
    return false;
}

// A group is one component: of its members only the one met first on its spread keeps a slug.
// The group itself keeps its records unless it is a member of an enclosing group. The copy texts
// of every copy text box met are brought in line on the way.
[[nodiscard]] int32_t ClearGroupSlugs(ModComp &components, Document *document, const IxUIDRef &target) {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(target, spreads))
        return rc;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        // The visited list starts anew for each spread and holds the members of the groups already
        // dealt with there.
        IxUIDRefList items, visited;
        IxLayObjUtils::GetSpreadItems(*spreads.GetAt(s), items, 1);
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            const IxUIDRef &item = *items.GetAt(i);
            if (const int32_t rc = CopyTextBoxMarks(components, document, item))
                return rc;
            const IxUIDRef group = IxLayObjUtils::GetParentGroup(item);
            // Without the visited test the second member of a group would clear the first one's
            // slug in turn. For a group of A, B and C, meeting A clears B and C and marks all
            // three as visited, so B and C are passed over when their turn comes.
            if (group.IsNull() || visited.Find(item) >= 0)
                continue;
            IxUIDRefList members;
            IxLayObjUtils::ExpandItem(group, members, 1);
            for (int32_t m = 0; m < members.GetCount(); ++m) {
                const IxUIDRef &member = *members.GetAt(m);
                // A default-made slug is what clears a record: writing it replaces the component
                // the member named.
                KomSlug none;
                if (!(member == item))
                    if (const int32_t rc = IxSlugUtils::SetSlugOnItems(member, none))
                        return rc;
                if (const int32_t rc = visited.Add(member))
                    return rc;
            }
        }
    }
    return 0;
}

} // namespace mod_comp_doc_update

// The groups are cleaned before the repair, because the repair collects the components from the
// slugs found in the document and should meet each group once. A target without a known document
// gives 0, and an error of the first step keeps the second from running.
int32_t ModComp::UpdateComponentsOnDocUpdate(const IxUIDRef &target) {
    int32_t result = 0;
    if (Document *document = DocumentOf(target)) {
        // A step that cannot read the components changes nothing in the document, not even the
        // groups' slugs.
        if (!ClientComponentMgr(Factory()).IsAttached())
            result = VESKNGERR_MGR_NOT_AVAILABLE;
        else if ((result = mod_comp_doc_update::ClearGroupSlugs(*this, document, target)) == 0)
            result = RepairDocComponents(target, *document);
    }
    // Posted on success, on failure and without a document alike, since a step that failed halfway
    // may already have changed slugs.
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
              "the message only asks the palettes to refresh; the step's result is its own");
    return result;
}

// Works in two phases. First the marks in the box's story are walked, renewed where they disagree
// with the database, and their keys gathered. Then each gathered copy text is compared with the
// assignments of this box and its placement in the document is set or cleared. A failure returns
// at once and leaves the earlier changes in place.
int32_t ModComp::UpdateCopyTextMarks(Document &document, const IxUIDRef &frame, const komKeyObj &box) {
    using mod_comp_doc_update::Holds;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, start, end, length))
        return rc;
    ClientComponentMgr manager(Factory());
    const int32_t variant = document.GetVariantKavKeyValue();
    const kavKeyObj own = document.GetVariantKavKey();
    ZTObjArr marked;
    int32_t position = 0, markStart = 0, markEnd = 0;
    KomMark mark;
    // The second condition ends the walk when a mark does not reach beyond the position, which
    // would otherwise repeat without end.
    while (IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) && markEnd > position) {
        position = markEnd;
        // The copy text is sought under variant 0 first and under the document's variant second.
        // The key that found it is the one gathered, so the second phase knows which of the two it
        // is dealing with.
        komKeyObj key(mark.komkey, 0);
        LComponent *text = manager.FindComponent(key, 0);
        if (!text) {
            key = komKeyObj(mark.komkey, variant);
            text = manager.FindComponent(key, 0);
        }
        // A mark whose component is found under neither variant stays in the text and takes no
        // part in the second phase.
        if (!text)
            continue;
        if (const int32_t rc = marked.Add(key))
            return rc;
        const komData &row = text->GetData();
        // The mark is rewritten over the same characters when its variant or element differs from
        // the row. With version 7 in the database it gets 6. A mark that agrees in both is left
        // alone, whatever its version.
        if (row.komkavkeyi != mark.kavkey || row.komprokeyi != mark.prokey) {
            // One below the database's version: the next update refreshes the copy text.
            KomMark renewed(row.komkeyi, row.komprokeyi, row.komkavkeyi, static_cast<int16_t>(row.komvnrs - 1));
            if (const int32_t rc = IxMarkTextUtils::CreateMark(story, markStart, markEnd - markStart, renewed))
                return rc;
        }
        mark = KomMark();
    }
    ComponentAssignmentSelector selector(Factory(), box.komkeyi, variant, mod_comp_doc_update::kCopyTextAssignment, 0);
    selector.SetVariant(document.GetKavKeyValue());
    ZTObjArr assigned;
    if (const int32_t rc = manager.SelectAssignedComponents(selector, assigned))
        return rc;
    const int32_t matches = document.VariantMatchesTemplate();
    for (int32_t i = 0; i < marked.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*marked.GetAt(i));
        // Three states: 1 records the copy text as placed, 0 as not placed, and -1 leaves the
        // document's record as it is.
        int32_t placed = -1;
        LComponent *text = manager.FindComponent(key, 0);
        const bool held = document.FindInVariantFiles(key, &own) != 0;
        if (!text) {
            // Decides from three facts: whether the document's variant files hold the key, whether
            // the box has it assigned, and whether the variant matches the template. A copy text
            // that is not held, and is assigned or in a document whose variant does not match,
            // falls through to the last branch and counts as placed.
            placed = 0;
        } else if (held || (!Holds(assigned, key.komkeyi, key.komkavkeyi) && matches)) {
            // The text was found under variant 0 while the assignment names the document's
            // variant. For text 12 marked as 12/0 with 12/3 assigned in a document of variant 3,
            // it still counts as placed.
            if (key.komkavkeyi == 0 && !held && Holds(assigned, key.komkeyi, variant)) {
                placed = 1;
            } else if (matches && !Holds(assigned, key.komkeyi, variant) && !Holds(assigned, key.komkeyi, 0)) {
                // A copy text that another box placed in this document holds stays where it is.
                bool elsewhere = false;
                if (const ComponentAssignment *assignment = manager.FindComponentAssignment(key, 0)) {
                    const int32_t owner = assignment->GetData().tczcobkeyi;
                    // Only an assignment to a different box can keep the text. That box is sought
                    // under variant 0 and then under the document's variant, and it must be
                    // recorded as placed in this very document; otherwise the text is set to not
                    // placed.
                    if (owner != box.komkeyi) {
                        const LComponent *other = manager.FindComponent(komKeyObj(owner, 0), 0);
                        if (!other)
                            other = manager.FindComponent(komKeyObj(owner, variant), 0);
                        elsewhere = other && other->GetData().komplas == 1 &&
                                    other->GetData().komdokkeyi == document.GetDokKeyValue();
                    }
                }
                if (!elsewhere)
                    placed = 0;
            }
        } else {
            placed = 1;
        }
        if (placed >= 0)
            if (const int32_t rc = document.SetComponentPlaced(key, own, placed, 0, 0, -1))
                return rc;
    }
    return 0;
}

// Goes through the components found on the page items, corrects their slugs from the database, and
// lets CompDocUpdateRule decide whether each stays. The document's placement record is written
// last for each component. The first error ends the method, with the components before it already
// done.
int32_t ModComp::RepairDocComponents(const IxUIDRef &target, Document &document) {
    ClientComponentMgr manager(Factory());
    // Without the component manager nothing can be read: that is no "not found", and nothing is
    // removed for it.
    if (!manager.IsAttached())
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ZTObjHashTable table(mod_comp_doc_update::kBuckets);
    if (const int32_t rc = CollectDocComponents(target, table))
        return rc;
    // The entries are copied out first, so that walking the table is finished before slugs are
    // written and components removed.
    std::vector<DocComponent> found;
    ZTObject *key = nullptr;
    for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key))
        if (auto *component = dynamic_cast<DocComponent *>(entry))
            found.push_back(*component);
    const int32_t variant = document.GetVariantKavKeyValue();
    const kavKeyObj variantKey = document.GetVariantKavKey();
    for (const DocComponent &placed : found) {
        // A slug of another variant is looked up under the document's own, while variant 0 is
        // kept. In a document of variant 3, 40/2 becomes 40/3 and 40/0 stays 40/0. This key, not
        // the one on the items, is used for removal and for the placement record.
        komKeyObj componentKey = placed.ComponentKey;
        if (componentKey.komkavkeyi != 0)
            componentKey.komkavkeyi = variant;
        bool keep = false, drop = false;
        LComponent *component = manager.FindComponent(componentKey, 0);
        const bool foundUnderKey = component != nullptr;
        if (component) {
            const komData &row = component->GetData();
            // True when the lookup replaced the variant, so the items still name the old one and
            // all of them get a slug made from the row.
            if (row.komkavkeyi != placed.ComponentKey.komkavkeyi) {
                KomSlug slug = mod_comp_doc_update::SlugOf(row);
                if (row.komtyps == mod_comp_doc_update::kCopyTextBox)
                    slug.kavkey = variant;
                // One below the row's version, so 5 in the database is written as 4 and the
                // component reads as out of date. A copy text box stored under variant 0 keeps the
                // version already on its first item, if that can be read.
                slug.version = static_cast<int16_t>(row.komvnrs - 1);
                int16_t kept = 0;
                if (row.komtyps == mod_comp_doc_update::kCopyTextBox && row.komkavkeyi == 0 &&
                    mod_comp_doc_update::FirstSlugVersion(placed.PageItems, kept))
                    slug.version = kept;
                if (const int32_t rc = mod_comp_doc_update::WriteOnAll(placed.PageItems, slug))
                    return rc;
                keep = true;
            }
            // An item naming another element takes the database's slug with its own variant and
            // version.
            for (int32_t i = 0; i < placed.PageItems.GetCount(); ++i) {
                // One item naming a different element is enough to rewrite all items of the
                // component, with the variant and version of that item. The loop can stop then, as
                // they all carry the same slug.
                KomSlug onItem;
                if (IxSlugUtils::GetSlug(*placed.PageItems.GetAt(i), onItem) != 1 || onItem.prokey == row.komprokeyi)
                    continue;
                KomSlug fresh = mod_comp_doc_update::SlugOf(row);
                fresh.kavkey = onItem.kavkey;
                fresh.version = onItem.version;
                if (const int32_t rc = mod_comp_doc_update::WriteOnAll(placed.PageItems, fresh))
                    return rc;
                break;
            }
        } else if ((component = manager.FindComponent(komKeyObj(placed.ComponentKey.komkeyi, variant), 0))) {
            const komData &row = component->GetData();
            KomSlug slug = mod_comp_doc_update::SlugOf(row);
            slug.komkey = placed.ComponentKey.komkeyi;
            if (row.komtyps == mod_comp_doc_update::kCopyTextBox)
                slug.kavkey = variant;
            int16_t kept = 0;
            slug.version = row.komtyps == mod_comp_doc_update::kCopyTextBox &&
                                   mod_comp_doc_update::FirstSlugVersion(placed.PageItems, kept)
                               ? kept
                               : static_cast<int16_t>(row.komvnrs - 1);
            if (const int32_t rc = mod_comp_doc_update::WriteOnAll(placed.PageItems, slug))
                return rc;
            keep = true;
        }
        CompDocUpdateRule::Facts facts;
        facts.hasVariantFile = document.GetVariantFile() ? 1 : 0;
        // A component found only by the second lookup counts as not found here, although the facts
        // taken from its row below are filled in.
        facts.found = foundUnderKey ? 1 : 0;
        facts.specialBit = component && (component->GetData().komspes & 1) ? 1 : 0;
        facts.variantMatchesTemplate = document.VariantMatchesTemplate();
        facts.placedHere = component && component->GetData().komdokkeyi == document.GetDokKeyValue() ? 1 : 0;
        // Flag 8: a recovered document whose components are all up to date keeps them.
        facts.preserve = document.IsMarked(8) ? 1 : 0;
        // Keep turns on the placement record even when no slug had to be corrected. Any other
        // verdict removes the component from the document under the adjusted key.
        if (CompDocUpdateRule::Decide(facts) == CompDocUpdateRule::Verdict::Keep) {
            keep = true;
        } else {
            if (const int32_t rc = RemoveComponentFromDoc(target, document, componentKey, componentKey, 0, 0, 0))
                return rc;
            drop = true;
        }
        // Both flags can be set when a slug was corrected and the rule then removed the component.
        // The record is written as 1 first and as 0 second, so the removal is what stands; the
        // order must stay.
        if (keep)
            if (const int32_t rc = document.SetComponentPlaced(componentKey, variantKey, 1, 0, 0, -1))
                return rc;
        if (drop)
            if (const int32_t rc = document.SetComponentPlaced(componentKey, variantKey, 0, 0, 0, -1))
                return rc;
    }
    return 0;
}
